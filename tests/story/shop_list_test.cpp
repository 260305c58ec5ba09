/*
 * Checks the goods of the facilities, held as shops[facility][variant] with a list of item ids,
 * and the facility titles. Direct indexing is used for variants known to exist, while Goods and
 * Name also take numbers out of range and answer with nothing. The goods are compared with
 * ItemList, so a change to either table can fail here.
 */
#include "story/shop_list.h"

#include <gtest/gtest.h>

#include "story/item_list.h"

namespace {

using Ids = std::vector<std::int32_t>;

TEST(ShopListTest, VariantsAtTheEdges) {
  ShopList shops;
  EXPECT_EQ(shops.shops[FacilitySobaShop][0], (Ids{1, 2, 3, 25}));
  // Variants without goods keep their place as empty lists, so that the variant number stays a
  // plain index.
  EXPECT_TRUE(shops.shops[FacilitySobaShop][3].empty());
  EXPECT_EQ(shops.shops[FacilityLevelShop][99], (Ids{308, 367, 97, 152}));
  EXPECT_TRUE(shops.shops[FacilityLevelShop][0].empty());
  EXPECT_TRUE(shops.shops[FacilityLevelShop][2].empty());
  EXPECT_EQ(shops.shops[FacilityLevelShop][1], (Ids{100, 70, 26}));
  EXPECT_EQ(shops.shops[FacilityInn][0], (Ids{ItemIdInnStay}));
  EXPECT_EQ(shops.shops[FacilityMysteryShop][0], (Ids{32, 84, 103, 377, 95, 104, 252}));
  for (int f : {FacilityHome, FacilityArena}) {
    // Home and arena sell nothing, yet have one empty variant, so variant 0 can be indexed for
    // them too.
    ASSERT_EQ(shops.shops[f].size(), 1u);
    EXPECT_TRUE(shops.shops[f][0].empty());
  }
}

TEST(ShopListTest, TitlesKeepTheirLeadingBlanks) {
  ShopList shops;
  ASSERT_EQ(shops.names.size(), static_cast<std::size_t>(FacilityCount));
  // The leading blanks are full-width characters and part of the title; trimming them would change
  // the text.
  EXPECT_EQ(shops.names[FacilityGamblingHouse], "　　　とば");
  EXPECT_EQ(shops.names[FacilityHome], "ぶんぞうのいえ");
  EXPECT_EQ(shops.names[FacilityArena], "　かくとうば");
}

TEST(ShopListTest, TotalsAndEveryGoodIsAnItem) {
  ShopList shops;
  ItemList items;
  ASSERT_EQ(shops.shops.size(), static_cast<std::size_t>(FacilityCount));
  std::size_t variants = 0, withGoods = 0, entries = 0;
  for (const auto& facility : shops.shops) {
    variants += facility.size();
    for (const auto& goods : facility) {
      if (!goods.empty()) ++withGoods;
      entries += goods.size();
      for (std::int32_t id : goods) EXPECT_TRUE(items.IsFilled(id)) << id;
    }
  }
  EXPECT_EQ(variants, 142u);
  EXPECT_EQ(withGoods, 51u);
  // Ids are counted each time they are listed, so goods sold in several variants count more than
  // once.
  EXPECT_EQ(entries, 205u);
}

TEST(ShopListTest, UnknownFacilityOrVariantHasNoGoods) {
  ShopList shops;
  EXPECT_TRUE(shops.Goods(FacilitySobaShop, 5).empty());
  EXPECT_TRUE(shops.Goods(FacilitySobaShop, -1).empty());
  EXPECT_TRUE(shops.Goods(FacilityLevelShop, 100).empty());
  EXPECT_TRUE(shops.Goods(-1, 0).empty());
  EXPECT_TRUE(shops.Goods(FacilityCount, 0).empty());
  EXPECT_EQ(shops.Goods(FacilityLevelShop, 99), (Ids{308, 367, 97, 152}));
  EXPECT_EQ(shops.Name(FacilityCount), "");
  EXPECT_EQ(shops.Name(FacilityInn), "　　やどや");
}

}  // namespace
