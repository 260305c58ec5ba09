// The start of a new story game before the set-up: the default settings, the party's four
// characters with their controllers, and an empty possession record per player slot.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "chara/human.h"
#include "chara/status.h"
#include "platform/files.h"
#include "play/story_human.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screen/tables_codes.h"
#include "story/party.h"
#include "story/special_effects.h"

namespace {

constexpr int kDefaultMainCharas[PartyCount] = {0, 2, 4, 5};

// The party character of player slot `slot`, playing story character `chara`: its stats
// grow from the slot's default character's base with the types of the character played.
Human* makePartyChara(CScreenStage& s, int slot, int chara) {
  short stats[10];
  if (!StoryCharaStats(s, kDefaultMainCharas[slot], chara, stats) ||
      static_cast<std::size_t>(chara) >= s.charaNames.size())
    return nullptr;
  const std::vector<std::int16_t>& row = s.charaData[static_cast<std::size_t>(chara)];
  StoryHumanSetup u;
  u.name = s.charaNames[static_cast<std::size_t>(chara)];
  u.comStyle = row[StoryCharaComStyle];
  u.faceRow = row[StoryCharaFace];
  u.storyCharaId = chara;
  u.money = row[StoryCharaMoney];
  std::copy(stats, stats + 8, u.stats);
  u.spirit = stats[8];
  u.life = stats[9];
  if (static_cast<std::size_t>(chara) < s.charaTechniques.size())
    u.techniques = s.charaTechniques[static_cast<std::size_t>(chara)];
  u.clothesRow = row[StoryCharaClothesColor];
  u.skinRow = row[StoryCharaSkinColor];
  u.lineRow = row[StoryCharaLineColor];
  u.eyeRow = row[StoryCharaEyeColor];
  Human* h = MakeStoryHuman(s, u);
  if (!h) return nullptr;
  Status& st = *h->status;
  for (std::size_t t = LearnableTechniqueCount; t < st.techniques.size(); ++t) st.techniques[t] = 0;
  for (std::size_t t = LearnableTechniqueCount; t < st.learnedTechniques.size(); ++t) st.learnedTechniques[t] = 0;
  return h;
}

}  // namespace

void CScreenStage::SetUpNewStoryParty() {
  // 1. The settings of a new game.
  waterCurrent = 2;
  waterCurrentCount = 0;
  waterInfluence = 1;
  g_difficulty = 3;
  stageNo = areaNo = 0;
  messageSpeed = 2;
  enemyAppearance = 4;
  henchmenTotal = 1;
  g_versusMode = 0;
  g_enemyHits = false;
  enemyStatusOn = 0;

  // 2. The main character of every player slot, the defaults where none is set.
  std::vector<int> mains(kDefaultMainCharas, kDefaultMainCharas + PartyCount);
  for (std::size_t j = 0; j < mains.size() && j < mainCharas.size(); ++j) mains[j] = mainCharas[j];

  // 3. One possession record per slot.
  for (int k = 0; k < PartyCount; ++k) {
    auto* p = new Party();
    p->money = PartyStartMoney;
    parties.push_back(p);
  }

  // 4. The party with its controllers; a column for every character made. A character
  // whose rows are missing is left out rather than shown as nobody.
  for (int j = 0; j < PartyCount; ++j) {
    Human* h = makePartyChara(*this, j, mains[static_cast<std::size_t>(j)]);
    if (!h) {
      plat::LogOnce("new story: a party character's rows are missing; it stays out of the party");
      continue;
    }
    namingList.push_back(static_cast<int>(partyCharas.size()));
    partyCharas.push_back(h);
    partyComActions.push_back(MakeController(*this, h));
  }

  // 5. No special effect yet.
  effects.assign(EffectSlotCount, 0);
}
