// The backdrop behind an area's ground: each place's own landmark, buildings, trees, water and light.
#pragma once
#include "common/bmp.h"
#include "gen_stages/world.h"

namespace gen {

// The players' names and gauges stand in the top band of the screen, y 0-79 (full-size
// pixels), in light colours and, for a versus place, in grey. As the old prints shade the top
// of their skies, the band is printed over in a deep ink that fades out by kPanelBand, and
// nothing light is painted above kPanelBand.
constexpr int kPanelRows = 80;
constexpr int kPanelBand = 96;

// Paints everything above horizon (the far edge of the ground) for one frame of the layer.
void PaintScene(Truecolor& img, const AreaDesc& a, int horizon, int frame);
// Prints the ink over the top band of a finished frame: whatever reaches up there, a tree, a
// tower or a star, stays a dark shape behind the panels.
void InkBand(Truecolor& img, const AreaDesc& a);

}  // namespace gen
