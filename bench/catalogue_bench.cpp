// Speed of the start-up stage catalogue over a folder of 100 stage files of 4 MiB (the stage
// size limit) against a folder of 100 files of 1 MiB, one kind of line a folder
// (CatalogueFiles), each folder laid out as duel stages (their names and introductions read)
// and as story stages of one area each (their CONNECT rows read too). Beside them, the same
// files read into one ordinary buffer that grows with the first file, as the catalogue
// reads them. All are timed as at start-up: in a process of their own whose allocator gives
// large buffers fresh from the system, in an optimised build.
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

// The catalogue's cost grows with a file's bytes, whatever its lines hold: files four times
// as large cost at most 4.5 times as much. Its cost against reading is printed, untargeted.
constexpr double kLinearTarget = 4.5;
constexpr int kFiles = 100;
constexpr int kSmallMiB = 1;
constexpr int kLargeMiB = static_cast<int>(StageFileMaxBytes >> 20);
enum Layout : int { kDuelStages = 0, kStoryStages = 1 };
enum Timed : int { kCatalogue = 0, kReading = 1 };

// The benchmark's name for a kind, file size, layout and timed work.
std::string runName(std::size_t kind, int mib, int layout, Timed timed) {
  return "BM_StageCatalogue/" + std::to_string(kind) + "/" + std::to_string(mib) + "/" + std::to_string(layout) + "/" +
         std::to_string(timed);
}

// Two ratios a kind and layout: the catalogue of the large files against that of the small
// ones (the target), and against reading the large files. A third a kind, reading the large
// files against the small ones (the same for both layouts), tells a catalogue's ratio from
// the reading's own.
struct Ratios {
  Ratios() {
    const auto& kinds = CatalogueFiles::Kinds();
    std::vector<double> targets;
    for (std::size_t k = 0; k < kinds.size(); ++k)
      for (int layout : {kDuelStages, kStoryStages}) {
        const std::string what = "catalogue of 100 files " + std::string(kinds[k].name) +
                                 (layout == kDuelStages ? ", duel stages" : ", story stages");
        const std::string large = runName(k, kLargeMiB, layout, kCatalogue);
        texts.insert(texts.end(),
                     {what + ", " + std::to_string(kLargeMiB) + " MiB / " + std::to_string(kSmallMiB) + " MiB", large,
                      runName(k, kSmallMiB, layout, kCatalogue)});
        targets.push_back(kLinearTarget);
        texts.insert(texts.end(), {what + ", " + std::to_string(kLargeMiB) + " MiB / reading them", large,
                                   runName(k, kLargeMiB, layout, kReading)});
        targets.push_back(0);
        if (layout != kDuelStages) continue;
        texts.insert(texts.end(), {"reading 100 files " + std::string(kinds[k].name) + ", " +
                                       std::to_string(kLargeMiB) + " MiB / " + std::to_string(kSmallMiB) + " MiB",
                                   runName(k, kLargeMiB, layout, kReading), runName(k, kSmallMiB, layout, kReading)});
        targets.push_back(0);
      }
    for (std::size_t i = 0; i < texts.size(); i += 3)
      BenchRatioPairs().push_back({texts[i].c_str(), texts[i + 1].c_str(), texts[i + 2].c_str(), targets[i / 3]});
  }
  std::vector<std::string> texts;  // label, ours, reference: the pairs point into them
};
const Ratios kRatios;

// The files read one after the other into `buffer`: the bytes read in all.
std::size_t readEach(const std::vector<std::string>& paths, std::string& buffer) {
  std::size_t total = 0;
  for (const std::string& path : paths) {
    const std::optional<std::string_view> bytes = plat::ReadFileBytesInto(path, StageFileMaxBytes, buffer);
    if (bytes) total += bytes->size();
  }
  return total;
}

fs::path folderOf(int kind, int mib) {
  return fs::temp_directory_path() / ("vantorile_catalogue_bench-" + std::to_string(kind) + "-" + std::to_string(mib));
}

// The folder of the kind's 100 files of `mib` MiB, laid out both ways (the duel stages are
// links to the story stages' files); the last folder goes when another is made.
fs::path kindFolder(int kind, int mib) {
  static int madeKind = -1, madeMiB = 0;
  const fs::path dir = folderOf(kind, mib);
  if (madeKind == kind && madeMiB == mib) return dir;
  if (madeKind >= 0) fs::remove_all(folderOf(madeKind, madeMiB));
  fs::remove_all(dir);
  fs::create_directories(dir / "story" / "Stages");
  fs::create_directories(dir / "duel" / "Stages");
  const std::string shipped =
      StageBloat::ReadStageText(std::string(VANTORILE_GAME_DIR) + "/" + StageFileName(0, 0, false, false));
  const std::string bytes =
      CatalogueFiles::Kinds()[static_cast<std::size_t>(kind)].make(shipped, static_cast<std::size_t>(mib) << 20);
  std::vector<std::string> written;
  for (int k = 0; k < kFiles; ++k) {
    const fs::path story = dir / "story" / StageFileName(k, 0, false, false);
    std::ofstream(story, std::ios::binary) << bytes;
    fs::create_hard_link(story, dir / "duel" / StageFileName(k, 0, true, false));
    written.push_back(story.string());
  }
  // Every file read once before any run is timed: the first reading of a file just written
  // costs several times what later ones do (its cached pages are taken into use), and
  // would fall on whichever run came first.
  std::string buffer;
  readEach(written, buffer);
  madeKind = kind;
  madeMiB = mib;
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
  const int mib = static_cast<int>(state.range(1));
  const Layout layout = static_cast<Layout>(state.range(2));
  const Timed timed = static_cast<Timed>(state.range(3));
  CScreenStage& s = screen();
  const fs::path old = fs::current_path();
  fs::current_path(kindFolder(kind, mib) / (layout == kDuelStages ? "duel" : "story"));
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
    const std::size_t total = readEach(paths, buffer);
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
  state.SetLabel(std::string(CatalogueFiles::Kinds()[static_cast<std::size_t>(kind)].name) + ", " +
                 std::to_string(mib) + " MiB");
  fs::current_path(old);
}
BENCHMARK(BM_StageCatalogue)
    ->Apply([](benchmark::internal::Benchmark* b) {
      // A folder's runs one after the other, so that it is made once.
      for (int kind = 0; kind < static_cast<int>(CatalogueFiles::Kinds().size()); ++kind)
        for (int mib : {kSmallMiB, kLargeMiB})
          for (int layout : {kDuelStages, kStoryStages})
            for (int timed : {kCatalogue, kReading}) b->Args({kind, mib, layout, timed});
    })
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
