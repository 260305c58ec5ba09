// The working state of one terrain move of a character, shared by its stages: the start
// and the escape, the column-by-column traversal, and the final placement.
#pragma once

#include <cstdint>

#include "chara/status.h"
#include "stage/stage.h"
#include "stage/stage_cells.h"

namespace StageMove {

// One footprint probe.
struct Probe {
  std::int32_t highColumn = 0;
  std::int32_t standColumn = 0;
  std::int32_t standSlope = 0;
  double groundZ = 0;
  double standZ = 0;
  double floorValue = 0;
  std::uint8_t level = 0;  // stays 0 when the probe lies outside the grid
};

struct Context {
  Context(Stage& stage, Status* status) : st(stage), s(status), h(status->footWidth) {}

  Stage& st;
  Status* s;
  double h;  // half the footprint
  std::int32_t cL = 0, cM = 0, cR = 0, row = 0;
  std::int32_t tL = 0, tM = 0, tR = 0, tRow = 0;
  Probe p0;

  std::int32_t Col(double v) const { return StageCells::Column(v, st.outsideLeft); }
  void Columns();
  void Targets();
  void CopyPrevious();
  Probe Test(double dx, double dy);
};

// Steps up to the start probe: held bodies, rebound, limits and the escape from inside
// the terrain.
void Start(Context& m);
// The traversal along x and in depth, cutting the velocity at walls.
void Traverse(Context& m);
// Whether the ground goes on from the start probe to the three final probes without a
// step (or the body floats on the same water).
bool SmoothGround(Context& m, const Probe& px, const Probe& py, const Probe& pxy);
// From the final limits to the landing.
void Finish(Context& m, std::int16_t waterCurrent);

bool IsJumping(const Status* s);
// The reactions and object states that both turn a body at the start of its move and make
// it rebound from a wall: the rolls, the crumple and the shot states 42, 46, 47 and 79-82.
bool IsRollingState(short hitType);

}  // namespace StageMove
