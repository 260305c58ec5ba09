// The traversal of a terrain move: column by column in the direction of moveX, and row by
// row within each column step, every crossing tested against the edge heights.
#include <algorithm>
#include <cmath>

#include "stage/stage_move.h"

namespace StageMove {

namespace {

using StageCells::Rise;

// Height of the stand cell at the edge it shares with the next row: base plus the full rise where
// the slope climbs to that edge, the bare base at its low side. Other slopes use the height at the
// probe itself.
double farEdge(const Probe& p) {
  if (StageCells::RisesFar(p.standSlope)) return p.groundZ + Rise(p.standSlope);
  if (StageCells::RisesNear(p.standSlope)) return p.groundZ;
  return p.standZ;
}

double nearEdge(const Probe& p) {
  if (StageCells::RisesFar(p.standSlope)) return p.groundZ;
  if (StageCells::RisesNear(p.standSlope)) return p.groundZ + Rise(p.standSlope);
  return p.standZ;
}

// Progress of the walk, kept apart from the Status: xc and yc advance while s->x and s->y stay
// put, so each probe gets its offset by subtraction. The velocity left is in remX and remY; totalY
// is the depth velocity to be written back.
struct Walk {
  Context& m;
  double xc, yc, remX, remY, totalY;
  std::int32_t rc;
  Probe q;
  bool xStop = false;
  bool yStop = false;
};

// A row boundary whose far side rises above the feet after this frame's vertical move
// stops the depth movement 0.001 inside the row.
void depthStep(Walk& w, double dx) {
  Status* s = w.m.s;
  const std::int32_t depth = w.m.st.mapDepth;
  const double moveX = s->moveX;
  const double moveY = s->moveY;
  const bool far = moveY < 0;
  if (!far && !(moveY > 0)) return;
  double dy = w.remY;
  // The depth share of this column's slice: with moveX 20, moveY 5 and dx 16 it is 4.001. With dx
  // 0, as after a wall has cut s->moveX, all of remY is spent at once and the changed ratio is not
  // used.
  if (moveX != 0 && dx != 0) dy = dx * moveY / moveX + (far ? -0.001 : 0.001);
  const double t = 406 - w.yc - dy;
  std::int32_t r1;
  if (far) {
    // The 0.01 counts a move that ends on the row boundary as crossing it, so the edge there is
    // still tested.
    r1 = t + 0.01 <= 0 ? 0 : depth - 1 - StageCells::Trunc((t + 0.01) / 4);
  } else {
    r1 = t - 0.01 > 4.0 * depth ? depth : depth - 1 - StageCells::Trunc((t - 0.01) / 4);
  }
  if (far ? r1 >= w.rc : r1 <= w.rc) {
    w.yc += dy;
    w.remY -= dy;
    return;
  }
  double rem = dy;
  for (std::int32_t r = w.rc; far ? r > r1 : r < r1; r += far ? -1 : 1) {
    const double b = far ? 406 - 4.0 * (depth - r) - w.yc : 406 - 4.0 * (depth - r - 1) - w.yc;
    const double part = far ? std::max(rem, b) : std::min(rem, b);
    const Probe next = w.m.Test(w.xc - s->x, w.yc + part - s->y + (far ? -0.01 : 0.01));
    const double behind = far ? farEdge(w.q) : nearEdge(w.q);
    const double ahead = far ? nearEdge(next) : farEdge(next);
    w.q = next;
    if (behind < ahead && s->z + s->moveZ < ahead) {
      w.yStop = true;
      s->blockedY = 1;
      const double stop = far ? b + 0.001 : b - 0.001;
      // Cuts only this slice's overrun. With rem -6 and the boundary at -3, stop is -2.999 and a
      // totalY of -6 becomes -2.989, which leaves the body 0.011 short of the boundary.
      w.totalY -= far ? (rem - stop) - 0.01 : (rem - stop) + 0.01;
      w.yc += stop;
      w.remY -= part;
      rem -= part;
      break;
    }
    w.yc += part;
    w.remY -= part;
    rem -= part;
    w.rc = far ? r - 1 : r + 1;
  }
  if (!w.yStop) w.yc += rem;
  w.remY -= rem;
}

bool hitRebounds(short hitType, bool airborne) {
  return hitType == 19 || IsRollingState(hitType) || (airborne && (hitType == 41 || hitType >= 50));
}

// The wall rule at a column boundary: A the edge ahead, N behind, F the water behind.
// Stops the footprint exactly at the boundary B; returns whether it stopped.
bool wallRule(Walk& w, double a, double n, double f, double b) {
  Status* s = w.m.s;
  if (w.xStop) return false;
  const bool walking = (s->charaType == CharaTypeHuman && !IsJumping(s)) || (s->charaType >= 2 && !s->flying);
  const bool airborne = (s->charaType == CharaTypeHuman && IsJumping(s)) || (s->charaType >= 2 && s->flying);
  const double s0 = w.m.p0.standZ;
  bool wall = false;
  // On foot, water behind the edge lifts the body over it: with ground 0 and water 10 both here
  // and at the start, an edge at 8 is passed and one at 12 stops it.
  if (walking) wall = (a - f - n > 0 || (s->onBase && a > s0)) && a - w.m.p0.floorValue - s0 > 0;
  if (airborne) wall = (a > n || (s->onBase && a > s0)) && s->z + s->moveZ < a;
  if (!wall) return false;
  if (IsJumping(s) || s->attackType == AttackTechniqueBase + 69 || hitRebounds(s->hitType, airborne) ||
      (s->charaType != CharaTypeHuman && s->charaType < 11)) {
    s->reboundOn = 1;
    // Saved before moveX is cut below; Start of a later move reverses it into velocity.
    s->reboundX = s->moveX;
  }
  s->moveX = b;
  w.xStop = true;
  s->blockedX = 1;
  return true;
}

void leftward(Walk& w) {
  Context& m = w.m;
  Status* s = m.s;
  const double ol = m.st.outsideLeft;
  const std::int32_t last = std::min(m.tL, m.cL);
  for (std::int32_t c = m.cL; c >= last; --c) {
    const double dx = w.xStop ? 0 : std::max(16 * (c - ol) - w.xc, w.remX);
    // Depth goes first, so the wall test below uses the row reached in this slice.
    depthStep(w, dx);
    if (w.xStop && w.yStop) break;
    double a = 0, n = 0, f1 = 0, f2 = 0, b = 0;
    bool stopped = false;
    if (c > m.tL) {
      m.st.EdgeSurfacesLeft(c, w.rc, w.yc, s->z, s->boxHeight, s->z, &a, &n, &f1, &f2);
      b = 16 * (c - ol) - s->x;
      stopped = wallRule(w, a, n, f2, b);
    } else if (m.tL < m.cL) {
      // In the last column the boundary just crossed is tested again, because the depth step may
      // have changed the row.
      m.st.EdgeSurfacesRight(c, w.rc, w.yc, s->z, s->boxHeight, s->z, &a, &n, &f1, &f2);
      b = 16 * (c + 1 - ol) - s->x;
      stopped = wallRule(w, a, n, f2, b);
    }
    w.xc = stopped ? s->x + b : w.xc + dx;
    w.remX -= dx;
    w.q = m.Test(w.xc - s->x, w.yc - s->y);
  }
}

void rightward(Walk& w) {
  Context& m = w.m;
  Status* s = m.s;
  const double ol = m.st.outsideLeft;
  for (std::int32_t c = m.cR; c <= m.tR; ++c) {
    const double dx = w.xStop ? 0 : std::min(16 * (c + 1 - ol) - 2 * m.h - w.xc, w.remX);
    depthStep(w, dx);
    if (w.xStop && w.yStop) break;
    double a = 0, n = 0, f1 = 0, f2 = 0, b = 0;
    bool stopped = false;
    if (c < m.tR) {
      // The heights come out in left, right order, so n and a swap places against leftward, and
      // the water behind is f1.
      m.st.EdgeSurfacesRight(c, w.rc, w.yc, s->z, s->boxHeight, s->z, &n, &a, &f1, &f2);
      b = 16 * (c + 1 - ol) - 2 * m.h - s->x;
      stopped = wallRule(w, a, n, f1, b);
    } else if (m.cR < m.tR) {
      m.st.EdgeSurfacesLeft(c, w.rc, w.yc, s->z, s->boxHeight, s->z, &n, &a, &f1, &f2);
      b = 16 * (c - ol) - 2 * m.h - s->x;
      stopped = wallRule(w, a, n, f1, b);
    }
    w.xc = stopped ? s->x + b : w.xc + dx;
    w.remX -= dx;
    // cR is taken 0.0001 inside the right edge, so the boundary can lie that little behind the
    // start; the clamp keeps the probe from going left of it.
    w.q = m.Test(std::max(w.xc - s->x, 0.0), w.yc - s->y);
  }
}

}  // namespace

void Traverse(Context& m) {
  Status* s = m.s;
  Walk w{m, s->x, s->y, s->moveX, s->moveY, s->moveY, m.row, m.p0};
  // A move with moveX 0 goes leftward, whose single pass then spends the whole depth movement.
  if (s->moveX > 0) {
    rightward(w);
  } else {
    leftward(w);
  }
  // Written only now, since depthStep needs the uncut moveY for its ratio.
  s->moveY = std::fabs(w.totalY) < 0.02 ? 0 : w.totalY;
}

}  // namespace StageMove
