// The events a move's timeline is written in.
#include "chara/human_timeline.h"

#include "chara/chara_sound.h"
#include "chara/human.h"
#include "chara/status.h"
#include "platform/random.h"
#include "sphere/guard_sphere.h"
#include "sphere/hit_sphere.h"

void TimelineGuard(Human& h, int type) { h.guardSpheres.push_back(new GuardSphere(h.status, type)); }

void TimelineHit(Human& h) { h.hitSpheres.push_back(new HitSphere(h.status)); }

void TimelineClearHits(Human& h) {
  for (HitSphere* sphere : h.hitSpheres) delete sphere;
  h.hitSpheres.clear();
}

void TimelineClearGuards(Human& h) {
  for (GuardSphere* sphere : h.guardSpheres) delete sphere;
  h.guardSpheres.clear();
}

void TimelineSound(const Human& h, int slot) {
  if (h.status) CharaPlaySound(*h.status, slot);
}

double TimelineForward(const Status& s, double v) { return s.facing > 0 ? v : -v; }

void TimelineCriticalRoll(Status& s, bool boostCounts) {
  constexpr std::size_t kBoostWithoutStat = 8;
  constexpr unsigned char kSparkFrames = 30;
  if (!s.skillCritical) return;
  bool hit = plat::RandBelow(5) == 0;
  if (boostCounts && s.boostActive.size() > kBoostWithoutStat && s.boostActive[kBoostWithoutStat]) hit = true;
  if (!hit) return;
  s.techniqueFlag = true;
  s.effectCount = kSparkFrames;
}

namespace Timeline {
void HitIfNone(Human& h) {
  if (h.hitSpheres.empty()) TimelineHit(h);
}

void GuardIfNone(Human& h, int type) {
  if (h.guardSpheres.empty()) TimelineGuard(h, type);
}

void ClearAll(Human& h) {
  TimelineClearGuards(h);
  TimelineClearHits(h);
}

bool Airborne(const Status& s) { return s.z - s.topographyZ > 0; }

bool OnGround(const Status& s) { return s.z - s.topographyZ == 0; }

bool Landed(const Status& s) { return OnGround(s) && !s.actionStart; }
}  // namespace Timeline
