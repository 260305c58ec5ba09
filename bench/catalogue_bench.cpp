// Speed of the start-up stage catalogue over a folder of 100 stage files at the stage
// size limit (ten stages of ten areas), against reading the same files' bytes the way the
// catalogue reads them (one buffer that grows with the first file), one kind of line a
// folder: the game's first stage padded with empty lines, rows of names, rows of a comma
// alone, comment lines, lone CRs, zero bytes, marker lines, marker pairs and a random mix,
// in an optimised build.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "bench_ratios.h"
#include "engine/settings.h"
#include "platform/files.h"
#include "screen/screen_stage.h"
#include "screen/tables_load.h"
#include "stage/stage.h"
#include "support/stage_bloat.h"

namespace fs = std::filesystem;

namespace {

// A file's lines cost at most ten times reading it, whatever they hold.
constexpr double kRatioTarget = 10;
constexpr int kKinds = 10;
const RatioRegistration kRatios[kKinds] = {
    RatioRegistration({"catalogue of 100 files padded with empty lines / reading them", "BM_CatalogueOfStages/0",
                       "BM_ReadStageFiles/0", kRatioTarget}),
    RatioRegistration({"catalogue of 100 files of name rows / reading them", "BM_CatalogueOfStages/1",
                       "BM_ReadStageFiles/1", kRatioTarget}),
    RatioRegistration({"catalogue of 100 files of comma rows / reading them", "BM_CatalogueOfStages/2",
                       "BM_ReadStageFiles/2", kRatioTarget}),
    RatioRegistration({"catalogue of 100 files of comment lines / reading them", "BM_CatalogueOfStages/3",
                       "BM_ReadStageFiles/3", kRatioTarget}),
    RatioRegistration({"catalogue of 100 files of a random mix / reading them", "BM_CatalogueOfStages/4",
                       "BM_ReadStageFiles/4", kRatioTarget}),
    RatioRegistration({"catalogue of 100 files of lone CRs / reading them", "BM_CatalogueOfStages/5",
                       "BM_ReadStageFiles/5", kRatioTarget}),
    RatioRegistration({"catalogue of 100 files of zero-byte lines / reading them", "BM_CatalogueOfStages/6",
                       "BM_ReadStageFiles/6", kRatioTarget}),
    RatioRegistration({"catalogue of 100 files of marker lines / reading them", "BM_CatalogueOfStages/7",
                       "BM_ReadStageFiles/7", kRatioTarget}),
    RatioRegistration({"catalogue of 100 files of marker pairs / reading them", "BM_CatalogueOfStages/8",
                       "BM_ReadStageFiles/8", kRatioTarget}),
    RatioRegistration({"catalogue of 100 files of markers in a random order / reading them", "BM_CatalogueOfStages/9",
                       "BM_ReadStageFiles/9", kRatioTarget}),
};

constexpr int kStages = 10;
constexpr int kAreas = 10;

// `piece` over and over up to the stage size limit.
std::string repeated(const std::string& piece) {
  std::string bytes;
  bytes.reserve(StageFileMaxBytes);
  while (bytes.size() + piece.size() <= StageFileMaxBytes) bytes += piece;
  return bytes;
}

// 0: the game's first stage padded with empty lines to the limit; 1: name rows and
// introduction rows up to the limit, no comma in any, so each row is a text of its own;
// 2: the same with rows of a comma alone, which add nothing to the texts; 3: lines of a
// '#' alone; 4: a random run of markers, lines that begin as markers do, lone CRs and LFs,
// zero bytes, commas and short rows; 5: lone CRs; 6: lines of a zero byte, which the
// byte-wise reading drops; 7: the start markers of the three sections in turn; 8: the
// three sections, each with one row, over and over; 9: the markers of the three sections
// in a random order.
std::string stageAtTheLimit(int kind) {
  if (kind == 3) return repeated("#\r\n");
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
  if (kind == 5) return std::string(StageFileMaxBytes, '\r');
  if (kind == 6) return repeated(std::string("\0\r\n", 3));
  if (kind == 7) return repeated("#CONNECTSTART#\r\n#COUNTRYNAMESTART#\r\n#INTRODUCESTART#\r\n");
  if (kind == 9) {
    const std::string markers[] = {"#CONNECTSTART#\r\n",   "#CONNECTEND#\r\n",     "#COUNTRYNAMESTART#\r\n",
                                   "#COUNTRYNAMEEND#\r\n", "#INTRODUCESTART#\r\n", "#INTRODUCEEND#\r\n"};
    std::mt19937 random(59);
    std::string bytes;
    for (;;) {
      const std::string& marker = markers[random() % std::size(markers)];
      if (bytes.size() + marker.size() > StageFileMaxBytes) return bytes;
      bytes += marker;
    }
  }
  if (kind == 8)
    return repeated(
        "#CONNECTSTART#\r\nc,1,2,3,4,\r\n#CONNECTEND#\r\n#COUNTRYNAMESTART#\r\nn,ab,\r\n#COUNTRYNAMEEND#\r\n"
        "#INTRODUCESTART#\r\ni,cd,\r\n#INTRODUCEEND#\r\n");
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
BENCHMARK(BM_CatalogueOfStages)->DenseRange(0, kKinds - 1)->Unit(benchmark::kMillisecond);

// The same files read whole, one after the other, as the catalogue reads them: into one
// buffer that starts empty and grows with the first file.
void BM_ReadStageFiles(benchmark::State& state) {
  const fs::path old = fs::current_path();
  const std::vector<std::string> paths = enterStageFolder(static_cast<int>(state.range(0)));
  std::size_t total = 0;
  for (auto _ : state) {
    std::string buffer;
    total = 0;
    for (const std::string& path : paths) {
      const std::optional<std::string_view> bytes = plat::ReadFileBytesInto(path, StageFileMaxBytes, buffer);
      if (bytes) total += bytes->size();
    }
    benchmark::DoNotOptimize(buffer.data());
  }
  if (total != paths.size() * fs::file_size(paths.front())) state.SkipWithError("a file was not read whole");
  fs::current_path(old);
}
BENCHMARK(BM_ReadStageFiles)->DenseRange(0, kKinds - 1)->Unit(benchmark::kMillisecond);

}  // namespace
