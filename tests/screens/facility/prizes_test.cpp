// The prize exchange: chip prices, the exchange into the bag, too few chips, a full bag,
// backing out, and the way back to the house's menu.
#include <gtest/gtest.h>

#include "chara/chara.h"
#include "chara/status.h"
#include "gamble_fixture.h"
#include "story/item_list.h"

namespace {

class FacilityPrizes : public gambletest::GambleTest {
 protected:
  // Two prizes priced 1200 and 80; the member at the exchange's list.
  void Open(int chips) {
    Members(1, 0, chips);
    screen->facilityParam = 0;
    auto& list = screen->shopList->shops[FacilityGamblingHouse][0];
    list = {kBig, kSmall};
    screen->itemList->prices[kBig] = 1200;
    screen->itemList->prices[kSmall] = 80;
    screen->step = GambleStatePrizes;
  }
  static constexpr int kBig = 1;
  static constexpr int kSmall = 2;
};

// 1200 costs 120 chips, 80 costs 8, prices up or not: exactly that many leave none, and the
// prize is in the bag, not worn.
TEST_F(FacilityPrizes, ExactChipsExchangeIntoTheBagWhateverThePriceUp) {
  Open(0);
  screen->charas.back()->status->priceUp = true;
  struct Case {
    int row, chips, id;
  } cases[] = {{0, 120, kBig}, {1, 8, kSmall}};
  for (const Case& c : cases) {
    Record(0).chips = c.chips;
    Record(0).items.clear();
    Record(0).equipped.clear();
    screen->step = GambleStatePrizes;
    screen->justOpened = 1;
    screen->cursor = 0;
    Key();
    EXPECT_NE(Bubble().find(ShopLine(6)), std::string::npos);
    while (screen->cursor < c.row) Key('D');
    Key('A');
    ASSERT_EQ(screen->step, GambleStatePrizeConfirm);
    EXPECT_EQ(screen->memberGestures[0], 1);
    Keys(".A");
    EXPECT_EQ(Record(0).chips, 0) << c.id;
    ASSERT_EQ(screen->step, GambleStatePrizeThanks);
    Keys(".A");
    ASSERT_EQ(screen->step, GambleStatePrizeReceive);
    Key();
    EXPECT_EQ(Bubble(), "ぷれいやは　" + screen->itemList->names[static_cast<std::size_t>(c.id)] + "を　うけとった");
    Key('A');
    EXPECT_EQ(screen->step, GambleStatePrizes);
    EXPECT_EQ(Record(0).items, std::vector<std::int16_t>{static_cast<std::int16_t>(c.id)});
    EXPECT_EQ(Record(0).equipped, std::vector<bool>{false});
  }
}

// Every prize goes into the bag, so a full bag refuses even a prize that is not carried out.
TEST_F(FacilityPrizes, TooFewChipsAndAFullBagRefuseAndKeepTheChips) {
  Open(119);
  Keys(".A");
  EXPECT_EQ(screen->step, GambleStatePrizeNoChips);
  Key();
  EXPECT_NE(Bubble().find(ShopLine(40)), std::string::npos);
  Key('A');
  EXPECT_EQ(screen->step, GambleStatePrizes);
  Record(0).items.assign(PartyItemLimit, 5);
  Record(0).equipped.assign(PartyItemLimit, false);
  screen->itemList->takeout[kSmall] = 0;
  Keys(".DA");  // the 80 prize: 8 chips
  EXPECT_EQ(screen->step, GambleStatePrizeBagFull);
  Keys(".A");
  EXPECT_EQ(Record(0).chips, 119);
  EXPECT_EQ(Record(0).items.size(), static_cast<std::size_t>(PartyItemLimit));
}

// Backing out of the question shows the list's own line again; B on a prize goes to the
// leave entry, and the leave entry returns to the menu on its first row.
TEST_F(FacilityPrizes, BackingOutAndLeaving) {
  Open(500);
  Keys(".A.B");
  EXPECT_EQ(screen->step, GambleStatePrizes);
  EXPECT_EQ(screen->memberGestureTimers[0], 35);
  Key();
  EXPECT_NE(Bubble().find(ShopLine(6)), std::string::npos);
  EXPECT_EQ(Record(0).chips, 500);
  Key('B');
  EXPECT_EQ(screen->cursor, 2);
  EXPECT_EQ(screen->step, GambleStatePrizes);
  Key('A');
  EXPECT_EQ(screen->step, GambleStateMenuAgain);
  EXPECT_EQ(screen->cursor, 0);
}

}  // namespace
