// Terrain scripts of every shape a stage author or a hostile file could write, at a given
// size: whole grids, halves and single cells, one-cell rows far apart or side by side,
// rows of one grid row or one column, bands that overlap, strips that cross, rectangles at
// random with heights alone or with slopes and floors, rows on air objects and rows past
// their grids; firing every frame, in turns of two frames, on timers of several periods,
// or once. The hostile-stages run plays them at the limits a stage file may hold and
// reports the worst; the tests hold each, frame by frame, to the rule at a small size.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "stage/stage.h"
#include "support/stage_bloat.h"

namespace HostileTerrain {

struct Scale {
  int side = 1024;                 // the main grid is side x side, or as many cells in another shape
  int rows = StageMaxTerrainRows;  // the MOVE rows of the larger scripts
  std::uint32_t seed = 1;          // of the scripts drawn at random
};

struct Script {
  std::string name;
  // The kind the script belongs to: the play tests play one of each kind.
  std::string kind;
  StageBloat::TerrainScript script;
};

std::vector<Script> Scripts(const Scale& scale = {});

}  // namespace HostileTerrain
