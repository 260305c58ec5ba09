// The players' panels: the Select page turn and its slide, the names, money and points of
// both pages, the finishing places of a duel and the team bars.
#include <gtest/gtest.h>

#include "chara/status.h"
#include "engine/inputconvert.h"
#include "screen/game_state.h"
#include "screens/overlay/hud_fixture.h"
#include "text/string_chara.h"

namespace {

class HudPanels : public HudOverlayTest {
 protected:
  void SetUp() override {
    HudOverlayTest::SetUp();
    grey = Colour(S().fonts.at(FontGrey));
  }
  void Panels() {
    S().DrawFlashBackground();
    S().DrawPlayerPanels();
  }
  std::uint32_t grey = 0;
};

TEST_F(HudPanels, SelectTurnsThePageOnceAFrameAndTheSlideCanTurnBack) {
  S().playerNum = 2;
  S().inputs[0]->selectPush = S().inputs[1]->selectPush = 1;
  S().DrawPanelPage();
  EXPECT_EQ(S().hudPage, 1);  // two players, one turn
  EXPECT_EQ(S().hudPageX, -16);
  S().inputs[0]->selectPush = S().inputs[1]->selectPush = 0;
  for (int f = 1; f < 20; ++f) S().DrawPanelPage();
  EXPECT_EQ(S().hudPageX, -320);
  S().inputs[1]->selectPush = 1;  // turned back halfway
  S().DrawPanelPage();
  S().inputs[1]->selectPush = 0;
  EXPECT_EQ(S().hudPage, 0);
  EXPECT_EQ(S().hudPageX, -304);
  for (int f = 0; f < 30; ++f) S().DrawPanelPage();
  EXPECT_EQ(S().hudPageX, 0);

  // A pad beyond the players turns the page only in a duel.
  S().inputs[4]->selectPush = 1;
  S().DrawPanelPage();
  EXPECT_EQ(S().hudPage, 0);
  g_duelActive = 1;
  S().DrawPanelPage();
  EXPECT_EQ(S().hudPage, 1);
}

TEST_F(HudPanels, NamesOnPageZeroMoneyOrPointsOnPageOne) {
  Human* one = Fighter(1);
  Human* enemy = Fighter(2);
  enemy->status->side = -1;
  int money = 1234;
  one->status->purse = &money;
  Panels();
  EXPECT_TRUE(Shows(8, 16, 32, 16, kFieldColour));   // the name of slot 0
  EXPECT_FALSE(Shows(8, 56, 32, 16, kFieldColour));  // no enemy name in slot 1
  S().enemyStatusOn = 1;
  Panels();
  EXPECT_TRUE(Shows(8, 56, 32, 16, kFieldColour));
  S().enemyStatusOn = 0;

  // Page 1: the money ending at 216 and its unit, also without a purse.
  S().hudPage = 1;
  S().hudPageX = -640;
  Panels();
  EXPECT_TRUE(Shows(200, 16, 16, 16, kFieldColour));
  EXPECT_TRUE(Shows(216, 16, 16, 16, kFieldColour));
  one->status->purse = nullptr;
  Panels();
  EXPECT_FALSE(Shows(200, 16, 16, 16, kFieldColour));
  EXPECT_TRUE(Shows(216, 16, 16, 16, kFieldColour));

  // A continuous duel shows the change of points while it runs, then the unit alone.
  g_duelActive = 1;
  g_duelKind = DuelKindContinuous;
  one->status->duelScoreChange = -3;
  one->status->duelScoreTimer = 5;
  Panels();
  EXPECT_TRUE(Shows(104, 16, 16, 16, kFieldColour));
  EXPECT_TRUE(Shows(120, 16, 32, 16, kFieldColour));
  one->status->duelScoreTimer = 0;
  Panels();
  EXPECT_FALSE(Shows(104, 16, 16, 16, kFieldColour));
  S().enemyStatusOn = 1;  // no points line with the enemies' status shown
  one->status->duelScoreTimer = 5;
  Panels();
  EXPECT_FALSE(Shows(120, 16, 32, 16, kFieldColour));
}

TEST_F(HudPanels, FinishingPlacesOfABattleDuel) {
  Human* out = Fighter(1);
  Human* standing = Fighter(2);
  g_duelActive = 1;
  out->status->defeated = true;
  out->status->place = 3;
  struct Case {
    unsigned char arena;
    bool thirdCell;  // "ちゃく" takes a third cell
  } cases[] = {{0, false}, {1, true}};
  for (const Case& c : cases) {
    g_arenaMatch = c.arena;
    Panels();
    EXPECT_TRUE(Shows(100, 16, 16, 16, grey)) << int(c.arena);  // the 3 ends at 116
    EXPECT_TRUE(Shows(116, 16, 32, 16, grey));
    EXPECT_EQ(Shows(148, 16, 16, 16, grey), c.thirdCell);
  }
  g_arenaMatch = 0;

  // On the result screen the fighters still standing won; not after a draw.
  S().screenMode = ScreenModeDuelResult;
  S().duelDraw = 1;
  Panels();
  EXPECT_EQ(standing->status->place, 0);
  EXPECT_FALSE(Shows(100, 56, 16, 16, grey));
  S().duelDraw = 0;
  Panels();
  EXPECT_EQ(standing->status->place, 1);
  EXPECT_TRUE(Shows(100, 56, 48, 16, grey));

  // A continuous duel shows no places.
  S().screenMode = ScreenModePlay;
  g_duelKind = DuelKindContinuous;
  Panels();
  EXPECT_FALSE(Shows(100, 16, 16, 16, grey));
}

TEST_F(HudPanels, TeamBarsInTheirColoursOnlyForSidesOneToEight) {
  const std::uint32_t colours[8] = {0xFFFFFF, 0x233BEF, 0xDB2B00, 0x00933B, 0x666666, 0x00838B, 0x8F0077, 0x8B7300};
  for (short side = 1; side <= 8; ++side) Fighter(side);
  g_duelActive = 1;
  Panels();
  for (int k = 0; k < 8; ++k) {
    const int x = 160 * (k / 2) + 8, y = 16 + 40 * (k % 2) + 16;
    EXPECT_EQ(h->Pixel(x, y), colours[k]) << k;
    EXPECT_EQ(h->Pixel(x + 79, y + 1), colours[k]) << k;
    EXPECT_NE(h->Pixel(x + 80, y), colours[k]) << k;  // 80 x 2
    EXPECT_NE(h->Pixel(x, y + 2), colours[k]) << k;
  }

  // A side outside 1-8 gets no bar: the slot looks as it does with no bars at all.
  h->fighters[0]->status->side = 9;
  Panels();
  const std::uint32_t withSide9 = h->Pixel(20, 32);
  g_duelActive = 0;
  Panels();
  EXPECT_EQ(withSide9, h->Pixel(20, 32));
}

}  // namespace
