// A versus stage in play with computer fighters: fighters from the harness, each with a
// controller built as the game builds one, and a style row given by the test.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "com/com_codes.h"
#include "engine/inputconvert.h"
#include "platform/random.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screen/tables_codes.h"
#include "stage/stage.h"
#include "support/body_harness.h"

class ComTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h = new harness::BodyHarness();
    plat::SeedRand(1);
  }
  void TearDown() override {
    g_duelActive = false;
    delete h;
  }

  // Loads a versus stage ("Stages/DuelStage<n>"); a duel is on while it plays.
  bool LoadDuelStage(int n) {
    g_duelActive = true;
    return h->LoadStage(n, 0, true, "Stages/DuelStage" + std::to_string(n));
  }

  // A style row of 58 values, all `fill`, every mood alike.
  static std::vector<short> Style(short fill = 0) { return std::vector<short>(ComStyleColumnCount, fill); }
  // Sets per-mood column k to v in all three mood blocks.
  static void SetAllMoods(std::vector<short>& row, int k, short v) {
    for (int m : {ComMoodNormal, ComMoodAngry, ComMoodPressed}) row[static_cast<std::size_t>(m + k)] = v;
  }

  // A fighter of `side` driven by a new controller with `style`; the controller is listed
  // in the screen's comActions (which owns it) and is active at once.
  COMAction* AddCom(short side, const std::vector<short>& style, short stat = 10) {
    harness::FighterSetup setup;
    setup.side = side;
    setup.stat = stat;
    Human* fighter = h->AddFighter(setup);
    if (fighter == nullptr) return nullptr;
    CScreenStage& s = *h->screen;
    StringChara* font = s.fieldFonts.empty() ? nullptr : s.fieldFonts[0];
    Speech* lines = s.speeches.size() > SpeechTalk ? s.speeches[SpeechTalk] : nullptr;
    auto* com = new COMAction(fighter, s.stage, font, lines, "test", style);
    com->active = true;
    s.comActions.push_back(com);
    return com;
  }

  // Feeds a controller its candidates as the play tick does.
  void Feed(COMAction& com) {
    com.candidates.clear();
    for (Chara* c : h->screen->charas) com.AddCandidate(c);
    com.SetScroll(h->screen->cameraX);
  }

  harness::BodyHarness* h = nullptr;
};

// --- com-think: one computer fighter on versus stage 0, its status and pad at hand ---
class ComSoloTest : public ComTest {
 protected:
  void SetUp() override {
    ComTest::SetUp();
    ASSERT_TRUE(LoadDuelStage(0));
    com = AddCom(1, Style());
    ASSERT_NE(com, nullptr);
    st = com->chara->status;
    pad = com->chara->inputconvert;
  }

  COMAction* com = nullptr;
  Status* st = nullptr;
  Inputconvert* pad = nullptr;
};

// --- com-choice: a computer fighter on versus stage 0 that targets a second one ---
class ComPairTest : public ComTest {
 protected:
  // The fighter of side 1 gets `style`, the one of side 2 the plain style; false when
  // either cannot be made.
  bool MakePair(const std::vector<short>& style) {
    if (!LoadDuelStage(0)) return false;
    com = AddCom(1, style);
    COMAction* other = AddCom(2, Style());
    if (com == nullptr || other == nullptr) return false;
    com->target = other->chara;
    self = com->chara->status;
    them = other->chara->status;
    pad = com->chara->inputconvert;
    return true;
  }

  COMAction* com = nullptr;
  Status* self = nullptr;
  Status* them = nullptr;
  Inputconvert* pad = nullptr;
};
