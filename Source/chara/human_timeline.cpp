// The events a move's timeline is written in.
#include "chara/human_timeline.h"

#include "chara/chara_sound.h"
#include "chara/human.h"
#include "chara/status.h"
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
