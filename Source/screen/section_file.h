// Reading of the game's text tables ("section files"): lines in Shift-JIS, sections
// between "#NAME" "START#" and "#NAME" "END#" marker lines, rows of a label and fields
// each closed by a comma, fields that hold "-"-separated lists. All work is on bytes.
#pragma once

#include <bit>
#include <cstddef>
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

// Where either of two byte values stands in `bytes` (the same value twice to look for
// one), a block of 64 bytes at a time.
class ByteFinder {
 public:
  ByteFinder(std::string_view bytes, char byte, char otherByte) : bytes_(bytes), byte_(byte), otherByte_(otherByte) {}
  // The places in the next block of 64 bytes that holds either byte, one bit each, and
  // where that block begins; 0 when there is none left.
  std::uint64_t NextBlock(std::size_t& block);

 private:
  static constexpr std::size_t kBlock = 64;
  std::string_view bytes_;
  char byte_, otherByte_;
  std::size_t next_ = 0;  // where the next block begins
};

// The same lines handed to `line` one at a time, in order, none of them kept: for a
// reader that needs a few of a large file's lines. A view lasts until the next call.
template <class Visit>
void ForEachTextLine(std::string_view bytes, Visit&& line, std::size_t maxLineLength = kMaxLineLength) {
  ByteFinder lineFeeds(bytes, '\n', '\n');
  std::size_t start = 0;
  std::size_t block = 0;
  while (std::uint64_t places = lineFeeds.NextBlock(block)) {
    for (; places; places &= places - 1) {
      const std::size_t lf = block + static_cast<std::size_t>(std::countr_zero(places));
      std::size_t length = lf - start;
      if (length > 0 && bytes[lf - 1] == '\r') --length;
      if (length > maxLineLength) return;
      line(std::string_view(bytes.data() + start, length));
      start = lf + 1;
    }
  }
  // A last line without its LF.
  if (start < bytes.size() && bytes.size() - start <= maxLineLength) line(bytes.substr(start));
}
template <class Visit>
void ForEachCrLfLine(std::string_view bytes, Visit&& line, ZeroBytes zeroBytes = ZeroBytes::kDrop) {
  // A line ends at an LF whose byte before it is a CR: a zero byte between them parts them,
  // dropped or not. A line that holds a dropped zero byte is read without it and then cut
  // before the first CR LF it holds (a pair it parted).
  ByteFinder stops(bytes, '\n', zeroBytes == ZeroBytes::kDrop ? '\0' : '\n');
  bool dropZeros = false;  // the line holds a zero byte to drop
  std::string withoutZeros;
  std::size_t start = 0;
  std::size_t block = 0;
  while (std::uint64_t places = stops.NextBlock(block)) {
    for (; places; places &= places - 1) {
      const std::size_t at = block + static_cast<std::size_t>(std::countr_zero(places));
      if (bytes[at] == '\0') {
        dropZeros = true;
        continue;
      }
      if (at == 0 || bytes[at - 1] != '\r') continue;
      std::string_view text(bytes.data() + start, at - 1 - start);
      if (dropZeros) {
        if (withoutZeros.size() < at + 1 - start) withoutZeros.resize(at + 1 - start);
        char* const kept = withoutZeros.data();
        std::size_t count = 0;
        for (std::size_t from = start; from <= at; ++from) {
          kept[count] = bytes[from];
          count += bytes[from] != '\0';
        }
        std::size_t pair = 0;  // the line ends in a pair, so there is one
        while (kept[pair] != '\r' || kept[pair + 1] != '\n') ++pair;
        text = std::string_view(kept, pair);
        dropZeros = false;
      }
      line(text);
      start = at + 1;
    }
  }
}
// The text-mode lines of a file; nothing when the file cannot be opened or is larger
// than `maxBytes`.
std::optional<std::vector<std::string>> ReadTextLines(const std::string& path, std::size_t maxBytes);

// The first part of a cut (below), without cutting the rest: field 0 of a row. The text
// before the first separator is no part; without one the whole text is the first part.
// (A loop of its own: most rows are a few bytes, where a call to memchr costs more.)
inline std::string_view FirstField(std::string_view text, char separator = ',') {
  std::size_t label = 0;
  while (label < text.size() && text[label] != separator) ++label;
  if (label == text.size()) return text;
  std::size_t end = label + 1;
  while (end < text.size() && text[end] != separator) ++end;
  return std::string_view(text.data() + label + 1, end - label - 1);
}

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

// A section's markers looked for as a file's lines go by, one at a time, none of them
// kept: where the last of each stands so far.
class SectionSearch {
 public:
  explicit SectionSearch(std::string_view name);
  enum class Seen { kStartMarker, kEndMarker, kOther };
  // What the next line is to the section.
  Seen Next(std::string_view line) {
    const int index = lineCount_++;
    // A marker begins with '#': that byte tells most lines apart at once.
    if (line.empty() || line[0] != '#') return Seen::kOther;
    if (IsMarker(line, startMarker_)) {
      range_.start = index;
      range_.startFound = true;
      return Seen::kStartMarker;
    }
    if (IsMarker(line, endMarker_)) {
      range_.end = index;
      range_.endFound = true;
      return Seen::kEndMarker;
    }
    return Seen::kOther;
  }
  const Range& range() const { return range_; }
  // How many lines went by: the index of the next one.
  int lineCount() const { return lineCount_; }

 private:
  // Whether `line` is `marker`. Markers of one length differ soonest just before their
  // last '#' ("START#" against "END#"), so that byte is looked at first.
  static bool IsMarker(std::string_view line, std::string_view marker) {
    return line.size() == marker.size() && line[line.size() - 2] == marker[marker.size() - 2] && line == marker;
  }

  std::string startMarker_, endMarker_;
  Range range_;
  int lineCount_ = 0;
};
Range Find(const std::vector<std::string>& lines, std::string_view name);
// The rows of a section, in file order.
std::vector<std::string> Rows(const std::vector<std::string>& lines, std::string_view name);

// A single-row section as the lines go by: the one line right after the last start marker
// so far (without a start marker: the file's second line), or nothing when there is no
// such line.
class SingleRowScan {
 public:
  explicit SingleRowScan(std::string_view name) : search_(name) {}
  void Next(std::string_view line) {
    if (takeNext_) afterStart_ = std::string(line);
    takeNext_ = false;
    if (search_.lineCount() == 1) second_ = std::string(line);
    if (search_.Next(line) == SectionSearch::Seen::kStartMarker) {
      afterStart_.reset();
      takeNext_ = true;
    }
  }
  const std::optional<std::string>& Row() const { return search_.range().startFound ? afterStart_ : second_; }

 private:
  SectionSearch search_;
  std::optional<std::string> second_, afterStart_;
  bool takeNext_ = false;
};
std::optional<std::string> SingleRow(const std::vector<std::string>& lines, std::string_view name);

// A text section as the lines go by, none of them kept: field 0 of every row joined with
// nothing between them, up to its first `maxBytes` bytes. The rows after the last start
// marker so far are joined; each end marker takes them as they stand (a copy of up to
// `maxBytes`).
class TextSectionScan {
 public:
  TextSectionScan(std::string_view name, std::size_t maxBytes) : search_(name), maxBytes_(maxBytes) {}
  void Next(std::string_view line) {
    const SectionSearch::Seen seen = search_.Next(line);
    if (seen != SectionSearch::Seen::kOther)
      Marker(seen, line);
    else if (rows_.size() < maxBytes_ && search_.lineCount() > 1)
      Row(line);
  }
  // The text: empty unless an end marker follows the last start marker.
  std::string_view Text() const { return search_.range().rows() > 0 ? std::string_view(text_) : std::string_view(); }

 private:
  // A marker line: a start marker begins the rows anew; an end marker takes them as
  // they stand and is a row itself for an end marker after it.
  void Marker(SectionSearch::Seen seen, std::string_view line);
  // A row while the text has room (never the first line, which without a start marker
  // stands for one).
  void Row(std::string_view line) {
    const std::string_view field = FirstField(line);
    if (!field.empty()) rows_.append(field.substr(0, maxBytes_ - rows_.size()));
  }

  SectionSearch search_;
  std::size_t maxBytes_;
  std::string rows_;  // field 0 of the rows since the last start marker (without one: since the second line)
  std::string text_;  // `rows_` as they stood at the last end marker
};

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
