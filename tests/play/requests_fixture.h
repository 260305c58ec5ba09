// A duel stage with fighters placed by hand, for the requests of the post-update step and
// the continuous rounds: the settings they read are put back after every test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chara/human.h"
#include "chara/status.h"
#include "chara/weapon.h"
#include "com/com_action.h"
#include "platform/random.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "stage/stage.h"
#include "support/body_harness.h"

class RequestsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = {g_duelActive, g_versusMode,     g_enemyHits, g_duelPartyHit,
              g_difficulty, g_duelDifficulty, g_duelKind,  g_techniqueLearnTimer};
    h = new harness::BodyHarness();
    ASSERT_TRUE(h->LoadStage(0, 0, true, "Stages/DuelStage0"));
    screen = h->screen;
    // The screen's construction reads the versus settings: ours come after it.
    g_duelActive = 0;
    g_versusMode = 0;
    g_enemyHits = false;
    g_duelPartyHit = 0;
    g_difficulty = 3;
    g_duelDifficulty = 3;
    g_duelKind = DuelKindBattle;
    g_techniqueLearnTimer = 0;
    plat::SeedRand(1234);
  }

  // Controllers go before their characters.
  void TearDown() override {
    for (COMAction* c : screen->comActions) delete c;
    screen->comActions.clear();
    delete h;
    g_duelActive = saved_.duelActive;
    g_versusMode = saved_.versusMode;
    g_enemyHits = saved_.enemyHits;
    g_duelPartyHit = saved_.duelPartyHit;
    g_difficulty = saved_.difficulty;
    g_duelDifficulty = saved_.duelDifficulty;
    g_duelKind = saved_.duelKind;
    g_techniqueLearnTimer = saved_.learnTimer;
  }

  // A fighter of `side` standing still at (x, y) on height 0, facing right.
  // With `player` it reads a pad of the harness and is player `side`'s fighter.
  Status& Fighter(short side, double x, double y, bool player = false) {
    harness::FighterSetup setup;
    setup.side = static_cast<short>(player ? side : h->fighters.size() + 1);
    setup.player = player;
    Human* f = h->AddFighter(setup);
    Status& s = *f->status;
    s.side = side;
    s.x = x;
    s.y = y;
    s.z = s.topographyZ = 0;
    s.moveX = s.moveY = s.moveZ = 0;
    s.facing = 1;
    return s;
  }

  // A loose object lying at (x, y) on height 0.
  Status& Object(double x, double y, short kind = 2) {
    Status& s = *h->AddWeapon(kind, x, y)->status;
    s.x = x;
    s.y = y;
    s.z = s.topographyZ = 0;
    return s;
  }

  // A controller for the character at `index` whose target is the character at `target`.
  COMAction* Controller(int index, int target) {
    auto* c = new COMAction(CharaAt(index), screen->stage, nullptr, nullptr, "", {});
    c->target = target >= 0 ? CharaAt(target) : nullptr;
    screen->comActions.push_back(c);
    return c;
  }

  Chara* CharaAt(int index) { return screen->charas[static_cast<std::size_t>(index)]; }
  int IndexOf(const Status& s) const {
    for (std::size_t i = 0; i < screen->charas.size(); ++i)
      if (screen->charas[i]->status == &s) return static_cast<int>(i);
    return -1;
  }

  harness::BodyHarness* h = nullptr;
  CScreenStage* screen = nullptr;

 private:
  struct Saved {
    unsigned char duelActive, versusMode;
    bool enemyHits;
    unsigned char duelPartyHit;
    int difficulty, duelDifficulty, duelKind, learnTimer;
  } saved_{};
};
