// The character select: who steers a slot, the wrapping character with its duplicate skip,
// the held repeat, the weapon of player slots, the buttons, the roulette and Start's pick.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/random.h"
#include "screens/menu_frame.h"
#include "screens/versus/duel_chara_select_fixture.h"
#include "screens/versus/duel_profile.h"

namespace {

using DuelCharaSelect = selecttest::DuelSelectTest;

TEST_F(DuelCharaSelect, APlayersSlotHearsOnlyItsOwnPadAComputerSlotAnyPad) {
  Open(10, {2, 0});
  // Slot 0 belongs to player 2: player 1's press is read first but the slot takes pad 2.
  EXPECT_EQ(Press(0, &Inputconvert::xPush), 0);
  EXPECT_EQ(Choice(0), 0);
  EXPECT_EQ(Press(1, &Inputconvert::xPush), 1);
  EXPECT_EQ(Choice(0), 1);
  EXPECT_EQ(Press(0, &Inputconvert::punchPush), 0);
  EXPECT_EQ(screen->operatingPlayer, 0);
  EXPECT_EQ(Press(1, &Inputconvert::punchPush), 1);
  ASSERT_EQ(screen->operatingPlayer, 1);
  // The computer slot moves for either player; its weapon moves for nobody.
  EXPECT_EQ(Press(1, &Inputconvert::xPush, -1), 1);
  EXPECT_EQ(Choice(1), 0);
  EXPECT_EQ(Press(0, &Inputconvert::xPush, -1), 1);
  EXPECT_EQ(Choice(1), 9);
  EXPECT_EQ(Press(0, &Inputconvert::yPush), 0);
  EXPECT_EQ(Press(1, &Inputconvert::yPush, -1), 0);
  EXPECT_EQ(Weapon(1), 0);
}

TEST_F(DuelCharaSelect, TheCharacterWrapsAndSkipsWhatEarlierSlotsHold) {
  Open(3, {1, 1, 1});
  screen->operatingPlayer = 2;  // slots 0 and 1 hold entrants 0 and 1
  for (int dir : {1, 1, -1, -1}) {
    EXPECT_EQ(Press(0, &Inputconvert::xPush, static_cast<short>(dir)), 1);
    EXPECT_EQ(Choice(2), 2) << dir;
  }
  screen->operatingPlayer = 1;
  Press(0, &Inputconvert::xPush);
  EXPECT_EQ(Choice(1), 2);
  Press(0, &Inputconvert::xPush);
  EXPECT_EQ(Choice(1), 1);  // round, past 0 which slot 0 holds
  screen->duelSameChara = 1;
  Press(0, &Inputconvert::xPush, -1);
  EXPECT_EQ(Choice(1), 0);
  // Every entrant held below: the move still ends, on the next one.
  screen->duelSameChara = 0;
  screen->duelCharaChoice = {0, 1, 2};
  screen->duelMainCharaOn = {true, true, false};
  screen->operatingPlayer = 2;
  Press(0, &Inputconvert::xPush);
  EXPECT_EQ(Choice(2), 0);
}

TEST_F(DuelCharaSelect, AHeldDirectionRepeatsAt32ThenEvery4AndReversesThroughZero) {
  Open(60, {1, 0});
  std::vector<int> moves;
  for (int frame = 1; frame <= 40; ++frame) {
    const int before = Choice(0);
    Select([&] {
      Pad(0).xHold = 1;
      if (frame == 1) Pad(0).xPush = 1;
    });
    if (Choice(0) != before) moves.push_back(frame);
  }
  EXPECT_EQ(moves, (std::vector<int>{1, 32, 36, 40}));
  // Held left for 20 frames, then right without a neutral frame: the press moves at the
  // change and the count runs from -19 up to 32, 51 frames later.
  screen->repeatX = 0;
  for (int frame = 0; frame < 20; ++frame) Select([&] { Pad(0).xHold = -1; });
  moves.clear();
  for (int frame = 0; frame <= 52; ++frame) {
    const int before = Choice(0);
    Select([&] {
      Pad(0).xHold = 1;
      if (frame == 0) Pad(0).xPush = 1;
    });
    if (Choice(0) != before) moves.push_back(frame);
  }
  EXPECT_EQ(moves, (std::vector<int>{0, 51}));
}

TEST_F(DuelCharaSelect, AWeaponWrapsRoundNoneToFireworkWithoutRepeat) {
  Open(4, {1, 0});
  EXPECT_EQ(Press(0, &Inputconvert::yPush, -1), 1);
  EXPECT_EQ(Weapon(0), 6);
  EXPECT_EQ(Press(0, &Inputconvert::yPush), 1);
  EXPECT_EQ(Weapon(0), 0);
  for (int frame = 0; frame < 40; ++frame) Select([&] { Pad(0).yHold = 1; });
  EXPECT_EQ(Weapon(0), 0);
}

TEST_F(DuelCharaSelect, AAndBTogetherOnlyTurnTheCard) {
  Open(4, {1, 1});
  screen->operatingPlayer = 1;
  for (int turn = 1; turn <= 4; ++turn) {
    EXPECT_EQ(Select([&] {
                Pad(0).punchPush = Pad(0).kickPush = 1;
                Pad(0).startPush = turn == 2;
              }),
              1);
    EXPECT_EQ(screen->pageCursor, turn % 4);
    EXPECT_EQ(screen->operatingPlayer, 1);
    EXPECT_EQ(screen->step, DuelPageCharaSelect);
  }
  // The card page stays when the slot moves.
  screen->pageCursor = 2;
  Press(0, &Inputconvert::kickPush);
  EXPECT_EQ(screen->pageCursor, 2);
}

TEST_F(DuelCharaSelect, BOnTheFirstSlotOnlyStopsTheRouletteAndADuplicateIsRefusedSilently) {
  Open(5, {1, 1, 1});
  screen->duelCharaRoulette = 1;
  EXPECT_EQ(Press(0, &Inputconvert::kickPush), 0);
  EXPECT_EQ(screen->duelCharaRoulette, 0);
  EXPECT_EQ(screen->operatingPlayer, 0);
  EXPECT_EQ(screen->step, DuelPageCharaSelect);
  Press(0, &Inputconvert::punchPush);
  Press(0, &Inputconvert::kickPush);
  // Slot 0 takes slot 1's entrant, so slot 1 must change before it is confirmed.
  Press(0, &Inputconvert::xPush);
  ASSERT_EQ(Choice(0), 1);
  Press(0, &Inputconvert::punchPush);
  ASSERT_EQ(screen->operatingPlayer, 1);
  EXPECT_EQ(Press(0, &Inputconvert::punchPush), 0);
  EXPECT_EQ(screen->operatingPlayer, 1);
  Press(0, &Inputconvert::xPush);
  EXPECT_EQ(Choice(1), 2);
  EXPECT_EQ(Press(0, &Inputconvert::punchPush), 1);
  EXPECT_EQ(screen->operatingPlayer, 2);
  // With duplicates allowed the same entrant is taken.
  screen->duelSameChara = 1;
  screen->duelCharaChoice[2] = 1;
  Press(0, &Inputconvert::punchPush);
  EXPECT_EQ(screen->step, DuelPageStageSelect);
}

TEST_F(DuelCharaSelect, TheRouletteDrawsEveryFrameAndAConfirmsTheEntrantShown) {
  Open(30, {1, 1});
  screen->operatingPlayer = 1;
  plat::SeedRand(77);
  std::vector<int> expected;
  for (int i = 0; i < 3; ++i) {
    int v = plat::RandBelow(30);
    while (v == Choice(0)) v = plat::RandBelow(30);
    expected.push_back(v);
  }
  plat::SeedRand(77);
  EXPECT_EQ(Press(0, &Inputconvert::selectPush), 1);
  EXPECT_EQ(screen->duelCharaRoulette, 1);
  EXPECT_EQ(Choice(1), expected[0]);  // drawn in the frame that switched it on
  Select();
  Select();
  EXPECT_EQ(Choice(1), expected[2]);
  Press(0, &Inputconvert::punchPush);
  EXPECT_EQ(screen->duelCharaChoice, (std::vector<int>{0, expected[2]}));
  EXPECT_EQ(screen->duelCharaRoulette, 0);
}

TEST_F(DuelCharaSelect, StartDrawsTheRemainingSlotsAndOpensTheStageSelectAtOnce) {
  Open(12, {1, 0, 0});
  SetStyle(7, 0x05);  // weapons 3 and 1, listed high first
  screen->talkLines.push_back(nullptr);
  screen->duelCharaChoice[0] = 4;
  screen->operatingPlayer = 1;
  plat::SeedRand(3);
  std::vector<int> choices{4}, weapons{0};
  for (int slot = 1; slot < 3; ++slot) {
    int v = plat::RandBelow(12);
    while (std::find(choices.begin(), choices.end(), v) != choices.end()) v = plat::RandBelow(12);
    choices.push_back(v);
    plat::RandBelow(7);
    weapons.push_back(plat::RandBelow(2) == 0 ? 3 : 1);
  }
  plat::SeedRand(3);
  EXPECT_EQ(Press(0, &Inputconvert::startPush), 1);
  EXPECT_EQ(screen->duelCharaChoice, choices);
  EXPECT_EQ(screen->duelWeaponChoice, weapons);
  EXPECT_EQ(screen->step, DuelPageStageSelect);
  EXPECT_EQ(screen->operatingPlayer, 0);
  EXPECT_EQ(screen->duelStageCursor, 0);
  EXPECT_TRUE(screen->talkLines.empty());
  ASSERT_EQ(screen->messageWindows.size(), 1u);
  EXPECT_EQ(screen->countdowns[0], MessageFrames(screen->messageSpeed));
}

TEST_F(DuelCharaSelect, StartGivesAWeaponOnlyWhenTheRateDrawPassesAndTheMaskOffersOne) {
  struct Case {
    int rate, mask, weapon;  // the player's weapon before Start is 2
  } cases[] = {{0, 0x3F, 2}, {7, 0, 2}, {7, 0x40, 6}, {7, 0x20, 6}, {7, 0x01, 1}};  // 32 and more hold weapon 6
  for (const Case& c : cases) {
    Open(4, {1});
    SetStyle(c.rate, c.mask);
    screen->duelWeaponChoice[0] = 2;
    Press(0, &Inputconvert::startPush);
    EXPECT_EQ(Weapon(0), c.weapon) << c.rate << " " << c.mask;
    EXPECT_EQ(screen->step, DuelPageStageSelect);
  }
}

TEST_F(DuelCharaSelect, UnderlingsNumberTenOrTwentyPerFamily) {
  Open(0, {1});
  screen->duelFamilies = {0};
  screen->duelFamilyOn = {true};
  for (int underlings : {0, 1}) {
    screen->duelUnderlingNum = static_cast<unsigned char>(underlings);
    screen->duelCharaChoice[0] = 0;
    Press(0, &Inputconvert::xPush, -1);
    EXPECT_EQ(Choice(0), 9 + 10 * underlings);
  }
}

}  // namespace
