// The techniques that move a fighter onto another: the teleport beside the target
// (107), the put on the target point (176) and the leap onto the target (171, -171).
#include <cmath>

#include "chara/human_motion.h"
#include "chara/status.h"

namespace {

// Where a teleport lands the screen puts the fighter: the middle of the screen.
constexpr double kTeleportScreenX = 304;

bool hasTarget(const Status& s) { return !(s.targetX == 0 && s.targetY == 0 && s.targetZ == 0); }

void stop(Status& s) { s.moveX = s.moveY = s.moveZ = 0; }

// x stays inside the area: 32 short of its right end, not left of 0.
void limitX(Status& s) {
  const double right = (s.stageWidth - 2.0 * s.outsideLeft) * 16;
  if (s.x >= right)
    s.x = right - 32;
  else if (s.x <= 0)
    s.x = 0;
}

// y takes the target's depth, kept inside the nearest and farthest rows.
void limitY(Status& s) {
  const double back = 406 - (s.stageDepth * 4.0 - 4);
  if (s.targetY >= 402)
    s.y = 401.9;
  else if (s.targetY < back)
    s.y = back + 0.1;
  else
    s.y = s.targetY;
}

}  // namespace

void MotionTeleport(Status& s) {
  const double step = 5 * (s.speed / 60.0 + 1.75);
  s.x = s.facing == 0 ? s.targetX + 32 + step : s.targetX - 32 - step;
  limitX(s);
  s.screenX = kTeleportScreenX;
  stop(s);
  limitY(s);
  s.z = s.targetGroundZ - 32;
}

void MotionPutOnTarget(Status& s) {
  stop(s);
  if (s.count != 1 || !hasTarget(s)) return;
  s.x = s.targetX;
  limitY(s);
  s.z = s.targetZ;
  limitX(s);
  s.screenX = kTeleportScreenX;
}

// Once the blow has landed: one jump onto a set target point (refused when it is too far),
// then the count-driven moves of the technique.
void MotionLeapOntoTarget(Status& s) {
  s.moveY = 0;
  if (!s.attackLanded) return;
  if (hasTarget(s)) {
    s.moveX = s.targetX - s.x + (s.facing == 0 ? -6 : 6);
    s.moveY = s.targetY - s.y;
    s.moveZ = s.targetZ - s.z + 44;
    if (std::fabs(s.moveX) > 60 || std::fabs(s.moveY) > 60 || std::fabs(s.moveZ) > 80) stop(s);
    s.targetX = s.targetY = s.targetZ = 0;
    return;
  }
  if (s.count == 66 || s.count == 56 || s.count == 46 || s.count == 26) {
    s.moveX = MotionForward(s, 12);
    s.moveZ = s.count == 46 ? 16 : (s.count == 26 ? -24 : 0);
  } else if (s.count < 17) {
    s.moveX = MotionBack(s, 6);
    if (s.actionStart) s.moveZ = 4;
  } else {
    s.moveX = 0;
    s.moveZ = 0;
  }
}
