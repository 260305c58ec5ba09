// The backdrop behind an area's ground: each place's own landmark, buildings, trees, water and light.
#pragma once
#include "common/bmp.h"
#include "gen_stages/world.h"

namespace gen {

// Paints everything above horizon (the far edge of the ground) for one frame of the layer.
void PaintScene(Truecolor& img, const AreaDesc& a, int horizon, int frame);

}  // namespace gen
