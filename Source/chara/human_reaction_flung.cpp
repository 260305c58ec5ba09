// Reactions 45 to 89: bodies let go at the end of a throw, knocked or launched flying by a
// technique, an object or the stage, caught and carried off, dropped back in from above.
#include "chara/human.h"
#include "chara/human_action.h"
#include "chara/human_reaction.h"
#include "chara/human_timeline.h"
#include "chara/status.h"

namespace {
constexpr int kTumbleCycle = 8;
constexpr int kLaunchCycle = 32;
constexpr int kYawaraDamageCount = 196;  // the first frame after the release
constexpr int kYawaraFlightCount = 180;

bool downToGround(const Status& s) { return s.z - s.topographyZ <= 0.0 && !s.actionStart; }

// The release throws: landing damage by the thrower's record, then lying.
double throwBase(const Status& s) {
  const int* t = s.throwerStats;
  if (s.hitType == HitWheelThrown) return t[3] + 0.7 * t[4] + 0.7 * t[6] + 1;
  if (s.hitType == HitBackFlipThrown) return 1.4 * t[1] + 1.3 * t[3] + 1;
  return 0.2 * t[1] + t[3] + 1;  // the shoulder throw; its release fills the kick entry
}

// Carried off by a flying object, or dropped in: ends down to the ground or when let go.
void carriedOff(Human& h, bool whileHeld, short end) {
  Status& s = *h.status;
  Timeline::ClearAll(h);
  if (downToGround(s) || (whileHeld && !s.holdStatus)) h.StartReaction(end);
  s.actionStart = false;
}

// Pushed away by the yawara kick: hurt once, a knock-back once airborne late enough,
// else a stumble when the push runs out.
void yawaraKicked(Human& h) {
  Status& s = *h.status;
  s.stunThreshold = 0;
  s.movestate = MoveWalk;
  ReactionBodySpheres(h);
  if (s.count == kYawaraDamageCount) {
    ThrowLandingDamage(h, 1.3 * s.throwerStats[StatThrow] + 1, false, false, 0.3);
  } else if (s.z - s.topographyZ > 0.0 && s.count < kYawaraFlightCount) {
    s.hitType = HitStrong;
    ReactionLetGo(s);
    Timeline::ClearAll(h);
  } else if (s.count == 0) {
    Timeline::ClearAll(h);
    h.StartReaction(HitStumble);
  }
}

// Launched by a stage object: the body strikes as it flies and lands back in control.
void launched(Human& h, bool untilLanding) {
  Status& s = *h.status;
  if (untilLanding && s.count < 1) s.count = kLaunchCycle;
  if (s.actionStart) Timeline::ClearAll(h);
  Timeline::HitIfNone(h);
  bool over = untilLanding ? ReactionLanded(s) : s.count < 1;
  if (!over) return;
  s.hitType = 0;
  h.SetMoveState(MoveLand);
}
}  // namespace

bool ReactionFrameII(Human& h) {
  if (!h.status) return false;
  Status& s = *h.status;
  switch (s.hitType) {
    case HitBlownAway:
    case HitFloorBounce:
      Timeline::ClearAll(h);
      if (ReactionLanded(s)) h.StartReaction(HitStumble);
      return true;
    case HitLariat:
    case HitHazardSplash:
    case HitFloorLaunch:
    case HitTrapSprung:
    case HitNeckDropped:
    case HitSonicThrown:
      Timeline::ClearAll(h);
      if (ReactionLanded(s)) h.StartReaction(HitDown);
      return true;
    case HitPulled:
      ReactionBodySpheres(h);
      if (!ReactionLanded(s)) return true;
      Timeline::ClearAll(h);
      h.StartReaction(HitStumble);
      return true;
    case HitWheelThrown:
    case HitBackFlipThrown:
    case HitShoulderThrown:
      ReactionBodySpheres(h);
      if (!ReactionLanded(s)) return true;
      Timeline::ClearAll(h);
      ThrowLandingDamage(h, throwBase(s), true, false, 0.3);
      h.StartReaction(HitDown);
      return true;
    case HitTumbling:
    case HitTumbleStruck:
      if (s.count < 1) s.count = kTumbleCycle;
      Timeline::HitIfNone(h);
      if (ReactionLanded(s)) h.StartReaction(HitDown);
      return true;
    case HitCaughtByWeapon: carriedOff(h, true, HitDown); return true;
    case HitSkewered: carriedOff(h, true, HitStumble); return true;
    case HitDropIn: carriedOff(h, false, HitDown); return true;
    case HitLaunched: launched(h, true); return true;
    case HitLaunchedLong: launched(h, false); return true;
    case HitYawaraKicked: yawaraKicked(h); return true;
    case HitPounded:
      s.movestate = MoveStand;
      ReactionReduceTake(s);
      if (s.count == 0) s.hitType = 0;
      return true;
    default: return false;
  }
}
