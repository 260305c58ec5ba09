// Shot flights 54 to 87: the curving throws, the loop, the zigzag, the rolling shots and the
// objects cut or shattered by a blow.
#include <cmath>

#include "chara/weapon_flight.h"

namespace WeaponFlight {

// Steers the later shot states by frame count: a rule writes a velocity at chosen values of
// reactionCount or on the launch frame, and that speed then stands until something rewrites it.
// Gravity has already been taken off moveZ when a rule runs, so writing 0 there each frame keeps
// the flight level. Stat returns whole numbers, so each division drops its fraction before the
// constant is added: a T of 90 gives 90 / 20 + 6 = 10.
void Shot54(Status& s) {
  s.gravity = 0.05;
  if (s.reactionCount == 34) {
    s.moveX = Mirrored(s, Stat(s, T) / 20 + 6);
    s.moveY = Stat(s, P) / 240 + 0.5;
  }
  if (s.reactionCount == 5) {
    s.moveX = Mirrored(s, Stat(s, T) / 20 + 8);
    s.moveY = -2 - Stat(s, P) / 180;
  }
  if (s.reactionCount > 24) s.moveZ = 0;
}

void Shot55(Status& s) { Plunge(s, Stat(s, J) / 40 + Stat(s, T) / 10 + 16); }

// A straight dive; once it has hit or its time is up it floats up and slows down.
void Shot56(Status& s) {
  s.gravity = 0.5;
  const bool launch = TakeLaunch(s);
  if (s.reactionCount > 0 && !s.attackConnected) {
    Forward(s, Stat(s, T) / 25 + Stat(s, S) / 100 + 4);
    s.moveZ = 0;
    if (launch) {
      // The extra 20 and the steep drop last one frame, since the next call sets level forward
      // speed again.
      s.moveX += Mirrored(s, 20);
      switch (s.charaType) {
        case 11:
        case 14:
        case 16:
        case 17: s.moveZ = -24; break;
        case 12: s.moveZ = -28; break;
        case 13: s.moveZ = -22; break;
        case 15: s.moveZ = -34; break;
        default: s.moveZ = -20; break;
      }
    }
  } else {
    s.moveX *= 0.98;
    // Gravity has just taken 0.5, so the net lift is 0.4 a frame. Once moveZ is set to -1 the next
    // pull makes it -1.5, this test fails and the object keeps falling.
    if (s.moveZ > -1) s.moveZ += 0.9;
    if (s.z >= 960 || (std::fabs(s.moveX) < 0.0001 && s.moveZ > -1)) {
      s.moveX = 0;
      s.moveZ = -1;
    }
  }
  s.moveY = 0;
}

// Thrown down, it springs back toward the thrower, or at the aim.
void Shot59(Status& s) {
  s.gravity = 0.5;
  const bool launch = TakeLaunch(s);
  if (Above(s) == 0) {
    // On the ground without a new launch it rests; a launch there is the rebound.
    if (!launch) {
      s.moveX = s.moveY = 0;
      return;
    }
    const double v = Stat(s, P) / 100 + Stat(s, T) / 25 + 10;
    if (HasAim(s)) {
      Ground(s, v);
    } else {
      s.moveX = Mirrored(s, -v);
      s.moveY = 0;
    }
    s.moveZ = 8;
  } else if (s.reactionCount > 0 && launch) {
    const double v = Stat(s, P) / 100 + Stat(s, T) / 25 + 6;
    GroundOrForward(s, v);
    s.moveZ = 4;
  }
}

void Shot60(Status& s) {
  s.gravity = 0.05;
  const double v = Stat(s, U) / 100 + Stat(s, T) / 25 + 10;
  if (s.reactionCount == 32) {
    // The shares add up to v: at v = 15 it moves 12 forward and -3 in y, then at count 17 only 6
    // in y.
    s.moveX = Mirrored(s, 0.8 * v);
    s.moveY = -0.2 * v;
  }
  if (s.reactionCount == 17) {
    s.moveX = 0;
    s.moveY = 0.4 * v;
    s.moveZ = 0;
  }
  if (s.reactionCount == 1) {
    const double dx = s.targetX - s.x;
    // Unlike AimBehind, an aim at the same x counts as behind here.
    const bool levelOrBehind = (s.facing == 1 && dx >= 0) || (s.facing == 0 && dx <= 0);
    if (!HasAim(s) || levelOrBehind) {
      s.moveX = Mirrored(s, 0.8 * v);
      s.moveY = -0.2 * v;
    } else {
      Ground(s, v);
    }
  }
}

// A loop that drifts forward, then straight at the aim.
void Shot66(Status& s) {
  s.gravity = 0;
  const double v = (Stat(s, M) + Stat(s, T)) / 80 + 12;
  if (s.reactionCount > 1) {
    // The angle is in radians, so one turn takes about 50 counts; the v / 4 added to moveX makes
    // the loop drift forward.
    const double a = (130 - s.reactionCount) / 8.0;
    s.moveX = Mirrored(s, v * std::sin(a) + v / 4);
    s.moveY = -(v / 2) * std::cos(a);
    s.moveZ = 1;
  } else if (s.reactionCount == 1) {
    const double d = std::fabs(s.x - s.targetX) + std::fabs(s.y - s.targetY) + std::fabs(s.z - s.targetZ);
    if (!HasAim(s) || !(d > 0.001)) {
      s.moveX = s.moveY = 0;
      s.moveZ = -2;
      return;
    }
    s.moveX = (s.targetX - s.x) * v / d;
    s.moveY = (s.targetY - s.y) * v / d;
    s.moveZ = (s.targetZ + 32 - s.z) * v / d;
    // The last leg must descend, even toward a higher aim.
    if (s.moveZ >= 0) s.moveZ = -2;
  }
}

// Knocked away from the side of the blow.
void Shot70(Status& s) {
  s.gravity = 0.5;
  if (!TakeLaunch(s)) return;
  s.moveX = s.hitDirection == 0 ? 10 : -10;
  s.moveY = 0;
  s.moveZ = 6;
}

void Shot73(Status& s) {
  s.gravity = 0.05;
  if (TakeLaunch(s)) {
    Forward(s, Stat(s, M) / 30 + Stat(s, T) / 20 + 12);
    s.moveZ = -32;
    s.gravity = 0;
  } else {
    s.moveZ = 0;
  }
}

// The zigzag.
void Shot78(Status& s) {
  s.gravity = 0.05;
  const double v = Stat(s, E) / 100 + Stat(s, T) / 25 + 10;
  if (s.reactionCount == 16) {
    s.moveX = Mirrored(s, 0.4 * v);
    s.moveY = 0.5 * v;
    s.moveZ = 0;
  }
  // With the count falling by one a frame, the legs last 4, 8 and 4 frames, so the sideways moves
  // cancel: at v = 20 they are 40, -80 and 40.
  if (s.reactionCount == 12 || s.reactionCount == 4) s.moveY = -s.moveY;
  if (s.reactionCount <= 0) Forward(s, v);
}

void Shot79(Status& s) {
  s.gravity = 0.4;
  const int base = (Stat(s, T) + Stat(s, K)) / 40;
  // Grip slows it only on the ground: a footing of 1 gives base + 4, ice with 2 gives base + 3.
  Forward(s, Above(s) <= 0 ? base + 5 - s.footing : base + 3);
  if (TakeLaunch(s)) s.moveZ = 8;
}

// Rises, then flies level at the aim or forward, dropping to a low height.
void Shot80(Status& s) {
  s.gravity = 0.5;
  // Worked out anew each frame, so once the object has passed its aim it takes the straight branch
  // and sinks to 32.
  const bool straight = !HasAim(s) || AimBehind(s);
  if (s.reactionCount > 200) {
    s.moveX = s.moveY = 0;
    s.moveZ = 1;
  } else {
    if (s.reactionCount == 200) {
      const double v = (Stat(s, U) + Stat(s, T) + Stat(s, K)) / 50 + 8;
      if (straight)
        Forward(s, v);
      else
        Ground(s, v);
    }
    if (straight)
      s.moveZ = s.z > 32 ? -4 : 0;
    else if (s.z <= s.targetGroundZ + 32)
      s.moveZ = 0;
  }
  // Written last so that it overrides the rise of 1 on the launch frame.
  if (TakeLaunch(s)) s.moveZ = 6;
}

// Rolls along the ground, against the floor's current.
void Shot81(Status& s) {
  s.gravity = 0.5;
  if (s.reactionCount == 16 || s.reactionCount == 1) {
    double v = Stat(s, M) / 120 + Stat(s, T) / 60 + Stat(s, K) / 60 + 3;
    if (Above(s) == 0) v -= s.footing;
    AheadOrForward(s, v);
  }
  if (Above(s) <= 0) {
    // ApplyForces adds pushX in full afterwards, so about a third of the current still carries it
    // along x.
    s.moveX -= s.pushX * 2 / 3;
    s.moveY -= s.pushY * 2 / 3;
  }
  if (TakeLaunch(s)) s.moveZ = 8;
}

void Shot82(Status& s) {
  s.gravity = 0.05;
  if (!TakeLaunch(s)) return;
  const double v = (Stat(s, J) + Stat(s, T) + Stat(s, K)) / 60 + 5;
  AheadOrForward(s, v);
  // With gravity at 0.05 this small lift lasts about 20 frames.
  s.moveZ = 1;
}

void Shot84(Status& s) {
  s.gravity = s.reactionCount >= 1 ? 0.2 : 0.5;
  if (TakeLaunch(s)) {
    Forward(s, Stat(s, T) / 20 + 10);
    s.moveZ = 0;
  } else if (s.reactionCount == 1) {
    s.moveZ = 6;
  }
}

// A cut object hangs still a moment, then slides to a stop.
void Cut(Status& s) {
  s.gravity = 0.5;
  if (s.reactionCount < 49) {
    // Zeroing moveZ undoes gravity's pull each frame, which holds the object in the air.
    s.moveX = s.moveY = s.moveZ = 0;
    return;
  }
  // On plain floor without a current, a moveX of 3 is gone after six frames; moveY loses half as
  // much a frame.
  GroundFriction(s, s.moveX, 0.5, s.pushX);
  GroundFriction(s, s.moveY, 0.25, s.pushY);
}

void Shattered(Status& s) {
  s.gravity = 0.5;
  s.moveX = s.moveY = s.moveZ = 0;
}

}  // namespace WeaponFlight
