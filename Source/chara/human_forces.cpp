// Human::ApplyForces: gravity and an exact landing, the grip of the floor under the
// feet, the velocity of the fighter's state, then the push of currents and conveyors.
#include <algorithm>
#include <cmath>
#include <limits>

#include "chara/human.h"
#include "chara/human_motion.h"
#include "chara/status.h"
#include "engine/inputconvert.h"

namespace {

// Current push a frame and its cap, by the game's water-current setting 0-4.
constexpr double kCurrentRate[] = {0, 0.01, 0.02, 0.03, 0.04};
constexpr double kCurrentCap[] = {0, 1, 2, 3, 4};

bool isWater(int resist) { return resist >= 1 && resist <= 20; }
bool isConveyor(int resist) { return resist >= 29 && resist <= 32; }

// |trunc(v)| as a frame count; a wild speed saturates instead of overflowing.
int truncCount(double v) {
  if (!(std::fabs(v) < static_cast<double>(std::numeric_limits<int>::max()))) {
    return std::isnan(v) ? 0 : std::numeric_limits<int>::max();
  }
  return std::abs(static_cast<int>(v));
}

// Slowing floors: still, the grip is back to full; moving, it ramps up frame by frame.
void rampFooting(Status& s, int cap, double perFrame) {
  if (s.moveX == 0 && s.moveY == 0) {
    s.footing = 1;
    s.footingCount = 0;
  } else {
    s.footingCount = std::min(s.footingCount + 1, cap);
    s.footing = perFrame * s.footingCount;
  }
  s.slideX = 0;
  s.slideY = 0;
}

// Snow without a held direction: the kept share of the speed shrinks, then stops dead.
void decaySlide(double& slide, int count) {
  if (slide <= 0) return;
  slide -= 1.0 / (count + 1);
  if (slide < 0.5) slide = 0;
}

void snowFooting(const BodyMotion& m) {
  Status& s = m.s;
  s.footing = 1;
  if (MotionHeight(s) > 0) {
    s.slideX = 1;
    s.slideY = 1;
    s.footingCount = truncCount(32 * s.moveX);
    s.footingCountY = truncCount(16 * s.moveY);
  } else if (s.movestate == MoveRun) {
    s.slideX = 0.99;
    s.slideY = 0.99;
  } else if (s.movestate == MoveWalk && s.hitType == 0) {
    if (m.pad.xHold != 0) {
      s.slideX = 1;
      s.footingCount = truncCount(32 * s.moveX);
    } else {
      decaySlide(s.slideX, s.footingCount);
    }
    if (m.pad.yHold != 0) {
      s.slideY = 1;
      s.footingCountY = truncCount(16 * s.moveY);
    } else {
      decaySlide(s.slideY, s.footingCountY);
    }
  } else {
    decaySlide(s.slideX, s.footingCount);
    decaySlide(s.slideY, s.footingCountY);
  }
}

void floorGrip(const BodyMotion& m) {
  Status& s = m.s;
  if (s.onBase) {
    s.slideX = 0;
    s.slideY = 0;
    s.footing = 1;
    s.footingCount = 0;
    return;
  }
  // A floating body keeps the footing the terrain step gave it.
  if (s.floating && s.takeType != 33) return;
  const int resist = s.resistType;
  if (isWater(resist) && !s.skillKappa) {
    rampFooting(s, 10, 0.1);
  } else if (resist == ResistIce && !s.skillSpike) {
    rampFooting(s, 40, 0.025);
  } else if (resist == ResistSnow && !s.skillSnow) {
    snowFooting(m);
  } else if (resist == ResistSand && !s.skillCamel) {
    rampFooting(s, 20, 0.05);
  } else {
    // Ordinary floors, deep water, conveyors and the floors a skill cancels.
    const bool still = s.moveX == 0 && s.moveY == 0;
    s.footingCount = still ? 0 : std::min(s.footingCount + 1, 40);
    s.slideX = 0;
    s.slideY = 0;
    s.footing = 1;
  }
}

// Builds the push of the water or conveyor under the feet and adds it to the velocity.
void currentPush(const BodyMotion& m) {
  Status& s = m.s;
  if (std::fabs(MotionHeight(s)) >= 0.001 || s.onBase) {
    s.pushX = 0;
    s.pushY = 0;
    return;
  }
  const int strength = std::clamp(static_cast<int>(s.currentStrength), 0, 4);
  double rate = kCurrentRate[strength];
  double cap = kCurrentCap[strength];
  if (s.skillKappa) rate = cap = 0;
  // A downed fighter feels the full current whatever the influence setting.
  if (s.hitType != HitDown && s.takeType != 33) {
    if (s.currentInfluence <= 0) {
      rate = cap = 0;
    } else if (s.currentInfluence == 1) {
      rate *= 0.5;
      cap *= 0.5;
    }
  }
  const int resist = s.resistType;
  const double sign = s.skillReverse ? -1 : 1;
  if (resist >= 5 && resist <= 8) {
    if (sign * s.pushX < cap) s.pushX += sign * rate;
  } else if (resist >= 9 && resist <= 12) {
    if (-sign * s.pushX < cap) s.pushX -= sign * rate;
  } else if (resist >= 13 && resist <= 16) {
    if (sign * s.pushY < cap) s.pushY += sign * rate;
  } else if (resist >= 17 && resist <= 20) {
    if (-sign * s.pushY < cap) s.pushY -= sign * rate;
  } else if (resist == ResistConveyorRight || resist == ResistConveyorLeft) {
    s.pushX = resist == ResistConveyorRight ? sign : -sign;
    s.pushY = 0;
  } else if (resist == ResistConveyorFront || resist == ResistConveyorBack) {
    s.pushX = 0;
    s.pushY = resist == ResistConveyorFront ? sign : -sign;
  }
  if (isWater(resist) || isConveyor(resist)) {
    s.moveX += s.pushX;
    s.moveY += 0.5 * s.pushY;
  } else {
    s.pushX = 0;
    s.pushY = 0;
  }
}

}  // namespace

void MotionForces(const BodyMotion& m) {
  Status& s = m.s;
  // 1. Keep the start height; a body standing on another does not move by itself.
  s.previousZ = s.z;
  if (s.onBase) s.moveX = s.moveY = s.moveZ = 0;
  // 2. Gravity; the fall is cut so the coming move ends exactly on the landing height.
  if (MotionHeight(s) > 0) {
    if (s.attackType == AttackTechniqueBase + 5) s.moveZ -= 1.5 * s.gravity;
    s.moveZ -= s.gravity;
    s.footingCount = 0;
    const double h = MotionHeight(s);
    if (h + s.moveZ < 0) s.moveZ = -h;
  }
  // 3. Next frame's gravity, unless the state motion below sets its own.
  s.gravity = s.skillIron ? 0.5 + 0.3 : 0.5;
  // 4. Floor grip, then 5. last frame's push comes off.
  floorGrip(m);
  s.moveX -= s.pushX;
  s.moveY -= 0.5 * s.pushY;
  // 6. The velocity of the state.
  if (s.hitType != 0) {
    MotionReaction(m);
  } else if (s.takeType == TakeYawaraHold) {
    s.moveX = s.slideX * s.moveX;
    s.moveY = s.slideY * s.moveY;
  } else if (!MotionTechnique(m)) {
    MotionLocomotion(m);
  }
  // 7. A pending rebound grips like the feet; 8. nothing sinks into the ground.
  if (MotionHeight(s) == 0) s.reboundX = s.footing * s.reboundX;
  if (s.z - s.topographyZ == 0 && s.moveZ < 0) s.moveZ = 0;
  // 9. Currents and conveyors; 10. the standing-on-bodies mark lasts one step.
  currentPush(m);
  s.onBase = false;
}

void Human::ApplyForces() {
  static const Inputconvert noPad;
  BodyMotion m{*status, inputconvert ? *inputconvert : noPad, walkSpeed, jumpSpeed, !guardSpheres.empty()};
  MotionForces(m);
}
