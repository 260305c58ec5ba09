// A real screen on a loaded stage for the match-flow steps, with the match globals put
// back after each test.
#pragma once

#include "bodies/harness_fixture.h"
#include "chara/back.h"
#include "platform/random.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"

class MatchTest : public HarnessTest {
 protected:
  void SetUp() override {
    HarnessTest::SetUp();
    plat::SeedRand(7);
    s = h->screen;
  }
  void TearDown() override {
    g_duelActive = duelActive_;
    g_duelKind = duelKind_;
    g_arenaMatch = arenaMatch_;
    g_weaponLimit = weaponLimit_;
    g_duelHoleLose = holeLose_;
    HarnessTest::TearDown();
  }

  // A duel stage with `n` fighters of sides 1..n, people's fighters when `players`.
  void Duel(int n, bool players = false) {
    ASSERT_TRUE(h->LoadStage(2, 0, true, ""));
    g_duelActive = 1;
    s->screenMode = ScreenModePlay;
    for (int i = 0; i < n; ++i) {
      harness::FighterSetup f;
      f.side = static_cast<short>(i + 1);
      f.player = players;
      ASSERT_NE(h->AddFighter(f), nullptr);
    }
  }

  // A story area whose picture is `width` wide, with `players` people's fighters.
  void StoryArea(int players, int width) {
    Duel(players, true);
    g_duelActive = 0;
    s->playerNum = players;
    s->stageBackInfo.bmWidth = width;
    s->cameraX = 0;
    h->layer->status->screenX = 0;
  }

  Status& F(int i) { return *h->fighters[static_cast<std::size_t>(i)]->status; }

  CScreenStage* s = nullptr;

 private:
  unsigned char duelActive_ = g_duelActive;
  int duelKind_ = g_duelKind;
  unsigned char arenaMatch_ = g_arenaMatch;
  int weaponLimit_ = g_weaponLimit;
  unsigned char holeLose_ = g_duelHoleLose;
};
