// The poses of the techniques of a fighter with empty hands: blows, kicks, throws in
// the air, charges, spins and the closing poses that a technique keeps.
#include "chara/human_pose_rules.h"
#include "chara/status.h"

namespace {

using PoseRules::ByRemainder;
using PoseRules::BySpan;
using PoseRules::Down;
using PoseRules::Up;

// Height over the ground; some rows change once the fighter is up in the air.
double heightOf(const Status& s) { return s.z - s.topographyZ; }

// While the charge is held, with preserveCount at 0 or above and chargeReleased unset, count plays
// no part: 119 shows at preserveCount 0 and 20 at any higher value. After that the spans take
// over, and Down gives them a pose at every count; count 18 gives 122.
void ChargePose136(const Status& s, PosePicks& out) {
  if (s.chargeReleased || s.preserveCount < 0) {
    BySpan(out, s.count, {{21, Up, 120}, {19, 20, 121}, {17, 18, 122}, {Down, 16, 6}});
  } else {
    out.Add(s.preserveCount == 0 ? 119 : 20);
  }
}

// Differs from ChargePose136 in its test: any preserveCount other than 0 starts the spans, not
// just a negative one. With preserveCount 5 and no release, this row follows count while
// ChargePose136 stays on 20.
void ChargePose139(const Status& s, PosePicks& out) {
  if (s.chargeReleased || s.preserveCount != 0) {
    BySpan(out, s.count, {{21, Up, 145}, {19, 20, 146}, {17, 18, 147}, {Down, 16, 148}});
  } else {
    out.Add(20);
  }
}

// Both branches cover every count, but they split at different places: count 10 gives 36 after a
// landed attack and 221 otherwise, count 0 gives 36 or 220.
void StrikePose171(const Status& s, PosePicks& out) {
  if (s.attackLanded)
    BySpan(out, s.count, {{17, Up, 220}, {Down, 16, 36}});
  else
    BySpan(out, s.count, {{1, Up, 221}, {Down, 0, 220}});
}

// Starts with the poses of AttackFinishPunch, 14, 13 and 12, then goes twice through those of
// AttackPunch, 6, 5 and 4, two counts each. Count 14 still gives 12, count 15 gives 6 and count 21
// gives 6 again; from 25 on 4 stays.
void SpinPose115(const Status& s, PosePicks& out) {
  BySpan(out, s.count,
         {{25, Up, 4},
          {23, 24, 5},
          {21, 22, 6},
          {19, 20, 4},
          {17, 18, 5},
          {15, 16, 6},
          {9, 14, 12},
          {7, 8, 13},
          {1, 6, 14}});
}
}  // namespace

// Looks up the fighter's own number; WeaponPose calls BareRow directly because it has to pass a
// different one.
bool PoseRules::BareTechniquePose(const Status& s, bool hitSpheresEmpty, PosePicks& out) {
  return BareRow(s, s.attackType, hitSpheresEmpty, out);
}

// The switch goes by the attackType parameter, while count, the attack flags and the movement come
// from s. The two numbers can differ, since WeaponPose passes the positive form of a negative
// s.attackType, so a row must not read s.attackType itself. A number without a case returns false
// and adds nothing.
bool PoseRules::BareRow(const Status& s, int attackType, bool hitSpheresEmpty, PosePicks& out) {
  const int c = s.count;
  switch (attackType) {
    case AttackPunch:
    // The spans are written from the highest count down. Count 8 gives 6, count 9 gives 5 and 13
    // or more gives 4; count 0 adds nothing.
    case AttackDemonPunch: BySpan(out, c, {{13, Up, 4}, {9, 12, 5}, {1, 8, 6}}); break;
    case AttackKick: BySpan(out, c, {{13, Up, 7}, {9, 12, 8}, {1, 8, 9}}); break;
    case AttackFinishPunch: BySpan(out, c, {{17, Up, 12}, {13, 16, 13}, {1, 12, 14}}); break;
    case AttackFinishKick: BySpan(out, c, {{13, Up, 12}, {1, 12, 15}}); break;
    case AttackGuard:
    case AttackGuardDash: out.Add(20); break;
    case AttackStomp:
    // Goes by vertical movement instead of count: 10 while moveZ is positive, 0 once it is zero or
    // negative.
    case AttackTechniqueBase + 5: out.Add(s.moveZ > 0 ? 10 : 0); break;
    case AttackCancel: out.Add(211); break;
    case AttackFlyingKick: BySpan(out, c, {{9, Up, 116}, {1, 8, 243}}); break;
    // Counts up to 16 have no span, so no pose is added there, though the row still returns true
    // and ends the choice.
    case AttackDemonMiss: BySpan(out, c, {{29, Up, 4}, {25, 28, 5}, {21, 24, 4}, {17, 20, 5}}); break;
    // The three slope slides share pose 11 from count 1 and differ just at zero and below, with
    // 183, 184 and 229.
    case AttackSlopeSlide: BySpan(out, c, {{1, Up, 11}, {Down, 0, 183}}); break;
    case AttackSlopeSlideFront: BySpan(out, c, {{1, Up, 11}, {Down, 0, 184}}); break;
    case AttackSlopeSlideBack: BySpan(out, c, {{1, Up, 11}, {Down, 0, 229}}); break;
    // Three passes through 6, 5 and 4 at two counts each, so counts 1, 7 and 13 all give 6. The
    // last span is open, which keeps 4 from count 17 on.
    case AttackTechniqueBase:
      BySpan(
          out, c,
          {{17, Up, 4}, {15, 16, 5}, {13, 14, 6}, {11, 12, 4}, {9, 10, 5}, {7, 8, 6}, {5, 6, 4}, {3, 4, 5}, {1, 2, 6}});
      break;
    case AttackTechniqueBase + 1:
      BySpan(
          out, c,
          {{17, Up, 7}, {15, 16, 8}, {13, 14, 9}, {11, 12, 7}, {9, 10, 8}, {7, 8, 9}, {5, 6, 7}, {3, 4, 8}, {1, 2, 9}});
      break;
    case AttackTechniqueBase + 6:
    case AttackTechniqueBase + 17:
      BySpan(out, c, {{17, Up, 10}, {13, 16, 34}, {9, 12, 36}, {5, 8, 37}, {1, 4, 35}});
      break;
    // The one row here closed at the top as well: count 24 gives 11, and from 25 on nothing is
    // added.
    case AttackTechniqueBase + 7: BySpan(out, c, {{20, 24, 11}, {1, 19, 20}}); break;
    case AttackTechniqueBase + 8:
    case -(AttackTechniqueBase + 8):
      BySpan(out, c, {{21, Up, 156}, {17, 20, 157}, {9, 16, 158}, {5, 8, 157}, {1, 4, 156}});
      break;
    case AttackTechniqueBase + 9:
      BySpan(out, c,
             {{29, Up, 0},
              {25, 28, 116},
              {21, 24, 117},
              {17, 20, 118},
              {13, 16, 0},
              {9, 12, 116},
              {5, 8, 117},
              {1, 4, 118}});
      break;
    // Six poses of two counts each make a cycle of 12, run three times: counts 1, 13 and 25 all
    // give 160. Spans are used instead of a remainder so that 156 can stay from 35 on.
    case AttackTechniqueBase + 11:
      BySpan(out, c,
             {{35, Up, 156},
              {33, 34, 157},
              {31, 32, 158},
              {29, 30, 162},
              {27, 28, 161},
              {25, 26, 160},
              {23, 24, 156},
              {21, 22, 157},
              {19, 20, 158},
              {17, 18, 162},
              {15, 16, 161},
              {13, 14, 160},
              {11, 12, 156},
              {9, 10, 157},
              {7, 8, 158},
              {5, 6, 162},
              {3, 4, 161},
              {1, 2, 160}});
      break;
    case AttackTechniqueBase + 14: ByRemainder(out, c, 4, {{0, 0, 222}, {1, 2, 223}, {3, 3, 222}}); break;
    case AttackTechniqueBase + 15: SpinPose115(s, out); break;
    case AttackTechniqueBase + 16:
      BySpan(out, c,
             {{23, Up, 7}, {21, 22, 8}, {19, 20, 9}, {17, 18, 7}, {15, 16, 8}, {13, 14, 9}, {7, 12, 12}, {1, 6, 15}});
      break;
    // The first pass has six poses, 111 down to 106, and the second has seven because it opens
    // with 112: count 12 gives 106, 13 gives 112 and 15 gives 111 again.
    case AttackTechniqueBase + 18:
      BySpan(out, c,
             {{25, Up, 106},
              {23, 24, 107},
              {21, 22, 108},
              {19, 20, 109},
              {17, 18, 110},
              {15, 16, 111},
              {13, 14, 112},
              {11, 12, 106},
              {9, 10, 107},
              {7, 8, 108},
              {5, 6, 109},
              {3, 4, 110},
              {1, 2, 111}});
      break;
    case AttackTechniqueBase + 20: BySpan(out, c, {{17, Up, 0}, {13, 16, 2}, {1, 12, 105}}); break;
    case AttackTechniqueBase + 23: BySpan(out, c, {{17, Up, 123}, {13, 16, 43}, {5, 12, 123}, {1, 4, 124}}); break;
    // A connected attack switches to the spans that WeaponPose uses for its shared swing row.
    case AttackTechniqueBase + 24:
      if (s.attackConnected) {
        BySpan(out, c, {{13, Up, 60}, {9, 12, 61}, {1, 8, 84}});
      } else {
        // Counts 3 and 4 give 211, 5 and 6 give 212. Unlike ByRemainder, this sets a pose for
        // negative remainders too: count -1 leaves -1, which falls to 212.
        int rest = c % 4;
        out.Add(rest == 0 || rest == 3 ? 211 : 212);
      }
      break;
    case AttackTechniqueBase + 25:
      BySpan(out, c, {{33, Up, 10}, {25, 32, 36}, {17, 24, 34}, {9, 16, 37}, {1, 8, 35}});
      break;
    case AttackTechniqueBase + 26: BySpan(out, c, {{1, Up, 10}, {Down, 0, 100}}); break;
    // Besides its own use, this row serves WeaponPose for the negative number, as does the one for
    // Base + 30.
    case AttackTechniqueBase + 27: BySpan(out, c, {{7, Up, 10}, {1, 6, 101}, {Down, 0, 102}}); break;
    case AttackTechniqueBase + 28: BySpan(out, c, {{1, Up, 103}, {Down, 0, 104}}); break;
    case AttackTechniqueBase + 29: BySpan(out, c, {{1, Up, 173}, {Down, 0, 174}}); break;
    case AttackTechniqueBase + 30: BySpan(out, c, {{5, Up, 175}, {1, 4, 176}, {Down, 0, 177}}); break;
    // The connected test comes first, so count is ignored once the attack has connected and 36
    // stays.
    case AttackTechniqueBase + 32:
      if (s.attackConnected)
        out.Add(36);
      else
        BySpan(out, c, {{43, Up, 169}, {37, 42, 115}, {25, 36, 170}, {21, 24, 36}, {17, 20, 34}, {1, 16, 171}});
      break;
    case AttackTechniqueBase + 34:
      BySpan(out, c, {{11, Up, 131}, {9, 10, 132}, {7, 8, 131}, {5, 6, 132}, {3, 4, 131}, {1, 2, 132}});
      break;
    case AttackTechniqueBase + 36: ChargePose136(s, out); break;
    case AttackTechniqueBase + 38: BySpan(out, c, {{13, Up, 10}, {9, 12, 125}, {5, 8, 126}, {1, 4, 127}}); break;
    case AttackTechniqueBase + 39: ChargePose139(s, out); break;
    case AttackTechniqueBase + 40:
      BySpan(out, c, {{21, Up, 63}, {17, 20, 140}, {13, 16, 141}, {9, 12, 142}, {5, 8, 143}, {1, 4, 144}});
      break;
    case AttackTechniqueBase + 46: BySpan(out, c, {{1, Up, 131}, {Down, 0, 132}}); break;
    // Looks at hitSpheresEmpty at count 0 and below: 11 with no hit box out, 183 with one. This
    // row and the next are the ones that read the flag.
    case AttackTechniqueBase + 47: out.Add(c >= 1 ? 10 : hitSpheresEmpty ? 11 : 183); break;
    case AttackTechniqueBase + 48: out.Add(c >= 1 ? 10 : hitSpheresEmpty ? 11 : 184); break;
    case AttackTechniqueBase + 49:
      BySpan(
          out, c,
          {{29, Up, 36}, {25, 28, 34}, {21, 24, 37}, {17, 20, 35}, {13, 16, 36}, {9, 12, 34}, {5, 8, 37}, {1, 4, 35}});
      break;
    // The span list needs no entry for zero and below because this branch has already taken them;
    // there the skill decides between 243, the early pose of AttackFlyingKick, and 9.
    case AttackTechniqueBase + 50:
      if (c <= 0)
        out.Add(s.skillKungFu ? 243 : 9);
      else
        BySpan(out, c, {{13, Up, 36}, {9, 12, 34}, {5, 8, 37}, {1, 4, 35}});
      break;
    case AttackTechniqueBase + 51:
    case -(AttackTechniqueBase + 51): out.Add(245); break;
    case AttackTechniqueBase + 52:
      BySpan(out, c,
             {{37, Up, 224}, {29, 36, 225}, {25, 28, 224}, {17, 24, 226}, {13, 16, 224}, {5, 12, 225}, {1, 4, 224}});
      break;
    case AttackTechniqueBase + 54: BySpan(out, c, {{18, Up, 12}, {14, 17, 13}, {1, 13, 130}}); break;
    // The same spans stand in commonPose, which answers for this number when the fighter is in
    // take group A.
    case AttackTechniqueBase + 55:
      BySpan(out, c, {{21, Up, 204}, {17, 20, 205}, {13, 16, 206}, {9, 12, 207}, {1, 8, 178}});
      break;
    case AttackTechniqueBase + 56:
      BySpan(out, c, {{25, Up, 178}, {19, 24, 179}, {13, 18, 180}, {7, 12, 181}, {1, 6, 182}});
      break;
    case AttackTechniqueBase + 57:
      BySpan(out, c, {{28, Up, 208}, {21, 27, 251}, {15, 20, 252}, {8, 14, 253}, {1, 7, 251}});
      break;
    case AttackTechniqueBase + 59:
      BySpan(out, c, {{17, Up, 10}, {13, 16, 158}, {9, 12, 189}, {5, 8, 0}, {1, 4, 188}});
      break;
    // After 210, 208 and 209 the row turns through 158, 189, 188 and 0 at three counts each: count
    // 34 gives 158, 43 gives 0 and 46 gives 158 again. The second turn ends on 0, which stays from
    // 55.
    case AttackTechniqueBase + 60:
      BySpan(out, c,
             {{55, Up, 0},
              {52, 54, 188},
              {49, 51, 189},
              {46, 48, 158},
              {43, 45, 0},
              {40, 42, 188},
              {37, 39, 189},
              {34, 36, 158},
              {31, 33, 209},
              {25, 30, 208},
              {1, 24, 210}});
      break;
    // Both branches use 214, but at opposite ends: it is the closing pose of a landed attack from
    // count 22 and the opening pose, counts 1 to 6, of one that has not landed.
    case AttackTechniqueBase + 68:
      if (s.attackLanded)
        BySpan(out, c, {{22, Up, 214}, {19, 21, 215}, {1, 18, 216}});
      else
        BySpan(out, c, {{7, Up, 213}, {1, 6, 214}});
      break;
    case AttackTechniqueBase + 70:
      // A spin that shows 219 whenever it comes low over the ground; the later pose wins.
      BySpan(out, c, {{53, Up, 40}, {49, 52, 218}, {Down, 0, 219}});
      // Four poses of four counts each, with remainder 0 closing the cycle: count 16 gives 36,
      // count 17 gives 34.
      if (c >= 1 && c <= 48) {
        ByRemainder(out, c, 16, {{0, 0, 36}, {13, 15, 36}, {9, 12, 35}, {5, 8, 37}, {1, 4, 34}});
        // Adds the movement to the height, so the pose changes before the fighter is down: height
        // 5 with moveZ -2 makes 3 and adds 219. It must come after the turning pose. With a
        // scripted pose ahead of them these two fill the three places of PosePicks, and Add drops
        // a fourth.
        if (heightOf(s) + s.moveZ < 4) out.Add(219);
      }
      break;
    case AttackTechniqueBase + 71: StrikePose171(s, out); break;
    // Three counts a pose, so count 12 ends a turn on 36 and 13 begins the next with 35.
    case AttackTechniqueBase + 73:
      ByRemainder(out, c, 12, {{0, 0, 36}, {10, 11, 36}, {7, 9, 34}, {4, 6, 37}, {1, 3, 35}});
      break;
    case AttackTechniqueBase + 74: BySpan(out, c, {{13, Up, 246}, {7, 12, 247}, {1, 6, 246}}); break;
    case AttackTechniqueBase + 75: out.Add(192); break;
    // WeaponPose borrows this row by number, while bareHandedPose has its own version with 23 in
    // place of 2.
    case AttackTechniqueBase + 76:
      BySpan(out, c, {{31, Up, 200}, {25, 30, 2}, {19, 24, 200}, {13, 18, 2}, {7, 12, 200}, {1, 6, 2}});
      break;
    case AttackTechniqueBase + 77: BySpan(out, c, {{13, Up, 213}, {1, 12, 248}}); break;
    case AttackTechniqueBase + 78: BySpan(out, c, {{13, Up, 195}, {1, 12, 196}}); break;
    // The landed row holds 11 for counts 1 to 10, then 40, and 199 from 23; the other row is done
    // by count 7, when 197 stays.
    case AttackTechniqueBase + 79:
      if (s.attackLanded)
        BySpan(out, c, {{23, Up, 199}, {11, 22, 40}, {1, 10, 11}});
      else
        BySpan(out, c, {{7, Up, 197}, {1, 6, 198}});
      break;
    case AttackTechniqueBase + 81: BySpan(out, c, {{7, Up, 249}, {1, 6, 250}}); break;
    case AttackTechniqueBase + 82: out.Add(201); break;
    case AttackTechniqueBase + 84: out.Add(202); break;
    case AttackTechniqueBase + 85:
      if (s.attackLanded)
        out.Add(203);
      else
        BySpan(out, c, {{9, Up, 0}, {1, 8, 105}});
      break;
    case AttackTechniqueBase + 86: BySpan(out, c, {{19, Up, 244}, {13, 18, 35}, {7, 12, 37}, {1, 6, 34}}); break;
    case AttackTechniqueBase + 95: out.Add(254); break;
    case AttackTechniqueBase + 98:
      ByRemainder(out, c, 8, {{0, 0, 255}, {7, 7, 255}, {5, 6, 256}, {3, 4, 257}, {1, 2, 258}});
      break;
    // Pose 264 comes twice, at 13 and 14 on the way into the long 265 and at 27 and 28 on the way
    // out.
    case AttackTechniqueBase + 100:
      BySpan(out, c,
             {{57, Up, 259},
              {36, 56, 260},
              {34, 35, 261},
              {31, 33, 262},
              {29, 30, 263},
              {27, 28, 264},
              {15, 26, 265},
              {13, 14, 264},
              {1, 12, 266}});
      break;
    case AttackTechniqueBase + 109: BySpan(out, c, {{1, Up, 2}, {Down, 0, 289}}); break;
    case AttackTechniqueBase + 156: BySpan(out, c, {{1, Up, 36}, {Down, 0, 287}}); break;
    // The negative of this number has a separate, much longer row in commonPose and is not matched
    // here.
    case AttackTechniqueBase + 157: BySpan(out, c, {{9, Up, 213}, {1, 8, 214}}); break;
    default: return false;
  }
  return true;
}
