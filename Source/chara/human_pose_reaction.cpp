// The poses of the hit reactions: a blow from the front or back, stumbling, lying,
// the carried body by the way it is held, defeat, the flying coins and the rest.
#include "chara/human_pose_rules.h"
#include "chara/status.h"

namespace {

using PoseRules::ByRemainder;
using PoseRules::BySpan;
using PoseRules::Down;
using PoseRules::Up;

// The pose of a downed body by the way its carrier holds it; 40 for any other hold.
int carriedPose(int holdType) {
  // Several holds share a pose, so a new hold needs a case here only if 40 does not suit it.
  switch (holdType) {
    case 59:
    case 60:
    case 143: return 30;
    case 91: return 31;
    case 100: return 34;
    case 102:
    case 188:
    case 189:
    case 190:
    case 191: return 35;
    case 99: return 36;
    case 101: return 37;
    case 148:
    case 185: return 41;
    case 83:
    case 137: return 42;
    case TakeYawaraHold:
    case 184: return 43;
    case 95: return 65;
    case 61: return 115;
    case 73: return 166;
    case 75: return 167;
    case 76: return 168;
    case 96:
    case 97: return 230;
    case 136:
    case 170:
    case 171: return 235;
    case 172: return 236;
    case 104: return 239;
    case 105:
    case 106: return 240;
    case 107:
    case 108: return 241;
    case 144:
    case 145: return 272;
    case 146:
    case 147: return 273;
    default: return 40;
  }
}

}  // namespace

// The result is true even when no pose was added, for example for an unlisted hit type or a count
// outside the spans. PosePickFor ignores it and never falls back to the technique or movement
// poses during a reaction.
bool PoseRules::ReactionPose(const Status& s, PosePicks& out) {
  const int c = s.count;
  // Equal facing and push direction mean the blow came from the front.
  const bool front = s.facing == s.hitDirection;
  switch (s.hitType) {
    case HitLight:
    case HitStagger:
    case HitPounded: out.Add(front ? 30 : 32); break;
    case HitStrong:
    case HitPopUp:
    case HitBlownBack:
    case HitBlownUp:
    case HitLaunchHigh:
    case HitHurled:
    case HitBlownFar:
    case HitHurledHigh:
    case HitHurledThrough:
    case HitBlownAway:
    case HitCaughtByWeapon:
    case HitFloorBounce:
    case HitPulled:
    case HitHazardSplash: out.Add(front ? 31 : 33); break;
    // The two poses are swapped against the group above, since MotionReaction sends this body the
    // opposite way for the same hitDirection.
    case HitLariat: out.Add(front ? 33 : 31); break;
    case HitSkewered: out.Add(front ? 32 : 30); break;
    case HitStun: out.Add(43); break;
    case HitStumble:
      // As count falls the front case shows 35, 37, 34, 36 and the other case the same four in
      // reverse. At 0 and below neither adds a pose.
      if (front)
        BySpan(out, c, {{13, Up, 35}, {9, 12, 37}, {5, 8, 34}, {1, 4, 36}});
      else
        BySpan(out, c, {{13, Up, 36}, {9, 12, 34}, {5, 8, 37}, {1, 4, 35}});
      break;
    case HitDown:
      if (s.holdType == 168)
        out.Add(32);
      else
        BySpan(out, c, {{9, Up, 40}, {5, 8, 41}, {1, 4, 42}, {Down, 0, 40}});
      // Counting down, the body passes through 40, 41 and 42 and settles on 40 again, which the
      // open last span holds for as long as the reaction lasts.
      break;
    case HitCarried: out.Add(carriedPose(s.holdType)); break;
    case HitThrown:
    case HitThrownBack:
    case HitFloorLaunch: out.Add(31); break;
    case HitThrownFar:
    case HitNeckDropped:
    case HitDropIn: out.Add(40); break;
    // Pose 40 and the value -1 take turns as count falls, ending on 40 from 8 down.
    case HitDefeated: BySpan(out, c, {{25, Up, -1}, {17, 24, 40}, {9, 16, -1}, {Down, 8, 40}}); break;
    case HitDefeatedWait: BySpan(out, c, {{9, Up, -1}, {Down, 8, 40}}); break;
    case HitVanish: {
      // The two poses change every 4 counts. A negative count leaves a remainder of 0 or less, so
      // it always gives 129.
      int rest = c % 8;
      out.Add(rest >= 1 && rest <= 4 ? 128 : 129);
      break;
    }
    // The order is that of a stumble from behind, but the last span is open downward, so pose 35
    // remains at count 0 and below.
    case HitRollForward: BySpan(out, c, {{13, Up, 36}, {9, 12, 34}, {5, 8, 37}, {Down, 4, 35}}); break;
    case HitRollBack: BySpan(out, c, {{13, Up, 35}, {9, 12, 37}, {5, 8, 34}, {Down, 4, 36}}); break;
    case HitRollNear:
    case HitRollFar: BySpan(out, c, {{13, Up, 65}, {9, 12, 40}, {5, 8, 65}, {Down, 4, 40}}); break;
    case HitRunOver:
      // This reaction goes on into negative counts. Pose 74 holds from 48 to -48, with short steps
      // of 4 counts on either side, so the spans must stay without gaps around 0.
      BySpan(out, c,
             {{61, Up, 70},
              {57, 60, 71},
              {53, 56, 72},
              {49, 52, 73},
              {-48, 48, 74},
              {-52, -49, 78},
              {-56, -53, 77},
              {-60, -57, 76},
              {Down, -61, 75}});
      break;
    case HitDazed:
      BySpan(out, c, {{61, Up, 43}, {49, 60, 82}, {37, 48, 43}, {25, 36, 82}, {13, 24, 43}, {Down, 12, 82}});
      break;
    case HitCrumple: out.Add(35); break;
    case HitKnockedOff:
    case HitSonicThrown: out.Add(41); break;
    // Counts 4 and 3 show 40, then 2 and 1 show 65, so the pose changes every two counts.
    case HitRolled: ByRemainder(out, c, 4, {{0, 0, 40}, {1, 2, 65}, {3, 3, 40}}); break;
    // The pose follows the moveZ that MotionReaction launches at 8: 236 while the body rises, 41
    // from the top of the flight on.
    case HitWheelThrown: out.Add(s.moveZ > 0 ? 236 : 41); break;
    case HitYawaraKicked: {
      int rest = c % 16;
      // Remainder 0 belongs with 9 to 15, which makes two even halves of 8 counts. Count 196
      // leaves 4 and shows 281.
      out.Add(rest == 0 || (rest >= 9 && rest <= 15) ? 280 : 281);
      break;
    }
    case HitTumbling:
    case HitTumbleStruck: BySpan(out, c, {{5, Up, 282}, {Down, 4, 283}}); break;
    case HitLaunched: BySpan(out, c, {{25, Up, 36}, {17, 24, 34}, {9, 16, 37}, {1, 8, 35}}); break;
    case HitLaunchedLong:
      // The cycle repeats every 32 counts. Remainder 0, as at count 64, needs its own span to join
      // 25 to 31; without it one frame per cycle would have no pose.
      ByRemainder(out, c, 32, {{0, 0, 36}, {25, 31, 36}, {17, 24, 34}, {9, 16, 37}, {1, 8, 35}});
      break;
    case HitBackFlipThrown: BySpan(out, c, {{1, Up, 236}, {Down, 0, 40}}); break;
    case HitTrapSprung: out.Add(33); break;
    // Pose 236 covers the last 12 counts, and from 0 down the body lies in 40.
    case HitShoulderThrown: BySpan(out, c, {{13, Up, 30}, {1, 12, 236}, {Down, 0, 40}}); break;
    default: break;
  }
  return true;
}
