// The slot summaries: what the slot list shows of each save file, read once from its party
// rows when a list opens.
#include <optional>

#include "platform/files.h"
#include "platform/numbers.h"
#include "screen/screen_stage.h"
#include "screens/save/save_file.h"
#include "screens/save/slot_list.h"
#include "screens/total_save.h"

namespace {

constexpr int kSlots = 8;
constexpr int kStatLevels = 10;
// Pieces of a party row: the name, the story id, the side, then the ten stat levels.
constexpr std::size_t kSidePiece = 2;
constexpr std::size_t kFirstStatPiece = 3;

// A piece the row lacks reads as 0, like a piece without digits.
std::int32_t pieceValue(const std::vector<std::string_view>& pieces, std::size_t i) {
  return i < pieces.size() ? plat::ParseDecimal(pieces[i]) : 0;
}

// Whether the slot's file is there (a file too large for the load still is; it shows
// nobody), and its summary when it can be read.
bool readSummary(CScreenStage& s, int slot, SlotSummary& summary) {
  s.pathBuffer = SaveSlotPath(slot);
  plat::FileFault fault = plat::FileFault::kNone;
  std::optional<std::string> bytes = ReadSaveFileBytes(s.pathBuffer, &fault);
  if (bytes) summary = SummarizeSaveText(*bytes);
  // The list draws only the rows that start inside the screen.
  const auto room = static_cast<std::size_t>(SlotRowsShown(slot));
  if (summary.shown.size() > room) summary.shown.resize(room);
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

SlotSummary SummarizeSaveText(std::string_view bytes) {
  SlotSummary summary;
  const std::vector<std::string> lines = SplitCrLfLines(bytes);
  const SectionRows rows = FindSection(lines, "CHARADATA");
  std::vector<std::int32_t> sides;
  for (std::size_t r = 0; r < rows.count; ++r) {
    const std::vector<std::string_view> pieces = CutRow(lines[rows.first + r]);
    summary.names.emplace_back(pieces.empty() ? std::string_view() : pieces[0]);
    sides.push_back(pieceValue(pieces, kSidePiece));
    std::int32_t figure = 0;
    for (std::size_t k = 0; k < kStatLevels; ++k)
      figure = plat::WrapAdd(figure, pieceValue(pieces, kFirstStatPiece + k));
    summary.figures.push_back(figure);
  }
  for (int side = 1; side <= 2; ++side) {
    const std::size_t before = summary.shown.size();
    for (std::size_t r = 0; r < sides.size(); ++r) {
      if (sides[r] == side) summary.shown.push_back(static_cast<int>(r));
    }
    if (summary.shown.size() > before) continue;
    for (std::size_t r = 0; r < sides.size(); ++r) {
      if (sides[r] != 0) continue;
      summary.shown.push_back(static_cast<int>(r));
      break;
    }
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
