// The stage catalogue: which stage files exist, the map graph from the first area of
// every stage, and the name and introduction of every stage area and duel stage.

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/files.h"
#include "platform/numbers.h"
#include "screen/screen_stage.h"
#include "screen/section_file.h"
#include "screen/tables_load.h"
#include "screen/tables_rows.h"
#include "stage/stage.h"

namespace Tables {

namespace {

// One buffer holds each stage file in turn: it grows to the largest file read and is
// freed with the catalogue.
class StageFileBuffer {
 public:
  // The bytes of a stage file, or nothing when it is not a readable regular file. An
  // entry that is there but cannot be read as one is logged once: a file larger than any
  // stage in the loader's words, so that it is named once.
  std::optional<std::string_view> Read(const std::string& path) {
    plat::FileFault fault = plat::FileFault::kNone;
    std::optional<std::string_view> bytes = plat::ReadFileBytesInto(path, StageFileMaxBytes, bytes_, &fault);
    if (fault == plat::FileFault::kTooLarge)
      plat::LogOnce(StageFileTooLargeMessage(path));
    else if (fault != plat::FileFault::kNone && fault != plat::FileFault::kMissing)
      plat::LogOnce(path + " " + plat::FileFaultText(fault) + "; the catalogue ends the stage before it");
    return bytes;
  }

 private:
  std::string bytes_;
};

// A text section (SectionFile::Find's rows, field 0 of each joined) read one byte-wise
// line at a time: the texts of the rows after the last start marker so far, and of those
// up to the last end marker after it, each cut at CatalogueTextMaxBytes.
class TextSectionScan {
 public:
  TextSectionScan(std::string_view start, std::string_view end) : start_(start), end_(end) {}

  // `first`: the file's first line, which stands for the start marker when there is none
  // and so is never a row.
  void Line(std::string_view line, bool first) {
    if (line == start_) {
      rows_.clear();
      ended_ = false;
      return;
    }
    if (line == end_) {
      untilEnd_.assign(rows_);
      ended_ = true;
    }
    if (!first && !Full()) {
      std::string_view field = line;
      const std::size_t comma = line.find(',');
      if (comma != std::string_view::npos) {
        field = line.substr(comma + 1);
        field = field.substr(0, field.find(','));
      }
      rows_.append(field.substr(0, CatalogueTextMaxBytes - rows_.size()));
    }
  }
  // Whether no row can add to the text any more (a start marker begins it anew).
  bool Full() const { return rows_.size() >= CatalogueTextMaxBytes; }
  // Whether, once the text is full, an end marker leaves it as it is: one came after it
  // was filled.
  bool EndSettled() const { return ended_ && untilEnd_.size() == rows_.size(); }
  std::string_view StartMarker() const { return start_; }
  std::string_view EndMarker() const { return end_; }
  // The section's text: nothing unless an end marker follows the last start marker.
  const std::string& Text() const { return ended_ ? untilEnd_ : none_; }

 private:
  std::string_view start_, end_;
  std::string rows_, untilEnd_, none_;
  bool ended_ = false;
};

// The bytes of a 64-byte block that are LF, CR, '#', 'C' or 'I' (a marker's second byte),
// a comma or zero: one bit each, byte k at bit k.
struct ByteClasses {
  std::uint64_t lf = 0, cr = 0, hash = 0, markerSecond = 0, comma = 0, zero = 0;
};

// The LFs of the 64 bytes at `p`, one bit each.
std::uint64_t lineFeeds(const char* p) {
#if defined(__SSE2__)
  const __m128i lf = _mm_set1_epi8('\n');
  std::uint64_t bits = 0;
  for (int k = 0; k < 4; ++k) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
    bits |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, lf)))) << (16 * k);
  }
  return bits;
#else
  std::uint64_t bits = 0;
  for (int k = 0; k < 64; ++k) bits |= static_cast<std::uint64_t>(p[k] == '\n') << k;
  return bits;
#endif
}

// The classes of the 64 bytes at `p`, whose LFs are `lf`.
ByteClasses classify(const char* p, std::uint64_t lf) {
  ByteClasses c;
  c.lf = lf;
#if defined(__SSE2__)
  for (int k = 0; k < 4; ++k) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
    const auto bitsOf = [&](char byte) {
      return static_cast<std::uint64_t>(
                 static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(byte)))))
             << (16 * k);
    };
    c.cr |= bitsOf('\r');
    c.hash |= bitsOf('#');
    c.markerSecond |= bitsOf('C') | bitsOf('I');
    c.comma |= bitsOf(',');
    c.zero |= bitsOf('\0');
  }
#else
  for (int k = 0; k < 64; ++k) {
    const std::uint64_t bit = std::uint64_t{1} << k;
    if (p[k] == '\r') c.cr |= bit;
    if (p[k] == '#') c.hash |= bit;
    if (p[k] == 'C' || p[k] == 'I') c.markerSecond |= bit;
    if (p[k] == ',') c.comma |= bit;
    if (p[k] == '\0') c.zero |= bit;
  }
#endif
  return c;
}

#if defined(__SSE2__)
__m128i loadAt(const char* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
__m128i bytesOf(__m128i v, char c) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(c)); }
#endif

// The first byte from `p` (past the file's first byte) for which `fine` sets its byte of
// 16 (it reads from p - 1 to p + 48) and that `take` takes, 64 bytes at a time passed
// while `coarse` (which sets at least the same bytes and reads less) sets none; `tail`
// steps on byte by byte near the end. `size` when there is none.
// `first`, when given, is a cheaper test still that sets at least the bytes `coarse` sets:
// it passes the blocks where it sets none, and after a block where it sets some it is left
// out for the next few, so text where it seldom helps does not pay for it.
template <class First, class Coarse, class Fine, class Tail, class Take>
std::size_t firstStop(const char* data, std::size_t p, std::size_t size, First first, Coarse coarse, Fine fine,
                      Tail tail, Take take) {
#if defined(__SSE2__)
  int firstRests = 0;
  for (; p + 64 + 48 <= size; p += 64) {
    if constexpr (!std::is_same_v<First, std::nullptr_t>) {
      if (firstRests > 0) {
        --firstRests;
      } else {
        const __m128i any = _mm_or_si128(_mm_or_si128(first(data + p), first(data + p + 16)),
                                         _mm_or_si128(first(data + p + 32), first(data + p + 48)));
        if (!_mm_movemask_epi8(any)) continue;
        firstRests = 16;
      }
    }
    const __m128i any = _mm_or_si128(_mm_or_si128(coarse(data + p), coarse(data + p + 16)),
                                     _mm_or_si128(coarse(data + p + 32), coarse(data + p + 48)));
    if (!_mm_movemask_epi8(any)) continue;
    for (std::size_t at = p; at < p + 64; at += 16)
      for (unsigned bits = static_cast<unsigned>(_mm_movemask_epi8(fine(data + at))); bits; bits &= bits - 1) {
        const std::size_t stop = at + static_cast<std::size_t>(std::countr_zero(bits));
        if (take(stop)) return stop;
      }
  }
#else
  static_cast<void>(first), static_cast<void>(coarse), static_cast<void>(fine);
#endif
  for (; p < size; ++p)
    if (tail(p) && take(p)) return p;
  return size;
}

// From `p` (past the first byte), the first byte that can matter once the texts are full
// and that `take` takes: a zero byte, or a '#' that begins a line with a marker's second
// byte after it and a '#' where a marker of 14, 16 or 18 bytes ends. `size` when there is
// none.
template <class Take>
std::size_t skipWhileFull(const char* data, std::size_t p, std::size_t size, Take take) {
  const auto tail = [&](std::size_t q) {
    const auto hashAt = [&](std::size_t at) { return at < size && data[at] == '#'; };
    return data[q] == '\0' ||
           (data[q - 1] == '\n' && data[q] == '#' && q + 1 < size && (data[q + 1] == 'C' || data[q + 1] == 'I') &&
            (hashAt(q + 13) || hashAt(q + 15) || hashAt(q + 17)));
  };
#if defined(__SSE2__)
  // Only a '#' or a zero byte can stop the scan.
  const auto first = [](const char* at) {
    const __m128i here = loadAt(at);
    return _mm_or_si128(bytesOf(here, '#'), bytesOf(here, '\0'));
  };
  const auto coarse = [](const char* at) {
    const __m128i before = loadAt(at - 1), here = loadAt(at), after = loadAt(at + 1);
    const __m128i marker = _mm_and_si128(_mm_and_si128(bytesOf(before, '\n'), bytesOf(here, '#')),
                                         _mm_or_si128(bytesOf(after, 'C'), bytesOf(after, 'I')));
    return _mm_or_si128(marker, bytesOf(here, '\0'));
  };
  const auto fine = [](const char* at) {
    const __m128i before = loadAt(at - 1), here = loadAt(at), after = loadAt(at + 1);
    const __m128i closed = _mm_or_si128(_mm_or_si128(bytesOf(loadAt(at + 13), '#'), bytesOf(loadAt(at + 15), '#')),
                                        bytesOf(loadAt(at + 17), '#'));
    const __m128i marker = _mm_and_si128(_mm_and_si128(bytesOf(before, '\n'), bytesOf(here, '#')),
                                         _mm_and_si128(_mm_or_si128(bytesOf(after, 'C'), bytesOf(after, 'I')), closed));
    return _mm_or_si128(marker, bytesOf(here, '\0'));
  };
#else
  const auto first = nullptr;
  const auto coarse = nullptr;
  const auto fine = nullptr;
#endif
  return firstStop(data, p, size, first, coarse, fine, tail, take);
}

// From the line start `p` (past the first byte), the first byte that is not part of an
// empty row or a row of commas (zero bytes, which are dropped, and CR LF pairs), or `size`.
std::size_t skipBlankRows(const char* data, std::size_t p, std::size_t size) {
  const auto tail = [&](std::size_t q) {
    const char c = data[q];
    return !(c == ',' || c == '\0' || (c == '\r' && q + 1 < size && data[q + 1] == '\n') ||
             (c == '\n' && data[q - 1] == '\r'));
  };
#if defined(__SSE2__)
  const auto stop = [](const char* at) {
    const __m128i before = loadAt(at - 1), here = loadAt(at), after = loadAt(at + 1);
    const __m128i pair = _mm_or_si128(_mm_and_si128(bytesOf(here, '\r'), bytesOf(after, '\n')),
                                      _mm_and_si128(bytesOf(here, '\n'), bytesOf(before, '\r')));
    const __m128i blank = _mm_or_si128(_mm_or_si128(bytesOf(here, ','), bytesOf(here, '\0')), pair);
    return _mm_xor_si128(blank, _mm_set1_epi8(-1));
  };
#else
  const auto stop = nullptr;
#endif
  return firstStop(data, p, size, nullptr, stop, stop, tail, [](std::size_t) { return true; });
}

// Bits `from` to `to` of a word, both included.
std::uint64_t bitsBetween(int from, int to) {
  const std::uint64_t upTo = to == 63 ? ~std::uint64_t{0} : (std::uint64_t{2} << to) - 1;
  return upTo & ~((std::uint64_t{1} << from) - 1);
}

// One pass over a stage file for what the catalogue keeps of it: the CONNECT row of the
// text-mode lines (SectionFile::ForEachTextLine; the line after the last start marker, or
// the second line without one) and the name and introduction texts of the byte-wise
// lines (SectionFile::ForEachCrLfLine). Every LF ends a text-mode line and, after a CR,
// a byte-wise one. Lines that cannot change anything go by unlooked at: while the texts
// are full, all up to a zero byte or a line that may be a marker; while a text takes
// rows, all up to a byte that is not part of an empty row or one of commas; elsewhere the
// lines of a block of 64 bytes in which none can. So a file costs about its reading
// whatever its lines hold.
class StageFileScan {
 public:
  StageFileScan(std::string_view bytes, bool wantConnect) : bytes_(bytes), connectDone_(!wantConnect) {}

  void Run() {
    const std::size_t size = bytes_.size();
    std::size_t base = 0;
    while (base < size) {
      // At a line start, the lines that cannot matter in the scan's present state go by
      // at once; the block at the first byte that may matter is then taken.
      if (base > 0 && base == textStart_ && ConnectQuiet()) {
        std::size_t stop = base;
        if (TextsFull() && (crLfStart_ == base || PendingLineZeroFree(base))) {
          stop = skipWhileFull(bytes_.data(), base, size,
                               [this](std::size_t at) { return bytes_[at] != '#' || MarkerMatters(at); });
        } else if (!TextsFull() && crLfStart_ == base)
          stop = skipBlankRows(bytes_.data(), base, size);
        if (stop == size) break;
        if (stop > base) {
          PassLinesBefore(base, stop);
          base = textStart_;
        }
      }
      base = Block(base);
    }
    // The text-mode reading keeps a last line without LF; the byte-wise one does not.
    if (!connectDone_ && textStart_ < size && size - textStart_ <= SectionFile::kMaxLineLength)
      TextLine(bytes_.substr(textStart_));
  }

  // The CONNECT row as SectionFile::SingleRow finds it.
  std::optional<std::string> ConnectRow() const {
    const std::optional<std::string_view>& row = started_ ? afterStart_ : second_;
    return row ? std::optional<std::string>(std::string(*row)) : std::nullopt;
  }

  TextSectionScan name{"#COUNTRYNAMESTART#", "#COUNTRYNAMEEND#"};
  TextSectionScan introduction{"#INTRODUCESTART#", "#INTRODUCEEND#"};

 private:
  static constexpr std::string_view kConnectStart = "#CONNECTSTART#";
  // The shortest and the longest of the name and introduction markers.
  static constexpr std::size_t kShortestMarker = 14, kLongestMarker = 18;

  // Whether the texts take no more rows: then only a marker line changes them.
  bool TextsFull() const { return name.Full() && introduction.Full(); }
  // Whether only a start marker or a line too long can change the CONNECT row.
  bool ConnectQuiet() const { return connectDone_ || (textIndex_ >= 2 && !takeNext_); }

  // Whether the line that begins at `at` is `marker`: followed by a CR LF pair, or for a
  // text-mode line also by an LF or the file's end. Its last '#' is looked at first.
  bool LineIs(std::size_t at, std::string_view marker, bool crLfOnly) const {
    const std::string_view line = bytes_.substr(at);
    if (line.size() < marker.size() || line[marker.size() - 1] != '#' || line.substr(0, marker.size()) != marker)
      return false;
    const std::string_view end = line.substr(marker.size(), 2);
    return end == "\r\n" || (!crLfOnly && (end.empty() || end[0] == '\n'));
  }
  // Whether the byte-wise line at `at`, which holds no zero byte, is a marker that changes
  // a full text: a start marker, or an end marker that comes first after it was filled.
  bool TextMarkerAt(std::size_t at) const {
    const TextSectionScan& text = bytes_[at + 1] == 'C' ? name : introduction;
    return LineIs(at, text.StartMarker(), true) || (!text.EndSettled() && LineIs(at, text.EndMarker(), true));
  }
  // The same for a line that begins after an LF, whether a byte-wise one or not, and the
  // CONNECT start marker while it still counts.
  bool MarkerMatters(std::size_t at) const {
    if (!connectDone_ && LineIs(at, kConnectStart, false)) return true;
    return at >= 2 && bytes_[at - 2] == '\r' && TextMarkerAt(at);
  }

  // The lines that end in the 64 bytes at `base` (fewer at the end): a line that began
  // before them is looked at alone; those that begin in them are looked at one by one only
  // when one of them can change something (TextLinesMatter, CrLfLinesMatter). Where the
  // next block begins: after the last LF, so that a block mostly begins at a line start.
  std::size_t Block(std::size_t base) {
    const char* const data = bytes_.data();
    const std::size_t size = bytes_.size();
    const std::size_t n = std::min<std::size_t>(64, size - base);
    char tail[64] = {};
    const char* block = data + base;
    if (n < 64) block = static_cast<const char*>(std::memcpy(tail, block, n));
    const std::uint64_t valid = n == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1;
    const std::uint64_t lf = lineFeeds(block) & valid;
    if (!lf) return base + n;
    ByteClasses c = classify(block, lf);
    c.cr &= valid, c.hash &= valid, c.markerSecond &= valid, c.comma &= valid, c.zero &= valid;
    const bool crBefore = base > 0 && data[base - 1] == '\r';
    const std::uint64_t crLfEnds = lf & (c.cr << 1 | (crBefore ? 1 : 0));
    const bool nextIsSecond = base + 64 < size && (data[base + 64] == 'C' || data[base + 64] == 'I');
    const auto at = [base](std::uint64_t bits) { return base + static_cast<std::size_t>(std::countr_zero(bits)); };
    const auto after = [base](std::uint64_t bits) {
      return base + static_cast<std::size_t>(64 - std::countl_zero(bits));
    };

    std::uint64_t textEnds = lf;
    const bool textClean = textStart_ == base;
    if (!textClean) {
      TextLineEndingAt(at(textEnds));
      textEnds &= textEnds - 1;
    }
    if (textEnds) {
      if (TextLinesMatter(c, base, textClean, textEnds, nextIsSecond))
        for (; textEnds; textEnds &= textEnds - 1) TextLineEndingAt(at(textEnds));
      else
        textStart_ = after(textEnds);
    }

    std::uint64_t lineEnds = crLfEnds;
    if (lineEnds && crLfStart_ < base) {
      CrLfLineEndingAt(at(lineEnds));
      lineEnds &= lineEnds - 1;
    }
    if (lineEnds) {
      // The lines from the first that begins in the block to the last that ends in it.
      const int from = crLfStart_ == base ? 0 : static_cast<int>(crLfStart_ - base);
      if (CrLfLinesMatter(c, base, from, lineEnds, nextIsSecond)) {
        for (; lineEnds; lineEnds &= lineEnds - 1) CrLfLineEndingAt(at(lineEnds));
      } else {
        crLfStart_ = after(lineEnds);
        firstCrLfLine_ = false;
      }
    }
    return textStart_;
  }

  // Markers are 14, 16 or 18 bytes long: the '#' that begins a line that may be one, with a
  // marker's second byte after it and a '#' where a marker ends (one that reaches past the
  // block may end anywhere).
  static std::uint64_t mayBeMarkers(const ByteClasses& c, std::uint64_t lineStarts, bool nextIsSecond) {
    const std::uint64_t second = c.markerSecond >> 1 | (nextIsSecond ? std::uint64_t{1} << 63 : 0);
    const std::uint64_t closed = c.hash >> 13 | c.hash >> 15 | c.hash >> 17 | ~std::uint64_t{0} << 47;
    return c.hash & lineStarts & second & closed;
  }

  // Whether a text-mode line that begins in the block (at its start when `clean`, or after
  // an LF) and ends at one of `ends` can change the CONNECT row: one of the first two
  // lines, the one after a start marker, or a start marker. Each is shorter than the
  // block, so none is too long.
  bool TextLinesMatter(const ByteClasses& c, std::size_t base, bool clean, std::uint64_t ends,
                       bool nextIsSecond) const {
    if (!ConnectQuiet()) return true;
    if (connectDone_) return false;
    const std::uint64_t starts = (c.lf << 1 | (clean ? 1 : 0)) & bitsBetween(0, 63 - std::countl_zero(ends));
    for (std::uint64_t at = mayBeMarkers(c, starts, nextIsSecond); at; at &= at - 1)
      if (LineIs(base + static_cast<std::size_t>(std::countr_zero(at)), kConnectStart, false)) return true;
    return false;
  }

  // Whether a byte-wise line that begins in the block (at bit `from` or after an LF of
  // `ends`) and ends at one of `ends` can change a text: a marker that changes a full text;
  // one of 14 bytes or more with a zero byte, which is dropped, so that the line may still
  // read as a marker; while a text takes rows, one whose field 0 is not empty.
  bool CrLfLinesMatter(const ByteClasses& c, std::size_t base, int from, std::uint64_t ends, bool nextIsSecond) const {
    const std::uint64_t lines = bitsBetween(from, 63 - std::countl_zero(ends));
    const std::uint64_t lineStarts = ((ends << 1) | std::uint64_t{1} << from) & lines;
    const std::uint64_t crs = ends >> 1;
    if (TextsFull()) {
      if (c.zero & lines) {
        // The bytes up to 13 past a line start: a line whose CR lies there is shorter.
        std::uint64_t near = lineStarts | lineStarts << 1;
        near |= near << 2;
        near |= near << 4;
        near |= near << 6;
        if (crs & ~near) return true;
      }
      // A line left with a zero byte is shorter than a marker: the others are compared.
      for (std::uint64_t at = mayBeMarkers(c, lineStarts, nextIsSecond); at; at &= at - 1)
        if (TextMarkerAt(base + static_cast<std::size_t>(std::countr_zero(at)))) return true;
      return false;
    }
    if (c.zero & lines) {
      // Zero bytes, commas and line ends alone leave field 0 empty.
      const std::uint64_t blank = c.comma | c.zero | (c.cr & c.lf >> 1) | (c.lf & c.cr << 1);
      return (blank & lines) != lines;
    }
    // Field 0 is empty when a line is, or when its first comma has a comma or the line's
    // end right after it. Each line's first stop (a comma, or the CR that ends it) is found
    // by a carry from the line's start that runs over the bytes that are neither.
    const std::uint64_t stops = (c.comma | crs) & lines;
    const std::uint64_t firstStops = ((~stops & lines) + lineStarts) & stops;
    return ((firstStops & crs & ~lineStarts) | (firstStops & c.comma & ~(stops >> 1))) != 0;
  }

  // Whether the byte-wise line that began before the text-mode line at `base` holds no
  // zero byte: it holds the lone LF before `base`, so it is then no marker. What was
  // found zero-free is kept, so that a long line is looked at once.
  bool PendingLineZeroFree(std::size_t base) {
    if (zeroFreeStart_ != crLfStart_) zeroFreeStart_ = zeroFreeEnd_ = crLfStart_;
    if (std::memchr(bytes_.data() + zeroFreeEnd_, 0, base - zeroFreeEnd_)) return false;
    zeroFreeEnd_ = base;
    return true;
  }

  // The lines between `base` (a line start) and `stop` go by unlooked at: where the next
  // text-mode and byte-wise lines begin, and whether one of the text-mode lines was too
  // long for the reading. A byte-wise line left pending across them holds a CR LF when its
  // start is not moved, so that it is no marker.
  void PassLinesBefore(std::size_t base, std::size_t stop) {
    const char* const data = bytes_.data();
    const auto* lastLf = static_cast<const char*>(::memrchr(data + base, '\n', stop - base));
    if (!lastLf) return;
    const std::size_t at = static_cast<std::size_t>(lastLf - data);
    if (!connectDone_ && LongLineBetween(textStart_, at + 1)) connectDone_ = true;
    textStart_ = at + 1;
    if (data[at - 1] == '\r') {
      crLfStart_ = at + 1;
      firstCrLfLine_ = false;
    }
  }

  // Whether a text-mode line between `from` (a line start) and `to` (just after an LF) is
  // longer than the reading keeps. Once the first line of the next 513 bytes is short, so
  // are all the others that end within them: they go by at once.
  bool LongLineBetween(std::size_t from, std::size_t to) const {
    const char* const data = bytes_.data();
    std::size_t p = from;
    while (p < to) {
      const std::size_t window = std::min(to - p, SectionFile::kMaxLineLength + 2);
      const auto* lf = static_cast<const char*>(std::memchr(data + p, '\n', window));
      if (!lf) return true;
      std::size_t length = static_cast<std::size_t>(lf - (data + p));
      if (length > 0 && lf[-1] == '\r') --length;
      if (length > SectionFile::kMaxLineLength) return true;
      const auto* last =
          static_cast<const char*>(::memrchr(lf, '\n', static_cast<std::size_t>(data + p + window - lf)));
      p = static_cast<std::size_t>(last - data) + 1;
    }
    return false;
  }

  // The text-mode line that the LF at `at` ends; a CR right before it is dropped.
  void TextLineEndingAt(std::size_t at) {
    if (!connectDone_) {
      const std::size_t length = at - textStart_ - (at > textStart_ && bytes_[at - 1] == '\r' ? 1 : 0);
      if (length > SectionFile::kMaxLineLength)
        connectDone_ = true;  // the text-mode reading ends at a line too long for it
      else
        TextLine(bytes_.substr(textStart_, length));
    }
    textStart_ = at + 1;
  }

  // The byte-wise line that the CR LF pair whose LF is at `at` ends.
  void CrLfLineEndingAt(std::size_t at) {
    CrLfLine(crLfStart_, at);
    crLfStart_ = at + 1;
  }

  void TextLine(std::string_view line) {
    if (takeNext_) afterStart_ = line;
    takeNext_ = false;
    if (textIndex_ == 1) second_ = line;
    if (textIndex_ < 2) ++textIndex_;
    if (line == kConnectStart) {
      started_ = true;
      afterStart_.reset();
      takeNext_ = true;
    }
  }

  // The byte-wise line from `from` to the CR LF pair whose LF is at `lf`: its bytes less
  // zero bytes, cut at the first CR LF they then hold (a CR and an LF parted by zero bytes).
  void CrLfLine(std::size_t from, std::size_t lf) {
    const bool first = firstCrLfLine_;
    firstCrLfLine_ = false;
    const std::size_t length = lf - 1 - from;
    if (TextsFull() && length < kShortestMarker) return;  // no marker, and no text takes it
    std::string_view line = bytes_.substr(from, length);
    if (std::memchr(line.data(), 0, line.size())) {
      // Once the texts are full, only a marker matters: a line of more than the longest
      // and its CR LF is none, and is not read further.
      const std::size_t keep = TextsFull() ? kLongestMarker + 3 : std::string::npos;
      withoutZeros_.clear();
      const char* p = bytes_.data() + from;
      const char* const end = bytes_.data() + lf + 1;
      while (p < end && withoutZeros_.size() < keep) {
        const auto* zero = static_cast<const char*>(std::memchr(p, 0, static_cast<std::size_t>(end - p)));
        if (!zero) zero = end;
        withoutZeros_.append(p, static_cast<std::size_t>(zero - p));
        p = zero + 1;
      }
      line = withoutZeros_;
      line = line.substr(0, line.find("\r\n"));
    }
    name.Line(line, first);
    introduction.Line(line, first);
  }

  std::string_view bytes_;
  // The text-mode lines: where the next begins, how many so far (up to 2), whether one was
  // too long; the second, the last start marker and the line after it.
  std::size_t textStart_ = 0;
  int textIndex_ = 0;
  bool connectDone_;
  std::optional<std::string_view> second_, afterStart_;
  bool started_ = false, takeNext_ = false;
  // The byte-wise lines: where the next begins, and whether it is the file's first.
  std::size_t crLfStart_ = 0;
  bool firstCrLfLine_ = true;
  std::string withoutZeros_;
  // How far the pending byte-wise line from zeroFreeStart_ is known to hold no zero byte.
  std::size_t zeroFreeStart_ = std::string_view::npos, zeroFreeEnd_ = 0;
};

// The name (followed by the full-width digits of `area`, when given) and introduction of
// one stage file, each cut at CatalogueTextMaxBytes.
void AddNameAndIntroduction(CScreenStage& s, const StageFileScan& scan, int area) {
  std::string name = scan.name.Text();
  if (area >= 0) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d0", area);
    name += digits;
    if (name.size() > CatalogueTextMaxBytes) name.resize(CatalogueTextMaxBytes);
  }
  s.countryNames.push_back(std::move(name));
  s.introductions.push_back(scan.introduction.Text());
}

}  // namespace

void LoadStageCatalogue(CScreenStage& s) {
  s.areaCounts.clear();
  s.mapUp.clear();
  s.mapDown.clear();
  s.mapLeft.clear();
  s.mapRight.clear();
  s.countryNames.clear();
  s.introductions.clear();

  // Every stage whose first area exists, up to the first that does not; the areas of a
  // stage, up to the first that does not. Each file is read once, for its links (the first
  // area), its name and its introduction; the story areas' names come before the duel stages'.
  // The files are named as the stage loader names them.
  StageFileBuffer buffer;
  std::vector<int>* neighbours[4] = {&s.mapUp, &s.mapDown, &s.mapLeft, &s.mapRight};
  for (int stageNo = 0;; ++stageNo) {
    s.pathBuffer = StageFileName(stageNo, 0, false, false);
    std::optional<std::string_view> bytes = buffer.Read(s.pathBuffer);
    if (!bytes) break;
    int area = 0;
    do {
      StageFileScan scan(*bytes, area == 0);
      scan.Run();
      if (area == 0) {
        // CONNECT: up, down, left, right; a direction the row lacks has no neighbour.
        std::optional<std::string> row = scan.ConnectRow();
        std::vector<std::string> fields = row ? SectionFile::SplitRow(*row) : std::vector<std::string>{};
        if (fields.size() < 4) NoteRepair(s.pathBuffer + ": CONNECT lacks a direction; it leads nowhere");
        for (std::size_t k = 0; k < 4; ++k)
          neighbours[k]->push_back(k < fields.size() ? plat::ParseDecimal(fields[k]) : -1);
      }
      AddNameAndIntroduction(s, scan, area);
      ++area;
      s.pathBuffer = StageFileName(stageNo, area, false, false);
      bytes = buffer.Read(s.pathBuffer);
    } while (bytes);
    s.areaCounts.push_back(area);
  }
  for (int duelStage = 0;; ++duelStage) {
    s.pathBuffer = StageFileName(duelStage, 0, true, false);
    std::optional<std::string_view> bytes = buffer.Read(s.pathBuffer);
    if (!bytes) break;
    StageFileScan scan(*bytes, false);
    scan.Run();
    AddNameAndIntroduction(s, scan, -1);
  }
  s.ReleaseLines();
}

}  // namespace Tables
