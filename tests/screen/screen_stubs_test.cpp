// The screens play leads to that are not built yet hand play back at once, as their
// screens do when they end.
#include <gtest/gtest.h>

#include "chara/back.h"
#include "chara/status.h"
#include "engine/sound.h"
#include "frame_fixture.h"
#include "story/family.h"

namespace {

class Stubs : public FrameFixture<CScreenStage> {
 protected:
  Stubs() : FrameFixture("screen_stubs") {}

  // A character of a side; its pictures do not matter here.
  Chara* Put(short side) {
    auto* c = new Back(nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    c->status->side = side;
    screen_->charas.push_back(c);
    return c;
  }

  Family* FamilyAt(int stage, int area, int choiceKind) {
    auto* f = new Family(0, {7}, {1}, 0, 0, {}, "", {}, 0, {}, {}, {}, {}, {}, {}, choiceKind, {}, {}, {}, nullptr,
                         nullptr, 1, 0);
    f->stage = stage;
    f->area = area;
    screen_->families.push_back(f);
    return f;
  }
};

TEST_F(Stubs, TheFamilysTalkEndsWithItsMembersReadyToFight) {
  CScreenStage& s = *screen_;
  s.stageNo = 1;
  s.areaNo = 2;
  Family* elsewhere = FamilyAt(1, 0, 0);
  Family* here = FamilyAt(1, 2, 0);
  Chara* member = Put(-1);
  member->status->neutral = true;
  Chara* townsman = Put(0);
  townsman->status->neutral = true;
  s.battleStarted = 1;
  s.screenMode = ScreenModeEventTalk;
  s.RunEventTalk();
  EXPECT_EQ(s.screenMode, ScreenModePlay);
  EXPECT_TRUE(here->talked);
  EXPECT_FALSE(elsewhere->talked);
  EXPECT_EQ(s.battleStarted, 0);
  EXPECT_FALSE(member->status->neutral);
  EXPECT_TRUE(townsman->status->neutral);
}

TEST_F(Stubs, TheChoiceIsAnsweredYes) {
  struct Case {
    int choiceKind, before, after;
  } cases[] = {{0, 0, 2}, {1, 0, 1}, {0, 1, 2}, {1, 2, 2}, {0, 3, 3}};
  CScreenStage& s = *screen_;
  Family* f = FamilyAt(s.stageNo, s.areaNo, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choiceKind * 10 + c.before);
    f->typeColumn11 = c.choiceKind;
    s.talkStates = {0, c.before};
    s.choiceNo = 1;
    s.choiceAnswer = 0;
    s.familyProgress = 3;
    s.screenMode = ScreenModeEventChoice;
    s.RunEventChoice();
    EXPECT_EQ(s.screenMode, ScreenModePlay);
    EXPECT_EQ(s.choiceAnswer, 1);
    EXPECT_EQ(s.familyProgress, 0);
    EXPECT_EQ(s.talkStates[1], c.after);
    EXPECT_EQ(s.talkStates[0], 0);
  }
  s.choiceNo = 5;  // no such member: only the answer
  s.RunEventChoice();
  EXPECT_EQ(s.screenMode, ScreenModePlay);
}

TEST_F(Stubs, TheSceneEndsWithEverybodySeenItsFlagsSetAndTheStageMusic) {
  CScreenStage& s = *screen_;
  Chara* visitor = Put(2);
  visitor->status->inExitZone = true;
  s.processSetFlags = {{}, {1, 9}};
  s.eventProcess = 1;
  s.eventTalkNo = 4;
  s.exitStage = 3;
  s.screenMode = ScreenModeEventScene;
  s.RunEventScene();
  EXPECT_EQ(s.screenMode, ScreenModePlay);
  EXPECT_FALSE(visitor->status->inExitZone);
  ASSERT_EQ(s.eventFlags.size(), 10u);
  EXPECT_TRUE(s.eventFlags[1] && s.eventFlags[9]);
  EXPECT_FALSE(s.eventFlags[2]);
  EXPECT_EQ(s.eventProcess, 0);
  EXPECT_EQ(s.eventTalkNo, 0);
  ASSERT_NE(s.music, nullptr);
  EXPECT_EQ(s.music->path, "Bgms/Stage3.txt");
}

TEST_F(Stubs, TheFacilityIsLeftAtOnceToTheStageMusic) {
  CScreenStage& s = *screen_;
  s.stageNo = 4;
  s.memberGestures = {0, 0};
  s.memberGestureTimers = {0, 0};
  s.screenMode = ScreenModeFacility;
  s.RunFacility();
  EXPECT_EQ(s.screenMode, ScreenModePlay);
  EXPECT_TRUE(s.memberGestures.empty());
  EXPECT_TRUE(s.memberGestureTimers.empty());
  ASSERT_NE(s.music, nullptr);
  EXPECT_EQ(s.music->path, "Bgms/Stage4.txt");
}

TEST_F(Stubs, TheEndOfADuelAndTheEndingGoToTheTitle) {
  for (int mode : {ScreenModeDuelResult, ScreenModeEnding}) {
    screen_->screenMode = mode;
    if (mode == ScreenModeDuelResult)
      screen_->RunDuelResult();
    else
      screen_->RunEnding();
    EXPECT_EQ(screen_->screenMode, ScreenModeTitle) << mode;
  }
}

}  // namespace

// The pause menu's screens still to come show one blank frame and hand back to it, with
// the stage music made ready for the return to play.
TEST_F(Stubs, PauseMenuScreensStillToComeHandBackToThePauseMenu) {
  CScreenStage& s = *screen_;
  s.stageNo = 2;
  const struct {
    int mode;
    void (CScreenStage::*run)();
  } cases[] = {{ScreenModeMap, &CScreenStage::RunMap}};
  for (const auto& c : cases) {
    s.screenMode = c.mode;
    s.justOpened = s.firstFrame = 1;
    (s.*c.run)();
    EXPECT_EQ(s.screenMode, ScreenModePause) << c.mode;
    EXPECT_EQ(s.justOpened, 0);
    EXPECT_EQ(s.pathBuffer, "Bgms/Stage2.wav");
    ASSERT_NE(s.music, nullptr);
  }
}
