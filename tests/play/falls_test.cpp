// Step 18: the finishing places of a duel and the clearing move that sweeps the field.
#include "chara/weapon.h"
#include "chara/weapon_states.h"
#include "match_fixture.h"
#include "sphere/guard_sphere.h"
#include "sphere/hit_sphere.h"

TEST_F(MatchTest, FightersDownInOneTickArePlacedInListOrderWithTheClock) {
  Duel(4);
  s->duelNextPlace = 4;
  s->matchClockMinutes = 1;
  s->matchClockSeconds = 2;
  s->matchClockFrames = 3;
  // Both fall before a single check, so list order breaks the tie: F(1) takes place 4, F(2) takes
  // 3, and the counter ends at 2.
  F(1).defeated = F(2).defeated = true;
  s->CheckFallZones();
  EXPECT_EQ(F(1).place, 4);
  EXPECT_EQ(F(2).place, 3);
  EXPECT_EQ(s->duelNextPlace, 2);
  // The clock is split over three fields: frames go to knockoutFrames, seconds to duelPoints,
  // minutes to duelTime. The values 3, 2 and 1 differ so that a swap would show.
  EXPECT_EQ(F(1).knockoutFrames, 3);
  EXPECT_EQ(F(1).duelPoints, 2);
  EXPECT_EQ(F(1).duelTime, 1);
  EXPECT_EQ(F(0).place, 0) << "still standing";

  // Revived and down again: the first place and time stay.
  s->matchClockSeconds = 30;
  // The check runs once with the fighter up, so the second fall counts as a new one. Placing it
  // again would give place 2 and duelPoints 30.
  F(1).defeated = false;
  s->CheckFallZones();
  F(1).defeated = true;
  s->CheckFallZones();
  EXPECT_EQ(F(1).place, 4);
  EXPECT_EQ(F(1).duelPoints, 2);
  EXPECT_EQ(s->duelNextPlace, 2);
}

TEST_F(MatchTest, NobodyIsPlacedOutsideDuels) {
  Duel(2, true);
  // Cleared after Duel has set up the fighters. In a duel F(0) would take place 2 and leave the
  // counter at 1.
  g_duelActive = 0;
  s->duelNextPlace = 2;
  F(0).defeated = true;
  s->CheckFallZones();
  EXPECT_EQ(F(0).place, 0);
  EXPECT_EQ(s->duelNextPlace, 2);
}

TEST_F(MatchTest, ClearingMoveDropsFreeObjectsEndsFormsAndRemovesEveryBox) {
  Duel(2);
  Weapon* loose = h->AddWeapon(WeaponRock, 300, 350);
  Weapon* held = h->AddWeapon(WeaponLongSword, 320, 350);
  ASSERT_TRUE(loose && held);
  Status& l = *loose->status;
  l.hitType = WeaponThrown;
  l.stumpFlag = true;
  l.objectFrame = 3;
  // The thrown rock still points at F(1), so a holder pointer alone does not make an object held;
  // the sweep must null it.
  l.holdStatus = &F(1);
  Status& k = *held->status;
  k.hitType = WeaponCarried;
  k.holdType = TakeCarry;
  k.holdStatus = &F(1);
  F(1).mimicking = true;
  F(1).followUpReady = true;
  for (int i : {0, 1}) {
    h->fighters[static_cast<std::size_t>(i)]->hitSpheres.push_back(new HitSphere(&F(i)));
    h->fighters[static_cast<std::size_t>(i)]->guardSpheres.push_back(new GuardSphere(&F(i), 4));
  }
  // This attack makes F(0) the mover; the sweep happens inside CheckFallZones, the same call that
  // gives out places.
  F(0).attackType = 26;

  s->CheckFallZones();
  EXPECT_EQ(l.hitType, WeaponLying);
  EXPECT_FALSE(l.stumpFlag);
  EXPECT_EQ(l.objectFrame, 0);
  EXPECT_EQ(l.holdStatus, nullptr);
  EXPECT_EQ(k.hitType, WeaponCarried) << "a held object keeps its state";
  EXPECT_EQ(k.holdStatus, &F(1));
  EXPECT_FALSE(F(1).mimicking);
  EXPECT_TRUE(F(1).formUpdate);
  EXPECT_FALSE(F(1).followUpReady);
  for (Human* f : h->fighters) {
    EXPECT_TRUE(f->hitSpheres.empty()) << "the mover's own boxes go too";
    EXPECT_TRUE(f->guardSpheres.empty());
  }
}
