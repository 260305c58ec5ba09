// The load buffers back into the values the check numbers are computed from, refusing
// rows shorter than the form the writer gives them.
#include <utility>

#include "screen/screen_stage.h"
#include "screens/save/save_file.h"

namespace {

using List = std::vector<std::int32_t>;

std::optional<std::vector<SaveCheckCharaRow>> charaValues(const std::vector<std::vector<int>>& numbers,
                                                          const std::vector<std::string>& names,
                                                          const std::vector<std::vector<std::uint8_t>>& on,
                                                          const std::vector<std::vector<std::uint8_t>>& off) {
  std::size_t rows = numbers.size();
  if (names.size() != rows || on.size() != rows || off.size() != rows) return std::nullopt;
  std::vector<SaveCheckCharaRow> out(rows);
  for (std::size_t i = 0; i < rows; ++i) {
    if (numbers[i].size() < SaveCharaNumberCount) return std::nullopt;
    out[i].name = names[i];
    out[i].numbers = numbers[i];
    out[i].techniquesOn = List(on[i].begin(), on[i].end());
    out[i].techniquesOff = List(off[i].begin(), off[i].end());
  }
  return out;
}

}  // namespace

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
  if (!s.loadEventValues.empty() &&
      (s.loadEventValues.size() < SaveEventValueCount || s.loadEventTexts.size() < SaveEventListCount))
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
