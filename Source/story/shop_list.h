// The built-in goods of the story mode's facilities. A facility id and the parameter of
// the exit through which it was entered choose one variant, a list of item ids in display
// order; the table is fixed in the program.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int FacilityHome = 0;
constexpr int FacilityUdonShop = 1;
constexpr int FacilitySobaShop = 2;
constexpr int FacilityMealShop = 3;
constexpr int FacilityDangoShop = 4;
constexpr int FacilityMedicineShop = 5;
constexpr int FacilityGeneralStore = 6;
constexpr int FacilityInn = 7;
constexpr int FacilityLevelShop = 8;
constexpr int FacilityGamblingHouse = 9;
constexpr int FacilityMysteryShop = 10;
constexpr int FacilityArena = 11;
constexpr int FacilityCount = 12;

class ShopList {
 public:
  ShopList();
  ~ShopList() = default;

  // The goods of one variant, or an empty list when the facility or the variant does not
  // exist (exit parameters come from stage files and are checked here).
  const std::vector<std::int32_t>& Goods(int facility, int variant) const;
  // The facility's title, or the empty text for an unknown facility.
  const std::string& Name(int facility) const;

  // shops[facility][variant][n]: the n-th goods line; names[facility]: the title.
  std::vector<std::vector<std::vector<std::int32_t>>> shops;
  std::vector<std::string> names;
};
