// The drawing order of a frame, worked out anew from the characters' places and body
// boxes: solid objects among themselves, free characters against them and against each
// other, and held characters just behind or in front of whoever holds them.
#include <algorithm>
#include <iterator>

#include "chara/chara.h"
#include "chara/status.h"
#include "screen/screen_stage.h"
#include "sphere/hold_sphere.h"

namespace {

double leftEdge(const Status& s) { return s.x - 2.0 * s.boxX; }
double rightEdge(const Status& s) { return leftEdge(s) + 2.0 * s.boxWidth; }
double topOf(const Status& s) { return s.z + 2.0 * s.boxHeight; }
double backOf(const Status& s) { return s.y - 2.0 * s.boxDepth; }

bool overlapAcross(const Status& a, const Status& b) {
  return leftEdge(a) < rightEdge(b) && rightEdge(a) > leftEdge(b);
}

const Status* heldBy(const Chara* c) { return c->holdSphere ? c->holdSphere->taker : nullptr; }

// Stands within the solid object's depth range and overlaps it across.
bool touches(const Status& p, const Status& e) { return p.y <= e.y && backOf(e) < p.y && overlapAcross(p, e); }

// The solid object lies wholly in front and overlaps across.
bool screenedBy(const Status& p, const Status& e) { return backOf(e) >= p.y && overlapAcross(p, e); }

// A stands behind B: nearer the back, overlapping across, and B reaches above A's feet.
bool behind(const Status* a, const Status* b) {
  return a && b && a->y < b->y && overlapAcross(*a, *b) && topOf(*b) > a->z;
}

// Held people drawn behind their holder by their hold type; objects by the longer list.
bool drawnBehindHolder(const Status& h) {
  static const short kPeople[] = {4, 6, 7, 12, 58, 59, 60};
  static const short kAll[] = {50,  57,  69,  73,  74,  75,  76,  80,  81,  83,  91,  94,  95,  96,
                               99,  100, 101, 102, 107, 108, 136, 137, 142, 143, 144, 145, 146, 147,
                               148, 156, 157, 158, 164, 167, 168, 170, 171, 172, 184, 185, 188};
  if (h.charaType == CharaTypeHuman &&
      std::find(std::begin(kPeople), std::end(kPeople), h.holdType) != std::end(kPeople))
    return true;
  return std::find(std::begin(kAll), std::end(kAll), h.holdType) != std::end(kAll);
}

}  // namespace

void CScreenStage::BuildDrawOrder() {
  drawDepths.clear();
  heldList.clear();
  depthList.clear();
  drawOrder.clear();
  unplacedList.clear();
  auto st = [this](int i) -> const Status& { return *charas[static_cast<std::size_t>(i)]->status; };
  auto insertAt = [this](std::size_t at, int index) {
    drawOrder.insert(drawOrder.begin() + static_cast<std::ptrdiff_t>(at), index);
  };
  const int count = static_cast<int>(charas.size());

  // 1. Held characters aside, free ones by depth, solid objects among themselves.
  hasSolids = false;
  for (int i = 0; i < count; ++i) {
    const Status& n = st(i);
    if (n.solid != 0 && n.solid != 1) continue;
    if (heldBy(charas[static_cast<std::size_t>(i)])) {
      heldList.push_back(i);
    } else if (n.solid == 0) {
      drawDepths.insert(n.y);
    } else {
      std::size_t at = 0;
      for (; at < drawOrder.size(); ++at) {
        const Status& e = st(drawOrder[at]);
        if (backOf(e) >= n.y || (backOf(n) <= e.y && backOf(e) < n.y && topOf(n) <= topOf(e))) break;
      }
      insertAt(at, i);
      hasSolids = true;
    }
  }

  // 2. Free characters far to near; at one depth in index order.
  for (double depth : drawDepths)
    for (int i = 0; i < count; ++i) {
      const Status& p = st(i);
      if (p.solid == 0 && p.y == depth && !heldBy(charas[static_cast<std::size_t>(i)])) depthList.push_back(i);
    }

  // 3. Against the solid objects.
  for (int index : depthList) {
    if (!hasSolids) {
      drawOrder.push_back(index);
      continue;
    }
    const Status& p = st(index);
    const Status* carried = p.takeStatus;
    drawState = 0;
    for (std::size_t at = 0; at < drawOrder.size(); ++at) {
      const Status& e = st(drawOrder[at]);
      if (e.solid != 1 || !(touches(p, e) || (carried && touches(*carried, e)))) continue;
      drawState = 1;
      if (topOf(p) <= topOf(e)) {
        insertAt(at, index);
        drawState = 2;
        break;
      }
    }
    if (drawState == 0) {
      for (std::size_t at = 0; at < drawOrder.size(); ++at) {
        const Status& e = st(drawOrder[at]);
        if (e.solid != 1 || !(screenedBy(p, e) || (carried && screenedBy(*carried, e)))) continue;
        if (topOf(e) > p.z) {
          insertAt(at, index);
          drawState = 2;
          break;
        }
      }
    }
    if (drawState == 1) drawOrder.push_back(index);
    if (drawState == 0) unplacedList.push_back(index);
  }

  // 4. The characters no solid object placed, nearest first: before the first one they
  // stand behind, else just before the one placed before them.
  std::size_t lastIndex = drawOrder.size();
  for (auto q = unplacedList.rbegin(); q != unplacedList.rend(); ++q) {
    const Status* a = &st(*q);
    const Status* aCarried = a->takeStatus;
    placedFlag = false;
    for (std::size_t at = 0; at < drawOrder.size(); ++at) {
      const Status* b = &st(drawOrder[at]);
      if (b->solid != 0) continue;
      const Status* bCarried = b->takeStatus;
      if (behind(a, b) || behind(aCarried, b) || behind(a, bCarried) || behind(aCarried, bCarried)) {
        insertAt(at, *q);
        lastIndex = at;
        placedFlag = true;
        break;
      }
    }
    if (!placedFlag) insertAt(std::min(lastIndex, drawOrder.size()), *q);
  }

  // 5. Held characters beside their holders, pass after pass while one places someone.
  // Those whose holder never enters the order (a kind the order leaves out, a holder gone,
  // two holding each other) are drawn last, in their order.
  while (!heldList.empty()) {
    pendingHeld.clear();
    for (std::size_t k = 0; k < heldList.size(); ++k) {
      const Chara* h = charas[static_cast<std::size_t>(heldList[k])];
      const Status* taker = heldBy(h);
      auto holder = std::find_if(drawOrder.begin(), drawOrder.end(), [&](int i) { return &st(i) == taker; });
      if (holder == drawOrder.end()) {
        pendingHeld.push_back(static_cast<int>(k));
        continue;
      }
      std::size_t at = static_cast<std::size_t>(holder - drawOrder.begin());
      insertAt(drawnBehindHolder(*h->status) ? at : at + 1, heldList[k]);
    }
    if (pendingHeld.size() == heldList.size()) {
      drawOrder.insert(drawOrder.end(), heldList.begin(), heldList.end());
      heldList.clear();
      break;
    }
    std::size_t kept = 0;  // the pending ones move up in place, in order
    for (int k : pendingHeld) heldList[kept++] = heldList[static_cast<std::size_t>(k)];
    heldList.resize(kept);
  }
}
