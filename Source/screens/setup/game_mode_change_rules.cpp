// The rules of the game-mode change: its page limits, its character columns and the page-3
// cursor walk.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "chara/chara.h"
#include "chara/status.h"
#include "screen/screen_stage.h"
#include "screens/pause/pause_entries.h"
#include "screens/setup/game_mode_change.h"
#include "story/special_effects.h"

namespace {

int partySize(const CScreenStage& s) { return static_cast<int>(s.partyCharas.size()); }

// The companions the effects allow: 3 with both, 2 with the two-companion one, else 1.
int effectComs(const CScreenStage& s) {
  if (!PauseEffectOn(s, EffectTwoComs)) return 1;
  return PauseEffectOn(s, EffectThreeComs) ? 3 : 2;
}

}  // namespace

int ChangePlayerLimit(const CScreenStage& s) { return std::clamp(partySize(s), 1, 4); }

int ChangeComLimit(const CScreenStage& s, int players) {
  return std::max(0, std::min({effectComs(s), 4 - players, partySize(s) - players}));
}

int ChangeComOptions(const CScreenStage& s) { return effectComs(s) + 1; }

int ChangeColumnCount(const CScreenStage& s) {
  return std::max(0, std::min({s.newPlayerNum + s.newComNum, 4, partySize(s)}));
}

void BuildChangeColumns(CScreenStage& s) {
  const int n = ChangeColumnCount(s);
  const int inPlay = s.playerNum + s.comNum;
  s.columnCharas.assign(static_cast<std::size_t>(n), -1);
  // 1. The slots in play show their fighter (the last one when several claim a slot).
  for (int slot = 0; slot < n && slot < inPlay; ++slot)
    for (int i = 0; i < partySize(s); ++i) {
      const Chara* c = s.partyCharas[static_cast<std::size_t>(i)];
      if (c && c->status->side == slot + 1) s.columnCharas[static_cast<std::size_t>(slot)] = i;
    }
  // 2. The slots beyond them show the waiting members in party order.
  int after = -1;
  for (int slot = std::max(inPlay, 0); slot < n; ++slot) {
    for (int i = after + 1; i < partySize(s); ++i) {
      const Chara* c = s.partyCharas[static_cast<std::size_t>(i)];
      if (c && c->status->side == 0) {
        s.columnCharas[static_cast<std::size_t>(slot)] = after = i;
        break;
      }
    }
  }
  // 3. A column left empty or showing a member twice takes the first member not shown yet,
  // so two picks never name one character.
  for (int slot = 0; slot < n; ++slot) {
    auto first = s.columnCharas.begin(), here = first + slot;
    if (*here >= 0 && std::find(first, here, *here) == here) continue;
    for (int i = 0; i < partySize(s); ++i)
      if (std::find(s.columnCharas.begin(), s.columnCharas.end(), i) == s.columnCharas.end()) {
        *here = i;
        break;
      }
  }
}
