// "つづける": the same fighters fight again on the same stage, back on their stand points
// with full gauges, new loose weapons and the countdown of a match start.
#include <cstddef>

#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "play/camera.h"
#include "screen/screen_stage.h"
#include "screens/versus/duel_start.h"
#include "stage/stage.h"

namespace {

constexpr int kWeaponChoices = 6;  // weapon choices 1-6 are the weapon kinds 12-17
constexpr int kFirstChosenWeapon = 11;

// The weapon player `player` chose on the set-up: the last slot that player plays.
int chosenWeapon(const CScreenStage& s, int player) {
  std::size_t slot = 0;
  for (std::size_t k = 0; k < s.duelFighterPlayers.size(); ++k)
    if (s.duelFighterPlayers[k] == player) slot = k;
  return slot < s.duelWeaponChoice.size() ? s.duelWeaponChoice[slot] : 0;
}

// The fighter back in the match: gauges full, place cleared, nothing held, on its stand point.
void standAgain(CScreenStage& s, Chara& c) {
  Status& st = *c.status;
  if (st.charaType == CharaTypeHuman) st.defeated = true;  // so that entering restores the gauges
  c.EnterStage(s.stage->mapWidth, s.stage->mapDepth);
  st.takeStatus = nullptr;
  st.carryType = st.takeType = TakeNone;
  if (st.side < 1) return;
  st.facing = st.panelIndex % 2 == 0 ? 1 : 0;
  s.stage->PlaceAtDuelStandPoint(&st);
  if (st.playerNumber < 1) return;
  const int w = chosenWeapon(s, st.playerNumber);
  if (w >= 1 && w <= kWeaponChoices) st.wantedWeapon = static_cast<short>(w + kFirstChosenWeapon);
}

}  // namespace

void CScreenStage::StartRematch() {
  if (!stage) return;
  // 1. and 2. The fighters and their controllers start over; no controller keeps a
  // target among the weapons about to go.
  for (Chara* c : charas) standAgain(*this, *c);
  for (COMAction* a : comActions) a->Reset(stage);

  // 3. and 4. The loose weapons, carried ones too, go through play's removal and the
  // stage's are placed anew.
  for (Chara* c : charas)
    if (c->status->charaType >= 2) c->status->removed = true;
  RemoveDeadCharacters();
  PlaceStageWeapons();

  // 5. and 6. The camera centres on the fighters.
  double sum = 0;
  int humans = 0;
  for (Chara* c : charas) {
    Status& st = *c->status;
    st.exitRequest = false;
    if (st.playerNumber >= 1) st.screenX = 304.0;
    if (st.charaType != CharaTypeHuman) continue;
    sum += st.x;
    ++humans;
  }
  if (humans > 0) cameraX = CentredScroll(sum / humans, stageBackInfo.bmWidth);

  // 7. The computer fighters pick what they come in with.
  for (COMAction* a : comActions) a->ChooseWeapon();

  // 8. to 10. Play takes over with the countdown; the match music starts at its tick.
  DuelHandToPlay(*this, false);
}
