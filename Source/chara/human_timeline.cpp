// The events a move's timeline is written in.
#include "chara/human_timeline.h"

#include "chara/chara_sound.h"
#include "chara/human.h"
#include "chara/status.h"
#include "platform/random.h"
#include "sphere/guard_sphere.h"
#include "sphere/hit_sphere.h"

// Supplies the events that techniques are built from, called directly by handlers or through
// tables of rows. RunTimeline finds the row for the current count and RunRow applies it in a fixed
// order. The fighter's lists hold raw pointers to spheres made here with new, and the clearing
// calls delete them, so no pointer to a sphere may be used after a clear.
void TimelineGuard(Human& h, int type) { h.guardSpheres.push_back(new GuardSphere(h.status, type)); }

void TimelineHit(Human& h) { h.hitSpheres.push_back(new HitSphere(h.status)); }

void TimelineClearHits(Human& h) {
  for (HitSphere* sphere : h.hitSpheres) delete sphere;
  // Without this the list would keep dangling pointers, and HitIfNone would take the deleted boxes
  // for standing ones.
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
  // The size test keeps index 8 within the list; with eight entries or fewer only the random draw
  // counts.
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

// With z 12 over ground at 10 the height is 2, so airborne. A z below the ground is neither
// Airborne nor OnGround.
bool Airborne(const Status& s) { return s.z - s.topographyZ > 0; }

bool OnGround(const Status& s) { return s.z - s.topographyZ == 0; }

bool Landed(const Status& s) { return OnGround(s) && !s.actionStart; }

void HitIfAirborne(Human& h) {
  if (Airborne(*h.status)) HitIfNone(h);
}

void Flip(Status& s) { s.facing = static_cast<short>(s.facing == 0 ? 1 : 0); }

const Row* FindRow(std::span<const Row> rows, int count) {
  for (const Row& r : rows) {
    // The first match wins. A count of -3 matches the 0 row, so that row runs again on each later
    // frame until the move ends.
    if (r.count == count || (r.count == 0 && count <= 0)) return &r;
  }
  return nullptr;
}

void RunRow(Human& h, const Row& row) {
  Status& s = *h.status;
  unsigned e = row.events;
  // Removals come before additions so that one row can replace a box; the other way round, the new
  // box would be deleted at once.
  if (e & EventClearGuards) TimelineClearGuards(h);
  if (e & EventClearHits) TimelineClearHits(h);
  if (e & EventFlip) Flip(s);
  if (e & EventGuard) TimelineGuard(h, row.guard);
  if (e & EventGuardIfNone) GuardIfNone(h, row.guard);
  if (e & EventHit) TimelineHit(h);
  if (e & EventHitIfNone) HitIfNone(h);
  if (e & EventHitIfAirborne) HitIfAirborne(h);
  if (row.take >= 0 && (!(e & EventTakeIfHolding) || s.takeType != TakeNone)) s.takeType = static_cast<short>(row.take);
  if (row.runTime > 0) s.runTime = row.runTime;
  if (e & EventChainOpen) s.followUpReady = true;
  if (e & EventPunchFollowUp) s.punchFollowUp = true;
  if (e & EventKickFollowUp) s.kickFollowUp = true;
  if (e & EventWeaponFollowUp) s.weaponFollowUp = true;
  // Ends the move only; boxes stay unless the row also has the clear events.
  if (e & EventEnd) s.attackType = AttackNone;
  if (row.sound >= 0) TimelineSound(h, row.sound);
}

bool RunTimeline(Human& h, std::span<const Row> rows) {
  const Row* row = FindRow(rows, h.status->count);
  if (row) RunRow(h, *row);
  return row != nullptr;
}

// Does nothing at 2 or above 3, so handlers can use it as their fallback for counts without a row
// of their own.
void CloseWeaponStrike(Human& h, bool clearBoxes) {
  Status& s = *h.status;
  if (s.count == 3) {
    s.followUpReady = true;
  } else if (s.count == 1) {
    s.weaponFollowUp = true;
  } else if (s.count <= 0) {
    s.attackType = AttackNone;
    s.takeType = TakeCarry;
    if (clearBoxes) ClearAll(h);
  }
}
}  // namespace Timeline
