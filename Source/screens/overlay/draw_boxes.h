// How two characters' body boxes stand for the drawing order: edges across, top, back,
// and the tests the order is worked out from.
#pragma once

#include "chara/chara.h"
#include "chara/status.h"
#include "sphere/hold_sphere.h"

namespace DrawBoxes {

inline double leftEdge(const Status& s) { return s.x - 2.0 * s.boxX; }
inline double rightEdge(const Status& s) { return leftEdge(s) + 2.0 * s.boxWidth; }
inline double topOf(const Status& s) { return s.z + 2.0 * s.boxHeight; }
inline double backOf(const Status& s) { return s.y - 2.0 * s.boxDepth; }

inline bool overlapAcross(const Status& a, const Status& b) {
  return leftEdge(a) < rightEdge(b) && rightEdge(a) > leftEdge(b);
}

inline const Status* heldBy(const Chara* c) { return c->holdSphere ? c->holdSphere->taker : nullptr; }

// Stands within the solid object's depth range and overlaps it across.
inline bool touches(const Status& p, const Status& e) { return p.y <= e.y && backOf(e) < p.y && overlapAcross(p, e); }

// The solid object lies wholly in front and overlaps across.
inline bool screenedBy(const Status& p, const Status& e) { return backOf(e) >= p.y && overlapAcross(p, e); }

// A stands behind B: nearer the back, overlapping across, and B reaches above A's feet.
inline bool behind(const Status* a, const Status* b) {
  return a && b && a->y < b->y && overlapAcross(*a, *b) && topOf(*b) > a->z;
}

}  // namespace DrawBoxes
