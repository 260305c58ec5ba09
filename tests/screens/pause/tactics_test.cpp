// The tactics screen: the controller bytes loaded into the working copy, changed on the
// shown page, written back on a confirm and dropped on a cancel, and the chosen word drawn
// white over the grey list.
#include <gtest/gtest.h>

#include "chara/back.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "screens/pause/pause_fixture.h"

namespace {

class PauseTactics : public pausetest::PauseScreenTest {
 protected:
  // A party member on `side` with its controller; the screen owns both.
  COMAction* Member(short side, short playerNumber) {
    auto* c = new Back(nullptr, nullptr, nullptr, nullptr, static_cast<int>(screen->charas.size()), 0, 0, 0, 0,
                       BackDrawSprite, 0, 0, 0, 8, 8, 8);
    c->status->side = side;
    c->status->playerNumber = playerNumber;
    if (playerNumber > 0) {  // a player's character drives the screen's pad, which the screen frees
      delete c->inputconvert;
      c->inputconvert = screen->inputs[static_cast<std::size_t>(playerNumber - 1)];
    }
    c->status->name = side == 1 ? "あ" : "い";
    screen->charas.push_back(c);
    auto* a = new COMAction(c, nullptr, nullptr, nullptr, "", std::vector<short>(8, 7));
    screen->partyComActions.push_back(a);
    return a;
  }
  void Open() {
    screen->screenMode = ScreenModeTactics;
    screen->justOpened = 1;
    screen->cursor = screen->pageNo = screen->slideX = 0;
  }
  int Run(const std::function<void()>& press = {}) { return Frame(&CScreenStage::RunTactics, press); }
};

TEST_F(PauseTactics, BytesLoadAsChoicesAndEveryPageIsWrittenOnConfirm) {
  COMAction* one = Member(1, 1);
  COMAction* two = Member(2, 0);
  one->tacticTarget = 0;  // "まかせる"
  one->tacticStyle = 1;
  two->tacticSpeed = 4;
  Open();
  Run();
  ASSERT_EQ(screen->targetChoices.size(), 2u);
  EXPECT_EQ(screen->targetChoices[0], 5);
  EXPECT_EQ(screen->styleChoices[0], 0);
  EXPECT_EQ(screen->speedChoices[1], 3);
  EXPECT_EQ(screen->weaponChoices[1], 4);
  EXPECT_EQ(screen->currentChara, screen->charas[0]);

  EXPECT_EQ(Run([&] { Pad(0).xPush = 1; }), 0);  // past "まかせる": silent
  EXPECT_EQ(screen->targetChoices[0], 5);
  EXPECT_EQ(Run([&] { Pad(0).xPush = -1; }), 1);
  EXPECT_EQ(screen->targetChoices[0], 4);
  Run([&] { Pad(0).yPush = 1; });
  EXPECT_EQ(Run([&] { Pad(0).xPush = -1; }), 0);  // before the first: silent
  EXPECT_EQ(screen->styleChoices[0], 0);
  Run([&] { Pad(0).selectPush = 1; });
  EXPECT_EQ(screen->pageNo, 1);
  EXPECT_EQ(screen->cursor, 0);
  EXPECT_EQ(screen->currentChara, screen->charas[0]);  // found before the page turns
  Run([&] { Pad(0).xPush = -1; });
  EXPECT_EQ(screen->currentChara, screen->charas[1]);
  Run([&] { Pad(1).punchPush = 1; });
  EXPECT_EQ(screen->screenMode, ScreenModePause);
  EXPECT_EQ(one->tacticTarget, 5);
  EXPECT_EQ(one->tacticStyle, 1);
  EXPECT_EQ(two->tacticTarget, 5);
  EXPECT_EQ(two->tacticSpeed, 4);
  EXPECT_EQ(two->tacticWeapon, 0);
  EXPECT_TRUE(screen->targetChoices.empty());
}

TEST_F(PauseTactics, KickLeavesWithoutWritingAndSelectWrapsOnOneMember) {
  screen->playerNum = 1;
  COMAction* one = Member(1, 1);
  one->tacticWeapon = 2;
  Open();
  Run();
  Run([&] { Pad(0).yPush = 1; });
  EXPECT_EQ(Run([&] { Pad(0).selectPush = 1; }), 1);
  EXPECT_EQ(screen->pageNo, 0);
  EXPECT_EQ(screen->cursor, 0);
  for (int i = 0; i < 3; ++i) Run([&] { Pad(0).yPush = 1; });
  Run([&] { Pad(0).xPush = 1; });
  EXPECT_EQ(screen->weaponChoices[0], 2);
  Run([&] { Pad(0).kickPush = 1; });
  EXPECT_EQ(screen->screenMode, ScreenModePause);
  EXPECT_EQ(one->tacticWeapon, 2);
  EXPECT_TRUE(screen->weaponChoices.empty());
}

TEST_F(PauseTactics, ChosenWordStandsWhiteOverTheGreyList) {
  COMAction* one = Member(1, 1);
  one->tacticTarget = 2;  // "よわいやつ"
  UseProbeFonts();
  Open();
  Run();
  EXPECT_EQ(Pixel(0, 0), 0x050505u);
  EXPECT_EQ(Pixel(0, 200), 0x1B3F5Fu);  // the band, red 27, green 63, blue 95
  EXPECT_EQ(CellAt(16 + 112, 192), CellOf("よ"));
  EXPECT_EQ(CellAt(16 + 112 - 16, 192), CellOf("＞"));
  EXPECT_NE(CellAt(16, 192), CellOf("ち"));  // the rest of the list is grey
}

}  // namespace
