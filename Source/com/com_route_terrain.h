// What both halves of the route planner share: the cell of a point, the footprints of
// the air objects, the step test, the platform lookups, the links between platforms and
// the two walks around a platform.
#pragma once

#include <cstddef>

#include "com/com_action.h"
#include "com/com_platform_cells.h"
#include "stage/stage.h"
#include "stage/stage_air.h"

class Status;

namespace ComRoute {

// Route directions: 0 right, 1 left, 2 near (row + 1), 3 far (row - 1). A side of a
// platform is named by the direction it lies in, and so is the state of the edge walk
// that tests it; an exit on a side looks back the opposite way (dir ^ 1).
constexpr int kRight = 0;
constexpr int kLeft = 1;
constexpr int kNear = 2;
constexpr int kFar = 3;

struct Cell {
  int col = -1;
  int row = -1;
};

// The point a route heads for, and the column and row its x and y belong to.
struct RouteTarget {
  double x = 0, y = 0, z = 0, halfWidth = 0, boxHeight = 0;
  int refCol = 0, row = 0;
};

int Column(const Stage& st, double x);  // trunc(x / 16) + outsideLeft, one less left of 0
int Row(const Stage& st, double y);     // -1 behind the far edge

// Air object i: how many there are, its footprint and base (height units).
inline int AirCount(const Stage& st) { return static_cast<int>(StageAir::Count(st)); }
inline int AirCol(const Stage& st, int i) { return st.airObjectCol[static_cast<std::size_t>(i)]; }
inline int AirRow(const Stage& st, int i) { return st.airObjectRow[static_cast<std::size_t>(i)]; }
inline int AirBase(const Stage& st, int i) { return st.airObjectBase[static_cast<std::size_t>(i)]; }
inline int AirDepth(const Stage& st, int i) {
  return static_cast<int>(st.airObjectHeightMaps[static_cast<std::size_t>(i)].size());
}
inline int AirWidth(const Stage& st, int i) {
  const Grid16& g = st.airObjectHeightMaps[static_cast<std::size_t>(i)];
  return g.empty() ? 0 : static_cast<int>(g.Width());
}

// A step from a cell to its neighbour passes when the body fits under the cell's ceiling
// there and the rise is within the jump; equality passes.
bool StepPasses(const Status& s, double ceiling, double surfaceFrom, double surfaceTo, double stepLimit);

// The ceiling of a cell (world units) at height z for the fighter's body, kept in edgeCeiling.
double Ceiling(COMAction& com, int col, int row, double z);

// Surfaces where cell (col, row) meets its neighbour in direction dir. x and y are the
// world point of the cell (x for the rows, y for the columns); zCell chooses the ground
// of the cell, zNext that of the neighbour. Also fills the edge result slots.
void Surfaces(COMAction& com, int dir, int col, int row, double x, double y, double zCell, double zNext,
              double bodyHeight, double offset, double* cell, double* next);

// The last air object whose footprint the columns left..right of row meet, or -1.
int PlatformOf(const Stage& st, int left, int right, int row);
bool OnTop(const Stage& st, int platform, double z, double bodyHeight);

// Marks in visitedPlatforms every platform reachable from s over links.
void SearchGroup(COMAction& com, int s);
void ResetQueue(COMAction& com, int f);  // queuedPlatforms with f marked, platformQueue = [f]
int NearestSide(const Stage& st, int f, int c, int r);

// A marked platform other than f beside (col, row) (columns widened by one), queued once;
// -1 when none. With jumpFilter only a platform whose top there is within a jump counts.
// A walk going on along a stretch of cells that may pass up to `*same` cells from this one
// on (this one too) is told in `same` how many of them fare alike: the same neighbour
// beside them, or none; with jumpFilter, some neighbour beside each, queued in turn, or
// none. 1 at least.
int MarkedNeighbour(COMAction& com, int f, int col, int row, bool jumpFilter, double stepLimit,
                    PlatformCells::Stretch along = {}, long long* same = nullptr);

// The single steps the walks are made of, which a walk testing every cell in turn takes
// one by one. A lap never needs more steps than LapCap; the perimeter walk keeps inside
// the grid's limit of its side (SideLimitHolds); PerimeterStep moves one cell along a
// side of f or turns onto the next side at its first cell; EdgeStep moves one cell along
// the edge in the state's direction, or turns into the next state without moving (false).
int LapCap(const Stage& st, int f);
bool SideLimitHolds(const Stage& st, int side, Cell c);
void PerimeterStep(const Stage& st, int f, Cell& c, int& side);
bool EdgeStep(const Stage& st, int f, Cell& c, int& state);

// The exit test of the perimeter walk at the target's level, without the neighbour rule.
bool UsableExit(COMAction& com, int f, int col, int row, int side, const RouteTarget& t, double stepLimit);

// Walks around the platforms of platformQueue from cell/side for a usable exit; on success
// cell, side and f describe it.
bool PerimeterWalk(COMAction& com, int& f, Cell& cell, int& side, const RouteTarget& t, double stepLimit);

struct EdgeWalkResult {
  bool found = false;
  Cell first, last, lapStart;
  int platform = -1;  // the platform of the lap that found them
};
// Walks the edge cells of the platforms of platformQueue at the fighter's level.
EdgeWalkResult EdgeWalk(COMAction& com, int f, Cell start, int state, double stepLimit, bool jumpFilter);

// One of the two candidates, each with a chance of the other's distance from the lap start.
Cell ChooseCandidate(COMAction& com, Cell lapStart, Cell first, Cell last);

}  // namespace ComRoute
