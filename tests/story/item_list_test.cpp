/*
 * Checks the item table that ItemList fills when it is constructed: parallel arrays indexed by
 * item id, holding name, kind, price, take-out flag and use message. Ids run from 0 to 499 with
 * gaps between the groups, and IsFilled tells a real item from a gap. The kinds are checked
 * against the ids group by group, and the technique books against the names TextConvert gives.
 */
#include "story/item_list.h"

#include <gtest/gtest.h>

#include "screens/text_convert.h"

namespace {

TEST(ItemListTest, EmptySlotsReadAsNothing) {
  ItemList items;
  for (int id : {35, 49, 110, 149, 155, 210, 255, 264, 299, 325, 346, 410, 499}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(items.names[id], "");
    // Kind 0 is also the kind of item 50, so the kind alone can't show that a slot is empty.
    EXPECT_EQ(items.kinds[id], 0);
    EXPECT_EQ(items.prices[id], 0);
    EXPECT_EQ(items.takeout[id], 0);
    EXPECT_EQ(items.useMessages[id], "");
    EXPECT_FALSE(items.IsFilled(id));
  }
  EXPECT_TRUE(items.resultLines.empty());
}

// The suffix changes with the sort of item, and item 12 has a message without its name.
TEST(ItemListTest, UseMessagesAreNamePlusSuffix) {
  ItemList items;
  struct Case {
    int id;
    const char* message;
  } cases[] = {
      {0, "うどんを　たべた"},
      {5, "しるを　のんだ"},
      {20, "はりを　うってもらった"},
      {22, "とうじを　した"},
      {12, "ねたっ！"},
      {50, "もめんのてっこうを　つかった"},
      {300, "まっはぱんちを　つかった"},
      {409, "ぼでぃぷれすを　つかった"},
  };
  for (const Case& c : cases) EXPECT_EQ(items.useMessages[c.id], c.message) << c.id;
}

TEST(ItemListTest, FilledRowsCountsAndPrices) {
  ItemList items;
  int filled = 0, highest = -1;
  std::vector<int> free;
  for (int id = 0; id < ItemSlotCount; ++id) {
    if (!items.IsFilled(id)) continue;
    ++filled;
    highest = id;
    // Four real items cost nothing, so a price of 0 doesn't mark an empty slot either.
    if (items.prices[id] == 0) free.push_back(id);
  }
  EXPECT_EQ(filled, 169);
  EXPECT_EQ(highest, 409);
  EXPECT_EQ(free, (std::vector<int>{12, 76, 153, 251}));
}

TEST(ItemListTest, KindsFollowTheGroups) {
  ItemList items;
  TextConvert convert;
  for (int stat = 0; stat < 10; ++stat) {
    EXPECT_EQ(items.kinds[50 + stat], stat);
    EXPECT_EQ(items.kinds[60 + stat], stat);
    EXPECT_EQ(items.prices[50 + stat], StatGearPriceLow);
    EXPECT_EQ(items.prices[60 + stat], StatGearPriceHigh);
  }
  EXPECT_EQ(items.names[53], "えっちうふんどし");
  EXPECT_EQ(items.names[69], "つむぎのきもの");
  // Kinds follow the ids at a fixed distance: 70 to 109 give 50 to 89, and from 150 on the
  // distance is 50, so 150 gives 100.
  for (int id = 70; id <= 109; ++id) EXPECT_EQ(items.kinds[id], id - 20) << id;
  for (int id : {150, 151, 152, 153, 154, 200, 205, 209, 250, 251, 254, 263}) EXPECT_EQ(items.kinds[id], id - 50) << id;
  EXPECT_EQ(items.kinds[ItemIdEffectDouble], ItemKindGearDouble);
  EXPECT_EQ(items.kinds[ItemIdInnStay], ItemKindFullRecovery);
  int books = 0;
  for (int id = ItemIdTechniqueBase; id < 410; ++id) {
    // The book ids have gaps too. A filled id less the base is the technique's number, so a book
    // put in the wrong slot gets the wrong name here.
    if (!items.IsFilled(id)) continue;
    ++books;
    EXPECT_EQ(items.kinds[id], ItemKindTechniqueBook);
    EXPECT_EQ(items.takeout[id], 1);
    EXPECT_EQ(items.names[id], convert.GetTechniqueName(id - ItemIdTechniqueBase)) << id;
  }
  EXPECT_EQ(books, 53);
  EXPECT_EQ(items.prices[323], 9999);
  EXPECT_EQ(items.names[263], "ふしぎのたね");
  EXPECT_EQ(items.takeout[8], 1);
  EXPECT_EQ(items.takeout[33], 0);
}

TEST(ItemListTest, IdRangeCheck) {
  EXPECT_TRUE(ItemList::IsValidId(0));
  EXPECT_TRUE(ItemList::IsValidId(499));
  EXPECT_FALSE(ItemList::IsValidId(-1));
  EXPECT_FALSE(ItemList::IsValidId(500));
  ItemList items;
  // Ids far outside the range must be answered with false before they are used as an index.
  EXPECT_FALSE(items.IsFilled(-32768));
  EXPECT_FALSE(items.IsFilled(32767));
}

}  // namespace
