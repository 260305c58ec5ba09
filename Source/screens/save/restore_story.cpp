// The story progress of a restored game: switches, event flags, done processes, extra map
// points, the families the scenario had made and the processes waiting for the timer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "play/family_line.h"
#include "play/story_human.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screen/tables_codes.h"
#include "screens/save/restore.h"
#include "story/family.h"

namespace {

// The family process p made, as that process makes it (the main characters already restored).
Family* restoredFamily(CScreenStage& s, int p) {
  const auto t = static_cast<std::size_t>(s.processParams[static_cast<std::size_t>(p)]);
  const int leader = SubstituteMainChara(s.familyTypeColumn0[t].front(), s.mainCharas);
  const std::vector<std::int16_t>& c = s.charaData[static_cast<std::size_t>(leader)];
  int f = s.familyTypeNumbers[t][0];
  std::vector<std::uint8_t> bytes;
  std::string name;
  std::vector<std::string> memberNames;
  const auto known = [&](const auto& table) { return f >= 0 && static_cast<std::size_t>(f) < table.size(); };
  if (known(s.familyBytes) && known(s.familyNames) && known(s.familyMemberNames)) {
    bytes = s.familyBytes[static_cast<std::size_t>(f)];
    name = s.familyNames[static_cast<std::size_t>(f)];
    memberNames = s.familyMemberNames[static_cast<std::size_t>(f)];
  } else {
    f = -1;  // a named family the tables lack: none, as the process itself would make it
  }
  Speech* lines = s.speeches.size() > SpeechTalk ? s.speeches[SpeechTalk] : nullptr;
  return new Family(static_cast<int>(t), s.familyTypeColumn0[t], s.familyTypeColumn1[t], c[StoryCharaPeriodLevel], f,
                    std::move(bytes), std::move(name), std::move(memberNames), s.familyTypeNumbers[t][1],
                    s.familyTypeColumn5[t], s.familyTypeColumn6[t], s.familyTypeColumn7[t], s.familyTypeColumn8[t],
                    s.familyTypeColumn9[t], s.familyTypeColumn10[t], s.familyTypeColumn11[t], s.familyTypeColumn12[t],
                    s.familyTypeColumn13[t], s.familyTypeColumn14[t], StageFieldFont(s), lines, c[StoryCharaBossMusic],
                    p);
}

}  // namespace

void RestoreStoryProgress(CScreenStage& s) {
  // 11. Story switches.
  const std::vector<int>& v = s.loadEventValues;
  s.gamblingSwitch = v[0] != 0;
  s.homeSwitch = v[1] != 0;
  s.storyCleared = v[2] != 0;
  g_lowestDifficulty = static_cast<unsigned char>(v[3]);
  g_soloPlay = v[4] != 0;

  // 12.-14. One bit per scenario process, the flags growing to the highest one set.
  s.processDone.assign(s.processConditions.size(), false);
  for (int f : s.loadEventFlags) {
    const auto i = static_cast<std::size_t>(f);
    if (s.eventFlags.size() <= i) s.eventFlags.resize(i + 1, false);
    s.eventFlags[i] = true;
  }
  for (int q : s.loadProcessDone) s.processDone[static_cast<std::size_t>(q)] = true;

  // 15. The extra map points replace whatever the list held.
  s.extraMapX = s.loadExtraMapX;
  s.extraMapY = s.loadExtraMapY;
  s.extraMapState.clear();
  for (int state : s.loadExtraMapState) s.extraMapState.push_back(static_cast<std::uint8_t>(state));

  // 16.-18. Families, timed processes and the extra tipster.
  for (int p : s.loadFamilyProcesses) s.families.push_back(restoredFamily(s, p));
  s.timedProcesses.insert(s.timedProcesses.end(), s.loadTimedProcesses.begin(), s.loadTimedProcesses.end());
  if (!s.loadExpandEvent.empty()) s.tipsterExtra = s.loadExpandEvent[0] != 0;
}
