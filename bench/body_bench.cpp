// Speed of the fighters' bodies on the versus stage that has air objects and water:
//  - the body update of one fighter-frame (countdown, floor hazards, body box, forces,
//    the move against the terrain, the stage edges, the move and the pose) for eight
//    walking fighters, against a loop doing only the move and one ground query per
//    footprint column; the target is 50 us a fighter-frame or less in an optimised build;
//  - the ground query with 0, 4 and 16 air objects, against a plain grid lookup.
// Allocations made inside the move against the terrain after the first frame are counted
// (allocs_in_move, which must stay 0).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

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

const RatioRegistration kBodyRatio({"body update / move and ground", "BM_BodyUpdate", "BM_BodyReference", 25});
const RatioRegistration kGroundRatio({"ground query, no air / grid lookup", "BM_GroundHeightFor/0", "BM_GridLookup",
                                      5.0});

// The harness on the versus stage with eight fighters, made once from the game folder.
harness::BodyHarness& Versus() {
  static harness::BodyHarness* h = [] {
    auto* made = bench::EightFighters(2, "Stages/DuelStage2", nullptr);
    // Walking fighters: a few frames of play put them in their walk.
    made->beforeAction = [](harness::BodyHarness& hh, int) {
      for (std::size_t i = 0; i < hh.fighters.size(); ++i) hh.fighters[i]->inputconvert->xHold = i % 2 ? -1 : 1;
    };
    made->Step(4);
    return made;
  }();
  return *h;
}

// Fighters turn round every 120 frames so they keep crossing the stage.
void Steer(harness::BodyHarness& h, int frame) {
  if (frame % 120 != 0) return;
  for (Human* f : h.fighters) f->inputconvert->xHold = static_cast<short>(-f->inputconvert->xHold);
}

int Column(const Stage& st, double v) { return static_cast<int>(v / 16) + st.outsideLeft - (v < 0 ? 1 : 0); }
int RowOf(const Stage& st, double y) { return st.mapDepth - 1 - static_cast<int>((406 - y) / 4); }

void BM_BodyUpdate(benchmark::State& state) {
  harness::BodyHarness& h = Versus();
  Stage& st = *h.stage;
  int frame = 0;
  bool first = true;
  for (auto _ : state) {
    Steer(h, frame++);
    for (Human* f : h.fighters) {
      Status* s = f->status;
      f->CountDown();
      st.ApplyFloorHazards(s);
      f->SetBodyBox();
      f->ApplyForces();
      g_countAllocs.store(!first, std::memory_order_relaxed);
      st.MoveChara(s, 0);
      g_countAllocs.store(false, std::memory_order_relaxed);
      st.StopAtStageEdges(s, f->inputconvert);
      f->Move();
      f->ChoosePose();
    }
    first = false;
    benchmark::ClobberMemory();
  }
  const auto fighterFrames = static_cast<double>(state.iterations()) * static_cast<double>(h.fighters.size());
  state.counters["per_fighter_frame"] =
      benchmark::Counter(fighterFrames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs_in_move"] = static_cast<double>(g_allocs.load());
}
BENCHMARK(BM_BodyUpdate);

void BM_BodyReference(benchmark::State& state) {
  harness::BodyHarness& h = Versus();
  const Stage& st = *h.stage;
  long sum = 0;
  for (auto _ : state) {
    for (Human* f : h.fighters) {
      const Status& s = *f->status;
      f->Move();
      const int row = RowOf(st, s.y);
      sum += st.GroundHeightFor(Column(st, s.x), row, &s);
      sum += st.GroundHeightFor(Column(st, s.x + s.footWidth), row, &s);
      sum += st.GroundHeightFor(Column(st, s.x + 2 * s.footWidth - 0.0001), row, &s);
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
