// The start of a story game from the set-up's choices: the picked party on the first stand
// point with its gear on, the stage objects, the first scenario pass of a new game, the
// families placed, and the stage music.
#include <cstddef>
#include <vector>

#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "engine/sound.h"
#include "platform/files.h"
#include "platform/random.h"
#include "play/family_line.h"
#include "play/joins.h"
#include "play/scenario.h"
#include "play/stage_start_shared.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screen/tables_codes.h"
#include "stage/stage.h"
#include "story/family.h"
#include "story/special_effects.h"

namespace {

// Worn gear goes on once per picked fighter, in list order, the doubling first.
void wearPickedGear(CScreenStage& s) {
  std::vector<short> sides;
  for (Chara* c : s.charas)
    if (c->status->side >= 1) sides.push_back(c->status->side);
  for (short side : sides) JoinWearGear(s, side);
}

// The picked fighters enter the stage on stand point 0, each in its side's slot.
void placePickedParty(CScreenStage& s) {
  Stage& st = *s.stage;
  for (Chara* c : s.charas) {
    if (c->status->side < 1) continue;
    c->EnterStage(st.mapWidth, st.mapDepth);
    c->status->outsideLeft = st.outsideLeft;
    st.PlaceAtStandPoint(c->status, 0);
  }
}

// The party's controllers were made before this stage was built: they think on this one,
// and speak in its field font.
void aimControllers(CScreenStage& s) {
  StringChara* font = StageFieldFont(s);
  for (auto* list : {&s.comActions, &s.partyComActions}) {
    for (COMAction* a : *list) {
      a->Reset(s.stage);
      a->font = font;
    }
  }
}

void setNewGameDefaults(CScreenStage& s) {
  s.SetDefaultStorySettings();
  g_weaponLimit = 6;
  g_attackBalance = g_defenceBalance = g_hardnessBalance = 2;
  g_techniqueAcquisition = true;
}

void clearSetUpState(CScreenStage& s) {
  s.namingList.clear();
  s.blinkCount = 0;
  s.step = 0;
  for (unsigned char& w : s.wizardSteps) w = 0;
  s.wizardPicks.clear();
}

// Owned special effects take hold: the enemy status either way, the limit release only on.
void applyEffects(CScreenStage& s) {
  if (s.effects.empty()) return;
  if (s.effects.size() > EffectEnemyStatus) {
    if (s.effects[EffectEnemyStatus] == ToggleOff) s.enemyStatusOn = 0;
    if (s.effects[EffectEnemyStatus] == ToggleOn) s.enemyStatusOn = 1;
  }
  if (s.effects.size() > EffectLimitRelease && s.effects[EffectLimitRelease] == ToggleOn) g_limitRelease = 1;
}

// The passers-by dress like the first member of a family drawn at random.
void choosePasserByLook(CScreenStage& s) {
  if (!s.stage->passersBy || s.families.empty()) return;
  s.randomIndex = plat::RandBelow(static_cast<int>(s.families.size()));
  const Family& f = *s.families[static_cast<std::size_t>(s.randomIndex)];
  if (!f.memberCharas.empty()) s.passerByChara = SubstituteMainChara(f.memberCharas.front(), s.mainCharas);
}

}  // namespace

void CScreenStage::StartStoryGame() {
  if (!stage) {
    plat::LogOnce("story start: no stage to start on");
    return;
  }
  // 1.-2. The area's pictures; the gauge sheets of the picked fighters and the whole party.
  LoadStagePictures();
  for (Chara* c : charas) GiveStageGauges(*this, *c);
  for (Chara* c : partyCharas) GiveStageGauges(*this, *c);
  // 3.-6. Gear on, the party on stand point 0, the stage objects; players in mid-screen.
  wearPickedGear(*this);
  placePickedParty(*this);
  aimControllers(*this);
  BuildStageObjects();
  for (Chara* c : charas)
    if (c->status->playerNumber > 0) c->status->screenX = 304.0;
  // 7.-9. A new game's first scenario pass; every family somewhere new; new-game settings.
  if (firstFrame) RunStartProcesses();
  PlaceFamilies();
  if (!gameLoaded) setNewGameDefaults(*this);
  exitStage = stageNo;
  exitArea = areaNo;
  // 10.-13. Play from the next frame; solo play ends with company; the set-up is done.
  screenMode = ScreenModePlay;
  if (playerNum + comNum > 1) g_soloPlay = 0;
  clearSetUpState(*this);
  warpLock = 1;
  processTimer = ProcessTimerFrames;
  // 14.-16. Special effects, the passers-by's look, the map cursor.
  applyEffects(*this);
  choosePasserByLook(*this);
  mapCursorStage = stageNo;
  // 17.-18. The stage music from its start, in a loop; the listener mid-screen.
  if (music) music->Pause();
  ReplaceStageMusic(*this, music, "Stage", stageNo);
  music->Play(true);
  PlaceStageListener(*this);
}
