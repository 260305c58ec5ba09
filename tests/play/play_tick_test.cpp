// The play tick's order: what runs on an empty stage, when a new controller starts, the
// first tick of an area without warps, and what a defeated character still goes through.
#include <gtest/gtest.h>

#include <cmath>

#include "chara/human.h"
#include "chara/status.h"
#include "chara/weapon.h"
#include "com/com_action.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "sphere/hit_sphere.h"
#include "stage/stage.h"
#include "support/body_harness.h"

namespace {

class PlayTick : public ::testing::Test {
 protected:
  void SetUp() override {
    g_duelActive = 0;
    h = new harness::BodyHarness();
    s = h->screen;
  }
  void TearDown() override {
    delete h;
    g_duelActive = 0;
  }

  harness::BodyHarness* h = nullptr;
  CScreenStage* s = nullptr;
};

TEST_F(PlayTick, EmptyStageStillCountsItsCycleAndTimers) {
  ASSERT_TRUE(s->charas.empty());
  s->waterCurrent = 4;  // a cycle of 12 ticks
  s->waterCurrentCount = 10;
  s->loseState = 1;  // with nobody on the stage the fight is lost: the sequence is under way
  s->loseCountdown = 2;
  s->processTimer = 1;
  s->warpLock = 1;
  s->RunPlay();
  EXPECT_EQ(s->waterCurrentCount, 11);
  EXPECT_EQ(s->loseCountdown, 1);
  EXPECT_EQ(s->processTimer, 0);
  EXPECT_EQ(s->warpLock, 0);
  s->RunPlay();
  s->RunPlay();
  EXPECT_EQ(s->waterCurrentCount, 1);  // wrapped at 12
  EXPECT_EQ(s->loseCountdown, 0);
  EXPECT_EQ(s->processTimer, 0);
  // A setting without a cycle never wraps it.
  s->waterCurrent = 9;
  s->waterCurrentCount = 500;
  s->RunPlay();
  EXPECT_EQ(s->waterCurrentCount, 501);
}

TEST_F(PlayTick, NewControllerWaitsForTheNextTick) {
  ASSERT_TRUE(h->LoadStage(0, 0, true, ""));
  harness::FighterSetup one, two;
  two.side = 2;
  Human* a = h->AddFighter(one);
  Human* b = h->AddFighter(two);
  ASSERT_TRUE(a && b);
  auto* com = new COMAction(b, s->stage, nullptr, nullptr, "", {});
  s->comActions.push_back(com);
  h->Step(1);
  EXPECT_TRUE(com->active);
  EXPECT_TRUE(com->candidates.empty());  // not fed while it was idle
  h->Step(1);
  EXPECT_EQ(com->candidates.size(), s->charas.size() - 1);  // everyone but its own fighter
  // A defeated fighter's controller is no longer fed.
  com->candidates.clear();
  b->status->defeated = true;
  h->Step(1);
  EXPECT_TRUE(com->candidates.empty());
}

TEST_F(PlayTick, WarpWaitsForTheSecondTickOfAnArea) {
  ASSERT_TRUE(h->LoadStage(0, 2, false, ""));
  ASSERT_FALSE(h->stage->warpType.empty());
  const Stage& stg = *h->stage;
  // An object in the warp box is told it cannot go there.
  Weapon* w = h->AddWeapon(WeaponPebble, (stg.warpCol1[0] - stg.outsideLeft) * 16.0 + 1,
                           406 - (stg.mapDepth - 1 - stg.warpRow1[0]) * 4.0 - 2);
  ASSERT_TRUE(w);
  s->warpLock = 1;
  h->Step(1);
  EXPECT_EQ(s->warpLock, 0);
  EXPECT_FALSE(w->status->unreachable);
  h->Step(1);
  EXPECT_TRUE(w->status->unreachable);
}

TEST_F(PlayTick, DefeatedCharacterIsMovedButLosesItsAttackBoxes) {
  ASSERT_TRUE(h->LoadStage(2, 0, true, ""));
  Human* f = h->AddFighter({});
  ASSERT_TRUE(f);
  h->Step(2);
  Status& st = *f->status;
  st.defeated = true;
  f->hitSpheres.push_back(new HitSphere(f->status));
  st.moveX = 3;
  const double x = st.x;
  h->Step(1);
  EXPECT_TRUE(f->hitSpheres.empty());
  EXPECT_NE(st.x, x);  // still moved by the terrain step and its own move
}

}  // namespace
