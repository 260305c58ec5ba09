// A stage's back and object pictures are drawn at twice the size of their files: a picture
// whose doubled copy passes the picture limits is named once and left out, as a missing
// one is; one at the limits loads and draws as its file says. The tests lower the limits
// so that their pictures stay small.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "chara/back.h"
#include "chara/status.h"
#include "play/stage_start_fixture.h"
#include "play/stage_world.h"
#include "screen/screen_stage.h"
#include "stage/stage.h"
#include "support/bmp_file.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kKey = 0x00C8C8;   // the object picture's key colour, RGB(0, 200, 200)
constexpr std::uint32_t kFill = 0x050505;  // the layer's fill where it has no picture

// A 24-bit picture file of width x height whose pixel (x, y) is `colour(x, y)`
// (0x00RRGGBB). With `pixelBytes` false only the headers are written, the pixels missing.
void WriteBmp(const fs::path& path, int width, int height, const std::function<std::uint32_t(int, int)>& colour,
              bool pixelBytes = true) {
  TestBmp::Write(path, pixelBytes ? TestBmp::File(width, height, 24, 0, {}, TestBmp::Rows24(width, height, colour))
                                  : TestBmp::Headers24(width, height));
}

std::uint32_t BackColour(int x, int y) { return static_cast<std::uint32_t>(0x400000 + x * 0x0800 + y * 4); }
// Key pixels on a diagonal band and in the first column; the rest a colour of its own.
std::uint32_t ObjectColour(int x, int y) {
  return (x + y) % 5 == 0 || x == 0 ? kKey : static_cast<std::uint32_t>(0x800000 + x * 0x0400 + y * 8);
}

// Limits of 64 pixels a side and 2048 in all: a 32 x 16 file doubles to them exactly.
class StagePictures : public PlayerInArea {
 protected:
  void SetUp() override {
    PlayerInArea::SetUp();
    dir_ = fs::path(VANTORILE_TEST_TMP_DIR) / ("stage_pictures_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    g_stagePictureMaxSide = 64;
    g_stagePictureMaxPixels = 2048;
  }
  void TearDown() override {
    g_stagePictureMaxSide = savedSide_;
    g_stagePictureMaxPixels = savedPixels_;
    fs::remove_all(dir_);
    PlayerInArea::TearDown();
  }

  // The stage's pictures read from `base`.bmp and `base`_Object.bmp of the scratch folder,
  // the scenery layer made again on them; what the log got meanwhile.
  std::string LoadPictures(const std::string& base) {
    s->stage->fileName = (dir_ / (base + ".txt")).string();
    s->stage->aniType = BackDrawLayer;
    testing::internal::CaptureStderr();
    s->LoadStagePictures();
    std::string log = testing::internal::GetCapturedStderr();
    MakeSceneryLayer(*s);
    h->layer = nullptr;  // the harness's own layer went with it
    return log;
  }

  // The layer, then one piece of scenery showing the object picture's cell (0, 0) of
  // `w` x `h` (file pixels), its top left corner at (100, 200) of the screen.
  void DrawLayerAndPiece(int w, int hgt) {
    s->scenery->Draw(s->backBufferDC);
    Back piece(&s->backBufferDC, &s->stageObjectDC, &s->stageObjectMaskDC, &s->stageObjectInfo, 8, 0, 0,
               static_cast<short>(w), static_cast<short>(hgt), BackDrawSprite, 0, 200 + 2 * hgt + 2, 0, 0, 0, 0);
    piece.status->screenX = 100;
    piece.Draw(s->backBufferDC);
  }

  fs::path dir_;
  int savedSide_ = g_stagePictureMaxSide;
  std::int64_t savedPixels_ = g_stagePictureMaxPixels;
};

TEST_F(StagePictures, PicturesAtTheLimitLoadAndDrawAtTwiceTheirSize) {
  WriteBmp(dir_ / "Limit.bmp", 32, 16, BackColour);
  WriteBmp(dir_ / "Limit_Object.bmp", 32, 16, ObjectColour);
  EXPECT_EQ(LoadPictures("Limit"), "");
  ASSERT_NE(s->stageBackDC, nullptr);
  ASSERT_NE(s->stageObjectDC, nullptr);
  ASSERT_NE(s->stageObjectMaskDC, nullptr);
  EXPECT_EQ(s->stageBackInfo.bmWidth, 64);
  EXPECT_EQ(s->stageBackInfo.bmHeight, 32);
  EXPECT_EQ(s->stageObjectInfo.bmWidth, 64);
  EXPECT_EQ(s->stageObjectInfo.bmHeight, 32);
  DrawLayerAndPiece(32, 16);
  int wrong = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      std::uint32_t want = kFill;
      // The layer: its bottom at y 400, each file pixel as two by two.
      if (x < 64 && y >= 368 && y < 400) want = BackColour(x / 2, (y - 368) / 2);
      // The piece over it: the key lets the layer (here its fill) show through.
      if (x >= 100 && x < 164 && y >= 200 && y < 232) {
        const std::uint32_t c = ObjectColour((x - 100) / 2, (y - 200) / 2);
        if (c != kKey) want = c;
      }
      if (h->Pixel(x, y) != want && ++wrong <= 5) ADD_FAILURE() << x << "," << y << ": " << std::hex << h->Pixel(x, y);
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST_F(StagePictures, APictureWhoseDoubleWouldPassTheLimitIsNamedOnceAndLeftOut) {
  struct Case {
    const char* what;
    int w, h;
    bool pixels;  // the file holds its pixels (else only its headers: it is never decoded)
  };
  const Case cases[] = {
      {"one column too wide", 33, 16, true},
      {"within the sides, too many pixels", 31, 17, true},
      {"headers promising a huge picture", 20000, 20000, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    for (const bool object : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (object ? ", object picture" : ", back picture"));
      const std::string base = "Large" + std::to_string(n++);
      const fs::path large = dir_ / (base + (object ? "_Object.bmp" : ".bmp"));
      WriteBmp(large, c.w, c.h, object ? ObjectColour : BackColour, c.pixels);
      WriteBmp(dir_ / (base + (object ? ".bmp" : "_Object.bmp")), 32, 16, object ? BackColour : ObjectColour);
      const std::string log = LoadPictures(base);
      EXPECT_NE(log.find("stage picture not shown: " + large.string()), std::string::npos) << log;
      EXPECT_EQ(log.find("not loaded"), std::string::npos) << "never decoded: " << log;
      // Named once: a second load of the stage says nothing more.
      EXPECT_EQ(LoadPictures(base), "");
      EXPECT_EQ(object ? s->stageObjectDC : s->stageBackDC, nullptr);
      EXPECT_EQ((object ? s->stageObjectInfo : s->stageBackInfo).bmWidth, 0);
      EXPECT_NE(object ? s->stageBackDC : s->stageObjectDC, nullptr) << "the other picture loads";
      if (object) {
        EXPECT_EQ(s->stageObjectMaskDC, nullptr);
      }
      // Nothing is drawn from the picture left out; the other draws as it would.
      DrawLayerAndPiece(32, 16);
      for (int y = 200; y < 232; ++y) {
        for (int x = 100; x < 164; ++x) {
          const std::uint32_t c = ObjectColour((x - 100) / 2, (y - 200) / 2);
          ASSERT_EQ(h->Pixel(x, y), object || c == kKey ? kFill : c) << x << "," << y;
        }
      }
      for (int x : {0, 40, 63}) ASSERT_EQ(h->Pixel(x, 380), object ? BackColour(x / 2, 6) : kFill) << x;
    }
  }
  // The stage plays on without them.
  h->Step(3);
}

}  // namespace
