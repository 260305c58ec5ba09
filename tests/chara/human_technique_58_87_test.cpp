#include <gtest/gtest.h>

#include <vector>

#include "chara/human_action.h"
#include "chara/human_timeline.h"
#include "human_technique_58_87_fixture.h"
#include "platform/random.h"
#include "sphere/hit_sphere.h"

namespace {

TEST_F(Technique58Test, TheGroupAnswersForItsOwnMovesOnly) {
  for (short a : {157, 188, -158, -161, 60, 0}) {
    EXPECT_FALSE(TechniqueStartRow58to87(h, a)) << a;
    s.attackType = a;
    EXPECT_FALSE(Frame()) << a;
  }
  EXPECT_EQ(Playing(), 0);
}

// Every move of the range starts, runs and ends: in the air it ends on its count or on
// landing, and nothing is left behind but the flying blade of しんくうぎり.
TEST_F(Technique58Test, EveryMoveEndsAndLeavesNoBoxButTheFlyingBlade) {
  std::vector<short> moves = {-160, -171};
  for (short n = 158; n <= 187; ++n) moves.push_back(n);
  for (short attackType : moves) {
    SCOPED_TRACE(attackType);
    Reset();
    Lift(40);
    Start(attackType);
    EXPECT_TRUE(Frame());
    RunToEnd(90);
    s.z = s.topographyZ;  // the landing ends the rest
    RunToEnd(10);
    EXPECT_EQ(s.attackType, AttackNone);
    EXPECT_TRUE(h.guardSpheres.empty() || attackType == 167);
    EXPECT_EQ(h.hitSpheres.empty(), attackType != 167);
    TimelineClearHits(h);
    TimelineClearGuards(h);
  }
}

TEST_F(Technique58Test, StartSoundsAndTakeOffs) {
  struct Case {
    short attackType;
    short movestate;  // before the start
    int sound;        // -1: silent
    short after;      // movestate after the start
    bool launched;
  } cases[] = {
      {158, MoveRun, SoundSpecial03, MoveRun, false},
      {160, MoveRun, SoundSpecial03, MoveRunJump, false},  // the tornado takes off from the dash
      {-160, MoveRunLand, SoundSpecial03, MoveRunJump, false},
      {160, MoveStand, SoundSpecial03, MoveJump, false},
      {170, MoveJump, -1, MoveJump, true},
      {173, MoveRunJump, -1, MoveRunJump, false},
      {174, MoveLand, SoundSpecial15, MoveJump, true},
      {175, MoveJump, -1, MoveJump, false},
      {184, MoveRunLand, SoundSpecial18, MoveRunJump, true},
      {186, MoveLand, SoundKick, MoveJump, true},
      {169, MoveStand, SoundSpecial03, MoveStand, false},
      {176, MoveLand, SoundSpecial17, MoveLand, false},
      {185, MoveStand, SoundSpecial19, MoveStand, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attackType);
    plat::headless::AdvanceAudioClock(200);  // every voice of the last case has ended
    s.movestate = c.movestate;
    s.actionStart = false;
    s.hitType = 4;
    Start(c.attackType);
    EXPECT_EQ(s.movestate, c.after);
    EXPECT_EQ(s.actionStart, c.launched);
    EXPECT_EQ(Playing(), c.sound < 0 ? 0 : 1);
    if (c.sound >= 0) {
      EXPECT_EQ(Busy(c.sound), 1);
    }
    EXPECT_EQ(s.hitType, c.attackType == 184 || c.attackType == 186 ? 0 : 4);
  }
}

TEST_F(Technique58Test, StartRowsSetTheirOwnCounters) {
  Start(170);
  EXPECT_EQ(s.count, 56);
  EXPECT_EQ(s.preserveCount, 16);
  Start(173);
  EXPECT_EQ(s.count, 60);
  EXPECT_TRUE(s.airTechniqueUsed);
  Start(175);
  EXPECT_EQ(s.count, 4);
  EXPECT_EQ(s.techniqueCount, 3);
}

TEST_F(Technique58Test, NewYorkKickTurnsToThePadBeforeLeaving) {
  struct Case {
    short facing, xHold, xPush, expected;
  } cases[] = {{0, 1, 0, 1}, {0, 0, 1, 1}, {1, -1, 0, 0}, {1, 0, -1, 0}, {1, 1, 0, 1}, {0, 0, 0, 0}, {0, -1, 0, 0}};
  for (const Case& c : cases) {
    s.facing = c.facing;
    pad.xHold = c.xHold;
    pad.xPush = c.xPush;
    Start(174);
    EXPECT_EQ(s.facing, c.expected) << c.facing << " " << c.xHold << " " << c.xPush;
  }
  h.inputconvert = nullptr;  // a fighter with no pad keeps its facing
  s.facing = 0;
  Start(174);
  EXPECT_EQ(s.facing, 0);
}

TEST_F(Technique58Test, CriticalRollOnlyWithTheSkill) {
  // Without the skill no number is drawn, so the sequence goes on unchanged.
  plat::SeedRand(77);
  int expected = plat::Rand();
  plat::SeedRand(77);
  for (short a : {158, 165, -171, 187}) Start(a);
  EXPECT_EQ(plat::Rand(), expected);
  EXPECT_FALSE(s.techniqueFlag);

  // Under the boost every roll wins; 171 and the rest never roll.
  s.skillCritical = true;
  s.boostActive.assign(BoostEntryCount, false);
  s.boostActive[8] = true;
  for (short a : {158, 165, -171, 187, 171, 160}) {
    s.effectCount = 0;
    Start(a);
    bool rolls = a != 171 && a != 160;
    EXPECT_EQ(s.techniqueFlag, rolls) << a;
    EXPECT_EQ(s.effectCount, rolls ? 30 : 0) << a;
  }

  // Without the boost one draw in five wins; the draw is taken either way.
  s.boostActive[8] = false;
  int wins = 0;
  plat::SeedRand(5);
  for (int i = 0; i < 500; ++i) {
    Start(158);
    wins += s.techniqueFlag ? 1 : 0;
  }
  EXPECT_GT(wins, 60);
  EXPECT_LT(wins, 140);
}

}  // namespace
