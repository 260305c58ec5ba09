// Speed of the start-up stage catalogue over a folder of 100 stage files at the stage
// size limit (ten stages of ten areas), against reading the same files' bytes into one
// buffer: a stage padded with empty rows, files of half a million name rows and as many
// introduction rows (or rows of a comma alone), files of short comment lines and files of
// odd lines of every kind, in an optimised build.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "bench_ratios.h"
#include "engine/settings.h"
#include "screen/screen_stage.h"
#include "screen/tables_load.h"
#include "stage/stage.h"
#include "support/stage_bloat.h"

namespace fs = std::filesystem;

namespace {

const RatioRegistration kPaddedRatio({"catalogue of 100 padded stage files / reading them", "BM_CatalogueOfStages/0",
                                      "BM_ReadStageFiles/0", 3});
const RatioRegistration kRowsRatio({"catalogue of 100 files of name rows / reading them", "BM_CatalogueOfStages/1",
                                    "BM_ReadStageFiles/1", 3});
const RatioRegistration kCommaRowsRatio({"catalogue of 100 files of comma rows / reading them",
                                         "BM_CatalogueOfStages/2", "BM_ReadStageFiles/2", 3});
const RatioRegistration kCommentsRatio({"catalogue of 100 files of comment lines / reading them",
                                        "BM_CatalogueOfStages/3", "BM_ReadStageFiles/3", 3});

constexpr int kStages = 10;
constexpr int kAreas = 10;

// 0: the game's first stage padded with empty rows to the limit; 1: name rows and
// introduction rows up to the limit, no comma in any, so each row is a text of its own;
// 2: the same with rows of a comma alone, which add nothing to the texts; 3: lines of a '#' alone, 1.4 million of them;
// 4: a random run of markers, lines that begin as markers do, lone CRs and LFs, zero bytes, commas and short rows,
// where much of what is read can change the texts (timed, with no target).
std::string stageAtTheLimit(int kind) {
  if (kind == 3) {
    std::string bytes;
    for (std::size_t i = 0; i < StageFileMaxBytes / 3; ++i) bytes += "#\r\n";
    return bytes;
  }
  if (kind == 4) {
    const std::string pieces[] = {"#CONNECTSTART#",
                                  "#COUNTRYNAMESTART#",
                                  "#COUNTRYNAMEEND#",
                                  "#INTRODUCESTART#",
                                  "#INTRODUCEEND#",
                                  "\r\n",
                                  "\n",
                                  "\r",
                                  std::string(1, '\0'),
                                  "#",
                                  "#C",
                                  ",",
                                  "a,",
                                  "ab",
                                  std::string(40, 'x')};
    std::mt19937 random(58);
    std::string bytes;
    while (bytes.size() < StageFileMaxBytes) bytes += pieces[random() % std::size(pieces)];
    bytes.resize(StageFileMaxBytes);
    return bytes;
  }
  if (kind == 0)
    return StageBloat::Padded(StageBloat::ReadStageText(std::string(VANTORILE_GAME_DIR) + "/Stages/Stage0-0.txt"),
                              StageFileMaxBytes);
  const std::string name = kind == 1 ? "ab\r\n" : ",\r\n";
  const std::string introduction = kind == 1 ? "cd\r\n" : ",\r\n";
  std::string bytes = "#CONNECTSTART#\r\nc,1,-1,-1,-1,\r\n#CONNECTEND#\r\n#COUNTRYNAMESTART#\r\n";
  const std::size_t rows = (StageFileMaxBytes - 128) / (name.size() + introduction.size());
  for (std::size_t i = 0; i < rows; ++i) bytes += name;
  bytes += "#COUNTRYNAMEEND#\r\n#INTRODUCESTART#\r\n";
  for (std::size_t i = 0; i < rows; ++i) bytes += introduction;
  bytes += "#INTRODUCEEND#\r\n";
  return bytes;
}

// A folder of its own holding the 100 files of `kind`, made the current one; the paths of
// the files.
std::vector<std::string> enterStageFolder(int kind) {
  const fs::path dir = fs::temp_directory_path() / ("vantorile_catalogue_bench-" + std::to_string(kind));
  std::vector<std::string> paths;
  for (int s = 0; s < kStages; ++s)
    for (int a = 0; a < kAreas; ++a) paths.push_back(StageFileName(s, a, false, false));
  if (!fs::exists(dir / paths.back())) {
    fs::remove_all(dir);
    fs::create_directories(dir / "Stages");
    const std::string bytes = stageAtTheLimit(kind);
    for (const std::string& path : paths) std::ofstream(dir / path, std::ios::binary) << bytes;
  }
  fs::current_path(dir);
  return paths;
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
    return made;
  }();
  return *s;
}

void BM_CatalogueOfStages(benchmark::State& state) {
  CScreenStage& s = screen();
  const fs::path old = fs::current_path();
  enterStageFolder(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Tables::LoadStageCatalogue(s);
    benchmark::DoNotOptimize(s.countryNames.data());
  }
  if (s.areaCounts != std::vector<int>(kStages, kAreas)) state.SkipWithError("the catalogue missed files");
  fs::current_path(old);
}
BENCHMARK(BM_CatalogueOfStages)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

// The same files read whole, one after the other, into one buffer.
void BM_ReadStageFiles(benchmark::State& state) {
  const fs::path old = fs::current_path();
  const std::vector<std::string> paths = enterStageFolder(static_cast<int>(state.range(0)));
  std::vector<char> buffer(StageFileMaxBytes + 1);
  std::size_t total = 0;
  for (auto _ : state) {
    total = 0;
    for (const std::string& path : paths) {
      const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
      if (fd < 0) continue;
      for (ssize_t n; (n = ::read(fd, buffer.data(), buffer.size())) > 0;) total += static_cast<std::size_t>(n);
      ::close(fd);
    }
    benchmark::DoNotOptimize(buffer.data());
  }
  if (total != paths.size() * fs::file_size(paths.front())) state.SkipWithError("a file was not read whole");
  fs::current_path(old);
}
BENCHMARK(BM_ReadStageFiles)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
