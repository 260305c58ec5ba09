// The drawing order of a frame, worked out anew from the characters' places and body
// boxes: solid objects among themselves, free characters against them and against each
// other, and held characters just behind or in front of whoever holds them. A stage may
// hold a thousand pieces of scenery: a character is tested only against those its box
// reaches across, and the still solids keep their order from frame to frame.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <utility>
#include <vector>

#include "chara/chara.h"
#include "chara/status.h"
#include "screen/screen_stage.h"
#include "screens/overlay/draw_boxes.h"
#include "sphere/hold_sphere.h"

namespace {

using namespace DrawBoxes;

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

// Those whose box reaches across [left, right): a sorted list of left edges, searched
// between the query's right edge and its left edge less the widest box, and the boxes no
// such search finds (not finite, inverted, or very wide) always. It finds a superset of
// the boxes that overlap: the callers test each one exactly.
class AcrossIndex {
 public:
  void Clear() {
    byLeft_.clear();
    always_.clear();
    widest_ = 0;
  }
  void Add(double left, double right, int id) {
    const double width = right - left;
    if (!std::isfinite(left) || !std::isfinite(right) || !(width >= 0) || width > kWidest) {
      always_.push_back(id);
      return;
    }
    widest_ = std::max(widest_, width);
    const Entry e{left, id};
    byLeft_.insert(std::upper_bound(byLeft_.begin(), byLeft_.end(), e), e);
  }
  // Appends the ids that may overlap [left, right); false when any may (a query that is
  // not finite): the caller then tests them all.
  bool Find(double left, double right, std::vector<int>& out) const {
    if (!std::isfinite(left) || !std::isfinite(right)) return false;
    out.insert(out.end(), always_.begin(), always_.end());
    // A box overlapping has its left edge before `right` and its right edge, at most the
    // widest width on, after `left`; the margin covers the rounding of the edges.
    const double from = left - widest_ - 1.0 - std::abs(left) * 1e-9;
    auto it = std::upper_bound(byLeft_.begin(), byLeft_.end(), Entry{from, std::numeric_limits<int>::max()});
    for (; it != byLeft_.end() && it->left < right; ++it) out.push_back(it->id);
    return true;
  }

 private:
  static constexpr double kWidest = 4096;
  struct Entry {
    double left;
    int id;
    bool operator<(const Entry& o) const { return left < o.left || (left == o.left && id < o.id); }
  };
  std::vector<Entry> byLeft_;
  std::vector<int> always_;
  double widest_ = 0;
};

// The candidates of `index` that may overlap `s` or `carried` across, each once, sorted by
// `rank`; false when every one must be tried.
template <class Rank>
bool candidatesFor(const AcrossIndex& index, const Status& s, const Status* carried, std::vector<int>& out, Rank rank) {
  out.clear();
  if (!index.Find(leftEdge(s), rightEdge(s), out)) return false;
  if (carried && !index.Find(leftEdge(*carried), rightEdge(*carried), out)) return false;
  std::sort(out.begin(), out.end(), [&](int a, int b) { return rank(a) < rank(b) || (rank(a) == rank(b) && a < b); });
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return true;
}

// The solid objects' order of step 1 is worked out again only from the first solid that
// changed its place or box since the last frame: still scenery keeps its order.
struct SolidKey {
  std::int64_t index;
  double y, depth, z, height;
  bool operator==(const SolidKey& o) const { return std::memcmp(this, &o, sizeof *this) == 0; }
};
static_assert(sizeof(SolidKey) == 40);

struct SolidOrderCache {
  std::vector<SolidKey> keys;  // the solids of the last build, in index order
  std::size_t kept = 0;        // how many of them `order` was taken after
  std::vector<int> order;
};

// Work lists kept between frames so that a frame allocates nothing.
struct OrderWork {
  SolidOrderCache solids;
  std::vector<SolidKey> keys;
  std::vector<std::pair<double, int>> depths;
  AcrossIndex solidIndex;
  AcrossIndex freeIndex;
  std::vector<int> rankOf;               // a solid's place among the solids, by chara index
  std::vector<std::vector<int>> before;  // the free characters put before each solid
  std::vector<int> after;                // and after them all
  std::vector<int> solidOrder;           // the solids in their order, while the rest join them
  std::vector<int> found;
  // The order as a list with labels that grow along it (step 4's insertions).
  std::vector<int> next, prev;
  std::vector<std::uint64_t> label;
};

OrderWork& work() {
  static OrderWork w;
  return w;
}

constexpr std::uint64_t kLabelGap = std::uint64_t{1} << 32;

}  // namespace

void CScreenStage::BuildDrawOrder() {
  drawDepths.clear();
  heldList.clear();
  depthList.clear();
  drawOrder.clear();
  unplacedList.clear();
  OrderWork& w = work();
  auto st = [this](int i) -> const Status& { return *charas[static_cast<std::size_t>(i)]->status; };
  const int count = static_cast<int>(charas.size());

  // 1. Held characters aside, free ones by depth, solid objects among themselves: each
  // solid before the first one already placed that stands wholly in front of it, or that
  // it lies within and does not rise above.
  hasSolids = false;
  w.keys.clear();
  w.depths.clear();
  bool unorderedDepth = false;
  for (int i = 0; i < count; ++i) {
    const Status& n = st(i);
    if (n.solid != 0 && n.solid != 1) continue;
    if (heldBy(charas[static_cast<std::size_t>(i)])) {
      heldList.push_back(i);
    } else if (n.solid == 0) {
      w.depths.emplace_back(n.y, i);
      unorderedDepth = unorderedDepth || std::isnan(n.y);
    } else {
      w.keys.push_back({i, n.y, static_cast<double>(n.boxDepth), n.z, static_cast<double>(n.boxHeight)});
      hasSolids = true;
    }
  }
  SolidOrderCache& cache = w.solids;
  std::size_t same = 0;
  while (same < w.keys.size() && same < cache.keys.size() && w.keys[same] == cache.keys[same]) ++same;
  std::size_t from = 0;
  if (same >= cache.kept) {
    drawOrder = cache.order;
    from = cache.kept;
  }
  for (std::size_t k = from; k < w.keys.size(); ++k) {
    if (k == same) cache.order = drawOrder;
    const int i = static_cast<int>(w.keys[k].index);
    const Status& n = st(i);
    std::size_t at = 0;
    for (; at < drawOrder.size(); ++at) {
      const Status& e = st(drawOrder[at]);
      if (backOf(e) >= n.y || (backOf(n) <= e.y && backOf(e) < n.y && topOf(n) <= topOf(e))) break;
    }
    drawOrder.insert(drawOrder.begin() + static_cast<std::ptrdiff_t>(at), i);
  }
  if (same >= w.keys.size()) cache.order = drawOrder;
  cache.kept = std::min(same, w.keys.size());
  cache.keys.swap(w.keys);

  // 2. Free characters far to near; at one depth in index order. A depth that is no number
  // has no place among the others: the set of depths is then walked as it stands.
  if (!unorderedDepth) {
    std::stable_sort(
        w.depths.begin(), w.depths.end(),
        [](const std::pair<double, int>& a, const std::pair<double, int>& b) { return a.first < b.first; });
    for (const auto& d : w.depths) depthList.push_back(d.second);
  } else {
    for (const auto& d : w.depths) drawDepths.insert(d.first);
    for (double depth : drawDepths)
      for (int i = 0; i < count; ++i) {
        const Status& p = st(i);
        if (p.solid == 0 && p.y == depth && !heldBy(charas[static_cast<std::size_t>(i)])) depthList.push_back(i);
      }
  }

  // 3. Against the solid objects: before the first one it stands on or within and does
  // not rise above, else before the first one wholly in front that hides it, else after
  // them all when it touched one, else placed in step 4. Only the solids that overlap it
  // across (or what it carries) can touch or hide it.
  if (!hasSolids) {
    drawOrder.insert(drawOrder.end(), depthList.begin(), depthList.end());
  } else {
    const std::size_t solids = drawOrder.size();
    w.rankOf.assign(static_cast<std::size_t>(count), -1);
    w.solidIndex.Clear();
    for (std::size_t r = 0; r < solids; ++r) {
      const int i = drawOrder[r];
      w.rankOf[static_cast<std::size_t>(i)] = static_cast<int>(r);
      w.solidIndex.Add(leftEdge(st(i)), rightEdge(st(i)), i);
    }
    if (w.before.size() < solids) w.before.resize(solids);
    for (std::size_t r = 0; r < solids; ++r) w.before[r].clear();
    w.after.clear();
    const auto rank = [&w](int i) { return w.rankOf[static_cast<std::size_t>(i)]; };
    for (int index : depthList) {
      const Status& p = st(index);
      const Status* carried = p.takeStatus;
      if (!candidatesFor(w.solidIndex, p, carried, w.found, rank)) {
        w.found.assign(drawOrder.begin(), drawOrder.begin() + static_cast<std::ptrdiff_t>(solids));
      }
      drawState = 0;
      for (int i : w.found) {
        const Status& e = st(i);
        if (e.solid != 1 || !(touches(p, e) || (carried && touches(*carried, e)))) continue;
        drawState = 1;
        if (topOf(p) <= topOf(e)) {
          w.before[static_cast<std::size_t>(rank(i))].push_back(index);
          drawState = 2;
          break;
        }
      }
      if (drawState == 0) {
        for (int i : w.found) {
          const Status& e = st(i);
          if (e.solid != 1 || !(screenedBy(p, e) || (carried && screenedBy(*carried, e)))) continue;
          if (topOf(e) > p.z) {
            w.before[static_cast<std::size_t>(rank(i))].push_back(index);
            drawState = 2;
            break;
          }
        }
      }
      if (drawState == 1) w.after.push_back(index);
      if (drawState == 0) unplacedList.push_back(index);
    }
    w.solidOrder.assign(drawOrder.begin(), drawOrder.begin() + static_cast<std::ptrdiff_t>(solids));
    drawOrder.clear();
    for (std::size_t r = 0; r < solids; ++r) {
      drawOrder.insert(drawOrder.end(), w.before[r].begin(), w.before[r].end());
      drawOrder.push_back(w.solidOrder[r]);
    }
    drawOrder.insert(drawOrder.end(), w.after.begin(), w.after.end());
  }

  // 4. The characters no solid object placed, nearest first: before the first free one
  // they stand behind, else just before the one placed before them (at the end for the
  // first). The order is a list whose labels grow along it, so that the first of the
  // candidates is the one of least label; only the free ones that overlap it across (or
  // what one of them carries) can stand in front.
  if (!unplacedList.empty()) {
    const std::size_t slots = static_cast<std::size_t>(count) + 1;
    const int head = count;  // the list's ends
    w.next.assign(slots, head);
    w.prev.assign(slots, head);
    w.label.assign(slots, 0);
    w.freeIndex.Clear();
    int last = head;
    std::uint64_t l = 0;
    const auto indexFree = [&](int i) {
      const Status& b = st(i);
      if (b.solid != 0) return;
      w.freeIndex.Add(leftEdge(b), rightEdge(b), i);
      if (b.takeStatus) w.freeIndex.Add(leftEdge(*b.takeStatus), rightEdge(*b.takeStatus), i);
    };
    for (int i : drawOrder) {
      w.next[static_cast<std::size_t>(last)] = i;
      w.prev[static_cast<std::size_t>(i)] = last;
      w.label[static_cast<std::size_t>(i)] = l += kLabelGap;
      last = i;
      indexFree(i);
    }
    w.next[static_cast<std::size_t>(last)] = head;
    w.prev[static_cast<std::size_t>(head)] = last;
    const auto relabel = [&] {
      std::uint64_t v = 0;
      for (int i = w.next[static_cast<std::size_t>(head)]; i != head; i = w.next[static_cast<std::size_t>(i)])
        w.label[static_cast<std::size_t>(i)] = v += kLabelGap;
    };
    // Puts `i` before `at` (the head: at the end).
    const auto insertBefore = [&](int i, int at) {
      const int before = w.prev[static_cast<std::size_t>(at)];
      const std::uint64_t low = before == head ? 0 : w.label[static_cast<std::size_t>(before)];
      const std::uint64_t high = at == head ? low + 2 * kLabelGap : w.label[static_cast<std::size_t>(at)];
      w.next[static_cast<std::size_t>(before)] = i;
      w.prev[static_cast<std::size_t>(i)] = before;
      w.next[static_cast<std::size_t>(i)] = at;
      w.prev[static_cast<std::size_t>(at)] = i;
      if (high - low >= 2) {
        w.label[static_cast<std::size_t>(i)] = low + (high - low) / 2;
      } else {
        relabel();
      }
    };
    const auto label = [&w](int i) { return w.label[static_cast<std::size_t>(i)]; };
    int lastPlaced = head;
    for (auto q = unplacedList.rbegin(); q != unplacedList.rend(); ++q) {
      const Status* a = &st(*q);
      const Status* aCarried = a->takeStatus;
      placedFlag = false;
      if (!candidatesFor(w.freeIndex, *a, aCarried, w.found, label)) {
        w.found.clear();
        for (int i = w.next[static_cast<std::size_t>(head)]; i != head; i = w.next[static_cast<std::size_t>(i)])
          w.found.push_back(i);
      }
      for (int i : w.found) {
        const Status* b = &st(i);
        if (b->solid != 0) continue;
        const Status* bCarried = b->takeStatus;
        if (behind(a, b) || behind(aCarried, b) || behind(a, bCarried) || behind(aCarried, bCarried)) {
          insertBefore(*q, i);
          placedFlag = true;
          break;
        }
      }
      if (!placedFlag) insertBefore(*q, lastPlaced);
      lastPlaced = *q;
      indexFree(*q);
    }
    drawOrder.clear();
    for (int i = w.next[static_cast<std::size_t>(head)]; i != head; i = w.next[static_cast<std::size_t>(i)])
      drawOrder.push_back(i);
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
      const std::size_t place = drawnBehindHolder(*h->status) ? at : at + 1;
      drawOrder.insert(drawOrder.begin() + static_cast<std::ptrdiff_t>(place), heldList[k]);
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
