// The flights of the shot states: a thrown object, its aim and its timers frame by frame
// against the velocities and gravity each rule gives, and the aims that lie on the object.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "chara/status.h"
#include "chara/weapon.h"
#include "platform/random.h"

namespace {

// Indexes into throwerStats for the entries that the speed rules below work from.
constexpr int kK = 1, kW = 2, kT = 3, kM = 8;

// A pebble at (100, 300, 0) on flat ground, facing 0, in the given state.
std::unique_ptr<Weapon> Thrown(short state, short facing = 0) {
  auto w = std::make_unique<Weapon>(nullptr, nullptr, nullptr, nullptr, 0, short{11}, 100, 300, 0, 0, facing);
  w->status->hitType = state;
  return w;
}

// An aim with all three values at 0 counts as none. State 24 clears the aim once it is used, while
// state 66 goes on using the same one over several calls.
void Aim(Status& s, double x, double y, double z) {
  s.targetX = x;
  s.targetY = y;
  s.targetZ = z;
}

struct Velocity {
  double x, y, z;
};

// The tolerance is there because many expected values come from divisions or sines, which need not
// match to the last bit.
void ExpectVelocity(const Status& s, Velocity v, const std::string& what) {
  EXPECT_NEAR(s.moveX, v.x, 1e-9) << what;
  EXPECT_NEAR(s.moveY, v.y, 1e-9) << what;
  EXPECT_NEAR(s.moveZ, v.z, 1e-9) << what;
}

TEST(WeaponFlight, Shot24FliesForwardOrDropsAboveTheAim) {
  struct Case {
    const char* name;
    short facing;
    bool aim;
    // The aim's y. 330 is taken as it is, while 410 and 100 are held at 401.9 and 290.1. The aim
    // is at x 200 and z 10, so the object is put 48 above it, at 198 when facing 0 and at 234 when
    // facing 1.
    double hy;
    double x, y, z;  // where it is put (the start when there is no aim)
    Velocity v;
  } cases[] = {
      {"no aim", 0, false, 0, 100, 300, 0, {12, 0, 0}},
      {"no aim facing 1", 1, false, 0, 100, 300, 0, {-12, 0, 0}},
      {"aim", 0, true, 330, 198, 330, 58, {0, 0, 0}},
      {"aim facing 1", 1, true, 330, 234, 330, 58, {0, 0, 0}},
      {"aim beyond the near edge", 0, true, 410, 198, 401.9, 58, {0, 0, 0}},
      {"aim beyond the far edge", 0, true, 100, 198, 290.1, 58, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    auto w = Thrown(WeaponShot24, c.facing);
    Status& s = *w->status;
    s.throwerStats[kT] = 100;
    s.stageDepth = 30;
    if (c.aim) Aim(s, 200, c.hy, 10);
    ASSERT_TRUE(w->ShotFlight());
    ExpectVelocity(s, c.v, c.name);
    EXPECT_DOUBLE_EQ(s.x, c.x) << c.name;
    EXPECT_DOUBLE_EQ(s.y, c.y) << c.name;
    EXPECT_DOUBLE_EQ(s.z, c.z) << c.name;
    EXPECT_TRUE(s.targetX == 0 && s.targetY == 0 && s.targetZ == 0) << c.name;
  }
}

TEST(WeaponFlight, AnAimAtTheOriginIsNoAim) {
  auto w = Thrown(WeaponShot24);
  Status& s = *w->status;
  s.throwerStats[kT] = 100;
  // No aim was set, so the target fields still hold 0, 0, 0, and the object now stands on that
  // very point. The forward speed of 12 and the unchanged height show that it flies on and is not
  // put above a target.
  s.x = 0;
  s.y = 0;  // a target standing at the origin is not aimed at
  w->ShotFlight();
  ExpectVelocity(s, {12, 0, 0}, "origin");
  EXPECT_DOUBLE_EQ(s.z, 0);
}

TEST(WeaponFlight, Shot41HomesInAndStopsAtTheCeiling) {
  auto w = Thrown(WeaponShot41);
  Status& s = *w->status;
  s.throwerStats[kT] = 80;
  s.throwerStats[kW] = 40;
  Aim(s, 200, 340, 20);
  // Only the launch call works out the velocity, and it clears this flag. Without the flag the
  // later calls would leave the velocity as it stands.
  s.actionStart = true;
  w->ShotFlight();
  // v = 2 + 1 + (100 + 40 + 20) / 20 = 11 toward the aim raised by 32.
  const double v = 11, d = 100 + 40 + 52;
  // The divisor is the sum of the distances along the axes and not the straight line. The height
  // share is 20 + 32 = 52, the sum is 192, and x gets 100 * 11 / 192, about 5.73.
  ExpectVelocity(s, {100 * v / d, 40 * v / d, 52 * v / d}, "launch");
  EXPECT_DOUBLE_EQ(s.gravity, 0.1);
  EXPECT_FALSE(s.actionStart);
  // Later frames keep the velocity, until the next move would reach height 960.
  s.moveZ = 6;
  s.z = 950;
  w->ShotFlight();
  EXPECT_EQ(s.hitType, WeaponShot41);
  // The test looks one move ahead: 950 + 6 = 956 stayed below the ceiling, while 954 + 6 = 960
  // just reaches it, and that already ends the flight.
  s.z = 954;
  w->ShotFlight();
  EXPECT_DOUBLE_EQ(s.moveZ, -1);
  EXPECT_EQ(s.hitType, WeaponLying);
}

TEST(WeaponFlight, Shot47SplitsItsSpeedInSixthsThenGoesForTheAim) {
  bool sawStraight = false, sawUp = false, sawDown = false;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    auto w = Thrown(WeaponShot47, 1);
    Status& s = *w->status;
    s.throwerStats[kT] = 100;
    s.reactionCount = 80;
    plat::SeedRand(seed);
    // Predicts the two draws of the flight, first the share and then the side, before the seed is
    // set again. The order matters, since swapping them would give other values. With r = 3 half
    // of the 11 goes forward and half sideways, 5.5 each; with r = 0 all of it goes forward.
    const int r = plat::RandBelow(4), sign = plat::RandBelow(2) == 0 ? -1 : 1;
    plat::SeedRand(seed);
    w->ShotFlight();
    const double v = 11;  // 100 / 20 + 6
    ExpectVelocity(s, {-(6 - r) * v / 6, sign * r * v / 6, 0}, "seed " + std::to_string(seed));
    sawStraight |= r == 0;
    sawUp |= r > 0 && sign > 0;
    sawDown |= r > 0 && sign < 0;
    EXPECT_DOUBLE_EQ(s.gravity, 0.05);
  }
  // Guards the loop itself: the 40 seeds must have produced a straight flight and a turn to either
  // side, or some branch went untested.
  EXPECT_TRUE(sawStraight && sawUp && sawDown);

  auto w = Thrown(WeaponShot47);
  Status& s = *w->status;
  s.throwerStats[kT] = 100;
  s.moveX = 5;
  s.moveZ = -3;
  s.reactionCount = 17;
  w->ShotFlight();
  ExpectVelocity(s, {0, 0, 0}, "stop at 17");
  Aim(s, 130, 290, 0);
  s.reactionCount = 1;
  w->ShotFlight();
  // A speed of 20 is shared out by distance: 30 + 10 = 40, so x gets 15 and y gets -5.
  ExpectVelocity(s, {30 * 20.0 / 40, -10 * 20.0 / 40, 0}, "G(20) at 1");
  s.reactionCount = 0;
  s.moveZ = -3;
  w->ShotFlight();
  EXPECT_DOUBLE_EQ(s.moveZ, -3);  // it falls once the timer has run out
}

TEST(WeaponFlight, Shot66LoopsThenStrikes) {
  auto w = Thrown(WeaponShot66);
  Status& s = *w->status;
  s.throwerStats[kM] = 80;
  s.throwerStats[kT] = 80;
  const double v = 14;  // 160 / 80 + 12
  for (int timer : {130, 122, 100}) {
    s.reactionCount = timer;
    w->ShotFlight();
    // The angle grows by an eighth of a radian for each step of the timer, from 0 at 130. The
    // first velocity is x 3.5 and y -7, and the constant v / 4 in x carries the loop forward as it
    // turns.
    const double a = (130 - timer) / 8.0;
    ExpectVelocity(s, {v * std::sin(a) + v / 4, -(v / 2) * std::cos(a), 1}, "timer " + std::to_string(timer));
    EXPECT_DOUBLE_EQ(s.gravity, 0);
  }
  s.reactionCount = 1;
  w->ShotFlight();
  ExpectVelocity(s, {0, 0, -2}, "no aim");
  Aim(s, 160, 300, 0);  // below the raised aim: a strike that climbs becomes a drop
  w->ShotFlight();
  ExpectVelocity(s, {60 * v / 60, 0, -2}, "climbing");
  s.z = 100;
  w->ShotFlight();
  // The divisor uses the aim's own height, 60 + 100 = 160, but the dive heads for a point 32 above
  // it, 32 - 100 = -68. That gives x 5.25 and z -5.95.
  const double d = 60 + 100;
  ExpectVelocity(s, {60 * v / d, 0, -68 * v / d}, "diving");
  // Only 0.0005 away, which counts as having arrived. Sharing out the speed over so small a
  // distance would still send it sideways at the full 14.
  Aim(s, 100.0005, 300, 100);
  w->ShotFlight();
  ExpectVelocity(s, {0, 0, -2}, "on the aim");
}

TEST(WeaponFlight, AimsOnTheObjectGiveNoVelocity) {
  struct Case {
    const char* name;
    short state;
    std::function<void(Status&)> setup;
  } cases[] = {
      {"ground approach (47)", WeaponShot47,
       [](Status& s) {
         s.reactionCount = 1;
         Aim(s, 100, 300, 50);
       }},
      {"signed ground approach (39)", WeaponShot39,
       [](Status& s) {
         s.reactionCount = 63;
         Aim(s, 100, 300, 50);
       }},
      {"space approach (51)", WeaponShot51,
       [](Status& s) {
         s.reactionCount = 1;
         Aim(s, 100, 300, -64);
       }},
      {"height approach (42)", WeaponShot42,
       [](Status& s) {
         s.reactionCount = 1;
         Aim(s, 100, 20, -48);
       }},
      {"hop dash (29)", WeaponShot29,
       [](Status& s) {
         s.count = 1;
         Aim(s, 100.5, 299.5, 0);
       }},
      {"glide (52)", WeaponShot52,
       [](Status& s) {
         s.reactionCount = 1;
         Aim(s, 100, 250, 40);
       }},
      {"return (50)", WeaponShot50,
       [](Status& s) {
         s.reactionCount = 12;
         Aim(s, 100, 300, 40);
       }},
  };
  for (const Case& c : cases) {
    auto w = Thrown(c.state);
    Status& s = *w->status;
    s.throwerStats[kT] = 100;
    s.throwerStats[kK] = 50;
    s.moveX = s.moveY = s.moveZ = 0;
    c.setup(s);
    w->ShotFlight();
    // Dividing by a distance of 0 would give an infinity or, for 0 / 0, a NaN, and this check
    // catches both.
    EXPECT_TRUE(std::isfinite(s.moveX) && std::isfinite(s.moveY) && std::isfinite(s.moveZ)) << c.name;
    EXPECT_EQ(s.moveY, 0) << c.name;
    // The glide is not held to a moveX of 0, so its height speed is checked here. The other states
    // may still rise or fall, so for them it is x that must be 0.
    if (c.state == WeaponShot52) {
      EXPECT_EQ(s.moveZ, 0) << c.name;
    } else {
      EXPECT_EQ(s.moveX, 0) << c.name;
    }
  }
}

TEST(WeaponFlight, ThrowerSteersAndTheReturnNeverGoesBack) {
  // State 52: the holder's pad moves the glide in depth.
  auto holder = Thrown(WeaponLying);
  auto w = Thrown(WeaponShot52);
  Status& s = *w->status;
  s.throwerStats[kW] = 120;
  s.holdStatus = holder->status;
  // padY is an unsigned byte that carries a signed direction: 255 is -1 and steers the opposite
  // way from 1.
  for (auto [pad, y] : {std::pair{0, 0.0}, {1, 2.5}, {255, -2.5}}) {
    holder->status->padY = static_cast<unsigned char>(pad);
    w->ShotFlight();
    EXPECT_DOUBLE_EQ(s.moveY, y) << pad;
  }
  // State 50 aimed behind the thrower still creeps forward.
  auto r = Thrown(WeaponShot50);
  Status& t = *r->status;
  t.reactionCount = 12;
  // The aim lies 60 behind an object that faces 0. The expected moveX is still 1, so the return is
  // held to a small forward speed and does not turn round.
  Aim(t, 40, 300, 0);
  r->ShotFlight();
  EXPECT_DOUBLE_EQ(t.moveX, 1);
  EXPECT_DOUBLE_EQ(t.moveZ, -2);
}

TEST(WeaponFlight, OtherStatesHaveNoFlight) {
  for (short state : {WeaponLying, WeaponThrown, WeaponShot23, WeaponShot53, WeaponBatted}) {
    auto w = Thrown(state);
    EXPECT_FALSE(w->ShotFlight()) << state;
  }
  auto w = Thrown(WeaponShattered);
  w->status->moveX = 3;
  // A result of true means that the state was dealt with, not that the object flies: a shattered
  // one is stopped.
  EXPECT_TRUE(w->ShotFlight());
  EXPECT_EQ(w->status->moveX, 0);
}

}  // namespace
