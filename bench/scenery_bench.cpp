// Speed of stage pictures at the picture limit and of a versus frame on a stage at the
// scenery limits: the busiest duel stage with
// its OBJECTDATA filled to 1024 scenery objects along the whole street and 1024 air
// objects over its grid, against the same stage as shipped, both with eight computer
// fighters built by the match build. The crowded stage may cost more (its drawing is
// content) but stays within a quarter of the 60 fps budget: at most 16 times the shipped
// stage's frame. max_frame_ms is the slowest frame timed (target: under 16.7 ms).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench_harness.h"
#include "bench_ratios.h"
#include "platform/random.h"
#include "play/stage_world.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "stage/stage.h"
#include "support/bmp_file.h"
#include "support/body_harness.h"
#include "support/stage_bloat.h"
#include "support/stage_hostile.h"
#include "support/versus_match.h"

namespace {

namespace fs = std::filesystem;

const RatioRegistration kSceneryRatio({"1024 scenery + 1024 air objects frame / shipped stage frame",
                                       "BM_SceneryAtLimitsFrame", "BM_SceneryShippedFrame", 16.0});

constexpr int kDuelStage = HostileStage::kDuelStage;

// The fields of a row up to its last comma.
std::vector<std::string> fieldsOf(const std::string& row) {
  std::vector<std::string> fields = StageBloat::FieldsOf(row);
  fields.pop_back();
  return fields;
}

std::string hex(int v) {
  char text[16];
  std::snprintf(text, sizeof text, "%X", v);
  return text;
}

std::size_t findLine(const std::vector<std::string>& lines, const std::string& marker) {
  return static_cast<std::size_t>(std::find(lines.begin(), lines.end(), marker) - lines.begin());
}

// The shipped stage with OBJECTDATA and AIROBJECTCOORDINATE filled up to `count` rows
// each: the stage's own scenery rows again in turn, a column or two apart along the
// whole grid, and its own air objects' last block again, spread over the grid.
std::string AtLimits(const std::string& shipped, int count) {
  std::vector<std::string> lines = StageBloat::LinesOf(shipped);
  const std::size_t height = findLine(lines, "#HEIGHTSTART#");
  const int columns = height + 1 < lines.size() ? static_cast<int>(fieldsOf(lines[height + 1]).size()) - 1 : 64;
  const int rows = static_cast<int>(findLine(lines, "#HEIGHTEND#") - height) - 1;
  const std::size_t objStart = findLine(lines, "#OBJECTDATASTART#");
  const std::size_t objEnd = findLine(lines, "#OBJECTDATAEND#");
  std::vector<std::string> own(lines.begin() + static_cast<std::ptrdiff_t>(objStart) + 1,
                               lines.begin() + static_cast<std::ptrdiff_t>(objEnd));
  std::vector<std::string> added;
  for (int k = static_cast<int>(own.size()); k < count && !own.empty(); ++k) {
    std::vector<std::string> f = fieldsOf(own[static_cast<std::size_t>(k) % own.size()]);
    if (f.size() < 8) continue;
    f[6] = hex((k * 3 / 2) % std::max(columns, 1));
    f[7] = hex(k % std::max(rows, 1));
    std::string row;
    for (const std::string& v : f) row += v + ",";
    added.push_back(row);
  }
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(objEnd), added.begin(), added.end());
  const std::size_t airStart = findLine(lines, "#AIROBJECTCOORDINATESTART#");
  std::size_t airEnd = findLine(lines, "#AIROBJECTCOORDINATEEND#");
  std::vector<std::string> air;
  const int ownAir = airEnd < lines.size() ? static_cast<int>(airEnd - airStart) - 1 : 0;
  for (int k = ownAir; k < count; ++k)
    air.push_back("a," + hex((k * 5) % std::max(columns, 1)) + "," + hex(k % std::max(rows, 1)) + "," +
                  hex(40 + k % 40) + ",");
  if (airEnd >= lines.size()) {
    lines.push_back("#AIROBJECTCOORDINATESTART#");
    lines.insert(lines.end(), air.begin(), air.end());
    lines.push_back("#AIROBJECTCOORDINATEEND#");
    lines.push_back("#AIROBJECTHEIGHTSTART#");
    lines.push_back("b,9,9,");
    lines.push_back("#AIROBJECTHEIGHTEND#");
  } else {
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(airEnd), air.begin(), air.end());
  }
  return StageBloat::TextOf(lines);
}

// A game folder of its own beside the build's, its stage folder holding the build's
// stages with `text` as the match's stage file; the path.
fs::path StageFolder(const std::string& name, const std::string& text) {
  const fs::path dir = fs::temp_directory_path() / ("vantorile_" + name + "_" + std::to_string(::getpid()));
  HostileStage::MakeGameFolder(dir, VANTORILE_GAME_DIR);
  HostileStage::WriteFile(dir / HostileStage::kStageFile, text);
  return dir;
}

std::string ShippedText() {
  return StageBloat::ReadStageText((fs::path(VANTORILE_GAME_DIR) / HostileStage::kStageFile).string());
}

// Eight computer fighters on the stage in `dir`, the countdown over and sixty ticks fought.
harness::BodyHarness* MakeMatch(const fs::path& dir) { return bench::VersusMatch(dir, kDuelStage, 60); }

// The same frames of a match, played again and again: the match is built afresh (its
// random numbers seeded as before) at the start of every run and after every kWindow
// frames, so that every run times the frames that follow its first sixty ticks. What a
// frame costs follows what the fighters and objects are doing, which changes as a match
// goes on: a run that took the match up where the one before left it would time other
// work.
constexpr int kWindow = 240;

class Replay {
 public:
  explicit Replay(fs::path dir) : dir_(std::move(dir)) {}
  // The match to play the next frame in.
  harness::BodyHarness& Next() {
    if (h_ == nullptr || frames_ == kWindow || bench::MatchDecided(*h_)) Restart();
    ++frames_;
    return *h_;
  }
  void Restart() {
    delete h_;  // the old match goes first: a new screen takes over the shared devices
    h_ = nullptr;
    h_ = MakeMatch(dir_);
    frames_ = 0;
  }
  // The match last played in; there is one once the replay has been restarted.
  harness::BodyHarness& Current() { return *h_; }

 private:
  fs::path dir_;
  harness::BodyHarness* h_ = nullptr;  // never freed at exit: the sound and picture systems go first
  int frames_ = 0;
};

Replay& ShippedMatch() {
  static Replay replay(StageFolder("scenery_shipped", ShippedText()));
  return replay;
}

Replay& AtLimitsMatch() {
  static Replay replay(StageFolder("scenery_limits", AtLimits(ShippedText(), 1024)));
  return replay;
}

void TimeFrames(benchmark::State& state, Replay& match) {
  double spent = 0, slowest = 0;
  match.Restart();
  for (auto _ : state) {
    const double frame = bench::MatchFrame(match.Next());
    spent += frame;
    slowest = std::max(slowest, frame);
    state.SetIterationTime(frame);
  }
  state.counters["max_frame_ms"] = slowest * 1e3;
  state.counters["objects"] = static_cast<double>(match.Current().screen->charas.size());
}

// A 24-bit picture file of `side` x `side`: bands of colour, the object picture's key
// colour on every seventh column.
void WritePicture(const fs::path& path, int side) {
  const auto colour = [side](int x, int y) {
    y = side - 1 - y;  // the rows as the file holds them, bottom-up
    return x % 7 == 0 ? 0x00C8C8u : static_cast<std::uint32_t>((y * 97) ^ (x * 31)) & 0xFFFFFFu;
  };
  TestBmp::Write(path, TestBmp::File(side, side, 24, 0, {}, TestBmp::Rows24(side, side, colour)));
}

// Back and object pictures of 2048 x 2048, the largest whose doubled copies stay within
// the 16 M-pixel picture limit, loaded as a stage's pictures. load_cpu_ms is the load's
// processor time; peak_added_mb what the load adds to the program at its peak, kept_mb
// what it keeps; rss_before_mb the program before it.
void BM_StagePicturesAtLimit(benchmark::State& state) {
  static const fs::path dir = [] {
    const fs::path d = fs::temp_directory_path() / ("vantorile_pictures_" + std::to_string(::getpid()));
    fs::create_directories(d);
    WritePicture(d / "Limit.bmp", 2048);
    WritePicture(d / "Limit_Object.bmp", 2048);
    return d;
  }();
  setenv("VANTORILE_BACKEND", "headless", 0);
  fs::current_path(VANTORILE_GAME_DIR);
  static harness::BodyHarness* h = [] {
    auto* made = new harness::BodyHarness();
    made->LoadStage(kDuelStage, 0, true, "");
    return made;
  }();
  CScreenStage& s = *h->screen;
  const std::string shippedName = s.stage->fileName;
  double spent = 0, peakAdded = 0, kept = 0, before = 0;
  for (auto _ : state) {
    FreeStagePictures(s);
    s.stage->fileName = (dir / "Limit.txt").string();
    const long rss = StageBloat::StatusKb("VmRSS:");
    std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from here
    const double start = harness::ThreadSeconds();
    s.LoadStagePictures();
    const double spentNow = harness::ThreadSeconds() - start;
    spent += spentNow;
    state.SetIterationTime(spentNow);
    peakAdded = std::max(peakAdded, (StageBloat::StatusKb("VmHWM:") - rss) / 1024.0);
    kept = (StageBloat::StatusKb("VmRSS:") - rss) / 1024.0;
    before = rss / 1024.0;
    if (!s.stageBackDC || !s.stageObjectDC || !s.stageObjectMaskDC) state.SkipWithError("pictures not loaded");
  }
  FreeStagePictures(s);
  s.stage->fileName = shippedName;
  state.counters["load_cpu_ms"] = spent / static_cast<double>(state.iterations()) * 1e3;
  state.counters["peak_added_mb"] = peakAdded;
  state.counters["kept_mb"] = kept;
  state.counters["rss_before_mb"] = before;
}
BENCHMARK(BM_StagePicturesAtLimit)->UseManualTime()->Iterations(3);

// Each run plays whole windows: about half a second on either stage.
void BM_SceneryShippedFrame(benchmark::State& state) { TimeFrames(state, ShippedMatch()); }
BENCHMARK(BM_SceneryShippedFrame)->UseManualTime()->Iterations(12 * kWindow);

void BM_SceneryAtLimitsFrame(benchmark::State& state) { TimeFrames(state, AtLimitsMatch()); }
BENCHMARK(BM_SceneryAtLimitsFrame)->UseManualTime()->Iterations(kWindow);

}  // namespace
