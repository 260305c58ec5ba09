// The betting house on a screen built from the game's data set: a party of two players and
// one companion, each with his money, standing in the story while the arena opens the house.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "chara/back.h"
#include "chara/status.h"
#include "engine/sound.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screens/betting/betting_steps.h"
#include "screens/title_screen_fixture.h"
#include "text/speak_chara.h"

namespace bhousetest {

class BettingHouseTest : public menutest::MenuScreenTest {
 protected:
  void SetUp() override {
    menutest::MenuScreenTest::SetUp();
    screen->playerNum = 2;
    screen->comNum = 1;
    screen->stageNo = 0;
    screen->messageSpeed = 0;
    if (screen->countdowns.empty()) screen->countdowns.resize(2, 0);
    for (int k = 0; k < 3; ++k) AddMember(k);
    screen->gamblers = {true, false, true};
    screen->memberGestures.assign(3, 0);
    screen->memberGestureTimers.assign(3, 0);
    screen->screenMode = ScreenModeBetting;
    screen->step = BetStateGreeting;
    screen->justOpened = 1;
    screen->firstFrame = 1;
    screen->operatingPlayer = 0;
    screen->cursor = 0;
  }
  void TearDown() override {
    g_duelActive = 0;
    g_arenaMatch = 0;
    g_duelKind = 0;
    menutest::MenuScreenTest::TearDown();
  }

  // Party member k: side k + 1, panel k, his own money.
  Status& AddMember(int k) {
    auto* c = new Back(nullptr, nullptr, nullptr, nullptr, static_cast<int>(screen->charas.size()), 0, 0, 0, 0,
                       BackDrawSprite, 0, 0, 0, 8, 8, 8);
    c->status->charaType = CharaTypeHuman;
    c->status->side = static_cast<short>(k + 1);
    c->status->panelIndex = static_cast<short>(k);
    c->status->name = "あ";
    c->status->purse = &money[static_cast<std::size_t>(k)];
    screen->charas.push_back(c);
    return *c->status;
  }

  // A card of n story entrants: win odds 20 + 10 i, pair odds 100 + the pair's index.
  void MakeCard(int n) {
    screen->betEntrants.clear();
    screen->betEntrantIsStoryChara.assign(static_cast<std::size_t>(n), true);
    screen->winOdds.clear();
    screen->pairOdds.clear();
    for (int i = 0; i < n; ++i) {
      screen->betEntrants.push_back(static_cast<std::int16_t>(i));
      screen->winOdds.push_back(20 + 10 * i);
    }
    for (int i = 0; i < n * (n - 1) / 2; ++i) screen->pairOdds.push_back(100 + i);
  }

  // A fighter of the match on `side` that finished in `place`.
  void AddFighter(short side, unsigned char place) {
    auto* c = new Back(nullptr, nullptr, nullptr, nullptr, static_cast<int>(screen->charas.size()), 0, 0, 0, 0,
                       BackDrawSprite, 0, 0, 0, 8, 8, 8);
    c->status->charaType = CharaTypeHuman;
    c->status->side = side;
    c->status->place = place;
    screen->charas.push_back(c);
  }

  // Opens the house (its first frame) and stands at `step` for member `member`.
  void OpenAt(int step, int member = 0) {
    Run();
    MakeCard(4);
    screen->step = step;
    screen->justOpened = 1;
    screen->operatingPlayer = member;
  }

  // One betting-house frame, then the dispatcher's countdowns; gives the cursor sounds.
  int Run(const std::function<void()>& press = {}) {
    const int sounds = Frame(&CScreenStage::RunBetting, press);
    for (int& c : screen->countdowns)
      if (c > 0) --c;
    return sounds;
  }

  std::string TalkLine(const std::vector<SpeakChara*>& list) const { return list.empty() ? "" : list.back()->line1; }

  std::array<int, 3> money = {1000, 1000, 1000};
};

}  // namespace bhousetest
