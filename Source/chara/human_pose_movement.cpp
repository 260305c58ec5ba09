// The movement poses: landing, then the carrying rows by what the fighter holds, then
// the plain stand, walk, run, skid and jump.
#include "chara/human_pose_rules.h"
#include "chara/status.h"

namespace {

// The columns of the movement rows; a state none of them covers shows nothing.
enum Column { kStand, kWalkStepA, kWalkStepB, kWalkRest, kRunA, kRunB, kSkid, kAirborne, kColumns, kNoColumn };

Column columnOf(const Status& s) {
  switch (s.movestate) {
    case MoveStand: return kStand;
    case MoveWalk:
    case MoveDepthWalk:
    case MoveSit:
      // A walk is a 24-frame cycle: stand, first step, stand, second step.
      if (s.count >= 13 && s.count <= 18) return kWalkStepA;
      if (s.count >= 1 && s.count <= 6) return kWalkStepB;
      return kWalkRest;
    case MoveRun:
      if (s.runTime != 0) return kSkid;
      return s.count >= 5 ? kRunA : kRunB;
    case MoveJump:
    case MoveRunJump: return kAirborne;
    default: return kNoColumn;
  }
}

// One carry row: the pose of each column; running, skid and airborne also show while
// attackType is alsoDuring (0 when only without a technique).
struct CarryRow {
  int poses[kColumns];
  int alsoDuring;
};

constexpr CarryRow kPlain = {{0, 1, 2, 0, 0, 3, 0, 10}, 0};
constexpr CarryRow kCarryOverhead = {{21, 22, 23, 21, 21, 24, 21, 25}, 0};
constexpr CarryRow kLegHold = {{44, 45, 46, 44, 44, 47, 44, 47}, 0};
constexpr CarryRow kSeated = {{49, 50, 50, 49, 49, 50, 49, 49}, 0};
constexpr CarryRow kCart31 = {{66, 67, 67, 66, 66, 67, 66, 10}, 20};
constexpr CarryRow kCart32 = {{68, 69, 69, 68, 68, 69, 68, 10}, 19};

void showRow(const Status& s, const CarryRow& row, Column column, PosePicks& out) {
  if (column == kNoColumn) return;
  bool locomotion = column == kStand || column == kWalkStepA || column == kWalkStepB || column == kWalkRest;
  if (!locomotion && s.attackType != AttackNone && s.attackType != row.alsoDuring) return;
  out.Add(row.poses[column]);
}

// Riding in a bucket: 79 in every state but the steps of a walk and the end of a run.
void bucketPose(const Status& s, Column column, PosePicks& out) {
  if (column == kWalkStepA || column == kWalkStepB || (column == kRunB && s.attackType == AttackNone))
    out.Add(80);
  else if (column == kWalkRest && s.count >= 7 && s.count <= 12)
    out.Add(81);
  else
    out.Add(79);
}

}  // namespace

void PoseRules::MovementPose(const Status& s, PosePicks& out) {
  const int t = s.takeType;
  const int carry = s.carryType;
  // 1. Landing.
  if ((s.movestate == MoveLand || s.movestate == MoveRunLand) && s.attackType == AttackNone && t != 33) {
    out.Add(11);
    return;
  }
  const Column column = columnOf(s);
  // 3. The plain row, for empty hands and for a carried weapon.
  if (t == 0 || t == 35 || t == 72 || (t == 2 && (carry == 0 || carry > 10))) {
    if (column == kStand && t == 72)
      out.Add(155);
    else
      showRow(s, kPlain, column, out);
    return;
  }
  // 2. Carrying: the first row whose condition holds.
  if ((t == 2 || t == 36) && carry >= 1 && carry <= 10)
    showRow(s, kCarryOverhead, column, out);
  else if (t == 6)
    showRow(s, kLegHold, column, out);
  else if (t == 12)
    showRow(s, kSeated, column, out);
  else if (t == 31 && carry >= 2)
    showRow(s, kCart31, column, out);
  else if (t == 32 && carry >= 2)
    showRow(s, kCart32, column, out);
  else if (t == 33 && carry >= 2)
    bucketPose(s, column, out);
  else if (t == 142)
    out.Add(267);
}
