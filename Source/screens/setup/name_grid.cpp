// The cells of the name-entry keyboard and what an entry and the delete write.
#include "screens/setup/name_grid.h"

#include <cstddef>

namespace {

constexpr const char* kBlank = "　";

// The glyph cells, two bytes each, row by row; columns 15 and 16 of rows 4-6 and of row 0
// are keys. Blank cells write the full-width space.
const char* const kGlyphRows[NameGridRows] = {
    "あいうえおはひふへほＡＢＣＤＥ",     "かきくけこまみむめもＦＧＨＩＪー…", "さしすせそや　ゆ　よＫＬＭＮＯ！？",
    "たちつてとらりるれろＰＱＲＳＴ心^2", "なにぬねのわ　を　んＵＶＷＸＹ",    "っゃゅょ　ぁぃぅぇぉＺⅡ％（）",
    "０１２３４５６７８９「／，．　",
};

NameKey keyAt(int column, int row) {
  if (row == 0 && column == 15) return NameKeyVoiced;
  if (row == 0 && column == 16) return NameKeySemiVoiced;
  if (row >= 4 && column == 16) return NameKeyNone;
  if (row == 4 && column == 15) return NameKeyForward;
  if (row == 5 && column == 15) return NameKeyBack;
  if (row == 6 && column == 15) return NameKeyFinish;
  return NameKeyGlyph;
}

}  // namespace

NameCell NameGridCell(int column, int row) {
  NameCell cell;
  if (column < 0 || column >= NameGridColumns || row < 0 || row >= NameGridRows) return cell;
  cell.key = keyAt(column, row);
  // Only glyph cells reach the row string. Row 0 holds 15 glyphs, 30 bytes, so column 16 would ask
  // substr for byte 32 and throw; keyAt has to go on turning such cells into keys.
  if (cell.key == NameKeyGlyph)
    cell.glyph = std::string(kGlyphRows[row]).substr(2 * static_cast<std::size_t>(column), 2);
  return cell;
}

int NameGlyphCount(const std::string& name) { return static_cast<int>((name.size() + 1) / 2); }

std::string NameGlyphAt(const std::string& name, int pos) {
  if (pos < 0 || 2 * static_cast<std::size_t>(pos) >= name.size()) return std::string();
  return name.substr(2 * static_cast<std::size_t>(pos), 2);
}

void NameWriteGlyph(std::string& name, int pos, const std::string& glyph) {
  if (pos < 0) return;
  // Position 3 in a name of two glyphs is byte 6 of 4: one blank brings the size to 6, and a
  // replace at the very end appends. Without the filling, replace would throw.
  const std::size_t at = 2 * static_cast<std::size_t>(pos);
  while (name.size() < at) name += kBlank;
  name.replace(at, 2, glyph);
}

NameEntryResult NameEnterCell(std::string& name, int& pos, const NameCell& cell, std::string& token) {
  NameEntryResult result;
  result.advance = true;
  switch (cell.key) {
    case NameKeyGlyph: NameWriteGlyph(name, pos, cell.glyph); break;
    case NameKeyForward: break;
    // The shared step below adds one again, so minus two means one back; from position 0 this
    // leaves -1 for the caller.
    case NameKeyBack: pos -= 2; break;
    case NameKeyFinish:
      result.finish = true;
      result.advance = false;
      break;
    // With か at 0 and the position on the blank at 1, NameVoice steps to 0 and writes が, and the
    // shared step returns to 1.
    case NameKeyVoiced: result.advance = NameVoice(name, pos, token); break;
    case NameKeySemiVoiced: result.advance = NameSemiVoice(name, pos, token); break;
    case NameKeyNone: result.advance = false; break;
  }
  if (result.advance) ++pos;
  return result;
}

void NameDelete(std::string& name, int& pos) {
  NameWriteGlyph(name, pos, kBlank);
  --pos;
}

// Real blanks are needed because NameVoice steps back only from a blank glyph; past the end
// NameGlyphAt gives an empty string, which is not one.
void NamePad(std::string& name) {
  while (NameGlyphCount(name) < NameLength) name += kBlank;
}

void NameTrim(std::string& name) {
  for (int last = NameGlyphCount(name) - 1; last >= 0 && NameGlyphAt(name, last) == kBlank; --last) {
    name.erase(2 * static_cast<std::size_t>(last));
  }
}
