// The gear and the entry point of a companion who takes a defeated fighter's place.
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <vector>

#include "chara/chara.h"
#include "chara/status.h"
#include "platform/random.h"
#include "play/follower_areas.h"
#include "play/joins.h"
#include "play/story_human.h"
#include "screen/screen_stage.h"
#include "stage/stage.h"
#include "story/item_list.h"
#include "story/party.h"

namespace {

// Calls `wear` for every worn item of every character of `side`: the doubling alone first
// when `doublingFirst`, else every other item first and the doubling after them.
template <class Wear>
void eachWorn(CScreenStage& s, short side, bool doublingFirst, Wear wear) {
  for (std::size_t i = 0; i < s.charas.size(); ++i) {
    Status* st = s.charas[i]->status;
    if (st->side != side) continue;
    const Party* party = PartyOf(s, *st);
    if (!party) continue;
    const std::size_t n = std::min(party->items.size(), party->equipped.size());
    auto doubling = [&](std::size_t k) { return party->items[k] == ItemIdEffectDouble; };
    bool doubled = false;
    for (std::size_t k = 0; k < n; ++k) doubled = doubled || (party->equipped[k] && doubling(k));
    if (doublingFirst && doubled) wear(ItemIdEffectDouble, st);
    for (std::size_t k = 0; k < n; ++k)
      if (party->equipped[k] && (doublingFirst || !doubling(k))) wear(party->items[k], st);
    if (!doublingFirst && doubled) wear(ItemIdEffectDouble, st);
  }
}

}  // namespace

void JoinRemoveGear(CScreenStage& s, short side) {
  if (!s.itemList) return;
  eachWorn(s, side, false, [&](int id, Status* st) { s.itemList->RemoveBonus(id, st); });
}

void JoinWearGear(CScreenStage& s, short side) {
  if (!s.itemList) return;
  eachWorn(s, side, true, [&](int id, Status* st) { s.itemList->Use(&s.enemyStatusOn, id, st, &s.effects); });
}

int JoinFollowerArea(CScreenStage& s) {
  if (!s.stage) return -1;
  const Stage& st = *s.stage;
  const int rows = FollowerAreaCount(st);
  if (rows == 0) return -1;
  // 1. The rows off screen, in row order.
  std::vector<int> offScreen;
  for (int k = 0; k < rows; ++k)
    if (FollowerAreaOffScreen(st, k, s.cameraX)) offScreen.push_back(k);
  if (!offScreen.empty())
    return offScreen[static_cast<std::size_t>(plat::RandBelow(static_cast<int>(offScreen.size())))];
  // 2. Every row on screen: away from the one player, or any row.
  const Status* playerOne = nullptr;
  for (Chara* c : s.charas)
    if (c->status->playerNumber == 1) playerOne = c->status;
  if (s.playerNum != 1 || !playerOne) return plat::RandBelow(rows);
  int best = 0, bestDistance = -1;
  for (int k = 0; k < rows; ++k) {
    const auto u = static_cast<std::size_t>(k);
    const int middle = (st.followerAreaCol1[u] + st.followerAreaCol2[u]) / 2;
    const int distance = std::abs(middle - playerOne->areaXOA);
    if (distance > bestDistance) {
      best = k;
      bestDistance = distance;
    }
  }
  return best;
}
