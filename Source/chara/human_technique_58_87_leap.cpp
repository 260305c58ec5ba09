// The techniques of 58 to 87 that go where the aim point says: the diving fist that leaps
// onto the one it struck, and the teleport behind the nearest opponent.
#include "chara/human.h"
#include "chara/human_technique_58_87.h"
#include "chara/human_timeline.h"
#include "chara/status.h"

namespace Technique58to87 {
namespace {

// The fist's end either way: the follow-up of the bare hand or of the iron knuckles.
void endFist(Status& s, bool knuckles) {
  s.attackType = AttackNone;
  if (knuckles) {
    s.weaponFollowUp = true;
    s.takeType = TakeCarry;
  } else {
    s.punchFollowUp = true;
  }
}

// すーぱーげんこつ before it connects: the fist dives until it lands, and a hit on a
// fighter writes where it stands into the aim point.
void diveFrame(Human& h, bool knuckles) {
  Status& s = *h.status;
  if (s.count == 8) {
    if (knuckles) s.takeType = 160;
    TimelineGuard(h, 6);
  } else if (s.count <= 0) {
    if (knuckles) s.takeType = 161;
    HitIfNone(h);
  }
  if (OnGround(s)) {
    endFist(s, knuckles);
    ClearAll(h);
    ClearAim(s);
  }
  s.targetOnHit = true;
}

// After the hit the fighter leaps onto the target and strikes three times more, turning
// between the dashes; a guarded fist comes here with count 0 and ends at once.
void poundFrame(Human& h, bool knuckles) {
  Status& s = *h.status;
  switch (s.count) {
    case 76: TimelineClearHits(h); break;
    case 66:
    case 26:
      if (knuckles) s.takeType = s.count == 66 ? 162 : 161;
      Turn(s);
      TimelineHit(h);
      break;
    case 56:
      if (knuckles) s.takeType = 161;
      Turn(s);
      TimelineClearHits(h);
      TimelineHit(h);
      break;
    case 46:
      if (knuckles) s.takeType = 162;
      Turn(s);
      TimelineClearHits(h);
      break;
    case 16:
      if (knuckles) s.takeType = 163;
      s.actionStart = true;
      TimelineClearHits(h);
      TimelineClearGuards(h);
      break;
    default:
      if (s.count > 0) break;
      endFist(s, knuckles);
      ClearAim(s);
      break;
  }
}

void fistFrame(Human& h) {
  Status& s = *h.status;
  bool knuckles = s.attackType < 0;
  if (s.attackLanded) {
    poundFrame(h, knuckles);
  } else {
    diveFrame(h, knuckles);
  }
}

// てれぽーと: asks the play tick for a spot behind the nearest opponent; the body moves
// there at count 1 and jumps off from it at the end. No box is made.
void teleportFrame(Human& h) {
  Status& s = *h.status;
  if (s.count == 2) {
    ClearAim(s);
    s.aimBehindRequest = true;
  } else if (s.count <= 0) {
    s.attackType = AttackNone;
    s.actionStart = true;
    FacePad(h);
    TakeOff(s);
  }
}
}  // namespace

bool LeapFrame(Human& h) {
  switch (h.status->attackType) {
    case AttackTechniqueBase + 71:
    case -(AttackTechniqueBase + 71): fistFrame(h); return true;
    case AttackTechniqueBase + 76: teleportFrame(h); return true;
    default: return false;
  }
}
}  // namespace Technique58to87
