// The end of a terrain move: the final limits, a head under an air object, the ground
// under the new position, floating, following the ground down and the landing.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/random.h"
#include "stage/stage_air.h"
#include "stage/stage_move.h"

namespace StageMove {

namespace {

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

// A rising head stops 2.0001 below the underside of the first air object it would enter,
// the objects taken in object order. One that covers the columns only beyond its grid
// stands at its base there, and each stop lowers the head's reach below that base: so of
// those, only the first of each base within reach can stop the head.
void headContact(Context& m) {
  Status* s = m.s;
  const double top = 2.0 * s->boxHeight;
  double rise = s->moveZ;
  if (StageAir::Count(m.st) > 0 && m.tL <= m.tR) {
    const StageAir::Over over = StageAir::OverCells(m.st, m.tL, m.tR, m.tRow);
    std::vector<std::int32_t> objects = over.own;
    const auto bases = over.Bases([&](double b) { return s->z <= b && s->z + top <= b; },
                                  [&](double b) { return b < s->z + top + rise; });
    for (std::int16_t base : bases) {
      const std::int32_t i = over.FirstAfter(base, -1);
      if (i >= 0) objects.push_back(i);
    }
    std::sort(objects.begin(), objects.end());
    for (std::int32_t object : objects) {
      const auto i = static_cast<std::size_t>(object);
      const double base = 2.0 * m.st.airObjectBase[i];
      for (std::int32_t c = m.tL; c <= m.tR; ++c) {
        if (!StageAir::Covers(m.st, i, c, m.tRow)) continue;
        if (s->z <= base && base < s->z + top + rise && s->z + top <= 2.0 * StageAir::Surface(m.st, i, c, m.tRow))
          rise = base - s->z - top - 2.0001;
      }
    }
  }
  if (rise != s->moveZ) {
    s->z += rise;
    s->moveZ = 0;
  }
}

// Immersion depths (a, b) of the kinds that float; false for the rest.
bool floatDepths(const Status* s, double* a, double* b) {
  const short k = s->charaType;
  *a = 14;
  *b = 16;
  if (k == WeaponBucket || k == WeaponCart) return true;
  if (k == CharaTypeHuman) {
    return s->takeType == 33 || s->hitType == HitDown || s->hitType == HitDefeated || s->hitType == HitDefeatedWait ||
           s->hitType == HitRolled;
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
  const bool smooth = SmoothGround(m, px, py, pxy);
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
  const StageGround under = st.GroundAtFor(s->areaXOA, s->areaYA, s);
  s->groundSlope = static_cast<short>(under.slope);
  s->groundFloor = static_cast<short>(under.floor);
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
  if (s->holdType != TakeNone) {
    s->moveX = s->moveY = s->moveZ = 0;
    pushInside(st, s);
  }
}

}  // namespace StageMove
