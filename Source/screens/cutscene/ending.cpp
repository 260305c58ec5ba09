// The ending's frame: input, the first frame's set-up, the near-black fill, the step's
// work, the scene, the staff roll and the close of the frame, where the narrator card's
// end builds the scene of the story's first area.
#include <algorithm>

#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "screen/screen_stage.h"
#include "screens/cutscene/cut_scene.h"
#include "screens/cutscene/ending_steps.h"
#include "screens/menu_frame.h"
#include "text/speak_chara.h"

namespace {

constexpr int kNarratorLastCount = 3;  // four lines, 10 to 13
constexpr int kNarratorGone = 22;      // the card has slid out after this many exit frames

bool isRollStep(int step) {
  return step == EndingStepYesStaffRoll || step == EndingStepNoStaffRoll || step == EndingStepHardStaffRoll;
}

}  // namespace

void CScreenStage::RunEnding() {
  // 1. and 2. The input of the frame, then the set-up on the first call.
  const SceneInput in = ReadSceneInput(*this);
  if (firstFrame) StartEnding();

  // 3. and 4. Frame start and the bystanders' timers.
  SceneFrameBegin(*this);
  for (Chara* c : sceneCharas)
    if (c) c->CountDown();

  // 5. The step's work: the narrator card cannot be skipped.
  if (step == EndingStepNarrator) {
    ShowNarratorCard(EndingFirstNarratorLine, kNarratorLastCount, false);
  } else {
    RunEndingStep(in.punch, in.kick, in.x);
  }

  // 6. and 7. The scene, then the roll once its lead-in is over.
  if (step > EndingStepNarrator) DrawEndingScene();
  if (isRollStep(step) && gambleWait <= 1) DrawStaffRoll();

  // 8.
  FinishEndingFrame();
}

void CScreenStage::FinishEndingFrame() {
  // 1. and 2. The speech windows, then the question with its shown flag.
  if (step > EndingStepNarrator) {
    MenuDrawMessageWindows(*this, panelX);
    talkShown = 0;
    for (SpeakChara* line : talkLines)
      if (line && line->font && backBufferDC) talkShown = line->RevealTwoLines(backBufferDC, messageSpeed, 0) ? 1 : 0;
  }
  // 3. to 5.
  if (++blinkCount >= 32) blinkCount = 0;
  ++sequenceCount;
  if (step == EndingStepNarrator && introExitCount > kNarratorGone) BuildEndingScene();
  // 6. and 7. The figures' timers and the animation timer.
  for (int& t : memberGestureTimers)
    if (t > 0) --t;
  if (animTimer > 0) --animTimer;
  // 8. and 9.
  MenuCloseFrame(*this, false);
  gambleWait = std::max(gambleWait - 1, 0);
}

void CScreenStage::BuildEndingScene() {
  // 1.
  step = EndingStepIntro;
  sequenceCount = familyProgress = 0;
  introLeaving = 0;

  // 2. The story's first area replaces the cleared game's stage; the cast's controllers
  // follow it, so none keeps the freed one.
  LoadSceneArea(0, 0, true);
  for (COMAction* a : partyComActions)
    if (a) a->stage = stage;

  // 3. and 4. The opening's music, and no window left.
  EndingMusic(*this, "Bgms/Opening.wav", "Bgms/Opening.txt");
  MenuDeleteWindows(messageWindows);

  // 5. and 6. The figures at rest; bystanders 0 and 1 take their places.
  for (std::size_t k = 0; k < namingList.size(); ++k) SetEntry(memberGestureTimers, k, 0);
  for (Chara* c : sceneCharas) {
    if (!c) continue;
    c->status->count = 0;
    c->status->movestate = 0;
  }
  const double places[2][2] = {{240.0, 274.0}, {176.0, 306.0}};
  for (std::size_t i = 0; i < 2; ++i) {
    if (Chara* c = EndingBystander(*this, i)) {
      c->status->screenX = places[i][0];
      c->status->y = places[i][1];
    }
  }
}
