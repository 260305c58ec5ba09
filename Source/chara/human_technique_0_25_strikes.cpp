// Standing strikes among techniques 0 to 25: the mach triples and their second forms,
// the sitting punches, the slaps, the head-butt, the drill and the whirlwind kick.
#include <span>

#include "chara/human.h"
#include "chara/human_technique_0_25.h"
#include "chara/human_timeline.h"
#include "chara/status.h"
#include "engine/audio.h"
#include "stage/stage.h"

namespace Technique0to25 {
namespace {
constexpr unsigned kAll = EventClearAll;

// まっはきうきう: three punches from the seat, no zone and no sound.
constexpr Row kSeatPunches[] = {
    {.count = 18, .events = EventHit},
    {.count = 12, .events = EventClearHits | EventHit, .runTime = 4},
    {.count = 6, .events = EventClearHits | EventHit},
    {.count = 3, .events = EventChainOpen},
    {.count = 0, .events = EventEnd | EventClearHits},
};

// はりてすぺしゃる: slaps with a turn in the middle.
constexpr Row kSlaps[] = {
    {.count = 26, .events = EventGuard, .guard = 4},
    {.count = 22, .events = EventHit},
    {.count = 20, .events = EventClearHits, .sound = SoundPunch},
    {.count = 16, .events = EventHit},
    {.count = 14, .events = EventClearHits, .sound = SoundPunch},
    {.count = 12, .events = EventFlip, .runTime = 8},
    {.count = 8, .events = EventHit},
    {.count = 6, .events = EventClearHits, .sound = SoundPunch},
    {.count = 3, .events = EventChainOpen},
    {.count = 2, .events = EventHit},
    {.count = 1, .events = EventPunchFollowUp},
    {.count = 0, .events = EventEnd | EventFlip | kAll},
};

// ずつきすぺしゃる
constexpr Row kHeadButt[] = {
    {.count = 20, .events = EventGuard, .guard = 8},
    {.count = 12, .events = EventHit},
    {.count = 8, .runTime = 4},
    {.count = 3, .events = EventChainOpen},
    {.count = 1, .events = EventKickFollowUp},
    {.count = 0, .events = EventEnd | kAll},
};

// にんげんどりる
constexpr Row kDrill[] = {
    {.count = 38, .events = EventGuard, .guard = 4},
    {.count = 36, .events = EventHit},
    {.count = 30, .events = EventClearHits | EventHit},
    {.count = 24, .events = EventClearHits | EventHit},
    {.count = 18, .events = EventClearHits | EventHit},
    {.count = 12, .events = EventClearHits | EventHit},
    {.count = 8, .runTime = 4},
    {.count = 3, .events = EventChainOpen},
    {.count = 0, .events = EventEnd | kAll},
};

// せんぷうきゃく
constexpr Row kWhirlwind[] = {
    {.count = 32, .events = EventGuard, .guard = 4}, {.count = 28, .events = EventHitIfAirborne},
    {.count = 3, .events = EventChainOpen},          {.count = 1, .events = EventKickFollowUp},
    {.count = 0, .events = EventEnd | kAll},
};

// The take values of one strike's wind-up, reach and blow (-1: none), its sound, its
// follow-up flag and the take value it ends with.
struct Triple {
  int take[3];
  int sound;
  unsigned followUp;
  int endTake;
};

Triple tripleOf(const Status& s) {
  switch (s.attackType) {
    case AttackTechniqueBase: return {{-1, -1, -1}, SoundPunch, EventPunchFollowUp, -1};
    case -(AttackTechniqueBase): return {{39, 40, 41}, SoundPunch, EventWeaponFollowUp, 2};
    case AttackTechniqueBase + 1: return {{-1, -1, -1}, SoundKick, EventKickFollowUp, -1};
    default: {
      // まっはたたき: a small object swings through a middle pose; its sound is the object's.
      int sound = s.carryType == WeaponPebble        ? SoundWeapon06
                  : s.carryType == WeaponChainWeight ? SoundWeapon12
                                                     : SoundWeapon01;
      return {{3, s.carryType > 10 ? 20 : -1, 4}, sound, EventWeaponFollowUp, 2};
    }
  }
}

// Three strikes six frames apart: wind-up at 18, 12 and 6, the blow four frames later.
void tripleFrame(Human& h) {
  Status& s = *h.status;
  Triple t = tripleOf(s);
  int c = s.count;
  Row row{.count = c};
  if (c <= 0) {
    row.events = EventEnd | t.followUp | kAll;
    row.take = t.endTake;
  } else if (c <= 18 && c % 2 == 0) {
    int step = (18 - c) % 6;  // 0 wind-up, 2 reach, 4 blow
    row.take = t.take[step / 2];
    if (step == 0) {
      row.events = c == 18 ? EventGuard : EventClearHits;
      row.guard = 4;
      row.sound = t.sound;
      if (c == 12) row.runTime = 4;
    }
    if (step == 4) row.events = EventHit;
  }
  RunRow(h, row);
}

// まっはぱんちⅡ and its knuckle-duster form; まっはきっくⅡ runs the same rows two frames earlier.
constexpr Row kMachTwo[] = {
    {.count = 26, .events = EventGuard, .guard = 4, .take = 39},
    {.count = 24, .take = 40},
    {.count = 22, .events = EventHit, .take = 41},
    {.count = 20, .events = EventClearHits, .take = 39, .runTime = 4},
    {.count = 18, .take = 40},
    {.count = 16, .events = EventHit, .take = 41},
    {.count = 14, .events = EventClearHits, .take = 42},
    {.count = 8, .events = EventHit, .take = 43},
    {.count = 6, .take = 44},
};

void machTwoFrame(Human& h) {
  Status& s = *h.status;
  bool kick = s.attackType == AttackTechniqueBase + 16;
  bool duster = s.attackType == -(AttackTechniqueBase + 15);
  int sound = kick ? SoundKick : SoundPunch;
  if (s.count <= 0) {
    unsigned followUp = kick ? EventKickFollowUp : duster ? EventWeaponFollowUp : EventPunchFollowUp;
    RunRow(h, Row{.events = EventEnd | followUp | kAll, .take = duster ? 2 : -1});
    return;
  }
  const Row* found = FindRow(kMachTwo, kick ? s.count + 2 : s.count);
  if (!found) return;
  Row row = *found;
  if (!duster) row.take = -1;
  if (row.count == 26 || row.count == 20 || row.count == 8) row.sound = sound;
  RunRow(h, row);
}
}  // namespace

bool StrikeFrame(Human& h) {
  switch (h.status->attackType) {
    case AttackTechniqueBase:
    case -(AttackTechniqueBase):
    case AttackTechniqueBase + 1:
    case AttackTechniqueBase + 2: tripleFrame(h); return true;
    case AttackTechniqueBase + 3: RunTimeline(h, kSeatPunches); return true;
    case AttackTechniqueBase + 15:
    case -(AttackTechniqueBase + 15):
    case AttackTechniqueBase + 16: machTwoFrame(h); return true;
    case AttackTechniqueBase + 18: RunTimeline(h, kSlaps); return true;
    case AttackTechniqueBase + 20: RunTimeline(h, kHeadButt); return true;
    case AttackTechniqueBase + 11: RunTimeline(h, kDrill); return true;
    case AttackTechniqueBase + 9: RunTimeline(h, kWhirlwind); return true;
    default: return false;
  }
}
}  // namespace Technique0to25
