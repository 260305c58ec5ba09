// The timelines of the stunned-fighter throw and release, and of the demon punch that
// misses: moves that step through hold phases on fixed counts.
#include "chara/human.h"
#include "chara/human_basic.h"
#include "chara/human_timeline.h"
#include "chara/status.h"

namespace {
// The throw turns first, in its start frame, then hands over to its second half.
void stunThrow(Human& h) {
  Status& s = *h.status;
  switch (s.count) {
    case 44:
      BasicMove::Turn(s);
      s.takeType = 143;
      break;
    case 36:
      s.takeType = 144;
      TimelineGuard(h, 4);
      break;
    case 32: s.takeType = 145; break;
    case 28:
      s.takeType = 146;
      TimelineHit(h);
      break;
    case 24:
      s.takeType = 147;
      TimelineClearGuards(h);
      TimelineClearHits(h);
      s.attackType = -AttackStunThrow;
      break;
    default: break;
  }
}

// The second half keeps its box, sets the held fighter's down time and drops it.
void stunThrowDrop(Human& h) {
  Status& s = *h.status;
  BasicMove::KeepHit(h);
  if (s.count == 16) s.takeType = 148;
  if (s.count == 0) {
    s.attackType = AttackNone;
    s.takeType = HoldLimp;
    TimelineClearHits(h);
  }
}

void stunRelease(Human& h) {
  Status& s = *h.status;
  if (s.count == 24) {
    TimelineGuard(h, 8);
    s.takeType = TakeYawaraKickRelease;
  }
  if (s.count == 16) BasicMove::Turn(s);
  if (s.count == 8) s.runTime = 4;
  if (s.count <= 0) {
    s.attackType = AttackNone;
    s.takeType = TakeNone;
    TimelineClearGuards(h);
  }
}

// The missed demon punch threatens but never strikes; with the knuckle it works the
// knuckle's phases and goes back to holding it.
void demonMiss(Human& h) {
  Status& s = *h.status;
  bool knuckle = s.attackType == -AttackDemonMiss;
  int c = s.count;
  if (c == 32) TimelineGuard(h, 8);
  if (knuckle && (c == 32 || c == 24)) s.takeType = 39;
  if (knuckle && (c == 28 || c == 20)) s.takeType = 40;
  if (c == 24) s.runTime = 4;
  if (c == 16) TimelineClearGuards(h);
  if (c <= 0) {
    if (knuckle) s.takeType = TakeCarry;
    s.attackType = AttackNone;
  }
}
}  // namespace

bool BasicMove::HoldFrame(Human& h) {
  switch (h.status->attackType) {
    case AttackStunThrow: stunThrow(h); return true;
    case -AttackStunThrow: stunThrowDrop(h); return true;
    case AttackStunRelease: stunRelease(h); return true;
    case AttackDemonMiss:
    case -AttackDemonMiss: demonMiss(h); return true;
    default: return false;
  }
}
