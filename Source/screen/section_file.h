// Reading of the game's text tables ("section files"): lines in Shift-JIS, sections
// between "#NAME" "START#" and "#NAME" "END#" marker lines, rows of a label and fields
// each closed by a comma, fields that hold "-"-separated lists. All work is on bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace SectionFile {

// The longest line the text reading keeps; a longer line ends the reading of its file.
constexpr std::size_t kMaxLineLength = 511;

// Lines as a text-mode read gives them: a line ends at LF, a CR right before the LF is
// dropped, a last line without LF is kept, and a line of more than `maxLineLength`
// characters ends the reading (it and every later line are lost).
std::vector<std::string> SplitTextLines(std::string_view bytes, std::size_t maxLineLength = kMaxLineLength);
// What the byte-wise reading does with a zero byte.
enum class ZeroBytes { kDrop, kKeep };
// Lines of the byte-wise reading: a line is everything before a CR LF pair (zero bytes
// are dropped unless kept); the bytes after the last CR LF pair are not kept.
std::vector<std::string> SplitCrLfLines(std::string_view bytes, ZeroBytes zeroBytes = ZeroBytes::kDrop);

// The same lines handed to `line` one at a time, in order, none of them kept: for a
// reader that needs a few of a large file's lines. A view lasts until the next call.
template <class Visit>
void ForEachTextLine(std::string_view bytes, Visit&& line, std::size_t maxLineLength = kMaxLineLength) {
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t lf = bytes.find('\n', pos);
    std::string_view text = bytes.substr(pos, lf == std::string_view::npos ? std::string_view::npos : lf - pos);
    if (lf != std::string_view::npos && !text.empty() && text.back() == '\r') text.remove_suffix(1);
    if (text.size() > maxLineLength) break;
    line(text);
    if (lf == std::string_view::npos) break;
    pos = lf + 1;
  }
}
template <class Visit>
void ForEachCrLfLine(std::string_view bytes, Visit&& line, ZeroBytes zeroBytes = ZeroBytes::kDrop) {
  std::string text;
  int previous = -1;
  int current = -1;
  for (char c : bytes) {
    previous = current;
    unsigned char b = static_cast<unsigned char>(c);
    current = b == 0 && zeroBytes == ZeroBytes::kDrop ? -1 : b;  // a dropped zero byte reads as nothing
    if (previous == '\r' && current == '\n') {
      text.push_back('\n');
      std::size_t pair = text.find("\r\n");
      if (pair != std::string::npos) text.resize(pair);
      line(std::string_view(text));
      text.clear();
    } else if (current != -1) {
      text.push_back(static_cast<char>(current));
    }
  }
}
// The text-mode lines of a file; nothing when the file cannot be opened or is larger
// than `maxBytes`.
std::optional<std::vector<std::string>> ReadTextLines(const std::string& path, std::size_t maxBytes);

// Where a section stands: the LAST line equal to its start marker (0 when there is
// none) and the LAST line equal to its end marker (1 when there is none).
struct Range {
  int start = 0;
  int end = 1;
  bool startFound = false;
  bool endFound = false;
  // Number of rows between the markers, never negative.
  int rows() const { return end - start - 1 > 0 ? end - start - 1 : 0; }
  // Index of row r in the lines.
  int line(int r) const { return start + 1 + r; }
};
Range Find(const std::vector<std::string>& lines, std::string_view name);
// The rows of a section, in file order.
std::vector<std::string> Rows(const std::vector<std::string>& lines, std::string_view name);
// The one line right after the start marker (without a start marker: the second line
// of the file), or nothing when the file has no such line.
std::optional<std::string> SingleRow(const std::vector<std::string>& lines, std::string_view name);

// The fields of a row: the text before the first comma (the label) is skipped, every
// text between two commas is a field, and so is the text after the last comma. A row
// without a comma is one field holding the whole row.
std::vector<std::string> SplitRow(std::string_view row);
// The same cut at any separator, as views into `text`.
std::vector<std::string_view> Cut(std::string_view text, char separator);
// The elements of a list field, by the same rule with "-".
std::vector<std::string> SplitList(std::string_view text);

// Decimal numbers of a list: skip-empty (empty elements are not stored) and drop-last
// (every element stored, then the last one removed).
std::vector<std::int32_t> SkipEmptyList(std::string_view text);
std::vector<std::int32_t> DropLastList(std::string_view text);
// A number row: every field converted (the empty field after the closing comma gives
// 0), then the last number removed, so a row written with its closing comma keeps
// exactly its numbers.
std::vector<std::int32_t> NumberRow(std::string_view row);
// The fields of a data line: every text between two commas (the text before the first
// comma is its label, the text after the last one no field).
std::vector<std::string_view> CommaFields(std::string_view line);
// The values of a data line read the atol way: its CommaFields, empty ones giving 0.
std::vector<std::int32_t> CommaValues(std::string_view line);

}  // namespace SectionFile
