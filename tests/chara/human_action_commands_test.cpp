#include <gtest/gtest.h>

#include <memory>

#include "chara/human.h"
#include "chara/human_construct_fixture.h"
#include "chara/status.h"
#include "engine/inputconvert.h"
#include "human_action_fixture.h"

namespace {

using Commands = ActionTest;

TEST_F(Commands, BothButtonsReadOnlyThePunchList) {
  Punch();
  Kick();
  Frame();
  EXPECT_TRUE(Pushed(0));
  EXPECT_FALSE(Pushed(1));
  EXPECT_TRUE(Pushed(85));   // punch list, on the ground
  EXPECT_FALSE(Pushed(95));  // its kick twin
  EXPECT_TRUE(Pushed(36));   // the third list runs every frame
}

TEST_F(Commands, KickAloneReadsTheKickList) {
  Kick();
  Frame();
  EXPECT_TRUE(Pushed(1));
  EXPECT_FALSE(Pushed(0));
}

// The second down press counts when it comes 1 to 15 frames after the first.
TEST_F(Commands, DoubleDownWithinFifteenFrames) {
  for (int gap : {1, 15, 16}) {
    SetUp();
    pad.yPush = 1;
    Frame();
    for (int i = 1; i < gap; ++i) Frame();
    pad.yPush = 1;
    Frame();
    EXPECT_EQ(Pushed(11), gap <= 15) << gap;
  }
}

// The forward double tap reads this frame's facing.
TEST_F(Commands, ForwardTapFollowsTheFacing) {
  for (short press : {-1, 1}) {
    SetUp();
    s->facing = 0;
    s->movestate = MoveRun;
    pad.xPush = press;
    Frame();
    s->facing = 0;
    s->movestate = MoveRun;
    pad.xPush = press;
    Frame();
    EXPECT_EQ(Pushed(7), press == -1) << press;
  }
}

TEST_F(Commands, UnknownTechniquesGetNoFlag) {
  s->techniques[0] = 0;
  s->techniques[8] = 1;
  s->guardSignal = true;
  s->autoGuard = true;
  Punch();
  h->Action();
  EXPECT_FALSE(Pushed(0));
  EXPECT_FALSE(Pushed(8));
  EXPECT_TRUE(Pushed(15));
}

// The transformation can always be undone while transformed.
TEST_F(Commands, TransformedFighterMayChangeBack) {
  for (bool transformed : {false, true}) {
    SetUp();
    s->techniques[22] = 0;
    s->mimicking = transformed;
    s->movestate = MoveJump;
    s->z = 20;
    pad.yHold = 1;
    Punch();
    Kick();
    h->Action();
    EXPECT_EQ(Pushed(22), transformed);
  }
}

TEST(ComputerCommands, VectorsAreKeptAndGuardsAdded) {
  std::unique_ptr<Human> h(MakeFighter(FighterArgs().Techniques({255})));
  Status& s = *h->status;
  Inputconvert& pad = *h->inputconvert;
  pad.techniquePush[40] = 1;
  s.guardSignal = true;
  s.autoGuard = true;
  h->Action();
  EXPECT_EQ(pad.techniquePush[40], 1);
  EXPECT_EQ(pad.techniquePush[8], 1);
  EXPECT_FALSE(s.autoGuard);  // one frame only
}

TEST_F(Commands, PlayerGetsTheAutomaticGuardToo) {
  s->guardSignal = true;
  s->autoGuard = true;
  s->attackType = 1;  // busy: the guard flag is read, not used up
  h->Action();
  EXPECT_TRUE(Pushed(8));
}

}  // namespace
