// Speed of the start-up stage catalogue over a folder of 100 stage files at the stage size
// limit, one kind of line a folder (CatalogueFiles), each folder laid out as duel stages
// (their names and introductions read) and as story stages of one area each (their CONNECT
// rows read too), against reading the same files into one ordinary buffer that grows with
// the first file, as the catalogue reads them. Both are timed as at start-up: in a process
// of their own whose allocator gives large buffers fresh from the system, in an optimised
// build.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <time.h>
#include <unistd.h>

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

// A file's lines cost at most ten times reading it, whatever they hold.
constexpr double kRatioTarget = 10;
constexpr int kFiles = 100;
enum Layout : int { kDuelStages = 0, kStoryStages = 1 };
enum Timed : int { kCatalogue = 0, kReading = 1 };

// One ratio a kind and layout: the catalogue's arguments against the reading's.
struct Ratios {
  Ratios() {
    const auto& kinds = CatalogueFiles::Kinds();
    for (std::size_t k = 0; k < kinds.size(); ++k)
      for (int layout : {kDuelStages, kStoryStages}) {
        const std::string args = "BM_StageCatalogue/" + std::to_string(k) + "/" + std::to_string(layout) + "/";
        texts.push_back("catalogue of 100 files " + std::string(kinds[k].name) +
                        (layout == kDuelStages ? ", duel stages" : ", story stages") + " / reading them");
        texts.push_back(args + std::to_string(kCatalogue));
        texts.push_back(args + std::to_string(kReading));
      }
    for (std::size_t i = 0; i < texts.size(); i += 3)
      BenchRatioPairs().push_back({texts[i].c_str(), texts[i + 1].c_str(), texts[i + 2].c_str(), kRatioTarget});
  }
  std::vector<std::string> texts;  // label, ours, reference: the pairs point into them
};
const Ratios kRatios;

// The folder of the kind's 100 files, laid out both ways (the duel stages are links to the
// story stages' files); the last kind's folder goes when another's is made.
fs::path kindFolder(int kind) {
  static int made = -1;
  const fs::path dir = fs::temp_directory_path() / ("vantorile_catalogue_bench-" + std::to_string(kind));
  if (made == kind) return dir;
  if (made >= 0) fs::remove_all(fs::temp_directory_path() / ("vantorile_catalogue_bench-" + std::to_string(made)));
  fs::remove_all(dir);
  fs::create_directories(dir / "story" / "Stages");
  fs::create_directories(dir / "duel" / "Stages");
  const std::string shipped =
      StageBloat::ReadStageText(std::string(VANTORILE_GAME_DIR) + "/" + StageFileName(0, 0, false, false));
  const std::string bytes = CatalogueFiles::Kinds()[static_cast<std::size_t>(kind)].make(shipped, StageFileMaxBytes);
  for (int k = 0; k < kFiles; ++k) {
    const fs::path story = dir / "story" / StageFileName(k, 0, false, false);
    std::ofstream(story, std::ios::binary) << bytes;
    fs::create_hard_link(story, dir / "duel" / StageFileName(k, 0, true, false));
  }
  made = kind;
  return dir;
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

// The catalogue of the folder, or the same files read one after the other into one buffer
// that starts empty and grows with the first file.
void BM_StageCatalogue(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  const Layout layout = static_cast<Layout>(state.range(1));
  const Timed timed = static_cast<Timed>(state.range(2));
  CScreenStage& s = screen();
  const fs::path old = fs::current_path();
  fs::current_path(kindFolder(kind) / (layout == kDuelStages ? "duel" : "story"));
  std::vector<std::string> paths;
  for (int k = 0; k < kFiles; ++k) paths.push_back(StageFileName(k, 0, layout == kDuelStages, false));
  const std::size_t size = fs::file_size(paths.front());
  const auto catalogue = [&] {
    Tables::LoadStageCatalogue(s);
    const std::vector<int> areas = layout == kDuelStages ? std::vector<int>{} : std::vector<int>(kFiles, 1);
    return s.areaCounts == areas && s.countryNames.size() == static_cast<std::size_t>(kFiles);
  };
  const auto reading = [&] {
    std::string buffer;
    std::size_t total = 0;
    for (const std::string& path : paths) {
      const std::optional<std::string_view> bytes = plat::ReadFileBytesInto(path, StageFileMaxBytes, buffer);
      if (bytes) total += bytes->size();
    }
    benchmark::DoNotOptimize(buffer.data());
    return total == paths.size() * size;
  };
  for (auto _ : state) {
    const std::optional<double> ms = timed == kCatalogue ? timedInChild(catalogue) : timedInChild(reading);
    if (!ms) {
      state.SkipWithError(timed == kCatalogue ? "the catalogue missed files" : "a file was not read whole");
      break;
    }
    state.SetIterationTime(*ms / 1000);
  }
  state.SetLabel(CatalogueFiles::Kinds()[static_cast<std::size_t>(kind)].name);
  fs::current_path(old);
}
BENCHMARK(BM_StageCatalogue)
    ->Apply([](benchmark::internal::Benchmark* b) {
      // A kind's four runs one after the other, so that its folder is made once.
      for (int kind = 0; kind < static_cast<int>(CatalogueFiles::Kinds().size()); ++kind)
        for (int layout : {kDuelStages, kStoryStages})
          for (int timed : {kCatalogue, kReading}) b->Args({kind, layout, timed});
    })
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
