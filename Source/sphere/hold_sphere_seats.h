// Where a held body or object sits against its holder, for a holder facing left.
#pragma once

class Status;

// A seat: x and height offsets in pixels. A height from the holder's box is
// 2 × (boxHeight + z); a run bonus adds 2 to x while the holder starts a run.
struct HoldSeat {
  short x = 0;
  short z = 0;
  bool fromHeight = false;
  bool runBonus = false;
};

// A hold kind has a table that gives a seat, a table without a seat for this held kind,
// or no table at all.
enum HoldSeatResult { HoldSeatNoTable, HoldSeatBlank, HoldSeatFound };

// The kinds whose seat depends on the held kind alone (3, 4, 20-23, 56-58, 63, 80, 81,
// 111-115, 156-159, 187-191), technique 154 moving the blades of kinds 3 and 20.
HoldSeatResult HoldSeatByHeldKind(short holdKind, const Status& held, const Status& taker, HoldSeat* seat);
// The kinds with one seat for every held kind, or for one held kind only.
HoldSeatResult HoldSeatFixed(short holdKind, const Status& held, HoldSeat* seat);
