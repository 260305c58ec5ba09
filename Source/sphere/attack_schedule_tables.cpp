// The schedules of the techniques whose box moves during the technique: by the owner's
// count, by its takeType, or (かいてんあたっく) by its spin phase and the box's variant.
#include <climits>

#include "chara/status.h"
#include "sphere/attack_status_tables.h"

namespace {

// Picks the box of a moving technique for the present state of its owner, from one table of value
// ranges. Advance first asks AttackHasSchedule whether the attackType has rows here, then
// AttackScheduledBox for the row that fits. The key of a row says which owner value is compared:
// count, takeType or preserveCount modulo 16. A found row replaces the whole box; with none the
// record keeps the box it had.
enum class Key { Count, TakeType, Spin };

struct ScheduleRow {
  short attackType;
  Key key;
  // Both ends are inclusive; lo equals hi where a single takeType is meant.
  int lo;
  int hi;
  AttackBoxRow box;
  // Tells the two boxes of attackType 170 apart, which have separate rows for the same spin phase.
  int variant = 0;  // Spin rows only
};

// Open ends for a first or last stretch: attackType 115 uses one box up to count 8, zero and
// negative counts included, and another from 9 on.
constexpr int kLow = INT_MIN;
constexpr int kHigh = INT_MAX;

// Order matters, since the first fitting row wins. The full-range row of 133 has to follow its
// narrower ones: count 7 finds the 7 to 8 row, while count 9 falls through to the full range. Keys
// are signed, so -115 needs rows of its own beside 115. Ranges may end: 152 stops at 36, so from
// count 37 the box stays as it was.
const ScheduleRow kSchedules[] = {
    {109, Key::Count, 1, 4, {-1, -6, 11, 13, 15, 23}},
    {109, Key::Count, 17, 20, {-1, -6, 11, 13, 15, 23}},
    {109, Key::Count, 5, 8, {12, -6, 16, 12, 15, 23}},
    {109, Key::Count, 21, 24, {12, -6, 16, 12, 15, 23}},
    {109, Key::Count, 9, 12, {5, -6, 10, 11, 15, 23}},
    {109, Key::Count, 25, 28, {5, -6, 10, 11, 15, 23}},
    {109, Key::Count, 13, 16, {-1, -6, 11, 10, 15, 23}},
    {111, Key::Count, 1, 2, {0, 4, 8, 10, 15, 24}},
    {111, Key::Count, 13, 14, {0, 4, 8, 10, 15, 24}},
    {111, Key::Count, 25, 26, {0, 4, 8, 10, 15, 24}},
    {111, Key::Count, 3, 4, {-6, 4, 10, 12, 15, 24}},
    {111, Key::Count, 15, 16, {-6, 4, 10, 12, 15, 24}},
    {111, Key::Count, 27, 28, {-6, 4, 10, 12, 15, 24}},
    {111, Key::Count, 5, 6, {0, 4, 10, 12, 15, 24}},
    {111, Key::Count, 17, 18, {0, 4, 10, 12, 15, 24}},
    {111, Key::Count, 29, 30, {0, 4, 10, 12, 15, 24}},
    {111, Key::Count, 7, 8, {6, 4, 12, 10, 15, 24}},
    {111, Key::Count, 19, 20, {6, 4, 12, 10, 15, 24}},
    {111, Key::Count, 31, 32, {6, 4, 12, 10, 15, 24}},
    {111, Key::Count, 9, 10, {12, 4, 12, 10, 15, 24}},
    {111, Key::Count, 21, 22, {12, 4, 12, 10, 15, 24}},
    {111, Key::Count, 33, 34, {12, 4, 12, 10, 15, 24}},
    {111, Key::Count, 11, 12, {2, 4, 10, 8, 15, 24}},
    {111, Key::Count, 23, 24, {2, 4, 10, 8, 15, 24}},
    {111, Key::Count, 35, 36, {2, 4, 10, 8, 15, 24}},
    {115, Key::Count, kLow, 8, {15, 8, 15, 10, 8, 27}},
    {115, Key::Count, 9, kHigh, {12, 8, 10, 10, 8, 22}},
    {-115, Key::Count, kLow, 8, {10, 8, 10, 10, 8, 27}},
    {-115, Key::Count, 9, kHigh, {7, 8, 5, 10, 8, 22}},
    {116, Key::Count, kLow, 8, {16, 0, 14, 10, 8, 25}},
    {116, Key::Count, 9, kHigh, {13, 0, 11, 10, 8, 21}},
    {119, Key::TakeType, 24, 24, {-14, 8, -4, 12, 15, 20}},
    {119, Key::TakeType, 25, 25, {-12, 8, 0, 8, 15, 20}},
    {119, Key::TakeType, 26, 26, {6, 8, 8, 6, 15, 20}},
    {119, Key::TakeType, 27, 27, {-8, 8, 0, 8, 15, 20}},
    {119, Key::TakeType, 28, 28, {-1, 8, 2, 8, 15, 20}},
    {133, Key::Count, 3, 4, {-26, -9, -19, 9, 8, 42}},
    {133, Key::Count, 11, 12, {-26, -9, -19, 9, 8, 42}},
    {133, Key::Count, 5, 6, {0, 16, -9, 15, 8, 16}},
    {133, Key::Count, 13, 14, {0, 16, -9, 15, 8, 16}},
    {133, Key::Count, 7, 8, {-26, 16, -17, 7, 8, 42}},
    {133, Key::Count, 15, 16, {-26, 16, -17, 7, 8, 42}},
    {133, Key::Count, kLow, kHigh, {-35, 16, -9, 15, 8, 16}},
    {140, Key::Count, 1, 4, {9, 0, 9, 8, 8, 22}},
    {140, Key::Count, 5, 8, {5, 0, 8, 8, 8, 22}},
    {140, Key::Count, 9, 12, {-9, 0, 8, 8, 8, 22}},
    {140, Key::Count, 13, 16, {2, 10, 8, 8, 8, 22}},
    {140, Key::Count, 17, 20, {5, 2, 8, 8, 8, 22}},
    {141, Key::TakeType, 46, 46, {-20, 18, -6, 16, 8, 22}},
    {141, Key::TakeType, 47, 47, {-16, 24, -2, 10, 8, 20}},
    {141, Key::TakeType, 48, 48, {-12, 18, -4, 10, 8, 20}},
    {141, Key::TakeType, 49, 49, {2, 8, 6, 4, 8, 26}},
    {141, Key::TakeType, 50, 50, {2, 0, 6, 4, 8, 22}},
    {141, Key::TakeType, 51, 51, {-14, 0, -6, 16, 8, 22}},
    {152, Key::Count, kLow, 4, {8, 8, 16, 10, 15, 24}},
    {152, Key::Count, 13, 16, {8, 8, 16, 10, 15, 24}},
    {152, Key::Count, 25, 28, {8, 8, 16, 10, 15, 24}},
    {152, Key::Count, 5, 12, {6, 8, 14, 20, 8, 24}},
    {152, Key::Count, 29, 36, {6, 8, 14, 20, 8, 24}},
    {152, Key::Count, 17, 24, {12, 8, 20, 13, 8, 24}},
    {158, Key::Count, kLow, kHigh, {12, 0, 14, 10, 8, 32}},
    {160, Key::Count, kLow, 30, {12, 0, 20, 8, 8, 40}},
    {160, Key::Count, 31, kHigh, {0, 0, 8, 8, 8, 32}},
    {-160, Key::Count, kLow, 30, {7, 0, 15, 8, 8, 32}},
    {-160, Key::Count, 31, kHigh, {-5, 0, 3, 8, 8, 40}},
    {170, Key::Spin, 0, 0, {14, 5, 10, 0, 8, 18}, 0},
    {170, Key::Spin, 13, 15, {14, 5, 10, 0, 8, 18}, 0},
    {170, Key::Spin, 0, 0, {-20, 5, 0, 10, 8, 18}, 1},
    {170, Key::Spin, 13, 15, {-20, 5, 0, 10, 8, 18}, 1},
    {170, Key::Spin, 1, 4, {-6, 28, 0, 18, 8, 11}, 0},
    {170, Key::Spin, 1, 4, {7, -7, 18, 0, 8, 11}, 1},
    {170, Key::Spin, 5, 8, {9, 30, 0, 18, 8, 10}, 0},
    {170, Key::Spin, 5, 8, {-7, -8, 18, 0, 8, 10}, 1},
    {170, Key::Spin, 9, 12, {13, 12, 12, 0, 8, 18}, 0},
    {170, Key::Spin, 9, 12, {-18, -2, 0, 12, 8, 18}, 1},
};

}  // namespace

// A true result ends Advance even if no row fits the current frame, so the first row added for an
// attackType also shuts it out of the later cases there, such as the swung body and the burst.
bool AttackHasSchedule(int attackType) {
  for (const ScheduleRow& row : kSchedules)
    if (row.attackType == attackType) return true;
  return false;
}

// For example, attackType 170 with preserveCount 35 has phase 3, so variant 0 gets the box at
// offsetX -6, offsetZ 28 and variant 1 the one at 7, -7.
const AttackBoxRow* AttackScheduledBox(int attackType, int variant, const Status& o) {
  for (const ScheduleRow& row : kSchedules) {
    if (row.attackType != attackType) continue;
    // The spin phase is the signed remainder: a negative count off the 16-frame beat matches nothing.
    int value = row.key == Key::Count ? o.count : row.key == Key::TakeType ? o.takeType : o.preserveCount % 16;
    if (row.key == Key::Spin && row.variant != variant) continue;
    if (value >= row.lo && value <= row.hi) return &row.box;
  }
  // Null is not an empty box: Advance then leaves takenOnly alone too, whereas a found row clears
  // it through AttackSetBox.
  return nullptr;
}
