// Jumping techniques among 0 to 25: the stomping hops, the screws, the body torpedo and
// its carrying form, and the spinning dive. Most loop until a landing or an A+B press.
#include "chara/human.h"
#include "chara/human_technique_0_25.h"
#include "chara/human_timeline.h"
#include "chara/status.h"
#include "engine/audio.h"
#include "engine/inputconvert.h"

namespace Technique0to25 {
namespace {
constexpr int kTorpedoLoop = 24;
constexpr int kScrewLoop = 16;
constexpr int kDiveLoop = 32;

// まっはふみふみ: three hops on a downed fighter; a box on each way down.
void stompFrame(Human& h) {
  Status& s = *h.status;
  if (s.techniqueCount > 0) {
    if (s.techniqueCount == 3 && s.actionStart)
      TimelineGuard(h, 4);
    else if (s.moveZ < 0)
      HitIfNone(h);
  }
  if (s.actionStart || !OnGround(s)) return;
  --s.techniqueCount;
  TimelineClearHits(h);
  if (s.techniqueCount > 0) {
    s.actionStart = true;
    return;
  }
  s.attackType = AttackNone;
  s.movestate = MoveStand;
  TimelineClearGuards(h);
}

// すくりゅう: spins until it lands.
void screwFrame(Human& h) {
  Status& s = *h.status;
  if (s.count == 20) TimelineGuard(h, 4);
  if (s.count == 16) HitIfAirborne(h);
  if (s.count <= 0) s.count = kScrewLoop;
  if (Landed(s)) {
    s.attackType = AttackNone;
    s.count = 0;
    ClearAll(h);
  }
  s.takeType = TakeNone;
}

// The torpedoes keep the movement state in step with the height.
void followHeight(Status& s, bool landings) {
  if (Airborne(s) || s.actionStart) {
    if (s.movestate == MoveStand)
      s.movestate = MoveJump;
    else if (s.movestate == MoveRun)
      s.movestate = MoveRunJump;
  } else if (s.movestate == MoveJump || (landings && s.movestate == MoveLand)) {
    s.movestate = MoveStand;
  } else if (s.movestate == MoveRunJump || (landings && s.movestate == MoveRunLand)) {
    s.movestate = MoveRun;
  }
}

// A+B in the air ends the torpedo; on the ground it jumps again. A carried fighter is let go.
void torpedoPress(Human& h, bool carrying) {
  Status& s = *h.status;
  if (!BothPress(h.inputconvert)) return;
  if (!Airborne(s)) {
    s.actionStart = true;
    return;
  }
  s.attackType = AttackNone;
  s.count = 0;
  ClearAll(h);
  if (carrying) s.takeType = HoldLimp;
  TimelineSound(h, SoundJump);
}

// じぶんぎょらい
void torpedoFrame(Human& h) {
  Status& s = *h.status;
  if (s.count == 24) GuardIfNone(h, 4);
  if (s.count == 20) {
    ClearAll(h);
    GuardIfNone(h, 1);
    HitIfNone(h);
  }
  if (s.count <= 0) s.count = kTorpedoLoop;
  torpedoPress(h, false);
  followHeight(s, true);
}

// The torpedo carrying the fighter it picked up in flight; its pose swaps every two frames.
void carryingTorpedoFrame(Human& h) {
  Status& s = *h.status;
  if (s.count == 20) ClearAll(h);
  if (s.count <= 0) s.count = kTorpedoLoop;
  GuardIfNone(h, 1);
  HitIfNone(h);
  int phase = (s.count % 4 + 4) % 4;
  s.takeType = phase == 0 || phase == 3 ? 94 : 95;
  torpedoPress(h, true);
  followHeight(s, true);
}

// すくりゅうⅡ
void screwTwoFrame(Human& h) {
  Status& s = *h.status;
  if (s.count == 20) GuardIfNone(h, 4);
  if (s.count == 16) HitIfAirborne(h);
  if (s.count <= 0) s.count = kScrewLoop;
  if (BothPress(h.inputconvert)) {
    ClearAll(h);
    if (Airborne(s)) {
      s.attackType = AttackNone;
      s.count = 0;
      TimelineSound(h, SoundJump);
    } else {
      GuardIfNone(h, 1);
      HitIfNone(h);
      s.actionStart = true;
    }
  }
  followHeight(s, false);
  s.takeType = TakeNone;
}

// すぴんあたっく: bounces once off the first fighter it hits while a direction is held.
void diveFrame(Human& h) {
  Status& s = *h.status;
  if (s.count == 36) TimelineGuard(h, 4);
  if ((s.count == 32 || s.count == 16) && Airborne(s)) {
    TimelineClearHits(h);
    TimelineHit(h);
  }
  if (s.count <= 0) s.count = kDiveLoop;
  short xHold = h.inputconvert ? h.inputconvert->xHold : 0;
  if (s.hitThisFrame && !s.techniqueOnce && xHold != 0) {
    s.actionStart = true;
    s.techniqueOnce = true;
    s.facing = static_cast<short>(xHold > 0 ? 1 : 0);
  }
  if (!Landed(s)) return;
  s.attackType = AttackNone;
  s.punchFollowUp = true;
  ClearAll(h);
}
}  // namespace

bool JumpFrame(Human& h) {
  switch (h.status->attackType) {
    case AttackTechniqueBase + 5: stompFrame(h); return true;
    case AttackTechniqueBase + 6: screwFrame(h); return true;
    case AttackTechniqueBase + 14: torpedoFrame(h); return true;
    case -(AttackTechniqueBase + 14): carryingTorpedoFrame(h); return true;
    case AttackTechniqueBase + 17: screwTwoFrame(h); return true;
    case AttackTechniqueBase + 25: diveFrame(h); return true;
    default: return false;
  }
}
}  // namespace Technique0to25
