// Every stage background shows a scene of its own (an 8x8 average hash of each picture's first
// frame under the shaded top, compared pairwise) and lets the players' panels over its top be
// read.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/data_files.h"
#include "engine/settings.h"
#include "platform/files.h"
#include "platform/gdi_objects.h"
#include "screen/screen_stage.h"
#include "stage/stage.h"
#include "support/test_scratch.h"
#include "text/chara_graphic.h"
#include "text/string_chara.h"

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

struct Background {
  std::string name;
  int fieldType = 0;                                  // the stage's field type: its font and gauge colours
  bool versus = false;                                // a versus match can be fought here: places show in grey
  std::vector<Hash> frames;                           // one hash per frame of the layer
  std::vector<std::vector<std::uint32_t>> panelRows;  // per frame, the file rows under the panels
  int width = 0;
};

// The panels stand over the top 80 rows of the screen, 40 of the picture file; every sky is
// shaded alike under them and a little below, so the scenes are told apart under that.
constexpr int kPanelFileRows = 40, kSharedFileRows = 48;

std::vector<Background> Backgrounds() {
  struct Name {
    int no, sub;
    bool duel, s;
  };
  std::vector<Name> names;
  for (int no = 0; Exists(StageFileName(no, 0, false, false)); ++no)
    for (int sub = 0; Exists(StageFileName(no, sub, false, false)); ++sub)
      for (bool s : {false, true})
        if (Exists(StageFileName(no, sub, false, s))) names.push_back({no, sub, false, s});
  for (int no = 0; Exists(StageFileName(no, 0, true, false)); ++no) names.push_back({no, 0, true, false});
  std::vector<Background> out;
  for (const Name& n : names) {
    const std::string text = StageFileName(n.no, n.sub, n.duel, n.s);
    std::string bmp = text.substr(0, text.size() - 4) + ".bmp";
    HANDLE loaded = LoadImageA(nullptr, GamePath(bmp).c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE);
    if (!loaded) continue;
    const GdiBitmap& b = *static_cast<GdiBitmap*>(loaded);
    const Stage stage(n.no, n.sub, n.duel, n.s);
    Background bg{bmp, stage.fieldType, !n.s, {}, {}, b.width};
    for (int top = 0; top + 200 <= b.height; top += 200) {
      bg.frames.push_back(AverageHash(b, top + kSharedFileRows, 200 - kSharedFileRows));
      std::vector<std::uint32_t> rows;
      for (int y = 0; y < kPanelFileRows; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(b.row(top + y));
        for (int x = 0; x < b.width; ++x) rows.push_back(row[x] & 0xFFFFFF);
      }
      bg.panelRows.push_back(std::move(rows));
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

namespace {

// Relative luminance of a colour 0x00RRGGBB, and the contrast ratio of two luminances.
double Luminance(std::uint32_t p) {
  auto linear = [](std::uint32_t c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(p >> 16 & 255) + 0.7152 * linear(p >> 8 & 255) + 0.0722 * linear(p & 255);
}

double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// What the panels draw, in screen rows: the names, money and finishing places on the text
// lines of the two panel rows, the gauges (two rows of cells when long) around them.
struct Element {
  const char* what;
  int rows[2][2];  // [first, last + 1) of each panel row
};
constexpr Element kText{"text", {{16, 32}, {56, 72}}};
constexpr Element kGauges{"gauge", {{4, 38}, {44, 78}}};

// One colour drawn over the panel rows of one background.
struct Use {
  const Element* element;
  std::uint32_t colour;
};

std::uint32_t Rgb(const StringChara& f) { return std::uint32_t(f.red) << 16 | std::uint32_t(f.green) << 8 | f.blue; }

// The colours of a gauge sheet's segments.
std::set<std::uint32_t> GaugeColours(const ConsumptionGraphic& g) {
  std::set<std::uint32_t> out;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 6; ++x) out.insert(reinterpret_cast<const std::uint32_t*>(g.sheetBitmap->row(y))[x] & 0xFFFFFF);
  return out;
}

// Every colour the panels draw over a background of this field type, as the game makes them:
// the field's font for names and money, its gauge colours and those of the gauges past 16
// segments, and in a versus match the grey of the finishing places.
std::vector<Use> PanelColours(const CScreenStage& s, int fieldType, bool versus) {
  std::vector<Use> out;
  const auto f = static_cast<std::size_t>(fieldType);
  out.push_back({&kText, Rgb(*s.fieldFonts.at(f))});
  if (versus) out.push_back({&kText, Rgb(*s.fonts.at(FontGrey))});
  std::set<std::uint32_t> gauges = GaugeColours(*s.consumptionGraphics.at(f));
  const std::set<std::uint32_t> over = GaugeColours(*s.consumptionGraphics.back());
  gauges.insert(over.begin(), over.end());
  for (std::uint32_t c : gauges) out.push_back({&kGauges, c});
  return out;
}

// A reader reads a colour on a background when the contrast ratio is 3:1 or more. Nearly
// every pixel must give it: at most 1 in 100 of the rows the colour is drawn in may fall
// short, and at most 1 in 16 of any stretch one glyph wide (16 screen pixels, 8 of the file)
// over one panel row, so that a stray star or twig passes but no patch can hide a stroke.
constexpr double kReadable = 3.0;
constexpr int kGlyphFilePixels = 8;

struct Shortfall {
  double overall = 0;    // share of the rows' pixels
  double worstCell = 0;  // share of the worst glyph-wide stretch
  int cellX = 0;
};

Shortfall ShortOf(const std::vector<std::uint32_t>& rows, int width, const Use& u) {
  const double l = Luminance(u.colour);
  Shortfall out;
  int shortPixels = 0, all = 0;
  for (const auto& band : u.element->rows) {
    // Columns of short pixels over this panel row, then every window of a glyph's width.
    std::vector<int> column(std::size_t(width), 0);
    const int y0 = band[0] / 2, y1 = band[1] / 2;
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < width; ++x)
        column[std::size_t(x)] += Contrast(l, Luminance(rows[std::size_t(y * width + x)])) < kReadable ? 1 : 0;
    int window = 0;
    for (int x = 0; x < width; ++x) {
      window += column[std::size_t(x)] - (x >= kGlyphFilePixels ? column[std::size_t(x - kGlyphFilePixels)] : 0);
      shortPixels += column[std::size_t(x)];
      all += y1 - y0;
      const double share = double(window) / (kGlyphFilePixels * (y1 - y0));
      if (x + 1 >= kGlyphFilePixels && share > out.worstCell) out = {0, share, x + 1 - kGlyphFilePixels};
    }
  }
  out.overall = all ? double(shortPixels) / all : 0;
  return out;
}

std::string Hex(std::uint32_t c) {
  char b[8];
  std::snprintf(b, sizeof b, "%06X", c);
  return b;
}

}  // namespace

// The players' names, money, gauges and finishing places stand out from every background
// under them, in every frame of its layer, wherever the camera puts it.
TEST(DataStageScenes, ThePanelsStandOutFromEveryBackground) {
  ASSERT_GE(All().size(), 15u);
  g_drawMode = 1;
  const auto screen = std::make_unique<CScreenStage>();
  ASSERT_GE(screen->consumptionGraphics.size(), 11u);
  ASSERT_EQ(screen->fieldFonts.size(), 10u);
  for (const Background& b : All()) {
    const std::vector<Use> uses = PanelColours(*screen, b.fieldType, b.versus);
    for (size_t f = 0; f < b.panelRows.size(); ++f)
      for (const Use& u : uses) {
        const Shortfall s = ShortOf(b.panelRows[f], b.width, u);
        EXPECT_LE(s.overall, 0.01) << b.name << " frame " << f << ", " << u.element->what << " #" << Hex(u.colour);
        EXPECT_LE(s.worstCell, 1.0 / 16) << b.name << " frame " << f << ", " << u.element->what << " #" << Hex(u.colour)
                                         << " over file columns " << s.cellX << " to "
                                         << s.cellX + kGlyphFilePixels - 1;
      }
  }
}

// The stage generator run again into a folder of its own writes the stages of the built set,
// byte for byte.
TEST(DataStageScenes, ASecondRunWritesTheSameBytes) {
  fs::path dir = fs::path(VANTORILE_TEST_TMP_DIR) / "stage_scenes_second_run";
  fs::remove_all(dir);
  fs::create_directories(dir);
  testscratch::RemoveWhenTestEnds(dir);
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
