// Techniques 0 to 25 done with something held: the leg swing, the spinning and hurled
// person, the long sword's spin and the blows to a fighter held by the legs.
#include <span>

#include "chara/human.h"
#include "chara/human_technique_0_25.h"
#include "chara/human_timeline.h"
#include "chara/status.h"
#include "engine/audio.h"

namespace Technique0to25 {
namespace {
constexpr unsigned kAll = EventClearAll;
constexpr unsigned kTurn = EventClearHits | EventFlip | EventHit;  // a fresh box for every turn

// まっはすいんぐ: twelve turns, so the fighter ends facing as it began.
constexpr Row kSwing[] = {
    {.count = 78, .events = EventGuard, .guard = 4, .take = 7},
    {.count = 76, .take = 6},
    {.count = 74, .events = EventHit, .take = 8},
    {.count = 72, .events = kTurn},
    {.count = 70, .take = 6, .sound = SoundWeapon01},
    {.count = 68, .take = 7},
    {.count = 66, .events = kTurn, .runTime = 4},
    {.count = 64, .take = 6},
    {.count = 62, .take = 8},
    {.count = 60, .events = kTurn},
    {.count = 58, .take = 6, .sound = SoundWeapon01},
    {.count = 56, .take = 7},
    {.count = 54, .events = kTurn},
    {.count = 52, .events = EventClearHits, .take = 7},
    {.count = 50, .take = 6},
    {.count = 48, .events = EventHit, .take = 8, .runTime = 4},
    {.count = 46, .events = kTurn},
    {.count = 44, .take = 6, .sound = SoundWeapon01},
    {.count = 42, .take = 7},
    {.count = 40, .events = kTurn},
    {.count = 38, .take = 6},
    {.count = 36, .take = 8},
    {.count = 34, .events = kTurn},
    {.count = 32, .take = 6, .sound = SoundWeapon01},
    {.count = 30, .take = 7},
    {.count = 28, .events = kTurn},
    {.count = 26, .events = EventClearHits, .take = 7},
    {.count = 24, .take = 6},
    {.count = 22, .events = EventHit, .take = 8, .runTime = 4},
    {.count = 20, .events = kTurn},
    {.count = 18, .take = 6, .sound = SoundWeapon01},
    {.count = 16, .take = 7},
    {.count = 14, .events = kTurn},
    {.count = 12, .take = 6},
    {.count = 10, .take = 8},
    {.count = 8, .events = kTurn},
    {.count = 6, .take = 6, .sound = SoundWeapon01},
    {.count = 4, .take = 7},
    {.count = 2, .events = kTurn},
};

// にんげんぎょらい: the carried person is sent rolling at count 8.
constexpr Row kTorpedo[] = {
    {.count = 16, .events = EventGuard, .guard = 8, .take = 3, .sound = SoundWeapon01},
    {.count = 8, .take = 93, .runTime = 4},
    {.count = 0, .events = EventEnd | EventClearGuards, .take = 0},
};

// どすすぺしゃる: the takes 24 to 28 carry the sword round; the fighter turns twice a spin.
constexpr Row kSwordSpin[] = {
    {.count = 30, .events = EventGuard, .guard = 4, .take = 24},
    {.count = 28, .take = 25},
    {.count = 26, .events = EventHit, .take = 26},
    {.count = 24, .take = 27},
    {.count = 22, .events = EventFlip, .take = 28, .runTime = 20},
    {.count = 20, .events = EventFlip, .take = 24},
    {.count = 18, .events = EventClearHits | EventHit, .take = 25},
    {.count = 16, .take = 26},
    {.count = 14, .take = 27},
    {.count = 12, .events = EventFlip, .take = 28},
    {.count = 10, .events = EventFlip, .take = 24},
    {.count = 8, .events = EventClearHits | EventHit, .take = 25},
    {.count = 6, .take = 26},
    {.count = 4, .take = 27},
    {.count = 3, .events = EventChainOpen},
    {.count = 2, .events = EventFlip, .take = 28},
    {.count = 1, .events = EventWeaponFollowUp},
    {.count = 0, .events = EventEnd | EventFlip | kAll, .take = 2},
};

// あんますぺしゃる: five blows, the held body's pose alternating 83 and 6.
constexpr Row kLegBlows[] = {
    {.count = 22, .events = EventHit},
    {.count = 20, .take = 83},
    {.count = 18, .events = EventClearHits | EventHit, .take = 6},
    {.count = 16, .take = 83},
    {.count = 14, .events = EventClearHits | EventHit, .take = 6, .runTime = 4},
    {.count = 12, .take = 83},
    {.count = 10, .events = EventClearHits | EventHit, .take = 6},
    {.count = 8, .take = 83},
    {.count = 6, .events = EventClearHits | EventHit, .take = 6},
    {.count = 4, .take = 83},
    {.count = 2, .events = EventClearHits | EventHit, .take = 6},
    {.count = 0, .events = EventEnd | EventClearHits},
};

// A hold whose person got away or was taken ends at once.
void endOnLostHold(Status& s) {
  if (s.takeStatus) return;
  s.attackType = AttackNone;
  s.takeType = TakeNone;
}

void swingFrame(Human& h) {
  Status& s = *h.status;
  if (s.count <= 0) {
    // The punch swing keeps the legs; the kick swing lets the opponent fly.
    RunRow(h, Row{.events = EventEnd | kAll, .take = s.attackType == AttackTechniqueBase + 4 ? 6 : 9});
  } else {
    RunTimeline(h, kSwing);
  }
  endOnLostHold(s);
}

// にんげんへり: the held body goes 104-105-106-104-107-108 every twelve frames.
void helicopterFrame(Human& h) {
  Status& s = *h.status;
  int c = s.count;
  if (c <= 0) {
    RunRow(h, Row{.events = EventEnd | EventClearHits, .take = 2});
  } else if (c == 48) {
    RunRow(h, Row{.events = EventHit, .take = 104});
  } else if (c % 2 == 0) {
    constexpr int kPoses[] = {104, 105, 106, 104, 107, 108};
    int step = (48 - c) % 12;
    Row row{.take = kPoses[step / 2]};
    if (step == 0) row.sound = SoundSpecial24;
    if (c == 36) row.runTime = 4;
    RunRow(h, row);
  }
  endOnLostHold(s);
}

// A sword spin cut short by a landing ends facing the way it began.
void swordSpinFrame(Human& h) {
  Status& s = *h.status;
  RunTimeline(h, kSwordSpin);
  bool jumping = s.movestate == MoveJump || s.movestate == MoveRunJump;
  if (s.z - s.topographyZ + s.moveZ != 0 || !jumping) return;
  int c = s.count;
  bool turned = c == 22 || c == 21 || c == 12 || c == 11 || c == 2 || c == 1;
  RunRow(h, Row{.events = EventEnd | kAll | (turned ? EventFlip : 0u), .take = 2});
}
}  // namespace

bool HoldFrame(Human& h) {
  switch (h.status->attackType) {
    case AttackTechniqueBase + 4:
    case -(AttackTechniqueBase + 4): swingFrame(h); return true;
    case AttackTechniqueBase + 12: helicopterFrame(h); return true;
    case AttackTechniqueBase + 13: RunTimeline(h, kTorpedo); return true;
    case AttackTechniqueBase + 19: swordSpinFrame(h); return true;
    case AttackTechniqueBase + 21: RunTimeline(h, kLegBlows); return true;
    default: return false;
  }
}
}  // namespace Technique0to25
