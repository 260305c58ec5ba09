// The hostile versus stages played: each case (moving terrain, terrain scripts of every
// shape, rows at the raised object limits, pictures at and past the size limit or of a
// header the reader refuses, one large sound spelled apart, folders of stage files at the
// size limit) is written into a game folder of its own, and in a child process the
// screen's own match build puts eight computer fighters on it, the catalogue read again in
// that folder first where the case adds stage files. The match then plays 300 frames, each
// the tick, the picture and the end of the frame; none may take 5 s.
#include <gtest/gtest.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screen/tables_load.h"
#include "stage/stage.h"
#include "support/body_harness.h"
#include "support/sound_recorder.h"
#include "support/stage_bloat.h"
#include "support/stage_hostile.h"
#include "support/stage_hostile_air.h"
#include "support/stage_hostile_terrain.h"
#include "support/versus_match.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFrames = 300;
constexpr double kStallSeconds = 5.0;

// The sound keeps its size; a few spellings already pass what one sound may hold. Six
// stage files at the limit are a folder of them, as a hundred are. The terrain scripts
// play at a quarter of their side and rows, one of each kind.
const HostileStage::Scale kScale{4, 6, 10, true, 256, StageMaxTerrainRows / 4, false};

const HostileStage::Case& CaseNamed(const std::string& start) {
  static const std::vector<HostileStage::Case> cases = HostileStage::Cases(kScale);
  for (const HostileStage::Case& c : cases)
    if (c.name.rfind(start, 0) == 0) return c;
  ADD_FAILURE() << "no case " << start;
  return cases.front();
}

double WallSeconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// Exit codes of the child.
enum : int { kPlayed = 0, kNoMatch = 2, kStalled = 3 };

void Play(const std::string& caseName) {
  const HostileStage::Case& c = CaseNamed(caseName);
  SCOPED_TRACE(c.name);
  const fs::path own = fs::path(VANTORILE_TEST_TMP_DIR) / ("hostile_" + std::to_string(::getpid()));
  EXPECT_EXIT(
      {
        const fs::path game = fs::current_path();
        HostileStage::MakeGameFolder(own, game);
        c.write(own, StageBloat::ReadStageText((game / HostileStage::kStageFile).string()));
        // Far above what any case needs once its fault is mended, so the sanitizers' own
        // memory fits beside it.
        StageBloat::CapFurtherMemory(std::uint64_t{1} << 30);
        StageBloat::CapCpuSeconds(150);
        harness::SoundRecorder sound;  // a sound device: the stage's sounds get their buffers
        harness::BodyHarness h;
        fs::current_path(own);
        if (c.catalogue) Tables::LoadStageCatalogue(*h.screen);
        g_duelWeaponMax = 8;
        if (!harness::StartVersusBattle(*h.screen, HostileStage::kDuelStage, {0, 1, 2, 3, 4, 5, 6, 7}, 0) ||
            !h.screen->stage || h.screen->stage->fileName != HostileStage::kStageFile)
          std::_Exit(kNoMatch);
        for (int f = 0; f < kFrames; ++f) {
          const double start = WallSeconds();
          h.Step(1);
          h.screen->DrawHud();
          h.screen->EndFrame();
          const double took = WallSeconds() - start;
          if (took > kStallSeconds) {
            std::fprintf(stderr, "frame %d took %.1f s\n", f, took);
            std::_Exit(kStalled);
          }
        }
        std::_Exit(kPlayed);
      },
      testing::ExitedWithCode(kPlayed), "");
  fs::remove_all(own);
}

// Air objects moved, and a cell rewritten, every frame.
TEST(HostileMovingTerrain, SmallAndFewLargeObjectsShifted) {
  Play("4 air objects 128 x 128");
  Play("64 air objects 8 x 8");
}

// One suite each (ctest runs suites side by side): the heaviest cases under the sanitizers.
TEST(HostileSixteenMovingObjects, LargeObjectsShifted) { Play("16 air objects 128 x 128"); }

TEST(HostileSixtyFourMovingObjects, LargeObjectsShifted) { Play("64 air objects 128 x 128"); }

TEST(HostileRewrittenCell, ACellRewrittenBesideManyLargeObjects) { Play("64 still 128 x 128"); }

// Terrain rows over the whole of a large grid every frame.
TEST(HostileTerrainRows, WholeGridRowsOnLargeGrids) {
  Play("320 x 240 grid");
  Play("3200 x 24 grid");
}

// The generated terrain scripts, one of each kind: whole grids, rows of one grid row or
// column, overlapping bands, rectangles of mixed kinds, rows on air objects and rows past
// their grids.
TEST(HostileTerrainScripts, OneOfEachKind) {
  std::vector<std::string> kinds;
  for (const HostileTerrain::Script& script : HostileTerrain::Scripts({kScale.terrainSide, kScale.terrainRows})) {
    if (std::find(kinds.begin(), kinds.end(), script.kind) != kinds.end()) continue;
    kinds.push_back(script.kind);
    Play("terrain: " + script.name);
  }
}

// Scenery and air objects at their raised limits.
TEST(HostileObjectLimits, SceneryAndAirObjectsAtTheirLimits) {
  Play("1024 scenery objects");
  Play(std::to_string(StageMaxAirObjects) + " air objects");
}

// The generated air-object layouts at the limits: the first of each kind, still and
// moving, and the first random mixes.
TEST(HostileAirLayouts, OneOfEachKindAtTheLimits) {
  std::vector<std::string> kinds;
  for (const HostileAir::Layout& layout : HostileAir::Layouts(1)) {
    if (std::find(kinds.begin(), kinds.end(), layout.kind) != kinds.end()) continue;
    kinds.push_back(layout.kind);
    Play("air: " + layout.name);
  }
}

TEST(HostilePictures, AtAndPastTheLimit) {
  Play("pictures at the limit");
  Play("pictures past the limit");
  Play("pictures of a 64-byte header");
}

TEST(HostileSound, OneLargeSoundSpelledApart) { Play("4 spellings of one 64 MiB sound"); }

TEST(HostileCatalogue, AFolderOfStageFilesAtTheLimit) {
  Play("6 stage files at the limit");
  Play("6 stage files of comment lines");
}

}  // namespace
