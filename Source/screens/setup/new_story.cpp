// The start of a new story game before the set-up: the default settings, the party's four
// characters with their controllers, and an empty possession record per player slot.
#include <cstddef>
#include <vector>

#include "chara/human.h"
#include "platform/files.h"
#include "play/story_human.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "story/party.h"
#include "story/special_effects.h"

namespace {

constexpr int kDefaultMainCharas[PartyCount] = {0, 2, 4, 5};

}  // namespace

void CScreenStage::SetUpNewStoryParty() {
  // 1. The settings of a new game.
  SetDefaultStorySettings();
  waterCurrentCount = 0;
  g_versusMode = 0;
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
    // Its stats grow from the slot's default character's base with the types of the one played.
    Human* h = BuildStoryHumanFrom(*this, kDefaultMainCharas[j], mains[static_cast<std::size_t>(j)], 0, 0);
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
