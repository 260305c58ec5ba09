// The combined entrant list decoded from a number, and the digit cells of the set-up's numbers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/title_screen_fixture.h"
#include "screens/versus/duel_gear.h"
#include "screens/versus/duel_setup.h"

namespace {

// ResolveDuelEntrant turns a number into a place in one combined list: imported characters first,
// then the versus characters that are on, with the second table's at their end, then the
// underlings of the families. The tests set up a small list through Offer and check the numbers
// where one source ends and the next begins.
class DuelEntrantTest : public menutest::MenuScreenTest {
 protected:
  void Offer(std::vector<int> charas, std::vector<bool> on, std::vector<int> families, std::vector<bool> familyOn) {
    screen->duelMainCharas = std::move(charas);
    screen->duelMainCharaOn = std::move(on);
    screen->duelFamilies = std::move(families);
    screen->duelFamilyOn = std::move(familyOn);
    screen->duelCharaData2.clear();
    screen->importCharaNumbers.assign(8, {});
    screen->duelUnderlingNum = 0;
  }
};

TEST_F(DuelEntrantTest, VersusCharactersSkipTheOffOnesAndFamiliesFollow) {
  Offer({4, 5, 6}, {true, false, true}, {3}, {true});
  DuelEntrant first = screen->ResolveDuelEntrant(0);
  EXPECT_EQ(first.source, DuelEntrantVersus);
  EXPECT_EQ(first.row, 4);
  EXPECT_EQ(screen->ResolveDuelEntrant(1).row, 6);
  for (int e = 2; e < 12; ++e) {
    DuelEntrant d = screen->ResolveDuelEntrant(e);
    EXPECT_EQ(d.source, DuelEntrantUnderling);
    EXPECT_EQ(d.family, 3);
    EXPECT_EQ(d.underling, e - 2);
  }
  EXPECT_EQ(DuelEntrantCount(*screen), 12);
  // A family gives 10 underlings, or 20 with duelUnderlingNum at 1. Two characters and 20
  // underlings make 22, so entrant 21 is underling 21 - 2 = 19.
  screen->duelUnderlingNum = 1;
  EXPECT_EQ(DuelEntrantCount(*screen), 22);
  EXPECT_EQ(screen->ResolveDuelEntrant(21).underling, 19);
  // A number past the list decodes as the last entrant.
  EXPECT_EQ(screen->ResolveDuelEntrant(40).underling, 19);
}

TEST_F(DuelEntrantTest, ImportsCountSlotBySlotAndTheSecondTableByPosition) {
  Offer({0, 1, 0}, {true, true, true}, {}, {});
  screen->importCharaNumbers[0] = {std::vector<int>(30), std::vector<int>(30)};
  screen->importCharaNumbers[2] = {std::vector<int>(30)};
  // One row in the second table makes the last of the three offered characters its row 0. Numbers
  // 0 to 2 are the imports, with the empty slot 1 passed over, 3 and 4 are versus characters and 5
  // is the second table.
  screen->duelCharaData2.assign(1, {});
  EXPECT_EQ(screen->ResolveDuelEntrant(1).position, 1);
  DuelEntrant third = screen->ResolveDuelEntrant(2);
  EXPECT_EQ(third.source, DuelEntrantImported);
  EXPECT_EQ(third.slot, 2);
  EXPECT_EQ(third.position, 0);
  EXPECT_EQ(screen->ResolveDuelEntrant(4).source, DuelEntrantVersus);
  DuelEntrant last = screen->ResolveDuelEntrant(5);
  EXPECT_EQ(last.source, DuelEntrantVersus2);
  EXPECT_EQ(last.row, 0);
}

TEST(DuelDigitCells, RightAlignedLastDigitsBlankLead) {
  // A digit's cell is the digit followed by a 0. Digits that do not fit are cut on the left, so
  // 123456 leaves 23456, and leading zeros turn blank, though the value 0 keeps its last digit.
  EXPECT_EQ(CScreenStage::FormatDigitCells(123456, 5), "2030405060");
  EXPECT_EQ(CScreenStage::FormatDigitCells(7, 5), "　　　　70");
  EXPECT_EQ(CScreenStage::FormatDigitCells(0, 4), "　　　00");
  EXPECT_EQ(CScreenStage::FormatDigitCells(1200, 4), "10200000");
}

}  // namespace

namespace {

TEST(DuelGear, GearNumbersStandForTheirItems) {
  EXPECT_EQ(DuelGearItem(0), 70);
  EXPECT_EQ(DuelGearItem(19), 152);
  EXPECT_EQ(DuelGearItem(39), 109);
  // Gear numbers run from 0 to 39; the first number past either end gives -1.
  EXPECT_EQ(DuelGearItem(40), -1);
  EXPECT_EQ(DuelGearItem(-1), -1);
}

}  // namespace
