// The character action sheet "charaaction.bmp": every body of the pose table, the loose parts
// and the effect sprites.
#pragma once
#include <string>

#include "common/bmp.h"

namespace gen {

// Paints the sheet, and adds to report one line per cell: where each body cell's head sits and
// where each face cell meets its neck (for the data-set tests).
Indexed CharaAction(std::string& report);

}  // namespace gen
