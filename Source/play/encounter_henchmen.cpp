// The henchmen of a family: made one by one from its FAMILYDATA row while fewer enemies
// than the appearance setting stand on the field, and placed in a spawn area off screen.
#include <algorithm>
#include <cstddef>
#include <cstdlib>

#include "chara/chara.h"
#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "platform/random.h"
#include "play/follower_areas.h"
#include "play/story_human.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "stage/stage.h"
#include "story/calculate_status.h"
#include "story/family.h"

namespace {

// FAMILYDATA byte columns.
enum FamilyByte : std::size_t {
  kStatusBase = 0,
  kFamilyType = 1,
  kComStyle = 2,
  kMoney = 3,
  kClothes = 4,
  kSkin = 5,
  kLine = 6,
  kEye = 7,
  kByteCount = 8,
};

int draw(CScreenStage& s, int n) { return s.randomIndex = plat::RandBelow(n); }

// The member numbers that may still come: 0-9 first, then 10-19 when twenty come.
void fillCandidates(CScreenStage& s) {
  const std::size_t out = s.fieldedMembers.size();
  int first = 0;
  if (s.henchmenTotal == 0 && out < 4) {
  } else if ((s.henchmenTotal == 1 || s.henchmenTotal == 2) && out < 10) {
  } else if (s.henchmenTotal == 2 && out < 20) {
    first = 10;
  } else {
    return;
  }
  for (int m = first; m < first + 10; ++m)
    if (std::find(s.fieldedMembers.begin(), s.fieldedMembers.end(), m) == s.fieldedMembers.end())
      s.memberCandidates.push_back(static_cast<std::int16_t>(m));
}

short freeEnemySide(const CScreenStage& s) {
  for (short side = -1;; --side) {
    bool taken = false;
    for (const Chara* c : s.charas) taken = taken || c->status->side == side;
    if (!taken) return side;
  }
}

// Henchman m of FAMILYDATA row r on side `side`; null when its colour rows are missing.
Human* makeHenchman(CScreenStage& s, int r, int m, short side) {
  const std::vector<std::uint8_t>& row = s.familyBytes[static_cast<std::size_t>(r)];
  StoryHumanSetup u;
  const auto& names = s.familyMemberNames;
  if (static_cast<std::size_t>(r) < names.size() && static_cast<std::size_t>(m) < names[r].size()) u.name = names[r][m];
  u.side = side;
  u.comStyle = row[kComStyle];
  u.faceRow = m;
  u.faceShown = false;
  u.storyCharaId = -1;
  u.named = false;
  u.money = row[kMoney];
  short stats[10] = {};
  for (int k = 0; k < 10 && s.calculateStatus; ++k)
    stats[k] = static_cast<short>(s.calculateStatus->GetStatus(row[kStatusBase], m, row[kFamilyType], k));
  std::copy(stats, stats + 8, u.stats);
  u.spirit = stats[StatSpirit];
  u.life = stats[StatStamina];
  u.techniques = s.emptyTechniqueList;
  u.clothesRow = row[kClothes];
  u.skinRow = row[kSkin];
  u.lineRow = row[kLine];
  u.eyeRow = row[kEye];
  u.panelIndex = static_cast<short>(3 - side);
  return MakeStoryHuman(s, u);
}

}  // namespace

void CScreenStage::EncounterHenchmen(Family& f) {
  const int r = f.familyRow;
  const bool rowOk = r >= 0 && static_cast<std::size_t>(r) < familyBytes.size() &&
                     familyBytes[static_cast<std::size_t>(r)].size() >= kByteCount;
  for (int attempt = enemyAppearance - enemyCount; attempt > 0; --attempt) {
    // 1-3. The candidates. A family without a readable row brings no henchmen, nor does an
    // area without spawn areas: the battle then starts without them.
    memberCandidates.clear();
    if (rowOk && !familyBattle && stage && FollowerAreaCount(*stage) > 0) fillCandidates(*this);
    if (memberCandidates.empty()) continue;
    // 4-5. The member and the first free enemy side.
    const int m = memberCandidates[static_cast<std::size_t>(draw(*this, static_cast<int>(memberCandidates.size())))];
    fieldedMembers.push_back(static_cast<std::int16_t>(m));
    const short side = freeEnemySide(*this);
    // 6-9. The fighter, with no technique.
    emptyTechniqueList.clear();
    Human* h = makeHenchman(*this, r, m, side);
    if (!h) continue;
    charas.push_back(h);
    Status& st = *h->status;
    // 10. On the hardest level one in five starts with a technique.
    if (g_difficulty == 6 && draw(*this, 5) == 0) {
      const auto t = static_cast<std::size_t>(draw(*this, 144));
      if (t < st.techniques.size()) st.techniques[t] = 2;
      if (t < st.learnedTechniques.size()) st.learnedTechniques[t] = 2;
    }
    // 11-13. Into the stage, placed, with its controller.
    h->EnterStage(stage->mapWidth, stage->mapDepth);
    PlaceNewFighter(*this, st);
    COMAction* com = MakeController(*this, h);
    comActions.push_back(com);
    com->ChooseWeapon();
  }
}
