// Files larger than their readers take: each is named once on standard error, and the game
// starts and plays on without it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_harness.h"
#include "engine/settings.h"
#include "engine/sound.h"
#include "engine/wave_file.h"
#include "platform/dinput.h"
#include "platform/files.h"
#include "screen/game_state.h"
#include "screen/key_placement.h"
#include "screen/screen_stage.h"
#include "screen/tables_load.h"
#include "screens/total_save.h"

namespace fs = std::filesystem;

namespace {

// `folder`, a link to the data set's folder of that name, made a folder of links to each
// of its files, so that one of them can be replaced.
void LinkEachFile(const fs::path& folder) {
  const fs::path target = fs::read_symlink(folder);
  fs::remove(folder);
  fs::create_directory(folder);
  for (const auto& e : fs::directory_iterator(target)) fs::create_symlink(e.path(), folder / e.path().filename());
}

// Puts a file of `bytes` bytes (one more than its reader takes) at `path`; it holds no data,
// so it costs no disk.
void Oversized(const fs::path& path, std::size_t bytes) {
  fs::remove(path);
  std::ofstream(path, std::ios::binary).close();
  fs::resize_file(path, bytes);
}

}  // namespace

TEST(LargeFiles, EachFileTooLargeIsNamedOnceAndTheGamePlaysOn) {
  e2e::GameFolder folder(VANTORILE_TEST_TMP_DIR "/e2e_large_files", e2e::SystemText(1, 1));
  const fs::path dir = folder.dir();
  LinkEachFile(dir / "Speech");
  LinkEachFile(dir / "Sounds");
  LinkEachFile(dir / "Bgms");
  struct File {
    const char* path;
    std::size_t limit;
    const char* said;  // what follows the size in the one line that names it
  } files[] = {
      {"system.txt", SystemSettingsMaxBytes, "the game starts with its defaults"},
      {"Datas/scenario.txt", Tables::TableFileMaxBytes, "its tables stay empty"},
      {"Datas/config.txt", KeyPlacementMaxBytes, "the built-in keys are played and the file is left as it is"},
      {"Datas/TotalSave.txt", TotalSaveMaxBytes, "the next save keeps it aside as Datas/TotalSave.txt.bad"},
      {"Speech/serifu.txt", Tables::TableFileMaxBytes, "its lines stay empty"},
      {"Sounds/select.wav", WaveFileMaxBytes, "it plays nothing"},
      {"Bgms/Menu.wav", WaveFileMaxBytes, "it plays nothing"},
      {"Bgms/Menu.txt", LoopTextMaxBytes, "the music loops from its start"},
  };
  for (const File& f : files) Oversized(dir / f.path, f.limit + 1);
  plat::headless::reset();

  // Player 1 on the built-in keys: down to the key configuration, in with Enter, out again
  // with the right shift.
  int modeInside = 0, modeAfter = 0;
  bool musicInside = false;
  ::testing::internal::CaptureStderr();
  int result = e2e::RunProgram([&](int frame) {
    CScreenStage* s = g_pScreen;
    if (!s) return;
    for (int k = 0; k < 4; ++k) {
      if (frame == 10 + 3 * k) plat::headless::TapKey(DIK_DOWN);
    }
    if (frame == 25) plat::headless::TapKey(DIK_RETURN);
    if (frame == 30) {
      modeInside = s->screenMode;
      musicInside = s->music != nullptr;
      plat::headless::TapKey(DIK_RSHIFT);
    }
    if (frame == 35) modeAfter = s->screenMode;
    if (frame == 40) plat::headless::RequestClose();
  });
  const std::string log = ::testing::internal::GetCapturedStderr();

  EXPECT_EQ(result, 0);
  EXPECT_EQ(modeInside, ScreenModeKeyConfig);
  EXPECT_TRUE(musicInside) << "a track that plays nothing is still the screen's music";
  EXPECT_EQ(modeAfter, ScreenModeTitle);
  for (const File& f : files) {
    const std::string line = std::string("vantorile: ") + f.path + " " +
                             plat::FileFaultText(plat::FileFault::kTooLarge, f.limit) + "; " + f.said + "\n";
    std::size_t first = log.find(line);
    EXPECT_NE(first, std::string::npos) << f.path << ":\n" << log;
    if (first != std::string::npos) {
      EXPECT_EQ(log.find(line, first + 1), std::string::npos) << f.path << ":\n" << log;
    }
    // Nothing the game wrote is lost: every file stays as it was.
    EXPECT_EQ(fs::file_size(dir / f.path), f.limit + 1) << f.path;
  }
}
