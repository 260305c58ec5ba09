// The hub page: on to the character select once enough entrants take part, or to the
// match settings or the handicaps.
#include <cstddef>
#include <vector>

#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/versus/duel_setup.h"
#include "screens/versus/duel_setup_frame.h"

namespace {

const char* const kHubEntries[3] = {"きゃらせんたくへ", "かくしゅ　せってい", "はんで"};
bool enoughEntrants(const CScreenStage& s, int count) {
  // A series draws its round families from those offered; without one it cannot start.
  if (g_duelKind == DuelKindContinuous && s.duelFamilies.empty()) return false;
  return s.duelSameChara ? count > 0 : count >= s.duelFighterNum;
}

// The match settings come into force and the character select gets its first choices.
void openCharaSelect(CScreenStage& s, int count) {
  s.step = DuelPageCharaSelect;
  s.pageCursor = 0;
  s.operatingPlayer = 0;
  s.duelCharaRoulette = 0;
  g_weaponLimit = g_duelWeaponMax;
  s.waterCurrent = s.duelAccelType;
  s.waterInfluence = s.duelInfluence;
  s.messageSpeed = s.duelSpeakSpeed;
  s.cursor = 0;
  s.duelCharaChoice.clear();
  s.duelWeaponChoice.clear();
  for (int i = 0; i < s.duelFighterNum; ++i) {
    s.duelCharaChoice.push_back(i < count ? i : count - 1);
    s.duelWeaponChoice.push_back(0);
  }
  MenuStartMusic(s, "Bgms/Menu.wav", "Bgms/Menu.txt");
  DuelPushPrompt(s, "←→できゃら　↑↓でぶき　Ａ＋Ｂできりかえ", "せれくとでらんだむ　すたーとでらんだむけってい");
}

void tryCharaSelect(CScreenStage& s) {
  const int count = DuelEntrantPool(s);
  // A series keeps one score per team, from 0, and its total clock starts again.
  if (g_duelKind == DuelKindContinuous) {
    s.duelScores.assign(s.duelTeamSizes.size(), 0);
    s.totalClockFrames = s.totalClockSeconds = 0;
    s.totalClockMinutes = 0;
  }
  if (enoughEntrants(s, count)) {
    openCharaSelect(s, count);
  } else {
    s.ShowDuelHelp("さんかにんずうが　たりません心", "");
  }
  g_attackBalance = g_duelAttackBalance;
  g_defenceBalance = g_duelDefenseBalance;
  g_hardnessBalance = g_duelHardnessBalance;
}

}  // namespace

void CScreenStage::UpdateDuelHub(const MenuInput& in) {
  // 1. Three rows, no wrap.
  DuelStepCursor(*this, in, 3);

  // 2. B: back to the last count page of the kind, silently.
  if (in.back) {
    step = g_duelKind == DuelKindContinuous ? DuelPageMatchNum : DuelPagePlayerAssign;
    ClearMessageWindows();
    return;
  }

  // 3. A or Start: the entry under the cursor; the sound plays also when the test fails.
  if (!in.confirm && !in.start) return;
  subCursor = 0;
  ClearMessageWindows();
  if (cursor == 0) {
    tryCharaSelect(*this);
  } else {
    step = cursor == 1 ? DuelPageSettings : DuelPageHandicap;
    pageNo = slideX = 0;
    cursor = 0;
    ShowDuelHelp(step == DuelPageSettings ? "かくしゅせっていを　おこなってください心"
                                          : "はんでのせっていを　おこなってください心",
                 "");
  }
  MenuSelectSound();
}

void CScreenStage::DrawDuelHub() {
  for (int i = 0; i < 3; ++i) MenuText(*this, kHubEntries[i], 272, 208 + 32 * i);
  MenuBlinkCursor(*this, 256, 208 + 32 * cursor, true);
}
