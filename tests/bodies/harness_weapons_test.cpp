// Loose objects on a real stage: laid on the weapon points they settle on their ground and
// stay; one thrown across the stage comes down, bounces and lies still on the terrain.
#include <cmath>
#include <vector>

#include "chara/weapon.h"
#include "chara/weapon_create.h"
#include "harness_fixture.h"
#include "platform/random.h"
#include "screen/screen_stage.h"
#include "sphere/hold_sphere.h"

namespace {

std::vector<Weapon*> WeaponsOf(harness::BodyHarness& hh) {
  std::vector<Weapon*> list;
  for (Chara* c : hh.screen->charas)
    if (auto* w = dynamic_cast<Weapon*>(c)) list.push_back(w);
  return list;
}

}  // namespace

TEST_F(HarnessTest, StageWeaponsSettleOnTheirGroundAndAThrownOneComesToRest) {
  ASSERT_TRUE(h->LoadStage(2, 0, true, ""));
  plat::SeedRand(3);
  WeaponLayStageWeapons(*h->screen, -1);
  std::vector<Weapon*> weapons = WeaponsOf(*h);
  ASSERT_FALSE(weapons.empty());
  h->Step(90);
  for (Weapon* w : weapons) {
    const Status& s = *w->status;
    EXPECT_EQ(s.hitType, WeaponLying) << s.charaType;
    EXPECT_FALSE(s.removed);
    EXPECT_NEAR(s.z, s.topographyZ + s.floatZ, 4.0) << "rests on its ground, bobbing at most";
  }

  Weapon& thrown = *weapons.front();
  Status& s = *thrown.status;
  s.z += 40;
  s.hitType = WeaponThrown;
  s.actionStart = true;
  s.facing = s.x < 320 ? 0 : 1;  // toward the middle of the stage
  s.throwerStats[3] = 100;
  const double startX = s.x;
  bool flew = false;
  for (int frame = 0; frame < 400 && s.hitType != WeaponLying; ++frame) {
    h->Step(1);
    flew = flew || !thrown.hitSpheres.empty();
    ASSERT_TRUE(std::isfinite(s.x) && std::isfinite(s.z));
    ASSERT_GE(s.z - s.topographyZ - s.floatZ, -0.001) << "never below its ground, frame " << frame;
  }
  EXPECT_TRUE(flew);
  EXPECT_EQ(s.hitType, WeaponLying);
  EXPECT_NE(s.x, startX);
  EXPECT_TRUE(thrown.hitSpheres.empty());
}

TEST_F(HarnessTest, AskedForWeaponIsMadeAtTheFighterAndPutInItsHands) {
  ASSERT_TRUE(h->LoadStage(2, 0, true, ""));
  Human* f = h->AddFighter(harness::FighterSetup());
  ASSERT_NE(f, nullptr);
  Status& holder = *f->status;
  const std::size_t before = h->screen->charas.size();
  holder.wantedWeapon = 99;  // no such kind: nothing is made
  EXPECT_EQ(WeaponHandOver(*h->screen, holder), nullptr);
  EXPECT_EQ(h->screen->charas.size(), before);
  EXPECT_EQ(holder.takeStatus, nullptr);

  holder.wantedWeapon = WeaponLongSword;
  Weapon* w = WeaponHandOver(*h->screen, holder);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(h->screen->charas.back(), w);
  const Status& s = *w->status;
  EXPECT_EQ(s.charaIndex, 5);
  EXPECT_EQ(s.x, holder.x);
  EXPECT_EQ(s.hitType, WeaponCarried);
  EXPECT_EQ(s.holdStatus, &holder);
  EXPECT_EQ(s.holdType, 2) << "held as the holder's take gives it";
  EXPECT_EQ(w->holdSphere->taker, &holder);
  EXPECT_EQ(holder.takeStatus, &s);
  EXPECT_EQ(holder.takeType, TakeHolding);
  EXPECT_EQ(holder.carryType, WeaponLongSword);
  // The harness frees the fighter first: let go, or the zone would write into it.
  w->holdSphere->taker = nullptr;
}
