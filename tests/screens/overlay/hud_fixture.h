// The overlay tests' stage: the first versus stage loaded, a field font of our own in a
// colour nothing else there has, and the duel flags put back after each test.
#pragma once

#include <gtest/gtest.h>

#include "bodies/harness_fixture.h"
#include "chara/human.h"
#include "chara/status.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "stage/stage.h"
#include "text/string_chara.h"

constexpr std::uint32_t kFieldColour = 0x0AF00A;

class HudOverlayTest : public HarnessTest {
 protected:
  void SetUp() override {
    HarnessTest::SetUp();
    ASSERT_TRUE(h->LoadStage(0, 0, true, "Stages/DuelStage0"));
    field = new StringChara(0x0A, 0xF0, 0x0A, &S().glyphSheetDC, &S().glyphMaskDC, &S().glyphSheetInfo);
    fieldSlot = &S().fieldFonts.at(S().stage->fieldType);
    saved = *fieldSlot;
    *fieldSlot = field;
  }
  void TearDown() override {
    if (fieldSlot) *fieldSlot = saved;
    delete field;
    g_duelActive = 0;
    g_duelKind = DuelKindBattle;
    g_arenaMatch = 0;
    HarnessTest::TearDown();
  }

  CScreenStage& S() { return *h->screen; }
  static std::uint32_t Colour(const StringChara* f) {
    return static_cast<std::uint32_t>(f->red) << 16 | static_cast<std::uint32_t>(f->green) << 8 | f->blue;
  }
  // A fighter named "あか" at its side's stand point and panel slot, without gauge segments.
  Human* Fighter(short side) {
    harness::FighterSetup setup;
    setup.side = side;
    Human* f = h->AddFighter(setup);
    f->status->name = "あか";
    f->status->life = f->status->spirit = 0;
    return f;
  }

  StringChara* field = nullptr;
  StringChara* saved = nullptr;
  StringChara** fieldSlot = nullptr;
};
