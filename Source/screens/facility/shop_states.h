// The steps of a shop visit, and what the shops, the inn, the level shop and the mystery shop
// share with the prize exchange and the arena's desk.
#pragma once

#include <string>

class CScreenStage;

enum ShopState : int {
  ShopStateGreeting = 0,
  ShopStateList = 1,
  ShopStateFarewell = 2,
  ShopStateConfirm = 3,
  ShopStateListAgain = 4,
  ShopStateThanks = 5,
  ShopStateNoMoney = 6,
  ShopStateUse = 7,
  ShopStateResult = 8,
  ShopStateReceive = 9,
  ShopStateBagFull = 10,
};

// The served member's tag: "1P" to "4P" for a player, "Co" for a computer companion.
std::string ShopMemberLabel(const CScreenStage& s);

// Sets the served member's gesture and its frames (nothing for a member without an entry).
void ShopSetGesture(CScreenStage& s, int gesture, int frames);
