/*
 * Takes loose objects through their states: lying, carried, thrown, bouncing, shot, breaking and
 * vanishing. A test puts an object into a state by writing hitType and the fields that state
 * reads, then steps it and looks at the next state, the boxes, the links and the timers.
 * WeaponFrame runs a whole frame, with the timers counting down before Action and the movement
 * after it. Tests that call Action alone look at one decision, without the frame's separate
 * countdown and movement steps. The landing tests also listen for which sound slot played.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "chara/status.h"
#include "chara/weapon.h"
#include "chara/weapon_fixture.h"
#include "engine/audio.h"
#include "platform/random.h"
#include "sphere/base_sphere.h"
#include "sphere/guard_sphere.h"
#include "sphere/hit_sphere.h"
#include "sphere/hold_sphere.h"
#include "stage/stage.h"

namespace {

// Runs frames until the state leaves `state`; the frames it took, or -1.
int FramesIn(Weapon& w, short state, int cap = 300) {
  // Counting starts at 1 and a frame runs before the state is looked at, so the frame that changes
  // the state is included and 0 is never returned. Callers can therefore test for a result above 0
  // to rule out the -1 of a state that outlasted the cap.
  for (int n = 1; n <= cap; ++n) {
    WeaponFrame(w);
    if (w.status->hitType != state) return n;
  }
  return -1;
}

// Takes the object up as the take code does, then throws it as the hold code's plain throw.
void Carry(Weapon& w, Status& holder) {
  // The link runs both ways: the holder points at the object's record, and the object's record and
  // pick-up zone point back at the holder. These are bare pointers, so the holder has to be
  // declared before the object to outlive it.
  Status& s = *w.status;
  holder.takeStatus = &s;
  holder.takeType = TakeHolding;
  holder.carryType = s.charaType;
  s.holdStatus = &holder;
  s.holdType = TakeHolding;
  s.hitType = WeaponCarried;
  w.holdSphere->taker = &holder;
}
void Throw(Weapon& w, Status& holder, int weaponThrow) {
  Status& s = *w.status;
  // Only the holder's side and the zone are cleared. holdStatus stays set on purpose, since it
  // names the thrower during the flight. actionStart makes the next frame the launch, which takes
  // its speed from throwerStats[3].
  holder.takeStatus = nullptr;
  holder.takeType = 0;
  w.holdSphere->taker = nullptr;
  s.holdType = 0;
  s.hitType = WeaponThrown;
  s.actionStart = true;
  s.throwerStats[3] = weaponThrow;
}

TEST(WeaponAction, LyingCarriedThrownBouncesAndLiesAgain) {
  Status holder;  // outlives the object, whose zone may still name it
  auto w = MakeWeapon(WeaponDoorPlank);
  Status& s = *w->status;
  WeaponFrame(*w);
  EXPECT_EQ(s.hitType, WeaponLying);

  Carry(*w, holder);
  s.z = 40;
  for (int i = 0; i < 5; ++i) WeaponFrame(*w);
  EXPECT_EQ(s.hitType, WeaponCarried);
  EXPECT_EQ(s.z, 40) << "the holder carries it";
  EXPECT_TRUE(w->hitSpheres.empty());

  Throw(*w, holder, 200);
  WeaponFrame(*w);
  EXPECT_EQ(s.hitType, WeaponThrown);
  EXPECT_EQ(w->hitSpheres.size(), 1u);
  EXPECT_EQ(w->guardSpheres.size(), 1u);
  EXPECT_EQ(s.holdStatus, &holder) << "the thrower is credited while it flies";
  const int flight = FramesIn(*w, WeaponThrown);
  ASSERT_GT(flight, 0);
  EXPECT_EQ(s.hitType, WeaponBounce);
  EXPECT_EQ(s.z, 0);
  // The bound leaves two frames of slack for the launch and the landing. With a flight of 10, x
  // has to be past 100 + 17 * 8 = 236.
  EXPECT_GT(s.x, 100 + 17 * (flight - 2)) << "it flew forward at 200 / 20 + 7";

  ASSERT_GT(FramesIn(*w, WeaponBounce), 0);
  EXPECT_EQ(s.hitType, WeaponLying);
  EXPECT_EQ(s.moveX, 0);
  WeaponFrame(*w);  // the first frame of lying frees it of its thrower
  EXPECT_TRUE(w->hitSpheres.empty());
  EXPECT_TRUE(w->guardSpheres.empty());
  EXPECT_EQ(s.holdStatus, nullptr);
  EXPECT_EQ(s.throwerStats[3], 0);
}

TEST(WeaponAction, LoosedWithoutHolderLiesDown) {
  auto w = MakeWeapon(WeaponRock);
  // The state says carried while holdStatus is still null. A single Action has to settle that by
  // laying the object down.
  w->status->hitType = WeaponCarried;
  w->Action();
  EXPECT_EQ(w->status->hitType, WeaponLying);
  EXPECT_TRUE(w->status->objectFree);
}

TEST(WeaponAction, FuseBurnsDownInTheHoldersHandsAndTheBurstRemovesIt) {
  Status holder;
  auto bomb = MakeWeapon(WeaponBomb, 0, 40);
  Status& s = *bomb->status;
  Carry(*bomb, holder);
  s.skillKnuckle = true;
  // The fuse loses one each frame even while the object is carried, so 3 runs out in the third
  // frame. That same frame lets go of the holder and puts up the burst's boxes.
  s.regenTimer = 3;
  int frame = 0;
  while (s.hitType != WeaponBroken && frame < 10) {
    WeaponFrame(*bomb);
    ++frame;
  }
  EXPECT_EQ(frame, 3);
  EXPECT_EQ(s.holdStatus, nullptr);
  EXPECT_TRUE(s.objectMark);
  EXPECT_EQ(bomb->guardSpheres.size(), 1u);
  EXPECT_EQ(bomb->hitSpheres.size(), 1u);
  int burst = 0;
  while (!s.removed && burst < 20) {
    WeaponFrame(*bomb);
    ++burst;
  }
  EXPECT_EQ(burst, 11) << "gone once the count of 12 has run down to 1";
  EXPECT_EQ(bomb->hitSpheres.size(), 1u) << "the burst keeps its boxes to the end";
}

TEST(WeaponAction, ShatteredObjectTurnsIntoAPebbleAndLiesDown) {
  auto w = MakeWeapon(WeaponRock);
  Status& s = *w->status;
  s.hitType = WeaponShattered;
  // The 49 frames fall into two parts: after 25 the timer stands at 24 and the rock becomes a
  // pebble, and 24 more bring it to 0, where the pebble lies down.
  s.reactionCount = 49;
  s.count = 5;
  w->hitSpheres.push_back(new HitSphere(&s));
  EXPECT_EQ(w->holdSphere->halfX, 16);
  int frames = 0;
  while (s.charaType != WeaponPebble && frames < 40) {
    WeaponFrame(*w);
    ++frames;
    EXPECT_TRUE(w->hitSpheres.empty());
  }
  EXPECT_EQ(frames, 25);
  EXPECT_EQ(s.hitType, WeaponShattered);
  EXPECT_EQ(s.boxWidth, 8);
  EXPECT_EQ(s.footWidth, 8);
  EXPECT_EQ(s.boxHeight, 8);
  EXPECT_EQ(w->holdSphere->halfX, 12) << "a pebble's pick-up zone";
  EXPECT_NE(w->baseSphere, nullptr);
  EXPECT_EQ(FramesIn(*w, WeaponShattered), 24);
  EXPECT_EQ(s.hitType, WeaponLying);
}

class WeaponLanding : public WeaponSoundTest {};

TEST_F(WeaponLanding, EachKindComesDownWithItsSoundAndNextState) {
  Load({SoundDown0, SoundWeapon07, SoundWeapon09, SoundWeapon11});
  // Equal to no slot number, so a case with this value expects every loaded slot to stay silent.
  constexpr int kSilent = -1;
  struct Case {
    short kind;
    short state;
    // Goes into objectFree. A thrown dart hops while it is true and bounces once it is false. An
    // armed bomb also depends on its hit box: with one it goes to WeaponHop, without one to
    // WeaponHopInPlace.
    bool armed;
    bool withHit;
    int sound;
    short next;
  } cases[] = {
      {WeaponBucket, WeaponThrown, true, false, SoundDown0, WeaponBounce},
      {WeaponBucket, WeaponSetDown, true, false, SoundDown0, WeaponLying},
      {WeaponStump, WeaponThrown, true, false, SoundDown0, WeaponBounce},
      {WeaponStump, WeaponShot53, true, false, SoundDown0, WeaponShot53},
      {WeaponPebble, WeaponThrown, true, false, SoundWeapon07, WeaponBounce},
      {WeaponLongSword, WeaponThrown, true, false, SoundWeapon07, WeaponBounce},
      {WeaponBambooSpear, WeaponThrown, true, false, SoundWeapon09, WeaponBounce},
      {WeaponIronDart, WeaponThrown, true, false, SoundWeapon07, WeaponHop},
      {WeaponIronDart, WeaponThrown, false, false, SoundWeapon07, WeaponBounce},
      {WeaponChainWeight, WeaponThrown, true, false, SoundWeapon07, WeaponHop},
      {WeaponBomb, WeaponThrown, true, true, SoundWeapon11, WeaponHop},
      {WeaponBomb, WeaponThrown, true, false, SoundWeapon11, WeaponHopInPlace},
      {WeaponBomb, WeaponHopInPlace, false, false, SoundWeapon11, WeaponLying},
      {WeaponBomb, WeaponThrown, false, false, SoundWeapon11, WeaponBounce},
      {WeaponBomb, WeaponShot58, true, false, SoundWeapon11, WeaponShot58},
      {WeaponFirework, WeaponShot53, true, false, kSilent, WeaponHopInPlace},
      {WeaponDoorPlank, WeaponThrown, true, false, SoundDown0, WeaponBounce},
      {WeaponCart, WeaponThrown, true, false, SoundDown0, WeaponBounce},
  };
  for (const Case& c : cases) {
    // Every slot gets a new sound before each case, so a voice still busy from the case before
    // cannot be taken for this landing.
    Fresh();
    auto w = MakeWeapon(c.kind);
    Status& s = *w->status;
    s.hitType = c.state;
    s.flying = true;  // it was in the air when the action last looked
    s.objectFree = c.armed;
    s.moveX = 3;  // still moving: the bounce does not end at once
    if (c.withHit) w->hitSpheres.push_back(new HitSphere(&s));
    w->Action();
    EXPECT_EQ(s.hitType, c.next) << c.kind << " from " << c.state;
    EXPECT_FALSE(s.flying);
    for (int slot : {SoundDown0, SoundWeapon07, SoundWeapon09, SoundWeapon11}) {
      EXPECT_EQ(Played(slot), slot == c.sound) << c.kind << " from " << c.state << " slot " << slot;
    }
  }
}

TEST_F(WeaponLanding, OnAFloatingObjectItSlidesSilentlyAndBouncesOnceOff) {
  Load({SoundDown0});
  auto w = MakeWeapon(WeaponRock, 0, 10);
  Status& s = *w->status;
  // Its height equals floatZ, so it comes down on the floating object and not on the ground.
  // Taking the float away and setting z to 0 is enough for the next Action to turn the slide into
  // a bounce.
  s.floatZ = 10;
  s.flying = true;
  s.hitType = WeaponThrown;
  s.moveX = 3;
  w->Action();
  EXPECT_EQ(s.hitType, WeaponSlide);
  EXPECT_FALSE(Played(SoundDown0));
  s.floatZ = 0;
  s.z = 0;
  w->Action();
  EXPECT_EQ(s.hitType, WeaponBounce);
}

TEST(WeaponAction, ThrownDartHopsOnceMoreThenBouncesAndIsArmedAgainWhenLying) {
  auto dart = MakeWeapon(WeaponIronDart, 0, 24);
  Status& s = *dart->status;
  s.hitType = WeaponThrown;
  s.actionStart = true;
  WeaponFrame(*dart);  // the launch takes it down 24: exactly onto the ground
  EXPECT_EQ(s.z, 0);
  // The launch frame moved it to the ground after its Action had run, so the landing is only
  // noticed by the Action of this frame. The hop clears objectFree, which is why the second
  // landing bounces.
  WeaponFrame(*dart);
  EXPECT_EQ(s.hitType, WeaponHop);
  EXPECT_FALSE(s.objectFree);
  EXPECT_GT(FramesIn(*dart, WeaponHop), 1);
  EXPECT_EQ(s.hitType, WeaponBounce);
  EXPECT_GT(FramesIn(*dart, WeaponBounce), 0);
  EXPECT_EQ(s.hitType, WeaponLying);
  EXPECT_TRUE(s.objectFree);
}

TEST(WeaponAction, SpinTurnsOnceEveryFifthFrameTheWayItTravels) {
  for (double moveX : {-1.0, 1.0}) {
    // Facing is 1 in both runs, so the difference in the turning can only come from the sign of
    // moveX.
    auto w = MakeWeapon(WeaponRock, 1, 50);
    Status& s = *w->status;
    s.hitType = WeaponShot40;  // turns nothing of its own in the air
    s.stumpFlag = true;
    s.moveX = moveX;
    std::vector<int> frames;
    for (int i = 0; i < 20; ++i) {
      w->Action();
      frames.push_back(s.objectFrame);
    }
    // The picture changes on calls 5, 10, 15 and 20. Going left adds one and going right takes one
    // away, both around four pictures, so the first step right wraps from 0 to 3 and both runs are
    // back at 0 on call 20.
    const std::vector<int> left = {0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 0};
    const std::vector<int> right = {0, 0, 0, 0, 3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 0};
    EXPECT_EQ(frames, moveX < 0 ? left : right) << moveX;
  }
}

TEST(WeaponAction, RestingStatesKeepNoBoxesAndNoFlash) {
  for (short state : {WeaponLying, WeaponCarried, WeaponShot14, WeaponTumbleBack, WeaponHopInPlace, WeaponShot48}) {
    Status holder;
    auto w = MakeWeapon(WeaponLongSword, 0, 30);
    w->status->holdStatus = &holder;
    w->status->hitType = state;
    w->status->objectCount = 6;
    w->status->takeType = 176;
    // Both lists are filled beforehand, so finding them empty proves that Action removes boxes in
    // these states and does not merely refrain from adding them.
    w->hitSpheres.push_back(new HitSphere(w->status));
    w->guardSpheres.push_back(new GuardSphere(w->status, 32));
    w->Action();
    EXPECT_TRUE(w->hitSpheres.empty()) << state;
    EXPECT_TRUE(w->guardSpheres.empty()) << state;
    EXPECT_EQ(w->status->objectCount, 0) << state;
    EXPECT_EQ(w->status->takeType, 177) << state;
  }
}

TEST(WeaponAction, ShotStatesKeepTheirBoxesAndAskForAims) {
  auto w = MakeWeapon(WeaponBambooSpear, 0, 30);
  Status& s = *w->status;
  s.hitType = WeaponShot23;
  s.objectTimer = 1;
  // An aim lasts for one Action, which sets it back to 0. The homing state further down therefore
  // starts without one.
  s.targetX = 5;
  w->Action();
  EXPECT_EQ(w->guardSpheres.size(), 1u);
  EXPECT_EQ(w->hitSpheres.size(), 1u);
  EXPECT_TRUE(s.aimLinkFrontRequest);
  EXPECT_EQ(s.targetX, 0);
  EXPECT_EQ(s.objectCount, 8) << "flash";
  // Without an aim the homing shot gives up and lies down.
  s.hitType = WeaponShot41;
  w->Action();
  EXPECT_EQ(s.hitType, WeaponLying);
  EXPECT_TRUE(w->hitSpheres.empty());
}

TEST(WeaponAction, SeekingShotHopsSixTimesThenBounces) {
  auto w = MakeWeapon(WeaponRock, 0, 30);
  Status& s = *w->status;
  s.hitType = WeaponShot39;
  int calls = 0;
  while (s.hitType == WeaponShot39 && calls < 20) {
    // Clearing the timer by hand stands for a hop that has run out, so each call starts the next
    // one. Six calls hop and the seventh finds the hops used up, bounces and sets comboStep back
    // to 0.
    s.reactionCount = 0;
    s.aimLinkRequest = false;
    w->Action();
    ++calls;
    if (calls == 1) {
      EXPECT_EQ(s.reactionCount, 64);
      EXPECT_TRUE(s.aimLinkRequest);
    }
  }
  EXPECT_EQ(calls, 7);
  EXPECT_EQ(s.hitType, WeaponBounce);
  EXPECT_EQ(s.comboStep, 0);
}

TEST(WeaponAction, VanishingAndCutObjectsRemoveThemselvesWhenTheirTimerEnds) {
  for (short state : {WeaponVanishing, WeaponCut, WeaponCutAlt}) {
    auto w = MakeWeapon(WeaponCart);
    w->status->hitType = state;
    // The frames taken equal the starting value, so the object goes in the very frame whose
    // countdown reaches 0 and not one later.
    w->status->reactionCount = state == WeaponVanishing ? 64 : 65;
    int frames = 0;
    while (!w->status->removed && frames < 100) {
      WeaponFrame(*w);
      ++frames;
    }
    EXPECT_EQ(frames, state == WeaponVanishing ? 64 : 65) << state;
  }
}

TEST(WeaponAction, DrawsTheRandomValueTheTakeCodeReads) {
  plat::SeedRand(7);
  const int first = plat::Rand();
  // Seeding again replays the same sequence. The object is built after this, so a draw made ahead
  // of the one stored in objectRoll, in the constructor or in Action, would break the comparison.
  plat::SeedRand(7);
  auto w = MakeWeapon(WeaponPebble);
  w->Action();
  EXPECT_EQ(w->status->objectRoll, first);
}

}  // namespace
