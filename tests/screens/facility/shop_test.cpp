// The shops, the inn and the mystery shop: prices, the goods list, buying, eating and
// carrying, and each member's turn paid from its own record.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "chara/chara.h"
#include "chara/status.h"
#include "screens/facility/facility_shop_fixture.h"
#include "screens/facility/shop_states.h"

namespace {

// Drives the shop screens through simulated pad presses and checks the step, the cursor, the money
// and the bag after them. SetUp puts one member in the party and finds one item to carry out and
// one to eat; a test then stocks a shop, enters it and presses through list, confirmation, thanks
// and receipt or use. Tests that set the step by hand skip the presses leading there. Prices come
// from the shared item list, while money and goods sit in each member's party record, so a test
// sets both before it buys.
class FacilityShop : public shoptest::FacilityShopTest {
 protected:
  // The base set-up comes first because the member and the item searches need its screen. A
  // negative id fails a fatal assertion here, and the test body is then not run, so no test
  // indexes the price table with -1.
  void SetUp() override {
    FacilityShopTest::SetUp();
    AddMember(0, 1, true);
    takeout = TakeoutItem();
    food = FoodItem();
    ASSERT_GE(takeout, 0);
    ASSERT_GE(food, 0);
  }
  // Slots count from 0 and sides from 1, so slot 0 is the character with side 1. The reference is
  // to the live status, so a change such as priceUp is seen by the next ShopPrice call. A missing
  // member throws, which ends the test instead of returning a bad reference.
  Status& Member(int slot) {
    for (Chara* c : screen->charas)
      if (c->status->side == slot + 1) return *c->status;
    throw std::runtime_error("no member");
  }
  // The plain table price, without the raise that ShopPrice adds while priceUp is set.
  int Price(int id) const { return screen->itemList->prices[static_cast<std::size_t>(id)]; }
  int takeout = -1, food = -1;
};

// The raise is a tenth in whole numbers, but at least one: 250 gains 25, while 8 has a tenth of 0
// and still becomes 9, and 0 becomes 1.
TEST_F(FacilityShop, PriceRisesByATenthOrByOneWithTheTaxGear) {
  Stock(FacilityUdonShop, {takeout});
  Enter(FacilityUdonShop);
  struct Case {
    int base, raised;
  };
  // The first entry names Case so that the compiler can deduce the list's type; the bare pairs
  // after it rely on that.
  for (Case c : {Case{8, 9}, {10, 11}, {250, 275}, {0, 1}, {1200, 1320}}) {
    screen->itemList->prices[static_cast<std::size_t>(takeout)] = c.base;
    Member(0).priceUp = false;
    EXPECT_EQ(screen->ShopPrice(0), c.base);
    Member(0).priceUp = true;
    EXPECT_EQ(screen->ShopPrice(0), c.raised) << c.base;
  }
}

TEST_F(FacilityShop, InnChargesAThirdOfTheGuestsBuildAndNeverPaysOut) {
  Enter(FacilityInn);
  Status& st = Member(0);
  st.punch = st.kick = st.weapon = st.weaponThrow = st.speed = st.spring = st.defense = st.toughness = 10;
  st.spiritMax = 41;
  st.lifeMax = 40;
  EXPECT_EQ(screen->ShopPrice(0), 40);
  // Eight values of -50 make -400, far more than both maxima can offset, so the price is held at
  // 0. The raise comes after that floor, which is why priceUp then gives 1.
  st.punch = st.kick = st.weapon = st.weaponThrow = st.speed = st.spring = st.defense = st.toughness = -50;
  EXPECT_EQ(screen->ShopPrice(0), 0);
  st.priceUp = true;
  EXPECT_EQ(screen->ShopPrice(0), 1);
}

TEST_F(FacilityShop, ExactMoneyBuysATakeoutItemIntoTheBagUnworn) {
  Stock(FacilityUdonShop, {takeout, food});
  Enter(FacilityUdonShop);
  // Exactly the price is the lowest sum that buys; the refusal test uses one less.
  PartyAt(0).money = Price(takeout);
  PartyAt(0).items.clear();
  PartyAt(0).equipped.clear();
  Shop('A');
  EXPECT_EQ(screen->step, ShopStateList);
  Shop('A');
  EXPECT_EQ(screen->step, ShopStateConfirm);
  EXPECT_EQ(screen->memberGestures[0], 1);
  EXPECT_EQ(screen->memberGestureTimers[0], 40);
  EXPECT_EQ(Shop('A'), 0);  // the confirmation is silent
  EXPECT_EQ(screen->step, ShopStateThanks);
  EXPECT_EQ(PartyAt(0).money, 0);
  Shop('A');
  EXPECT_EQ(screen->step, ShopStateReceive);
  EXPECT_EQ(screen->memberGestures[0], 5);
  // The money went at the confirmation, but the item enters the bag only with the press that
  // closes the receipt line.
  EXPECT_TRUE(PartyAt(0).items.empty());
  Shop('A');
  EXPECT_EQ(screen->step, ShopStateListAgain);
  ASSERT_EQ(PartyAt(0).items.size(), 1u);
  EXPECT_EQ(PartyAt(0).items[0], takeout);
  EXPECT_FALSE(PartyAt(0).equipped[0]);
  EXPECT_EQ(screen->cursor, 0);  // back on the line last chosen
}

TEST_F(FacilityShop, RefusalsAndAnswersOfTheList) {
  Stock(FacilityUdonShop, {takeout, food});
  Enter(FacilityUdonShop);
  screen->step = ShopStateList;
  // Money short: nothing taken, then the list again.
  PartyAt(0).money = Price(takeout) - 1;
  EXPECT_EQ(Shop('A'), 1);
  EXPECT_EQ(screen->step, ShopStateNoMoney);
  Shop('B');
  EXPECT_EQ(screen->step, ShopStateListAgain);
  // A full bag refuses takeout goods only.
  PartyAt(0).money = 100000;
  PartyAt(0).items.assign(PartyItemLimit, static_cast<std::int16_t>(takeout));
  // Items and worn marks are parallel lists, so both are filled to the same length.
  PartyAt(0).equipped.assign(PartyItemLimit, false);
  Shop('A');
  EXPECT_EQ(screen->step, ShopStateBagFull);
  Shop('A');
  Shops("D");
  EXPECT_EQ(screen->cursor, 1);
  Shop('A');
  EXPECT_EQ(screen->step, ShopStateConfirm);
  // "いいえ", and B, go back to the list with nothing paid.
  Shops("R");
  EXPECT_EQ(screen->subCursor, 1);
  Shop('A');
  EXPECT_EQ(screen->step, ShopStateListAgain);
  EXPECT_EQ(screen->memberGestures[0], 2);
  EXPECT_EQ(screen->memberGestureTimers[0], 36);
  // The last answer left the answer cursor on 1; opening the question again must put it back on 0.
  Shop('A');
  EXPECT_EQ(screen->subCursor, 0);
  Shop('B');
  EXPECT_EQ(screen->step, ShopStateListAgain);
  EXPECT_EQ(PartyAt(0).money, 100000);
}

TEST_F(FacilityShop, HeldDownRepeatsAfter32ThenEvery4AndStopsAtTheLeaveEntry) {
  Stock(FacilityUdonShop, {takeout, food, takeout});
  Enter(FacilityUdonShop);
  screen->step = ShopStateList;
  EXPECT_EQ(Shop('U'), 0);  // up on the first line: nothing moves, no sound
  EXPECT_EQ(screen->cursor, 0);
  int moves = 0, last = 0;
  // Three goods put the leave entry on row 3. Sixty held frames leave time for more than three
  // moves, so a wrap or an overrun would show in the count.
  for (int frame = 1; frame <= 60; ++frame) {
    const int before = screen->cursor;
    Shop('d');
    if (screen->cursor != before) {
      ++moves;
      if (moves == 1) {
        EXPECT_EQ(frame, 32);
      } else if (moves == 2) {
        EXPECT_EQ(frame - last, 4);
      }
      last = frame;
    }
  }
  EXPECT_EQ(screen->cursor, 3);  // the leave entry, no wrap
  EXPECT_EQ(moves, 3);
  Shop('.');
  EXPECT_EQ(screen->repeatY, 0);
}

TEST_F(FacilityShop, DescriptionFollowsTheCursorAndLeavesTheLeaveEntryBare) {
  Stock(FacilityUdonShop, {takeout});
  Enter(FacilityUdonShop);
  screen->step = ShopStateList;
  Shop('D');
  EXPECT_EQ(screen->cursor, 1);
  EXPECT_TRUE(screen->messageWindows.empty());
  Shop('U');
  ASSERT_EQ(screen->messageWindows.size(), 1u);
  EXPECT_EQ(screen->messageWindows[0]->line1, screen->itemList->GetEffectText(takeout));
}

TEST_F(FacilityShop, BOnAGoodsLineGoesToTheLeaveEntryAndASecondBEndsTheTurn) {
  Stock(FacilityUdonShop, {takeout, food});
  Enter(FacilityUdonShop);
  screen->step = ShopStateList;
  EXPECT_EQ(Shop('B'), 1);
  EXPECT_EQ(screen->cursor, 2);
  EXPECT_EQ(screen->step, ShopStateList);
  Shop('B');
  EXPECT_EQ(screen->step, ShopStateFarewell);
}

TEST_F(FacilityShop, AMealIsEatenOnTheSpotAndTheMemberReturnsToTheList) {
  Stock(FacilityUdonShop, {food});
  Enter(FacilityUdonShop);
  PartyAt(0).money = 100000;
  screen->step = ShopStateList;
  Shops("AA");
  ASSERT_EQ(screen->step, ShopStateThanks);
  Shop('A');
  EXPECT_EQ(screen->step, ShopStateUse);
  EXPECT_EQ(screen->memberGestures[0], 4);
  EXPECT_EQ(screen->memberGestureTimers[0], 50);
  screen->MakeShopLine();
  EXPECT_EQ(Newest(screen->messageWindows),
            Member(0).name + "は　" + screen->itemList->useMessages[static_cast<std::size_t>(food)]);
  Shop('A');
  ASSERT_EQ(screen->step, ShopStateResult);
  ASSERT_FALSE(screen->itemList->resultLines.empty());
  // Copied before the line is made, so the comparison does not depend on what MakeShopLine does to
  // the list.
  const std::string first = screen->itemList->resultLines.front();
  screen->MakeShopLine();
  EXPECT_EQ(Newest(screen->messageWindows), first);
  while (screen->step == ShopStateResult) Shop('A');
  EXPECT_EQ(screen->step, ShopStateListAgain);
  EXPECT_TRUE(PartyAt(0).items.empty());
}

TEST_F(FacilityShop, ANightAtTheInnEndsTheTurnAndAResultWithoutLinesGoesOn) {
  Enter(FacilityInn);
  PartyAt(0).money = 100000;
  screen->step = ShopStateList;
  // The four presses choose the stay, confirm it, pass the thanks and pass the use line. Unlike a
  // meal, the result then leads to the farewell and not back to the list.
  Shops("AAAA");
  ASSERT_EQ(screen->step, ShopStateResult);
  while (screen->step == ShopStateResult) Shop('A');
  EXPECT_EQ(screen->step, ShopStateFarewell);
  // An item that left no line: the step goes on as after the last one.
  screen->step = ShopStateResult;
  screen->itemList->resultLines.clear();
  screen->MakeShopLine();
  Shop('A');
  EXPECT_EQ(screen->step, ShopStateFarewell);
}

TEST_F(FacilityShop, EachMemberPaysFromItsOwnRecordAndTheLastFarewellLeaves) {
  AddMember(2, 2, true);
  AddMember(4, 3, false);
  Stock(FacilityUdonShop, {takeout});
  Enter(FacilityUdonShop);
  // Different sums of 1000, 2000 and 3000 make a payment from the wrong record visible.
  for (int m = 0; m < 3; ++m) PartyAt(m).money = 1000 * (m + 1);
  for (int m = 0; m < 3; ++m) {
    EXPECT_EQ(screen->operatingPlayer, m);
    Shops("AAAAA");  // greeting, buy, yes, thanks, receive
    ASSERT_EQ(screen->step, ShopStateListAgain) << m;
    Shops("BB");
    ASSERT_EQ(screen->step, ShopStateFarewell);
    Shop('A');
  }
  for (int m = 0; m < 3; ++m) {
    EXPECT_EQ(PartyAt(m).money, 1000 * (m + 1) - Price(takeout)) << m;
    EXPECT_EQ(PartyAt(m).items.size(), 1u) << m;
  }
  EXPECT_EQ(screen->screenMode, ScreenModePlay);
}

TEST_F(FacilityShop, LinesByStepStartTheHostOnlyWhenItRests) {
  Stock(FacilityUdonShop, {takeout});
  Enter(FacilityUdonShop);
  screen->MakeShopLine();
  EXPECT_EQ(screen->animStep, 1);
  EXPECT_EQ(screen->animTimer, 64);
  screen->step = ShopStateList;
  screen->MakeShopLine();
  EXPECT_EQ(screen->animStep, 1);  // the bow runs on
  // A timer of 0 means the host rests; only then may the list line start the next movement.
  screen->animTimer = 0;
  screen->MakeShopLine();
  EXPECT_EQ(screen->animStep, 2);
  EXPECT_EQ(screen->animTimer, 88);
  screen->step = ShopStateConfirm;
  screen->MakeShopLine();
  ASSERT_EQ(screen->talkLines.size(), 1u);
  EXPECT_EQ(screen->talkLines[0]->line2, "　　　　　　　はい　　　　　　　　　　いいえ");
  EXPECT_EQ(screen->talkLines[0]->line1.rfind("おみつ「", 0), 0u);
  screen->step = ShopStateReceive;
  screen->MakeShopLine();
  EXPECT_EQ(Newest(screen->messageWindows),
            Member(0).name + "は　" + screen->itemList->names[static_cast<std::size_t>(takeout)] + "を　うけとった");
}

// The farewell line itself changes the map state. An entry is shut, from 0 to 1, only if its stage
// and area both match and it is still 0: the first matches, the second matches but keeps its 2,
// and the last two differ in area or stage.
TEST_F(FacilityShop, TheMysteryShopsFarewellShutsThisAreasOpenVariants) {
  Enter(FacilityMysteryShop);
  screen->stageNo = 3;
  screen->areaNo = 1;
  screen->extraMapX = {3, 3, 3, 4};
  screen->extraMapY = {1, 1, 2, 1};
  screen->extraMapState = {0, 2, 0, 0};
  screen->step = ShopStateFarewell;
  screen->MakeShopLine();
  EXPECT_EQ(screen->extraMapState, (std::vector<std::uint8_t>{1, 2, 0, 0}));
}

}  // namespace
