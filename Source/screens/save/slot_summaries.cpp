// The slot summaries: what the slot list shows of each save file, read once from its party
// rows when a list opens.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/files.h"
#include "platform/numbers.h"
#include "screen/screen_stage.h"
#include "screens/save/save_file.h"
#include "screens/save/slot_list.h"

namespace {

constexpr int kSlots = 8;
constexpr std::size_t kStatLevels = 10;
// Pieces of a party row: the name, the story id, the side, then the ten stat levels.
constexpr std::size_t kSidePiece = 2;
constexpr std::size_t kFirstStatPiece = 3;

constexpr std::string_view kLineEnd = "\r\n";

// Where the last line equal to `marker` begins, or npos. Every CR LF ends a line, so a
// line begins at the start and after each CR LF.
std::size_t lastMarkerLine(std::string_view bytes, std::string_view marker) {
  std::size_t last = std::string_view::npos;
  for (std::size_t at = bytes.find(marker); at != std::string_view::npos; at = bytes.find(marker, at + 1)) {
    const bool begins = at == 0 || (at >= 2 && bytes.substr(at - 2, 2) == kLineEnd);
    if (begins && bytes.substr(at + marker.size(), 2) == kLineEnd) last = at;
  }
  return last;
}

// The row lines of the party section, as the section reading finds them: between the last
// start marker and the last end marker (without a start marker from the second line on;
// without an end marker, or with it before the start, none). Each row ends with CR LF.
std::string_view partyRows(std::string_view bytes) {
  constexpr std::string_view kStart = "#CHARADATASTART#";
  constexpr std::string_view kEnd = "#CHARADATAEND#";
  const std::size_t end = lastMarkerLine(bytes, kEnd);
  if (end == std::string_view::npos) return {};
  const std::size_t start = lastMarkerLine(bytes, kStart);
  std::size_t rowsBegin = 0;
  if (start != std::string_view::npos) {
    rowsBegin = start + kStart.size() + kLineEnd.size();
  } else {
    rowsBegin = bytes.find(kLineEnd) + kLineEnd.size();  // the end marker's line ends with one
  }
  if (end < rowsBegin) return {};
  return bytes.substr(rowsBegin, end - rowsBegin);
}

// The first decimal digit at or after `from`, or npos; sixteen bytes at a time where the
// processor can, as a damaged file may hold a megabyte without one.
std::size_t findDigit(std::string_view text, std::size_t from) {
  std::size_t i = from;
#if defined(__SSE2__)
  // Compared as signed bytes: those from 0x80 up lie below '0'.
  const __m128i belowZero = _mm_set1_epi8('0' - 1);
  const __m128i aboveNine = _mm_set1_epi8('9' + 1);
  for (; i + 16 <= text.size(); i += 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
    const int digits =
        _mm_movemask_epi8(_mm_and_si128(_mm_cmpgt_epi8(block, belowZero), _mm_cmplt_epi8(block, aboveNine)));
    if (digits) return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(digits)));
  }
#endif
  for (; i < text.size(); ++i)
    if (text[i] >= '0' && text[i] <= '9') return i;
  return std::string_view::npos;
}

// The first `c` at or after `from`, or npos: a plain loop, as the rows and pieces of a
// damaged file may be a few bytes each.
std::size_t findByte(std::string_view text, std::size_t from, char c) {
  const auto at = std::find(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), c);
  return at == text.end() ? std::string_view::npos : static_cast<std::size_t>(at - text.begin());
}

// Where the CR LF that ends the row starting at `from` lies, or npos.
std::size_t rowEnd(std::string_view rows, std::size_t from) {
  std::size_t lf = findByte(rows, from + 1, '\n');
  while (lf != std::string_view::npos && rows[lf - 1] != '\r') lf = findByte(rows, lf + 1, '\n');
  return lf == std::string_view::npos ? lf : lf - 1;
}

// Where the row holding byte `at` begins, looking back no further than the row start `from`.
std::size_t rowStart(std::string_view rows, std::size_t from, std::size_t at) {
  for (std::size_t i = at; i >= from + 2; --i)
    if (rows[i - 1] == '\n' && rows[i - 2] == '\r') return i;
  return from;
}

// The name of a party row, and its side and strength figure. The pieces after the row's
// first comma are the name, the story id, the side and the ten stat levels, and nothing
// past them is looked at; a row without a comma is one piece, its name. A piece the row
// lacks reads as 0, like a piece without digits.
std::string_view readRow(std::string_view row, std::int32_t& side, std::int32_t& figure) {
  side = 0;
  figure = 0;
  const std::size_t comma = findByte(row, 0, ',');
  if (comma == std::string_view::npos) return row;
  std::string_view name;
  std::size_t begin = comma + 1;
  for (std::size_t piece = 0; piece < kFirstStatPiece + kStatLevels; ++piece) {
    const std::size_t end = findByte(row, begin, ',');
    const std::string_view text = row.substr(begin, end == std::string_view::npos ? end : end - begin);
    if (piece == 0) {
      name = text;
    } else if (piece == kSidePiece) {
      side = plat::ParseDecimal(text);
    } else if (piece >= kFirstStatPiece) {
      figure = plat::WrapAdd(figure, plat::ParseDecimal(text));
    }
    if (end == std::string_view::npos) break;
    begin = end + 1;
  }
  return name;
}

// A row the list may show, with its name and figure when it lies past the rows kept. Past
// them, `row` is SlotRowsKept and the row's offset: it only orders those rows.
struct SeenRow {
  std::size_t row;
  std::string name;
  std::int32_t figure;
};

// Whether the slot's file is there (a file too large for the load still is; it shows
// nobody), and its summary when it can be read. The list draws only the rows that start
// inside the screen.
bool readSummary(CScreenStage& s, int slot, SlotSummary& summary) {
  s.pathBuffer = SaveSlotPath(slot);
  plat::FileFault fault = plat::FileFault::kNone;
  std::optional<std::string> bytes = ReadSaveFileBytes(s.pathBuffer, &fault);
  if (bytes) summary = SummarizeSaveText(*bytes, static_cast<std::size_t>(SlotRowsShown(slot)));
  return bytes || fault == plat::FileFault::kTooLarge;
}

void storeSummary(CScreenStage& s, int slot, SlotSummary& summary) {
  const auto i = static_cast<std::size_t>(slot);
  if (s.slotNames.size() < kSlots) s.slotNames.resize(kSlots);
  if (s.slotNumbers.size() < kSlots) s.slotNumbers.resize(kSlots);
  if (s.slotNumbers2.size() < kSlots) s.slotNumbers2.resize(kSlots);
  s.slotNames[i] = std::move(summary.names);
  s.slotNumbers[i] = std::move(summary.figures);
  s.slotNumbers2[i] = std::move(summary.shown);
}

}  // namespace

// Time goes with the file's size, memory with the rows kept. Past the kept rows only a row
// the list may still show counts, and once the first side-0 row is seen that is one whose
// side has a digit: the rows between digits are passed over a block of bytes at a time.
SlotSummary SummarizeSaveText(std::string_view bytes, std::size_t shownLimit) {
  SlotSummary summary;
  // The rows that may be shown: the first ones of sides 1 and 2, and the first of side 0.
  std::vector<SeenRow> seen[3];
  const auto wanted = [&](std::int32_t side) {
    return side >= 0 && side <= 2 && seen[side].size() < (side == 0 ? 1 : shownLimit);
  };
  const std::string_view rows = partyRows(bytes);
  std::size_t count = 0;  // rows read, counted up to the kept ones
  for (std::size_t pos = 0; pos < rows.size();) {
    const bool kept = count < SlotRowsKept;
    if (!kept && !wanted(0)) {
      if (!wanted(1) && !wanted(2)) break;
      const std::size_t digit = findDigit(rows, pos);
      if (digit == std::string_view::npos) break;
      pos = rowStart(rows, pos, digit);
    }
    const std::size_t end = rowEnd(rows, pos);
    if (end == std::string_view::npos) break;
    std::int32_t side = 0, figure = 0;
    const std::string_view name = readRow(rows.substr(pos, end - pos), side, figure);
    if (kept) {
      summary.names.emplace_back(name);
      summary.figures.push_back(figure);
    }
    if (wanted(side)) {
      seen[side].push_back({kept ? count : SlotRowsKept + pos, kept ? std::string() : std::string(name), figure});
    }
    if (kept) ++count;
    pos = end + kLineEnd.size();
  }

  // Side 1, then side 2; a side without rows shows the first row of side 0 instead.
  std::vector<const SeenRow*> shown;
  for (int side = 1; side <= 2; ++side) {
    if (!seen[side].empty()) {
      for (const SeenRow& r : seen[side]) shown.push_back(&r);
    } else if (!seen[0].empty()) {
      shown.push_back(&seen[0].front());
    }
  }
  if (shown.size() > shownLimit) shown.resize(shownLimit);

  // A shown row past the kept ones joins the lists once, in row order.
  std::vector<const SeenRow*> joined;
  for (const SeenRow* r : shown)
    if (r->row >= SlotRowsKept) joined.push_back(r);
  std::sort(joined.begin(), joined.end(), [](const SeenRow* a, const SeenRow* b) { return a->row < b->row; });
  joined.erase(std::unique(joined.begin(), joined.end()), joined.end());
  for (const SeenRow* r : shown) {
    std::size_t index = r->row;
    if (index >= SlotRowsKept)
      index = SlotRowsKept + static_cast<std::size_t>(std::find(joined.begin(), joined.end(), r) - joined.begin());
    summary.shown.push_back(static_cast<int>(index));
  }
  for (const SeenRow* r : joined) {
    summary.names.push_back(r->name);
    summary.figures.push_back(r->figure);
  }
  return summary;
}

void ClearSlotSummaries(CScreenStage& s) {
  s.slotExists.clear();
  s.slotNames.clear();
  s.slotNumbers.clear();
  s.slotNumbers2.clear();
}

// Each slot's entries are replaced, so a list left filled by mistake never doubles the slots.
void ReadSlotSummaries(CScreenStage& s) {
  s.slotExists.clear();
  for (int slot = 0; slot < kSlots; ++slot) {
    SlotSummary summary;
    const bool opened = readSummary(s, slot, summary);
    s.slotExists.push_back(opened);
    storeSummary(s, slot, summary);
  }
}

bool ReadSlotSummary(CScreenStage& s, int slot) {
  if (slot < 0 || slot >= kSlots) return false;
  SlotSummary summary;
  if (!readSummary(s, slot, summary)) return false;
  if (s.slotExists.size() < kSlots) s.slotExists.resize(kSlots, false);
  s.slotExists[static_cast<std::size_t>(slot)] = true;
  storeSummary(s, slot, summary);
  return true;
}
