// The built-in catalogue of the story mode's items. An item is known everywhere by its id,
// an index into the parallel columns below; the table is fixed in the program and only
// `resultLines` changes while the game runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int ItemSlotCount = 500;

// Stat gear (kinds 0-9, the stat index) comes in two tiers, told apart by the price.
constexpr int StatGearPriceLow = 150;
constexpr int StatGearPriceHigh = 500;

// Item kinds.
constexpr int ItemKindSpiritRecovery = 10;
constexpr int ItemKindStaminaRecovery = 11;
constexpr int ItemKindFullRecovery = 12;
constexpr int ItemKindMysteryMedicine = 13;
constexpr int ItemKindBothRecovery = 14;
constexpr int ItemKindPartyRecovery = 15;
constexpr int ItemKindSpecialGearFirst = 50;
constexpr int ItemKindSpecialGearLast = 89;
constexpr int ItemKindBoostGearFirst = 100;
constexpr int ItemKindStatUpDouble = 100;
constexpr int ItemKindGearDouble = 101;
constexpr int ItemKindMasterGlasses = 102;
constexpr int ItemKindCancelScroll = 103;
constexpr int ItemKindMoneyDouble = 104;
constexpr int ItemKindEffectFirst = 150;
constexpr int ItemKindEffectLast = 159;
constexpr int ItemKindLuxury = 200;
constexpr int ItemKindWeaponFirst = 201;
constexpr int ItemKindDagger = 201;
constexpr int ItemKindFireworksBag = 202;
constexpr int ItemKindStoneBag = 203;
constexpr int ItemKindCannonBall = 204;
constexpr int ItemKindSeed = 213;
constexpr int ItemKindTechniqueBook = 250;

// Item ids with a meaning of their own.
constexpr int ItemIdInnStay = 12;
constexpr int ItemIdEffectDouble = 151;
constexpr int ItemIdEffectBase = 200;     // + special effect number
constexpr int ItemIdTechniqueBase = 300;  // + technique number

class Status;

class ItemList {
 public:
  ItemList();
  ~ItemList() = default;

  // True for 0..ItemSlotCount-1. Ids read from saved data are checked with it before
  // they index the columns.
  static bool IsValidId(int id) { return id >= 0 && id < ItemSlotCount; }
  // True for an id that names an item (an empty slot has no name).
  bool IsFilled(int id) const { return IsValidId(id) && !names[id].empty(); }

  // Applies one item to one character; true when it is gear that is now worn.
  bool Use(unsigned char* enemyStatusOn, int id, Status* user, std::vector<std::uint8_t>* effects);
  // Takes a worn item's bonus off again.
  void RemoveBonus(int id, Status* user);
  // The one-line description of an item; "" for an id outside the table.
  std::string GetEffectText(int id) const;

  // Indexed by item id, ItemSlotCount entries each; empty slots hold "" and 0.
  std::vector<std::string> names;
  std::vector<std::int32_t> kinds;
  std::vector<std::int32_t> prices;
  std::vector<std::int32_t> takeout;  // 1: goes into the bag when bought; 0: used on the spot
  std::vector<std::string> useMessages;
  // The message lines of the latest item use, taken off one by one by the screens.
  std::vector<std::string> resultLines;
};
