// The take-part grids shared by the versus character, family and imported character pages.
#include <cstddef>
#include <string>
#include <vector>

#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/versus/duel_lists.h"

namespace {

// The clamp by one step back; an empty list holds the cursor at 0.
void clampGrid(int& cursor, int rows, int step, int press) {
  if (rows <= 0) {
    cursor = 0;
    return;
  }
  MenuClampCursor(cursor, 0, rows - 1, step, press);
}

}  // namespace

// Rows of the second table are the tail of the offered list, so the bound is the difference of the
// two sizes: with 30 offered and 8 in the second table, positions 22 and up belong to it. Both
// sizes become int first, so the subtraction cannot wrap.
bool DuelMainCharaIsSecond(const CScreenStage& s, int position) {
  return position >= static_cast<int>(s.duelMainCharas.size()) - static_cast<int>(s.duelCharaData2.size());
}

// Appends full-width spaces until the name holds at least 10 bytes; a longer name comes back
// uncut.
std::string DuelPaddedName(std::string name) {
  while (name.size() / 2 < 5) name += "　";
  return name;
}

void MoveDuelGridCursor(CScreenStage& s, const MenuInput& in, int rows) {
  s.cursor += StepWithRepeat(s.repeatY, in.yPush, in.yHold);
  // Clamped between the two axes, so the sideways jump of a whole column starts from a valid row.
  clampGrid(s.cursor, rows, 1, in.yPush);
  s.cursor += StepWithRepeat(s.repeatX, in.xPush, in.xHold, DuelGridRows);
  clampGrid(s.cursor, rows, DuelGridRows, in.xPush);
}

void ToggleDuelFlags(const MenuInput& in, int cursor, std::vector<bool>& flags, int rows) {
  if (rows <= 0) return;
  if (in.confirm) {
    // The row count and the flag list come in separately, so the cursor must lie inside both.
    if (cursor < 0 || cursor >= rows || static_cast<std::size_t>(cursor) >= flags.size()) return;
    flags[static_cast<std::size_t>(cursor)] = !flags[static_cast<std::size_t>(cursor)];
    MenuSelectSound();
  } else if (in.select) {
    // Only a fully lit list is switched off; on, off, on becomes all on, and the next press clears
    // it.
    bool all = true;
    for (bool on : flags) all = all && on;
    flags.assign(flags.size(), !all);
    MenuSelectSound();
  }
}

void DrawDuelGrid(CScreenStage& s, const DuelGrid& grid, int rows, const std::vector<bool>& flags,
                  const std::function<std::string(int)>& text) {
  const int perPage = grid.columns * DuelGridRows;
  const int cursor = s.cursor < 0 ? 0 : s.cursor;
  // Integer division finds the page start: with 20 entries to a page, cursor 27 gives 20.
  const int first = cursor / perPage * perPage;
  for (int k = first; k < first + perPage && k < rows; ++k) {
    const int column = (k - first) / DuelGridRows;
    const bool on = static_cast<std::size_t>(k) < flags.size() && flags[static_cast<std::size_t>(k)];
    MenuFontText(s, on ? FontWhite : FontGrey, text(k), grid.firstX + grid.columnWidth * column,
                 128 + 32 * ((k - first) % DuelGridRows));
  }
  if (rows <= 0) return;
  const int mark = cursor % perPage;
  MenuBlinkCursor(s, grid.firstX - 16 + grid.columnWidth * (mark / DuelGridRows), 128 + 32 * (mark % DuelGridRows),
                  true);
}
