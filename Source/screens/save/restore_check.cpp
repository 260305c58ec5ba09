// The values of a loaded game checked against the tables before the game is built from them.
// A file whose check numbers match can still hold numbers the tables do not have (written by
// hand, or by an older data set); such a file is turned away like a damaged one.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/inputconvert.h"
#include "play/story_human.h"
#include "screen/screen_stage.h"
#include "screen/tables_codes.h"
#include "screens/save/restore.h"
#include "story/item_list.h"
#include "story/party.h"
#include "story/special_effects.h"

namespace {

// RestoreCharas reads a row up to n[29], so a row with fewer numbers cannot be built.
constexpr std::size_t kCharaNumbers = 30;  // numbers of a character row
constexpr std::size_t kEventValues = 5;
constexpr std::size_t kEventLists = 7;

// The settings in column order: the twelve of a full row, then the eight of the older row,
// whose seventh value is the henchmen total less one.
constexpr int kSettingRange[12][2] = {{0, 6}, {0, 4}, {0, 4}, {0, 2}, {4, 8}, {1, 4},
                                      {0, 2}, {0, 1}, {0, 4}, {0, 4}, {0, 4}, {0, 1}};
constexpr int kOldSettingRange[8][2] = {{0, 6}, {0, 4}, {0, 4}, {0, 2}, {4, 8}, {1, 4}, {-1, 1}, {0, 1}};

// Accepts 0 to size - 1; an empty table accepts nothing.
template <class T>
bool inTable(const std::vector<T>& table, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < table.size();
}

// The limit itself is refused and an empty list passes; with a limit of 0 only an empty list
// passes.
template <class T>
bool allBelow(const std::vector<T>& list, int limit) {
  return std::all_of(list.begin(), list.end(), [&](T v) { return static_cast<int>(v) >= 0 && v < limit; });
}

// A story character whose row can make a fighter: all its columns and its four colour rows.
bool charaUsable(const CScreenStage& s, int id) {
  if (!inTable(s.charaData, id)) return false;
  const auto& c = s.charaData[static_cast<std::size_t>(id)];
  // The length is tested first, since the colour columns are read from the row right after it.
  return c.size() >= StoryCharaColumnCount && inTable(s.clothesColors, c[StoryCharaClothesColor]) &&
         inTable(s.skinColors, c[StoryCharaSkinColor]) && inTable(s.lineColors, c[StoryCharaLineColor]) &&
         inTable(s.eyeColors, c[StoryCharaEyeColor]);
}

// Row r of the four lists describes one character, so the lengths must agree before the loop
// indexes them together. No rows at all is accepted here: OUTDATA may be empty, while RestoreFault
// refuses an empty CHARADATA itself. An empty string means no fault, as in the other checks.
std::string charaFault(const CScreenStage& s, const char* section, const std::vector<std::vector<int>>& numbers,
                       const std::vector<std::string>& names, const std::vector<std::vector<unsigned char>>& on,
                       const std::vector<std::vector<unsigned char>>& off) {
  const std::string where = std::string(section) + " row ";
  if (names.size() != numbers.size() || on.size() != numbers.size() || off.size() != numbers.size())
    return std::string(section) + " lists of unequal length";
  for (std::size_t r = 0; r < numbers.size(); ++r) {
    if (numbers[r].size() < kCharaNumbers) return where + std::to_string(r) + " is short";
    if (!charaUsable(s, numbers[r][0])) return where + std::to_string(r) + ": no story character";
    if (!allBelow(on[r], TechniqueCount) || !allBelow(off[r], TechniqueCount))
      return where + std::to_string(r) + ": no such technique";
  }
  return {};
}

// The count of values picks the range table. A seventh value of 2 passes in a row of twelve (0 to
// 2) but fails in a row of eight (-1 to 1), reported as value 7 because the message counts from 1.
std::string settingsFault(const std::vector<int>& v) {
  if (v.size() != 8 && v.size() != 12) return "ESTABLISHDATA holds " + std::to_string(v.size()) + " values";
  for (std::size_t k = 0; k < v.size(); ++k) {
    const int* range = v.size() == 12 ? kSettingRange[k] : kOldSettingRange[k];
    if (v[k] < range[0] || v[k] > range[1]) return "ESTABLISHDATA value " + std::to_string(k + 1) + " out of range";
  }
  return {};
}

// With an item list loaded the id must be a filled entry of it; without one only the id itself can
// be judged.
bool itemsKnown(const CScreenStage& s, const std::vector<int>& ids) {
  return std::all_of(ids.begin(), ids.end(),
                     [&](int id) { return s.itemList ? s.itemList->IsFilled(id) : ItemList::IsValidId(id); });
}

std::string partyFault(const CScreenStage& s) {
  const auto rows = static_cast<std::size_t>(PartyCount);
  // An empty stored list marks the older row layout and is accepted; otherwise there must be one
  // stored list per row.
  if (s.loadPlayerNumbers.size() != rows || s.loadPlayerItems.size() != rows || s.loadPlayerEquipped.size() != rows ||
      (!s.loadPlayerStoredItems.empty() && s.loadPlayerStoredItems.size() != rows))
    return "PLAYERDATA is not four rows";
  for (std::size_t i = 0; i < rows; ++i) {
    const std::string where = "PLAYERDATA row " + std::to_string(i);
    const auto& items = s.loadPlayerItems[i];
    // Money and chips are needed in both layouts. The third number, the deposit, may be absent,
    // and RestoreParties tests for it.
    if (s.loadPlayerNumbers[i].size() < 2) return where + " is short";
    if (items.size() > static_cast<std::size_t>(PartyItemLimit) || !itemsKnown(s, items)) return where + ": items";
    // Worn entries are positions in this row's own item list, not item ids. With three items 0 to
    // 2 pass and 3 is refused, because RestoreParties uses the position as an index into a list of
    // that length.
    if (!allBelow(s.loadPlayerEquipped[i], static_cast<int>(items.size()))) return where + ": worn position";
    if (!s.loadPlayerStoredItems.empty() && !itemsKnown(s, s.loadPlayerStoredItems[i])) return where + ": stored";
  }
  return {};
}

// The stage and area must be one of the catalogue's; whether its file loads is seen when
// the stage is made.
std::string placeFault(const CScreenStage& s) {
  if (s.loadMainCharas.size() != 4 ||
      !std::all_of(s.loadMainCharas.begin(), s.loadMainCharas.end(), [&](int c) { return inTable(s.charaData, c); }))
    return "CHANGEDATA is not four story characters";
  // The stage is tested before it is used to look up its area count. A stage with 3 areas accepts
  // area 0, 1 or 2.
  if (s.loadArea.size() != 2 || !inTable(s.areaCounts, s.loadArea[0]) || s.loadArea[1] < 0 ||
      s.loadArea[1] >= s.areaCounts[static_cast<std::size_t>(s.loadArea[0])])
    return "AREADATA names no area";
  return {};
}

// A process that makes a family, of a family type with members whose leader has a row.
bool familyProcessUsable(const CScreenStage& s, int p) {
  if (!inTable(s.processKinds, p) || !inTable(s.processParams, p)) return false;
  if (s.processKinds[static_cast<std::size_t>(p)] != ProcessKindFamilies) return false;
  const int t = s.processParams[static_cast<std::size_t>(p)];
  // These tests and the loop below cover every family type column that restoredFamily indexes with
  // t, so a column newly read there needs its test here too.
  bool rows = inTable(s.familyTypeColumn0, t) && inTable(s.familyTypeColumn1, t) && inTable(s.familyTypeNumbers, t) &&
              inTable(s.familyTypeColumn11, t);
  for (const auto* column :
       {&s.familyTypeColumn5, &s.familyTypeColumn6, &s.familyTypeColumn7, &s.familyTypeColumn8, &s.familyTypeColumn9,
        &s.familyTypeColumn10, &s.familyTypeColumn12, &s.familyTypeColumn13, &s.familyTypeColumn14})
    rows = rows && inTable(*column, t);
  if (!rows) return false;
  const auto u = static_cast<std::size_t>(t);
  // restoredFamily takes the first entry of column 0 as the leader and reads two numbers of the
  // type.
  if (s.familyTypeColumn0[u].empty() || s.familyTypeNumbers[u].size() < 2) return false;
  // The same substitution as in restoredFamily, but made with the loaded main characters, since
  // the check comes before they are put into the game.
  const int leader = SubstituteMainChara(s.familyTypeColumn0[u].front(), s.loadMainCharas);
  return inTable(s.charaData, leader) && s.charaData[static_cast<std::size_t>(leader)].size() >= StoryCharaColumnCount;
}

std::string eventFault(const CScreenStage& s) {
  // The counts must match exactly. A file without the section is refused here, although
  // LoadedSaveValues lets its absence through.
  if (s.loadEventValues.size() != kEventValues || s.loadEventTexts.size() != kEventLists)
    return "EVENTDATA is not 5 values and 7 lists";
  if (s.loadExtraMapY.size() != s.loadExtraMapX.size() || s.loadExtraMapState.size() != s.loadExtraMapX.size())
    return "EVENTDATA map lists of unequal length";
  // RestoreStoryProgress sizes processDone by this same table and then indexes it with the saved
  // numbers.
  const int processes = static_cast<int>(s.processConditions.size());
  if (!allBelow(s.loadProcessDone, processes) || !allBelow(s.loadTimedProcesses, processes))
    return "EVENTDATA names no such process";
  for (int p : s.loadFamilyProcesses)
    if (!familyProcessUsable(s, p)) return "EVENTDATA process " + std::to_string(p) + " makes no family";
  // allBelow excludes its limit, hence the 1 added: a highest flag of 57 gives 58, so 57 still
  // passes. A scenario without flags gives 0, and any saved flag is refused. This also bounds how
  // far RestoreStoryProgress grows eventFlags.
  const int flags = ScenarioFlagLimit(s) + 1;
  if (!allBelow(s.loadEventFlags, flags)) return "EVENTDATA names an event flag the scenario has not";
  return {};
}

}  // namespace

// The highest flag number found in the three flag tables of the processes, or -1 when they hold
// none; negative entries never count.
int ScenarioFlagLimit(const CScreenStage& s) {
  int highest = -1;
  for (const auto* lists : {&s.processConditions, &s.processSetFlags, &s.processSecondFlags})
    for (const auto& list : *lists)
      for (std::int16_t f : list) highest = std::max(highest, static_cast<int>(f));
  return highest;
}

// Returns the first fault found, or an empty string when the buffers can be restored. The
// restoring functions index rows and tables with the saved numbers and mostly test nothing
// themselves, so a new number used as an index there needs its check here.
std::string RestoreFault(const CScreenStage& s) {
  if (s.loadCharaNumbers.empty()) return "CHARADATA has no row";
  // The whole list is computed before the loop looks at the first result. A check therefore runs
  // even when an earlier one has found a fault, and cannot rely on that one having passed; the
  // order only decides which message is returned.
  for (const std::string& fault :
       {charaFault(s, "CHARADATA", s.loadCharaNumbers, s.loadCharaNames, s.loadCharaTechniquesOn,
                   s.loadCharaTechniquesOff),
        charaFault(s, "OUTDATA", s.loadOutNumbers, s.loadOutNames, s.loadOutTechniquesOn, s.loadOutTechniquesOff),
        allBelow(s.loadEffectsOn, EffectSlotCount) && allBelow(s.loadEffectsOff, EffectSlotCount)
            ? std::string()
            : std::string("EFFICACYDATA names no such effect"),
        partyFault(s), settingsFault(s.loadSettings), placeFault(s), eventFault(s)})
    if (!fault.empty()) return fault;
  return {};
}
