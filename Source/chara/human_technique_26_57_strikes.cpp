// Techniques 26 to 57: the strikes and cuts written as plain timelines, and the two guard
// stances.
#include <span>

#include "chara/human.h"
#include "chara/human_technique_26_57.h"
#include "chara/status.h"
#include "engine/audio.h"

namespace {
using namespace Technique26to57;

// Plays strikes whose course follows a falling count. StrikeFrame hands the table for the current
// attackType to RunTimeline each frame and answers true, or false for a type outside this family.
// An attack table reads from top to bottom as guard zone, boxes, follow-up windows, then the end
// at 0. Two strikes also check for touchdown after their rows, and the two stances clear their
// zones every frame. kEndAll closes the tables that must leave neither zone nor box behind.
constexpr unsigned kEndAll = EventEnd | EventClearAll;

// おにすぺしゃる: a jump with two cuts, ended by its count.
constexpr Row kDemonSpecial[] = {
    {.count = 20, .events = EventGuard, .guard = 4},
    {.count = 16, .events = EventHit, .take = 77},
    {.count = 14, .take = 78},
    {.count = 12, .take = 79},
    {.count = 10, .take = 78},
    {.count = 8, .events = EventFlip | EventClearHits | EventHit, .take = 77},
    {.count = 6, .take = 78},
    {.count = 4, .take = 79},
    {.count = 3, .events = EventChainOpen},
    {.count = 2, .take = 78},
    {.count = 1, .events = EventWeaponFollowUp},
    {.count = 0, .events = kEndAll, .take = 2},
};

// まっはちょっぷ: three quick chops.
constexpr Row kMachChop[] = {
    {.count = 14, .events = EventGuard, .guard = 4},
    {.count = 12, .sound = SoundPunch},
    {.count = 10, .events = EventHit},
    {.count = 8, .events = EventClearHits, .runTime = 4, .sound = SoundPunch},
    {.count = 6, .events = EventHit},
    {.count = 4, .events = EventClearHits, .sound = SoundPunch},
    {.count = 2, .events = EventHit},
    {.count = 0, .events = kEndAll | EventPunchFollowUp},
};

// ぶーめらんなげ: the carried thing is thrown; a small weapon winds up once more first.
constexpr Row kBoomerangSmall[] = {
    {.count = 16, .events = EventGuard, .guard = 8, .take = 3},
    {.count = 12, .take = 20},
    {.count = 8, .take = 29, .runTime = 4},
    {.count = 0, .events = EventEnd | EventClearGuards},
};
// Without the small table's step at 12, hold state 3 stays until 29 replaces it at count 8.
// Neither table has a hit event, and both end by clearing guard zones only.
constexpr Row kBoomerangLarge[] = {
    {.count = 16, .events = EventGuard, .guard = 8, .take = 3},
    {.count = 8, .take = 29, .runTime = 4},
    {.count = 0, .events = EventEnd | EventClearGuards},
};

// どすくらっしゅ: two cuts with the long sword.
constexpr Row kDosuCrush[] = {
    {.count = 24, .events = EventGuard, .guard = 8, .take = 46},
    {.count = 22, .take = 47},
    {.count = 20, .take = 48},
    {.count = 18, .take = 49},
    {.count = 16, .events = EventHit, .take = 50},
    {.count = 14, .take = 51, .runTime = 20},
    {.count = 12, .events = EventClearHits | EventHit, .take = 46},
    {.count = 10, .take = 47},
    {.count = 8, .take = 48},
    {.count = 6, .take = 49},
    {.count = 4, .take = 50},
    {.count = 3, .events = EventChainOpen},
    {.count = 2, .take = 51},
    {.count = 1, .events = EventWeaponFollowUp},
    {.count = 0, .events = kEndAll, .take = 2},
};

// きあいだ
constexpr Row kKiaiDa[] = {
    {.count = 40, .take = 56},
    {.count = 24, .events = EventGuard, .guard = 8, .take = 57, .sound = SoundSpecial07},
    {.count = 16, .events = EventHit, .take = 58, .runTime = 4},
    {.count = 3, .events = EventChainOpen},
    {.count = 0, .events = kEndAll, .take = 2},
};

// だぶるらりあっと: one box, the fighter turning all the while.
constexpr Row kDoubleLariat[] = {
    {.count = 40, .events = EventFlip | EventGuard, .guard = 4},
    {.count = 36, .events = EventHit},
    {.count = 32, .events = EventFlip},
    {.count = 20, .events = EventFlip, .runTime = 1},
    {.count = 12, .events = EventFlip},
    {.count = 8, .events = EventFlip},
    {.count = 4, .events = EventFlip},
    {.count = 0, .events = kEndAll | EventPunchFollowUp},
};

// じゃんぷあっぱー, bare and with the iron knuckle.
constexpr Row kJumpUpper[] = {
    {.count = 21, .events = EventGuard, .guard = 4, .sound = SoundWeapon01},
    {.count = 17, .events = EventHit, .runTime = 4},
    {.count = 3, .events = EventChainOpen},
    {.count = 1, .events = EventPunchFollowUp},
    {.count = 0, .events = kEndAll},
};
// Keeps the beat of the bare form, guard at 21, hit at 17, chain at 3, so a timing change to one
// usually belongs in both. The follow-up at 1 is a weapon one instead of a punch.
constexpr Row kKnuckleUpper[] = {
    {.count = 21, .events = EventGuard, .guard = 4, .take = 42, .sound = SoundWeapon01},
    {.count = 17, .events = EventHit, .take = 43, .runTime = 4},
    {.count = 13, .take = 45},
    {.count = 3, .events = EventChainOpen},
    {.count = 1, .events = EventWeaponFollowUp},
    {.count = 0, .events = kEndAll, .take = 2},
};

// つばめがえし: open to a follow-up from its first frame; the hold states only while holding.
constexpr unsigned kHeld = EventTakeIfHolding;
// The chain opens eight counts before the hit at 20; the other tables here that open one wait
// until 3. kHeld is on the closing row too, so empty hands are not given hold state 2.
constexpr Row kSwallowCut[] = {
    {.count = 28, .events = EventChainOpen | EventGuard | kHeld, .guard = 8, .take = 80},
    {.count = 20, .events = EventHit | kHeld, .take = 188},
    {.count = 16, .events = kHeld, .take = 189},
    {.count = 12, .events = kHeld, .take = 190},
    {.count = 8, .events = kHeld, .take = 191},
    {.count = 0, .events = kEndAll | kHeld, .take = 2},
};

// うまいばんと and すとーんがーど: the collisions restart them; they keep no zones of their own.
constexpr Row kBunt[] = {
    {.count = 6, .runTime = 4},
    {.count = 3, .events = EventChainOpen},
    {.count = 0, .events = EventEnd, .take = 2},
};
constexpr Row kStoneGuard[] = {
    {.count = 25, .runTime = 8},
    {.count = 10, .runTime = 8},
    {.count = 3, .events = EventChainOpen},
    {.count = 0, .events = EventEnd},
};

void guardStance(Human& h, bool bunt) {
  // Written before the timeline so that a row can override it: at count 0 the bunt row's 2
  // replaces 63. Set afterwards, 63 would win.
  if (bunt) h.status->takeType = 63;
  // The tables hold 3 and 4 rows and so are different array types; the spans give both branches
  // one type.
  RunTimeline(h, bunt ? std::span<const Row>(kBunt) : std::span<const Row>(kStoneGuard));
  // Done every frame, after the rows, which is why the 0 rows carry EventEnd without a clear
  // event.
  ClearAll(h);
}

// A cut that meets the ground on the way down ends there.
void endOnTouchdown(Human& h, short take) {
  Status& s = *h.status;
  if (!LandsFromJump(s)) return;
  // Ending here skips the rows still to come: a sword cut landing at count 10 never reaches the
  // chain opening at 3 or the follow-up at 1.
  End(s);
  if (take >= 0) s.takeType = take;
  ClearAll(h);
}
}  // namespace

namespace Technique26to57 {
bool StrikeFrame(Human& h) {
  Status& s = *h.status;
  switch (s.attackType) {
    case AttackTechniqueBase + 31: RunTimeline(h, kDemonSpecial); return true;
    case AttackTechniqueBase + 34: RunTimeline(h, kMachChop); return true;
    case AttackTechniqueBase + 37:
      RunTimeline(h, s.carryType > 10 ? std::span<const Row>(kBoomerangSmall) : std::span<const Row>(kBoomerangLarge));
      return true;
    case AttackTechniqueBase + 41:
      RunTimeline(h, kDosuCrush);
      // Must follow the timeline to have the last word: on a touchdown at count 12 the row has
      // just made a new box and set hold state 46, and this clears the box and sets 2.
      endOnTouchdown(h, 2);
      return true;
    case AttackTechniqueBase + 42: RunTimeline(h, kKiaiDa); return true;
    case AttackTechniqueBase + 52:
      RunTimeline(h, kDoubleLariat);
      endOnTouchdown(h, -1);
      return true;
    case AttackTechniqueBase + 54: RunTimeline(h, kJumpUpper); return true;
    case -(AttackTechniqueBase + 54): RunTimeline(h, kKnuckleUpper); return true;
    case AttackTechniqueBase + 55: RunTimeline(h, kSwallowCut); return true;
    case AttackTechniqueBase + 44:
    case -(AttackTechniqueBase + 44):
    case AttackTechniqueBase + 51:
    case -(AttackTechniqueBase + 51):
      // Either sign of a stance runs the same table; the test only tells 44 from 51.
      guardStance(h, s.attackType == AttackTechniqueBase + 44 || s.attackType == -(AttackTechniqueBase + 44));
      return true;
    default: return false;
  }
}
}  // namespace Technique26to57
