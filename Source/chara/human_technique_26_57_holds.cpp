// Techniques 26 to 57 that move what the fighter holds: the wheel throw, the devil chain,
// the choke throw, the dropping slam and the screw pile.
#include "chara/human.h"
#include "chara/human_technique_26_57.h"
#include "chara/human_timeline.h"
#include "chara/status.h"
#include "engine/audio.h"

namespace {
using namespace Technique26to57;

// だいしゃりんなげ: the swing repeats its rows 8 to 1 while the fighter rises.
constexpr Row kWheelSwing[] = {
    {.count = 16, .events = EventGuard, .guard = 4, .take = 73, .sound = SoundWeapon01},
    {.count = 14, .take = 74},
    {.count = 12, .events = EventHit, .take = 75},
    {.count = 10, .take = 76},
    {.count = 8, .events = EventClearHits | EventHit, .take = 73, .sound = SoundWeapon01},
    {.count = 6, .take = 74},
    {.count = 4, .take = 75},
    {.count = 2, .take = 76},
};

void wheelSwing(Human& h) {
  Status& s = *h.status;
  if (s.count <= 0) s.count = 8;
  RunTimeline(h, kWheelSwing);
  if (s.moveZ > 0 || s.actionStart) return;
  s.attackType = -(AttackTechniqueBase + 33);
  ClearAll(h);
}

// The throw itself: one box in its first frame, the release and one more box in its second.
void wheelThrow(Human& h) {
  Status& s = *h.status;
  if (!h.hitSpheres.empty()) {
    End(s);
    s.takeType = HoldLimp;
    TimelineClearHits(h);
  }
  TimelineHit(h);
}

// でびるちぇーん: the chain weight is swung and let go toward a fresh aim point.
void devilChain(Human& h) {
  Status& s = *h.status;
  if (s.count == 9) {
    s.aimLinkRequest = true;
    s.targetX = 0;
    s.targetY = 0;
    s.targetZ = 0;
  }
  constexpr Row kRows[] = {
      {.count = 30, .take = 64},
      {.count = 26, .events = EventFlip, .take = 65, .runTime = 4},
      {.count = 24, .take = 66},
      {.count = 22, .events = EventFlip, .take = 67},
      {.count = 20, .take = 68},
      {.count = 18, .take = 69},
      {.count = 14, .events = EventGuard, .guard = 8},
      {.count = 10, .take = 70},
      {.count = 8, .take = 71, .sound = SoundPunch},
      {.count = 0, .events = EventEnd | EventClearGuards, .take = 0},
  };
  RunTimeline(h, kRows);
}

// ちっそくとばし: the held one is shaken and thrown.
constexpr Row kChokeThrow[] = {
    {.count = 84, .take = 59},
    {.count = 74, .take = 60, .runTime = 4},
    {.count = 58, .events = EventFlip, .take = 59},
    {.count = 48, .events = EventFlip, .take = 61},
    {.count = 32, .take = 59},
    {.count = 24, .events = EventGuard, .guard = 8},
    {.count = 16, .take = 62, .sound = SoundWeapon01},
    {.count = 0, .events = EventEnd | EventClearGuards, .take = 0},
};

// かそくおとし: the held one is driven into the ground on landing and let go four frames on.
void droppingSlam(Human& h) {
  Status& s = *h.status;
  s.takeType = s.count >= 1 ? 52 : 53;
  if (!Landed(s)) return;
  s.takeType = 54;
  if (h.hitSpheres.empty() && s.count <= 0) {
    s.count = 5;
    TimelineHit(h);
  } else if (s.count == 1) {
    End(s);
    s.takeType = HoldLimp;
    TimelineClearHits(h);
  }
}

// すくりゅーぱいる: turns every 8 frames with the held leg, strikes on landing and bounces once.
void screwPile(Human& h) {
  Status& s = *h.status;
  if (s.count == 8) {
    Flip(s);
  } else if (s.count <= 0) {
    s.count = 16;
    Flip(s);
  }
  int phase = s.count % 16;
  s.takeType = phase >= 9 && phase <= 12 ? 97 : 96;
  if (Landed(s) && h.hitSpheres.empty()) {
    TimelineHit(h);
    s.count = 4;
  }
  if (h.hitSpheres.empty()) return;
  if (s.count == 3) {
    s.takeType = 98;
    s.actionStart = true;
  } else if (s.count <= 1) {
    End(s);
    TimelineClearHits(h);
  }
}
}  // namespace

namespace Technique26to57 {
bool HoldFrame(Human& h) {
  Status& s = *h.status;
  switch (s.attackType) {
    case AttackTechniqueBase + 33: wheelSwing(h); return true;
    case -(AttackTechniqueBase + 33): wheelThrow(h); return true;
    case AttackTechniqueBase + 35: devilChain(h); return true;
    case AttackTechniqueBase + 43: RunTimeline(h, kChokeThrow); return true;
    case AttackTechniqueBase + 45: droppingSlam(h); return true;
    case AttackTechniqueBase + 53: screwPile(h); return true;
    case -(AttackTechniqueBase + 53):
      if (s.count <= 0) End(s);
      return true;
    default: return false;
  }
}
}  // namespace Technique26to57
