// The ending's later steps: the last "no" line and the change to the second area, the
// silent walk, the three scenes of a hard clear, and the music and the hidden reaction
// of the staff-roll steps.
#include <string>

#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "engine/sound.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screens/cutscene/ending_steps.h"

namespace {

// DrawEndingScene raises endingCount after the step's work in steps 7, 10 and 11, so the first
// three limits are tested against the count left by the frame before. kReactionFrames instead
// seeds timers that run down to 0.
constexpr int kWalkFrames = 304;
constexpr int kRunFrames = 272;
constexpr int kPoseFrames = 290;
constexpr int kReactionFrames = 128;

Status* bystander0(CScreenStage& s) {
  Chara* c = EndingBystander(s, 0);
  return c ? c->status : nullptr;
}

void restBystanders(CScreenStage& s) {
  for (Chara* c : s.sceneCharas) {
    if (!c) continue;
    c->status->count = 0;
    c->status->movestate = 0;
  }
}

// One line of steps 6, 9 and 10; `resetStates` also rests figures 0-3.
void lineCue(CScreenStage& s, Chara* speaker, int line, bool resetStates) {
  for (std::size_t i = 0; i < s.namingList.size(); ++i) {
    SetEntry(s.memberGestureTimers, i, 0);
    // Step 6 passes false, so figures 0-3 go on walking in state 2 while figure 4 speaks.
    if (resetStates) SetEntry(s.memberGestures, i, 0);
  }
  restBystanders(s);
  s.PostSceneLine(speaker, line, EndingHeroName(s), std::string());
  ++s.familyProgress;
}

void dropMusic(CScreenStage& s) {
  delete s.music;
  // EndingMusic deletes s.music again before it loads a track, so the pointer must not keep the
  // freed sound.
  s.music = nullptr;
}

// The end of step 6: stage 0, area 2 behind four walking figures, the scene surface shown
// once more as it stands.
void changeScene(CScreenStage& s) {
  s.familyProgress = 0;
  s.step = EndingStepNoBranch;
  dropMusic(s);
  s.LoadSceneArea(0, 2, false);
  for (COMAction* a : s.partyComActions)
    if (a) a->stage = s.stage;
  restBystanders(s);
  for (std::size_t i = 0; i < s.figureTurned.size(); ++i) {
    SetEntry(s.memberGestureTimers, i, 0);
    s.figureTurned[i] = 1;
    SetEntry(s.memberGestures, i, 2);
    SetEntry(s.slotFigureX, i, 0);
  }
  // With -1, DrawEndingScene skips composing layout B on this frame, raises the count to 0 and
  // still puts the old surface up. The walk is first drawn on the next frame.
  s.endingCount = -1;
}

// familyProgress tells the two passes apart: at 0 the line is posted and lineCue makes it 1, and
// once its window is gone the next pass changes the scene.
void runNoScene2(CScreenStage& s) {
  if (!s.messageWindows.empty()) return;
  if (s.familyProgress >= 1) {
    changeScene(s);
    return;
  }
  SetEntry(s.memberGestures, 4, 1);
  lineCue(s, EndingFigure(s, 4), 32, false);
}

void runNoBranch(CScreenStage& s) {
  // Every figure is drawn at counts 0 to 303, moving one pixel a frame, so its offset stops at
  // 304. The offsets are not cleared here, and figures 0-3 stay at x 304, 368, 432 and 496 for the
  // steps that follow.
  if (s.endingCount < kWalkFrames) return;
  for (int& t : s.memberGestureTimers) t = 0;
  for (int& state : s.memberGestures) state = 0;
  if (!s.figureTurned.empty()) s.figureTurned[0] = 0;
  s.endingCount = 0;
  s.familyProgress = 0;
  if (s.endingHard) {
    s.step = EndingStepHardScene;
    if (Status* b = bystander0(s)) {
      b->screenX = 0.0;
      b->y = 306.0;
    }
  } else {
    s.step = EndingStepNoStaffRoll;
    s.gambleWait = EndingRollLeadIn;
  }
}

void runHardScene(CScreenStage& s) {
  if (!s.messageWindows.empty()) return;
  if (s.familyProgress >= 1) {
    s.familyProgress = 0;
    s.step = EndingStepHardScene2;
    s.endingCount = 0;
    for (int& t : s.memberGestureTimers) t = 0;
    for (auto& turned : s.figureTurned) turned = 0;
    return;
  }
  lineCue(s, EndingBystander(s, 0), 33, true);
  // The pose has to be set after lineCue, which clears every bystander's movestate.
  if (Status* b = bystander0(s)) b->movestate = 9;
}

void runHardScene2(CScreenStage& s) {
  // Bystander 0 gains one pixel a frame in DrawEndingScene for as long as this step lasts. If the
  // window is still open at 272, both the count and the movement run on until it closes.
  if (s.endingCount >= kRunFrames) {
    if (!s.messageWindows.empty()) return;
    s.familyProgress = 0;
    s.step = EndingStepHardScene3;
    s.endingCount = 0;
    if (Status* b = bystander0(s)) b->count = b->movestate = 0;
    EndingMusic(s, "Bgms/Lose.wav", nullptr);
    return;
  }
  if (s.familyProgress >= 1 || !s.messageWindows.empty()) return;
  lineCue(s, EndingBystander(s, 0), 34, true);
  if (Status* b = bystander0(s)) b->movestate = 2;
}

void runHardScene3(CScreenStage& s) {
  Status* b = bystander0(s);
  // Counts of 290 and above fold into the closing case. Below that the count rises by one a frame,
  // so each keyed frame is met exactly once.
  switch (s.endingCount >= kPoseFrames ? kPoseFrames : s.endingCount) {
    case kPoseFrames:
      s.familyProgress = 0;
      s.step = EndingStepHardStaffRoll;
      s.endingCount = 0;
      s.gambleWait = EndingRollLeadIn;
      dropMusic(s);
      break;
    case 160:
      if (b) b->movestate = -1;
      break;
    case 162:
      // Bystander 0 shifts 14 pixels here and 8 more at 166, while figure 0 shows state 3 for the
      // four frames between.
      if (b) b->movestate = 12, b->screenX += 14.0;
      SetEntry(s.memberGestures, 0, 3);
      break;
    case 166:
      if (b) b->movestate = 13, b->screenX += 8.0;
      SetEntry(s.memberGestures, 0, 0);
      break;
    case 289:
      // Figures 1, 2 and 3 take states 4, 5 and 6 one frame before the roll step begins, and keep
      // them there, since runStaffRoll changes only figure 0.
      for (std::size_t i = 1; i < 4; ++i) SetEntry(s.memberGestures, i, static_cast<int>(i) + 3);
      break;
    default: break;
  }
}

// The ending music 292 frames into a roll step; in step 12 the hidden reaction follows.
void runStaffRoll(CScreenStage& s, bool punch, bool kick) {
  // FinishEndingFrame counts gambleWait down from 293 and holds it at 0. RunEnding first draws the
  // roll at this same value of 1, so music and credits start together.
  if (s.gambleWait == 1) EndingMusic(s, "Bgms/Ending.wav", "Bgms/Ending.txt");
  if (s.step != EndingStepHardStaffRoll) return;
  Status* b = bystander0(s);
  if (punch && kick && g_lowestDifficulty == 6) {
    SetEntry(s.memberGestures, 0, 7);
    SetEntry(s.memberGestureTimers, 0, kReactionFrames);
    if (b) b->movestate = 14, b->count = kReactionFrames;
  }
  // Runs after the button test, so a fresh reaction with its timer at 128 survives this frame.
  // Pressing both buttons again restarts it.
  if (!s.memberGestureTimers.empty() && s.memberGestureTimers[0] <= 0) SetEntry(s.memberGestures, 0, 0);
  if (b && b->count <= 0) b->movestate = 13;
}

}  // namespace

// A handler may change step, and DrawEndingScene then draws the new step within the same frame.
// The roll handlers leave step as it is.
void CScreenStage::RunEndingLaterStep(bool punch, bool kick) {
  switch (step) {
    case EndingStepNoScene2: runNoScene2(*this); break;
    case EndingStepNoBranch: runNoBranch(*this); break;
    case EndingStepHardScene: runHardScene(*this); break;
    case EndingStepHardScene2: runHardScene2(*this); break;
    case EndingStepHardScene3: runHardScene3(*this); break;
    case EndingStepYesStaffRoll:
    case EndingStepNoStaffRoll:
    case EndingStepHardStaffRoll: runStaffRoll(*this, punch, kick); break;
    default: break;
  }
}
