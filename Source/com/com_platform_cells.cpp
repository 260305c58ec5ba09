// The platforms of a group by the rows and columns they span, and the stretches of cells
// the walks ask about.
#include "com/com_platform_cells.h"

#include <bit>
#include <functional>

#include "com/com_route_terrain.h"
#include "stage/stage.h"

using namespace ComRoute;

namespace {

// The segments kept at most before the stretches are found afresh.
constexpr std::size_t kMostHeld = std::size_t{1} << 22;

}  // namespace

void PlatformCells::Spans::Build(const std::vector<Box>& boxes, bool rows) {
  const auto from = [rows](const Box& b) { return rows ? b.row0 : b.col0; };
  const auto to = [rows](const Box& b) { return rows ? b.row1 : b.col1; };
  ends_.clear();
  for (const Box& b : boxes) ends_.push_back(from(b)), ends_.push_back(to(b));
  std::sort(ends_.begin(), ends_.end());
  ends_.erase(std::unique(ends_.begin(), ends_.end()), ends_.end());
  const std::size_t slots = ends_.size() > 1 ? ends_.size() - 1 : 1;
  for (leaves_ = 1; leaves_ < slots;) leaves_ <<= 1;
  const auto slotOf = [&](long long v) {
    return static_cast<std::size_t>(std::lower_bound(ends_.begin(), ends_.end(), v) - ends_.begin());
  };
  // Each box goes to the few nodes whose places make up its span; counted, then placed.
  first_.assign(2 * leaves_ + 1, 0);
  const auto place = [&](auto&& put) {
    for (std::size_t i = 0; i < boxes.size(); ++i)
      for (std::size_t l = slotOf(from(boxes[i])) + leaves_, r = slotOf(to(boxes[i])) + leaves_; l < r;
           l >>= 1, r >>= 1) {
        if (l & 1) put(l++, i);
        if (r & 1) put(--r, i);
      }
  };
  place([&](std::size_t node, std::size_t) { ++first_[node + 1]; });
  for (std::size_t k = 1; k < first_.size(); ++k) first_[k] += first_[k - 1];
  boxes_.resize(first_.back());
  std::vector<std::uint32_t> next(first_.begin(), first_.end() - 1);
  place([&](std::size_t node, std::size_t i) { boxes_[next[node]++] = static_cast<std::uint32_t>(i); });
}

void PlatformCells::Clear() {
  stage_ = nullptr;
  boxes_.clear();
  lines_.clear();
  belowLines_.clear();
  held_ = 0;
}

bool PlatformCells::Current(const Stage& st, int n) const { return For(st, n) && version_ == st.Ground().Version(); }

bool PlatformCells::Holds(const Stage& st, int n, Group group) const {
  // A group is every platform linked to its start through others, as the link goes both
  // ways: the group of any of its members is the same group.
  const auto start = static_cast<std::size_t>(group.start);
  return Current(st, n) && group.start >= 0 && start < listed_.size() && listed_[start] &&
         group_.boxHeight == group.boxHeight;
}

void PlatformCells::Build(const Stage& st, int n, const std::vector<bool>& listed, int widen, Group group) {
  Clear();
  stage_ = &st;
  count_ = n;
  group_ = group;
  listed_ = listed;
  const StageGroundIndex& ground = st.Ground();
  version_ = ground.Version();
  indexOf_.assign(static_cast<std::size_t>(n), 0);
  for (int j = 0; j < n && static_cast<std::size_t>(j) < listed.size(); ++j) {
    if (!listed[static_cast<std::size_t>(j)]) continue;
    const int w = AirWidth(st, j), d = AirDepth(st, j);
    if (w <= 0 || d <= 0) continue;
    const long long col = AirCol(st, j), row = AirRow(st, j);
    const StageGroundIndex::Heights h = ground.HeightsOf(static_cast<std::size_t>(j));
    indexOf_[static_cast<std::size_t>(j)] = static_cast<std::uint32_t>(boxes_.size());
    boxes_.push_back({j, col - widen, col + w + widen, row, row + d, 2.0 * (h.low + AirBase(st, j)),
                      2.0 * (h.high + AirBase(st, j))});
  }
  byRows_.Build(boxes_, true);
  byCols_.Build(boxes_, false);
}

// The boxes crossing the line that reach the stretch (of those that may lie below the bar,
// with `below`), by rank: 0 the highest number. At each place along the stretch where one
// starts or ends, the first two ranks of those over the cells from there on are the answer.
const std::vector<PlatformCells::Segment>& PlatformCells::SegmentsOf(const Key& key, bool below) {
  Lines& lines = below ? belowLines_ : lines_;
  const auto found = lines.find(key);
  if (found != lines.end()) return found->second;
  if (held_ > kMostHeld) {
    lines_.clear();
    belowLines_.clear();
    held_ = 0;
  }
  std::vector<Segment>& segments = lines[key];
  crossing_.clear();
  (key.alongRow ? byRows_ : byCols_).ForEachOver(key.across, [&](std::uint32_t i) {
    const Box& b = boxes_[i];
    const long long from = key.alongRow ? b.col0 : b.row0, to = key.alongRow ? b.col1 : b.row1;
    if (from <= key.last && to > key.first && (!below || b.top0 < belowBar_)) crossing_.push_back(i);
  });
  std::sort(crossing_.begin(), crossing_.end(), std::greater<>());
  ends_.clear();
  for (std::uint32_t rank = 0; rank < crossing_.size(); ++rank) {
    const Box& b = boxes_[crossing_[rank]];
    ends_.emplace_back(key.alongRow ? b.col0 : b.row0, rank * 2 + 1);
    ends_.emplace_back(key.alongRow ? b.col1 : b.row1, rank * 2);
  }
  std::sort(ends_.begin(), ends_.end());
  ranks_.assign((crossing_.size() + 63) / 64, 0);
  segments.push_back({LLONG_MIN, -1, -1});
  for (std::size_t k = 0; k < ends_.size();) {
    const long long at = ends_[k].first;
    for (; k < ends_.size() && ends_[k].first == at; ++k) {
      const std::uint32_t rank = ends_[k].second / 2;
      const std::uint64_t bit = std::uint64_t{1} << (rank % 64);
      if (ends_[k].second & 1) {
        ranks_[rank / 64] |= bit;
      } else {
        ranks_[rank / 64] &= ~bit;
      }
    }
    int top[2] = {-1, -1};
    int count = 0;
    for (std::size_t w = 0; w < ranks_.size() && count < 2; ++w)
      for (std::uint64_t bits = ranks_[w]; bits != 0 && count < 2; bits &= bits - 1)
        top[count++] = boxes_[crossing_[w * 64 + static_cast<std::size_t>(std::countr_zero(bits))]].id;
    // Below the bar a segment is the cells that the same boxes lie over.
    const Segment& last = segments.back();
    if (below || last.first != top[0] || last.second != top[1]) segments.push_back({at, top[0], top[1]});
  }
  held_ += segments.size();
  return segments;
}

PlatformCells::Run PlatformCells::RunAt(int col, int row, Stretch along, int exclude) {
  return RunOf(col, row, along, exclude, false);
}

PlatformCells::Run PlatformCells::RunOf(int col, int row, Stretch along, int exclude, bool below) {
  const long long at = along.alongRow ? col : row;
  // A cell off the stretch asks its whole line.
  if (at < along.first || at > along.last) along.first = LLONG_MIN, along.last = LLONG_MAX;
  // A short stretch is asked a few times at most: each asks the boxes crossing it.
  if (along.first != LLONG_MIN && along.last != LLONG_MAX && along.last - along.first < kShort) {
    int first = -1, second = -1;
    long long same = along.forward ? along.last + 1 - at : at - along.first + 1;
    (along.alongRow ? byRows_ : byCols_).ForEachOver(along.alongRow ? row : col, [&](std::uint32_t i) {
      const Box& b = boxes_[i];
      if (below && !(b.top0 < belowBar_)) return;
      const long long from = along.alongRow ? b.col0 : b.row0, to = along.alongRow ? b.col1 : b.row1;
      if (along.forward) {
        if (from > at) same = std::min(same, from - at);
        if (to > at) same = std::min(same, to - at);
      } else {
        if (from <= at) same = std::min(same, at - from + 1);
        if (to <= at) same = std::min(same, at - to + 1);
      }
      if (from > at || at >= to) return;
      if (b.id > first) {
        second = first;
        first = b.id;
      } else if (b.id > second) {
        second = b.id;
      }
    });
    return {first != exclude ? first : second, same};
  }
  const std::vector<Segment>& segments =
      SegmentsOf({along.alongRow ? row : col, along.first, along.last, along.alongRow}, below);
  const auto next =
      std::upper_bound(segments.begin(), segments.end(), at, [](long long v, const Segment& s) { return v < s.from; });
  const Segment& s = next[-1];
  // The cells up to the next segment, or back to this one's start; within the stretch.
  long long same = LLONG_MAX;
  if (along.forward) {
    if (next != segments.end()) same = next->from - at;
    if (along.last != LLONG_MAX) same = std::min(same, along.last + 1 - at);
  } else {
    if (s.from != LLONG_MIN) same = at - s.from + 1;
    if (along.first != LLONG_MIN) same = std::min(same, at - along.first + 1);
  }
  return {s.first != exclude ? s.first : s.second, same};
}
