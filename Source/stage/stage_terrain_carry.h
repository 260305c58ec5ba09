// The terrain rows of the move script waiting to be written, in batches. A row that fires
// joins the next batch, at its back; one that fires again while it waits there moves to
// the back, for its later firing writes the same cells over whatever fired in between.
// The batch being written is fixed when it starts: the rows that fire meanwhile wait for
// the next one, even those of the batch itself, so every batch is written to its end
// however often its rows fire. Written in order, batch after batch, the cells end as the
// rows' firings in order leave them.
// A row whose rectangle was written to its end and whose grids nothing changed since holds
// its values still: it is Intact, and need not be written again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class StageTerrainCarry {
 public:
  // MOVE row `row` fired: it joins the next batch.
  void Fire(std::size_t row) {
    if (row >= queued_.size()) {
      next_.resize(row + 1, -1);
      prev_.resize(row + 1, -1);
      queued_.resize(row + 1, 0);
      settled_.resize(row + 1, 0);
    }
    const auto r = static_cast<std::int32_t>(row);
    if (queued_[row]) Unlink(r);
    queued_[row] = 1;
    next_[row] = -1;
    prev_[row] = tail_;
    if (tail_ >= 0)
      next_[static_cast<std::size_t>(tail_)] = r;
    else
      head_ = r;
    tail_ = r;
  }

  bool Idle() const { return BatchDone() && head_ < 0; }
  bool BatchDone() const { return at_ >= batch_.size(); }
  // The row of the batch now being written, and how many cells of its rectangle are written.
  std::int32_t Current() const { return batch_[at_]; }
  std::int64_t Written() const { return written_; }
  void Advance(std::int64_t cells) { written_ += cells; }
  void Finish() {
    ++at_;
    written_ = 0;
  }

  // Cells of the grids of `target` (below 0 the main grids, else that air object's) took
  // new values; or any grid may have changed in another way.
  void Changed(int target) {
    const std::size_t t = Slot(target);
    if (t >= changes_.size()) changes_.resize(t + 1, 0);
    ++changes_[t];
  }
  void ChangedElsewhere() { ++elsewhere_; }
  // Row `row` (one that fired) wrote the whole of its rectangle in the grids of `target`.
  void Settled(std::size_t row, int target) { settled_[row] = Version(target); }
  bool Intact(std::size_t row, int target) const { return settled_[row] == Version(target); }

  // Starts the next batch (the one before must be done): the rows fired since the last
  // began, in the order they fired. The caller may drop rows from the list it is given,
  // keeping the order of the rest.
  std::vector<std::int32_t>& StartBatch() {
    batch_.clear();
    at_ = 0;
    written_ = 0;
    for (std::int32_t r = head_; r >= 0; r = next_[static_cast<std::size_t>(r)]) {
      batch_.push_back(r);
      queued_[static_cast<std::size_t>(r)] = 0;
    }
    head_ = tail_ = -1;
    return batch_;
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
  }

  static std::size_t Slot(int target) { return target < 0 ? 0 : static_cast<std::size_t>(target) + 1; }
  // Counts of the changes to a target's grids, never 0 (a row not yet settled holds 0).
  std::uint64_t Version(int target) const {
    const std::size_t t = Slot(target);
    return 1 + elsewhere_ + (t < changes_.size() ? changes_[t] : 0);
  }

  // The next batch, linked through the MOVE rows.
  std::vector<std::int32_t> next_, prev_;
  std::vector<std::uint8_t> queued_;
  std::int32_t head_ = -1, tail_ = -1;
  // The batch being written, from batch_[at_] on.
  std::vector<std::int32_t> batch_;
  std::size_t at_ = 0;
  std::int64_t written_ = 0;
  // Each target's changes, and for each row the version of its grids when it settled.
  std::vector<std::uint64_t> changes_;
  std::uint64_t elsewhere_ = 0;
  std::vector<std::uint64_t> settled_;
};
