// Two fighters, loose objects and a townsperson on the first versus stage, through the
// collision passes in the play order: a jab lands, the damage floats up as a number, the
// boxes show their outlines, the bystander walks on.
#include <cmath>

#include "chara/neutral_human.h"
#include "chara/weapon.h"
#include "engine/inputconvert.h"
#include "harness_fixture.h"
#include "screen/game_state.h"
#include "sphere/damage_chara.h"
#include "sphere/hit_sphere.h"

namespace {

class CollisionScene : public HarnessTest {
 protected:
  void TearDown() override {
    g_duelActive = false;
    HarnessTest::TearDown();
  }
  void SetUp() override {
    HarnessTest::SetUp();
    ASSERT_TRUE(h->LoadStage(0, 0, true, "Stages/DuelStage0"));
    // A versus match: sides 1 and 2 fight each other.
    g_duelActive = true;
    harness::FighterSetup one, two;
    one.side = 1;
    two.side = 2;
    one.player = two.player = true;
    for (int k = 0; k < 3; ++k) one.clothes[k] = kRed[k], two.clothes[k] = kBlue[k];
    p1 = h->AddFighter(one);
    p2 = h->AddFighter(two);
    ASSERT_TRUE(p1 && p2);
    // Face to face, a short step apart.
    Status& a = *p1->status;
    Status& b = *p2->status;
    b.x = a.x + 44;
    b.y = a.y;
    a.facing = 1;
    b.facing = 0;
    plank = h->AddWeapon(WeaponDoorPlank, a.x - 60, a.y);
    rock = h->AddWeapon(WeaponRock, b.x + 70, b.y + 8);
    walker = h->AddBystander(1, a.x - 120, a.y - 12, 1.5);
    ASSERT_TRUE(plank && rock && walker);
    h->Step(4);
  }

  Human* p1 = nullptr;
  Human* p2 = nullptr;
  Weapon* plank = nullptr;
  Weapon* rock = nullptr;
  NeutralHuman* walker = nullptr;
};

TEST_F(CollisionScene, JabLandsWithItsNumberAndOutlines) {
  Status& a = *p1->status;
  Status& b = *p2->status;
  const short life = b.life;
  const double walkerX = walker->status->x;
  const double cam = std::max(0.0, a.x - 260);
  h->showBoxes = true;

  // The press, then the frames of the jab until its box has been drawn and has landed.
  p1->inputconvert->punchPush = p1->inputconvert->punchHold = 1;
  h->Step(1);
  p1->inputconvert->punchPush = p1->inputconvert->punchHold = 0;
  bool outline = false;
  for (int f = 0; f < 16 && !(outline && b.hitType != 0); ++f) {
    h->Step(1);
    if (p1->hitSpheres.empty()) continue;
    h->Draw(cam);
    for (int y = 0; y < 480 && !outline; ++y)
      for (int x = 0; x < 640 && !outline; ++x) outline = h->Pixel(x, y) == 0xFF0000u;
    if (outline) Snapshot("collision_jab_box");
  }
  EXPECT_TRUE(outline) << "the jab's box shows its red outline";
  EXPECT_NE(b.hitType, 0) << "the jab lands";
  EXPECT_LT(b.life, life);
  EXPECT_TRUE(a.attackConnected);

  // The number rises over the fighter that was hit: the picture with it differs from the
  // one without it above that fighter's head.
  h->Step(2);
  ASSERT_FALSE(p2->damageCharas.empty());
  h->showBoxes = false;
  h->Draw(cam);
  Snapshot("collision_damage_number");
  const std::vector<std::uint32_t> with = Picture();
  std::vector<DamageChara*> kept;
  kept.swap(p2->damageCharas);
  h->Draw(cam);
  kept.swap(p2->damageCharas);
  const std::vector<std::uint32_t> without = Picture();
  int digits = 0;
  for (std::size_t k = 0; k < with.size(); ++k) digits += with[k] != without[k];
  EXPECT_GT(digits, 10);

  // The townsperson walked on and the objects lie where they were laid.
  EXPECT_GT(walker->status->x, walkerX + 5);
  EXPECT_EQ(plank->status->hitType, WeaponLying);
  EXPECT_NEAR(rock->status->z, rock->status->topographyZ, 0.001);
}

// A rock thrown by the first fighter flies on from its hand into the second one.
TEST_F(CollisionScene, ThrownObjectHitsAFighter) {
  Status& b = *p2->status;
  Status& r = *rock->status;
  const short life = b.life;
  r.x = b.x - 30;
  r.y = b.y;
  r.z = b.z + 20;
  r.facing = static_cast<short>(1 - p1->status->facing);  // what is held faces its holder
  r.hitType = WeaponThrown;
  r.holdStatus = p1->status;
  r.actionPhase = MoveStand;
  int f = 0;
  while (f++ < 30 && b.hitType == 0) h->Step(1);
  EXPECT_NE(b.hitType, 0);
  EXPECT_LT(b.life, life);
  h->showBoxes = true;
  h->Draw();
  Snapshot("collision_thrown_rock");
}

}  // namespace
