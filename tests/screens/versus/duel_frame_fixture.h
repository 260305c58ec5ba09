// A screen object on the game's data set, opened on the versus set-up as the title leaves
// it, with frames run the way the dispatcher runs them (countdowns first) and the cursor
// sounds of each frame counted.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/inputconvert.h"
#include "platform/headless/script.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screens/title_screen_fixture.h"
#include "screens/versus/duel_setup.h"
#include "screens/versus/duel_setup_frame.h"
#include "text/speak_chara.h"

namespace duelframe {

class DuelFrameTest : public menutest::MenuScreenTest {
 protected:
  void SetUp() override {
    menutest::MenuScreenTest::SetUp();
    for (std::size_t i = 0; i < kGlobals; ++i) saved_[i] = *globals_[i];
  }
  void TearDown() override {
    for (std::size_t i = 0; i < kGlobals; ++i) *globals_[i] = saved_[i];
    g_duelActive = 0;
    g_duelKind = DuelKindBattle;
    menutest::MenuScreenTest::TearDown();
  }

  // What the title's duel entry leaves.
  void OpenFromTitle() {
    screen->screenMode = ScreenModeDuelSetup;
    screen->blinkCount = screen->subCursor = screen->cursor = 0;
    screen->step = DuelPageKind;
    screen->firstFrame = 1;
    screen->justOpened = 1;
  }

  // A page entered with no first entry pending and its help bubble gone.
  void OnPage(int page, int cursor = 0) {
    screen->screenMode = ScreenModeDuelSetup;
    screen->step = page;
    screen->cursor = cursor;
    screen->firstFrame = 0;
    screen->justOpened = 0;
    screen->ClearMessageWindows();
  }

  // One frame of the screen as the dispatcher runs it; gives the cursor sounds started.
  int Run(const std::function<void()>& press = {}) {
    for (int& c : screen->countdowns)
      if (c > 0) --c;
    return Frame(&CScreenStage::RunDuelSetup, press);
  }

  std::function<void()> Down() {
    return [this] { Pad(0).yPush = Pad(0).yHold = 1; };
  }
  std::function<void()> A() {
    return [this] { Pad(0).punchPush = 1; };
  }
  std::function<void()> B() {
    return [this] { Pad(0).kickPush = 1; };
  }

  // The first line of the help bubble, or "" without one.
  std::string Help() const {
    return screen->messageWindows.empty() ? std::string() : screen->messageWindows.back()->line1;
  }

 private:
  // The game's globals the pages set, put back after each test.
  static constexpr std::size_t kGlobals = 9;
  int* const globals_[kGlobals] = {&g_difficulty,        &g_weaponLimit,        &g_attackBalance,
                                   &g_defenceBalance,    &g_hardnessBalance,    &g_duelWeaponMax,
                                   &g_duelAttackBalance, &g_duelDefenseBalance, &g_duelHardnessBalance};
  int saved_[kGlobals] = {};
};

}  // namespace duelframe
