// Speed of the start-up stage catalogue on stage files of 4 MiB (the stage size limit)
// against files of 1 MiB, in an optimised build. Each kind of line (CatalogueFiles) makes a
// folder of 100 files of each size, read as 100 duel stages (their names and introductions)
// and as 100 story stages of one area each (their CONNECT rows too).
//
// The target, a cost that grows with a file's bytes whatever its lines hold, is timed in
// this one process over files already read, the two sizes side by side: a round times the
// catalogue of the small files (four times over, as long as the large ones take once) and
// of the large ones, each followed by reading the same files as often, the order turned
// round from one round to the next, so that both sides of a ratio see the same moments of
// a machine whose speed drifts. The buffers are those of the rounds before (no fresh pages
// in the timed part: the benchmark counts them), and where a kind's lines are drawn at
// random the files of a folder differ from one another, so that no size is timed on a
// text the processor has learnt. A ratio is the median over the rounds of the round's
// ratio. Beside it, without a target: the large files' catalogue against reading them into
// one buffer that is kept, reading's own ratio, and as a counter the start-up cost, the
// large files' catalogue in a process of its own whose allocator gives large buffers fresh
// from the system, as a process just started does.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench_ratios.h"
#include "engine/settings.h"
#include "platform/files.h"
#include "run_folder.h"
#include "screen/screen_stage.h"
#include "screen/tables_load.h"
#include "stage/stage.h"
#include "support/catalogue_files.h"
#include "support/stage_bloat.h"

namespace fs = std::filesystem;

namespace {

// The catalogue's cost grows with a file's bytes, whatever its lines hold: files four times
// as large cost at most 4.5 times as much.
constexpr double kLinearTarget = 4.5;
constexpr int kFiles = 100;
constexpr int kRounds = 9;
constexpr int kStartupRuns = 3;
constexpr int kSmallMiB = 1;
constexpr int kLargeMiB = static_cast<int>(StageFileMaxBytes >> 20);
constexpr int kSizes[2] = {kSmallMiB, kLargeMiB};
constexpr int kTimesOver[2] = {kLargeMiB / kSmallMiB, 1};
enum Layout : int { kDuelStages = 0, kStoryStages = 1 };

std::string layoutName(int layout) { return layout == kDuelStages ? "duel stages" : "story stages"; }

// The files read one after the other into `buffer`: the bytes read in all.
std::size_t readEach(const std::vector<std::string>& paths, std::string& buffer) {
  std::size_t total = 0;
  for (const std::string& path : paths) {
    const std::optional<std::string_view> bytes = plat::ReadFileBytesInto(path, StageFileMaxBytes, buffer);
    if (bytes) total += bytes->size();
  }
  return total;
}

fs::path kindFolder(int kind) {
  return fs::temp_directory_path() / ("vantorile_catalogue_bench-" + std::to_string(kind));
}

// The folder of `mib` MiB under the kind's folder, laid out as `layout`.
fs::path layoutFolder(int kind, int mib, int layout) {
  return kindFolder(kind) / std::to_string(mib) / (layout == kDuelStages ? "duel" : "story");
}

// The kind's folders of 100 files of each size, laid out both ways (the duel stages are
// links to the story stages' files); the last kind's go when another's are made. Every
// file is read once before anything is timed.
void makeKindFolders(int kind) {
  static int madeKind = -1;
  if (madeKind == kind) return;
  if (madeKind >= 0) fs::remove_all(kindFolder(madeKind));
  madeKind = -1;
  fs::remove_all(kindFolder(kind));
  const CatalogueFiles::Kind& k = CatalogueFiles::Kinds()[static_cast<std::size_t>(kind)];
  const std::string shipped =
      StageBloat::ReadStageText(std::string(VANTORILE_GAME_DIR) + "/" + StageFileName(0, 0, false, false));
  std::string buffer;
  for (int mib : kSizes) {
    fs::create_directories(layoutFolder(kind, mib, kStoryStages) / "Stages");
    fs::create_directories(layoutFolder(kind, mib, kDuelStages) / "Stages");
    std::vector<std::string> written;
    for (int n = 0; n < kFiles; ++n) {
      const fs::path story = layoutFolder(kind, mib, kStoryStages) / StageFileName(n, 0, false, false);
      // A seed a file: where the kind's pieces are drawn at random, no two files are alike.
      std::ofstream(story, std::ios::binary)
          << k.make(shipped, static_cast<std::size_t>(mib) << 20, static_cast<unsigned>(mib * kFiles + n));
      fs::create_hard_link(story, layoutFolder(kind, mib, kDuelStages) / StageFileName(n, 0, true, false));
      written.push_back(story.string());
    }
    readEach(written, buffer);
  }
  madeKind = kind;
}

// The screen object, built once in a folder without data (its own tables stay empty).
CScreenStage& screen() {
  static CScreenStage* s = [] {
    const fs::path dir = fs::temp_directory_path() / "vantorile_catalogue_bench-empty";
    fs::create_directories(dir);
    const fs::path old = fs::current_path();
    fs::current_path(dir);
    g_drawMode = 1;
    auto* made = new CScreenStage();
    fs::current_path(old);
    fs::remove_all(dir);
    return made;
  }();
  return *s;
}

double cpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

long minorFaults() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_minflt;
}

// The processor time `work` takes in a child process, in ms, or nothing when it fails. The
// child's allocator gives every large buffer fresh from the system, as a process just
// started does before it frees one.
std::optional<double> timedInChild(const std::function<bool()>& work) {
  int out[2];
  if (::pipe(out) != 0) return std::nullopt;
  const pid_t child = bench::ForkChild();
  if (child == 0) {
    ::close(out[0]);
    ::mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    const double start = cpuMs();
    const bool done = work();
    const double ms = done ? cpuMs() - start : -1;
    const bool written = ::write(out[1], &ms, sizeof ms) == static_cast<ssize_t>(sizeof ms);
    ::_exit(written ? 0 : 1);
  }
  ::close(out[1]);
  double ms = -1;
  const bool read = child > 0 && ::read(out[0], &ms, sizeof ms) == static_cast<ssize_t>(sizeof ms);
  ::close(out[0]);
  int status = 0;
  if (child > 0) bench::WaitChild(child, &status);
  if (!read || ms < 0) return std::nullopt;
  return ms;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The catalogue of each kind's files of both sizes in one layout, timed in turns with
// reading the same files. Its time is the large files' catalogue (the median of the
// rounds); its ratios go to the report.
void BM_StageCatalogue(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  const Layout layout = static_cast<Layout>(state.range(1));
  const std::string kindName = CatalogueFiles::Kinds()[static_cast<std::size_t>(kind)].name;
  CScreenStage& s = screen();
  const fs::path old = fs::current_path();
  makeKindFolders(kind);
  std::vector<std::string> paths;
  for (int n = 0; n < kFiles; ++n) paths.push_back(StageFileName(n, 0, layout == kDuelStages, false));
  const std::vector<int> areas = layout == kDuelStages ? std::vector<int>{} : std::vector<int>(kFiles, 1);
  std::string buffer;  // reading's, kept from round to round
  bool whole = true;
  const auto catalogue = [&] {
    Tables::LoadStageCatalogue(s);
    return s.areaCounts == areas && s.countryNames.size() == static_cast<std::size_t>(kFiles);
  };
  std::uintmax_t folderBytes[2] = {};
  for (int size = 0; size < 2; ++size)
    for (const std::string& path : paths)
      folderBytes[size] += fs::file_size(layoutFolder(kind, kSizes[size], layout) / path);
  const auto reading = [&](int size) {
    const std::size_t total = readEach(paths, buffer);
    benchmark::DoNotOptimize(buffer.data());
    return total == folderBytes[size];
  };
  // One catalogue and one reading of each size, twice, before any is timed: the allocator
  // then holds the large buffer's pages.
  for (int warm = 0; warm < 2; ++warm)
    for (int size = 0; size < 2; ++size) {
      fs::current_path(layoutFolder(kind, kSizes[size], layout));
      whole = catalogue() && reading(size) && whole;
    }
  std::vector<double> catalogueMs[2], readingMs[2], catalogueRatios, readingRatios, againstReading;
  long faults = 0, timedCatalogues = 0;
  std::optional<double> startupMs;
  for (auto _ : state) {
    for (int round = 0; round < kRounds && whole; ++round) {
      for (int turn = 0; turn < 2; ++turn) {
        const int size = round % 2 ? 1 - turn : turn;
        fs::current_path(layoutFolder(kind, kSizes[size], layout));
        // The small files' folder is read as many times over as the large files are larger,
        // so that both sides of a round take about as long and meet as much of the machine's
        // unsteadiness; their time is that of one reading.
        const int times = kTimesOver[size];
        const long faultsBefore = minorFaults();
        double start = cpuMs();
        for (int k = 0; k < times; ++k) whole = catalogue() && whole;
        catalogueMs[size].push_back((cpuMs() - start) / times);
        faults += minorFaults() - faultsBefore;
        timedCatalogues += times;
        start = cpuMs();
        for (int k = 0; k < times; ++k) whole = reading(size) && whole;
        readingMs[size].push_back((cpuMs() - start) / times);
      }
      catalogueRatios.push_back(catalogueMs[1].back() / catalogueMs[0].back());
      readingRatios.push_back(readingMs[1].back() / readingMs[0].back());
      againstReading.push_back(catalogueMs[1].back() / readingMs[1].back());
    }
    if (!whole) {
      state.SkipWithError("the catalogue missed files, or a file was not read whole");
      break;
    }
    // The start-up cost beside it, timed without a target.
    fs::current_path(layoutFolder(kind, kLargeMiB, layout));
    std::vector<double> startup;
    for (int run = 0; run < kStartupRuns; ++run)
      if (const std::optional<double> ms = timedInChild(catalogue)) startup.push_back(*ms);
    if (startup.size() == kStartupRuns) startupMs = median(startup);
    state.SetIterationTime(median(catalogueMs[1]) / 1000);
  }
  fs::current_path(old);
  if (!whole) return;
  const std::string what = "catalogue of 100 files " + kindName + ", " + layoutName(layout);
  const std::string sizes = std::to_string(kLargeMiB) + " MiB / " + std::to_string(kSmallMiB) + " MiB";
  BenchMeasuredRatios().push_back({what + ", " + sizes, median(catalogueRatios), kLinearTarget});
  BenchMeasuredRatios().push_back(
      {what + ", " + std::to_string(kLargeMiB) + " MiB / reading them", median(againstReading), 0});
  // Reading is the same in both layouts (the same files): said once a kind.
  if (layout == kDuelStages)
    BenchMeasuredRatios().push_back({"reading 100 files " + kindName + ", " + sizes, median(readingRatios), 0});
  state.counters["small_ms"] = median(catalogueMs[0]);
  state.counters["large_read_ms"] = median(readingMs[1]);
  state.counters["faults"] =
      timedCatalogues > 0 ? static_cast<double>(faults) / static_cast<double>(timedCatalogues) : 0;
  if (startupMs) state.counters["startup_ms"] = *startupMs;
  state.SetLabel(kindName + ", " + layoutName(layout));
}
BENCHMARK(BM_StageCatalogue)
    ->Apply([](benchmark::internal::Benchmark* b) {
      // A kind's layouts one after the other, so that its folders are made once.
      for (int kind = 0; kind < static_cast<int>(CatalogueFiles::Kinds().size()); ++kind)
        for (int layout : {kDuelStages, kStoryStages}) b->Args({kind, layout});
    })
    ->UseManualTime()
    ->Iterations(1)
    // Its rounds are its repetitions, timed in turns: run once whatever the run asks for.
    ->Repetitions(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
