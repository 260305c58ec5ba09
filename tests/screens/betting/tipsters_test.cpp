// The hostess's line of every step, the tipsters' lines and forecasts, their step and the
// watch question.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/random.h"
#include "screens/betting/betting_house.h"
#include "screens/betting/betting_house_fixture.h"
#include "screens/betting/tipsters.h"
#include "screens/menu_frame.h"
#include "text/speech.h"

namespace {

using bhousetest::BettingHouseTest;
using BettingTipster = BettingHouseTest;

// Each case clears both window lists, sets the step by hand and calls SetUpBettingTalk directly. A
// remark must then come up in messageWindows and a question in talkLines, while the pair amount
// and the ticket list put up nothing. Their line number of -1 is not read, because the loop goes
// on before the text is built.
TEST_F(BettingTipster, EachStepSaysItsOwnLine) {
  enum Where { None, Remark, Question };
  struct Case {
    int step, line;
    Where where;
  } cases[] = {
      {BetStateMenu, 14, Remark},        {BetStateWinPick, 44, Remark},       {BetStateWinAmount, 45, Remark},
      {BetStateWinShort, 11, Remark},    {BetStateWinConfirm, 8, Question},   {BetStateWinBought, 10, Remark},
      {BetStateWinFull, 46, Remark},     {BetStatePairPick, 47, Remark},      {BetStatePairAmount, -1, None},
      {BetStatePairShort, 11, Remark},   {BetStatePairBought, 10, Remark},    {BetStatePairFull, 46, Remark},
      {BetStateTicketList, -1, None},    {BetStateWatchConfirm, 8, Question}, {BetStateMemberDone, 128, Remark},
      {BetStateBuildMatch, 129, Remark}, {BetStateGreeting, 43, Remark},
  };
  OpenAt(BetStateMenu);
  for (const Case& c : cases) {
    MenuDeleteWindows(screen->messageWindows);
    MenuDeleteWindows(screen->talkLines);
    screen->step = c.step;
    screen->SetUpBettingTalk();
    const std::vector<SpeakChara*>& list = c.where == Question ? screen->talkLines : screen->messageWindows;
    EXPECT_EQ(screen->messageWindows.size() + screen->talkLines.size(), c.where == None ? 0u : 1u) << c.step;
    if (c.where == None) continue;
    // The expected text is built with the speaker's name in front, so the position of the dash
    // found below already counts the name.
    std::string line = "ゆずね「" + BettingShopLine(*screen, c.line);
    const std::size_t cut = line.find('-');
    // Without a dash, find gives npos and substr(0, npos) is the whole line, so one check serves
    // split and unsplit lines.
    EXPECT_EQ(list.back()->line1, line.substr(0, cut)) << c.step;
    // A question needs its second row for the yes and no choice, so text after a dash is not
    // looked for there.
    if (c.where == Question) {
      EXPECT_EQ(list.back()->line2, BetYesNoRow) << c.step;
    }
    if (c.where == Remark && cut != std::string::npos) {
      // The four wide spaces are as wide as the three kana of the name and the bracket, which puts
      // the second row under the first row's text.
      EXPECT_EQ(list.back()->line2, "　　　　" + line.substr(cut + 1)) << c.step;
    }
  }
  // The quinella question leaves its first row to the amount.
  MenuDeleteWindows(screen->talkLines);
  // messageWindows still holds the remark of the last case, so just talkLines is counted here.
  screen->step = BetStatePairConfirm;
  screen->SetUpBettingTalk();
  ASSERT_EQ(screen->talkLines.size(), 1u);
  EXPECT_EQ(screen->talkLines[0]->line1, "");
  EXPECT_EQ(screen->talkLines[0]->line2, BetYesNoRow);
}

// An index outside the table gives an empty string at both ends, so a caller need not check the
// range first.
TEST_F(BettingTipster, ShopLinesPastTheTableAreEmpty) {
  OpenAt(BetStateMenu);
  EXPECT_EQ(BettingShopLine(*screen, 100000), "");
  EXPECT_EQ(BettingShopLine(*screen, -1), "");
  // With 20 rows left, row 128 of the member step is out of range. The window is still made and
  // shows the name and bracket alone.
  screen->speeches[SpeechShop]->texts.resize(20);
  screen->step = BetStateMemberDone;
  screen->SetUpBettingTalk();
  EXPECT_EQ(screen->messageWindows.back()->line1, "ゆずね「");
}

TEST_F(BettingTipster, TipsterLineNamesTheForecastWinnerAndSecond) {
  OpenAt(BetStateTipster);
  screen->charaNames = {"あか", "あお", "き", "しろ"};
  screen->mainCharas = {3, 2, 4, 5};  // player 1 plays character 3: it shows as character 0
  Speech& table = *screen->speeches[SpeechShop];
  // The row is 48 + 16 * tipsterIndex + kind: tipster 1 with kind 5 reads 48 + 16 + 5 = 69. The
  // circles take the winner's name and the triangles the name of the second.
  table.texts[48 + 16 + 5] = "○○○○○が　かつ-△△△△△は　にばん";
  screen->tipsterIndex = 1;
  screen->tipsterKinds[1] = 5;
  // Entrant 2 wins and takes its own name, き. Entrant 3 is second, but player 1 plays that
  // character, so the name shown is あか from row 0 and not しろ.
  screen->tipsterPicks[1] = {2, 3, 0, 1};
  screen->SetUpBettingTalk();
  ASSERT_EQ(screen->talkLines.size(), 1u);
  EXPECT_EQ(screen->talkLines[0]->line1, "ぬるぺかてい「きが　かつ");
  // Seven wide spaces stand for the six kana of the tipster's name and the bracket.
  EXPECT_EQ(screen->talkLines[0]->line2, "　　　　　　　あかは　にばん");
  EXPECT_EQ(screen->animTimer, 16);
  EXPECT_EQ(BetEntrantName(*screen, 9), "");
}

// Both weights are 1.0, so a chance away from 50 comes from the tipster, the two entrants' numbers
// and the holes flag. For tipster 1 with holder 3 and challenger 2, the flag alone takes the
// chance from 58 to 37.
TEST_F(BettingTipster, ChallengeChancesFollowEachTipstersBias) {
  struct Case {
    int tipster, holder, challenger;
    bool holes;
    int chance;
  } cases[] = {
      {2, 3, 2, false, 50}, {0, 1, 0, false, 58}, {1, 1, 0, false, 43}, {1, 3, 2, true, 37},
      {1, 3, 2, false, 58}, {3, 2, 0, false, 40}, {4, 2, 1, false, 62}, {4, 1, 0, false, 40},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TipsterChance(c.tipster, c.holder, c.challenger, c.holes, 1.0, 1.0), c.chance) << c.tipster;
  EXPECT_EQ(TipsterChance(2, 3, 2, false, 0.0, 0.0), 0);  // no weight at all: no chance
}

TEST_F(BettingTipster, ForecastsNameDifferentEntrantsOverAsManyAsTheCardHas) {
  OpenAt(BetStateMenu);
  screen->tipsterExtra = 1;
  screen->tipsterNum = 5;
  screen->tipsterKinds.assign(5, 0);
  screen->tipsterPicks.assign(5, {});
  // A fixed seed makes the draws the same in each run, so a failure can be repeated.
  plat::SeedRand(7);
  // The card shrinks to nothing: eight entrants give four picks, three give three, and none gives
  // an empty forecast.
  for (int n : {8, 4, 3, 2, 1, 0}) {
    MakeCard(n);
    for (int round = 0; round < 20; ++round) {
      std::vector<double> w(static_cast<std::size_t>(n), 10.0);
      screen->MakeTipsterPredictions(w, 10.0 * n);
      for (std::size_t t = 0; t < 5; ++t) {
        const std::vector<std::uint8_t>& p = screen->tipsterPicks[t];
        ASSERT_EQ(p.size(), static_cast<std::size_t>(std::min(n, 4))) << n;
        // A set drops repeats, so equal sizes mean that no entrant is named twice.
        EXPECT_EQ(std::set<int>(p.begin(), p.end()).size(), p.size()) << n;
        for (std::uint8_t e : p) EXPECT_LT(e, n);
        EXPECT_LT(screen->tipsterKinds[t], 16);
        // Equal weights: the favourites are the first entrants; with four, slot 3 is the one left.
        if (n >= 4 && screen->tipsterKinds[t] < 12) {
          EXPECT_LT(p[0], 4) << n;
        }
      }
    }
  }
}

TEST_F(BettingTipster, StrongFavouriteLeadsTheForecastAndPicksItsKind) {
  OpenAt(BetStateMenu);
  MakeCard(5);
  plat::SeedRand(3);
  std::vector<double> w = {1.0, 1.0, 100000.0, 1.0, 1.0};
  // The second argument is the sum of the weights: 100000 + 4 * 1 = 100004.
  screen->MakeTipsterPredictions(w, 100004.0);
  // The first tipster's bias makes the favourite win every challenge for first place.
  EXPECT_EQ(screen->tipsterPicks[0][0], 2);
  for (std::size_t t = 0; t < 4; ++t) {
    const int first = screen->tipsterPicks[t][0], kind = screen->tipsterKinds[t];
    if (first == 2) {
      EXPECT_LT(kind, 4) << t;
    } else if (first == 0) {
      // Kinds come in groups of four by the winner's place among the favourites: 0 to 3 for the
      // first, 4 to 7 for the second, 8 and up for the rest. The other four weights are equal, and
      // entrant 0, the lowest number of them, counts as second favourite.
      EXPECT_EQ(kind / 4, 1) << t;  // the second favourite
    } else {
      EXPECT_GE(kind, 8) << t;
    }
  }
}

TEST_F(BettingTipster, TipsterStepWalksForwardAndCancelReturnsAtOnce) {
  OpenAt(BetStateTipster);
  screen->tipsterIndex = 0;
  Run();
  for (int i = 1; i < 4; ++i) {
    // Select moves on by one tipster and keeps the step. The frame without a press after it
    // separates one push from the next.
    Run([&] { Pad(0).selectPush = 1; });
    EXPECT_EQ(screen->tipsterIndex, i);
    EXPECT_EQ(screen->step, BetStateTipster);
    Run();
  }
  // An upward push moves on as well. The index is 3 here, so there is no further tipster and the
  // step returns to the menu.
  Run([&] { Pad(0).yPush = -1; });
  EXPECT_EQ(screen->step, BetStateMenu);  // after the fourth tipster
  screen->step = BetStateTipster;
  screen->tipsterIndex = 1;
  // Start leaves from the middle of the row, and the index stays at 1 because no tipster was
  // passed.
  Run([&] { Pad(0).startPush = 1; });
  EXPECT_EQ(screen->step, BetStateMenu);
  EXPECT_EQ(screen->tipsterIndex, 1);
}

TEST_F(BettingTipster, WatchQuestionKeepsTheLastAnswer) {
  OpenAt(BetStateWatchConfirm);
  screen->subCursor = 1;  // left by a purchase question answered "いいえ"
  Run();
  // The cursor is taken over as it stands, so a punch at 1 answers no and goes back to the menu.
  Run([&] { Pad(0).punchPush = 1; });
  EXPECT_EQ(screen->step, BetStateMenu);
  screen->step = BetStateWatchConfirm;
  Run([&] { Pad(0).xPush = -1; });
  EXPECT_EQ(screen->subCursor, 0);
  // A second push to the left stays at 0: the cursor stops at the end and does not wrap round.
  Run([&] { Pad(0).xPush = -1; });
  EXPECT_EQ(screen->subCursor, 0);
  Run([&] { Pad(0).punchPush = 1; });
  EXPECT_EQ(screen->step, BetStateMemberDone);
}

TEST_F(BettingTipster, PanelAndPicturesDrawForEveryTipster) {
  OpenAt(BetStateTipster);
  screen->tipsterExtra = 1;
  screen->tipsterNum = 5;
  // Picks 5 and 7 are entrants above the first four, so the panel is drawn with high numbers too.
  screen->tipsterPicks.assign(5, {0, 5, 2, 7});
  screen->tipsterKinds.assign(5, 0);
  for (int t = 0; t < 5; ++t) {
    screen->tipsterIndex = static_cast<unsigned char>(t);
    screen->step = BetStateTipster;
    // The flag is set again for each tipster because the step is entered by hand here. The two
    // frames cover the opening one and one after it.
    screen->justOpened = 1;
    Run();
    Run();
  }
  ASSERT_NE(screen->bookmakerFigure, nullptr);
  EXPECT_EQ(screen->bookmakerFigure->status->x, 312);
  EXPECT_EQ(screen->bookmakerFigure->status->movestate, 9);
}

}  // namespace
