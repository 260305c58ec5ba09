// The arts among techniques 0 to 25: the teleport strike, the hyper guard, the warp
// throw, the change of form, the big bang and the art of mist that gathers the stage.
#include <span>

#include "chara/human.h"
#include "chara/human_technique_0_25.h"
#include "chara/human_timeline.h"
#include "chara/status.h"
#include "engine/audio.h"

namespace Technique0to25 {
namespace {
constexpr unsigned kAll = EventClearAll;

// はいぱーがーど (and its backing-off form): turns about and back while boxes come and go.
constexpr Row kHyperGuard[] = {
    {.count = 24, .events = kAll | EventGuard | EventHit, .guard = 4},
    {.count = 20, .runTime = 16},
    {.count = 18, .events = EventClearHits | EventHit},
    {.count = 16, .sound = SoundSpecial11},
    {.count = 12, .events = EventFlip | EventClearHits | EventHit},
    {.count = 8, .sound = SoundSpecial11},
    {.count = 6, .events = EventClearHits | EventHit},
    {.count = 3, .events = EventChainOpen},
    {.count = 0, .events = EventFlip | EventEnd | kAll},
};

// にとろあたっく after the target is found; the teleport itself is the body's motion.
constexpr Row kNitroStrike[] = {
    {.count = 23, .events = EventGuard, .guard = 4},
    {.count = 19, .events = EventHit, .runTime = 4},
    {.count = 3, .events = EventChainOpen},
    {.count = 0, .events = EventEnd | kAll},
};

constexpr Row kBigBang[] = {
    {.count = 58, .runTime = 4},
    {.count = 6, .events = EventGuard, .guard = 4},
    {.count = 3, .events = EventChainOpen},
    {.count = 2, .events = EventHit},
    {.count = 0, .events = EventEnd | kAll},
};

// The play tick fills the aim point in the frame of the request; all zeros is nobody found.
void requestTarget(Status& s) {
  s.aimRequest = true;
  s.targetX = 0;
  s.targetY = 0;
  s.targetZ = 0;
}

bool noTarget(const Status& s) { return s.targetX == 0 && s.targetY == 0 && s.targetZ == 0; }

void nitroFrame(Human& h) {
  Status& s = *h.status;
  if (s.count == 25) {
    requestTarget(s);
  } else if (s.count == 24) {
    if (noTarget(s)) {
      s.attackType = AttackNone;
      s.count = 0;
      return;
    }
    TimelineSound(h, SoundRemove);
  } else {
    RunTimeline(h, kNitroStrike);
  }
}

// わーぷしゅーと: with nobody to aim at it becomes the ordinary throw.
void warpShotFrame(Human& h) {
  Status& s = *h.status;
  switch (s.count) {
    case 16:
      requestTarget(s);
      s.takeType = 3;
      break;
    case 15:
      if (noTarget(s)) s.attackType = AttackThrow;
      TimelineGuard(h, 8);
      break;
    case 12:
      if (s.carryType > 10) s.takeType = 20;
      break;
    case 8:
      s.runTime = 4;
      s.takeType = 30;  // the hold lets the object fly at the aim point
      break;
    default:
      if (s.count > 0) break;
      s.attackType = AttackNone;
      TimelineClearGuards(h);
      break;
  }
}

// へんしんわざ: one frame; the play tick changes the form.
void transformFrame(Status& s) {
  s.formUpdate = true;
  s.attackType = AttackNone;
  s.mimicking = !s.mimicking;
}

void bigBangFrame(Human& h) {
  Status& s = *h.status;
  if (s.takeType != TakeNone) s.takeType = TakeCarry;
  if (s.count == 3) s.flashRequest = true;
  RunTimeline(h, kBigBang);
}

// かすみのじゅつ: hovers at count 4 to 0 until the punch that releases it, then lasts 16 frames.
void mistFrame(Status& s) {
  if (!s.attackConnected) {
    if (s.count <= 0) s.count = 4;
    if (s.count <= 4 && s.preserveCount > 0) --s.preserveCount;
    s.pullActive = true;
  } else if (s.count <= 0) {
    s.attackType = AttackNone;
  }
  if (s.count < 20) s.pullStart = false;
}
}  // namespace

bool ArtFrame(Human& h) {
  Status& s = *h.status;
  switch (s.attackType) {
    case AttackTechniqueBase + 7: nitroFrame(h); return true;
    case AttackTechniqueBase + 8:
    case -(AttackTechniqueBase + 8): RunTimeline(h, kHyperGuard); return true;
    case AttackTechniqueBase + 10: warpShotFrame(h); return true;
    case AttackTechniqueBase + 22: transformFrame(s); return true;
    case AttackTechniqueBase + 23: bigBangFrame(h); return true;
    case AttackTechniqueBase + 24: mistFrame(s); return true;
    default: return false;
  }
}
}  // namespace Technique0to25
