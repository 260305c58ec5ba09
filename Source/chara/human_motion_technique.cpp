// The techniques that move in their own way: dashes, leaps, flips, hovering. "Launch"
// speeds act on the technique's first frame only; a gravity set here governs the next fall.
#include "chara/human_motion.h"
#include "chara/status.h"
#include "engine/inputconvert.h"

namespace {

bool inJump(const Status& s) { return s.movestate == MoveJump || s.movestate == MoveRunJump; }

// Values other than 1 and -1 give 0, so releasing the pad stops the depth movement at once, unlike
// steerDepth in the reactions.
double depthByPad(const Inputconvert& pad, double w) { return pad.yHold == -1 ? -w : (pad.yHold == 1 ? w : 0); }

// Launch, then a fixed speed toward the facing, no depth.
void dash(Status& s, double z, double n) {
  MotionLaunch(s, z);
  s.moveX = MotionForward(s, n);
  s.moveY = 0;
}

// 149: a hop that takes its way from the pad; turning back stops it while count > 27.
void hop149(Status& s, const Inputconvert& pad) {
  const bool left = pad.xHold == -1 || pad.backXHold == -1;
  const bool right = pad.xHold == 1 || pad.backXHold == 1;
  if (s.actionStart) {
    // The direction is taken from the pad on this frame only, and left wins if both sides are
    // held. Later frames can stop the hop but not turn it.
    s.moveZ = 10;
    s.moveX = left ? -4 : (right ? 4 : 0);
  } else if (s.count > 27 && ((s.moveX > 0 && left) || (s.moveX < 0 && right))) {
    s.moveX = 0;
  }
  s.moveY = 0;
}

// 132 before its blow lands: a high leap with the jump's air control.
void leap132(const BodyMotion& m) {
  Status& s = m.s;
  // Once the blow has connected the leap becomes a short hop backward, and the early return keeps
  // air control from changing it.
  if (s.attackConnected) {
    MotionLaunch(s, 4);
    s.moveX = MotionBack(s, 6);
    s.moveY = 0;
    return;
  }
  MotionLaunch(s, 12);
  MotionJumpAirControl(m);
  // These are exact comparisons, so moveZ has to pass through precisely 4 and 0. From 12 in steps
  // of 1 it does; in steps of 0.7 it would go from 4.3 to 3.6 and skip the forward push. Check
  // this when changing the launch speed or gravity.
  if (s.moveZ == 4) {
    s.moveX = MotionForward(s, 6);
    s.moveY = 0;
  } else if (s.moveZ == 0) {
    s.moveX = s.moveY = 0;
  }
}

}  // namespace

// True means the technique has settled its movement for this frame, even if it changed nothing;
// false leaves the movement to the caller. Types not listed here are passed on to
// MotionLateTechnique, whose answer is returned.
bool MotionTechnique(const BodyMotion& m) {
  Status& s = m.s;
  const Inputconvert& pad = m.pad;
  const double w = m.walkSpeed;
  const int c = s.count;
  switch (s.attackType) {
    case AttackSlopeSlide:
      // The speed is given only at count 0 or below. On later frames moveX carries on, and the
      // slideX of 1 takes away the slowing in x.
      if (c <= 0) {
        s.moveX = MotionForward(s, 2 * w);
        s.moveY = 0;
      }
      s.slideX = 1;
      MotionFootingBoth(s);
      return true;
    case AttackSlopeSlideFront:
    case AttackSlopeSlideBack:
      s.moveY = c <= 0 ? (s.attackType == AttackSlopeSlideFront ? w : -w) : 0;
      s.slideY = 1;
      MotionFootingBoth(s);
      return true;
    case AttackTechniqueBase + 7:
      // The teleport belongs to this single count; on the others false is returned and nothing has
      // been changed.
      if (c != 24) return false;
      MotionTeleport(s);
      return true;
    case AttackTechniqueBase + 9:
      // Two small lifts, at 32 and 16, interrupt a fall made slow by the lower gravity.
      if (c == 32 || c == 16)
        s.moveZ = 2;
      else
        s.gravity = 0.4;
      s.moveY = 0;
      return true;
    case AttackTechniqueBase + 14:
    case -(AttackTechniqueBase + 14):
    case AttackTechniqueBase + 17:
      // In the air these techniques give up control before touching any speed.
      if (inJump(s)) return false;
      // The two groups differ only when moveX is 0: type 17 still goes through MotionSigned, while
      // type 14 takes its direction from the facing.
      if (s.attackType == AttackTechniqueBase + 17 || s.moveX != 0)
        s.moveX = MotionSigned(s.moveX, 2 * w);
      else
        s.moveX = MotionForward(s, 2 * w);
      s.moveY = depthByPad(pad, w);
      MotionFootingBoth(s);
      return true;
    case AttackTechniqueBase + 25:
      if (!s.attackConnected) {
        MotionLaunch(s, 6);
        s.gravity = 0.4;
        s.moveX = MotionForward(s, 8);
      } else {
        // The second leap after a connected blow needs a sideways direction held on the first
        // frame; without it only the forward speed of 4 applies.
        if (s.actionStart && pad.xHold != 0) s.moveZ = 8;
        s.moveX = MotionForward(s, 4);
      }
      s.moveY = 0;
      return true;
    case AttackTechniqueBase + 26:
      MotionLaunch(s, 8);
      s.moveX = s.attackConnected ? MotionBack(s, 4) : MotionForward(s, 6);
      s.moveY = 0;
      return true;
    case AttackTechniqueBase + 27:
    case -(AttackTechniqueBase + 27): dash(s, 6, 8); return true;
    case AttackTechniqueBase + 29: dash(s, 8, 6); return true;
    case AttackTechniqueBase + 30:
    case -(AttackTechniqueBase + 30): dash(s, 4, 1); return true;
    case AttackTechniqueBase + 31: dash(s, 6, 6); return true;
    case AttackTechniqueBase + 32: leap132(m); return true;
    case AttackTechniqueBase + 33:
    case -(AttackTechniqueBase + 33):
      if (s.actionStart)
        s.moveZ = 5;
      else
        s.gravity = 0.1;
      s.moveX = s.moveY = 0;
      return true;
    case AttackTechniqueBase + 38: dash(s, 8, 6); return true;
    case AttackTechniqueBase + 40:
      // The hop follows the fighter's own jump: a jumpSpeed of 16 gives a launch of 12.
      MotionLaunch(s, 0.75 * m.jumpSpeed);
      s.moveX = s.moveY = 0;
      return true;
    case AttackTechniqueBase + 45:
      if (s.actionStart)
        s.moveZ = 4;
      else
        s.gravity = 0.6;
      s.moveX = s.moveY = 0;
      return true;
    case AttackTechniqueBase + 47:
    case AttackTechniqueBase + 48:
      MotionLaunch(s, 3);
      // When guarded, moveX keeps its earlier value instead of being set to 0.
      if (!m.guarded) s.moveX = MotionForward(s, 1);
      return true;
    case AttackTechniqueBase + 49: hop149(s, pad); return true;
    case AttackTechniqueBase + 50:
      if (s.actionStart)
        s.moveZ = 6;
      else
        s.gravity = 0.8;
      if (c < 5) s.moveX = MotionForward(s, 6);
      s.moveY = 0;
      return true;
    case AttackTechniqueBase + 52:
    case AttackTechniqueBase + 58:
      // The halving is for type 52 alone. Type 58 at count 24 goes on to the landing test, and
      // below 13 both stand still in x.
      if (s.attackType == AttackTechniqueBase + 52 && c == 24)
        s.moveX *= 0.5;
      else if (c < 13)
        s.moveX = 0;
      else if (MotionLandsNow(s))
        s.moveX = s.footing * s.moveX;
      s.moveY = 0;
      return true;
    case AttackTechniqueBase + 53:
      if (!s.attackLanded) {
        // The forward 16 lasts one frame and the rise of 24 carries on from there. When
        // attackLanded is set, a new first frame throws the fighter back instead.
        s.moveX = s.actionStart ? MotionForward(s, 16) : 0;
        if (s.actionStart) s.moveZ = 24;
      } else if (s.actionStart) {
        s.moveX = MotionBack(s, 6);
        s.moveZ = 10;
      }
      // This comes after the launches so that it overrides them: above 720 the rise turns into a
      // slow descent.
      if (s.z > 720) s.moveZ = -1;
      s.moveY = 0;
      return true;
    case AttackTechniqueBase + 55: s.gravity = 0.3; return true;
    case AttackTechniqueBase + 56: s.moveZ = 0; return true;
    case AttackTechniqueBase + 57:
      MotionLaunch(s, 4);
      // This must follow the launch: below count 28 the upward speed is cleared again on each
      // frame.
      if (c < 28) s.moveZ = 0;
      return true;
    case AttackTechniqueBase + 65:
      if (c == 16) s.moveX += MotionForward(s, 1);
      s.moveY = 0;
      return true;
    case AttackTechniqueBase + 60:
    case -(AttackTechniqueBase + 60):
      // Down from 31 the technique has three stages: a forward glide rising by 1, a stop with a
      // lift of 4 at exactly 30, then a soft fall that keeps moveX at 0.
      if (c >= 31) {
        s.moveX = MotionForward(s, 6);
        s.moveZ = 1;
      } else if (c == 30) {
        s.moveX = 0;
        s.moveZ = 4;
      } else {
        s.gravity = 0.2;
      }
      s.moveY = 0;
      return true;
    case AttackTechniqueBase + 68:
      // Until attackLanded is set, moveX is left as it was. Afterwards the fighter steps back on
      // counts 4 to 18 and stands on the rest.
      if (s.attackLanded) s.moveX = c >= 4 && c <= 18 ? MotionBack(s, 1) : 0;
      s.moveY = 0;
      return true;
    case AttackTechniqueBase + 69:
      s.moveX = c < 33 ? 0 : MotionBack(s, 6);
      s.moveY = 0;
      if (MotionLandsNow(s)) MotionFootingBoth(s);
      return true;
    case AttackTechniqueBase + 70:
      if (s.actionStart) {
        s.moveZ = 4;
        s.moveX = MotionBack(s, 2);
      }
      // The count overrides the start above: from 17 to 48 both speeds are cleared, and below 17
      // moveX turns forward. The backward 2 therefore lasts only while count is above 48.
      if (c >= 17 && c <= 48)
        s.moveX = s.moveZ = 0;
      else if (c < 17)
        s.moveX = MotionForward(s, 6);
      s.moveY = 0;
      return true;
    case AttackTechniqueBase + 71:
    case -(AttackTechniqueBase + 71): MotionLeapOntoTarget(s); return true;
    default: return MotionLateTechnique(m);
  }
}
