// The timelines of the basic moves that hold a stance rather than strike on a count: the
// guard, catching, the cancel, the stomp, running with a large object and the slope slides.
#include "chara/human.h"
#include "chara/human_basic.h"
#include "chara/human_timeline.h"
#include "chara/status.h"

namespace {
void end(Human& h, bool clearGuards) {
  h.status->attackType = AttackNone;
  if (clearGuards) TimelineClearGuards(h);
  TimelineClearHits(h);
}

// A guarding fighter has no boxes of its own; each blocked hit restarts the guard.
void guard(Human& h) {
  Status& s = *h.status;
  if (s.count == 6) s.runTime = 4;
  if (s.count == 3) s.followUpReady = true;
  if (s.count <= 0) s.attackType = AttackNone;
  TimelineClearGuards(h);
  TimelineClearHits(h);
}

void catchThing(Human& h) {
  Status& s = *h.status;
  s.takeType = TakeCarry;
  if (s.count == 22 || s.count == 16 || s.count == 8) s.runTime = 4;
  if (s.count == 3) s.followUpReady = true;
  if (s.count <= 0) s.attackType = AttackNone;
}

// The jump onto a downed fighter threatens as it leaves, strikes on the way down and
// ends standing where it lands.
void stomp(Human& h) {
  Status& s = *h.status;
  if (s.actionStart) {
    TimelineGuard(h, 6);
  } else if (s.moveZ < 0) {
    BasicMove::KeepHit(h);
  }
  if (!s.actionStart && s.z - s.topographyZ == 0 && s.moveZ <= 0) {
    end(h, true);
    s.movestate = MoveStand;
  }
}

void carryRush(Human& h, short stance, bool withGuard) {
  Status& s = *h.status;
  if (withGuard) BasicMove::KeepGuard(h, 1);
  BasicMove::KeepHit(h);
  if (s.movestate != MoveRun || s.takeType != stance) end(h, withGuard);
}

bool outside(short v, short low, short high) { return v < low || v > high; }

// A slide runs down its slope until it hits, meets a wall or leaves the slope; in the
// air it goes on regardless.
void slopeSlide(Human& h) {
  Status& s = *h.status;
  if (s.count == 6) {
    s.runTime = 6;
    BasicMove::KeepGuard(h, 6);
  }
  if (s.count <= 0) BasicMove::KeepHit(h);
  if (s.z - s.floatZ - s.topographyZ != 0) return;
  bool stop = s.attackConnected;
  short slope = s.groundSlope;
  if (s.attackType == AttackSlopeSlide) {
    stop = stop || s.blockedX || (s.facing == 0 && outside(slope, 1, 5)) || (s.facing == 1 && outside(slope, 6, 10));
  } else if (s.attackType == AttackSlopeSlideFront) {
    stop = stop || s.blockedY || outside(slope, 11, 14);
  } else {
    stop = stop || s.blockedY || outside(slope, 15, 18);
  }
  if (stop) end(h, true);
}
}  // namespace

bool BasicMove::StanceFrame(Human& h) {
  switch (h.status->attackType) {
    case AttackGuard:
    case AttackGuardDash: guard(h); return true;
    case AttackCatch:
    case AttackCatchFlying: catchThing(h); return true;
    case AttackCancel:
      if (h.status->count <= 0) h.status->attackType = AttackNone;
      return true;
    case AttackStomp: stomp(h); return true;
    case AttackCarryRushAlt: carryRush(h, 32, true); return true;
    case AttackCarryRush: carryRush(h, 31, false); return true;
    case AttackSlopeSlide:
    case AttackSlopeSlideFront:
    case AttackSlopeSlideBack: slopeSlide(h); return true;
    default: return false;
  }
}
