// Reading a save file into the load buffers, and the buffers back into the values the
// check numbers are computed from. The reading itself refuses nothing: a damaged row gives
// short or shifted buffers, which the check then turns away.
#include <optional>

#include "platform/numbers.h"
#include "screen/screen_stage.h"
#include "screen/section_file.h"
#include "screens/save/save_file.h"
#include "screens/total_save.h"

namespace {

using Lines = std::vector<std::string>;
using List = std::vector<std::int32_t>;

// Columns of a character row that are lists; the first is the name.
constexpr std::size_t kOnColumn = 28;
constexpr std::size_t kOffColumn = 29;
constexpr std::size_t kCharaNumbers = 30;
// Columns of a possession row that are lists.
constexpr std::size_t kItemsColumn = 3;
constexpr std::size_t kEquippedColumn = 4;
constexpr std::size_t kStoredColumn = 6;
// The plain values that lead an event row, and the lists after them.
constexpr std::size_t kEventValues = 5;
constexpr std::size_t kEventLists = 7;

struct CharaBuffers {
  std::vector<std::vector<int>>& numbers;
  std::vector<std::string>& names;
  std::vector<std::string>& onTexts;
  std::vector<std::vector<std::uint8_t>>& on;
  std::vector<std::string>& offTexts;
  std::vector<std::vector<std::uint8_t>>& off;
};

// Technique numbers keep their low 8 bits.
std::vector<std::vector<std::uint8_t>> techniqueLists(const std::vector<std::string>& texts) {
  std::vector<std::vector<std::uint8_t>> lists;
  for (const std::string& text : texts) {
    lists.emplace_back();
    for (std::int32_t v : ParseDashList(text)) lists.back().push_back(plat::Narrow8(v));
  }
  return lists;
}

std::vector<std::vector<int>> numberLists(const std::vector<std::string>& texts) {
  std::vector<std::vector<int>> lists;
  for (const std::string& text : texts) lists.push_back(ParseDashList(text));
  return lists;
}

void readCharaSection(const Lines& lines, std::string_view name, const CharaBuffers& b) {
  SectionRows rows = FindSection(lines, name);
  b.numbers.assign(rows.count, {});
  b.names.clear();
  b.onTexts.clear();
  b.offTexts.clear();
  for (std::size_t i = 0; i < rows.count; ++i) {
    std::vector<std::string_view> pieces = CutRow(lines[rows.first + i]);
    for (std::size_t column = 1; column <= pieces.size(); ++column) {
      std::string_view piece = pieces[column - 1];
      if (column == 1) {
        b.names.emplace_back(piece);
      } else if (column == kOnColumn) {
        b.onTexts.emplace_back(piece);
      } else if (column == kOffColumn) {
        b.offTexts.emplace_back(piece);
      } else {
        b.numbers[i].push_back(plat::ParseDecimal(piece));
      }
    }
    // The empty piece after the closing comma read as a 0.
    if (!b.numbers[i].empty()) b.numbers[i].pop_back();
  }
  b.on = techniqueLists(b.onTexts);
  b.off = techniqueLists(b.offTexts);
}

void readPlayerSection(const Lines& lines, CScreenStage& s) {
  SectionRows rows = FindSection(lines, "PLAYERDATA");
  s.loadPlayerNumbers.assign(rows.count, {});
  s.loadPlayerItemTexts.clear();
  s.loadPlayerEquippedTexts.clear();
  s.loadPlayerStoredTexts.clear();
  for (std::size_t r = 0; r < rows.count; ++r) {
    std::vector<std::string_view> pieces = CutRow(lines[rows.first + r]);
    for (std::size_t column = 1; column <= pieces.size(); ++column) {
      std::string_view piece = pieces[column - 1];
      if (column == kItemsColumn) {
        s.loadPlayerItemTexts.emplace_back(piece);
      } else if (column == kEquippedColumn) {
        s.loadPlayerEquippedTexts.emplace_back(piece);
      } else if (column == kStoredColumn) {
        s.loadPlayerStoredTexts.emplace_back(piece);
      } else {
        s.loadPlayerNumbers[r].push_back(plat::ParseDecimal(piece));
      }
    }
    if (!s.loadPlayerNumbers[r].empty()) s.loadPlayerNumbers[r].pop_back();
  }
  s.loadPlayerItems = numberLists(s.loadPlayerItemTexts);
  s.loadPlayerEquipped = numberLists(s.loadPlayerEquippedTexts);
  s.loadPlayerStoredItems = numberLists(s.loadPlayerStoredTexts);
}

// The first row of a one-row section; further rows are not read.
std::optional<std::string_view> firstRow(const Lines& lines, std::string_view name) {
  SectionRows rows = FindSection(lines, name);
  if (rows.count == 0) return std::nullopt;
  return lines[rows.first];
}

// Every value of the row but the last (the empty one after the closing comma).
List numberRow(const Lines& lines, std::string_view name) {
  std::optional<std::string_view> row = firstRow(lines, name);
  return row ? SectionFile::NumberRow(*row) : List{};
}

void readEventSection(const Lines& lines, CScreenStage& s) {
  s.loadEventValues.clear();
  s.loadEventTexts.clear();
  if (std::optional<std::string_view> row = firstRow(lines, "EVENTDATA")) {
    for (std::string_view piece : CutRow(*row)) {
      if (s.loadEventValues.size() < kEventValues) {
        s.loadEventValues.push_back(plat::ParseDecimal(piece));
      } else {
        s.loadEventTexts.emplace_back(piece);
      }
    }
    if (!s.loadEventTexts.empty()) s.loadEventTexts.pop_back();
  }
  // Only the lists the row has are read.
  std::vector<int>* lists[kEventLists] = {&s.loadExtraMapX,     &s.loadExtraMapY,   &s.loadExtraMapState,
                                          &s.loadEventFlags,    &s.loadProcessDone, &s.loadFamilyProcesses,
                                          &s.loadTimedProcesses};
  for (std::size_t k = 0; k < kEventLists; ++k)
    *lists[k] = k < s.loadEventTexts.size() ? ParseDashList(s.loadEventTexts[k]) : List{};
}

std::optional<std::vector<SaveCheckCharaRow>> charaValues(const std::vector<std::vector<int>>& numbers,
                                                          const std::vector<std::string>& names,
                                                          const std::vector<std::vector<std::uint8_t>>& on,
                                                          const std::vector<std::vector<std::uint8_t>>& off) {
  std::size_t rows = numbers.size();
  if (names.size() != rows || on.size() != rows || off.size() != rows) return std::nullopt;
  std::vector<SaveCheckCharaRow> out(rows);
  for (std::size_t i = 0; i < rows; ++i) {
    if (numbers[i].size() < kCharaNumbers) return std::nullopt;
    out[i].name = names[i];
    out[i].numbers = numbers[i];
    out[i].techniquesOn = List(on[i].begin(), on[i].end());
    out[i].techniquesOff = List(off[i].begin(), off[i].end());
  }
  return out;
}

}  // namespace

void ReadSaveText(CScreenStage& s, std::string_view bytes) {
  Lines lines = SplitCrLfLines(bytes);
  s.checkLine = lines.empty() ? std::string() : lines.front();
  readCharaSection(lines, "CHARADATA",
                   {s.loadCharaNumbers, s.loadCharaNames, s.loadCharaOnTexts, s.loadCharaTechniquesOn,
                    s.loadCharaOffTexts, s.loadCharaTechniquesOff});
  readCharaSection(lines, "OUTDATA",
                   {s.loadOutNumbers, s.loadOutNames, s.loadOutOnTexts, s.loadOutTechniquesOn, s.loadOutOffTexts,
                    s.loadOutTechniquesOff});
  readPlayerSection(lines, s);

  s.loadEffectsOnText.clear();
  s.loadEffectsOffText.clear();
  if (std::optional<std::string_view> row = firstRow(lines, "EFFICACYDATA")) {
    std::vector<std::string_view> pieces = CutRow(*row);
    s.loadEffectsOnText = pieces[0];
    if (pieces.size() > 1) s.loadEffectsOffText = pieces[1];
  }
  s.loadEffectsOn = ParseDashList(s.loadEffectsOnText);
  s.loadEffectsOff = ParseDashList(s.loadEffectsOffText);

  s.loadSettings = numberRow(lines, "ESTABLISHDATA");
  s.loadMainCharas = numberRow(lines, "CHANGEDATA");
  s.loadArea = numberRow(lines, "AREADATA");
  readEventSection(lines, s);
  s.loadExpandEvent.clear();
  for (std::int32_t v : numberRow(lines, "EXPANDEVENTDATA")) s.loadExpandEvent.push_back(plat::Narrow16(v));
}

std::optional<SaveCheckInput> LoadedSaveValues(const CScreenStage& s) {
  SaveCheckInput in;
  auto charas = charaValues(s.loadCharaNumbers, s.loadCharaNames, s.loadCharaTechniquesOn, s.loadCharaTechniquesOff);
  auto outs = charaValues(s.loadOutNumbers, s.loadOutNames, s.loadOutTechniquesOn, s.loadOutTechniquesOff);
  if (!charas || !outs) return std::nullopt;
  in.charas = std::move(*charas);
  in.outs = std::move(*outs);

  // Every possession row has its three lists, or (the older form) none has the stored one.
  std::size_t rows = s.loadPlayerNumbers.size();
  bool stored = !s.loadPlayerStoredItems.empty();
  if (s.loadPlayerItems.size() != rows || s.loadPlayerEquipped.size() != rows) return std::nullopt;
  if (stored && s.loadPlayerStoredItems.size() != rows) return std::nullopt;
  for (std::size_t r = 0; r < rows; ++r) {
    SaveCheckPlayerRow row;
    row.numbers = s.loadPlayerNumbers[r];
    if (row.numbers.size() < (stored ? 3u : 2u)) return std::nullopt;
    row.items = s.loadPlayerItems[r];
    row.equipped = s.loadPlayerEquipped[r];
    if (stored) row.storedItems = s.loadPlayerStoredItems[r];
    in.players.push_back(std::move(row));
  }

  // An effect row has both lists, or the section is not there.
  if (s.loadEffectsOnText.empty() != s.loadEffectsOffText.empty()) return std::nullopt;
  in.effectsOn = s.loadEffectsOn;
  in.effectsOff = s.loadEffectsOff;
  in.settings = s.loadSettings;
  in.mainCharas = s.loadMainCharas;
  in.area = s.loadArea;
  // An event row has its five values and its seven lists, or the section is not there.
  if (!s.loadEventValues.empty() && (s.loadEventValues.size() < kEventValues || s.loadEventTexts.size() < kEventLists))
    return std::nullopt;
  in.eventValues = s.loadEventValues;
  in.mapPointX = s.loadExtraMapX;
  in.mapPointY = s.loadExtraMapY;
  in.mapPointState = s.loadExtraMapState;
  in.eventFlags = s.loadEventFlags;
  in.processDone = s.loadProcessDone;
  in.familyProcesses = s.loadFamilyProcesses;
  in.timedProcesses = s.loadTimedProcesses;
  in.expandEvent = List(s.loadExpandEvent.begin(), s.loadExpandEvent.end());
  return in;
}
