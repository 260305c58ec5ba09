// The two voicing marks of the name-entry keyboard: hiragana only, each glyph at most once
// on the left of a table, so a mark pressed twice turns the kana back.
#include <cstddef>
#include <string>

#include "screens/setup/name_grid.h"

namespace {

// Glyph k of `from` becomes glyph k of `to`.
struct MarkTable {
  const char* from;
  const char* to;
};

const MarkTable kVoiced = {
    "かきくけこさしすせそたちつてとはひふへほがぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽ",
    "がぎぐげござじずぜぞだぢづでどばびぶべぼかきくけこさしすせそたちつてとはひふへほばびぶべぼ",
};
const MarkTable kSemiVoiced = {
    "はひふへほばびぶべぼぱぴぷぺぽ",
    "ぱぴぷぺぽぱぴぷぺぽはひふへほ",
};

// The marked form of a glyph; empty when the table has no rule for it.
std::string marked(const MarkTable& table, const std::string& glyph) {
  if (glyph.size() != 2) return std::string();
  const std::string from = table.from;
  for (std::size_t at = 0; at + 1 < from.size(); at += 2) {
    if (from.compare(at, 2, glyph) == 0) return std::string(table.to).substr(at, 2);
  }
  return std::string();
}

bool applyMark(const MarkTable& table, std::string& name, int pos, std::string& token) {
  token = NameGlyphAt(name, pos);
  const std::string result = marked(table, token);
  if (result.empty()) return false;
  NameWriteGlyph(name, pos, result);
  return true;
}

}  // namespace

bool NameVoice(std::string& name, int& pos, std::string& token) {
  // After a letter the position stands on the blank behind it: the mark goes back onto it.
  if (NameGlyphAt(name, pos) == "　" && pos > 0) --pos;
  return applyMark(kVoiced, name, pos, token);
}

bool NameSemiVoice(std::string& name, int pos, std::string& token) { return applyMark(kSemiVoiced, name, pos, token); }
