// What the item code shares between using an item, taking its bonus off and describing
// it: the stat a number names, saturating stat arithmetic, the stat words and the way
// amounts are written as text.
#pragma once

#include <string>

class ItemList;
class Status;

// The stat of index 0-9 (punch .. lifeMax); null for any other index.
short* ItemStat(Status& s, int index);
// Adds to a stat or gauge, held within the short range.
void ItemAddToStat(short& stat, int amount);
// "ぱんち" .. "たいりょくＭＡＸ" for stat 0-9; "" for any other index.
const char* ItemStatWord(int index);
// An amount as the screens write numbers: each digit followed by "0", most significant
// first, at most the eight lowest digits; 0 gives "00".
std::string ItemNumberText(int amount);

// Gear of kinds 0-9, 50-89 and 100-104: puts the bonus on (with its lines) or takes it off
// with the multiplier m. False, and nothing done, for any other kind.
bool ItemGearOn(ItemList& list, int id, Status& user, int m);
bool ItemGearOff(const ItemList& list, int id, Status& user, int m);
// The stat a special gear kind (50-89) raises; -1 for any other kind.
int ItemGearStat(int kind);

// Recoveries (kinds 10, 11, 12, 14, 15) and the mysterious medicine (13), with their lines.
// False, and nothing done, for any other kind.
bool ItemRecover(ItemList& list, int id, Status& user);
