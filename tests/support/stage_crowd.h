// Stage files that stay small but crowd the terrain: many air objects lying wholly left of
// and behind the grid, which so cover every cell of it and the cells beyond its right and
// near edges, over a wide or a huge grid. For the tests and benchmarks that load them;
// each function gives the file's bytes (CR LF lines), to be written as a stage file.
#pragma once

#include <string>

namespace StageCrowd {

// The air objects' place: column and grid row of their one shared 1x1 block.
constexpr int kAirCol = -5;
constexpr int kAirRow = -5;

// A story area of 200 x 200 flat cells, passers-by allowed, with 5000 air objects at
// (kAirCol, kAirRow) sharing one 1x1 block (height 9, slope 2, floor 3), their undersides
// at 0 to 39 in turn; its stand points, follower area and versus points lie mid-grid.
std::string WideGrid();

// A story area of 1024 x 1024 cells (the most a grid holds), only the first row written
// (the rest read 0), passers-by allowed, with 1025 of the same air objects.
std::string HugeGrid();

// The shipped stage file `shipped` with the 5000 air objects of WideGrid added after its
// own: its rows and blocks stay as they are, so its own air objects keep their grids.
std::string WithCrowd(const std::string& shipped);

}  // namespace StageCrowd
