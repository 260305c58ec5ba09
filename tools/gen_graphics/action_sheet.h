// The character action sheet "charaaction.bmp": every body of the pose table, the loose parts
// and the effect sprites.
#pragma once
#include <string>

#include "common/bmp.h"

namespace gen {

// Paints the sheet. When necksFile is not empty, also writes there, one line per cell, where
// each body cell's head sits and where each face cell meets its neck (for the data-set tests).
Indexed CharaAction(const std::string& necksFile);

}  // namespace gen
