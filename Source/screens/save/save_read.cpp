// Reading a save file into the load buffers. The reading refuses nothing: a damaged row
// gives short or shifted buffers, which the check then turns away.
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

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
// Columns of a possession row that are lists.
constexpr std::size_t kItemsColumn = 3;
constexpr std::size_t kEquippedColumn = 4;
constexpr std::size_t kStoredColumn = 6;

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

// Reads every row of a section: the pieces of the columns in `texts` (counted from 1) are
// kept as texts, every other piece is read as a number of the row's entry in `numbers`.
void readRows(const Lines& lines, std::string_view name, std::vector<std::vector<int>>& numbers,
              std::initializer_list<std::pair<std::size_t, std::vector<std::string>*>> texts) {
  SectionRows rows = FindSection(lines, name);
  numbers.assign(rows.count, {});
  for (const auto& column : texts) column.second->clear();
  for (std::size_t r = 0; r < rows.count; ++r) {
    std::vector<std::string_view> pieces = CutRow(lines[rows.first + r]);
    for (std::size_t column = 1; column <= pieces.size(); ++column) {
      std::string_view piece = pieces[column - 1];
      auto text = std::find_if(texts.begin(), texts.end(), [&](const auto& t) { return t.first == column; });
      if (text != texts.end()) {
        text->second->emplace_back(piece);
      } else {
        numbers[r].push_back(plat::ParseDecimal(piece));
      }
    }
    // The empty piece after the closing comma read as a 0.
    if (!numbers[r].empty()) numbers[r].pop_back();
  }
}

void readCharaSection(const Lines& lines, std::string_view name, const CharaBuffers& b) {
  readRows(lines, name, b.numbers, {{1, &b.names}, {kOnColumn, &b.onTexts}, {kOffColumn, &b.offTexts}});
  b.on = techniqueLists(b.onTexts);
  b.off = techniqueLists(b.offTexts);
}

void readPlayerSection(const Lines& lines, CScreenStage& s) {
  readRows(lines, "PLAYERDATA", s.loadPlayerNumbers,
           {{kItemsColumn, &s.loadPlayerItemTexts},
            {kEquippedColumn, &s.loadPlayerEquippedTexts},
            {kStoredColumn, &s.loadPlayerStoredTexts}});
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
      if (s.loadEventValues.size() < SaveEventValueCount) {
        s.loadEventValues.push_back(plat::ParseDecimal(piece));
      } else {
        s.loadEventTexts.emplace_back(piece);
      }
    }
    if (!s.loadEventTexts.empty()) s.loadEventTexts.pop_back();
  }
  // Only the lists the row has are read.
  std::vector<int>* lists[SaveEventListCount] = {&s.loadExtraMapX,     &s.loadExtraMapY,   &s.loadExtraMapState,
                                                 &s.loadEventFlags,    &s.loadProcessDone, &s.loadFamilyProcesses,
                                                 &s.loadTimedProcesses};
  for (std::size_t k = 0; k < SaveEventListCount; ++k)
    *lists[k] = k < s.loadEventTexts.size() ? ParseDashList(s.loadEventTexts[k]) : List{};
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
