// The world map: the ten towns and landmarks of the stages, their roads, river, bay and hills.
#pragma once
#include <array>

#include "common/bmp.h"

namespace gen {

// The picture of the map screen, in file pixels (the screen shows it doubled).
Truecolor Map(int width, int height);
// The box (x, y, width, height, in file pixels) of what the landmark of a stage's place paints,
// also where it would fall off the map.
std::array<int, 4> MapLandmarkBox(int stage);

}  // namespace gen
