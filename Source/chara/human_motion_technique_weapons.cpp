// The techniques from 173 on that move in their own way, mostly weapon techniques.
#include "chara/human_motion.h"
#include "chara/status.h"
#include "engine/inputconvert.h"

namespace {

// A burst of speed on the counts 16 down to 13, a last step at 1, still otherwise.
double rushByCount(int count) {
  // If each count is seen once, the whole rush covers 64 + 48 + 16 + 8 + 1 = 137, nearly all of it
  // in four frames. A skipped count loses its share.
  switch (count) {
    case 16: return 64;
    case 15: return 48;
    case 14: return 16;
    case 13: return 8;
    case 1: return 1;
    default: return 0;
  }
}

}  // namespace

// The answer has the same meaning as in MotionTechnique, which returns it unchanged: true for a
// type handled here, false to leave the movement to the caller.
bool MotionLateTechnique(const BodyMotion& m) {
  Status& s = m.s;
  const Inputconvert& pad = m.pad;
  const int c = s.count;
  switch (s.attackType) {
    case AttackTechniqueBase + 73: s.moveZ = s.moveY = 0; return true;
    case AttackTechniqueBase + 74:
      // After the first frame the type still counts as handled, so the speeds chosen from the pad
      // stay fixed for the whole leap.
      if (!s.actionStart) return true;
      s.moveZ = 8;
      s.moveX = pad.xHold == 1 ? 6 : (pad.xHold == -1 ? -6 : 0);
      s.moveY = pad.yHold == 1 ? 1.5 : (pad.yHold == -1 ? -1.5 : 0);
      return true;
    case AttackTechniqueBase + 75:
      if (s.actionStart)
        s.moveZ = 6;
      else
        s.gravity = 0.3;
      s.moveX = MotionForward(s, 4);
      return true;
    case AttackTechniqueBase + 76: MotionPutOnTarget(s); return true;
    case AttackTechniqueBase + 79:
      // Before the blow lands moveX is not touched; afterwards the fighter backs off by 1 and
      // stops below count 11.
      if (s.attackLanded) s.moveX = c < 11 ? 0 : MotionBack(s, 1);
      s.moveY = 0;
      return true;
    case AttackTechniqueBase + 80:
      s.moveX = MotionForward(s, 6);
      s.moveY = 0;
      if (MotionLandsNow(s)) MotionFootingBoth(s);
      return true;
    case AttackTechniqueBase + 84:
      // The rise is set again on every frame, not just the first, so gravity cannot build up a
      // fall while this technique lasts.
      s.moveZ = 4;
      s.moveX = MotionForward(s, 4);
      s.moveY = 0;
      return true;
    case AttackTechniqueBase + 85:
      if (s.attackLanded && c < 12) s.moveX = 0;
      s.moveY = 0;
      return true;
    case AttackTechniqueBase + 86:
      MotionLaunch(s, 12);
      s.moveX = s.moveY = 0;
      return true;
    case AttackTechniqueBase + 88:
      MotionLaunch(s, 8);
      s.moveX = MotionForward(s, 6);
      s.moveY = 0;
      return true;
    case AttackTechniqueBase + 93:
    case AttackTechniqueBase + 94:
      if (s.actionStart) {
        s.moveZ = s.attackType == AttackTechniqueBase + 93 ? 6 : 10;
        s.moveX = MotionBack(s, 4);
      } else if (s.attackType == AttackTechniqueBase + 94 && s.z == s.topographyZ) {
        s.moveX = s.slideX * s.moveX;
        s.moveY = s.slideY * s.moveY;
      }
      s.moveY = 0;
      return true;
    case AttackTechniqueBase + 95:
      if (c == 30 && s.movestate != MoveRun) s.moveX = MotionForward(s, 1);
      // Footing is applied on each frame, also to the step just given: with footing 0.5 a speed of
      // 1 becomes 0.5 on count 30 and 0.25 on the next.
      s.moveX = s.footing * s.moveX;
      s.moveY = 0;
      return true;
    case AttackTechniqueBase + 101:
      s.moveX = MotionForward(s, rushByCount(c));
      s.moveY = 0;
      return true;
    case AttackTechniqueBase + 108: s.moveX = s.moveY = s.moveZ = 0; return true;
    case AttackTechniqueBase + 151:
      if (c > 10) s.gravity = 0.2;
      if (s.actionStart) {
        s.moveZ = 4;
        s.moveX = 0;
      }
      s.moveY = 0;
      return true;
    case AttackTechniqueBase + 152:
      if (!s.attackConnected) {
        s.moveX = MotionForward(s, 1.5 * m.walkSpeed);
        s.moveY = 0;
        MotionLaunch(s, 8);
        // The first frame is left out because the launch has only just been given and the fighter
        // may still be at floor height.
        if (!s.actionStart && MotionLandsNow(s)) MotionFootingBoth(s);
      } else if (s.actionStart) {
        // After a connected blow the rebound is set once, and later frames leave all three speeds
        // alone.
        s.moveX = MotionBack(s, 4);
        s.moveY = 0;
        s.moveZ = 10;
      }
      return true;
    case AttackTechniqueBase + 156:
      s.moveX = MotionForward(s, 8);
      // Both speeds are renewed each frame, so the path is a straight line that drops 1 for every
      // 8 forward.
      s.moveZ = -1;
      s.moveY = 0;
      return true;
    default: return false;
  }
}
