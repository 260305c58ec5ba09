// Speed of the fighters' bodies on the versus stage that has air objects and water:
//  - the body update of one fighter-frame (countdown, floor hazards, body box, forces,
//    the move against the terrain, the stage edges, the move and the pose) for eight
//    walking fighters, against the same bodies (recorded from the update's first frames)
//    each moved by its velocity and reading the ground by the rule (the main grid, then
//    every air object in turn) under each of its three footprint columns; the target is
//    50 us a fighter-frame or less in an optimised build;
//  - the ground query with 0, 4 and 16 air objects, against a plain grid lookup, over a
//    row of distinct cells.
// Allocations made inside the move against the terrain after the first frame are counted
// (allocs_in_move, which must stay 0). Without the game folder's data set the benchmarks
// stop with an error rather than time an empty stage.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

#include "bench_harness.h"
#include "bench_ratios.h"
#include "chara/human.h"
#include "chara/status.h"
#include "engine/inputconvert.h"
#include "stage/stage.h"
#include "support/body_harness.h"

namespace {
std::atomic<bool> g_countAllocs{false};
std::atomic<long> g_allocs{0};
}  // namespace

// Every allocation of this program passes here, so the move can be watched for them. Kept
// out of line, as the deletes are: inlined, the compiler pairs the malloc it sees with the
// delete and takes them for a mismatch.
[[gnu::noinline]] void* operator new(std::size_t n) {
  if (g_countAllocs.load(std::memory_order_relaxed)) g_allocs.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// Targets (measured in the optimised build, pinned to one core of a busy machine, the two
// sides in turns):
//  - the body update makes about 50 ground queries a fighter-frame: the move against the
//    terrain probes the footprint at the start and at its three final places, each probe
//    reading the two edges at every column boundary under the foot and the stand column's
//    height, slope and floor, then the ground on the way and the floor under the feet; the
//    floor hazards read four more. The reference makes three, by the rule (a walk of the
//    stage's five air objects each), beside the move. Measured 20 to 25 times the
//    reference; by instructions 22.5 (8,760 against 389 a fighter-frame), and 20.6 for
//    the build of 2026-12-15 (8,020). The reference once used the game's own query on
//    fighters it moved off the stage, where a query is cheapest; against this one the
//    target is 30. With a character's own queries (GroundHeightFor, GroundSlopeFor,
//    GroundFloorFor, GroundAtFor) going through the index's whole walk again, as they all
//    did before the main grid answered at once, it reads 33 to 34;
//  - a ground query over no air object reads the square of the terrain index the cell lies
//    in (whether an object's own cell lies over it) and then the main grid's cell, behind
//    one call: measured 3.6 to 3.9 times a plain grid lookup (5.2 to 5.5 while the core's
//    other thread was busy), and 3.6 to 5.4 on two otherwise idle cores of a machine with
//    one thread a core; target 6.5. Through the index's whole walk, as before the main
//    grid answered at once, it reads 11 to 15.
const RatioRegistration kBodyRatio({"body update / move and ground", "BM_BodyUpdate", "BM_BodyReference", 30});
const RatioRegistration kGroundRatio({"ground query, no air / grid lookup", "BM_GroundHeightFor/0", "BM_GridLookup",
                                      6.5});

// Fighters turn round every 120 frames so they keep crossing the stage.
void Steer(harness::BodyHarness& h, int frame) {
  if (frame % 120 != 0) return;
  for (Human* f : h.fighters) f->inputconvert->xHold = static_cast<short>(-f->inputconvert->xHold);
}

// One fighter-frame of a walking body as the update met it: where it stood, its velocity
// once the terrain and the stage edges had cut it, and its foot and body sizes.
struct BodySample {
  double x, y, z, moveX, moveY, moveZ;
  double footWidth;
  std::int32_t boxHeight;
};

// One frame of the body update for every fighter; `watch` counts the allocations of the
// move against the terrain, and `record` (when not null) takes each body before it moves.
void UpdateBodies(harness::BodyHarness& h, int frame, bool watch, std::vector<BodySample>* record) {
  Stage& st = *h.stage;
  Steer(h, frame);
  for (Human* f : h.fighters) {
    Status* s = f->status;
    f->CountDown();
    st.ApplyFloorHazards(s);
    f->SetBodyBox();
    f->ApplyForces();
    g_countAllocs.store(watch, std::memory_order_relaxed);
    st.MoveChara(s, 0);
    g_countAllocs.store(false, std::memory_order_relaxed);
    st.StopAtStageEdges(s, f->inputconvert);
    if (record)
      record->push_back(
          {s->x, s->y, s->z, s->moveX, s->moveY, s->moveZ, static_cast<double>(s->footWidth), s->boxHeight});
    f->Move();
    f->ChoosePose();
  }
}

// The bodies of the first 240 frames of the update (two crossings), recorded when the
// harness is made; the reference goes through them in turn.
constexpr int kTraceFrames = 240;
std::vector<BodySample>& Trace() {
  static std::vector<BodySample> trace;
  return trace;
}

// The harness on the versus stage with eight fighters, made once from the game folder.
harness::BodyHarness& Versus() {
  static harness::BodyHarness* h = [] {
    auto* made = bench::EightFighters(2, "Stages/DuelStage2", nullptr);
    // Walking fighters: a few frames of play put them in their walk.
    made->beforeAction = [](harness::BodyHarness& hh, int) {
      for (std::size_t i = 0; i < hh.fighters.size(); ++i) hh.fighters[i]->inputconvert->xHold = i % 2 ? -1 : 1;
    };
    made->Step(4);
    if (made->stage && made->stage->mapWidth > 0)
      for (int frame = 0; frame < kTraceFrames; ++frame) UpdateBodies(*made, frame, false, &Trace());
    return made;
  }();
  return *h;
}

// The game folder's versus stage was not read (its data set not built): nothing to time.
bool Missing(benchmark::State& state, const Stage* st) {
  if (st && st->mapWidth > 0 && st->mapDepth > 0) return false;
  state.SkipWithError("the versus stage did not load: build the data set first");
  return true;
}

int Column(const Stage& st, double v) { return static_cast<int>(v / 16) + st.outsideLeft - (v < 0 ? 1 : 0); }
int RowOf(const Stage& st, double y) { return st.mapDepth - 1 - static_cast<int>((406 - y) / 4); }

// The ground height of a cell for a body, as the rule finds it: the main grid's cell (the
// outside height beyond it), then every air object over the cell, in turn, whose
// underside lies below the top of the body, its surface there winning when higher.
std::int32_t RuleGround(const Stage& st, std::int32_t col, std::int32_t row, double z, std::int32_t bodyHeight) {
  const double top = z + 2.0 * bodyHeight + st.verticalSlack;
  std::int32_t best = 512;
  if (col >= 0 && col < st.mapWidth && row >= 0 && row < st.mapDepth)
    best = st.heightMap[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
  for (std::size_t i = 0; i < st.airObjectHeightMaps.size(); ++i) {
    const Grid16& g = st.airObjectHeightMaps[i];
    const std::int32_t c0 = st.airObjectCol[i], r0 = st.airObjectRow[i];
    if (col < c0 || static_cast<std::uint32_t>(col) >= static_cast<std::uint32_t>(c0 + static_cast<int>(g.Width())) ||
        row < r0 || static_cast<std::uint32_t>(row) >= static_cast<std::uint32_t>(r0 + static_cast<int>(g.size())))
      continue;
    if (!(2.0 * st.airObjectBase[i] < top)) continue;
    const std::int32_t surface =
        g[static_cast<std::size_t>(row - r0)][static_cast<std::size_t>(col - c0)] + st.airObjectBase[i];
    if (surface > best) best = surface;
  }
  return best;
}

void BM_BodyUpdate(benchmark::State& state) {
  harness::BodyHarness& h = Versus();
  if (Missing(state, h.stage)) return;
  int frame = 0;
  bool first = true;
  for (auto _ : state) {
    UpdateBodies(h, frame++, !first, nullptr);
    first = false;
    benchmark::ClobberMemory();
  }
  const auto fighterFrames = static_cast<double>(state.iterations()) * static_cast<double>(h.fighters.size());
  state.counters["per_fighter_frame"] =
      benchmark::Counter(fighterFrames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs_in_move"] = static_cast<double>(g_allocs.load());
}
BENCHMARK(BM_BodyUpdate);

// The bodies the update met, eight a frame as there: each moves by its velocity and reads
// the ground, by the rule, under the three columns of its footprint. The fighters
// themselves are left as they are.
void BM_BodyReference(benchmark::State& state) {
  harness::BodyHarness& h = Versus();
  if (Missing(state, h.stage)) return;
  const Stage& st = *h.stage;
  const std::vector<BodySample>& trace = Trace();
  std::size_t next = 0;
  long sum = 0;
  for (auto _ : state) {
    for (std::size_t k = 0; k < h.fighters.size(); ++k) {
      const BodySample& b = trace[next];
      next = next + 1 == trace.size() ? 0 : next + 1;
      const double x = b.x + b.moveX, y = b.y + b.moveY, z = b.z + b.moveZ;
      const int row = RowOf(st, y);
      sum += RuleGround(st, Column(st, x), row, z, b.boxHeight);
      sum += RuleGround(st, Column(st, x + b.footWidth), row, z, b.boxHeight);
      sum += RuleGround(st, Column(st, x + 2 * b.footWidth - 0.0001), row, z, b.boxHeight);
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_BodyReference);

// The versus stage with `n` copies of its first air object spread over the grid.
Stage& WithAirObjects(int n) {
  Versus();
  static Stage* st = new Stage(2, 0, true, false);
  static const Stage* model = new Stage(2, 0, true, false);
  const std::size_t count = model->airObjectCol.empty() ? 0 : static_cast<std::size_t>(n);
  const auto repeat = [count](auto& v, const auto& from) {
    v.clear();
    if (count > 0) v.assign(count, from.front());
  };
  repeat(st->airObjectCol, model->airObjectCol);
  repeat(st->airObjectRow, model->airObjectRow);
  repeat(st->airObjectBase, model->airObjectBase);
  {
    Stage::TerrainEdit edit = st->EditTerrain();
    repeat(edit.airHeights, model->airObjectHeightMaps);
    repeat(edit.airSlopes, model->airObjectSlopeMaps);
    repeat(edit.airFloors, model->airObjectFloorMaps);
  }
  for (std::size_t i = 0; i < count; ++i) {
    st->airObjectCol[i] = static_cast<std::int16_t>((3 * i) % static_cast<std::size_t>(st->mapWidth - 6));
    st->airObjectRow[i] = static_cast<std::int16_t>((5 * i) % static_cast<std::size_t>(st->mapDepth - 4));
  }
  st->TerrainChanged();
  return *st;
}

void BM_GroundHeightFor(benchmark::State& state) {
  Stage& st = WithAirObjects(static_cast<int>(state.range(0)));
  if (Missing(state, &st)) return;
  Status s;
  s.z = 20;
  long sum = 0;
  for (auto _ : state) {
    for (int c = 0; c < st.mapWidth; ++c) sum += st.GroundHeightFor(c, 3 + c % 16, &s);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * st.mapWidth);
}
BENCHMARK(BM_GroundHeightFor)->Arg(0)->Arg(4)->Arg(16);

void BM_GridLookup(benchmark::State& state) {
  Stage& st = WithAirObjects(0);
  if (Missing(state, &st)) return;
  long sum = 0;
  for (auto _ : state) {
    for (int c = 0; c < st.mapWidth; ++c)
      sum += 2 * st.heightMap[static_cast<std::size_t>(3 + c % 16)][static_cast<std::size_t>(c)];
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * st.mapWidth);
}
BENCHMARK(BM_GridLookup);

}  // namespace
