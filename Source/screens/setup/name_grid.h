// The keyboard of the name entry: its 17 x 7 cells, what entering a cell and the delete do
// to a name of full-width glyphs (two bytes each, "^2" included), and the two voicing marks.
#pragma once

#include <string>

constexpr int NameLength = 5;
constexpr int NameGridColumns = 17;
constexpr int NameGridRows = 7;

enum NameKey : int {
  NameKeyGlyph = 0,  // writes its glyph
  NameKeyVoiced,
  NameKeySemiVoiced,
  NameKeyForward,
  NameKeyBack,
  NameKeyFinish,
  NameKeyNone,  // column 16 of rows 4-6, where the grid has no cell
};

struct NameCell {
  NameKey key = NameKeyNone;
  std::string glyph;  // the two bytes a glyph cell writes
};

// The cell at (column, row); NameKeyNone outside the grid.
NameCell NameGridCell(int column, int row);

// Glyphs of a name (an odd last byte counts as one).
int NameGlyphCount(const std::string& name);
// The two bytes at letter position `pos`; empty at or past the end.
std::string NameGlyphAt(const std::string& name, int pos);
// Writes a glyph at `pos`: replaces the one there, or appends it at the end. A position
// further out is first reached with blanks, so nothing is written past the name's end.
void NameWriteGlyph(std::string& name, int pos, const std::string& glyph);

// What an entry did: `advance` when the common entry step (pose, sound) follows, which has
// already moved the position on by one; `finish` for the finish cell.
struct NameEntryResult {
  bool advance = false;
  bool finish = false;
};
// Enters a cell at letter position `pos`; `token` holds the glyph a mark key examined.
NameEntryResult NameEnterCell(std::string& name, int& pos, const NameCell& cell, std::string& token);
// The delete: a blank over the glyph at `pos` itself, then one position back.
void NameDelete(std::string& name, int& pos);

// The voiced mark: on a blank it first steps back one position. True when it changed a glyph;
// a step back stays even when nothing changed.
bool NameVoice(std::string& name, int& pos, std::string& token);
// The semi-voiced mark works only on the glyph at `pos`. True when it changed it.
bool NameSemiVoice(std::string& name, int pos, std::string& token);

// Fills a name up with blanks to NameLength glyphs as its editing begins.
void NamePad(std::string& name);
// Erases the blanks at the end of a finished name; five blanks leave it empty.
void NameTrim(std::string& name);
