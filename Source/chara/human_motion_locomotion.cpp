// The velocity of walking, running, jumping and landing: the state comes from the
// action, this turns state and pad into speed. Diagonals are the straight speed × 5/7.
#include <algorithm>

#include "chara/human_motion.h"
#include "chara/status.h"
#include "engine/inputconvert.h"

namespace {

bool freeHands(const Status& s) {
  return s.attackType == AttackNone || s.attackType == AttackCarryRushAlt || s.attackType == AttackCarryRush;
}
bool heldLeft(const Inputconvert& p) { return p.xHold == -1 || p.backXHold == -1; }
bool heldRight(const Inputconvert& p) { return p.xHold == 1 || p.backXHold == 1; }

// Attacks that keep a share of the speed while on the ground instead of walking.
bool slidesOnGround(int a) {
  switch (a) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 10:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 22:
    case 24:
    case 25:
    case 26:
    case 28:
    case -28:
    case 29:
    case 30:
    case -30:
    case 31:
    case -31:
    case 100:
    case -100:
    case 101:
    case 102:
    case 103:
    case 104:
    case -104:
    case 107:
    case 111:
    case 112:
    case 113:
    case 115:
    case -115:
    case 116:
    case 118:
    case 119:
    case 121:
    case 123:
    case 124:
    case 134:
    case 135:
    case 136:
    case -136:
    case 137:
    case 139:
    case -139:
    case 142:
    case 143:
    case 144:
    case 151:
    case 161:
    case 162:
    case 163:
    case 164:
    case 166:
    case 172:
    case 181:
    case 183:
    case 190:
    case 196:
    case 198:
    case 199:
    case 200:
    case 206:
    case 207:
    case 245:
    case 246:
    case 247:
    case 248:
    case 250:
    case 253:
    case 254:
    case 255:
    case 257:
    case -257: return true;
    default: return false;
  }
}

// One axis of a walk: `dir` is the held direction on this axis, `other` the other axis.
double walkAxis(int dir, int other, double straight, double slide, double speed) {
  if (dir == -1) return other == 0 ? -straight : -(5.0 / 7.0) * straight;
  if (dir == 1) return other == 0 ? straight : (5.0 / 7.0) * straight;
  return slide * speed;
}

// Case 4.1: the launch on a jump's first frame.
void jumpLaunch(const BodyMotion& m) {
  Status& s = m.s;
  const Inputconvert& pad = m.pad;
  const double w = m.walkSpeed;
  const int a = s.attackType;
  const bool flat = a == 17 || a == 105;
  s.moveZ = flat ? 6 : m.jumpSpeed;
  if (flat) {
    s.moveX = 0;
    s.moveY = 0;
  } else if (s.movestate == MoveJump) {
    if ((a == 114 || a == -114) && s.moveX != 0) {
      s.moveX = MotionSigned(s.moveX, w);
    } else if (heldLeft(pad)) {
      s.moveX = pad.yHold == 0 ? -w : -0.625 * w;
    } else if (heldRight(pad)) {
      s.moveX = pad.yHold == 0 ? w : 0.625 * w;
    } else {
      s.moveX = 0;
    }
    const double depth = pad.xHold == 0 ? 0.5 * w : (5.0 / 14.0) * w;
    s.moveY = pad.yHold == -1 ? -depth : (pad.yHold == 1 ? depth : 0);
  } else {
    const bool keepsSign = a == 114 || a == -114 || a == 117;
    s.moveX = keepsSign ? MotionSigned(s.moveX, 2 * w) : MotionForward(s, 2 * w);
    s.moveY = pad.yHold == -1 ? -0.5 * w : (pad.yHold == 1 ? 0.5 * w : 0);
    s.moveZ = 1.2 * s.moveZ;
    if (s.runSpeedUp >= 80) s.moveZ = 1.2 * s.moveZ;
  }
}

// Case 4.3: gliding, the released buttons' lower jump and a landed attack.
void everyAirFrame(const BodyMotion& m) {
  Status& s = m.s;
  const Inputconvert& pad = m.pad;
  const double w = m.walkSpeed;
  const int a = s.attackType;
  if (s.skillSeeThrough && pad.punchHold >= 1 && pad.kickHold >= 1) {
    s.gravity = 0.15;
  } else if (a == 112) {
    s.gravity = 0.01;
    s.moveY = 0;
    s.moveZ = -0.4;
  }
  switch (a) {
    case 111:
    case 119:
    case 121:
    case 123:
    case 124:
    case 135:
    case 143:
    case 158:
    case 198: s.moveY = 0; break;
    default: break;
  }
  if (s.moveZ > 0 && pad.punchHold == 0 && pad.kickHold == 0) {
    s.moveZ = a == 105 ? 0.9 * s.moveZ : (2.0 / 3.0) * s.moveZ;
  }
  if (a != 0 && !s.actionStart && s.z == s.topographyZ) {
    const double depth = pad.yHold == -1 ? -w : (pad.yHold == 1 ? w : 0);
    if (a == 114 || a == -114) {
      s.moveX = s.moveX == 0 ? MotionForward(s, 2 * w) : MotionSigned(s.moveX, 2 * w);
      s.moveX *= s.footing;
      s.moveY = depth * s.footing;
    } else if (a == 117) {
      s.moveX = MotionSigned(s.moveX, 2 * w) * s.footing;
      s.moveY = depth * s.footing;
    } else {
      s.moveX = s.moveX * s.slideX;
      s.moveY = 0;
    }
  }
  if (a == 105) s.moveX = 0;
}

// Case 4.2 after a run: twice the reach along x, no slower diagonals.
void runJumpAirControl(const BodyMotion& m) {
  Status& s = m.s;
  const Inputconvert& pad = m.pad;
  const double w = m.walkSpeed;
  if (heldLeft(pad))
    s.moveX = std::max(s.moveX - w / 8, -2.5 * w);
  else if (heldRight(pad))
    s.moveX = std::min(s.moveX + w / 8, 2.5 * w);
  if (pad.yHold == -1)
    s.moveY = std::max(s.moveY - w / 16, -0.625 * w);
  else if (pad.yHold == 1)
    s.moveY = std::min(s.moveY + w / 16, 0.625 * w);
}

// Case 7.1: true when the attack slides instead of walking.
bool slidingAttack(Status& s) {
  const int a = s.attackType;
  if (slidesOnGround(a) && s.z == s.topographyZ) {
    s.moveX = s.slideX * s.moveX;
    s.moveY = s.slideY * s.moveY;
    return true;
  }
  if (a == 11 || a == 23 || a == -108 || a == -144) {
    s.moveX = MotionBack(s, 2);
    s.moveY = s.slideY * s.moveY;
    return true;
  }
  if (a == -151) {
    s.moveX = s.count < 13 ? s.slideX * s.moveX : MotionKnock(s, 2);
    s.moveY = s.slideY * s.moveY;
    return true;
  }
  return false;
}

void walk(const BodyMotion& m) {
  Status& s = m.s;
  const Inputconvert& pad = m.pad;
  const double w = m.walkSpeed;
  if (s.movestate == MoveDepthWalk) {
    s.moveX = walkAxis(pad.backXHold, pad.yHold, 0.75 * w, s.slideX, s.moveX);
    s.moveY = walkAxis(pad.yHold, pad.backXHold, 0.75 * w, s.slideY, s.moveY);
  } else {
    s.moveX = walkAxis(pad.xHold, pad.yHold, w, s.slideX, s.moveX);
    s.moveY = walkAxis(pad.yHold, pad.xHold, 0.75 * w, s.slideY, s.moveY);
  }
  s.moveX *= s.footing;
  s.moveY *= s.footing;
}

}  // namespace

void MotionJumpAirControl(const BodyMotion& m) {
  Status& s = m.s;
  const Inputconvert& pad = m.pad;
  const double w = m.walkSpeed;
  // Left and right count the backward step too; the depth rules look at xHold only.
  const bool straightX = pad.yHold == 0;
  const double stepX = straightX ? w / 8 : (5.0 / 56.0) * w;
  const double capX = straightX ? 1.25 * w : (25.0 / 28.0) * w;
  if (heldLeft(pad))
    s.moveX = std::max(s.moveX - stepX, -capX);
  else if (heldRight(pad))
    s.moveX = std::min(s.moveX + stepX, capX);
  const bool straightY = pad.xHold == 0;
  const double stepY = straightY ? w / 16 : (5.0 / 112.0) * w;
  const double capY = straightY ? 0.625 * w : (25.0 / 56.0) * w;
  if (pad.yHold == -1)
    s.moveY = std::max(s.moveY - stepY, -capY);
  else if (pad.yHold == 1)
    s.moveY = std::min(s.moveY + stepY, capY);
}

void MotionLocomotion(const BodyMotion& m) {
  Status& s = m.s;
  const Inputconvert& pad = m.pad;
  const double w = m.walkSpeed;
  // 1. The skid ran out during a technique: slide until the technique is over.
  if (s.movestate == MoveRun && s.runStopPending) {
    s.moveX = s.slideX * s.moveX;
    s.moveY = s.slideY * s.moveY;
    if (s.attackType == AttackNone) {
      s.movestate = MoveStand;
      s.runStopPending = false;
    }
    return;
  }
  // 2. Running at full speed; 3. the skid at walking speed, without the floor's grip.
  if (s.movestate == MoveRun && s.runTime == 0) {
    s.moveX = MotionForward(s, 2 * w);
    s.moveY = freeHands(s) && pad.yHold == -1 ? -w : (freeHands(s) && pad.yHold == 1 ? w : 0);
    s.moveX *= s.footing;
    s.moveY *= s.footing;
    return;
  }
  if (s.movestate == MoveRun) {
    s.moveX = MotionSigned(s.moveX, w);
    s.moveY = 0;
    s.runTime -= 1;
    if (s.runTime == 0) {
      if (freeHands(s))
        s.movestate = MoveStand;
      else
        s.runStopPending = true;
    }
    return;
  }
  // 4. In the air.
  if (s.movestate == MoveJump || s.movestate == MoveRunJump) {
    if (s.actionStart)
      jumpLaunch(m);
    else if (s.movestate == MoveRunJump)
      runJumpAirControl(m);
    else
      MotionJumpAirControl(m);
    everyAirFrame(m);
    return;
  }
  // 5. and 6. The two landings.
  if (s.movestate == MoveLand) {
    s.moveX = s.slideX * s.moveX;
    s.moveY = 0;
    return;
  }
  if (s.movestate == MoveRunLand && s.attackType == AttackNone) {
    if (s.moveX != 0)
      s.moveX = MotionSigned(s.moveX, w);
    else
      s.moveX = s.jumpFacing == 0 ? -w : (s.jumpFacing == 1 ? w : 0);
    s.moveY = 0;
    return;
  }
  // 7. On the ground: a sliding attack, or the walk.
  if (slidingAttack(s)) return;
  walk(m);
}
