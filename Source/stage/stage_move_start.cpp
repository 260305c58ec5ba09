// The start of a terrain move: held bodies, a pending rebound, the stage limits, the
// start probe and the escape of a body found inside the terrain.
#include <cmath>
#include <cstdint>

#include "stage/stage_move.h"

namespace StageMove {

namespace {

// The main grid read directly; a cell beyond it is never free.
bool freeCell(const Stage& st, std::int32_t row, std::int32_t col, double z) {
  if (row < 0 || row >= st.mapDepth || col < 0 || col >= st.mapWidth) return false;
  const auto& line = st.heightMap[static_cast<std::size_t>(row)];
  if (static_cast<std::size_t>(col) >= line.size()) return false;
  return 2.0 * line[static_cast<std::size_t>(col)] <= z;
}

bool freeColumns(const Stage& st, std::int32_t row, std::int32_t from, std::int32_t to, std::int32_t shift, double z) {
  for (std::int32_t c = from; c < to; ++c)
    if (!freeCell(st, row, c + shift, z)) return false;
  return true;
}

bool flipsFacing(const Status* s) { return s->hitType == 0 || IsRollingState(s->hitType) || s->charaType < 11; }

// Keeps the footprint inside the stage ends; a body already beyond one rebounds later.
void sideLimits(Context& m) {
  Status* s = m.s;
  const Stage& st = m.st;
  if (m.tR >= st.mapWidth || m.tL < 0) {
    if (m.tR < st.mapWidth) {
      if (m.cL < 0 && s->holdStatus == nullptr) {
        s->reboundOn = 1;
        s->reboundX = -8;
      }
      s->moveX = -16.0 * st.outsideLeft - s->x + 0.0001;
    } else {
      if (m.cR >= st.mapWidth && s->holdStatus == nullptr) {
        s->reboundOn = 1;
        s->reboundX = 8;
      }
      s->moveX = 16.0 * (st.mapWidth - st.outsideLeft) - 2 * m.h - s->x;
    }
  }
  m.Targets();
  if (std::fabs(s->moveX) <= 0.0002) s->moveX = 0;
}

// Moves a body sunk 256 or more into the ground to the nearest free columns of its row,
// else to the nearest free row; ties go right and to the front.
void escape(Context& m) {
  Status* s = m.s;
  const Stage& st = m.st;
  if (m.row < 0) {
    m.row = 0;
    s->y = 406 - 4.0 * st.mapDepth;
  } else if (m.row < st.mapDepth) {
    if (m.cL < 0) {
      s->x = -16.0 * st.outsideLeft;
    } else if (m.cR >= st.mapWidth) {
      s->x = 16.0 * (st.mapWidth - 1 - st.outsideLeft) - 2 * m.h;
    }
    m.Columns();
  } else {
    m.row = st.mapDepth - 1;
    s->y = 402;
  }
  const double z = s->z;
  std::int32_t kLeft = 1, kRight = 1;
  bool leftOk = false, rightOk = false;
  for (;; ++kLeft) {
    if (m.cL - kLeft < 0) break;
    if ((leftOk = freeColumns(st, m.row, m.cL, m.cR, -kLeft, z))) break;
  }
  for (;; ++kRight) {
    if (m.cR + kRight >= st.mapWidth) break;
    if ((rightOk = freeColumns(st, m.row, m.cL, m.cR, kRight, z))) break;
  }
  if (s->hitType == 32 || s->hitType == 61) return;
  if (leftOk || rightOk) {
    s->x = kLeft < kRight ? 16.0 * (m.cL - kLeft - st.outsideLeft) : 16.0 * (m.cL + kRight - st.outsideLeft);
    return;
  }
  std::int32_t kBack = 1, kFront = 1;
  bool backOk = false, frontOk = false;
  for (;; ++kBack) {
    if (m.row - kBack < 0) break;
    if ((backOk = freeColumns(st, m.row - kBack, m.cL, m.cR, 0, z))) break;
  }
  for (;; ++kFront) {
    if (m.row + kFront >= st.mapDepth) break;
    if ((frontOk = freeColumns(st, m.row + kFront, m.cL, m.cR, 0, z))) break;
  }
  if (backOk || frontOk) {
    s->y = kBack < kFront ? 406 - 4.0 * (st.mapDepth - (m.row - kBack)) : 406 - 4.0 * (st.mapDepth - (m.row + kFront));
  }
}

}  // namespace

void Start(Context& m) {
  Status* s = m.s;
  Stage& st = m.st;
  // 1-2. Held bodies do not move; a pending rebound turns into velocity.
  if (s->holdType != TakeNone) s->moveX = s->moveY = s->moveZ = 0;
  if (s->reboundOn) {
    s->moveX = -s->reboundX;
    s->reboundX = 0;
    if (flipsFacing(s)) s->facing = static_cast<short>(std::abs(s->facing - 1));
    s->hitDirection = static_cast<short>(std::abs(s->hitDirection - 1));
    s->reboundOn = 0;
  }
  // 3-5. Cells, targets and the limits of the stage.
  s->blockedX = s->blockedY = 0;
  st.verticalSlack = 0;
  m.Columns();
  m.Targets();
  m.CopyPrevious();
  if (m.tRow >= st.mapDepth) s->moveY = -4.0 * (m.tRow - st.mapDepth);
  if (m.tRow < 0) s->moveY = 4;
  sideLimits(m);
  // 6. The start probe; a body standing on another takes that one's top as its ground.
  m.p0 = m.Test(0, 0);
  if (s->onBase) {
    m.p0.groundZ = m.p0.standZ = s->topographyZ;
    m.p0.floorValue = s->waterDepth;
  }
  if (!(m.p0.groundZ - s->z >= 256)) return;
  // 7. Inside the terrain: escape, then start again from the new place.
  escape(m);
  m.Columns();
  m.Targets();
  m.CopyPrevious();
  if (m.tRow >= st.mapDepth) s->moveY = 406 - 4.0 * (st.mapDepth - m.tRow) - s->y;
  if (m.tRow < 0) s->moveY = 406 - 4.0 * (st.mapDepth - m.row) - s->y + 0.001;
  sideLimits(m);
  m.p0 = m.Test(0, 0);
}

}  // namespace StageMove
