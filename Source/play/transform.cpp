// Taking another fighter's form, and turning back with the stats rebuilt from the levels,
// the enemy offset, the worn items and the running boosts.
#include "play/requests.h"
#include "play/story_human.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "story/item_list.h"
#include "story/party.h"

namespace {
constexpr int kBoostedStats = 8;
constexpr int kBoost = 25;

short sum16(int v) { return static_cast<short>(v); }

// The look and the usable techniques of `from`'s own form.
void takeLook(Status& s, const Status& from) {
  s.accessory = from.accessoryInit;
  s.accessoryOn = from.accessoryOnInit;
  for (std::size_t k = 0; k < s.techniques.size(); ++k)
    s.techniques[k] = k < from.learnedTechniques.size() ? from.learnedTechniques[k] : 0;
}

// The stats of levels `level` plus `offset`; the maximum gauges are twice the level.
void statsFromLevels(Status& s, const short (&level)[StatCount], int offset) {
  for (int k = 0; k < kBoostedStats; ++k) RequestStat(s, k) = sum16(level[k] + offset);
  s.spiritMax = sum16(2 * level[8] + 2 * offset);
  s.lifeMax = sum16(2 * level[9] + 2 * offset);
}

// The worn items again, the doubling gear first so that every other bonus is doubled;
// then the boosts that run.
void reequip(CScreenStage& screen, Status& s) {
  Party* party = PartyOf(screen, s);
  if (party && screen.itemList) {
    auto worn = [&](std::size_t k) { return k < party->equipped.size() && party->equipped[k]; };
    for (std::size_t k = 0; k < party->items.size(); ++k)
      if (worn(k) && party->items[k] == ItemIdEffectDouble)
        screen.itemList->Use(&screen.enemyStatusOn, ItemIdEffectDouble, &s, &screen.effects);
    for (std::size_t k = 0; k < party->equipped.size() && k < party->items.size(); ++k)
      if (worn(k)) screen.itemList->Use(&screen.enemyStatusOn, party->items[k], &s, &screen.effects);
  }
  for (int k = 0; k < kBoostedStats; ++k)
    if (static_cast<std::size_t>(k) < s.boostActive.size() && s.boostActive[static_cast<std::size_t>(k)])
      RequestStat(s, k) = sum16(RequestStat(s, k) + kBoost);
}

// A computer fighter copies its target as it is now; anyone else copies the nearest fighter
// in play, of any side, at its base levels.
bool takeForm(CScreenStage& screen, std::size_t i) {
  const std::vector<Chara*>& charas = screen.charas;
  Status& s = *charas[i]->status;
  if (const RequestTarget t = RequestControllerTarget(screen, &s); t.status) {
    takeLook(s, *t.status);
    for (int k = 0; k < StatCount; ++k) RequestStat(s, k) = RequestStat(*t.status, k);
    return true;
  }
  auto passes = [&](std::size_t j) { return RequestEligible(charas, i, j); };
  const int chosen = RequestNearest(charas, i, false, passes, [&](std::size_t j) {
    const Status& t = *charas[j]->status;
    return RequestPoint{t.x, t.y, t.z};
  });
  if (chosen < 0) return false;
  const Status& t = *charas[static_cast<std::size_t>(chosen)]->status;
  takeLook(s, t);
  statsFromLevels(s, t.statLevel, 0);
  return true;
}

void turnBack(Status& s) {
  takeLook(s, s);
  const int offset = s.side < 0 ? RequestDifficultyOffset(g_difficulty) : 0;
  statsFromLevels(s, s.statLevel, offset);
  for (int k = 0; k < kBoostedStats; ++k)
    if (RequestStat(s, k) < 0) RequestStat(s, k) = 0;
  if (s.spiritMax < 0) s.spiritMax = 0;
  if (s.lifeMax < 1) s.lifeMax = 1;
}
}  // namespace

// Alone with no target, the form stays the fighter's own, still marked as taken.
void RequestTransform(CScreenStage& screen, std::size_t i) {
  Status& s = *screen.charas[i]->status;
  if (s.mimicking) {
    if (!takeForm(screen, i)) return;
  } else {
    turnBack(s);
  }
  reequip(screen, s);
}
