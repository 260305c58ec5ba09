// The gear of an imported fighter: its party's worn items put on in two passes, the
// doubling item first, and the items the gear numbers 0-39 of a versus character stand for.
#pragma once

class CScreenStage;
class Status;

constexpr int DuelGearCount = 40;
// The item id gear number `g` stands for; -1 outside 0-39.
int DuelGearItem(int g);

// Puts every worn item of party `party` (1 and up) of save slot `slot`'s import onto
// `status`: the doubling item first, then every worn item in item order. The effect list
// and the item messages are emptied; a party without a row, or 0, gives nothing.
void ApplyImportGear(CScreenStage& s, Status& status, int slot, int party);
