// Builds a fighter without sheets for the body tests: every stat argument the same,
// the given side, techniques and pad.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "chara/human.h"

struct FighterArgs {
  FighterArgs& Side(short v) { return side = v, *this; }
  FighterArgs& Stat(short v) { return stat = v, *this; }
  FighterArgs& Player(short number, Inputconvert* p) { return playerNumber = number, pad = p, *this; }
  FighterArgs& Techniques(std::vector<unsigned char> list) { return techniques = std::move(list), *this; }
  FighterArgs& Panel(short v) { return panelIndex = v, *this; }

  short side = 1;
  short stat = 10;  // each of the eight stats and the four gauge arguments
  short playerNumber = 0;
  Inputconvert* pad = nullptr;
  std::vector<unsigned char> techniques;
  short panelIndex = 0;
};

inline Human* MakeFighter(const FighterArgs& a = FighterArgs()) {
  short v = a.stat;
  return new Human(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                   nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                   nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "fighter", a.pad, a.playerNumber, a.side, 3, 2,
                   true, 7, false, 120, 100.0, 300.0, 0.0, 0.0, 1, v, v, v, v, v, v, v, v, v, v, v, v, a.techniques,
                   {1, 2}, {3}, {4}, {5}, a.panelIndex);
}
