// The terrain of one area: height, slope and floor grids and the air objects above them.
#pragma once
#include <vector>

#include "gen_stages/world.h"

namespace gen {

// The height of a cell nobody can enter, as the ground outside the grid counts.
constexpr int kClosedHeight = 512;

// The nearest rows of every area are closed with that height. The ground's near edge lies at
// y 406, the message band starts at screen line 400, and a spear lying toward the viewer is
// drawn 22 pixels in front of where it lies: open ground ends at y 378, the near edge of the
// eighth row from the front, so that nobody and nothing is drawn into the band.
constexpr int kClosedRows = 7;
inline int LastOpenRow(const AreaDesc& a) { return a.depth - kClosedRows - 1; }

struct Grid {
  int w, d;
  std::vector<int> v;
  Grid(int w_, int d_, int fill) : w(w_), d(d_), v(size_t(w_) * d_, fill) {}
  int& at(int c, int r) { return v[size_t(r) * w + c]; }
  int get(int c, int r) const { return v[size_t(r) * w + c]; }
  void box(int c0, int r0, int c1, int r1, int val);
};

// A slab above the ground: its cell, base height and its own three grids.
struct AirSlab {
  int col = 0, row = 0, base = 0;
  Grid height, slope, floor;
  AirSlab(int c, int r, int b, int w, int d)
      : col(c), row(r), base(b), height(w, d, 2), slope(w, d, 0), floor(w, d, 0) {}
};

struct Terrain {
  Grid height, slope, floor;
  std::vector<AirSlab> air;
  int pitC0 = 0, pitC1 = -1;
  Terrain(int w, int d) : height(w, d, 0), slope(w, d, 0), floor(w, d, 0) {}
};

// Shifts the yard, deck and pit of an area a little to the right in some areas.
int YardShift(const AreaDesc& a);
Terrain BuildTerrain(const AreaDesc& a);

// A box of cells: first and last column, first and last row, all inclusive.
struct CellBox {
  int c0 = 0, r0 = 0, c1 = 0, r1 = 0;
};

// The cells a fighter standing at level 0 can get to from the cells `from` and back: the ground
// it feels there (the main grid, or an air object whose underside its body reaches) climbs or
// drops no more than a standing jump between neighbouring cells. Pits, walls and the closed rows
// stay out. Indexed row * width + column.
std::vector<bool> ReachableGround(const Terrain& t, const std::vector<CellBox>& from);
// The parts of `box` that hold only reachable cells, as few boxes as its columns allow, each at
// least four columns wide (a newcomer is put on the first to the last but three) and four rows
// deep.
std::vector<CellBox> ReachableBoxes(const Terrain& t, const std::vector<bool>& reach, const CellBox& box);

// Standing height (world z) of cell (c, r) at x offset u (0..16) and depth offset d (0 near, 4 far).
double Surface(const Terrain& t, int c, int r, double u, double d);

}  // namespace gen
