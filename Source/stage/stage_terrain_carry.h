// The terrain rows of the move script waiting to be written, in the order they fired. A
// frame writes a bounded number of cells; the rows past that wait for the next frames, a
// row larger than the allowance written over several. Each MOVE row waits at most once:
// one that fires again while it waits goes to the back, its whole rectangle to write anew,
// for the rows then ahead of it may write over its cells; when it waits alone, what it has
// written stands (so a large row that fires every frame is still written to its end).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class StageTerrainCarry {
 public:
  bool Empty() const { return head_ < 0; }
  // The first waiting row, and how many cells of its rectangle are written.
  std::int32_t Front() const { return head_; }
  std::int64_t Written() const { return written_[static_cast<std::size_t>(head_)]; }
  std::size_t Count() const { return count_; }

  // MOVE row `row` fired: it goes to the back, nothing of it written (unless it waits alone).
  void Push(std::size_t row) {
    if (row >= queued_.size()) {
      next_.resize(row + 1, -1);
      prev_.resize(row + 1, -1);
      written_.resize(row + 1, 0);
      queued_.resize(row + 1, 0);
    }
    const auto r = static_cast<std::int32_t>(row);
    if (queued_[row] && head_ == r && tail_ == r) return;
    if (queued_[row]) Unlink(r);
    queued_[row] = 1;
    written_[row] = 0;
    next_[row] = -1;
    prev_[row] = tail_;
    if (tail_ >= 0)
      next_[static_cast<std::size_t>(tail_)] = r;
    else
      head_ = r;
    tail_ = r;
    ++count_;
  }
  void Advance(std::int64_t cells) { written_[static_cast<std::size_t>(head_)] += cells; }
  void PopFront() {
    if (head_ >= 0) Unlink(head_);
  }

 private:
  void Unlink(std::int32_t r) {
    const auto i = static_cast<std::size_t>(r);
    const std::int32_t before = prev_[i], after = next_[i];
    if (before >= 0)
      next_[static_cast<std::size_t>(before)] = after;
    else
      head_ = after;
    if (after >= 0)
      prev_[static_cast<std::size_t>(after)] = before;
    else
      tail_ = before;
    queued_[i] = 0;
    --count_;
  }

  std::vector<std::int32_t> next_, prev_;  // the waiting rows, linked through the MOVE rows
  std::vector<std::int64_t> written_;
  std::vector<std::uint8_t> queued_;
  std::int32_t head_ = -1, tail_ = -1;
  std::size_t count_ = 0;
};
