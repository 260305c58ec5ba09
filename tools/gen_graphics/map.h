// The world map: the ten towns and landmarks of the stages, their roads, river, bay and hills.
#pragma once
#include "common/bmp.h"

namespace gen {

// The picture of the map screen, in file pixels (the screen shows it doubled).
Truecolor Map(int width, int height);

}  // namespace gen
