// The platforms of a group by the lines of cells they cross.
#include "com/com_platform_cells.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <functional>

#include "com/com_route_terrain.h"
#include "stage/stage.h"

using namespace ComRoute;

namespace {

// The lines kept at most, in entries and segments, before they are found afresh.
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
  held_ = 0;
}

void PlatformCells::Build(const Stage& st, int n, const std::vector<bool>& listed, int widen) {
  Clear();
  stage_ = &st;
  count_ = n;
  for (int j = 0; j < n && static_cast<std::size_t>(j) < listed.size(); ++j) {
    if (!listed[static_cast<std::size_t>(j)]) continue;
    const int w = AirWidth(st, j), d = AirDepth(st, j);
    if (w <= 0 || d <= 0) continue;
    const long long col = AirCol(st, j), row = AirRow(st, j);
    boxes_.push_back({j, col - widen, col + w + widen, row, row + d});
  }
  byRows_.Build(boxes_, true);
  byCols_.Build(boxes_, false);
}

PlatformCells::Line& PlatformCells::LineOf(int col, int row, bool alongRow) {
  const long long across = alongRow ? row : col;
  const long long key = across * 2 + (alongRow ? 1 : 0);
  const auto found = lines_.find(key);
  if (found != lines_.end()) return found->second;
  if (held_ > kMostHeld) {
    lines_.clear();
    held_ = 0;
  }
  Line& line = lines_[key];
  // The boxes crossing the line, highest number first.
  crossing_.clear();
  (alongRow ? byRows_ : byCols_).ForEachOver(across, [&](std::uint32_t i) { crossing_.push_back(i); });
  std::sort(crossing_.begin(), crossing_.end(), std::greater<>());
  for (const std::uint32_t i : crossing_) {
    const Box& b = boxes_[i];
    line.entries.push_back({b.id, alongRow ? b.col0 : b.row0, alongRow ? b.col1 : b.row1});
  }
  // The runs: at each end of a box, the two highest of those over the cells from there on.
  // A box is known by its rank on the line (0 the highest), the boxes over a cell by a set
  // of ranks whose first two are the answer.
  ends_.clear();
  for (std::uint32_t rank = 0; rank < line.entries.size(); ++rank) {
    ends_.emplace_back(line.entries[rank].from, rank * 2 + 1);
    ends_.emplace_back(line.entries[rank].to, rank * 2);
  }
  std::sort(ends_.begin(), ends_.end());
  over_.assign((line.entries.size() + 63) / 64, 0);
  line.segments.push_back({LLONG_MIN, -1, -1});
  for (std::size_t k = 0; k < ends_.size();) {
    const long long at = ends_[k].first;
    for (; k < ends_.size() && ends_[k].first == at; ++k) {
      const std::uint32_t rank = ends_[k].second / 2;
      const std::uint64_t bit = std::uint64_t{1} << (rank % 64);
      if (ends_[k].second & 1) {
        over_[rank / 64] |= bit;
      } else {
        over_[rank / 64] &= ~bit;
      }
    }
    int top[2] = {-1, -1};
    int found = 0;
    for (std::size_t w = 0; w < over_.size() && found < 2; ++w)
      for (std::uint64_t bits = over_[w]; bits != 0 && found < 2; bits &= bits - 1)
        top[found++] = line.entries[w * 64 + static_cast<std::size_t>(std::countr_zero(bits))].id;
    const Segment& last = line.segments.back();
    if (last.first != top[0] || last.second != top[1]) line.segments.push_back({at, top[0], top[1]});
  }
  held_ += line.entries.size() + line.segments.size() + 1;
  return line;
}

PlatformCells::Run PlatformCells::RunAt(int col, int row, bool alongRow, int exclude) {
  const Line& line = LineOf(col, row, alongRow);
  const long long at = alongRow ? col : row;
  const auto next = std::upper_bound(line.segments.begin(), line.segments.end(), at,
                                     [](long long v, const Segment& s) { return v < s.from; });
  const Segment& s = next[-1];
  return {s.from, next == line.segments.end() ? LLONG_MAX : next->from, s.first != exclude ? s.first : s.second};
}
