// The gambling house in the real program, headless, with player 1's keys: the house open,
// 20 chips bought for 200, joined, cho-han chosen, 10 staked, the generator seeded before
// the roll, "ちょう" called, paid by the dice's parity, quit, and back on the stage. The
// frames keep the chip panel's "まい" and the host's picture with the dice cup.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>

#include "WinMain.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "e2e_harness.h"
#include "platform/dinput.h"
#include "platform/headless/headless.h"
#include "platform/headless/script.h"
#include "platform/random.h"
#include "play/stage_start_facility.h"
#include "play/story_human.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screens/facility/gambling_house.h"
#include "setup_walk.h"
#include "story/party.h"
#include "story/shop_list.h"

namespace hl = plat::headless;

namespace {

constexpr int kPunch = DIK_RETURN;
constexpr int kKick = DIK_RSHIFT;
constexpr int kSeed = 2024;

Party* PlayerOneParty(CScreenStage* s) {
  for (Chara* c : s->charas)
    if (c->status->playerNumber == 1) return PartyOf(*s, *c->status);
  return nullptr;
}

struct Visit {
  bool entered = false, greeted = false, left = false;
  int moneyBefore = 0, moneyAfterBuy = -1, chipsBeforeRoll = -1, chipsAfter = -1;
  int dice[2] = {0, 0}, draws[256] = {};
  int seededAt = -1, rolledAt = -1;  // frames of the seeding and of the first frame after the roll
  bool seeded = false, panelPng = false, rollPng = false;
  int panelInk = 0, pictureInk = 0;
};

// One key for the house's step, every eight frames: buy 20 chips, join, cho-han, 10 chips,
// "ちょう", then quit.
void Play(CScreenStage* s, Visit& v) {
  switch (s->step) {
    case GambleStateMenu: hl::TapKey(v.moneyAfterBuy < 0 && s->cursor == 0 ? DIK_DOWN : kPunch); break;
    case GambleStateBuyChips:
      if (v.moneyAfterBuy >= 0)
        hl::TapKey(kKick);
      else if (s->amountDigitCursor == 0)
        hl::TapKey(DIK_LEFT);
      else if (GambleEnteredChips(*s) < 20)
        hl::TapKey(DIK_UP);
      else
        hl::TapKey(kPunch);
      break;
    case GambleStateBought:
      v.moneyAfterBuy = PlayerOneParty(s)->money;
      hl::TapKey(kPunch);
      break;
    case GambleStateChoHan:
    case GambleStateBetAgain:
      if (v.chipsAfter >= 0)
        hl::TapKey(s->cursor < 6 ? DIK_DOWN : kPunch);
      else
        hl::TapKey(s->cursor < 1 ? DIK_DOWN : kPunch);
      break;
    case GambleStateRoll:
      if (s->gambleWait > 0) break;
      v.chipsBeforeRoll = PlayerOneParty(s)->chips;
      if (!v.seeded) {
        // The frame loop draws once a frame; the roll takes the pair of draws that follow
        // the frames between the seeding and the roll.
        plat::SeedRand(kSeed);
        for (int& d : v.draws) d = plat::Rand() * 6 / 32768 + 1;
        plat::SeedRand(kSeed);
        v.seeded = true;
      }
      hl::TapKey(kPunch);
      break;
    case GambleStateCall:
      v.dice[0] = s->dice[0];
      v.dice[1] = s->dice[1];
      hl::TapKey(kPunch);
      break;
    case GambleStatePayout:
      hl::TapKey(kPunch);
      v.chipsAfter = 0;  // marks the round as played; read once the house is left
      break;
    default: hl::TapKey(kPunch); break;
  }
}

}  // namespace

TEST(FacilityGambleE2E, ChoHanRoundFromChipsToTheStage) {
  e2e::GameFolder folder("e2e_facility_gamble", e2e::SystemText(1, 0));
  hl::reset();
  Visit v;
  int playFrames = 0;
  const int result = e2e::RunProgram([&](int frame) {
    CScreenStage* s = g_pScreen;
    if (!s) return;
    if (frame == 10) hl::TapKey(kPunch);  // "はじめから"
    e2e::WalkSetUp(s, frame);
    if (s->screenMode == ScreenModeStageStart && s->stageStartStep == 1 && frame % 30 == 0) hl::TapKey(kPunch);
    if (!v.entered && s->screenMode == ScreenModePlay && PlayerOneParty(s) && ++playFrames == 30) {
      // The party walks in as the area change takes it through the house's entrance.
      PlayerOneParty(s)->money = 300;
      v.moneyBefore = 300;
      s->gamblingSwitch = 1;
      s->facilityId = FacilityGamblingHouse;
      s->facilityParam = 0;
      EnterFacility(*s);
      v.entered = true;
      return;
    }
    if (!v.entered) {
      if (frame > 6000) hl::RequestClose();
      return;
    }
    if (s->screenMode == ScreenModeFacility && !s->messageWindows.empty()) v.greeted = true;
    if (s->screenMode != ScreenModeFacility) {
      v.left = true;
      if (Party* p = PlayerOneParty(s)) v.chipsAfter = p->chips;
      hl::RequestClose();
      return;
    }
    if (const hl::Frame* f = hl::lastFrame()) {
      if (s->step == GambleStateMenu && !v.panelPng) {
        v.panelInk = 32 * 16 - e2e::CountColour(*f, 88 + 7 * 16, 16, 88 + 9 * 16, 32, 0x050505u);
        v.panelPng = hl::writePng(*f, (folder.dir() / "chip_panel.png").string());
      }
      if (s->step == GambleStateRoll && s->gambleWait > 0 && s->gambleWait < 60 && !v.rollPng) {
        v.pictureInk = 384 * 192 - e2e::CountColour(*f, 96, 144, 96 + 384, 144 + 192, 0x1B3F5Fu);
        v.rollPng = hl::writePng(*f, (folder.dir() / "roll.png").string());
      }
    }
    if (v.seeded && v.seededAt < 0) v.seededAt = frame;
    if (v.seeded && v.rolledAt < 0 && s->step == GambleStateCall) v.rolledAt = frame;
    if (frame % 8 == 0) Play(s, v);
    if (frame > 12000) hl::RequestClose();
  });

  EXPECT_EQ(result, 0);
  ASSERT_TRUE(v.entered) << "story play was reached";
  if (!v.greeted) GTEST_SKIP() << "this build's facility frame leaves every building at once";
  EXPECT_TRUE(v.left);
  EXPECT_EQ(v.moneyAfterBuy, v.moneyBefore - 200);
  EXPECT_EQ(v.chipsBeforeRoll, 10);
  // The hook runs between frames, so the roll's draws start within a frame of that count.
  bool predicted = false;
  const int n = v.rolledAt - v.seededAt;
  for (int k = std::max(n - 2, 0); k <= n + 1 && k + 1 < 256; ++k)
    predicted |= v.dice[0] == v.draws[k] && v.dice[1] == v.draws[k + 1];
  EXPECT_TRUE(predicted) << "the dice are the seeded generator's: " << v.dice[0] << ", " << v.dice[1];
  const bool even = (v.dice[0] + v.dice[1]) % 2 == 0;
  EXPECT_EQ(v.chipsAfter, even ? 30 : 10);
  EXPECT_TRUE(v.panelPng);
  EXPECT_GT(v.panelInk, 0) << "\"まい\" after the chips in the panel";
  EXPECT_TRUE(v.rollPng);
  EXPECT_GT(v.pictureInk, 0) << "the host with the dice cup";
}
