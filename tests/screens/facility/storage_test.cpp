// The home storage: amounts digit by digit, the silent refusals, the two item lists with
// their pages, the description bubble and the turn passing from member to member.
#include <gtest/gtest.h>

#include "facility_frame_fixture.h"
#include "screens/text_convert.h"
#include "story/item_list.h"
#include "text/speak_chara.h"

namespace {

class FacilityStorage : public frametest::FacilityFrameTest {
 protected:
  // The storage step `step` of member `member`, its first frame (the line) run.
  void Open(int step, int member = 0) {
    screen->step = step;
    screen->operatingPlayer = member;
    screen->cursor = 0;
    screen->subCursor = 0;
    screen->amountDigits.assign(7, 0);
    screen->amountDigitCursor = 0;
    screen->justOpened = 1;
    Key('.');
  }
  std::int16_t StoredId(int k) const { return static_cast<std::int16_t>(100 + k); }
};

TEST_F(FacilityStorage, DepositingExactlyTheMoneyCarriedEmptiesThePurse) {
  MakeParty(1);
  PartyAt(0).money = 500;
  Open(HomeStateMoneyDeposit);
  EXPECT_EQ(Line1(), HostLine(138));
  Keys("LLUUUUU");  // hundreds digit to 5
  EXPECT_EQ(screen->amountDigits[2], 5);
  EXPECT_EQ(Key('A'), 1);  // the coin
  EXPECT_EQ(PartyAt(0).money, 0);
  EXPECT_EQ(PartyAt(0).deposit, 500);
  EXPECT_EQ(screen->amountDigits, std::vector<std::uint8_t>(7, 0));
  EXPECT_EQ(screen->amountDigitCursor, 2);
  // Asking for more than there is changes nothing and is silent; so is an amount of 0.
  Keys("UUUUUU");
  EXPECT_EQ(Key('A'), 0);
  EXPECT_EQ(PartyAt(0).deposit, 500);
  Open(HomeStateMoneyWithdraw);
  EXPECT_EQ(Key('A'), 0);
  Keys("LLLU");  // 1000
  EXPECT_EQ(Key('A'), 0);
  EXPECT_EQ(PartyAt(0).money, 0);
  EXPECT_EQ(Key('B'), 0);  // back without a sound
  EXPECT_EQ(screen->step, HomeStateMoney);
  EXPECT_TRUE(screen->amountDigits.empty());
}

TEST_F(FacilityStorage, DigitsWrapWithoutCarryAndTheDigitCursorStopsAtItsEnds) {
  MakeParty(1);
  Open(HomeStateMoneyDeposit);
  EXPECT_EQ(Key('D'), 1);
  EXPECT_EQ(screen->amountDigits[0], 9);
  EXPECT_EQ(screen->amountDigits[1], 0);
  Key('U');
  EXPECT_EQ(screen->amountDigits[0], 0);
  EXPECT_EQ(screen->amountDigits[1], 0);
  EXPECT_EQ(Key('R'), 0);  // right from the ones digit stays, silently
  EXPECT_EQ(screen->amountDigitCursor, 0);
  EXPECT_EQ(Keys("LLLLLL"), 6);
  EXPECT_EQ(Key('L'), 0);
  EXPECT_EQ(screen->amountDigitCursor, 6);
  // A held key repeats 32 frames after the press, then every 4.
  Key('U');
  for (int i = 0; i < 31; ++i) Key('u');
  EXPECT_EQ(screen->amountDigits[6], 2);
  Keys("uuuu");
  EXPECT_EQ(screen->amountDigits[6], 3);
}

TEST_F(FacilityStorage, ACompanionIsServedFromAnyPlayersPadAndTheTurnPasses) {
  MakeParty(2, 1);
  Open(HomeStateStorage, 2);
  EXPECT_EQ(Line1(), HostLine(135));
  Key('D', 1);  // player 2 moves the companion's cursor
  EXPECT_EQ(screen->cursor, 1);
  EXPECT_EQ(Key('B', 1), 1);
  EXPECT_EQ(screen->cursor, 2);
  Key('A', 1);  // "おわる" on the last member: back to the menu on "きんぴんあずかり"
  EXPECT_EQ(screen->step, HomeStateMenu);
  EXPECT_EQ(screen->cursor, HomeMenuStorage);
  // A human member reads only its own pad.
  Open(HomeStateStorage, 1);
  Key('D', 0);
  EXPECT_EQ(screen->cursor, 0);
  Key('B', 1);
  Key('B', 1);
  EXPECT_EQ(screen->operatingPlayer, 2);
  EXPECT_EQ(screen->step, HomeStateStorage);
}

TEST_F(FacilityStorage, StoringFromTheBagKeepsWornItemsAndTheCursorOnTheList) {
  MakeParty(1);
  Party& p = PartyAt(0);
  p.items = {0, 1, 2};
  p.equipped = {true, false, false};
  Open(HomeStateItemDeposit);
  EXPECT_EQ(Key('A'), 0);  // worn: stays
  EXPECT_EQ(p.items.size(), 3u);
  Keys("DD");
  EXPECT_EQ(Key('A'), 1);
  EXPECT_EQ(p.storedItems, std::vector<std::int16_t>{2});
  EXPECT_EQ(screen->cursor, 1);  // on the new last entry
  Key('A');
  EXPECT_EQ(screen->cursor, 0);
  EXPECT_EQ(p.items, std::vector<std::int16_t>{0});
  EXPECT_EQ(p.equipped, std::vector<bool>{true});
  p.equipped = {false};
  Key('A');
  EXPECT_TRUE(p.items.empty());
  EXPECT_EQ(Key('B'), 0);
  EXPECT_EQ(screen->step, HomeStateItems);
}

TEST_F(FacilityStorage, TheStorePagesBySixteen) {
  MakeParty(1);
  Party& p = PartyAt(0);
  for (int k = 0; k < 16; ++k) p.storedItems.push_back(StoredId(k));
  Open(HomeStateItemWithdraw);
  EXPECT_EQ(Key('R'), 0);  // one page: left and right do nothing
  EXPECT_EQ(screen->subCursor, 0);
  p.storedItems.push_back(StoredId(16));
  Key('R');
  EXPECT_EQ(screen->subCursor, 1);
  EXPECT_EQ(screen->cursor, 0);
  EXPECT_EQ(Key('A'), 1);
  EXPECT_EQ(p.items.back(), StoredId(16));
  EXPECT_FALSE(p.equipped.back());
  EXPECT_EQ(screen->subCursor, 0);
  EXPECT_EQ(screen->cursor, 15);
  // With 16 carried nothing more is taken.
  p.items.assign(16, 0);
  p.equipped.assign(16, false);
  EXPECT_EQ(Key('A'), 0);
  EXPECT_EQ(p.storedItems.size(), 16u);
}

TEST_F(FacilityStorage, ABooksDescriptionEndsWithItsInputCommand) {
  MakeParty(1);
  const int book = ItemIdTechniqueBase + 1;
  ASSERT_TRUE(screen->itemList->IsFilled(book));
  PartyAt(0).items = {static_cast<std::int16_t>(book)};
  PartyAt(0).equipped = {false};
  Open(HomeStateItemDeposit);
  Key('D');  // a move describes the entry under the cursor
  EXPECT_EQ(Line1(), screen->itemList->GetEffectText(book) + "　　" + screen->textConvert->GetTechniqueCommand(1));
  EXPECT_NE(Line1().find("ひっさつわざのしょ"), std::string::npos);
}

}  // namespace
