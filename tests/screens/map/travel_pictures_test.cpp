// The travel's reports on a background picture that cannot be read or doubled: one box
// for each fault, once, and the travel goes on.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "platform/user32.h"
#include "play/stage_start_fixture.h"
#include "screen/screen_stage.h"
#include "support/bmp_file.h"

namespace {

namespace fs = std::filesystem;

// An 8-bit grey picture of width x height.
void WriteBmp(const fs::path& path, int width, int height) {
  std::vector<std::uint32_t> greys(256);
  for (std::uint32_t i = 0; i < 256; ++i) greys[i] = i * 0x010101;
  const std::size_t stride = (static_cast<std::size_t>(width) + 3) / 4 * 4;
  TestBmp::Write(path, TestBmp::File(width, height, 8, 0, greys,
                                     std::string(stride * static_cast<std::size_t>(height), static_cast<char>(128))));
}

// The game's folders seen from a scratch folder whose Stages folder lacks stage 1's
// first background, so that each case can put its own there.
class TravelPictures : public PlayerInArea {
 protected:
  void SetUp() override {
    PlayerInArea::SetUp();
    old_ = fs::current_path();
    dir_ = fs::path(VANTORILE_TEST_TMP_DIR) / "travel_pictures";
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "Stages");
    for (const auto& e : fs::directory_iterator(old_)) {
      const std::string name = e.path().filename().string();
      if (name == "Stages") continue;
      if (e.is_directory())
        fs::create_directory_symlink(e.path(), dir_ / name);
      else
        fs::create_symlink(e.path(), dir_ / name);
    }
    for (const auto& e : fs::directory_iterator(old_ / "Stages"))
      if (e.path().filename() != kBack) fs::create_symlink(e.path(), dir_ / "Stages" / e.path().filename());
    fs::current_path(dir_);
  }
  void TearDown() override {
    fs::current_path(old_);
    fs::remove_all(dir_);
    PlayerInArea::TearDown();
  }
  // The texts of the boxes shown by one travel to stage 1.
  std::vector<std::string> TravelBoxes() {
    plat::ClearShownMessageBoxes();
    s->screenMode = ScreenModeMap;
    s->mapCursorStage = 1;
    s->TravelFromMap();
    std::vector<std::string> texts;
    for (const auto& box : plat::ShownMessageBoxes()) {
      EXPECT_EQ(box.caption, plat::Cp932ToUtf8("枠　46"));
      texts.push_back(box.text);
    }
    EXPECT_EQ(s->screenMode, ScreenModePause) << "the travel goes on";
    return texts;
  }
  static constexpr const char* kBack = "Stage1-0.bmp";
  fs::path old_, dir_;
};

TEST_F(TravelPictures, EachFaultOfTheBackgroundShowsItsBoxOnce) {
  const auto u = [](const char* text) { return plat::Cp932ToUtf8(text); };
  // No file: nothing is loaded and nothing can be doubled.
  EXPECT_EQ(TravelBoxes(), (std::vector<std::string>{u("デフォ失敗　75"), u("ストレッチ失敗　75")}));
  // A picture too wide to double within the picture limits is left out as a missing one.
  WriteBmp(dir_ / "Stages" / kBack, 8193, 1);
  EXPECT_EQ(TravelBoxes(), (std::vector<std::string>{u("デフォ失敗　75"), u("ストレッチ失敗　75")}));
  // A good picture: no box.
  WriteBmp(dir_ / "Stages" / kBack, 64, 48);
  EXPECT_TRUE(TravelBoxes().empty());
  EXPECT_EQ(s->stageBackInfo.bmWidth, 128);
}

}  // namespace
