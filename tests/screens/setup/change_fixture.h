// A story game in the pause menu for the game-mode change: the first stage area, the
// four possession records and a party of story characters, some of them fighting.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "chara/chara.h"
#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "engine/inputconvert.h"
#include "play/story_human.h"
#include "screen/game_state.h"
#include "screens/pause/pause_fixture.h"
#include "stage/stage.h"
#include "story/party.h"

namespace changetest {

class ChangeScreenTest : public pausetest::PauseScreenTest {
 protected:
  void SetUp() override {
    pausetest::PauseScreenTest::SetUp();
    delete screen->stage;
    screen->stage = new Stage(0, 0, false, false);
    for (int k = 0; k < 4; ++k) screen->parties.push_back(new Party());
    screen->playerNum = 0;
    screen->comNum = 0;
    g_versusMode = 0;
    g_soloPlay = 1;
    screen->screenMode = ScreenModeGameModeChange;
  }
  void TearDown() override {
    g_versusMode = 0;
    g_soloPlay = 0;
    pausetest::PauseScreenTest::TearDown();
  }

  // A party member of story character `id` with its controller; `slot` 0 leaves it waiting,
  // else it fights in that slot: a player's for the first `playerNum` slots (counted as
  // members are added), a companion's after them.
  Chara* AddMember(int id, int slot = 0, bool player = false) {
    Chara* c = BuildStoryHuman(*screen, id, 0, 0);
    EXPECT_NE(c, nullptr) << id;
    if (!c) return nullptr;
    screen->partyCharas.push_back(c);
    screen->partyComActions.push_back(MakeController(*screen, c));
    if (slot == 0) return c;
    Status& st = *c->status;
    st.side = static_cast<short>(slot);
    st.panelIndex = static_cast<short>(slot - 1);
    st.purse = &screen->parties[static_cast<std::size_t>(slot - 1)]->money;
    screen->charas.push_back(c);
    if (player) {
      delete c->inputconvert;
      c->inputconvert = screen->inputs[static_cast<std::size_t>(slot - 1)];
      st.playerNumber = static_cast<short>(slot);
      ++screen->playerNum;
    } else {
      screen->comActions.push_back(screen->partyComActions.back());
      ++screen->comNum;
    }
    return c;
  }

  // Opens the change screen as the pause menu does and runs its first frame.
  void Open() {
    screen->firstFrame = 1;
    Frame(&CScreenStage::RunGameModeChange);
  }
  // One frame with a press: 'A' confirm, 'B' cancel, 'L'/'R' left and right, 'S' Select, '.' none.
  int Press(char key) {
    return Frame(&CScreenStage::RunGameModeChange, [&] {
      Inputconvert& pad = Pad(0);
      if (key == 'A') pad.punchPush = 1;
      if (key == 'B') pad.kickPush = 1;
      if (key == 'L') pad.xPush = -1;
      if (key == 'R') pad.xPush = 1;
      if (key == 'S') pad.selectPush = 1;
    });
  }
  void Presses(const char* keys) {
    for (const char* k = keys; *k; ++k) Press(*k);
  }
};

}  // namespace changetest
