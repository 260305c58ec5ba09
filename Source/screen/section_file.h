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

// What the byte-wise reading does with a zero byte.
enum class ZeroBytes { kDrop, kKeep };

// How a reading cuts a file into lines. Text mode: a line ends at LF, a CR right before
// the LF is dropped, a last line without LF is kept, and a line of more than `maxLength`
// characters ends the reading (it and every later line are lost). Byte-wise: a line is
// everything before a CR LF pair (zero bytes are dropped unless kept; a dropped zero byte
// parts a CR from its LF); the bytes after the last CR LF pair are not kept.
struct LineCut {
  static LineCut Text(std::size_t maxLength = kMaxLineLength) { return {false, ZeroBytes::kKeep, maxLength}; }
  static LineCut CrLf(ZeroBytes zeroBytes = ZeroBytes::kDrop) { return {true, zeroBytes, 0}; }
  bool crLf;
  ZeroBytes zeroBytes;
  std::size_t maxLength;
};

std::vector<std::string> SplitTextLines(std::string_view bytes, std::size_t maxLineLength = kMaxLineLength);
std::vector<std::string> SplitCrLfLines(std::string_view bytes, ZeroBytes zeroBytes = ZeroBytes::kDrop);

// The 64 bytes of a file from `at` on (fewer at its end), looked at together: where a
// byte value stands among them, one bit each (bit k for bytes[at + k]), and the bytes just
// before and after them.
class Block {
 public:
  Block(std::string_view bytes, std::size_t at)
      : before_(at > 0 ? static_cast<unsigned char>(bytes[at - 1]) : -1),
        after_(at + 64 < bytes.size() ? static_cast<unsigned char>(bytes[at + 64]) : -1) {
    const std::size_t count = std::min<std::size_t>(64, bytes.size() - at);
    valid_ = count < 64 ? (std::uint64_t{1} << count) - 1 : ~std::uint64_t{0};
    const char* data = bytes.data() + at;
    char tail[64];
    if (count < 64) {
      // The bytes past the end read as zero, outside `valid`.
      std::memset(tail, 0, sizeof tail);
      std::memcpy(tail, data, count);
      data = tail;
    }
#if defined(__SSE2__)
    sixteens_[0] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data));
    sixteens_[1] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + 16));
    sixteens_[2] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + 32));
    sixteens_[3] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + 48));
#else
    std::memcpy(bytes_, data, sizeof bytes_);
#endif
    lineFeeds_ = Of('\n');
    crs_ = Of('\r');
  }

  std::uint64_t Of(char byte) const {
#if defined(__SSE2__)
    const __m128i one = _mm_set1_epi8(byte);
    return Where([&](const __m128i& sixteen) { return _mm_cmpeq_epi8(sixteen, one); });
#else
    return OfEither(byte, byte);
#endif
  }
  std::uint64_t OfEither(char byte, char otherByte) const {
#if defined(__SSE2__)
    const __m128i one = _mm_set1_epi8(byte), other = _mm_set1_epi8(otherByte);
    return Where([&](const __m128i& sixteen) {
      return _mm_or_si128(_mm_cmpeq_epi8(sixteen, one), _mm_cmpeq_epi8(sixteen, other));
    });
#else
    std::uint64_t bits = 0;
    for (int k = 0; k < 64; ++k) bits |= std::uint64_t{bytes_[k] == byte || bytes_[k] == otherByte} << k;
    return bits & valid_;
#endif
  }
  // The bits of the bytes there are.
  std::uint64_t valid() const { return valid_; }
  // The byte before the block and the one after it, or -1 where the file has none.
  int before() const { return before_; }
  int after() const { return after_; }

  std::uint64_t LineFeeds() const { return lineFeeds_; }
  std::uint64_t Crs() const { return crs_; }
  // The LFs whose byte before is a CR: where the byte-wise lines end.
  std::uint64_t LineEnds() const { return lineFeeds_ & ((crs_ << 1) | (before_ == '\r' ? 1 : 0)); }
  // Whether the block ends with the CR of a pair whose LF begins the next one.
  bool EndsInPair() const { return after_ == '\n' && (crs_ >> 63) != 0; }

 private:
#if defined(__SSE2__)
  // The bits of the bytes there are whose byte `match` marks, given sixteen at a time.
  template <class Match>
  std::uint64_t Where(Match&& match) const {
    const auto bitsOf = [&](int k) {
      return std::uint64_t{static_cast<unsigned>(_mm_movemask_epi8(match(sixteens_[k])))} << (16 * k);
    };
    return (bitsOf(0) | bitsOf(1) | bitsOf(2) | bitsOf(3)) & valid_;
  }

  __m128i sixteens_[4];
#else
  char bytes_[64];
#endif
  std::uint64_t valid_, lineFeeds_, crs_;
  int before_, after_;
};

// The bits of `bits` spread to the higher bits of their lines within a block, up to the LF
// of `ends` that ends each line, that LF too; `before` says the line under way at the
// block's start holds one already. A bit added to a run of bytes that end no line carries
// to the end of the run: the bits that change are those from the lowest one added to it.
inline std::uint64_t SpreadInLines(std::uint64_t bits, std::uint64_t ends, bool before) {
  const std::uint64_t runs = ~ends;
  return ((runs + (bits & runs) + (before ? 1 : 0)) ^ runs) | bits;
}

// Which lines a reading hands over; the others go by unread. A line is judged by its bytes
// in the file (zero bytes and all, its line end aside) and then, when it has a longest text,
// by the length of its text.
class LineFilter {
 public:
  static LineFilter Every() { return LineFilter(Kind::kEvery, '\0', '\0'); }
  // The lines holding either byte.
  static LineFilter Holding(char byte, char otherByte) { return LineFilter(Kind::kHolding, byte, otherByte); }
  // The lines holding a byte that is neither of the two.
  static LineFilter HoldingOtherThan(char byte, char otherByte) {
    return LineFilter(Kind::kHoldingOtherThan, byte, otherByte);
  }
  // For the byte-wise reading that drops zero bytes: the rows whose field 0 is not empty,
  // judged by their text (its zero bytes dropped and cut before a pair they parted).
  static LineFilter WithFieldZero() { return LineFilter(Kind::kWithFieldZero, ',', ','); }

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

  // What a reading's blocks tell the next one about the line under way.
  struct Carry {
    bool lineBegins = true;  // the block begins a line
    bool text = false, comma = false, secondComma = false, cut = false;
    bool crBeforeZeros = false;  // a CR, then zero bytes up to the block
  };
  // The bytes of `block` that have their line handed over, one bit each, where the lines
  // end at the LFs of `ends`: a line is handed over when one of its bytes, or the LF that
  // ends it, is marked.
  std::uint64_t Marks(const Block& block, std::uint64_t ends, Carry& carry) const {
    if (kind_ == Kind::kWithFieldZero) return FieldZeroMarks(block, ends, carry);
    std::uint64_t marks = block.OfEither(byte_, otherByte_);
    if (kind_ == Kind::kHoldingOtherThan) marks = ~marks & block.valid();
    if (!marks) return 0;
    // The line ends' LFs and the CRs right before them are no bytes of their lines; a pair
    // can straddle two blocks.
    return marks & ~(ends | ((ends >> 1) & block.Crs()) | (std::uint64_t{block.EndsInPair()} << 63));
  }

 private:
  enum class Kind { kEvery, kHolding, kHoldingOtherThan, kWithFieldZero };
  LineFilter(Kind kind, char byte, char otherByte) : kind_(kind), byte_(byte), otherByte_(otherByte) {}

  // Field 0 of a row's text is what stands between its first and second comma, or all of
  // it without a comma. The text is the row's bytes but its zero bytes, up to a CR that
  // zero bytes part from an LF (a cut); a CR followed by zero bytes and then no LF stands
  // for itself at the byte that ends those zeros. A row's byte of field 0 is marked, and
  // the LF that ends a row of text without a comma.
  static std::uint64_t FieldZeroMarks(const Block& block, std::uint64_t ends, Carry& carry);

  Kind kind_;
  char byte_, otherByte_;
  std::size_t longest_ = std::string_view::npos;
  std::size_t pastTheFirst_ = 0;
};

// The text of a byte-wise line that holds zero bytes to drop, from its bytes before its
// CR LF: those bytes without the zeros, cut before their first CR LF (a pair the zeros
// parted). Kept in `kept`; nothing when it is longer than `longest`, which is known once
// `longest` + 2 bytes are kept, so no more are made.
inline std::optional<std::string_view> TextWithoutZeros(std::string_view bytes, std::string& kept,
                                                        std::size_t longest = std::string_view::npos) {
  // The bytes are taken eight at a time as a word (the last ones as the word that ends
  // with them, the bytes before shifted out) and written where the next kept byte goes;
  // after each zero byte the rest of the word is written again one place further back. So
  // `kept` has room for 64 more than it keeps; it stops once `most` are kept.
  static_assert(std::endian::native == std::endian::little, "a word's first byte is its lowest");
  const std::size_t most = longest >= bytes.size() ? bytes.size() : longest + 2;
  if (kept.size() < most + 64) kept.resize(most + 64);
  char* const out = kept.data();
  std::size_t count = 0, from = 0;
  std::uint64_t crs = 0;  // the CRs among them, as the high bits of their bytes
  constexpr std::uint64_t kLows = 0x7F7F7F7F7F7F7F7F, kCr = 0x0D0D0D0D0D0D0D0D;
  // The high bit of each zero byte of a word.
  const auto zeroBytes = [](std::uint64_t word) { return ~(((word & kLows) + kLows) | word | kLows); };
  // The first `size` bytes of `word` (those past them are zero).
  const auto keep = [&](std::uint64_t word, std::size_t size) {
    crs |= zeroBytes(word ^ kCr);
    std::memcpy(out + count, &word, 8);
    std::uint64_t zeros = zeroBytes(word) & (size < 8 ? (std::uint64_t{1} << (8 * size)) - 1 : ~std::uint64_t{0});
    std::size_t dropped = 0;
    for (; zeros; zeros &= zeros - 1, ++dropped) {
      const int at = std::countr_zero(zeros) / 8;
      const std::uint64_t rest = word >> 8 >> (8 * at);
      std::memcpy(out + count + static_cast<std::size_t>(at) - dropped, &rest, 8);
    }
    count += size - dropped;
  };
  std::uint64_t word;
  for (; from + 8 <= bytes.size() && count < most; from += 8) {
    std::memcpy(&word, bytes.data() + from, 8);
    keep(word, 8);
  }
  if (from < bytes.size() && count < most) {
    const std::size_t left = bytes.size() - from;
    if (bytes.size() >= 8) {
      std::memcpy(&word, bytes.data() + bytes.size() - 8, 8);
      word >>= 8 * (8 - left);
    } else {
      word = 0;
      std::memcpy(&word, bytes.data() + from, left);
    }
    keep(word, left);
    from = bytes.size();
  }
  // The text ends before the first CR LF pair among them; without one, it is all of them,
  // and more when some bytes are left.
  const std::size_t pair = crs ? std::string_view(out, count).find("\r\n") : std::string_view::npos;
  if (pair == std::string_view::npos && from < bytes.size()) return std::nullopt;
  const std::size_t length = pair == std::string_view::npos ? count : pair;
  if (length > longest) return std::nullopt;
  return std::string_view(out, length);
}

// A line as a reading hands it over: its text, and where it stands in the file (its first
// byte, and the first byte of the line after it). A text lasts until the next call.
struct Line {
  std::string_view text;
  std::size_t begin, next;
};

// The bytes of a block from any of some bytes of it to `count` bytes on (up to 64; each
// of them first): the reach doubles each step, and the last step reaches the rest.
class Window {
 public:
  explicit Window(std::size_t within) : count(std::min<std::size_t>(within, 64)) {
    std::size_t reached = 1;
    int step = 0;
    for (; 2 * reached <= count; reached *= 2) shifts_[step++] = static_cast<int>(reached);
    if (reached < count) shifts_[step++] = static_cast<int>(count - reached);
    steps_ = step;
  }
  std::uint64_t Of(std::uint64_t from) const {
    for (int step = 0; step < steps_; ++step) from |= from << shifts_[step];
    return from;
  }
  const std::size_t count;

 private:
  int shifts_[7] = {};
  int steps_ = 0;
};

// The lines of `bytes` as `cut` makes them that `filter` lets through, handed to `line` in
// order, none of them kept; `line` gives false to end the reading there. The bytes are
// looked at 64 at a time: where the lines end, which bytes the filter marks, which are
// zero, and from these which lines are handed over; a line's bytes are read again only
// when it is handed over.
template <class Visit>
void ForEachLine(std::string_view bytes, const LineCut& cut, Visit&& line,
                 const LineFilter& filter = LineFilter::Every()) {
  const bool dropZeros = cut.crLf && cut.zeroBytes == ZeroBytes::kDrop;
  const std::size_t size = bytes.size();
  std::size_t start = 0;         // where the line under way begins
  bool marked = filter.every();  // it holds a mark
  bool zeroed = false;           // it holds a zero byte to drop
  std::size_t sinceStart = 0;    // bytes of it before the block, up to 64
  LineFilter::Carry carry;
  std::string withoutZeros;
  // The first bytes of a line that the filter passes over, those of a line no longer than
  // its longest text (and its line end), those of a line not too long for the text mode.
  const Window pastTheFirst(filter.pastTheFirst()), noLongerThan(std::min<std::size_t>(filter.longest(), 62) + 2),
      notTooLong(std::min<std::size_t>(cut.maxLength, 63) + 1);
  for (std::size_t block = 0; block < size; block += 64) {
    const Block here(bytes, block);
    const std::uint64_t ends = cut.crLf ? here.LineEnds() : here.LineFeeds();
    // The bytes of the block with fewer than `count` (up to 64) bytes of their line before
    // them: those of the line under way, and those within `count` bytes of a line's first.
    const auto firstBytes = [&](const Window& window) {
      const std::size_t left = window.count - std::min(sinceStart, window.count);
      return window.Of(ends << 1) | (((std::uint64_t{1} << (left / 2)) << (left - left / 2)) - 1);
    };
    std::uint64_t marks = filter.every() ? 0 : filter.Marks(here, ends, carry);
    if (marks && filter.pastTheFirst() > 0) marks &= ~firstBytes(pastTheFirst);
    const std::uint64_t zeros = dropZeros ? here.Of('\0') : 0;
    if (ends) {
      // The ends of the lines handed over: those holding a mark (or ending at one), and of
      // them, unless they hold zero bytes to drop, those no longer than the longest text.
      std::uint64_t handed = filter.every() ? ends : ends & SpreadInLines(marks, ends, marked);
      const std::uint64_t zeroedEnds = zeros || zeroed ? ends & SpreadInLines(zeros, ends, zeroed) : 0;
      if (handed && filter.longest() < 63) handed &= firstBytes(noLongerThan) | zeroedEnds;
      // The first byte of the line that ends at bit `at`, and the bytes before its line end.
      const auto lineStart = [&](int at) {
        const std::uint64_t before = ends & ((std::uint64_t{1} << at) - 1);
        return before ? block + static_cast<std::size_t>(64 - std::countl_zero(before)) : start;
      };
      const auto lineLength = [&](int at, std::size_t from) {
        const std::size_t lineFeed = block + static_cast<std::size_t>(at);
        return lineFeed - from - (cut.crLf || (lineFeed > from && bytes[lineFeed - 1] == '\r') ? 1 : 0);
      };
      // In text mode, the first line too long ends the reading before it. Lines begun in the
      // block are shorter than 64 bytes.
      bool stopped = false;
      if (!cut.crLf) {
        const std::uint64_t mayBeLong = cut.maxLength < 63                   ? ends & ~firstBytes(notTooLong)
                                        : block + 63 - start > cut.maxLength ? ends & -ends
                                                                             : 0;
        for (std::uint64_t m = mayBeLong; m && !stopped; m &= m - 1) {
          const int at = std::countr_zero(m);
          if (lineLength(at, lineStart(at)) <= cut.maxLength) continue;
          handed &= (std::uint64_t{1} << at) - 1;
          stopped = true;
        }
      }
      for (; handed; handed &= handed - 1) {
        const int at = std::countr_zero(handed);
        const std::size_t from = lineStart(at);
        const std::string_view inFile(bytes.data() + from, lineLength(at, from));
        const std::optional<std::string_view> text =
            (zeroedEnds >> at) & 1              ? TextWithoutZeros(inFile, withoutZeros, filter.longest())
            : inFile.size() <= filter.longest() ? std::optional<std::string_view>(inFile)
                                                : std::nullopt;
        if (text && !line(Line{*text, from, block + static_cast<std::size_t>(at) + 1})) return;
      }
      if (stopped) return;
      // The line under way now begins after the last end.
      const int last = 63 - std::countl_zero(ends);
      const std::uint64_t after = ~std::uint64_t{0} << last << 1;
      start = block + static_cast<std::size_t>(last) + 1;
      marked = filter.every() || (marks & after) != 0;
      zeroed = (zeros & after) != 0;
      sinceStart = static_cast<std::size_t>(63 - last);
    } else {
      marked = marked || marks != 0;
      zeroed = zeroed || zeros != 0;
      sinceStart = std::min<std::size_t>(sinceStart + 64, 64);
    }
  }
  // A text-mode last line without its LF.
  if (!cut.crLf && marked && start < size && size - start <= cut.maxLength && size - start <= filter.longest())
    line(Line{bytes.substr(start), start, size});
}

// The text-mode lines and the byte-wise lines.
template <class Visit>
void ForEachTextLine(std::string_view bytes, Visit&& line, const LineFilter& filter = LineFilter::Every(),
                     std::size_t maxLineLength = kMaxLineLength) {
  ForEachLine(bytes, LineCut::Text(maxLineLength), line, filter);
}
template <class Visit>
void ForEachCrLfLine(std::string_view bytes, Visit&& line, ZeroBytes zeroBytes = ZeroBytes::kDrop,
                     const LineFilter& filter = LineFilter::Every()) {
  ForEachLine(bytes, LineCut::CrLf(zeroBytes), line, filter);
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

// A section's two marker lines, "#" NAME "START#" and "#" NAME "END#", and what a line is
// to them.
class SectionMarkers {
 public:
  explicit SectionMarkers(std::string_view name);
  enum class Seen { kStartMarker, kEndMarker, kOther };
  Seen Of(std::string_view line) const {
    // A marker begins with '#': that byte tells most lines apart at once.
    if (line.empty() || line[0] != '#') return Seen::kOther;
    if (Same(line, start_)) return Seen::kStartMarker;
    if (Same(line, end_)) return Seen::kEndMarker;
    return Seen::kOther;
  }
  const std::string& start() const { return start_; }
  const std::string& end() const { return end_; }
  // Every marker ends in one of these, whatever its section.
  static constexpr std::string_view kStartTail = "START#", kEndTail = "END#";

  // Whether `line` is `marker`. A marker of 8 to 24 bytes is compared as three words of
  // eight bytes that cover it, without a branch between them (a call to memcmp costs more
  // on bytes this few).
  static bool Same(std::string_view line, std::string_view marker) {
    const std::size_t size = marker.size();
    if (line.size() != size) return false;
    if (size < 8 || size > 24) return line == marker;
    const auto word = [](const char* at) {
      std::uint64_t bytes;
      std::memcpy(&bytes, at, 8);
      return bytes;
    };
    const std::size_t middle = (size - 8) / 2, last = size - 8;
    return ((word(line.data()) ^ word(marker.data())) | (word(line.data() + middle) ^ word(marker.data() + middle)) |
            (word(line.data() + last) ^ word(marker.data() + last))) == 0;
  }

 private:
  std::string start_, end_;
};
Range Find(const std::vector<std::string>& lines, std::string_view name);
// The rows of a section, in file order.
std::vector<std::string> Rows(const std::vector<std::string>& lines, std::string_view name);
// A single-row section: the line right after the last start marker (without a start
// marker: the second line), or nothing when there is no such line.
std::optional<std::string> SingleRow(const std::vector<std::string>& lines, std::string_view name);
// The same of a file's text-mode lines, read from its bytes: a view of them.
std::optional<std::string_view> TextSingleRow(std::string_view bytes, std::string_view name);

// The texts of some sections of a file's byte-wise lines, in the order of `names` (which
// differ from one another): field 0 of every row joined with nothing between them, up to
// its first `maxBytes` bytes; empty unless an end marker follows the last start marker.
std::vector<std::string> TextSections(std::string_view bytes, const std::vector<std::string_view>& names,
                                      std::size_t maxBytes);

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
