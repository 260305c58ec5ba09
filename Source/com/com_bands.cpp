// Where the target and the nearest opponent stand: striking reach of what is carried,
// the three distance bands, the sides of the nearest opponent and the jump reach.
#include <cmath>

#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "com/com_target_rules.h"
#include "com/com_technique.h"

namespace {

constexpr int kRunSpeedUpFull = 80;

bool within(double dx, double dy, double dz, double bx, double by, double bz) {
  return std::fabs(dx) <= bx && std::fabs(dy) <= by && std::fabs(dz) <= bz;
}

unsigned char sideOf(double d, double dead) { return d > dead ? 3 : d < -dead ? 1 : 2; }

}  // namespace

void COMAction::MeasureBands() {
  const Status& self = *chara->status;
  if (target == nullptr || target->status == nullptr) return;
  const Status& t = *target->status;
  const double dx = t.x - self.x, dy = t.y - self.y, dz = t.z - self.z;

  const double reach = (ComTechnique::CarryReach(self.carryType) + 19) * 2.0;
  inReach = within(dx, dy, dz, reach, 10, 80);
  bandNear = within(dx, dy, dz, 80, 24, 120);
  bandMid = within(dx, dy, dz, 160, 48, 160);
  bandFar = within(dx, dy, dz, 240, 96, 200);

  // Every opponent counts here, whatever the tactics screen says.
  opponentClose = false;
  const Status* nearest = nullptr;
  double nearestGap = 0;
  for (const Chara* c : candidates) {
    if (c == nullptr || c->status == nullptr) continue;
    const Status& s = *c->status;
    if (!ComFighting(s) || !ComOpponentSide(self.side, s.side, false)) continue;
    if (within(s.x - self.x, s.y - self.y, s.z - self.z, 160, 48, 160)) opponentClose = true;
    const double gap = ComCloseness(s, self);
    if (nearest == nullptr || gap < nearestGap) {
      nearest = &s;
      nearestGap = gap;
    }
  }
  if (nearest != nullptr) {
    nearestSideX = sideOf(nearest->x - self.x, 120);
    nearestSideY = sideOf(nearest->y - self.y, 8);
  }

  // A running fighter notices the moment the target comes into its jump.
  jumpReachEntered = false;
  const bool running = self.movestate == MoveRun || self.movestate == MoveRunJump;
  const double r = !running ? jumpReach[0] : self.runSpeedUp < kRunSpeedUpFull ? jumpReach[1] : jumpReach[2];
  const bool inJump = dx >= -80 - 2 * r && dx <= 80 + 2 * r;
  if (running && inJump && !inJumpReach) jumpReachEntered = true;
  inJumpReach = inJump;
}
