// Ground continuity after a terrain move: whether the ground under the footprint goes
// on without a step, so that the body follows it down.
#include "stage/stage_move.h"

namespace StageMove {

namespace {

using StageCells::Rise;

// Edge heights of a probe whose slope type was queried afresh.
struct Edges {
  double right, left, nearE, farE;
};

Edges edgesOf(const Probe& p, std::int32_t t) {
  const double g = p.groundZ;
  const double r = Rise(t);
  const bool depthSlope = t >= 11 && t <= 18;
  Edges e{};
  e.right = StageCells::RisesRight(t) ? g + r : depthSlope ? p.standZ : g;
  e.left = StageCells::RisesLeft(t) ? g + r : depthSlope ? p.standZ : g;
  e.nearE = StageCells::RisesFar(t) ? g : StageCells::RisesNear(t) ? g + r : p.standZ;
  e.farE = StageCells::RisesFar(t) ? g + r : StageCells::RisesNear(t) ? g : p.standZ;
  return e;
}

// The standing height of a cell's left or right edge at the character's depth.
double cellEdge(const Context& m, std::int32_t col, std::int32_t row, bool right) {
  const StageGround ground = m.st.GroundAtFor(col, row, m.s);
  const double d = (406 - m.s->y) - 4.0 * (m.st.mapDepth - row - 1);
  return StageCells::Surface(ground.slope, 2.0 * ground.height, right ? 16 : 0, d);
}

// The bodies that float in water and keep to its surface at a step.
bool floatsLikeWreck(const Status* s) {
  if (s->charaType == CharaTypeHuman) return s->hitType == HitDown || s->hitType == HitRolled || s->takeType == 33;
  const short k = s->charaType;
  return k == WeaponDoorPlank || k == WeaponBucket || k == WeaponStump || k == WeaponCart || k == WeaponBambooSpear;
}

}  // namespace

bool SmoothGround(Context& m, const Probe& px, const Probe& py, const Probe& pxy) {
  Status* s = m.s;
  const std::int32_t q0 = m.p0.standColumn;
  const std::int32_t qN = pxy.standColumn;
  const Edges e0 = edgesOf(m.p0, m.st.GroundSlopeFor(q0, m.row, s));
  const Edges ex = edgesOf(px, m.st.GroundSlopeFor(px.standColumn, m.row, s));
  const Edges ey = edgesOf(py, m.st.GroundSlopeFor(py.standColumn, m.tRow, s));
  const Edges exy = edgesOf(pxy, m.st.GroundSlopeFor(qN, m.tRow, s));
  bool differ = false;
  if (qN > q0) differ = e0.right != ex.left || ey.right != exy.left;
  if (qN < q0) differ = e0.left != ex.right || ey.left != exy.right;
  if (m.tRow > m.row) differ = differ || e0.nearE != ey.farE || ex.nearE != exy.farE;
  if (m.tRow < m.row) differ = differ || e0.farE != ey.nearE || ex.farE != exy.nearE;
  if (m.tL > m.cL && cellEdge(m, m.tL, m.row, false) < cellEdge(m, m.cL, m.row, true)) differ = true;
  if (m.tR < m.cR && cellEdge(m, m.tR, m.row, true) < cellEdge(m, m.cR, m.row, false)) differ = true;
  const double s0 = m.p0.standZ;
  const bool sameWater = pxy.standZ + pxy.floorValue == s0 + s->waterDepth;
  const bool sameLevel = s->waterDepth > 0 && sameWater;
  const bool above = s->z + s->moveZ - s0 - s->floatZ > 0.001 && (s->moveZ <= 0 || s->z - s0 - s->floatZ > 0.001);
  if ((differ && !sameLevel) || above || s->onBase) return floatsLikeWreck(s) && m.p0.floorValue > 0 && sameWater;
  return true;
}

}  // namespace StageMove
