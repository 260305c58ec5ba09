// Every stage background shows a scene of its own: an 8x8 average hash of each picture's first
// frame, compared pairwise.
#include <gtest/gtest.h>

#include <array>
#include <bitset>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "data/data_files.h"
#include "platform/files.h"
#include "platform/gdi_objects.h"
#include "stage/stage.h"

using namespace datatest;
namespace fs = std::filesystem;

namespace {

// Brightness of a pixel as 0x00RRGGBB, 0 to 255.
double Luma(std::uint32_t p) { return 0.299 * ((p >> 16) & 255) + 0.587 * ((p >> 8) & 255) + 0.114 * (p & 255); }

// One hash bit per block of an 8x8 grid over the frame: set where the block's mean brightness
// is above the mean of all blocks.
using Hash = std::bitset<64>;

Hash AverageHash(const GdiBitmap& b, int top, int frameHeight) {
  std::array<double, 64> mean{};
  for (int by = 0; by < 8; ++by)
    for (int bx = 0; bx < 8; ++bx) {
      double sum = 0;
      int n = 0;
      for (int y = by * frameHeight / 8; y < (by + 1) * frameHeight / 8; ++y)
        for (int x = bx * b.width / 8; x < (bx + 1) * b.width / 8; ++x, ++n) {
          sum += Luma(reinterpret_cast<const std::uint32_t*>(b.row(top + y))[x]);
        }
      mean[size_t(by * 8 + bx)] = n ? sum / n : 0;
    }
  double all = 0;
  for (double m : mean) all += m / 64;
  Hash h;
  for (size_t i = 0; i < 64; ++i) h[i] = mean[i] > all;
  return h;
}

// The players' names and gauges stand over the top 80 rows of the screen, 40 of the picture
// file, in light colours (white or the pale colours of the field fonts and gauge panels).
constexpr int kPanelRows = 40;

// The brightest pixel of the rows under the panels in a frame, and where it lies.
struct Brightest {
  double luma = 0;
  int x = 0, y = 0;
};

Brightest UnderThePanels(const GdiBitmap& b, int top) {
  Brightest out;
  for (int y = 0; y < kPanelRows; ++y)
    for (int x = 0; x < b.width; ++x) {
      const double l = Luma(reinterpret_cast<const std::uint32_t*>(b.row(top + y))[x]);
      if (l > out.luma) out = {l, x, y};
    }
  return out;
}

struct Background {
  std::string name;
  std::vector<Hash> frames;          // one hash per frame of the layer
  std::vector<Brightest> panelBand;  // and what lies under the panels
};

std::vector<Background> Backgrounds() {
  std::vector<std::string> names;
  for (int no = 0; Exists(StageFileName(no, 0, false, false)); ++no)
    for (int sub = 0; Exists(StageFileName(no, sub, false, false)); ++sub)
      for (bool s : {false, true})
        if (Exists(StageFileName(no, sub, false, s))) names.push_back(StageFileName(no, sub, false, s));
  for (int no = 0; Exists(StageFileName(no, 0, true, false)); ++no) names.push_back(StageFileName(no, 0, true, false));
  std::vector<Background> out;
  for (const std::string& n : names) {
    std::string bmp = n.substr(0, n.size() - 4) + ".bmp";
    HANDLE loaded = LoadImageA(nullptr, GamePath(bmp).c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE);
    if (!loaded) continue;
    const GdiBitmap& b = *static_cast<GdiBitmap*>(loaded);
    Background bg{bmp, {}, {}};
    for (int top = 0; top + 200 <= b.height; top += 200) {
      bg.frames.push_back(AverageHash(b, top, 200));
      bg.panelBand.push_back(UnderThePanels(b, top));
    }
    out.push_back(bg);
    DeleteObject(static_cast<HGDIOBJ>(static_cast<GdiBitmap*>(loaded)));
  }
  return out;
}

const std::vector<Background>& All() {
  static const std::vector<Background> all = Backgrounds();
  return all;
}

// Drifting clouds, ripples and petals move up to three of the 64 bits between the frames of
// one layer; two places must differ by more than twice that, an eighth of the grid.
constexpr int kFrameNoise = 4, kApart = 8;

}  // namespace

TEST(DataStageScenes, FramesOfALayerShowOneScene) {
  ASSERT_GE(All().size(), 15u);
  for (const Background& b : All()) {
    ASSERT_FALSE(b.frames.empty()) << b.name;
    for (const Hash& f : b.frames) EXPECT_LE(int((f ^ b.frames[0]).count()), kFrameNoise) << b.name;
  }
}

TEST(DataStageScenes, NoTwoBackgroundsLookAlike) {
  const auto& all = All();
  for (size_t i = 0; i < all.size(); ++i)
    for (size_t j = i + 1; j < all.size(); ++j)
      EXPECT_GE(int((all[i].frames[0] ^ all[j].frames[0]).count()), kApart) << all[i].name << " and " << all[j].name;
}

// Behind the players' panels at the top of the screen lies only what their light text stands
// out from: sky, hills, roofs; no cloud, sun, snow or waterfall, in any frame.
TEST(DataStageScenes, NothingLightLiesUnderThePlayersPanels) {
  ASSERT_GE(All().size(), 15u);
  for (const Background& b : All())
    for (size_t f = 0; f < b.panelBand.size(); ++f) {
      const Brightest& p = b.panelBand[f];
      EXPECT_LE(p.luma, 180.0) << b.name << " frame " << f << " at (" << p.x << ", " << p.y << ")";
    }
}

// The stage generator run again into a folder of its own writes the stages of the built set,
// byte for byte.
TEST(DataStageScenes, ASecondRunWritesTheSameBytes) {
  fs::path dir = fs::path(VANTORILE_TEST_TMP_DIR) / "stage_scenes" / "second_run";
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::string command = std::string("\"") + VANTORILE_GEN_STAGES + "\" \"" + dir.string() + "\"";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  int compared = 0;
  for (const auto& e : fs::directory_iterator(dir / "Stages")) {
    std::string name = "Stages/" + e.path().filename().string();
    EXPECT_TRUE(plat::ReadFileBytes(e.path().string()) == plat::ReadFileBytes(GamePath(name))) << name;
    ++compared;
  }
  EXPECT_GE(compared, 30);
}
