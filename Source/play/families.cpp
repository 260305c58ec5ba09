// The families of the story: a scenario process brings one in, the end of its battle gives
// the stage its music back, and a finished family is erased.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "chara/chara.h"
#include "chara/status.h"
#include "engine/sound.h"
#include "platform/files.h"
#include "play/family_line.h"
#include "play/story_human.h"
#include "screen/game_state.h"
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

// A subdued fighter whose member slot the family of this area does not have never talks or
// leaves, so it no longer holds the battle open.
bool outsideFamily(const CScreenStage& s, const Status& st) {
  if (st.hitType != HitDefeatedWait) return false;
  const std::size_t slot = static_cast<std::size_t>(-st.side - 1);
  for (const Family* f : s.families)
    if (f->stage == s.stageNo && f->area == s.areaNo) return slot >= f->memberCharas.size();
  return true;
}

}  // namespace

bool CScreenStage::CreateFamily(int process) {
  // 1. No more families than the catalogue has areas, less two.
  if (!FamilyRoomLeft(families.size(), areaCounts)) return false;

  // 2. The family type; a row that names nothing leaves the process waiting.
  const std::int16_t* param = rowOf(processParams, process);
  const int t = param ? *param : -1;
  const auto* members = rowOf(familyTypeColumn0, t);
  const auto* numbers = rowOf(familyTypeNumbers, t);
  bool talkRows = rowOf(familyTypeColumn1, t) && rowOf(familyTypeColumn11, t);
  for (const auto* column :
       {&familyTypeColumn5, &familyTypeColumn6, &familyTypeColumn7, &familyTypeColumn8, &familyTypeColumn9,
        &familyTypeColumn10, &familyTypeColumn12, &familyTypeColumn13, &familyTypeColumn14})
    talkRows = talkRows && rowOf(*column, t);
  if (!members || members->empty() || !numbers || numbers->size() < 2 || !talkRows) {
    plat::LogOnce("families: process " + std::to_string(process) + " names no family type");
    return false;
  }
  const int leader = SubstituteMainChara(members->front(), mainCharas);
  const auto* leaderRow = rowOf(charaData, leader);
  if (!leaderRow || leaderRow->size() < StoryCharaColumnCount) {
    plat::LogOnce("families: family type " + std::to_string(t) + " has a leader without a character row");
    return false;
  }

  // 3. The family, with its named family's values when that row exists.
  int familyRow = (*numbers)[0];
  std::vector<std::uint8_t> bytes;
  std::string name;
  std::vector<std::string> memberNames;
  if (rowOf(familyBytes, familyRow) && rowOf(familyNames, familyRow) && rowOf(familyMemberNames, familyRow)) {
    bytes = familyBytes[static_cast<std::size_t>(familyRow)];
    name = familyNames[static_cast<std::size_t>(familyRow)];
    memberNames = familyMemberNames[static_cast<std::size_t>(familyRow)];
  } else {
    familyRow = -1;
  }
  const auto u = static_cast<std::size_t>(t);
  Speech* lines = speeches.size() > SpeechTalk ? speeches[SpeechTalk] : nullptr;
  auto* family =
      new Family(t, *members, familyTypeColumn1[u], (*leaderRow)[StoryCharaPeriodLevel], familyRow, std::move(bytes),
                 std::move(name), std::move(memberNames), (*numbers)[1], familyTypeColumn5[u], familyTypeColumn6[u],
                 familyTypeColumn7[u], familyTypeColumn8[u], familyTypeColumn9[u], familyTypeColumn10[u],
                 familyTypeColumn11[u], familyTypeColumn12[u], familyTypeColumn13[u], familyTypeColumn14[u],
                 StageFieldFont(*this), lines, (*leaderRow)[StoryCharaBossMusic], process);
  // 4. Its place, at random among the free ones; while there is none the process waits.
  if (!PlaceFamilyAtRandom(*family, families, areaCounts, stageNo, areaNo)) {
    delete family;
    return false;
  }
  families.push_back(family);
  return true;
}

void CScreenStage::EndFamilyBattle() {
  if (!familyBattle || g_duelActive) return;
  // 1. The battle lasts while an enemy stands in the list, defeated ones included.
  for (std::size_t i = 0; i < charas.size(); ++i) {
    const Status& st = *charas[i]->status;
    if (st.side < 0 && !outsideFamily(*this, st)) return;
  }
  // 2. The battle music stops and the stage music starts again from its beginning.
  familyBattle = 0;
  if (battleMusic) battleMusic->Stop();
  if (music) {
    music->Stop();
    music->Play(true);
  }
}

void CScreenStage::EraseFinishedFamilies() {
  for (std::size_t i = 0; i < families.size();) {
    if (!families[i]->finished) {
      ++i;
      continue;
    }
    delete families[i];
    families.erase(families.begin() + static_cast<long>(i));
  }
}
