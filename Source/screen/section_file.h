// Reading of the game's text tables ("section files"): lines in Shift-JIS, sections
// between "#NAME" "START#" and "#NAME" "END#" marker lines, rows of a label and fields
// each closed by a comma, fields that hold "-"-separated lists. All work is on bytes.
#pragma once

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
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

// The bytes of a block of `bytes` from `block` on: 64, fewer at the end.
inline std::size_t BlockSize(std::string_view bytes, std::size_t block) {
  return bytes.size() - block < 64 ? bytes.size() - block : 64;
}

// Where either of two byte values stands in the block of `bytes` from `block` on, one bit
// each: bit k for bytes[block + k]. The same value twice looks for one.
inline std::uint64_t Places(std::string_view bytes, std::size_t block, char byte, char otherByte) {
  const std::size_t count = BlockSize(bytes, block);
  std::uint64_t bits = 0;
  std::size_t k = 0;
#if defined(__SSE2__)
  const __m128i one = _mm_set1_epi8(byte), other = _mm_set1_epi8(otherByte);
  for (; k + 16 <= count; k += 16) {
    const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + block + k));
    const __m128i either = _mm_or_si128(_mm_cmpeq_epi8(sixteen, one), _mm_cmpeq_epi8(sixteen, other));
    bits |= std::uint64_t{static_cast<unsigned>(_mm_movemask_epi8(either))} << k;
  }
#endif
  for (; k < count; ++k) bits |= std::uint64_t{bytes[block + k] == byte || bytes[block + k] == otherByte} << k;
  return bits;
}

// The LFs in the block of `bytes` from `block` on whose byte before is a CR, one bit each:
// where the byte-wise lines end.
inline std::uint64_t LineEnds(std::string_view bytes, std::size_t block) {
  const std::size_t count = BlockSize(bytes, block);
  std::uint64_t bits = 0;
  std::size_t k = 0;
#if defined(__SSE2__)
  // Sixteen bytes beside the sixteen one byte before them (the file's first block aside).
  const __m128i lineFeed = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
  for (; block > 0 && k + 16 <= count; k += 16) {
    const char* const at = bytes.data() + block + k;
    const __m128i lineFeeds = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)), lineFeed);
    const __m128i crsBefore = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at - 1)), cr);
    bits |= std::uint64_t{static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(lineFeeds, crsBefore)))} << k;
  }
#endif
  for (; k < count; ++k) {
    const std::size_t at = block + k;
    bits |= std::uint64_t{at > 0 && bytes[at] == '\n' && bytes[at - 1] == '\r'} << k;
  }
  return bits;
}

// Which lines a byte-wise reading hands over; the others go by unread. A line is judged by its bytes in the file before
// its CR LF, zero bytes and all, and then, when it has a longest text, by the length of its text.
class LineFilter {
 public:
  static LineFilter Every() { return LineFilter(Kind::kEvery, '\0', '\0'); }
  // The lines holding either byte.
  static LineFilter Holding(char byte, char otherByte) { return LineFilter(Kind::kHolding, byte, otherByte); }
  // The lines holding a byte that is neither of the two.
  static LineFilter HoldingOtherThan(char byte, char otherByte) {
    return LineFilter(Kind::kHoldingOtherThan, byte, otherByte);
  }

  // The same, only lines whose text is at most `length` bytes.
  LineFilter NoLongerThan(std::size_t length) const {
    LineFilter shorter = *this;
    shorter.longest_ = length;
    return shorter;
  }
  // The same, only bytes with at least `count` bytes of their line before them counting
  // (up to 63).
  LineFilter PastTheFirst(std::size_t count) const {
    LineFilter later = *this;
    later.pastTheFirst_ = count < 63 ? count : 63;
    return later;
  }

  bool every() const { return kind_ == Kind::kEvery; }
  std::size_t longest() const { return longest_; }
  std::size_t pastTheFirst() const { return pastTheFirst_; }
  // The bytes among the 64 from `block` on that have their line handed over, one bit each.
  std::uint64_t Marks(std::string_view bytes, std::size_t block) const {
    const std::uint64_t listed = Places(bytes, block, byte_, otherByte_);
    if (kind_ == Kind::kHolding) return listed;
    const std::size_t count = BlockSize(bytes, block);
    return ~listed & (count < 64 ? (std::uint64_t{1} << count) - 1 : ~std::uint64_t{0});
  }

 private:
  enum class Kind { kEvery, kHolding, kHoldingOtherThan };
  LineFilter(Kind kind, char byte, char otherByte) : kind_(kind), byte_(byte), otherByte_(otherByte) {}

  Kind kind_;
  char byte_, otherByte_;
  std::size_t longest_ = std::string_view::npos;
  std::size_t pastTheFirst_ = 0;
};

// The lines of SplitTextLines handed to `line` one at a time, in order, none of them kept:
// for a reader that needs a few of a large file's lines. The views are of `bytes`.
template <class Visit>
void ForEachTextLine(std::string_view bytes, Visit&& line, std::size_t maxLineLength = kMaxLineLength) {
  std::size_t start = 0;
  for (std::size_t block = 0; block < bytes.size(); block += 64) {
    for (std::uint64_t places = Places(bytes, block, '\n', '\n'); places; places &= places - 1) {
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

// The text of a byte-wise line that holds zero bytes to drop, from its bytes before its
// CR LF: those bytes without the zeros, cut before the first CR that zeros part from an LF
// (a pair once the zeros are gone). Kept in `kept`; nothing once it is longer than `longest`.
std::optional<std::string_view> TextWithoutZeros(std::string_view bytes, std::string& kept,
                                                 std::size_t longest = std::string_view::npos);

// A line of the byte-wise reading: its text, and where it stands in the file (its first
// byte, and the byte after its CR LF).
struct CrLfLine {
  std::string_view text;
  std::size_t begin, next;
};
// The lines of the byte-wise reading that `filter` lets through handed to `line` in order,
// none of them kept; `line` gives false to end the reading there. A text lasts until the
// next call.
template <class Visit>
void ForEachCrLfLine(std::string_view bytes, Visit&& line, ZeroBytes zeroBytes = ZeroBytes::kDrop,
                     const LineFilter& filter = LineFilter::Every()) {
  // A line ends at an LF whose byte before it is a CR: a zero byte between them parts them,
  // dropped or not. A line that holds a dropped zero byte is read without it and then cut
  // before the first CR LF it holds (a pair it parted). The bytes are looked at 64 at a
  // time: where the lines end, which bytes have their line handed over, which are zero.
  const bool dropZeros = zeroBytes == ZeroBytes::kDrop;
  std::size_t start = 0;         // where the line under way begins
  bool marked = filter.every();  // it is to be handed over
  bool zeroed = false;           // it holds a zero byte to drop
  std::size_t sinceStart = 0;    // bytes of it before the block, up to 64
  std::string withoutZeros;
  for (std::size_t block = 0; block < bytes.size(); block += 64) {
    std::uint64_t ends = LineEnds(bytes, block);
    // The CR LF pairs are no bytes of their lines; a pair can straddle two blocks.
    const bool endNext = block + 64 < bytes.size() && bytes[block + 64] == '\n' && bytes[block + 63] == '\r';
    const std::uint64_t pairs = ends | (ends >> 1) | (std::uint64_t{endNext} << 63);
    std::uint64_t marks = filter.every() ? 0 : filter.Marks(bytes, block) & ~pairs;
    if (const std::size_t first = filter.pastTheFirst(); first > 0) {
      // The first bytes of each line count for nothing: those of the line under way, then
      // those after every line end here.
      if (marks) {
        // The first byte after each end, then twice as many bytes each step.
        std::uint64_t early = ends << 1;
        for (std::size_t counted = 1; counted < first;) {
          const std::size_t step = std::min(counted, first - counted);
          early |= early << step;
          counted += step;
        }
        if (sinceStart < first) early |= (std::uint64_t{1} << (first - sinceStart)) - 1;
        marks &= ~early;
      }
      sinceStart = ends ? static_cast<std::size_t>(std::countl_zero(ends)) : std::min<std::size_t>(sinceStart + 64, 64);
    }
    std::uint64_t zeros = dropZeros ? Places(bytes, block, '\0', '\0') : 0;
    if (!marked && !marks && ends) {
      // No line that ends here is handed over: they are passed at once.
      const int last = 63 - std::countl_zero(ends);
      start = block + static_cast<std::size_t>(last) + 1;
      zeroed = false;
      zeros &= ~std::uint64_t{0} << last;
      ends = 0;
    }
    for (; ends; ends &= ends - 1) {
      const int at = std::countr_zero(ends);
      const std::uint64_t before = (std::uint64_t{1} << at) - 1;  // the bytes before this LF
      if (marked || (marks & before)) {
        const std::size_t lineFeed = block + static_cast<std::size_t>(at);
        const std::string_view inFile(bytes.data() + start, lineFeed - 1 - start);  // before its CR LF
        const std::optional<std::string_view> text = zeroed || (zeros & before)
                                                         ? TextWithoutZeros(inFile, withoutZeros, filter.longest())
                                                         : std::optional<std::string_view>(inFile);
        if (text && text->size() <= filter.longest() && !line(CrLfLine{*text, start, lineFeed + 1})) return;
      }
      marks &= ~before;
      zeros &= ~before;
      marked = filter.every();
      zeroed = false;
      start = block + static_cast<std::size_t>(at) + 1;
    }
    marked = marked || marks != 0;
    zeroed = zeroed || zeros != 0;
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
  std::size_t ShortestMarker() const { return std::min(startMarker_.size(), endMarker_.size()); }
  std::size_t LongestMarker() const { return std::max(startMarker_.size(), endMarker_.size()); }
  // Every marker ends in one of these, whatever its section.
  static constexpr std::string_view kStartTail = "START#", kEndTail = "END#";

 private:
  // Whether `line` is `marker`. Markers of one length differ soonest just before their
  // last '#' ("START#" against "END#"), so that byte is looked at first; the rest eight
  // bytes at a time, the last eight overlapping the ones before (a call to memcmp costs
  // more on bytes this few).
  static bool IsMarker(std::string_view line, std::string_view marker) {
    const std::size_t size = marker.size();
    if (line.size() != size || line[size - 2] != marker[size - 2]) return false;
    if (size < 8) return line == marker;
    for (std::size_t k = 0;; k += 8) {
      if (k + 8 > size) k = size - 8;
      std::uint64_t lineBytes, markerBytes;
      std::memcpy(&lineBytes, line.data() + k, 8);
      std::memcpy(&markerBytes, marker.data() + k, 8);
      if (lineBytes != markerBytes) return false;
      if (k + 8 == size) return true;
    }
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
// such line. The lines it is shown must outlast it.
class SingleRowScan {
 public:
  explicit SingleRowScan(std::string_view name) : search_(name) {}
  void Next(std::string_view line) {
    if (takeNext_) afterStart_ = line;
    takeNext_ = false;
    if (search_.lineCount() == 1) second_ = line;
    if (search_.Next(line) == SectionSearch::Seen::kStartMarker) {
      afterStart_.reset();
      takeNext_ = true;
    }
  }
  std::optional<std::string_view> Row() const { return search_.range().startFound ? afterStart_ : second_; }

 private:
  SectionSearch search_;
  std::optional<std::string_view> second_, afterStart_;  // views of the lines, which outlast the scan
  bool takeNext_ = false;
};
std::optional<std::string> SingleRow(const std::vector<std::string>& lines, std::string_view name);

// The texts of some sections of a file's byte-wise lines, in the order of `names` (which
// differ from one another): field 0 of every row joined with nothing between them, up to
// its first `maxBytes` bytes; empty unless an end marker follows the last start marker.
// The file is read from its end back, `stretch` bytes or so at a time.
std::vector<std::string> TextSections(std::string_view bytes, const std::vector<std::string_view>& names,
                                      std::size_t maxBytes, std::size_t stretch = 65536);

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
