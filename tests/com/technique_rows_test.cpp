// Technique rows told one by one: reaches by what is carried, give-ups, the kept actionDone,
// jumps and runs prepared by a row, and the multi-frame rows.
#include "technique_fixture.h"

namespace {

// Reaches that grow with the carried kind or the fighter's stats; the last passing and the
// first failing offset of each.
TEST_F(ComTechniqueTest, ReachByCarriedKindAndStats) {
  struct Case {
    int id, technique;
    short carry, take;
    double limit;
  } cases[] = {
      {102, 2, 6, TakeCarry, 84},     // 2 (23 + 19)
      {102, 2, 99, TakeCarry, 56},    // a kind outside the table: 2 (9 + 19)
      {188, 88, 6, TakeCarry, 82},    // 2 (23 + 18)
      {201, 101, 6, TakeCarry, 258},  // 2 (23 + 106)
  };
  for (const Case& c : cases) {
    for (double dx : {c.limit, c.limit + 0.5}) {
      Place(dx, 0, 0);
      F().carryType = c.carry, F().takeType = c.take;
      Run(c.id);
      EXPECT_EQ(Pushed(c.technique), dx == c.limit ? 1 : 0) << c.id << " " << dx;
    }
  }
  // じゃいあんと: 16 (9 + 30 / 30 + 60 / 60) = 176.
  Place(176, 0, 0);
  F().carryType = 3, F().takeType = TakeCarry, F().weaponThrow = 30, F().spiritMax = 60;
  Run(183);
  EXPECT_EQ(Pushed(83), 1);
  F().spiritMax = 59;
  Run(183);
  EXPECT_EQ(Pushed(83), 0);
}

// きあいだ strikes with a punch inside the reach of what it holds: long sword 66, a person 56.
TEST_F(ComTechniqueTest, HeldStrikeReach) {
  for (short carry : {12, 1}) {
    const double limit = carry == 12 ? 66 : 56;
    for (double dx : {limit, limit + 1}) {
      Place(dx, 0, 0);
      F().carryType = carry, F().takeType = TakeCarry;
      Run(142);
      EXPECT_EQ(Pad().punchPush, dx == limit ? 1 : 0) << carry << " " << dx;
      EXPECT_FALSE(com->actionDone);
    }
  }
  // Busy: the command is held until technique 42 runs; done once nothing is held.
  F().attackType = 1;
  Run(142);
  EXPECT_EQ(Held(42), 1);
  F().attackType = 142;
  Run(142);
  EXPECT_TRUE(com->actionDone);
}

// Rows that give up at once: done, nothing pressed.
TEST_F(ComTechniqueTest, GiveUpWithoutWhatTheRowNeeds) {
  struct Case {
    int id;
    short carry, take;
  } cases[] = {{112, 0, 0}, {161, 1, TakeCarry}, {133, 1, TakeCarry}, {252, 6, TakeCarry}, {249, 0, 0}};
  for (const Case& c : cases) {
    Place(40, 0, 0);
    F().carryType = c.carry, F().takeType = c.take;
    com->actionDone = false;
    Run(c.id);
    EXPECT_TRUE(com->actionDone) << c.id;
    for (int n = 0; n < TechniqueCount; ++n) EXPECT_EQ(Pushed(n), 0) << c.id;
  }
}

// Technique 40 keeps actionDone while only its freedom fails; a window failing clears it.
TEST_F(ComTechniqueTest, KeptActionDone) {
  Place(30, 0, 0);
  F().attackType = 1;
  for (bool done : {true, false}) {
    com->actionDone = done;
    Run(140);
    EXPECT_TRUE(PadEmpty());
    EXPECT_EQ(com->actionDone, done);
  }
  com->actionDone = true;
  Place(51, 0, 0);
  Run(140);
  EXPECT_FALSE(com->actionDone);
  Place(-50, 0, 0);  // ±50 whatever the facing
  Run(140);
  EXPECT_EQ(Pushed(40), 1);
  EXPECT_TRUE(com->actionDone);
}

// Facing windows that are not mirror images, and one that is.
TEST_F(ComTechniqueTest, FacingOfTheWindows) {
  struct Case {
    int id, technique;
    short facing, movestate;
    double dx;
    bool press;
  } cases[] = {
      {160, 60, 1, MoveStand, -30, true}, {160, 60, 0, MoveStand, 30, false}, {160, 60, 0, MoveStand, 16, true},
      {146, 46, 0, MoveJump, 20, false},  {146, 46, 0, MoveJump, -56, true},
  };
  for (const Case& c : cases) {
    Place(c.dx, 0, 0, c.facing);
    F().movestate = c.movestate;
    Run(c.id);
    EXPECT_EQ(Pushed(c.technique), c.press ? 1 : 0) << c.id << " " << c.dx;
    EXPECT_EQ(com->actionDone, c.press) << c.id << " " << c.dx;
  }
}

// Preparations written before the give-up test and the windows.
TEST_F(ComTechniqueTest, JumpsAndRunsPreparedByTheRow) {
  // もんごるしゅーと with nothing carried: plans the jump, then gives up.
  Place(300, 150, 0);
  Run(202);
  EXPECT_EQ(com->jumpPlan, ComJumpHeld);
  EXPECT_TRUE(com->actionDone);
  // あっぱーしゅーと: no jump of another stage, even while busy; runs at the target when free.
  com->jumpPlan = ComJumpFull;
  F().attackType = 1;
  Run(245);
  EXPECT_EQ(com->jumpPlan, ComJumpNone);
  EXPECT_EQ(com->runMode, 0);
  F().attackType = 0;
  Run(245);
  EXPECT_EQ(com->tactic, ComTacticApproach);
  EXPECT_EQ(com->runMode, 1);
  // とるねどあたっく runs at the target while busy too.
  com->runMode = 0;
  F().attackType = 1;
  Run(149);
  EXPECT_EQ(com->runMode, 1);
}

// Rows that end without a press, or press without ending.
TEST_F(ComTechniqueTest, RowsToldInDetail) {
  // じゃんぷあっぱー only 4..8 frames into the jump.
  Place(0, 0, 0);
  F().movestate = MoveJump;
  for (int frames : {3, 4, 8, 9}) {
    F().airTime = frames;
    Run(154);
    EXPECT_EQ(Pushed(54), frames >= 4 && frames <= 8 ? 1 : 0) << frames;
  }
  // つばめがえし still rising at 2.5: pressed and done in one frame.
  F().moveZ = 2.5;
  Run(155);
  EXPECT_EQ(Pushed(55) + Held(55), 2);
  EXPECT_TRUE(com->actionDone);
  // てれぽーと already behind the target: done without a press.
  Place(30, 0, 0);
  T().facing = 1;
  Run(176);
  EXPECT_TRUE(com->actionDone);
  EXPECT_EQ(Pushed(76), 0);
  // まっはすいんぐ: entry 4 and exactly one of punch and kick.
  Run(104);
  EXPECT_EQ(Pushed(4), 1);
  EXPECT_EQ(Pad().punchPush + Pad().kickPush, 1);
  // せおいすぺしゃる with a stunned fighter seized: pressed whatever the attack.
  Place(20, 0, 0);
  F().takeType = 142, F().attackType = 77;
  Run(257);
  EXPECT_EQ(Pushed(157), 1);
  // -114 with a target neither carried nor thrown: over, the cooldown cleared.
  Place(20, 0, 0);
  com->specialCooldown = 50;
  Run(-114);
  EXPECT_TRUE(com->actionDone);
  EXPECT_EQ(com->specialCooldown, 0);
}

// おーらぱんち: lets go at once early in the charge, otherwise about one frame in 90.
TEST_F(ComTechniqueTest, AuraPunchRelease) {
  Place(40, 100, 0);  // out of depth
  F().attackType = 139;
  F().count = 10;
  Run(139);
  EXPECT_TRUE(com->actionDone);
  EXPECT_EQ(Held(39), 0);
  F().count = 50;
  int held = 0;
  for (int i = 0; i < 900; ++i) {
    Run(139);
    held += Held(39);
    EXPECT_EQ(com->actionDone, Held(39) == 0);
  }
  EXPECT_GT(held, 870);
  EXPECT_LT(held, 900);
}

}  // namespace
