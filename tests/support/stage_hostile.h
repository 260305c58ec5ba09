// The hostile versus stages: each case is the shipped DuelStage2 made into a stage such as
// an author could write or a hostile file could hold (moving terrain, object rows at their
// limits, pictures at the size limit, one large sound under many spellings, a folder of
// stage files at the size limit), written with its pictures, sounds and extra stage files
// into a game folder of its own. The play tests and the title run's benchmark play the
// same cases.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "stage/stage.h"

namespace HostileStage {

// The duel stage every case replaces, as the versus pages count them.
constexpr int kDuelStage = 2;
constexpr const char* kStageFile = "Stages/DuelStage2.txt";

// How much of the large cases is made: the tests keep the sound at its size but may name it
// fewer times, and may lay fewer stage files at the limit beside the shipped ones.
struct Scale {
  int soundSpellings = 64;
  int catalogueFiles = 100;
  // The random mixes of air objects played, still and shifting, and whether every
  // generated layout is played or only the first of each kind.
  int airSeeds = 10;
  bool everyAirLayout = true;
  // The generated terrain scripts: their grid's side and rows, and whether every one is
  // played or only the first of each kind.
  int terrainSide = 1024;
  int terrainRows = StageMaxTerrainRows;
  bool everyTerrainScript = true;
};

struct Case {
  std::string name;
  // The most a frame of play on it may cost, as times a frame on the shipped stage: 3, and
  // 16 (a quarter of the frame) for the stages at the raised object limits.
  double frameRatio = 3;
  // Whether it adds stage files that the start-up catalogue reads.
  bool catalogue = false;
  // The generated cases it is one of ("air-object layouts", "terrain scripts"), whose worst
  // the run reports; null for the others.
  const char* generated = nullptr;
  // Writes the case into the game folder `game` (whose Stages and Sounds are folders of
  // its own, see OwnFolder) from `shipped`, the text of the shipped stage file.
  std::function<void(const std::filesystem::path& game, const std::string& shipped)> write;
};

std::vector<Case> Cases(const Scale& scale = {});

// Makes `game`/`entry` a folder of its own holding links to every file of
// `source`/`entry`, so that files written into it stay in `game`.
void OwnFolder(const std::filesystem::path& game, const std::filesystem::path& source, const std::string& entry);

// A game folder at `game` that sees every entry of `source` through links, but Stages and
// Sounds, which are folders of their own (OwnFolder).
void MakeGameFolder(const std::filesystem::path& game, const std::filesystem::path& source);

// Writes `text` as the file `path`.
void WriteFile(const std::filesystem::path& path, const std::string& text);

// A 24-bit picture file of `width` x `height` pixels tiled with the picture of `source`
// (from its top left corner), so a stage's cells keep their place on it; false when
// `source` cannot be read.
bool WriteTiledPicture(const std::filesystem::path& path, const std::filesystem::path& source, int width, int height);

// A wave file (16-bit mono PCM, a low hum) of exactly `bytes` bytes.
void WriteWave(const std::filesystem::path& path, std::size_t bytes);

}  // namespace HostileStage
