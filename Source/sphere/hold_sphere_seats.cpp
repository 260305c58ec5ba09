// The seat of this frame's hold kind: carried at rest by the holder's situation, held by
// the holder's situation alone, or from the tables by held kind.
#include <iterator>

#include "chara/status.h"
#include "chara/weapon_states.h"
#include "sphere/hold_sphere.h"
#include "sphere/hold_sphere_rules.h"
#include "sphere/hold_sphere_seats.h"
#include "stage/stage.h"

namespace {
// Finds the seat of the held one for the current holdType and writes it to the zone as seatOffsetX
// and holdOffsetZ. HoldSeatOffset asks the carry or situation rows first, then HoldSeatByHeldKind
// and HoldSeatFixed, stopping at the first that knows the kind. A blank result keeps the zone's
// earlier offsets; a kind unknown to all of them returns false. In the rows, kUntested marks a
// situation that has no seat of its own.
constexpr HoldSeat kUntested = {-32768, 0};

// Carried at rest, by held kind. Blades and the chain test the air and landing last.
struct CarryRow {
  // Unused slots are filled with 0, which the search in carrySeat skips.
  short heldKinds[4];
  bool bladeOrder;
  // This is the order of the initialisers in kCarry, not the order of the tests.
  HoldSeat landing, hitFront, hitBack, stunned, takingUp, inAir, otherwise;
};
// Rows without bladeOrder may leave inAir as kUntested because carrySeat reads it only for blade
// order. A row that sets bladeOrder needs a real seat there.
constexpr CarryRow kCarry[] = {
    {{2}, false, {-10, 0}, {-8, 38}, {-28, 26}, {-12, 12}, {-26, 24}, kUntested, {0, 0, true, true}},
    {{3, 4, 5}, false, {-10, 0}, {-16, 28}, {-32, 8}, {-16, 4}, {-22, 8}, kUntested, {0, 0, true, true}},
    {{6}, false, {-8, 0}, {-6, 20}, {-24, 8}, {-16, 4}, {-30, 8}, kUntested, {8, -3, true, true}},
    {{11, 14, 16, 17}, false, {-6, 8}, {10, 34}, {-28, 30}, {-8, 16}, {-16, 26}, kUntested, {0, -15, true}},
    {{12}, true, {-4, 8}, {22, 34}, {-24, 18}, {-18, 0}, {-24, 20}, {18, 22}, {14, -16, true}},
    {{13}, true, {-6, 6}, {26, 34}, {-24, 18}, {-12, 0}, {-32, 20}, {16, -17, true}, {18, -15, true}},
    {{15}, true, {14, 2}, {22, 14}, {-8, 14}, {2, 10}, {0, 14}, {18, -31, true}, {18, -29, true}},
};

// Held by the holder's situation alone; kinds 31 and 32 seat only the cart.
struct SituationRow {
  short holdKind;
  // The two hit seats and otherwise are used without a check, so they must be real seats in each
  // row.
  HoldSeat hitFront, hitBack, stunned, inAir, landing, otherwise;
};
constexpr SituationRow kSituations[] = {
    {6, {-24, 14}, {-40, 14}, kUntested, kUntested, kUntested, {-32, 14}},
    {31, {30, 0}, {14, 0}, kUntested, {-6, 18}, {24, 0}, {22, 0}},
    {32, {-30, 0}, {-44, 0}, {-30, 0}, {2, 6}, {-20, 0}, {-50, 0}},
    {33, {4, 0}, {-8, 0}, kUntested, kUntested, kUntested, {0, 0}},
    {35, {8, 38}, {-18, 38}, kUntested, {0, 34}, {-6, 20}, {0, 38}},
    {36, {6, 64}, {-8, 62}, kUntested, kUntested, {-6, 48}, {0, 64}},
    {72, {8, 30}, {-18, 30}, kUntested, {0, 26}, {-6, 12}, {0, 30}},
    {83, {-24, 12}, {-40, 12}, kUntested, kUntested, kUntested, {-32, 12}},
};

// Only x is compared, so no real seat may use -32768 as its x.
bool tested(const HoldSeat& s) { return s.x != kUntested.x; }

HoldSeatResult carrySeat(const Status& held, const Status& t, HoldSeat* seat) {
  // A carried fighter has just two seats, and a hit on the holder does not move it.
  if (held.charaType == CharaTypeHuman) {
    *seat = HolderStunnedOr23(t) && !HolderLanding(t) ? HoldSeat{-16, 4} : HoldSeat{0, 0, true, true};
    return HoldSeatFound;
  }
  for (const CarryRow& r : kCarry) {
    bool mine = false;
    for (short k : r.heldKinds) mine = mine || (k != 0 && k == held.charaType);
    if (!mine) continue;
    const HoldSeat& hit = HolderHitFront(t) ? r.hitFront : r.hitBack;
    // For ordinary objects landing outranks a hit: kind 3 sits at {-10, 0} even if its holder is
    // hit while landing. Kind 12 in the same case takes its hit seat, {22, 34} from the front.
    if (!r.bladeOrder && HolderLanding(t))
      *seat = r.landing;
    else if (HolderHit(t))
      *seat = hit;
    else if (HolderStunnedOr23(t))
      *seat = r.stunned;
    else if (HolderTakingUp(t))
      *seat = r.takingUp;
    else if (r.bladeOrder && HolderInAir(t))
      *seat = r.inAir;
    else if (r.bladeOrder && HolderLanding(t))
      *seat = r.landing;
    else
      *seat = r.otherwise;
    return HoldSeatFound;
  }
  // Blank rather than no table: the search ends here and the object keeps its earlier offsets.
  return HoldSeatBlank;
}

HoldSeatResult situationSeat(short kind, const Status& held, const Status& t, HoldSeat* seat) {
  for (const SituationRow& r : kSituations) {
    if (r.holdKind != kind) continue;
    if ((kind == 31 || kind == 32) && held.charaType != WeaponCart) return HoldSeatBlank;
    // A hit outranks the rest, and the other situations count only if the row has a seat for them.
    // In the air kind 35 gives {0, 34}, while kind 33 falls through to {0, 0}. Unlike in
    // carrySeat, technique 23 is not treated as a stun, and landing counts even during an attack.
    if (HolderHit(t))
      *seat = HolderHitFront(t) ? r.hitFront : r.hitBack;
    else if (tested(r.stunned) && t.hitType == HitStun)
      *seat = r.stunned;
    else if (tested(r.inAir) && HolderInAir(t))
      *seat = r.inAir;
    else if (tested(r.landing) && (t.movestate == MoveLand || t.movestate == MoveRunLand))
      *seat = r.landing;
    else
      *seat = r.otherwise;
    return HoldSeatFound;
  }
  return HoldSeatNoTable;
}
}  // namespace

bool HoldSeatOffset(HoldSphere& zone, const Status& held, const Status& t) {
  short kind = held.holdType;
  if (kind == 133) return true;
  // These kinds skip the tables and withdraw the reseat request; 176 also fixes the height at 4,
  // while 151 leaves it.
  if (kind == 151 || kind == 176) {
    if (kind == 176) zone.holdOffsetZ = 4;
    zone.reseat = false;
    return true;
  }
  HoldSeat seat;
  // The seat is filled in only for HoldSeatFound, so both other results must return before it is
  // used.
  HoldSeatResult found = kind == TakeCarry ? carrySeat(held, t, &seat) : situationSeat(kind, held, t, &seat);
  if (found == HoldSeatNoTable) found = HoldSeatByHeldKind(kind, held, t, &seat);
  if (found == HoldSeatNoTable) found = HoldSeatFixed(kind, held, &seat);
  if (found == HoldSeatNoTable) return false;
  if (found == HoldSeatBlank) return true;
  // r: a holder at the start of its run carries its load 2 further forward.
  int run = t.movestate == MoveRun && t.count < 5 && t.runTime == 0 ? 2 : 0;
  // Kind 6 carried at rest has x 8, or 10 at the start of a run. With a boxHeight of 40 its height
  // is 2 * (40 - 3) = 74.
  zone.seatOffsetX = seat.x + (seat.runBonus ? run : 0);
  zone.holdOffsetZ = seat.fromHeight ? 2.0 * (t.boxHeight + seat.z) : seat.z;
  return true;
}
