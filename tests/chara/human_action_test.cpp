/*
 * Calls StartTechnique, StartReaction and SetMoveState on a fighter and reads the status fields
 * each one writes. No frame is run in between, so the counts are the starting values. Nearly every
 * case builds its own fighter, and the reference to its status is good only as long as that
 * fighter lives.
 */
#include <gtest/gtest.h>

#include <memory>

#include "chara/human.h"
#include "chara/human_construct_fixture.h"
#include "chara/status.h"

namespace {

// A start clears the per-start flags, stops a walk and names the move; the move's own
// group gives its count. AttackClear ends the move.
TEST(HumanAction, StartTechniqueNamesTheMove) {
  // Both walks become MoveStand when a technique starts, while a run goes on through it.
  for (short walk : {MoveWalk, MoveDepthWalk, MoveRun}) {
    std::unique_ptr<Human> h(MakeFighter());
    Status& s = *h->status;
    s.movestate = walk;
    s.techniqueFlag = true;
    s.followUpReady = true;
    h->StartTechnique(142);
    EXPECT_EQ(s.attackType, 142);
    EXPECT_FALSE(s.techniqueFlag);
    EXPECT_FALSE(s.followUpReady);
    EXPECT_EQ(s.movestate, walk == MoveRun ? MoveRun : MoveStand);
    // AttackClear is a request and is not stored: attackType ends up as AttackNone.
    h->StartTechnique(AttackClear);
    EXPECT_EQ(s.attackType, AttackNone);
  }
}

TEST(HumanAction, VanishSendsTheCoinsFlying) {
  for (bool named : {false, true}) {
    std::unique_ptr<Human> h(MakeFighter());
    Status& s = *h->status;
    s.named = named;
    // The thrower stat, the heavy hit and the first coin's height get values other than the
    // expected ones, so the checks below prove that the reaction resets them.
    s.throwerStats[2] = 5;
    s.heavyHit = true;
    h->coinHeight1 = 3;
    h->StartReaction(HitVanish);
    EXPECT_EQ(s.hitType, HitVanish);
    EXPECT_EQ(s.count, 270);
    EXPECT_TRUE(s.actionStart);
    EXPECT_EQ(s.throwerStats[2], 0);
    EXPECT_FALSE(s.heavyHit);
    EXPECT_EQ(h->coinSpeed1, -2.0);
    EXPECT_EQ(h->coinHeight1, 0);
    // Only a named fighter sends out the second and third coins; for the others their speed and
    // height stay 0.
    EXPECT_EQ(h->coinSpeed2, named ? -0.4 : 0);
    EXPECT_EQ(h->coinHeight2, named ? -19.0 : 0);
    EXPECT_EQ(h->coinSpeed3, named ? 0.6 : 0);
    EXPECT_EQ(h->coinHeight3, named ? -18.5 : 0);
  }
}

TEST(HumanAction, MoveStatesSetJumpFacingAndLandingCounts) {
  struct Case {
    const char* what;
    short movestate;
    short resist;
    bool skill;  // the floor's own skill (or slimy for the doubled case)
    int count;
  } cases[] = {
      {"landing", MoveLand, 21, false, 10},         {"run landing", MoveRunLand, ResistNone, false, 12},
      {"current", MoveRunLand, 7, false, 18},       {"current with kappa", MoveRunLand, 7, true, 12},
      {"ice", MoveRunLand, ResistIce, false, 10},   {"snow", MoveRunLand, ResistSnow, false, 24},
      {"sand", MoveRunLand, ResistSand, false, 18},
  };
  // On the current a run landing takes 18 instead of 12, and the skill brings it back to 12. Ice
  // is shorter than plain ground, at 10.
  for (const Case& c : cases) {
    std::unique_ptr<Human> h(MakeFighter());
    Status& s = *h->status;
    s.resistType = c.resist;
    s.skillKappa = s.skillSpike = s.skillSnow = s.skillCamel = c.skill;
    h->SetMoveState(c.movestate);
    EXPECT_EQ(s.movestate, c.movestate) << c.what;
    EXPECT_EQ(s.count, c.count) << c.what;
  }
  std::unique_ptr<Human> slimy(MakeFighter());
  slimy->status->skillSlimy = true;
  slimy->status->resistType = ResistSnow;
  slimy->SetMoveState(MoveRunLand);
  // Slimy doubles the snow landing: 24 becomes 48.
  EXPECT_EQ(slimy->status->count, 48);

  for (short facing : {0, 1}) {
    std::unique_ptr<Human> h(MakeFighter());
    h->status->facing = facing;
    // The jump records the facing at take-off in jumpFacing, for left and right alike.
    h->SetMoveState(MoveRunJump);
    EXPECT_EQ(h->status->jumpFacing, facing);
  }
}
}  // namespace
