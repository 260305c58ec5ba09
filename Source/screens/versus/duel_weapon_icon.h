// The picture of a weapon choice beside a fighter's figure, shared by the versus slot list
// and the arena's match card.
#pragma once

class CScreenStage;

// Where the long sword (choice 1) stands above the figure's corner: the slot list lifts it
// 16 pixels, the match card 18; every other choice sits alike on both.
constexpr int DuelSlotSwordDy = -16;
constexpr int ArenaCardSwordDy = -18;

// Choice 1-6 (the Weapon kinds 12-17) at the figure whose corner is (x, y), mask then sheet;
// any other choice, or no weapon sheet, draws nothing.
void DrawDuelWeaponIcon(CScreenStage& s, int weapon, int x, int y, int swordDy);
