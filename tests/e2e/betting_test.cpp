// One bet in the arena's betting house, in the real program: a story is started, the arena's
// desk takes player 1 in and hands over to the house, his keys buy a 100 文 "1ー2" quinella
// on a two-entrant card, watch the match, see it paid with the winning row blinking pink,
// answer "やらない" and "はい", and are back in the story with its stage, characters and
// music, the house's records gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WinMain.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "e2e_harness.h"
#include "engine/sound.h"
#include "platform/dinput.h"
#include "platform/headless/headless.h"
#include "platform/headless/script.h"
#include "platform/random.h"
#include "play/stage_start_facility.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screen/tables_codes.h"
#include "screens/betting/betting_steps.h"
#include "setup_walk.h"
#include "story/shop_list.h"
#include "text/speak_chara.h"

namespace hl = plat::headless;

namespace {

constexpr int kPunch = DIK_RETURN;
constexpr int kKick = DIK_RSHIFT;

enum Phase { Buying, Watching, Quitting };

// The characters of the story but its passers-by: a passer-by may walk off and another come
// in on the first frame back.
std::vector<Chara*> StoryCharas(const CScreenStage* s) {
  std::vector<Chara*> out;
  for (Chara* c : s->charas)
    if (!c->status->bystander) out.push_back(c);
  return out;
}

struct BetRun {
  Phase phase = Buying;
  bool cardMissing = false, handedOver = false;
  bool settled = false, paid = false, wonTicket = false, backInStory = false, recordsEmpty = false;
  bool quitAsked = false, quitYes = false;
  int moneyBefore = 0, moneyAfterBuying = -1, moneyAfterSettling = -1, pairOdds = 0;
  int entrants = 0, firstSide = 0, secondSide = 0, resultFrames = 0;
  // The settlement's first row, "れんぷく" at (88, 112): frames with pink ink, and with white only.
  int settleFrames = 0, pinkFrames = 0, whiteFrames = 0;
  std::vector<Chara*> storyCharas;  // all but the passers-by, who come and go
  const void* storyStage = nullptr;
};

int* partyMoney(CScreenStage* s) {
  for (Chara* c : s->savedCharas.empty() ? s->charas : s->savedCharas)
    if (c->status->side == 1 && c->status->purse) return c->status->purse;
  return nullptr;
}

// The arena opens: one arena family type of two story members, listed by a done process; the
// party walks in at the desk as the area change would take it there.
void enterArena(CScreenStage* s, BetRun& run) {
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
  run.moneyBefore = *partyMoney(s);
  s->gamblingSwitch = 1;
  s->facilityId = FacilityArena;
  s->facilityParam = 0;
  EnterFacility(*s);
}

// The settlement's first row, in the frame just shown.
void probeSettlement(BetRun& run) {
  const plat::headless::Frame* f = plat::headless::lastFrame();
  if (!f) return;
  ++run.settleFrames;
  const int pink = e2e::CountColour(*f, 88, 112, 152, 128, 0xFFBFB3u);
  const int white = e2e::CountColour(*f, 88, 112, 152, 128, 0xFFFFFFu);
  if (pink > 0) ++run.pinkFrames;
  if (white > 0 && pink == 0) ++run.whiteFrames;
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
      if (run.settleFrames < 40) return;  // a whole blink of the list first
      break;
    case BetStateSettleDone: run.phase = Quitting; break;
    case BetStateQuitConfirm:
      run.quitAsked = !s->talkLines.empty() && s->talkLines.back()->line2.find("はい") != std::string::npos;
      run.quitYes = s->subCursor == 0;
      break;
    default: break;
  }
  if (run.cardMissing) return;
  hl::TapKey(key);
}

// The fighters' sides in places 1 and 2 on the result screen.
void readPlaces(CScreenStage* s, BetRun& run) {
  run.entrants = 0;
  for (const Chara* c : s->charas) {
    if (c->status->charaType != CharaTypeHuman) continue;
    ++run.entrants;
    if (c->status->place == 1) run.firstSide = c->status->side;
    if (c->status->place == 2) run.secondSide = c->status->side;
  }
}

// Nothing of the house is left once the story is back.
bool recordsEmpty(const CScreenStage* s) {
  return s->gamblers.empty() && s->betTicketCodes.empty() && s->betTicketAmounts.empty() && s->betTicketWins.empty() &&
         s->betEntrants.empty() && s->winOdds.empty() && s->pairOdds.empty() && s->listedFamilyTypes.empty() &&
         s->savedCharas.empty() && s->savedStage == nullptr && !g_arenaMatch && !g_duelActive;
}

}  // namespace

TEST(BettingRun, OneQuinellaIsBoughtWatchedAndPaidThenTheStoryComesBack) {
  e2e::GameFolder folder(VANTORILE_TEST_TMP_DIR "/e2e_betting", e2e::SystemText(1, 0));
  hl::reset();
  BetRun run;
  bool opened = false;
  const int result = e2e::RunProgram([&](int frame) {
    CScreenStage* s = g_pScreen;
    if (!s) return;
    if (frame == 5) plat::SeedRand(11);
    if (frame == 10) hl::TapKey(kPunch);  // "はじめから"
    e2e::WalkSetUp(s, frame);
    if (s->screenMode == ScreenModeStageStart && s->stageStartStep == 1 && frame % 30 == 0) hl::TapKey(kPunch);
    if (!opened && s->screenMode == ScreenModePlay && s->stage && partyMoney(s) && frame > 200) {
      opened = true;
      enterArena(s, run);
      return;
    }
    if (!opened) {
      if (frame > 60000) hl::RequestClose();
      return;
    }
    // The story as the house finds it, before its first frame sets it aside.
    if (!run.handedOver && s->screenMode == ScreenModeBetting && s->firstFrame) {
      run.handedOver = true;
      run.storyCharas = StoryCharas(s);
      run.storyStage = s->stage;
    }
    if (s->screenMode == ScreenModeBetting && s->step == BetStateSettle && !s->justOpened) probeSettlement(run);
    if (s->screenMode == ScreenModeDuelResult && s->duelCountdown <= 0 && run.resultFrames++ == 0) readPlaces(s, run);
    if (frame % 6 != 0) {
      if (frame > 60000) hl::RequestClose();
      return;
    }
    if (s->screenMode == ScreenModeFacility) hl::TapKey(kPunch);  // join, "はい", on to the house
    if (s->screenMode == ScreenModeBetting) bettingKey(s, run);
    if (s->screenMode == ScreenModeDuelResult && run.resultFrames > 8) hl::TapKey(kPunch);
    if (run.cardMissing || (s->screenMode == ScreenModePlay && run.phase == Quitting)) {
      const std::string music = "Bgms/Stage" + std::to_string(s->stageNo);
      run.backInStory = s->screenMode == ScreenModePlay && s->stage == run.storyStage &&
                        StoryCharas(s) == run.storyCharas && s->pathBuffer == music + ".wav" && s->music &&
                        s->music->path == music + ".txt";
      run.recordsEmpty = recordsEmpty(s);
      hl::RequestClose();
    }
    if (frame > 60000) hl::RequestClose();
  });
  EXPECT_EQ(result, 0);
  ASSERT_TRUE(opened);
  ASSERT_TRUE(run.handedOver) << "the arena's desk never handed over to the house";
  ASSERT_FALSE(run.cardMissing) << "no match card was drawn up";
  EXPECT_EQ(run.moneyAfterBuying, run.moneyBefore - 100);
  ASSERT_TRUE(run.settled);
  EXPECT_EQ(run.entrants, 2);
  if (run.paid) {
    // Places 1 and 2 are the two entrants, so the "1ー2" ticket wins at the pair's odds.
    EXPECT_EQ(run.firstSide + run.secondSide, 3);
    EXPECT_TRUE(run.wonTicket);
    EXPECT_EQ(run.moneyAfterSettling, run.moneyBefore - 100 + 100 * run.pairOdds / 10);
    EXPECT_GT(run.pinkFrames, 0) << "the winning row blinks pink";
  } else {
    EXPECT_EQ(run.moneyAfterSettling, run.moneyBefore);  // a draw gives the stake back
    EXPECT_EQ(run.pinkFrames, 0);
  }
  EXPECT_GT(run.whiteFrames, 0) << "and white between the blinks";
  EXPECT_TRUE(run.quitAsked);
  EXPECT_TRUE(run.quitYes);
  EXPECT_TRUE(run.backInStory);
  EXPECT_TRUE(run.recordsEmpty);
}
