// Shot flights 24 to 52: the drops above the aim, the hops, the homing throws and the sweeps.
#include <cmath>

#include "chara/real_convert.h"
#include "chara/weapon_flight.h"
#include "chara/weapon_states.h"
#include "platform/random.h"

namespace WeaponFlight {

// Put above the aim, it falls from there; without an aim it flies forward.
void Shot24(Status& s) {
  if (!HasAim(s)) {
    Forward(s, Stat(s, T) / 20 + 7);
    return;
  }
  s.x = s.facing == 0 ? s.targetX - 2 : s.targetX + 34;
  const double nearest = 406 - (4.0 * s.stageDepth - 4);
  if (s.targetY >= 402)
    s.y = 401.9;
  else if (s.targetY < nearest)
    s.y = nearest + 0.1;
  else
    s.y = s.targetY;
  s.z = s.targetZ + 48;
  s.moveX = s.moveY = s.moveZ = 0;
  s.targetX = s.targetY = s.targetZ = 0;
}

void Shot27(Status& s) {
  s.gravity = 0.5;
  const bool launch = TakeLaunch(s);
  if (Above(s) == 0 && !launch)
    s.moveX = s.moveY = 0;
  else
    Forward(s, (Stat(s, T) + Stat(s, K)) / 40 + 3);
  if (launch) s.moveZ = 6;
}

void Shot28(Status& s) {
  s.gravity = 0.5;
  Forward(s, Stat(s, T) / 30 + Stat(s, M) / 60 + 9);
  if (TakeLaunch(s)) {
    s.z -= 4;
    s.moveZ = 4;
  }
}

// The hopping shot: away, a wait in the air, a dash at the aim, then hops on landing.
void Shot29(Status& s) {
  const bool launch = TakeLaunch(s);
  if (s.comboStep != 0) {
    if (launch) s.moveZ = 8;
    return;
  }
  if (s.count >= 125) {
    Forward(s, (Stat(s, T) + Stat(s, K)) / 40 + 7);
    s.moveZ = launch ? 1 : 0;
  } else if (s.count >= 2) {
    s.moveX = s.moveY = s.moveZ = 0;
  } else if (s.count == 1) {
    const double n = std::fabs(static_cast<double>(RealToInt(s.x - s.targetX))) +
                     std::fabs(static_cast<double>(RealToInt(s.y - s.targetY)));
    if (!HasAim(s) || n == 0) {
      s.moveX = s.moveY = 0;
    } else {
      s.moveX = (s.targetX - s.x) * 16 / n;
      s.moveY = (s.targetY - s.y) * 16 / n;
    }
  } else {
    s.moveZ = -4;
  }
}

void Shot39(Status& s) {
  if (s.reactionCount == 63) {
    const double v = (Stat(s, T) + Stat(s, K)) / 40 + 6;
    if (HasAim(s))
      GroundSigned(s, v);
    else
      Forward(s, v);
  }
  if (s.reactionCount < 37) s.moveX = s.moveY = 0;
  s.moveZ = TakeLaunch(s) ? 8 : 0;
}

// Pulled in by a technique: it bounces in place.
void Shot40(Status& s) {
  s.moveX = s.moveY = 0;
  if (TakeLaunch(s))
    s.moveZ = 8;
  else if (s.moveZ < -4.5)
    s.moveZ = 4;
}

void Shot41(Status& s) {
  s.gravity = 0.1;
  const double v = Stat(s, T) / 40 + Stat(s, W) / 40 +
                   (std::fabs(s.x - s.targetX) + std::fabs(s.y - s.targetY) + std::fabs(s.z - s.targetZ)) / 20;
  if (TakeLaunch(s)) Space(s, v, 32);
  if (s.z + s.moveZ >= 960) {
    s.moveZ = -1;
    s.hitType = WeaponLying;
  }
}

void Shot42(Status& s) { Plunge(s, Stat(s, T) / 10 + 12); }

void Shot46(Status& s) {
  s.gravity = 0.01;
  if (s.reactionCount == 1) {
    const double v = Stat(s, T) / 10 + 8;
    if (HasAim(s)) {
      Space(s, v, 64);
    } else {
      s.moveX = Mirrored(s, 2 * v / 3);
      s.moveY = 0;
      s.moveZ = -v / 3;
    }
  }
  Ceiling(s);
}

// Off at a slant, a stop in the air, then straight at the aim.
void Shot47(Status& s) {
  s.gravity = 0.05;
  if (s.reactionCount == 80) {
    const double v = Stat(s, T) / 20 + 6;
    const int r = plat::RandBelow(4);
    s.moveX = Mirrored(s, (6 - r) * v / 6);
    s.moveY = r * v / 6;
    if (plat::RandBelow(2) == 0) s.moveY = -s.moveY;
  }
  if (s.reactionCount == 17) s.moveX = s.moveY = 0;
  if (s.reactionCount == 1) {
    const double v = Stat(s, T) / 10 + 10;
    GroundOrForward(s, v);
  }
  if (s.reactionCount > 0) s.moveZ = 0;
}

// Sent back toward the middle of the screen from a stage edge.
void Shot48(Status& s) {
  s.gravity = 0.5;
  if (!TakeLaunch(s)) return;
  s.moveX = s.screenX > 304 ? -6 : 6;
  s.moveY = 0;
  s.moveZ = 4;
}

void Shot49(Status& s) {
  const double v = Stat(s, T) / 40 + 3;
  const bool launch = TakeLaunch(s);
  if (!HasAim(s)) {
    Forward(s, v);
    if (launch) s.moveZ = 8;
    return;
  }
  const double ground = std::fabs(s.x - s.targetX) + std::fabs(s.y - s.targetY);
  if (std::fabs(s.x + s.boxWidth - s.targetX - 16) + std::fabs(s.y - s.targetY) > 8)
    Ground(s, v);
  else
    s.moveX = s.moveY = 0;
  if (launch) {
    s.moveX = Mirrored(s, 26);
    s.moveZ = ground * 0.05;
  } else if (s.moveZ >= -1) {
    if (s.z + s.moveZ >= 992)
      s.moveZ -= 5;
    else if (s.z + s.moveZ >= 960)
      s.moveZ = -0.01;
    else if (ground > 96)
      s.moveZ += s.gravity;  // it keeps its height while far from the aim
  }
}

void Shot50(Status& s) {
  s.gravity = 0;
  if (s.reactionCount == 42) {
    Forward(s, Stat(s, T) / 20 + 6);
    s.moveZ = 0.5;
  }
  if (s.reactionCount == 12) {
    const double v = Stat(s, T) / 10 + 10;
    if (HasAim(s)) {
      Ground(s, v);
      // Never backward, however the aim lies.
      if (s.facing == 0 && s.moveX < 0) s.moveX = 1;
      if (s.facing == 1 && s.moveX > 0) s.moveX = -1;
    } else {
      Forward(s, v);
    }
    s.moveZ = -2;
  }
}

void Shot51(Status& s) {
  s.gravity = 0.25;
  if (s.reactionCount >= 2) {
    s.moveX = s.moveY = 0;
    s.moveZ = 1;
  }
  if (s.reactionCount == 1) {
    const double v = Stat(s, L) / 60 + Stat(s, T) / 30 + Stat(s, K) / 30 + 20;
    if (HasAim(s))
      Space(s, v, 64);
    else
      Forward(s, v);
  }
  if (TakeLaunch(s)) s.moveZ = 6;
}

// A slow glide whose depth the thrower steers.
void Shot52(Status& s) {
  s.gravity = 0;
  if (s.reactionCount == 1) {
    s.moveX = Mirrored(s, 1);
    if (!HasAim(s)) {
      s.moveZ = -0.2;
    } else {
      const double d = std::fabs(s.x - s.targetX);
      s.moveZ = d > 0 ? (s.targetZ + 32 - s.z) / d : 0;
      if (s.moveZ > 0) s.moveZ = -0.1;
    }
  }
  if (!s.holdStatus) {
    s.moveY = 0;
    return;
  }
  const signed char pad = static_cast<signed char>(s.holdStatus->padY);
  const double drift = Stat(s, W) / 60 + 0.5;
  s.moveY = pad < 0 ? -drift : pad == 0 ? 0 : drift;
}

}  // namespace WeaponFlight
