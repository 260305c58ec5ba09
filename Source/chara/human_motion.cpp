// The shorthands the motion tables share: speeds by facing, knock direction and sign,
// the first-frame launch and the floor's grip.
#include "chara/human_motion.h"
#include "chara/status.h"

double MotionForward(const Status& s, double n) { return s.facing == 0 ? -n : n; }

double MotionBack(const Status& s, double n) { return s.facing == 0 ? n : -n; }

double MotionKnock(const Status& s, double n) { return s.hitDirection == 0 ? n : -n; }

double MotionSigned(double v, double n) { return v > 0 ? n : (v < 0 ? -n : 0); }

double MotionHeight(const Status& s) { return s.z - s.topographyZ - s.floatZ; }

void MotionLaunch(Status& s, double z) {
  if (s.actionStart) s.moveZ = z;
}

void MotionFootingBoth(Status& s) {
  s.moveX *= s.footing;
  s.moveY *= s.footing;
}

bool MotionLandsNow(const Status& s) { return (s.z - s.topographyZ) + s.moveZ == 0; }
