#include <gtest/gtest.h>

#include <memory>

#include "chara/human.h"
#include "chara/human_construct_fixture.h"
#include "chara/status.h"

namespace {

TEST(HumanAction, TechniquesStartWithTheirLengths) {
  struct Case {
    short attackType;
    int count;
  } cases[] = {{26, 8}, {123, 62}, {136, 56}, {-136, 56}, {139, 98}, {-139, 98}, {142, 40}, {165, 16}};
  for (const Case& c : cases) {
    std::unique_ptr<Human> h(MakeFighter());
    Status& s = *h->status;
    s.chargeReleased = true;
    s.attackConnected = true;
    h->StartTechnique(c.attackType);
    EXPECT_EQ(s.attackType, c.attackType);
    EXPECT_EQ(s.count, c.count) << c.attackType;
    EXPECT_TRUE(s.actionStart);
    EXPECT_FALSE(s.attackConnected);
    bool charge = c.attackType == 136 || c.attackType == -136 || c.attackType == 139 || c.attackType == -139;
    EXPECT_EQ(s.chargeReleased, !charge) << c.attackType;
  }
  std::unique_ptr<Human> h(MakeFighter());
  h->StartTechnique(142);
  h->StartTechnique(AttackClear);
  EXPECT_EQ(h->status->attackType, AttackNone);
  EXPECT_EQ(h->status->count, 0);
}

// The boosted critical start always shows its sparks; without the skill never.
TEST(HumanAction, CriticalStartShowsItsSparks) {
  std::unique_ptr<Human> h(MakeFighter());
  Status& s = *h->status;
  s.boostActive[8] = true;
  h->StartTechnique(165);
  EXPECT_EQ(s.effectCount, 0);
  s.skillCritical = true;
  h->StartTechnique(165);
  EXPECT_EQ(s.effectCount, 30);
}

TEST(HumanAction, VanishSendsTheCoinsFlying) {
  for (bool named : {false, true}) {
    std::unique_ptr<Human> h(MakeFighter());
    Status& s = *h->status;
    s.named = named;
    h->coinHeight1 = 3;
    h->StartReaction(HitVanish);
    EXPECT_EQ(s.hitType, HitVanish);
    EXPECT_EQ(s.count, 270);
    EXPECT_TRUE(s.actionStart);
    EXPECT_EQ(s.facing, 0);
    EXPECT_TRUE(s.suspended);
    EXPECT_EQ(h->coinSpeed1, -2.0);
    EXPECT_EQ(h->coinHeight1, 0);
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
      {"landing", MoveLand, 21, false, 10},
      {"run landing", MoveRunLand, ResistNone, false, 12},
      {"current", MoveRunLand, 7, false, 18},
      {"current with kappa", MoveRunLand, 7, true, 12},
      {"ice", MoveRunLand, ResistIce, false, 10},
      {"snow", MoveRunLand, ResistSnow, false, 24},
      {"sand", MoveRunLand, ResistSand, false, 18},
  };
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
  EXPECT_EQ(slimy->status->count, 48);

  for (short facing : {0, 1}) {
    std::unique_ptr<Human> h(MakeFighter());
    h->status->facing = facing;
    h->SetMoveState(MoveRunJump);
    EXPECT_EQ(h->status->jumpFacing, facing);
  }
}
}  // namespace
