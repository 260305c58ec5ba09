// The crowded stages played: each is loaded in a child process held to a memory cap, then
// fighters walk about and are thrown up into the crowd's undersides while passers-by cross
// the story areas, frame after frame; the child must end its frames, never be ended.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "chara/chara.h"
#include "chara/human.h"
#include "chara/status.h"
#include "engine/inputconvert.h"
#include "platform/random.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "stage/stage.h"
#include "support/body_harness.h"
#include "support/stage_bloat.h"
#include "support/stage_crowd.h"

namespace {

namespace fs = std::filesystem;

// In a child: the screen is built in the game folder, the stage file `bytes` is loaded as
// stage `stageNo` from a folder of its own, and four fighters play `frames` frames on it.
// The child exits 0 when the stage was loaded and every frame was played.
void PlayCrowded(const std::string& bytes, int stageNo, bool duel, int frames) {
  EXPECT_EXIT(
      {
        g_duelActive = 0;
        plat::SeedRand(11);
        harness::BodyHarness h;
        const fs::path game = fs::current_path();
        const fs::path own = fs::path(VANTORILE_TEST_TMP_DIR) / ("crowd_" + std::to_string(::getpid()));
        fs::create_directories(own / "Stages");
        const std::string name =
            duel ? "DuelStage" + std::to_string(stageNo) : "Stage" + std::to_string(stageNo) + "-0";
        std::ofstream(own / "Stages" / (name + ".txt"), std::ios::binary) << bytes;
        StageBloat::CapFurtherMemory(std::uint64_t{512} << 20);
        fs::current_path(own);
        // The shipped area's picture: the harness's own plain one is as wide as the grid.
        const bool loaded = h.LoadStage(stageNo, 0, duel, (game / "Stages/Stage0-0").string());
        fs::current_path(game);
        fs::remove_all(own);
        if (!loaded) std::_Exit(2);
        for (short side = 1; side <= 4; ++side) {
          harness::FighterSetup setup;
          setup.side = side;
          if (!h.AddFighter(setup)) std::_Exit(3);
        }
        h.beforeAction = [](harness::BodyHarness& b, int frame) {
          for (std::size_t i = 0; i < b.fighters.size(); ++i) {
            Status& s = *b.fighters[i]->status;
            b.fighters[i]->inputconvert->xHold = static_cast<short>((frame / 40 + i) % 2 ? 1 : -1);
            if ((frame + 10 * static_cast<int>(i)) % 30 == 0 && s.movestate != MoveJump) {
              s.movestate = MoveJump;
              s.moveZ = 9;
            }
          }
        };
        h.Step(frames);
        // Every row of the story areas can be walked: passers-by cross them.
        int passers = 0;
        for (const Chara* c : h.screen->charas) passers += c->status->bystander ? 1 : 0;
        std::_Exit(duel || passers > 0 ? 0 : 4);
      },
      testing::ExitedWithCode(0), "");
}

TEST(CrowdedStages, LoadAndPlayWithinTheirMemory) {
  PlayCrowded(StageCrowd::WideGrid(), 1, false, 60);
  PlayCrowded(StageCrowd::HugeGrid(), 1, false, 20);
  std::ifstream shipped(std::string(VANTORILE_GAME_DIR) + "/Stages/DuelStage2.txt", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(shipped), std::istreambuf_iterator<char>()};
  ASSERT_FALSE(bytes.empty());
  PlayCrowded(StageCrowd::WithCrowd(bytes), 2, true, 60);
}

}  // namespace
