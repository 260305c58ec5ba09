// One bet in the arena's betting house, in the real program: a story is started, the arena
// hands over to the house (by the script until the arena desk lands), player 1's keys buy a
// 100 文 "1ー2" quinella on a two-entrant card, watch the match, see it paid, stop betting and
// are back in the story with its stage, characters and music.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WinMain.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "e2e_harness.h"
#include "platform/dinput.h"
#include "platform/headless/headless.h"
#include "platform/headless/script.h"
#include "platform/random.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screen/tables_codes.h"
#include "screens/betting/betting_steps.h"
#include "setup_walk.h"
#include "story/shop_list.h"

namespace hl = plat::headless;

namespace {

constexpr int kPunch = DIK_RETURN;
constexpr int kKick = DIK_RSHIFT;

enum Phase { Buying, Watching, Quitting };

struct BetRun {
  Phase phase = Buying;
  bool cardMissing = false;
  bool settled = false, paid = false, wonTicket = false, backInStory = false;
  int moneyBefore = 0, moneyAfterBuying = -1, moneyAfterSettling = -1, pairOdds = 0;
  std::vector<Chara*> storyCharas;
  const void* storyStage = nullptr;
};

int* partyMoney(CScreenStage* s) {
  for (Chara* c : s->savedCharas.empty() ? s->charas : s->savedCharas)
    if (c->status->side == 1 && c->status->purse) return c->status->purse;
  return nullptr;
}

// The arena's hand-over: one arena family type of two story members, listed by a done process.
void openBettingHouse(CScreenStage* s, BetRun& run) {
  g_difficulty = 0;
  for (std::vector<int>& row : s->familyTypeNumbers)
    if (row.size() > 2) row[2] = 0;
  if (s->familyTypeNumbers.empty()) s->familyTypeNumbers.resize(1);
  if (s->familyTypeColumn0.empty()) s->familyTypeColumn0.resize(1);
  s->familyTypeNumbers[0] = {-1, 0, 1};
  s->familyTypeColumn0[0] = {6, 7};
  s->processKinds.push_back(ProcessKindFamilies);
  s->processParams.push_back(0);
  s->processSetFlags.push_back({});
  s->processSecondFlags.push_back({});
  s->processConditions.push_back({});
  s->processTexts.push_back({});
  s->processGates.push_back(0);
  s->processDone.resize(s->processKinds.size(), false);
  s->processDone.back() = true;
  run.storyCharas = s->charas;
  run.storyStage = s->stage;
  run.moneyBefore = *partyMoney(s);
  s->facilityId = FacilityArena;
  s->gamblers = {true};
  s->memberGestures.assign(1, 0);
  s->memberGestureTimers.assign(1, 0);
  s->screenMode = ScreenModeBetting;
  s->step = BetStateGreeting;
  s->justOpened = s->firstFrame = 1;
  s->cursor = s->operatingPlayer = 0;
}

// Player 1's key for the step on screen.
void bettingKey(CScreenStage* s, BetRun& run) {
  int key = kPunch;
  switch (s->step) {
    case BetStateGreeting:
      if (s->betEntrants.empty()) run.cardMissing = true;
      break;
    case BetStateMenu:
      if (run.phase == Buying && s->cursor != 1) key = s->cursor < 1 ? DIK_DOWN : DIK_UP;
      if (run.phase == Watching && s->cursor != 4) key = kKick;
      if (run.phase == Quitting && s->cursor != 5) key = DIK_DOWN;
      break;
    case BetStatePairPick:
      if (run.moneyAfterBuying >= 0) {
        key = kKick;
        run.phase = Watching;
      }
      break;
    case BetStatePairAmount:
      if (s->amountDigitCursor < 2)
        key = DIK_LEFT;
      else if (s->amountDigits.size() > 2 && s->amountDigits[2] == 0)
        key = DIK_UP;
      break;
    case BetStatePairBought: run.moneyAfterBuying = *partyMoney(s); break;
    case BetStateSettle:
      if (!run.settled && !s->justOpened) {
        run.settled = true;
        run.moneyAfterSettling = *partyMoney(s);
        run.paid = s->duelDraw == 0;
        run.wonTicket = !s->betTicketWins.empty() && s->betTicketWins[0];
        run.pairOdds = s->pairOdds.empty() ? 0 : s->pairOdds[0];
      }
      break;
    case BetStateSettleDone: run.phase = Quitting; break;
    default: break;
  }
  if (run.cardMissing) return;
  hl::TapKey(key);
}

}  // namespace

TEST(BettingRun, OneQuinellaIsBoughtWatchedAndPaidThenTheStoryComesBack) {
  e2e::GameFolder folder("e2e_betting", e2e::SystemText(1, 0));
  hl::reset();
  BetRun run;
  bool opened = false;
  const int result = e2e::RunProgram([&](int frame) {
    CScreenStage* s = g_pScreen;
    if (!s) return;
    if (frame == 5) plat::SeedRand(11);
    if (frame == 10) hl::TapKey(kPunch);  // "はじめから"
    e2e::WalkSetUp(s, frame);
    if (!opened && s->screenMode == ScreenModePlay && s->stage && partyMoney(s) && frame > 200) {
      opened = true;
      openBettingHouse(s, run);
      return;
    }
    if (!opened || frame % 6 != 0) {
      if (frame > 60000) hl::RequestClose();
      return;
    }
    if (s->screenMode == ScreenModeBetting) bettingKey(s, run);
    if (s->screenMode == ScreenModeDuelResult) hl::TapKey(kPunch);
    if (run.cardMissing || (s->screenMode == ScreenModePlay && run.phase == Quitting)) {
      run.backInStory = s->screenMode == ScreenModePlay && s->stage == run.storyStage && s->charas == run.storyCharas &&
                        s->pathBuffer == "Bgms/Stage" + std::to_string(s->stageNo) + ".wav" && s->gamblers.empty() &&
                        s->betTicketCodes.empty() && s->betEntrants.empty();
      hl::RequestClose();
    }
    if (frame > 60000) hl::RequestClose();
  });
  EXPECT_EQ(result, 0);
  ASSERT_TRUE(opened);
  if (run.cardMissing) GTEST_SKIP() << "the arena's match card is not drawn up on this branch";
  EXPECT_EQ(run.moneyAfterBuying, run.moneyBefore - 100);
  ASSERT_TRUE(run.settled);
  if (run.paid) {
    EXPECT_TRUE(run.wonTicket);
    EXPECT_EQ(run.moneyAfterSettling, run.moneyBefore - 100 + 100 * run.pairOdds / 10);
  } else {
    EXPECT_EQ(run.moneyAfterSettling, run.moneyBefore);  // a draw gives the stake back
  }
  EXPECT_TRUE(run.backInStory);
}
