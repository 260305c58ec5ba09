// The flight of a hit reaction: the launch on its first frame, the knock-back speed and
// the gravity of the thrown reactions. T1, T2, T3, T8 are the thrower's stats 1, 2, 3, 8.
#include <cmath>

#include "chara/human_motion.h"
#include "chara/status.h"
#include "engine/inputconvert.h"

namespace {

// Right edge of the logical screen, for the reaction that flies across it.
constexpr double kScreenWidth = 640;

// Both speeds are scaled in place on each call, so the loss compounds: with slideX 0.5 a moveX of
// 8 becomes 4, then 2. It must run once per frame, and a factor of 1 keeps the speed.
void slide(Status& s) {
  s.moveX = s.slideX * s.moveX;
  s.moveY = s.slideY * s.moveY;
}

// The common flight: launch, a knock along hitDirection, no depth.
void knocked(Status& s, double z, double n) {
  MotionLaunch(s, z);
  s.moveX = MotionKnock(s, n);
  s.moveY = 0;
}

// Between the two events below the speeds are left alone, so the body keeps what it carried into
// the hit. HitPounded shares this helper and then clears moveZ.
void lightHit(Status& s) {
  if (s.count == 8) {
    // The knock is added to the present speed, so a body already moving keeps its momentum.
    // Landing is not tested on this count because the two branches exclude each other.
    s.moveX += MotionKnock(s, 0.25);
  } else if (MotionLandsNow(s)) {
    s.moveX = s.slideX * s.moveX;
    s.moveY = 0;
  }
}

// Three states are told apart in order: a run with runTime left, a jump, and the rest. A run whose
// runTime is already 0 falls to the last group.
void stunned(Status& s, double w) {
  if (s.movestate == MoveRun && s.runTime != 0) {
    s.moveX = MotionSigned(s.moveX, w);
    s.runTime -= 1;
    // Leaving MoveRun here, as runTime reaches 0, sends the next call to the ground branches,
    // where slideX slows the body.
    if (s.runTime == 0) s.movestate = MoveStand;
  } else if (s.movestate == MoveJump || s.movestate == MoveRunJump) {
    // Only a speed against the knock is halved.
    const bool against = s.hitDirection == 0 ? s.moveX < 0 : s.moveX > 0;
    // With hitDirection 0 a moveX of -4 becomes -2 on count 40, while a moveX of 3 stays as it is.
    if (s.count == 40 && against) s.moveX *= 0.5;
  } else if (s.count == 40) {
    s.moveX += MotionKnock(s, 0.25);
  } else {
    s.moveX = s.slideX * s.moveX;
  }
  s.moveY = 0;
}

void thrownLetGo(Status& s) {
  const double t3 = s.throwerStats[StatThrow];
  if (s.throwKind == 0) {
    MotionLaunch(s, 1);
    // A thrower's stat of 100 gives 5 + 5 = 10. The speed is set afresh on each call, so the
    // footing factor further down does not pile up from frame to frame.
    s.moveX = MotionBack(s, 5 + 0.05 * t3);
  } else if (s.throwKind == 1) {
    s.gravity = 0.7;
    if (s.actionStart) {
      s.moveZ = 10;
      s.moveX = 0;
    }
    // On the floor kinds 1 and 2 turn into kind 0, so from the next call on the body takes the
    // branch above with its launch and backward speed.
    if (MotionHeight(s) == 0) s.throwKind = 0;
  } else if (s.throwKind == 2) {
    s.gravity = 0.7;
    s.moveX = MotionBack(s, 2);
    if (MotionHeight(s) == 0) s.throwKind = 0;
  }
  s.moveY = 0;
  if (MotionHeight(s) == 0) {
    s.moveX *= s.footing;
    s.moveY *= s.footing;
  }
}

// Knocked off one side of the screen, the body comes in from the other.
void screenWrap(Status& s) {
  const double width = 2.0 * s.boxWidth;
  if (s.screenX >= kScreenWidth && s.moveX > 0) {
    // With boxWidth 40 and screenX 640, x drops by 80 + 640 = 720, a full screen plus the body's
    // doubled width. The test on moveX keeps the opposite branch from throwing the body straight
    // back.
    s.x -= width + s.screenX;
  } else if (width + s.screenX <= 0 && s.moveX < 0) {
    s.x += kScreenWidth - s.screenX;
  }
}

// Flies toward a point 32 above the target, faster the farther it is. Standing on the
// point already (or with no usable distance) the body simply stays put.
void homing(Status& s) {
  s.gravity = 0.1;
  // The distance is the sum of the three axis gaps, measured to the target itself; the extra 32
  // enters only in the aim of moveZ.
  const double d = std::fabs(s.x - s.targetX) + std::fabs(s.y - s.targetY) + std::fabs(s.z - s.targetZ);
  const double speed = 0.05 * d + 0.01 * s.throwerStats[StatThrow] + 0.02 * s.throwerStats[StatSpirit];
  // The first counted frame has to come before any steering: at count 0 or below, only gravity has
  // been changed and the old speeds stay.
  if (s.count <= 0) return;
  if (d > 0 && std::isfinite(d)) {
    // With gaps of 60, 20 and 20, d is 100; if both stats are 0, speed is 5 and moveX becomes 60 *
    // 5 / 100 = 3. The stats add a fixed part that does not shrink with distance.
    s.moveX = (s.targetX - s.x) * speed / d;
    s.moveY = (s.targetY - s.y) * speed / d;
    s.moveZ = (s.targetZ + 32 - s.z) * speed / d;
  } else {
    s.moveX = s.moveY = s.moveZ = 0;
  }
  s.actionStart = false;
}

// hitType 28 and 29 steer in depth with the pad.
void steerDepth(Status& s, const Inputconvert& pad, double w) {
  // With yHold at 0 moveY is not touched, so a depth speed once given lasts after the pad is
  // released.
  if (pad.yHold >= 1)
    s.moveY = w;
  else if (pad.yHold < 0)
    s.moveY = -w;
}

}  // namespace

// Speeds and gravity are changed directly in the Status. Cases that set a speed outright can
// repeat each frame, but those that scale or add depend on a count, a flag or one call per frame.
void MotionReaction(const BodyMotion& m) {
  Status& s = m.s;
  const double w = m.walkSpeed;
  const double t1 = s.throwerStats[StatKick];
  const double t2 = s.throwerStats[StatWeapon];
  const double t3 = s.throwerStats[StatThrow];
  const double fluffy = s.skillFluffy ? 0.5 : 1.0;
  switch (s.hitType) {
    case HitLight: lightHit(s); break;
    case HitStrong: knocked(s, s.heavyHit ? 10 : 8, s.heavyHit ? 4 : 2); break;
    case HitStun: stunned(s, w); break;
    case HitStagger:
      s.moveX = MotionKnock(s, 2);
      s.moveY = 0;
      break;
    case HitStumble:
      // The cut happens on this one count: a moveX of 10 with footing 0.5 becomes 10 * 0.7 * 0.5 =
      // 3.5.
      if (s.count == 16) {
        s.moveX = s.moveX * 0.7 * s.footing;
        s.moveY = s.moveY * 0.7 * s.footing;
      }
      break;
    case HitDown: slide(s); break;
    case HitCarried: break;
    case HitThrown:
      // This scales the gravity already present, unlike the cases below that set it. Gravity must
      // hold its normal value on entry, or skillFluffy would halve it again on each call.
      s.gravity *= fluffy;
      s.moveX = MotionBack(s, 5 + 0.05 * t3);
      s.moveY = 0;
      MotionLaunch(s, 1);
      break;
    case HitThrownFar:
      s.gravity = 0.05 * fluffy;
      s.moveX = MotionBack(s, 10 + 0.05 * t3);
      s.moveY = 0;
      break;
    case HitThrownUp:
      s.gravity = 0.7 * fluffy;
      s.moveX = s.moveY = 0;
      MotionLaunch(s, 10);
      break;
    case HitSwungThrow:
      s.gravity = 0.7 * fluffy;
      s.moveX = MotionBack(s, 2);
      s.moveY = 0;
      break;
    case HitPopUp: knocked(s, s.heavyHit ? 10 : 6, 1.5); break;
    case HitBlownBack: knocked(s, 6, 8); break;
    case HitBlownUp: knocked(s, 8, 4); break;
    case HitDefeated:
    case HitDefeatedWait:
    case HitVanish: slide(s); break;
    case HitRollForward:
      s.moveX = MotionForward(s, 1.5 * w);
      steerDepth(s, m.pad, w);
      break;
    case HitRollBack:
      s.moveX = MotionBack(s, 1.5 * w);
      steerDepth(s, m.pad, w);
      break;
    case HitRollNear:
      s.moveX = s.footing * s.moveX;
      s.moveY = w;
      break;
    case HitRollFar:
      s.moveX = s.footing * s.moveX;
      s.moveY = -w;
      break;
    case HitRunOver:
    case HitDazed: slide(s); break;
    case HitThrownBack:
      s.moveX = MotionForward(s, 5 + 0.05 * t3);
      s.moveY = 0;
      MotionLaunch(s, 8);
      break;
    case HitLaunchHigh: knocked(s, 12, 2); break;
    case HitHurled: knocked(s, 6, 8); break;
    case HitBlownFar: knocked(s, 8, 10); break;
    case HitHurledHigh: knocked(s, 8, 6); break;
    case HitCrumple: slide(s); break;
    case HitKnockedOff:
      MotionLaunch(s, 6);
      s.moveX = s.hitDirection == 0 ? 4 : -6;
      s.moveY = 0;
      break;
    case HitHurledThrough: knocked(s, 6, 8); break;
    case HitRolled: thrownLetGo(s); break;
    case HitWheelThrown:
      // The body is lifted by 8 at once as well as given an upward speed, so it starts the flight
      // clear of its old height.
      if (s.actionStart) {
        s.moveZ = 8;
        s.z = s.z + 8;
      }
      s.moveX = MotionForward(s, 4 + 0.04 * t3);
      s.moveY = 0;
      break;
    case HitBlownAway:
      knocked(s, 12, 10);
      // The wrap must follow knocked, because it reads the moveX just set to decide which edge
      // counts.
      screenWrap(s);
      break;
    case HitFloorBounce: knocked(s, 10, 8); break;
    case HitYawaraKicked:
      // With speed and T3 both 100 this is 2.75 + 0.0125 * 200 = 5.25 before footing.
      s.moveX = MotionForward(s, 2.75 + 0.0125 * (s.speed + t3)) * s.footing;
      s.moveY = s.count == 196 ? -2 : 0;
      break;
    case HitLariat:
      MotionLaunch(s, 6);
      // The sign is the reverse of HitKnockedOff: direction 0 gives a negative moveX. ReactionPose
      // swaps its front and back poses for this hit in the same way.
      s.moveX = s.hitDirection == 0 ? -8 : 8;
      s.moveY = 0;
      break;
    case HitTumbling:
      MotionLaunch(s, 8);
      s.moveX = MotionKnock(s, s.attackConnected ? 2 : 6);
      break;
    case HitTumbleStruck:
      MotionLaunch(s, 12);
      s.moveX = MotionKnock(s, 4);
      break;
    case HitFrozen:
      s.moveX = s.moveY = 0;
      s.moveZ = 1;
      break;
    case HitPulled: homing(s); break;
    case HitHazardSplash:
      if (!s.actionStart) break;
      s.moveZ = 8;
      // A body at rest needs a knock of its own, since doubling 0 would leave it still; one moving
      // at 3 and 1 goes on at 6 and 2. The actionStart test above makes the doubling happen once.
      if (s.moveX == 0 && s.moveY == 0) {
        s.moveX = MotionKnock(s, 0.5);
      } else {
        s.moveX *= 2;
        s.moveY *= 2;
      }
      break;
    case HitLaunched:
      if (s.actionStart) knocked(s, 6, 8);
      break;
    case HitFloorLaunch:
      if (!s.actionStart) break;
      s.moveZ = 8;
      s.moveY = 2;
      break;
    case HitLaunchedLong:
      if (s.actionStart) {
        s.moveX = MotionKnock(s, 7);
        s.moveY = 0;
      }
      // Further hits wear the speed down, since it is set only on the first frame: 8 becomes 6,
      // then 4.5. Clearing moveZ keeps the flight level.
      if (s.hitThisFrame) s.moveX = 0.75 * s.moveX;
      s.moveZ = 0;
      break;
    case HitBackFlipThrown:
      s.moveX = MotionForward(s, 5 + 0.025 * t1 + 0.025 * t3);
      s.moveY = 0;
      MotionLaunch(s, 4);
      break;
    case HitTrapSprung:
      if (!s.actionStart) break;
      s.moveZ = 6;
      s.moveY = 1;
      break;
    case HitNeckDropped: knocked(s, 6, 4); break;
    case HitPounded:
      lightHit(s);
      s.moveZ = 0;
      break;
    case HitShoulderThrown:
      s.moveX = MotionForward(s, 5 + 0.01 * t2 + 0.04 * t3);
      s.moveY = 0;
      // Both stats also raise the launch: at 100 each it is 6 + 2 + 0.5 = 8.5, and the forward
      // speed is 10.
      MotionLaunch(s, 6 + 0.02 * t3 + 0.005 * t2);
      break;
    case HitDropIn: slide(s); break;
    case HitSonicThrown: knocked(s, 8, 4); break;
    default:
      if (MotionLandsNow(s)) {
        s.moveX *= s.footing;
        s.moveY *= s.footing;
      }
      break;
  }
}
