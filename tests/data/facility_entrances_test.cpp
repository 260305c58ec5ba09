// What the data set gives the town buildings: an entrance to each of them with a variant the
// shop list has, its four return points on safe ground in front of it, and the first area
// with the home, a shop that sells something to carry, and the gambling house.
#include <gtest/gtest.h>

#include <set>

#include "data/data_files.h"
#include "stage/stage.h"
#include "story/item_list.h"
#include "story/shop_list.h"

using namespace datatest;

TEST(DataFacility, EveryBuildingHasAnEntranceWithItsReturnPoints) {
  const ShopList shops;
  std::set<int> seen;
  for (int no = 0; Exists(StageFileName(no, 0, false, false)); ++no)
    for (int sub = 0; Exists(StageFileName(no, sub, false, false)); ++sub) {
      const Stage st(no, sub, false, false);
      SCOPED_TRACE(st.fileName);
      for (size_t i = 0; i < st.shopFacility.size(); ++i) {
        const int id = st.shopFacility[i];
        ASSERT_GE(id, FacilityHome);
        ASSERT_LE(id, FacilityArena);
        seen.insert(id);
        EXPECT_LT(st.shopFacilityParam[i], static_cast<int>(shops.shops[size_t(id)].size())) << id;
        ASSERT_EQ(st.shopPointCol[i].size(), 4u);
        for (size_t k = 0; k < 4; ++k) {
          const int c = st.shopPointCol[i][k], r = st.shopPointRow[i][k];
          ASSERT_TRUE(c > 0 && r > 0 && c < st.mapWidth && r < st.mapDepth) << c << "," << r;
          // Level, dry ground below the door, so the party does not come back at (0, 0).
          EXPECT_EQ(st.heightMap[size_t(r)][size_t(c)], st.shopPointHeight[i][k]);
          EXPECT_NE(st.floorMap[size_t(r)][size_t(c)], 22);
          EXPECT_GE(r, st.shopRow2[i] + 3);
        }
      }
    }
  EXPECT_EQ(seen.size(), 12u);
}

TEST(DataFacility, TheFirstAreaHasTheHomeAShopToTakeAlongFromAndTheGamblingHouse) {
  const ShopList shops;
  const ItemList items;
  const Stage st(0, 0, false, false);
  std::set<int> ids;
  bool takeout = false;
  for (size_t i = 0; i < st.shopFacility.size(); ++i) {
    const int id = st.shopFacility[i];
    ids.insert(id);
    if (id >= FacilityUdonShop && id <= FacilityGeneralStore)
      for (int item : shops.Goods(id, st.shopFacilityParam[i])) takeout = takeout || items.takeout[size_t(item)] == 1;
  }
  EXPECT_TRUE(ids.count(FacilityHome) && ids.count(FacilityGamblingHouse));
  EXPECT_TRUE(takeout);
}
