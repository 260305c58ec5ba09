// The boxes of a reacting body, the ground tests, the reduced take and the let-go.
#include <algorithm>

#include "chara/human.h"
#include "chara/human_reaction.h"
#include "chara/human_timeline.h"
#include "chara/status.h"
#include "sphere/finish_sphere.h"
#include "sphere/hold_sphere.h"

namespace {
constexpr int kFlyingBodyGuard = 12;
constexpr int kToughnessStat = 7;
}  // namespace

// The comparison is exact, so a body a fraction above or below the floor is not grounded. With z
// 100, topographyZ 80 and floatZ 20, only withFloat gives true.
bool ReactionOnGround(const Status& s, bool withFloat) {
  double height = s.z - s.topographyZ;
  if (withFloat) height -= s.floatZ;
  return height == 0.0;
}

bool ReactionLanded(const Status& s, bool withFloat) { return ReactionOnGround(s, withFloat) && !s.actionStart; }

void ReactionEnsureHoldSphere(Human& h) {
  if (!h.holdSphere) h.holdSphere = new HoldSphere(h.status);
}

void ReactionEnsureFinishSphere(Human& h) {
  if (!h.finishSphere) h.finishSphere = new FinishSphere(h.status);
}

void ReactionDeleteHoldSphere(Human& h) {
  delete h.holdSphere;
  h.holdSphere = nullptr;
}

void ReactionBodySpheres(Human& h) {
  Timeline::GuardIfNone(h, kFlyingBodyGuard);
  Timeline::HitIfNone(h);
}

// Types 12 to 19, 31 to 38, 72 and anything below 1 pass through unchanged: 32 stays 32, while 84
// becomes TakeHolding.
void ReactionReduceTake(Status& s) {
  short t = s.takeType;
  if ((t >= 6 && t <= 11) || t == 83)
    s.takeType = TakeLegGrab;
  else if ((t >= 1 && t <= 5) || (t >= 20 && t <= 30) || (t >= 39 && t <= 71) || (t >= 73 && t <= 82) || t > 83)
    s.takeType = TakeHolding;
}

// Clears only this side's links. Landing damage reads throwerStats, so it has to be dealt before
// this runs.
void ReactionLetGo(Status& s) {
  s.takeType = TakeNone;
  s.holdStatus = nullptr;
  s.takeStatus = nullptr;
  s.actionPhase = 0;
  for (int i = 0; i < StatCount; ++i) {
    if (i != kToughnessStat) s.throwerStats[i] = 0;
  }
}

bool ReactionSpent(const Status& s) { return s.life <= 0 && s.spirit <= 0; }

// 40000 becomes 32767, where a plain cast would wrap to -25536.
short ReactionShort(long long v) { return static_cast<short>(std::clamp<long long>(v, -32768, 32767)); }
