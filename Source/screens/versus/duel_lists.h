// The take-part grids of the versus set-up: offered versus characters, underling families and
// the characters of an opened save, nine rows to a column, each entry with its flag.
#pragma once

#include <functional>
#include <string>
#include <vector>

class CScreenStage;
struct MenuInput;

constexpr int DuelGridRows = 9;
constexpr int DuelMainCharaPageSize = 36;  // 4 columns
constexpr int DuelFamilyPageSize = 18;     // 2 columns
constexpr int DuelImportPageSize = 18;     // 2 columns

// True when entry `position` of duelMainCharas is a row of the second versus table: the
// second table's rows stand last, and both tables number their rows from 0.
bool DuelMainCharaIsSecond(const CScreenStage& s, int position);

// A name followed by "　" up to five full-width characters; a longer name stays whole.
std::string DuelPaddedName(std::string name);

// One frame of a grid cursor over `rows` entries: up and down by one, left and right by a
// column, both held-key repeated; a move that leaves the list is undone, a press that moves
// sounds. On an empty grid the cursor stays at 0.
void MoveDuelGridCursor(CScreenStage& s, const MenuInput& in, int rows);

// A toggles the flag under the cursor; else Select sets all flags, or clears them when all
// are set. Both sound; an empty grid ignores them.
void ToggleDuelFlags(const MenuInput& in, int cursor, std::vector<bool>& flags, int rows);

// One screen page of a grid, the page that holds the cursor: entry k's text at its column's
// x (firstX + columnWidth per column) and row, white when its flag is set and grey when not,
// and the blinking "＞" 16 pixels left of the cursor's entry.
struct DuelGrid {
  int columns = 2;
  int firstX = 32;
  int columnWidth = 320;
};
void DrawDuelGrid(CScreenStage& s, const DuelGrid& grid, int rows, const std::vector<bool>& flags,
                  const std::function<std::string(int)>& text);
