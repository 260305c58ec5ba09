// A continuous versus match keeps eight of the round family's underlings on the field:
// members 0 to 9 first in random order, then 10 to 19, and none after twenty.
#include <algorithm>
#include <cstdint>

#include "chara/human.h"
#include "com/com_action.h"
#include "platform/files.h"
#include "platform/random.h"
#include "play/follower_areas.h"
#include "play/requests.h"
#include "play/story_human.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "stage/stage.h"
#include "story/calculate_status.h"

namespace {
constexpr std::size_t kFirstWave = 10;
constexpr std::size_t kRoundMembers = 20;
constexpr int kStrongest = 6;  // the difficulty that may teach a technique
constexpr int kGiftOdds = 5;
constexpr int kGiftTechniques = 144;
constexpr unsigned char kUsable = 2;
constexpr int kStatsOfEnemy[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 8, 9, 9};
enum FamilyByte : std::size_t { kBase, kType, kStyle, kMoney, kClothes, kSkin, kLine, kEye, kFamilyBytes };

// The members that may still come, in ascending order.
void fillCandidates(CScreenStage& s) {
  s.memberCandidates.clear();
  if (s.familyBattle) return;
  const std::size_t fielded = s.fieldedMembers.size();
  if (fielded >= kRoundMembers) return;
  const auto first = static_cast<std::int16_t>(fielded < kFirstWave ? 0 : kFirstWave);
  for (auto m = first; m < static_cast<std::int16_t>(first + kFirstWave); ++m)
    if (std::find(s.fieldedMembers.begin(), s.fieldedMembers.end(), m) == s.fieldedMembers.end())
      s.memberCandidates.push_back(m);
}

// At the strongest setting one underling in five comes knowing a random technique.
void giftTechnique(CScreenStage& s, Status& st) {
  s.randomIndex = plat::RandBelow(kGiftOdds);
  if (s.randomIndex != 0) return;
  s.randomIndex = plat::RandBelow(kGiftTechniques);
  const auto t = static_cast<std::size_t>(s.randomIndex);
  if (t < st.techniques.size()) st.techniques[t] = kUsable;
  if (t < st.learnedTechniques.size()) st.learnedTechniques[t] = kUsable;
}

// One underling of member `m`, facing `facing`; null when its colours are missing.
Human* makeUnderling(CScreenStage& s, const std::vector<std::uint8_t>& row, std::int16_t m, short facing) {
  short stats[12] = {};
  for (int k = 0; k < 12; ++k)
    stats[k] = static_cast<short>(s.calculateStatus->GetStatus(row[kBase], m, row[kType], kStatsOfEnemy[k]));
  StoryHumanSetup u;
  const auto family = static_cast<std::size_t>(s.duelRoundFamily);
  if (family < s.familyMemberNames.size() && static_cast<std::size_t>(m) < s.familyMemberNames[family].size())
    u.name = s.familyMemberNames[family][static_cast<std::size_t>(m)];
  u.side = -1;
  u.comStyle = row[kStyle];
  u.faceRow = m;
  u.faceShown = false;
  u.named = false;
  u.money = row[kMoney];
  u.facing = facing;
  for (int k = 0; k < 8; ++k) u.stats[k] = stats[k];
  u.spirit = stats[StatSpirit];
  u.life = stats[10];
  u.clothesRow = row[kClothes];
  u.skinRow = row[kSkin];
  u.lineRow = row[kLine];
  u.eyeRow = row[kEye];
  u.panelIndex = -1;
  return MakeStoryHuman(s, u);
}

// 4. One attempt: the next member comes in with its controller.
void sendMember(CScreenStage& s, const std::vector<std::uint8_t>& row) {
  fillCandidates(s);
  if (s.memberCandidates.empty()) return;
  s.randomIndex = plat::RandBelow(static_cast<int>(s.memberCandidates.size()));
  const std::int16_t m = s.memberCandidates[static_cast<std::size_t>(s.randomIndex)];
  s.fieldedMembers.push_back(m);
  s.randomIndex = plat::RandBelow(2);
  Human* h = makeUnderling(s, row, m, static_cast<short>(s.randomIndex));
  if (!h) {
    plat::LogOnce("A round family's colour rows are missing: its underlings stay away");
    return;
  }
  s.charas.push_back(h);
  Status& st = *h->status;
  ApplyVersusDifficulty(st, g_duelDifficulty);  // on top of the enemy's own offset
  if (g_duelDifficulty == kStrongest) giftTechnique(s, st);
  h->EnterStage(s.stage->mapWidth, s.stage->mapDepth);
  PlaceNewFighter(s, st);
  COMAction* com = MakeController(s, h);
  s.comActions.push_back(com);
  com->ChooseWeapon();
}
}  // namespace

void CScreenStage::RefillContinuousRound() {
  // 1. Every enemy fighter counts, the defeated ones still in the list too.
  enemyCount = 0;
  for (std::size_t i = 0; i < charas.size(); ++i) {
    const Status& st = *charas[i]->status;
    if (st.charaType == CharaTypeHuman && st.side <= 0) ++enemyCount;
  }
  if (g_duelKind != DuelKindContinuous) return;
  enemyPresence = true;
  // A stage without spawn areas, or a family row that is missing, sends nobody.
  const auto family = static_cast<std::size_t>(duelRoundFamily);
  if (!stage || FollowerAreaCount(*stage) == 0 || !calculateStatus || duelRoundFamily < 0 ||
      family >= familyBytes.size() || familyBytes[family].size() < kFamilyBytes)
    return;
  const std::vector<std::uint8_t>& row = familyBytes[family];
  for (int attempt = enemyCount; attempt < ContinuousRoundFighters; ++attempt) sendMember(*this, row);
}
