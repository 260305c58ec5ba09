// The hostile versus stages, their files and the game folders they are written into.
#include "support/stage_hostile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "engine/wave_file.h"
#include "platform/bmp_reader.h"
#include "stage/stage.h"
#include "support/bmp_file.h"
#include "support/catalogue_files.h"
#include "support/stage_bloat.h"
#include "support/stage_hostile_air.h"
#include "support/stage_hostile_terrain.h"

namespace fs = std::filesystem;

namespace HostileStage {

namespace {

void put(std::string& s, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// The stage file's text made by `make` from the shipped one.
Case textCase(std::string name, double ratio, std::function<std::string(const std::string&)> make) {
  return {std::move(name), ratio, false, nullptr,
          [make](const fs::path& game, const std::string& shipped) { WriteFile(game / kStageFile, make(shipped)); }};
}

// `count` stage files holding `text`, each an area more of the last story stage, past its
// own areas: the catalogue reads them all at start-up, and nothing else does.
void writeCatalogue(const fs::path& game, int count, const std::string& text) {
  const fs::path stages = game / "Stages";
  auto area = [&](int stage, int a) {
    return stages / ("Stage" + std::to_string(stage) + "-" + std::to_string(a) + ".txt");
  };
  int last = 0;
  while (fs::exists(area(last + 1, 0))) ++last;
  int first = 0;
  while (fs::exists(area(last, first))) ++first;
  for (int k = 0; k < count; ++k) WriteFile(area(last, first + k), text);
}

// The back picture and the object picture of the stage, tiled to `side` x `side`.
void writePictures(const fs::path& game, int side) {
  for (const char* picture : {"Stages/DuelStage2.bmp", "Stages/DuelStage2_Object.bmp"})
    WriteTiledPicture(game / picture, game / picture, side, side);
}

// The same pictures with an info header of 64 bytes, a kind the reader does not take (its
// first fields as a 40-byte one's, then 24 bytes more before the pixels).
void writeOddlyHeadedPictures(const fs::path& game, int side) {
  writePictures(game, side);
  for (const char* picture : {"Stages/DuelStage2.bmp", "Stages/DuelStage2_Object.bmp"}) {
    std::ifstream in(game / picture, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 54) continue;
    bytes.insert(54, 24, '\0');
    TestBmp::Put32(bytes, 2, static_cast<std::uint32_t>(bytes.size()));
    TestBmp::Put32(bytes, 10, 14 + 64);
    TestBmp::Put32(bytes, 14, 64);
    WriteFile(game / picture, bytes);
  }
}

}  // namespace

void WriteFile(const fs::path& path, const std::string& text) {
  // A link to the build's own file is replaced, never written through.
  std::error_code ignored;
  fs::remove(path, ignored);
  std::ofstream(path, std::ios::binary) << text;
}

bool WriteTiledPicture(const fs::path& path, const fs::path& source, int width, int height) {
  const std::optional<plat::BmpImage> tile = plat::ReadBmpFile(source.string());
  if (!tile || tile->width <= 0 || tile->height <= 0) return false;
  const std::string rows = TestBmp::Rows24(width, height, [&](int x, int y) {
    return tile->pixels[static_cast<std::size_t>(y % tile->height) * tile->width + x % tile->width];
  });
  // A link to the build's own file is replaced, never written through.
  std::error_code ignored;
  fs::remove(path, ignored);
  TestBmp::Write(path, TestBmp::File(width, height, 24, 0, {}, rows));
  return true;
}

void WriteWave(const fs::path& path, std::size_t bytes) {
  const std::uint32_t rate = 22050;
  const std::uint32_t data = static_cast<std::uint32_t>(bytes - 44) & ~1u;
  std::string w = "RIFF";
  put(w, static_cast<std::uint32_t>(bytes - 8), 4);
  w += "WAVEfmt ";
  put(w, 16, 4);
  put(w, 1, 2);  // PCM
  put(w, 1, 2);  // mono
  put(w, rate, 4);
  put(w, rate * 2, 4);
  put(w, 2, 2);
  put(w, 16, 2);
  w += "data";
  put(w, data, 4);
  // One second of a quiet 110 Hz hum, repeated (a 64 MiB file is some 25 minutes of it).
  std::string second;
  for (std::uint32_t i = 0; i < rate; ++i)
    put(second, static_cast<std::uint32_t>(static_cast<std::int16_t>(1500 * std::sin(i * 110 * 6.2831853 / rate))), 2);
  w.reserve(bytes);
  while (w.size() + second.size() <= bytes) w += second;
  w.append(bytes - w.size(), '\0');
  WriteFile(path, w);
}

void OwnFolder(const fs::path& game, const fs::path& source, const std::string& entry) {
  const fs::path own = game / entry;
  std::error_code ignored;
  fs::remove(own, ignored);  // the link to the build's folder
  fs::create_directories(own);
  if (!fs::is_directory(source / entry)) return;
  for (const auto& e : fs::directory_iterator(source / entry)) fs::create_symlink(e.path(), own / e.path().filename());
}

void MakeGameFolder(const fs::path& game, const fs::path& source) {
  fs::remove_all(game);
  fs::create_directories(game);
  for (const auto& e : fs::directory_iterator(source)) {
    const std::string name = e.path().filename().string();
    if (name == "Stages" || name == "Sounds") {
      OwnFolder(game, source, name);
    } else if (e.is_directory()) {
      fs::create_directory_symlink(e.path(), game / name);
    } else {
      fs::create_symlink(e.path(), game / name);
    }
  }
}

std::vector<Case> Cases(const Scale& scale) {
  using StageBloat::AirObjects;
  auto air = [](const char* name, double ratio, AirObjects a) {
    return textCase(name, ratio, [a](const std::string& t) { return StageBloat::WithAirObjects(t, a); });
  };
  std::vector<Case> cases = {
      air("4 air objects 128 x 128, shifted", 3, {4, 128, 128, true, false}),
      air("16 air objects 128 x 128, shifted", 3, {16, 128, 128, true, false}),
      air("64 air objects 128 x 128, shifted", 3, {64, 128, 128, true, false}),
      air("64 air objects 8 x 8, shifted", 3, {64, 8, 8, true, false}),
      air("64 still 128 x 128, a cell rewritten", 3, {64, 128, 128, false, true}),
      textCase("320 x 240 grid, a whole-grid row", 3,
               [](const std::string& t) { return StageBloat::WholeGridRows(t, 320, 240, 1); }),
      textCase("3200 x 24 grid, a whole-grid row", 3,
               [](const std::string& t) { return StageBloat::WholeGridRows(t, 3200, 24, 1); }),
      textCase("1024 scenery objects", 16, [](const std::string& t) { return StageBloat::ManyScenery(t, 1024); }),
      textCase(std::to_string(StageMaxAirObjects) + " air objects 2 x 2", 16,
               [](const std::string& t) {
                 // As many added as bring the stage's own to the limit.
                 const int own = StageBloat::SectionRows(t, "AIROBJECTCOORDINATE");
                 return StageBloat::WithAirObjects(t, {StageMaxAirObjects - own, 2, 2, false, false});
               }),
  };
  std::vector<std::string> kinds;
  for (HostileAir::Layout& layout : HostileAir::Layouts(scale.airSeeds)) {
    if (!scale.everyAirLayout && std::find(kinds.begin(), kinds.end(), layout.kind) != kinds.end()) continue;
    kinds.push_back(layout.kind);
    cases.push_back({"air: " + layout.name, layout.frameRatio, false, "air-object layouts",
                     [layout](const fs::path& game, const std::string& t) {
                       WriteFile(game / kStageFile, HostileAir::WithLayout(t, layout));
                     }});
  }
  kinds.clear();
  for (HostileTerrain::Script& script : HostileTerrain::Scripts({scale.terrainSide, scale.terrainRows})) {
    if (!scale.everyTerrainScript && std::find(kinds.begin(), kinds.end(), script.kind) != kinds.end()) continue;
    kinds.push_back(script.kind);
    // The stage's own MOVE rows come first: the script's last rows give way to them, so
    // the stage holds as many MOVE rows as it reads.
    cases.push_back({"terrain: " + script.name, 16, false, "terrain scripts",
                     [s = std::move(script.script)](const fs::path& game, const std::string& t) {
                       StageBloat::TerrainScript fitted = s;
                       const auto room =
                           static_cast<std::size_t>(std::max(StageMaxMoveRows - StageBloat::SectionRows(t, "MOVE"), 0));
                       if (fitted.rows.size() > room) fitted.rows.resize(room);
                       WriteFile(game / kStageFile, StageBloat::WithTerrainScript(t, fitted));
                     }});
  }
  cases.push_back(
      {"pictures at the limit (2048 x 2048)", 3, false, nullptr, [](const fs::path& game, const std::string& t) {
         WriteFile(game / kStageFile, t);
         writePictures(game, 2048);
       }});
  cases.push_back(
      {"pictures past the limit (4096 x 4096)", 3, false, nullptr, [](const fs::path& game, const std::string& t) {
         WriteFile(game / kStageFile, t);
         writePictures(game, 4096);
       }});
  cases.push_back(
      {"pictures of a 64-byte header (4096 x 4096)", 3, false, nullptr, [](const fs::path& game, const std::string& t) {
         WriteFile(game / kStageFile, t);
         writeOddlyHeadedPictures(game, 4096);
       }});
  const int spellings = scale.soundSpellings;
  cases.push_back({std::to_string(spellings) + " spellings of one 64 MiB sound", 3, false, nullptr,
                   [spellings](const fs::path& game, const std::string& t) {
                     WriteWave(game / "Sounds/stage_large.wav", WaveFileMaxBytes);
                     WriteFile(game / kStageFile, StageBloat::SpelledSound(t, "Sounds/stage_large.wav", spellings));
                   }});
  const int files = scale.catalogueFiles;
  cases.push_back({std::to_string(files) + " stage files at the limit", 3, true, nullptr,
                   [files](const fs::path& game, const std::string& t) {
                     WriteFile(game / kStageFile, t);
                     writeCatalogue(game, files, StageBloat::NamesAndIntroductions(StageFileMaxBytes));
                   }});
  // Folders of the kinds whose lines the catalogue passes by the block, looks at one by
  // one or makes without their zero bytes.
  for (const char* kind : {"of comment lines", "of name rows ended by LF alone", "of rows holding zero bytes"}) {
    const CatalogueFiles::Kind& made = CatalogueFiles::Named(kind);
    cases.push_back({std::to_string(files) + " stage files " + made.name, 3, true, nullptr,
                     [files, &made](const fs::path& game, const std::string& t) {
                       WriteFile(game / kStageFile, t);
                       writeCatalogue(game, files, made.make(t, StageFileMaxBytes, 0));
                     }});
  }
  return cases;
}

}  // namespace HostileStage
