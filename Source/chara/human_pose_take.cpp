// The technique poses of a fighter that has taken something: the table of its take
// group, and group A's common and bare-handed rows.
#include "chara/human_pose_rules.h"
#include "chara/status.h"

namespace {

using PoseRules::ByRemainder;
using PoseRules::BySpan;
using PoseRules::Down;
using PoseRules::Up;

// Tries the rows of take group A that hold whether or not the fighter carries something. TakePose
// asks here before it looks at carryType, so a number listed here hides any row for it in
// bareHandedPose or WeaponPose. A number without a case returns false and leaves out untouched.
bool commonPose(const Status& s, PosePicks& out) {
  const int c = s.count;
  switch (s.attackType) {
    case AttackCatch:
    case AttackCatchFlying: out.Add(66); break;
    case AttackStunThrow:
    case -AttackStunThrow:
      // A row whose lowest span starts at 1 adds nothing at count 0 or below, yet the case still
      // counts as a rule. Here count 20 gives 271 and count 21 gives 270.
      BySpan(out, c, {{37, Up, 268}, {29, 36, 269}, {21, 28, 270}, {13, 20, 271}, {5, 12, 270}, {1, 4, 269}});
      break;
    // Down takes in zero and negative counts, so this row sets a pose at every count.
    case AttackStunRelease: BySpan(out, c, {{17, Up, 278}, {Down, 16, 279}}); break;
    // BareRow holds the same four spans for this number, so a change to one has to be made in both
    // to keep them alike.
    case AttackTechniqueBase + 23: BySpan(out, c, {{17, Up, 123}, {13, 16, 43}, {5, 12, 123}, {1, 4, 124}}); break;
    // Base + 42, + 106 and + 155 run through the same poses, 114, 159, 115 and 26, cut at
    // different counts: 26 starts at 25, 13 and 21.
    case AttackTechniqueBase + 42: BySpan(out, c, {{25, Up, 26}, {21, 24, 115}, {17, 20, 159}, {1, 16, 114}}); break;
    case AttackTechniqueBase + 55:
      BySpan(out, c, {{21, Up, 204}, {17, 20, 205}, {13, 16, 206}, {9, 12, 207}, {1, 8, 178}});
      break;
    case AttackTechniqueBase + 61:
    case AttackTechniqueBase + 62:
    case AttackTechniqueBase + 63:
    case AttackTechniqueBase + 64:
    case AttackTechniqueBase + 102:
    case AttackTechniqueBase + 103:
    case AttackTechniqueBase + 104:
    case AttackTechniqueBase + 105: BySpan(out, c, {{13, Up, 185}, {9, 12, 186}, {1, 8, 187}}); break;
    case AttackTechniqueBase + 88:
      BySpan(out, c, {{10, Up, 36}, {7, 9, 34}, {4, 6, 37}, {1, 3, 35}, {Down, 0, 242}});
      break;
    case AttackTechniqueBase + 101:
      BySpan(out, c, {{17, Up, 274}, {13, 16, 275}, {11, 12, 276}, {Down, 10, 277}});
      break;
    case AttackTechniqueBase + 106: BySpan(out, c, {{13, Up, 26}, {11, 12, 115}, {9, 10, 159}, {1, 8, 114}}); break;
    case AttackTechniqueBase + 108: BySpan(out, c, {{9, Up, 217}, {1, 8, 288}}); break;
    case AttackTechniqueBase + 151:
      BySpan(out, c, {{42, Up, 35}, {32, 41, 218}, {22, 31, 37}, {11, 21, 34}, {1, 10, 36}});
      break;
    case AttackTechniqueBase + 155: BySpan(out, c, {{21, Up, 26}, {19, 20, 115}, {17, 18, 159}, {1, 16, 114}}); break;
    // Just the negative number is keyed here; the positive one has its own row in BareRow. From
    // count 9 on the poses repeat every 32 counts, so 9, 41 and 73 all give 270, until 268 holds
    // from 89.
    case -(AttackTechniqueBase + 157):
      BySpan(out, c,
             {{89, Up, 268},
              {85, 88, 269},
              {81, 84, 270},
              {77, 80, 271},
              {73, 76, 270},
              {65, 72, 269},
              {57, 64, 268},
              {53, 56, 269},
              {49, 52, 270},
              {45, 48, 271},
              {41, 44, 270},
              {33, 40, 269},
              {25, 32, 268},
              {21, 24, 269},
              {17, 20, 270},
              {13, 16, 271},
              {9, 12, 270},
              {1, 8, 269}});
      break;
    default: return false;
  }
  // Reached by every case that broke out of the switch, even when no span held the count, so the
  // choice ends here.
  return true;
}

// Group A's rows for carryType 10 or less, asked after commonPose has found no rule.
bool bareHandedPose(const Status& s, PosePicks& out) {
  const int c = s.count;
  // AttackToss and Base + 13 join the shared swing row here and not in SharesSwingRow, so
  // WeaponPose does not give them its own swing row.
  if (s.attackType == AttackToss || s.attackType == AttackTechniqueBase + 13 ||
      PoseRules::SharesSwingRow(s.attackType)) {
    BySpan(out, c, {{9, Up, 26}, {1, 8, 28}});
    return true;
  }
  switch (s.attackType) {
    case AttackWeaponStrike: BySpan(out, c, {{17, Up, 26}, {1, 16, 27}}); break;
    case AttackTechniqueBase + 2:
      BySpan(out, c, {{15, Up, 26}, {13, 14, 27}, {9, 12, 26}, {7, 8, 27}, {3, 6, 26}, {1, 2, 27}});
      break;
    // Three poses of two counts each. Remainder 0 is the last count of a cycle, so it pairs with
    // 5: counts 5 and 6 give 137, count 7 starts again with 238.
    case AttackTechniqueBase + 12: ByRemainder(out, c, 6, {{0, 0, 137}, {5, 5, 137}, {3, 4, 237}, {1, 2, 238}}); break;
    case -(AttackTechniqueBase + 14): ByRemainder(out, c, 4, {{0, 0, 222}, {1, 2, 223}, {3, 3, 222}}); break;
    case AttackTechniqueBase + 33:
    case -(AttackTechniqueBase + 33):
      BySpan(out, c,
             {{15, Up, 25},
              {13, 14, 163},
              {11, 12, 164},
              {9, 10, 165},
              {7, 8, 25},
              {5, 6, 163},
              {3, 4, 164},
              {1, 2, 165}});
      break;
    case AttackTechniqueBase + 43:
      BySpan(out, c, {{75, Up, 149}, {59, 74, 115}, {49, 58, 149}, {33, 48, 0}, {17, 32, 149}, {1, 16, 60}});
      break;
    case AttackTechniqueBase + 44:
    case -(AttackTechniqueBase + 44): out.Add(0); break;
    case AttackTechniqueBase + 45:
      // Pose 137 needs both a count of at least 1 and a height above the ground; at count 0 a
      // fighter in the air still gets 138 or 139.
      if (c >= 1 && s.z - s.topographyZ > 0)
        out.Add(137);
      else
        out.Add(s.takeType == 53 ? 138 : 139);
      break;
    case AttackTechniqueBase + 53:
      // A landed attack holds one pose and drops the 16-count cycle, in which count 16 gives 227
      // and count 17 goes back to 229.
      if (s.attackLanded)
        out.Add(10);
      else
        ByRemainder(out, c, 16, {{0, 0, 227}, {5, 8, 227}, {13, 15, 227}, {9, 12, 228}, {1, 4, 229}});
      break;
    case AttackTechniqueBase + 58:
      BySpan(out, c,
             {{57, Up, 208}, {49, 56, 158}, {41, 48, 208}, {33, 40, 158}, {25, 32, 208}, {17, 24, 158}, {1, 16, 208}});
      break;
    case AttackTechniqueBase + 69:
      BySpan(out, c,
             {{68, Up, 231},
              {63, 67, 232},
              {58, 62, 233},
              {53, 57, 234},
              {48, 52, 231},
              {43, 47, 232},
              {38, 42, 233},
              {33, 37, 234},
              {1, 32, 235}});
      break;
    case AttackTechniqueBase + 76:
      BySpan(out, c, {{31, Up, 200}, {25, 30, 23}, {19, 24, 200}, {13, 18, 23}, {7, 12, 200}, {1, 6, 23}});
      break;
    // Count 8 alone shows 217 among the positive counts; 7 and 9 both give 36.
    case AttackTechniqueBase + 93: BySpan(out, c, {{9, Up, 36}, {8, 8, 217}, {1, 7, 36}, {Down, 0, 217}}); break;
    case AttackTechniqueBase + 94: BySpan(out, c, {{9, Up, 219}, {1, 8, 36}, {Down, 0, 219}}); break;
    case AttackTechniqueBase + 152:
      if (s.attackConnected)
        out.Add(217);
      else
        BySpan(out, c, {{10, Up, 284}, {2, 9, 285}, {Down, 1, 286}});
      break;
    default: return false;
  }
  return true;
}

}  // namespace

bool PoseRules::TakePose(const Status& s, PosePicks& out) {
  const int t = s.takeType;
  if (t == 12) return PoseRules::SeatedPose(s, out);
  if ((t >= 6 && t <= 9) || t == 83) return PoseRules::LegHoldPose(s, out);
  // The order matters: takeType 12 and the leg holds have returned above, so the common rows do
  // not reach them, and carryType is looked at just for numbers the common rows leave open.
  if (commonPose(s, out)) return true;
  return s.carryType > 10 ? PoseRules::WeaponPose(s, out) : bareHandedPose(s, out);
}

// The techniques that share one row among the bare-handed rows and another among the
// carried-weapon rows of group A.
bool PoseRules::SharesSwingRow(int attackType) {
  // A number added here changes its row in both bareHandedPose and WeaponPose, which test this
  // list before their own switch, so a case for it there would no longer be reached.
  switch (attackType) {
    case AttackThrow:
    case AttackThrowUp:
    case AttackThrowDown:
    case AttackTechniqueBase + 10:
    case AttackTechniqueBase + 37:
    case AttackTechniqueBase + 66:
    case AttackTechniqueBase + 83:
    case AttackTechniqueBase + 89:
    case AttackTechniqueBase + 90:
    case AttackTechniqueBase + 91:
    case AttackTechniqueBase + 92:
    case AttackTechniqueBase + 96:
    case AttackTechniqueBase + 97:
    case AttackTechniqueBase + 99:
    case AttackTechniqueBase + 107:
    case AttackTechniqueBase + 144:
    case AttackTechniqueBase + 145:
    case AttackTechniqueBase + 146:
    case AttackTechniqueBase + 147:
    case AttackTechniqueBase + 148:
    case AttackTechniqueBase + 149:
    case AttackTechniqueBase + 150:
    case AttackTechniqueBase + 153:
    case AttackTechniqueBase + 154: return true;
    default: return false;
  }
}
