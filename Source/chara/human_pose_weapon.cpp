// The technique poses of a fighter holding something: group A's carried-weapon rows,
// group B (sitting on a downed body) and group C (holding a body by the legs).
#include "chara/human_pose_rules.h"
#include "chara/status.h"

namespace {

using PoseRules::ByRemainder;
using PoseRules::BySpan;
using PoseRules::Down;
using PoseRules::Up;

}  // namespace

// Group A's rows for carryType above 10, reached after commonPose has found no rule. The swing
// test comes ahead of the switch, so every number in SharesSwingRow gets the one row below,
// whatever is carried.
bool PoseRules::WeaponPose(const Status& s, PosePicks& out) {
  const int c = s.count;
  if (PoseRules::SharesSwingRow(s.attackType)) {
    BySpan(out, c, {{13, Up, 60}, {9, 12, 61}, {1, 8, 84}});
    return true;
  }
  switch (s.attackType) {
    // The mirrored numbers of these techniques, and 176, keep the bare-handed row.
    case -AttackDemonMiss:
    case -AttackDemonPunch:
    case -(AttackTechniqueBase):
    case -(AttackTechniqueBase + 15):
    case -(AttackTechniqueBase + 27):
    case -(AttackTechniqueBase + 30):
    case -(AttackTechniqueBase + 36):
    case -(AttackTechniqueBase + 39):
    case -(AttackTechniqueBase + 54):
    case -(AttackTechniqueBase + 60):
    // Negating the number finds the positive case in BareRow: -(Base + 15) becomes Base + 15 and
    // runs SpinPose115 on the same count. None of the rows asked for here reads hitSpheresEmpty,
    // so the false passed has no effect. A negative number missing from this list falls to default
    // unless it has a rule in commonPose.
    case -(AttackTechniqueBase + 71): return PoseRules::BareRow(s, -s.attackType, false, out);
    // BareRow's answer is handed on as it is. Without this case a carrying fighter would have no
    // rule for the technique, since the row in bareHandedPose is not asked.
    case AttackTechniqueBase + 76: return PoseRules::BareRow(s, 176, false, out);
    case AttackWeaponStrike:
      // Needs both the skill and carryType 12. It changes just the opening: counts 1 to 6 give 84
      // instead of 62, while 7 and 8 give 62 either way.
      if (s.skillIronCutter && s.carryType == 12)
        BySpan(out, c, {{13, Up, 60}, {9, 12, 61}, {7, 8, 62}, {1, 6, 84}});
      else
        BySpan(out, c, {{13, Up, 60}, {9, 12, 61}, {1, 8, 62}});
      break;
    case AttackWeaponFinish: BySpan(out, c, {{17, Up, 63}, {13, 16, 4}, {1, 12, 64}}); break;
    // The two knuckle rows repeat the spans of AttackPunch and AttackFinishPunch in BareRow.
    case AttackKnucklePunch: BySpan(out, c, {{13, Up, 4}, {9, 12, 5}, {1, 8, 6}}); break;
    case AttackKnuckleFinish: BySpan(out, c, {{17, Up, 12}, {13, 16, 13}, {1, 12, 14}}); break;
    // Three passes through 62, 61 and 60, the poses of the plain weapon strike, at two counts each
    // instead of its longer spans.
    case AttackTechniqueBase + 2:
      BySpan(out, c,
             {{17, Up, 60},
              {15, 16, 61},
              {13, 14, 62},
              {11, 12, 60},
              {9, 10, 61},
              {7, 8, 62},
              {5, 6, 60},
              {3, 4, 61},
              {1, 2, 62}});
      break;
    // A ten-count cycle of 114, 115, 114, 113 and 0, run three times. Pose 114 stands on both
    // sides of 115, so counts 2 and 5 show the same pose.
    case AttackTechniqueBase + 19:
      BySpan(out, c,
             {{29, Up, 0},
              {27, 28, 113},
              {25, 26, 114},
              {23, 24, 115},
              {21, 22, 114},
              {19, 20, 0},
              {17, 18, 113},
              {15, 16, 114},
              {13, 14, 115},
              {11, 12, 114},
              {9, 10, 0},
              {7, 8, 113},
              {5, 6, 114},
              {3, 4, 115},
              {1, 2, 114}});
      break;
    case AttackTechniqueBase + 31: BySpan(out, c, {{17, Up, 10}, {1, 16, 172}}); break;
    case AttackTechniqueBase + 35:
      BySpan(out, c,
             {{27, Up, 150},
              {25, 26, 151},
              {23, 24, 12},
              {21, 22, 112},
              {19, 20, 114},
              {11, 18, 152},
              {9, 10, 153},
              {1, 8, 154}});
      break;
    // Six poses of two counts each, run twice: counts 1 and 13 both give 113, and 133 stays from
    // 23.
    case AttackTechniqueBase + 41:
      BySpan(out, c,
             {{23, Up, 133},
              {21, 22, 134},
              {19, 20, 135},
              {17, 18, 136},
              {15, 16, 44},
              {13, 14, 113},
              {11, 12, 133},
              {9, 10, 134},
              {7, 8, 135},
              {5, 6, 136},
              {3, 4, 44},
              {1, 2, 113}});
      break;
    // The bare-handed row for this number shows 0 and also accepts its negative; here the negative
    // has no rule.
    case AttackTechniqueBase + 44: out.Add(4); break;
    case AttackTechniqueBase + 58:
      BySpan(out, c,
             {{57, Up, 208}, {49, 56, 158}, {41, 48, 208}, {33, 40, 158}, {25, 32, 208}, {17, 24, 158}, {1, 16, 208}});
      break;
    case AttackTechniqueBase + 65: BySpan(out, c, {{13, Up, 60}, {11, 12, 62}, {9, 10, 44}, {1, 8, 159}}); break;
    case AttackTechniqueBase + 67: BySpan(out, c, {{13, Up, 60}, {9, 12, 61}, {1, 8, 62}}); break;
    case AttackTechniqueBase + 72:
      BySpan(out, c,
             {{37, Up, 11}, {31, 36, 193}, {25, 30, 194}, {19, 24, 193}, {13, 18, 194}, {7, 12, 193}, {1, 6, 194}});
      break;
    // The four poses of Base + 73 in BareRow in the same cyclic order, entered one step earlier:
    // count 1 gives 36 here and 35 there, and count 12 gives 34.
    case AttackTechniqueBase + 80:
      ByRemainder(out, c, 12, {{0, 0, 34}, {10, 11, 34}, {7, 9, 37}, {4, 6, 35}, {1, 3, 36}});
      break;
    case AttackTechniqueBase + 87: BySpan(out, c, {{1, Up, 63}, {Down, 0, 242}}); break;
    default: return false;
  }
  return true;
}

// Group B: the fighter sits on a downed body.
bool PoseRules::SeatedPose(const Status& s, PosePicks& out) {
  // TakePose comes here for takeType 12 before trying the common rows, so a number missing below
  // has no pose in this state even if commonPose lists it; the false tells the caller so.
  const int c = s.count;
  switch (s.attackType) {
    case AttackSitPunch: BySpan(out, c, {{13, Up, 51}, {9, 12, 52}, {1, 8, 53}}); break;
    // Runs quickly through 56, 55 and 54 and then rests on 49, whereas the technique Base + 3
    // repeats those three poses three times and stays on 54.
    case AttackSitKick: BySpan(out, c, {{7, Up, 49}, {5, 6, 54}, {3, 4, 55}, {1, 2, 56}}); break;
    case AttackSitFinisher: BySpan(out, c, {{17, Up, 57}, {13, 16, 58}, {1, 12, 59}}); break;
    case AttackTechniqueBase + 3:
      BySpan(out, c,
             {{17, Up, 54},
              {15, 16, 55},
              {13, 14, 56},
              {11, 12, 54},
              {9, 10, 55},
              {7, 8, 56},
              {5, 6, 54},
              {3, 4, 55},
              {1, 2, 56}});
      break;
    default: return false;
  }
  return true;
}

// Group C: the fighter holds a body by the legs and swings it.
bool PoseRules::LegHoldPose(const Status& s, PosePicks& out) {
  // As with the seated rows, TakePose returns this answer directly, so neither the common rows nor
  // the carried-weapon rows fill in for a missing number.
  const int c = s.count;
  switch (s.attackType) {
    case AttackGiantSwing:
    case AttackGiantSwingThrow:
      // One swing takes 24 counts, from 48 through 44 to 0 and back through 44, with the end poses
      // held for eight counts and 44 for four. Count 25 starts the second swing, and 48 stays from
      // 49.
      BySpan(out, c,
             {{49, Up, 48},
              {45, 48, 44},
              {37, 44, 0},
              {33, 36, 44},
              {25, 32, 48},
              {21, 24, 44},
              {13, 20, 0},
              {9, 12, 44},
              {1, 8, 48}});
      break;
    case AttackTechniqueBase + 4:
    case -(AttackTechniqueBase + 4):
      // A faster swing with the same poses, but not an even one: 48 lasts four counts at 13 to 16
      // and six at 25 to 30 and 51 to 56. A plain 12-count remainder would therefore drift from
      // these spans after count 28.
      BySpan(out, c, {{77, Up, 48}, {75, 76, 44}, {71, 74, 0},  {69, 70, 44}, {65, 68, 48}, {63, 64, 44}, {59, 62, 0},
                      {57, 58, 44}, {51, 56, 48}, {49, 50, 44}, {45, 48, 0},  {43, 44, 44}, {39, 42, 48}, {37, 38, 44},
                      {33, 36, 0},  {31, 32, 44}, {25, 30, 48}, {23, 24, 44}, {19, 22, 0},  {17, 18, 44}, {13, 16, 48},
                      {11, 12, 44}, {7, 10, 0},   {5, 6, 44},   {1, 4, 48}});
      break;
    case AttackTechniqueBase + 21:
      // Alternates two poses every two counts: 1 gives 190, 3 gives 191 and 5 gives 190 again,
      // until 190 stays from 21.
      BySpan(out, c,
             {{21, Up, 190},
              {19, 20, 191},
              {17, 18, 190},
              {15, 16, 191},
              {13, 14, 190},
              {11, 12, 191},
              {9, 10, 190},
              {7, 8, 191},
              {5, 6, 190},
              {3, 4, 191},
              {1, 2, 190}});
      break;
    default: return false;
  }
  return true;
}
