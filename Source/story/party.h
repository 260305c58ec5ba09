// The possessions of one player slot: money, gambling chips, the carried items with their
// worn flags, and what is kept at the home base. Every character of the slot reaches its
// record through Status::purse; the money is the first field.
#pragma once

#include <cstdint>
#include <vector>

constexpr int PartyCount = 4;
constexpr int PartyItemLimit = 16;
constexpr int PartyStartMoney = 200;
// The money every record shows while the luxury runs.
constexpr int LuxuryMoney = 9999999;
// The value the luxury timer starts at; at 1 the money comes back.
constexpr int LuxuryTimerStart = 481;

class Party {
 public:
  std::int32_t money = 0;           // carried money
  std::int32_t savedMoney = 0;      // the carried money, set aside while the luxury runs
  std::int32_t chips = 0;           // gambling chips
  std::vector<std::int16_t> items;  // item ids in bag order, at most PartyItemLimit
  std::vector<bool> equipped;       // one flag per entry of items: worn
  std::int32_t deposit = 0;         // money kept at the home base
  std::vector<std::int16_t> storedItems;

  // Appends an item with its worn flag cleared; false (and nothing added) when the bag is full.
  bool AddItem(std::int16_t id);
  // Takes out the item at `index` with its flag; false for an index outside the bag.
  bool RemoveItemAt(int index);
};

// One tick of the luxury timer over the records: at LuxuryTimerStart the money is set aside
// and every record shows LuxuryMoney, at 1 the money from before comes back; the timer
// counts down while it is above 0.
void TickLuxury(const std::vector<Party*>& parties, int& timer);
// Ends a running luxury at once (before a save): the money comes back and the timer stops.
void EndLuxury(const std::vector<Party*>& parties, int& timer);
