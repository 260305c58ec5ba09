// The beaten families of the revive screen and the family one of them becomes again.
#include "screens/pause/revive_list.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/files.h"
#include "play/family_line.h"
#include "play/story_human.h"
#include "screen/screen_stage.h"
#include "screen/tables_codes.h"
#include "story/family.h"
#include "story/family_place.h"
#include "text/speech.h"

namespace {

template <class T>
const T* rowOf(const std::vector<T>& table, int r) {
  return r >= 0 && static_cast<std::size_t>(r) < table.size() ? &table[static_cast<std::size_t>(r)] : nullptr;
}

// Every flag of the list is looked at, each lengthening the flags first; an empty list holds.
bool allFlagsSet(CScreenStage& s, const std::vector<std::int16_t>& flags) {
  bool all = true;
  for (std::int16_t f : flags) {
    if (f < 0) {
      all = false;
      continue;
    }
    const auto i = static_cast<std::size_t>(f);
    if (s.eventFlags.size() <= i) s.eventFlags.resize(i + 1, false);
    all = all && s.eventFlags[i];
  }
  return all;
}

// The family type that process p leaves to revive, or -1.
int beatenType(CScreenStage& s, std::size_t p) {
  if (p >= s.processDone.size() || !s.processDone[p]) return -1;
  const std::vector<std::int16_t>* first = rowOf(s.processSetFlags, static_cast<int>(p));
  const std::vector<std::int16_t>* second = rowOf(s.processSecondFlags, static_cast<int>(p));
  const bool firstSet = allFlagsSet(s, first ? *first : std::vector<std::int16_t>{});
  if (!firstSet && !(second && !second->empty() && allFlagsSet(s, *second))) return -1;
  if (p >= s.processKinds.size() || s.processKinds[p] != ProcessKindFamilies || p >= s.processParams.size()) return -1;
  const int t = s.processParams[p];
  const std::vector<int>* numbers = rowOf(s.familyTypeNumbers, t);
  return numbers && numbers->size() > 2 && (*numbers)[2] == 1 ? t : -1;
}

// The leader's character row, when it has every column a family takes from it.
const std::vector<std::int16_t>* leaderRow(const CScreenStage& s, int type) {
  const std::vector<std::int16_t>* row = rowOf(s.charaData, ReviveLeader(s, type));
  return row && row->size() >= StoryCharaColumnCount ? row : nullptr;
}

// The named family's row of a type, -1 when it has none or the table lacks it.
int namedRow(const CScreenStage& s, int type) {
  const std::vector<int>* numbers = rowOf(s.familyTypeNumbers, type);
  const int d = numbers && !numbers->empty() ? (*numbers)[0] : -1;
  return rowOf(s.familyNames, d) && rowOf(s.familyBytes, d) && rowOf(s.familyMemberNames, d) ? d : -1;
}

}  // namespace

void ReviveBuildList(CScreenStage& s) {
  s.reviveList.clear();
  for (std::size_t p = 0; p < s.processConditions.size(); ++p) {
    const int t = beatenType(s, p);
    if (t < 0) continue;
    if (!leaderRow(s, t)) {
      plat::LogOnce("revive: family type " + std::to_string(t) + " has no leader with a character row");
      continue;
    }
    s.reviveList.push_back(t);
  }
}

int ReviveLeader(const CScreenStage& s, int type) {
  const std::vector<std::int16_t>* members = rowOf(s.familyTypeColumn0, type);
  return members && !members->empty() ? SubstituteMainChara(members->front(), s.mainCharas) : -1;
}

std::string ReviveLeaderName(const CScreenStage& s, int type) {
  const std::string* name = rowOf(s.charaNames, ReviveLeader(s, type));
  return name ? *name : "ー";
}

std::string ReviveFamilyName(const CScreenStage& s, int type) {
  const int d = namedRow(s, type);
  return d < 0 ? "ー" : s.familyNames[static_cast<std::size_t>(d)] + "いっか";
}

Family* ReviveFamily(CScreenStage& s, int type) {
  const std::vector<std::int16_t>* leader = leaderRow(s, type);
  const std::vector<int>* numbers = rowOf(s.familyTypeNumbers, type);
  const std::vector<std::uint8_t>* roles = rowOf(s.familyTypeColumn1, type);
  if (!leader || !numbers || numbers->empty()) return nullptr;

  // A type without a named family keeps its (negative) row and gets no names or bytes.
  int d = (*numbers)[0];
  std::vector<std::uint8_t> bytes;
  std::string name;
  std::vector<std::string> memberNames;
  if (d >= 0 && namedRow(s, type) == d) {
    bytes = s.familyBytes[static_cast<std::size_t>(d)];
    name = s.familyNames[static_cast<std::size_t>(d)];
    memberNames = s.familyMemberNames[static_cast<std::size_t>(d)];
  } else if (d >= 0) {
    d = -1;
  }
  // Met: lines 38 and 1; met again: 1; winning: 39; beaten: 7 for the first four members.
  Speech* lines = s.speeches.size() > SpeechTalk ? s.speeches[SpeechTalk] : nullptr;
  auto* family =
      new Family(type, s.familyTypeColumn0[static_cast<std::size_t>(type)],
                 roles ? *roles : std::vector<std::uint8_t>{}, (*leader)[StoryCharaPeriodLevel], d, std::move(bytes),
                 std::move(name), std::move(memberNames), 2, {380, 10}, {10}, {390}, {70, 71, 72, 73}, {}, {}, 0, {},
                 {}, {}, StageFieldFont(s), lines, (*leader)[StoryCharaBossMusic], -1);
  if (!PlaceFamilyAtRandom(*family, s.families, s.areaCounts, s.stageNo, s.areaNo)) {
    delete family;
    return nullptr;
  }
  s.families.push_back(family);
  return family;
}
