// The slot summaries: what the slot list shows of each save file, read once from its party
// rows when a list opens.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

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

// The lines of a stretch of bytes one at a time, each ended by CR LF; a lone CR or LF stays
// inside its line, and whatever follows the last CR LF is not a line.
class LineWalk {
 public:
  explicit LineWalk(std::string_view bytes) : bytes_(bytes) {}
  // A byte at a time: the lines of a damaged file may be a few bytes each.
  std::optional<std::string_view> next() {
    for (std::size_t i = pos_ + 1; i < bytes_.size(); ++i) {
      if (bytes_[i] != '\n' || bytes_[i - 1] != '\r') continue;
      const std::string_view line = bytes_.substr(pos_, i - 1 - pos_);
      pos_ = i + 1;
      return line;
    }
    pos_ = bytes_.size();
    return std::nullopt;
  }
  // Where the next line begins.
  std::size_t pos() const { return pos_; }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

// The row lines of the party section, as the section reading finds them: between the last
// start marker and the last end marker (without a start marker from the second line on;
// without an end marker, or with it before the start, none). One walk over the lines, and
// none of them is copied.
std::string_view partyRows(std::string_view bytes) {
  constexpr std::string_view kStart = "#CHARADATASTART#";
  constexpr std::string_view kEnd = "#CHARADATAEND#";
  LineWalk walk(bytes);
  std::size_t line = 0;
  std::size_t secondLine = 0;  // where line 1 begins
  bool startFound = false, endFound = false;
  std::size_t start = 0, end = 0;          // line numbers of the markers
  std::size_t rowsBegin = 0, rowsEnd = 0;  // the bytes after the start marker, before the end one
  while (std::optional<std::string_view> text = walk.next()) {
    if (line == 0) secondLine = walk.pos();
    if (*text == kStart) {
      startFound = true;
      start = line;
      rowsBegin = walk.pos();
    }
    if (*text == kEnd) {
      endFound = true;
      end = line;
      rowsEnd = walk.pos() - text->size() - 2;
    }
    ++line;
  }
  if (!startFound) rowsBegin = secondLine;
  if (!endFound || end < start + 2) return {};
  return bytes.substr(rowsBegin, rowsEnd - rowsBegin);
}

// The name of a party row, and its side and strength figure. The pieces after the row's
// first comma are the name, the story id, the side and the ten stat levels, and nothing
// past them is looked at; a row without a comma is one piece, its name. A piece the row
// lacks reads as 0, like a piece without digits.
std::string_view readRow(std::string_view row, std::int32_t& side, std::int32_t& figure) {
  side = 0;
  figure = 0;
  const std::size_t comma = row.find(',');
  if (comma == std::string_view::npos) return row;
  std::string_view name;
  std::size_t begin = comma + 1;
  for (std::size_t piece = 0; piece < kFirstStatPiece + kStatLevels; ++piece) {
    const std::size_t end = row.find(',', begin);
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

// A row the list may show, with its name and figure when it lies past the rows kept.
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

// Time goes with the file's size, memory with the rows kept: one walk to find the section,
// one over its rows.
SlotSummary SummarizeSaveText(std::string_view bytes, std::size_t shownLimit) {
  SlotSummary summary;
  // The rows that may be shown: the first ones of sides 1 and 2, and the first of side 0.
  std::vector<SeenRow> seen[3];
  std::size_t count = 0;
  LineWalk rows(partyRows(bytes));
  while (std::optional<std::string_view> row = rows.next()) {
    std::int32_t side = 0, figure = 0;
    const std::string_view name = readRow(*row, side, figure);
    const std::size_t r = count++;
    if (r < SlotRowsKept) {
      summary.names.emplace_back(name);
      summary.figures.push_back(figure);
    }
    if (side < 0 || side > 2) continue;
    std::vector<SeenRow>& ofSide = seen[side];
    if (ofSide.size() < (side == 0 ? 1 : shownLimit))
      ofSide.push_back({r, r < SlotRowsKept ? std::string() : std::string(name), figure});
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
