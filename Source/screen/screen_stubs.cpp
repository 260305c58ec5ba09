// Screen functions whose screens are not part of the game yet. Those the title leads to
// go on the shortest way into play or back to the title; those play leads to hand play
// back at once, as their screens do when they end. The module that builds a screen
// replaces its function here.
#include <string>

#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "engine/sound.h"
#include "play/play_start.h"
#include "play/stage_start_shared.h"
#include "screen/screen_stage.h"
#include "screens/title.h"
#include "stage/stage.h"
#include "story/family.h"

// The screens the title leads to that are not part of the game yet send the player
// straight back, with the title's cursor on the entry that led there.
namespace {
void backToTitle(CScreenStage& s, int titleCursor) {
  s.DrawBlankFrame();
  LeaveForTitle(s, titleCursor);
  s.justOpened = 0;
}

void backToPause(CScreenStage& s) {
  s.DrawBlankFrame();
  MenuLeave(s);
  s.justOpened = 0;
  s.firstFrame = 0;
}

// The family standing in the area being played, or null.
Family* FamilyHere(CScreenStage& s) {
  for (Family* f : s.families)
    if (f->stage == s.stageNo && f->area == s.areaNo) return f;
  return nullptr;
}
}  // namespace

void CScreenStage::RunDuelResult() { ReturnToTitle(); }

// A duel of player 1 against player 2 on the first duel stage.
void CScreenStage::RunDuelSetup() {
  DropStageCharacters(*this);
  if (!StartDuelMatch(*this, 0, {0, 2}, 2)) {
    backToTitle(*this, 2);
    return;
  }
  DrawBlankFrame();
}

void CScreenStage::RunEnding() { ReturnToTitle(); }

// The prologue is not part of the game yet: its first frame makes the new party, and its
// end follows at once with the story's first area ready for the game-mode set-up.
void CScreenStage::RunOpening() {
  SetUpNewStoryParty();
  familyProgress = 0;
  sequenceCount = 0;
  animStep = 0;
  DropStageCharacters(*this);
  delete stage;
  stage = new Stage(stageNo, areaNo, false, false);
  for (COMAction* a : partyComActions)
    if (a) a->Reset(stage);
  PlaceStageListener(*this);
  MenuStartMusic(*this, "Bgms/Menu.wav", "Bgms/Menu.txt");
  firstFrame = 1;
  screenMode = ScreenModeGameModeSetup;
  DrawBlankFrame();
}

// The screens the pause menu leads to that are not part of the game yet show one blank
// frame and hand back to the pause menu, with the stage music made ready.
void CScreenStage::RunMap() { backToPause(*this); }

// The family's lines are over: it has talked, and its members fight.
void CScreenStage::RunEventTalk() {
  if (Family* f = FamilyHere(*this)) f->talked = true;
  battleStarted = 0;
  for (Chara* c : charas)
    if (c->status->side < 0) c->status->neutral = false;
  screenMode = ScreenModePlay;
}

// The players answer yes.
void CScreenStage::RunEventChoice() {
  choiceAnswer = 1;
  screenMode = ScreenModePlay;
  familyProgress = 0;
  if (choiceNo < 0 || static_cast<std::size_t>(choiceNo) >= talkStates.size()) return;
  int& state = talkStates[static_cast<std::size_t>(choiceNo)];
  const Family* f = FamilyHere(*this);
  if (state == 0)
    state = f && f->typeColumn11 == 0 ? 2 : 1;
  else if (state == 1)
    state = 2;
}

// The scene is over: everybody is seen again, its flags are set and the stage music
// comes back.
void CScreenStage::RunEventScene() {
  for (Chara* c : charas) c->status->inExitZone = false;
  if (eventProcess >= 0 && static_cast<std::size_t>(eventProcess) < processSetFlags.size()) {
    for (std::int16_t flag : processSetFlags[static_cast<std::size_t>(eventProcess)]) {
      if (flag < 0) continue;
      if (eventFlags.size() <= static_cast<std::size_t>(flag)) eventFlags.resize(static_cast<std::size_t>(flag) + 1);
      eventFlags[static_cast<std::size_t>(flag)] = true;
    }
  }
  ReplaceStageMusic(*this, music, "Stage", exitStage);
  music->Play(true);
  familyProgress = eventProcess = eventTalkNo = 0;
  screenMode = ScreenModePlay;
}

// The party leaves the building at once, where it came in, to the stage music.
void CScreenStage::RunFacility() {
  memberGestures.clear();
  memberGestureTimers.clear();
  ChangePlayMusic("Stage" + std::to_string(stageNo));
  screenMode = ScreenModePlay;
  DrawBlankFrame();
}

void CScreenStage::RunPartySelect() { DrawBlankFrame(); }
void CScreenStage::RunWeaponSelect() { DrawBlankFrame(); }
void CScreenStage::RunBetting() { DrawBlankFrame(); }
