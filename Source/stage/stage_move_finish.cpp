// The end of a terrain move: the final limits, a head under an air object, the ground
// under the new position, floating, following the ground down and the landing.
#include <cmath>
#include <cstddef>

#include "platform/random.h"
#include "stage/stage_air.h"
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
  const double g = 2.0 * m.st.GroundHeightFor(col, row, m.s);
  const double d = (406 - m.s->y) - 4.0 * (m.st.mapDepth - row - 1);
  return StageCells::Surface(m.st.GroundSlopeFor(col, row, m.s), g, right ? 16 : 0, d);
}

void finalLimits(Context& m) {
  Status* s = m.s;
  const Stage& st = m.st;
  m.Targets();
  m.tRow = StageCells::RowUnguarded(s->y + s->moveY, st.mapDepth);
  if (m.tRow >= st.mapDepth || m.tRow < 0) {
    if (s->moveY <= 0) {
      s->moveY = 406 - 4.0 * (st.mapDepth - m.row) - s->y + 0.0001;
      m.tRow = 0;
    } else {
      s->moveY = 406 - 4.0 * (st.mapDepth - m.tRow) - s->y;
      m.tRow = st.mapDepth - 1;
    }
  }
  if (m.tR >= st.mapWidth || m.tL < 0) {
    if (s->moveX <= 0) {
      s->moveX = 16.0 * (m.cL - st.outsideLeft) - s->x + (m.cL - st.outsideLeft < 0 ? 0.0001 : 0);
    } else {
      s->moveX = 16.0 * (m.tR - st.outsideLeft) - 2 * m.h - s->x - (m.tR - st.outsideLeft >= 0 ? 0.0001 : 0);
    }
    const std::int32_t keepRow = m.tRow;
    m.Targets();
    m.tRow = keepRow;
    if (std::fabs(s->moveX) <= 0.0001) s->moveX = 0;
  }
}

// A rising head stops 2.0001 below the underside of the first air object it would enter.
void headContact(Context& m) {
  Status* s = m.s;
  const double top = 2.0 * s->boxHeight;
  double rise = s->moveZ;
  const std::size_t n = StageAir::Count(m.st);
  for (std::size_t i = 0; i < n; ++i) {
    const double base = 2.0 * m.st.airObjectBase[i];
    for (std::int32_t c = m.tL; c <= m.tR; ++c) {
      if (!StageAir::Covers(m.st, i, c, m.tRow)) continue;
      if (s->z <= base && base < s->z + top + rise && s->z + top <= 2.0 * StageAir::Surface(m.st, i, c, m.tRow))
        rise = base - s->z - top - 2.0001;
    }
  }
  if (rise != s->moveZ) {
    s->z += rise;
    s->moveZ = 0;
  }
}

bool floatsLikeWreck(const Status* s) {
  if (s->charaType == CharaTypeHuman) return s->hitType == 11 || s->hitType == 44 || s->takeType == 33;
  const short k = s->charaType;
  return k == WeaponDoorPlank || k == WeaponBucket || k == WeaponStump || k == WeaponCart || k == WeaponBambooSpear;
}

// Whether the ground under the footprint goes on without a step (the body follows it).
bool smoothGround(Context& m, const Probe& px, const Probe& py, const Probe& pxy) {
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

// Immersion depths (a, b) of the kinds that float; false for the rest.
bool floatDepths(const Status* s, double* a, double* b) {
  const short k = s->charaType;
  *a = 14;
  *b = 16;
  if (k == WeaponBucket || k == WeaponCart) return true;
  if (k == CharaTypeHuman) {
    return s->takeType == 33 || s->hitType == 11 || s->hitType == 25 || s->hitType == 26 || s->hitType == 44;
  }
  *a = 2;
  *b = 4;
  return k == WeaponDoorPlank || k == WeaponStump || k == WeaponBambooSpear || k == WeaponFirework;
}

// A body beyond the grid is pushed back in.
void pushInside(const Stage& st, Status* s) {
  if (s->areaXLA < 0) {
    s->moveX = 1;
  } else if (s->areaXRA >= st.mapWidth) {
    s->moveX = -1;
  }
  if (s->areaYA < 0) {
    s->moveY = 1;
  } else if (s->areaYA >= st.mapDepth) {
    s->moveY = -1;
  }
}

}  // namespace

void Finish(Context& m, std::int16_t waterCurrent) {
  Status* s = m.s;
  Stage& st = m.st;
  // 10-12. Final limits, the head, and the vertical slack of the final probes.
  finalLimits(m);
  headContact(m);
  st.verticalSlack = s->moveZ;
  // 13-14. The ground after the move and whether it continues from the ground before.
  const Probe px = m.Test(s->moveX, 0);
  const Probe py = m.Test(0, s->moveY);
  const Probe pxy = m.Test(s->moveX, s->moveY);
  const double s0 = m.p0.standZ;
  const double sN = pxy.standZ;
  const double fN = pxy.floorValue;
  const bool smooth = smoothGround(m, px, py, pxy);
  // 15-18. Cells, floating and the floor.
  s->areaXOA = pxy.standColumn;
  s->areaXLA = m.tL;
  s->areaXMA = m.Col(s->x + m.h + s->moveX);
  s->areaXRA = m.tR;
  const double oldFloat = s->floatZ;
  double a = 0, b = 0;
  s->floatZ = 0;
  s->floating = 0;
  if (floatDepths(s, &a, &b)) {
    s->floating = 1;
    if (fN - a >= 0 && s->floatCount >= 8) {
      s->floatZ = fN - a;
    } else if (fN - b >= 0 && s->floatCount >= 0) {
      s->floatZ = fN - b;
    } else {
      s->floating = 0;
    }
  }
  s->currentStrength = waterCurrent;
  s->resistType = static_cast<short>(st.GroundFloorFor(pxy.standColumn, m.tRow, s));
  if (s->floating) s->footing = 0.6;
  s->areaYA = m.tRow;
  s->smoothOn = smooth;
  // 19. On continuous ground the body follows it down, 0.5 deeper for the landing.
  if (s->floatZ <= 0 && s->z + s->moveZ - s0 <= 0.001 && sN <= s0 && smooth) {
    s->moveZ += sN - s0 - 0.5;
  } else if (s->floatZ >= 0 && s->moveZ <= 0 && fN > 0 && std::fabs(s->z - s0 - oldFloat) < 0.01 &&
             m.p0.floorValue == fN) {
    if (s->floatZ > 0 && sN <= s0 && smooth) s->moveZ += sN - s0 - 0.5;
    if (s->floatZ <= oldFloat) s->moveZ += s->floatZ - oldFloat;
  }
  // 20. What the body stands on now.
  s->waterDepth = fN;
  s->topographyZ = sN;
  s->groundSlope = static_cast<short>(st.GroundSlopeFor(s->areaXOA, s->areaYA, s));
  s->groundFloor = static_cast<short>(st.GroundFloorFor(s->areaXOA, s->areaYA, s));
  // 21. On top of the outside wall: pushed toward the middle, never toward a near edge.
  if (s->z >= 1022) {
    s->moveX = 2 * s->areaXOA < st.mapWidth ? 1 : -1;
    s->moveY = s->areaYA < st.mapDepth / 2 ? 1 : -1;
    int v = plat::Rand() * 21 / 32768;
    if (s->areaXRA >= st.mapWidth - 1) {
      v = 9;
    } else if (s->areaXLA < 1) {
      v = 11;
    }
    s->moveX += (v - 10) * 0.5;
    int w = plat::Rand() * 21 / 32768;
    if (s->areaYA >= st.mapDepth - 3) {
      w = 9;
    } else if (s->areaYA <= 2) {
      w = 11;
    }
    s->moveY += (w - 10) * 0.5;
  }
  pushInside(st, s);
  // 23. Landing; a body whose ground rose above its feet at a step slides off instead.
  const double ground = s->topographyZ + s->floatZ;
  if (s->z + s->moveZ < ground) {
    if (s->moveZ <= 0) s->moveZ = 0;
    if (ground <= s->z || pxy.level || smooth) {
      s->z = ground;
    } else {
      s->moveX = st.GroundHeightFor(m.tL, m.tRow, s) < st.GroundHeightFor(m.tR, m.tRow, s) ? -2 : 2;
      s->moveZ = -1;
    }
  }
  // 24. Held bodies again.
  if (s->holdType != 0) {
    s->moveX = s->moveY = s->moveZ = 0;
    pushInside(st, s);
  }
}

}  // namespace StageMove
