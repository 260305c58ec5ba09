// The screen on the data set for the ending's tests: a cleared game of one player, the
// ending set up by its first frame, and a stand-in party of a given size.
#pragma once

#include "chara/back.h"
#include "chara/status.h"
#include "screen/game_state.h"
#include "screens/cutscene/ending_steps.h"
#include "screens/title_screen_fixture.h"
#include "text/speak_chara.h"

namespace endingtest {

class EndingTest : public menutest::MenuScreenTest {
 protected:
  void SetUp() override {
    menutest::MenuScreenTest::SetUp();
    if (screen->countdowns.empty()) screen->countdowns.resize(2, 0);
  }
  void TearDown() override {
    g_lowestDifficulty = 6;
    g_soloPlay = true;
    g_bestClearDifficulty = g_bestSoloClearDifficulty = 0;
    menutest::MenuScreenTest::TearDown();
  }

  // A party member standing for story character `id` (the reset frees it).
  void AddPartyMember(int id) {
    auto* c = new Back(nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0, 0, BackDrawSprite, 0, 0, 0, 8, 8, 8);
    c->status->storyCharaId = id;
    screen->partyCharas.push_back(c);
  }

  // The ending's first frame work on a clear at `lowest`, best before `best`.
  void Start(int lowest, int best, bool solo = true) {
    g_lowestDifficulty = static_cast<unsigned char>(lowest);
    g_bestClearDifficulty = static_cast<unsigned char>(best);
    g_soloPlay = solo;
    screen->StartEnding();
  }

  // A stand-in speech window, as a posted line leaves one.
  void ShowWindow() { screen->messageWindows.push_back(new SpeakChara(nullptr, "あ", "")); }
};

}  // namespace endingtest
