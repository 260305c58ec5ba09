// The drawing order of a stage crowded with scenery is the order worked out by walking
// every character against every other: crowds of solid and free pieces, carried
// objects, ties of depth, boxes turned inside out and places that are no number, frame
// after frame as some of them move, against that walk written out here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <random>
#include <set>
#include <vector>

#include "bodies/harness_fixture.h"
#include "chara/back.h"
#include "chara/status.h"
#include "screen/screen_stage.h"
#include "sphere/hold_sphere.h"

namespace {

// A body box as the order reads it: across from x - 2 boxX, 2 boxWidth wide; in depth
// back to y - 2 boxDepth; in height from z to z + 2 boxHeight.
double leftOf(const Status& s) { return s.x - 2.0 * s.boxX; }
double rightOf(const Status& s) { return leftOf(s) + 2.0 * s.boxWidth; }
double topOf(const Status& s) { return s.z + 2.0 * s.boxHeight; }
double backOf(const Status& s) { return s.y - 2.0 * s.boxDepth; }
bool overlapAcross(const Status& a, const Status& b) { return leftOf(a) < rightOf(b) && rightOf(a) > leftOf(b); }
bool isHeld(const Chara* c) { return c->holdSphere != nullptr && c->holdSphere->taker != nullptr; }

// P stands within solid E's depth, or E lies wholly in front of P; each overlapping it across.
bool touches(const Status& p, const Status& e) { return p.y <= e.y && backOf(e) < p.y && overlapAcross(p, e); }
bool screenedBy(const Status& p, const Status& e) { return backOf(e) >= p.y && overlapAcross(p, e); }

// A stands behind B: nearer the back, overlapping across, and B reaches above A's feet; a
// pair missing a member is no pair.
bool behind(const Status* a, const Status* b) {
  return a != nullptr && b != nullptr && a->y < b->y && overlapAcross(*a, *b) && topOf(*b) > a->z;
}

// Steps 1 to 4 of the order, every character against every other (held ones aside).
std::vector<int> WalkedOrder(const std::vector<Chara*>& charas) {
  auto st = [&](int i) -> const Status& { return *charas[static_cast<std::size_t>(i)]->status; };
  std::set<double> depths;
  std::vector<int> order, depthList, unplaced;
  const int count = static_cast<int>(charas.size());
  bool solids = false;
  for (int i = 0; i < count; ++i) {
    const Status& n = st(i);
    if ((n.solid != 0 && n.solid != 1) || isHeld(charas[static_cast<std::size_t>(i)])) continue;
    if (n.solid == 0) {
      depths.insert(n.y);
      continue;
    }
    std::size_t at = 0;
    for (; at < order.size(); ++at) {
      const Status& e = st(order[at]);
      if (backOf(e) >= n.y || (backOf(n) <= e.y && backOf(e) < n.y && topOf(n) <= topOf(e))) break;
    }
    order.insert(order.begin() + static_cast<std::ptrdiff_t>(at), i);
    solids = true;
  }
  for (double depth : depths)
    for (int i = 0; i < count; ++i)
      if (st(i).solid == 0 && st(i).y == depth && !isHeld(charas[static_cast<std::size_t>(i)])) depthList.push_back(i);
  for (int index : depthList) {
    if (!solids) {
      order.push_back(index);
      continue;
    }
    const Status& p = st(index);
    const Status* carried = p.takeStatus;
    int state = 0;
    for (std::size_t at = 0; at < order.size(); ++at) {
      const Status& e = st(order[at]);
      if (e.solid != 1 || !(touches(p, e) || (carried && touches(*carried, e)))) continue;
      state = 1;
      if (topOf(p) <= topOf(e)) {
        order.insert(order.begin() + static_cast<std::ptrdiff_t>(at), index);
        state = 2;
        break;
      }
    }
    if (state == 0) {
      for (std::size_t at = 0; at < order.size(); ++at) {
        const Status& e = st(order[at]);
        if (e.solid != 1 || !(screenedBy(p, e) || (carried && screenedBy(*carried, e)))) continue;
        if (topOf(e) > p.z) {
          order.insert(order.begin() + static_cast<std::ptrdiff_t>(at), index);
          state = 2;
          break;
        }
      }
    }
    if (state == 1) order.push_back(index);
    if (state == 0) unplaced.push_back(index);
  }
  std::size_t lastIndex = order.size();
  for (auto q = unplaced.rbegin(); q != unplaced.rend(); ++q) {
    const Status* a = &st(*q);
    bool placed = false;
    for (std::size_t at = 0; at < order.size(); ++at) {
      const Status* b = &st(order[at]);
      if (b->solid != 0) continue;
      if (behind(a, b) || behind(a->takeStatus, b) || behind(a, b->takeStatus) ||
          behind(a->takeStatus, b->takeStatus)) {
        order.insert(order.begin() + static_cast<std::ptrdiff_t>(at), *q);
        lastIndex = at;
        placed = true;
        break;
      }
    }
    if (!placed) order.insert(order.begin() + static_cast<std::ptrdiff_t>(std::min(lastIndex, order.size())), *q);
  }
  return order;
}

class SceneryDrawOrder : public HarnessTest {
 protected:
  void TearDown() override {
    Clear();
    HarnessTest::TearDown();
  }
  void Clear() {
    CScreenStage& s = *h->screen;
    for (Chara* c : s.charas)
      if (c->holdSphere) c->holdSphere->taker = nullptr;
    for (Chara* c : s.charas) delete c;
    s.charas.clear();
  }

  // A crowd of `count` pieces along `span` pixels: solids, free ones, a few of another
  // kind, carried objects, some held; depths on a few rows so that many tie.
  void Crowd(int count, double span, bool oddities) {
    Clear();
    CScreenStage& s = *h->screen;
    std::uniform_real_distribution<double> along(0, span);
    std::uniform_int_distribution<int> pick(0, 99);
    for (int i = 0; i < count; ++i) {
      auto* c = new Back(nullptr, nullptr, nullptr, nullptr, i, 0, 0, 0, 0, BackDrawSprite, 0, 0, 0, 0, 0, 0);
      s.charas.push_back(c);
      Shape(*c->status, along, pick, oddities);
    }
    for (int i = 0; i < count; ++i) {
      Chara* c = s.charas[static_cast<std::size_t>(i)];
      const int roll = pick(random_);
      if (roll < 8) c->status->takeStatus = s.charas[static_cast<std::size_t>(pick(random_) * count / 100)]->status;
      if (roll >= 95) {
        c->holdSphere = new HoldSphere(c->status);
        c->holdSphere->taker = s.charas[static_cast<std::size_t>(pick(random_) * count / 100)]->status;
      }
    }
  }

  void Shape(Status& st, std::uniform_real_distribution<double>& along, std::uniform_int_distribution<int>& pick,
             bool oddities) {
    const int kind = pick(random_);
    st.solid = static_cast<short>(kind < 45 ? 1 : kind < 97 ? 0 : 2);
    st.x = std::round(along(random_));
    st.y = 300 + 8 * (pick(random_) % 12);
    st.z = pick(random_) % 3 == 0 ? pick(random_) : 0;
    st.boxX = static_cast<short>(pick(random_) % 16);
    st.boxWidth = static_cast<short>(4 + pick(random_) % 40);
    st.boxDepth = static_cast<short>(pick(random_) % 12);
    st.boxHeight = static_cast<short>(pick(random_) % 60);
    if (!oddities) return;
    const int odd = pick(random_);
    if (odd < 3) st.boxWidth = static_cast<short>(-st.boxWidth);  // inside out
    if (odd == 3) st.boxWidth = 30000;                            // across the whole street
    if (odd == 4) st.x = std::numeric_limits<double>::infinity();
    if (odd == 5) st.y = std::numeric_limits<double>::quiet_NaN();
    if (odd == 6) st.x = std::numeric_limits<double>::quiet_NaN();
    if (odd == 7) st.y = -0.0;
    if (odd == 8) st.y = 0.0;
  }

  // The built order has the walked one as its first part (held ones come after or
  // between, in step 5); each frame some pieces move, some go solid or free.
  void CheckFrames(int frames, double span) {
    CScreenStage& s = *h->screen;
    std::uniform_int_distribution<int> pick(0, 99);
    for (int f = 0; f < frames; ++f) {
      SCOPED_TRACE(f);
      std::vector<int> built;
      s.BuildDrawOrder();
      for (int i : s.drawOrder)
        if (!isHeld(s.charas[static_cast<std::size_t>(i)])) built.push_back(i);
      ASSERT_EQ(built, WalkedOrder(s.charas));
      for (Chara* c : s.charas) {
        const int roll = pick(random_);
        if (roll < 5) c->status->x += pick(random_) - 50;
        if (roll == 5) c->status->y += 8;
        if (roll == 6) c->status->solid = static_cast<short>(1 - std::min<short>(c->status->solid, 1));
        if (roll == 7 && f % 3 == 0) c->status->x = span * pick(random_) / 100;
      }
    }
  }

  std::mt19937 random_{53};
};

TEST_F(SceneryDrawOrder, CrowdsOrderAsTheWalk) {
  struct Case {
    int count;
    double span;
    bool oddities;
  };
  // A narrow crowd (everything overlaps), a long street, and both with odd boxes.
  for (const Case& c : {Case{120, 200, false}, Case{600, 8000, false}, Case{200, 300, true}, Case{600, 6000, true}}) {
    SCOPED_TRACE(testing::Message() << c.count << " over " << c.span << (c.oddities ? ", odd" : ""));
    Crowd(c.count, c.span, c.oddities);
    CheckFrames(6, c.span);
  }
}

}  // namespace
