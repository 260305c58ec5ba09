// The pictures of an area: the background drawn from its terrain and the object picture.
#pragma once
#include "common/bmp.h"
#include "gen_stages/terrain.h"

namespace gen {

// The background at file size: one frame for a still layer, three frames stacked top to
// bottom for the animated layer types -2 to -6.
Truecolor BackgroundPicture(const AreaDesc& a, const Terrain& t);

// Cells of the object picture, in its pixels (the game doubles them).
struct Cell {
  int x, y, w, h;
};
constexpr Cell kTree{0, 0, 32, 48};
constexpr Cell kLantern{32, 0, 8, 16};
constexpr Cell kCart{48, 0, 32, 16};
constexpr Cell kCastle{80, 0, 32, 24};   // far scenery, scrolled slowly
constexpr Cell kFlag{112, 0, 12, 24};    // three frames side by side
constexpr Cell kBrazier{148, 0, 8, 16};  // three frames side by side
constexpr Cell kReeds{0, 48, 8, 16};     // three frames side by side
constexpr Cell kWheel{24, 48, 24, 24};   // three frames side by side
constexpr Cell kFire{96, 48, 16, 16};    // the hazard object
constexpr Cell kWhirl{112, 48, 24, 8};   // the sender
constexpr Cell kGate{136, 48, 32, 32};   // the random sender
constexpr Cell kTrap{0, 80, 16, 8};      // five frames side by side: open, then closing
constexpr int kObjectSheetWidth = 192, kObjectSheetHeight = 96;

Truecolor ObjectSheet();

}  // namespace gen
