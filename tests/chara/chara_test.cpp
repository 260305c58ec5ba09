#include <gtest/gtest.h>

#include "chara/idle_chara_fixture.h"
#include "chara/status.h"
#include "engine/inputconvert.h"
#include "sphere/base_sphere.h"
#include "sphere/damage_chara.h"
#include "sphere/finish_sphere.h"
#include "sphere/guard_sphere.h"
#include "sphere/hit_sphere.h"
#include "sphere/hold_sphere.h"

namespace {

// The base frees a player's pad only when it is its own (playerNumber below 1).
TEST(CharaBase, PadIsFreedOnlyWhenItIsTheCharactersOwn) {
  Inputconvert* screensPad = new Inputconvert();
  Chara* player = new IdleChara();
  delete player->inputconvert;
  player->inputconvert = screensPad;
  player->status->playerNumber = 1;
  delete player;
  screensPad->kickHold = 1;  // still alive: the sanitizer would catch a use after free
  delete screensPad;

  for (short number : {0, -1}) {
    Chara* own = new IdleChara();
    own->status->playerNumber = number;
    delete own;  // the sanitizer reports a pad left behind
  }
}

// Every box goes with its character; the hit and pick-up boxes cut what they held.
TEST(CharaBase, DestroyingBoxesClearsTheirLinks) {
  Status taker;
  taker.takeType = 2;
  taker.carryType = 1;
  Chara* c = new IdleChara();
  Status& s = *c->status;
  s.charaType = CharaTypeHuman;
  taker.takeStatus = &s;
  c->hitSpheres = {new HitSphere(&s), nullptr};
  c->guardSpheres = {new GuardSphere(&s, 4)};
  c->damageCharas = {new DamageChara(&s, nullptr, nullptr, BITMAP{})};
  c->finishSphere = new FinishSphere(&s);
  c->holdSphere = new HoldSphere(&s);
  c->holdSphere->taker = &taker;
  c->baseSphere = new BaseSphere(&s);
  delete c;
  EXPECT_EQ(taker.takeType, 0);
  EXPECT_EQ(taker.carryType, 0);
  EXPECT_EQ(taker.takeStatus, nullptr);
}

TEST(CharaBase, HitAndHoldBoxesClearTheirOwnersFlags) {
  Status s;
  s.thrownNumb = s.thrownWrath = s.inExitZone = true;
  delete new HitSphere(&s);
  EXPECT_FALSE(s.thrownNumb);
  EXPECT_FALSE(s.thrownWrath);
  EXPECT_TRUE(s.inExitZone);
  delete new HoldSphere(&s);
  EXPECT_FALSE(s.inExitZone);
}

TEST(CharaBase, HitBoxRemembersHowItWasMade) {
  Status s;
  s.attackType = 167;
  s.facing = 1;
  HitSphere blade(&s);
  EXPECT_EQ(blade.createdAttackType, 167);
  EXPECT_EQ(blade.createdFacing, 1);
  EXPECT_EQ(blade.flightTime, 64);
  s.attackType = 101;
  HitSphere blow(&s);
  EXPECT_EQ(blow.flightTime, 0);
}

// A damage number is drawn with counts 0 to 32; the update that reaches 33 expires it.
TEST(CharaBase, DamageNumberExpiresOncePastThirtyTwo) {
  Status s;
  s.damage = 57.9;
  DamageChara number(&s, nullptr, nullptr, BITMAP{});
  EXPECT_EQ(number.value, 57);
  for (int frame = 1; frame <= 32; ++frame) {
    number.Update();
    EXPECT_FALSE(number.expired) << frame;
  }
  number.Update();
  EXPECT_TRUE(number.expired);
  EXPECT_EQ(number.count, 33);
}

TEST(CharaBase, PickUpZoneSizeFollowsTheOwnersKind) {
  struct Case {
    short kind;
    double offsetX, halfX, halfY;
  } cases[] = {{1, 0, 18, 10}, {2, 0, 12, 6}, {6, 0, 24, 6}, {11, 2, 12, 6}, {17, 2, 12, 6}, {8, 0, 0, 0}};
  for (const Case& c : cases) {
    Status s;
    s.charaType = c.kind;
    HoldSphere zone(&s);
    EXPECT_EQ(zone.offsetX, c.offsetX) << c.kind;
    EXPECT_EQ(zone.halfX, c.halfX) << c.kind;
    EXPECT_EQ(zone.halfY, c.halfY) << c.kind;
    EXPECT_TRUE(zone.reseat);
  }
}
}  // namespace
