// The picture a loose object shows: the turns against a prepared sheet made from an
// asymmetric square picture, the turns by kind, the fuse spark, the special pictures,
// the split of a cut object and the blinking ones.
#include "chara/weapon_pose.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "chara/status.h"
#include "platform/gdi_objects.h"
#include "screen/render_globals.h"
#include "stage/stage.h"
#include "text/chara_graphic.h"

namespace {

using WeaponPose::Cell;
using WeaponPose::Turn;

// Red equals the index, so the 256 entries all differ and a colour read back identifies one entry.
COLORREF paletteColour(int i) { return RGB(i, 255 - i, (i * 37) % 256); }

// The sheet holds 8-bit palette indices, so a pixel has to go through the bitmap's own colour
// table before it can be compared.
COLORREF colourAt(HDC dc, int x, int y) {
  const GdiBitmap* b = dc->bitmap;
  const RGBQUAD& q = b->colors[b->row(y)[x]];
  return RGB(q.rgbRed, q.rgbGreen, q.rgbBlue);
}

// A square picture whose every pixel has a colour of its own, prepared as the game
// prepares the weapon sheet: four turned copies one under the other, mirrored beside.
struct PreparedSheet : ::testing::Test {
  static constexpr int kSide = 24;
  // BITMAPINFO itself declares room for one colour, so the header and a full table of 256 are laid
  // out here and handed over through a cast.
  struct {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[256];
  } block{};
  BITMAPINFO* saved = nullptr;
  WeaponGraphic* graphic = nullptr;

  // Distinct over any cell of fewer than 10 rows.
  static COLORREF source(int x, int y) { return paletteColour((1 + x + kSide * y) % 250); }

  void SetUp() override {
    block.bmiHeader = {40, 0, 0, 1, 8, BI_RGB, 0, 0, 0, 0, 0};
    for (int i = 0; i < 256; ++i) {
      const COLORREF c = paletteColour(i);
      // RGBQUAD stores blue first, hence the getters in reverse order.
      block.bmiColors[i] = {GetBValue(c), GetGValue(c), GetRValue(c), 0};
    }
    saved = g_paletteBitmapInfo;
    g_paletteBitmapInfo = reinterpret_cast<BITMAPINFO*>(&block);
    HBITMAP bm = CreateCompatibleBitmap(nullptr, kSide, kSide);
    HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, bm);
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        const COLORREF c = source(x, y);
        // The pixel is written as 0x00RRGGBB, whereas a COLORREF keeps red in its low byte, so the
        // channels are rearranged here.
        reinterpret_cast<std::uint32_t*>(bm->row(y))[x] =
            static_cast<std::uint32_t>(GetRValue(c)) << 16 | GetGValue(c) << 8 | GetBValue(c);
      }
    BITMAP info{};
    GetObjectA(bm, sizeof info, &info);
    graphic = new WeaponGraphic(&dc, &info);
    // The context goes first, because GDI does not delete a bitmap that is still selected into
    // one. The tests read graphic->sheetDC, so neither object is needed after this.
    DeleteDC(dc);
    DeleteObject(bm);
  }
  // block ends with the fixture, so the global pointer must get its old value back here or it
  // would dangle.
  void TearDown() override {
    delete graphic;
    g_paletteBitmapInfo = saved;
  }
};

TEST_F(PreparedSheet, EveryTurnReachesTheCopyItNames) {
  // Both are twice the picture's side, while cells count undoubled pixels. In cell units the
  // mirrored copies start at W / 2, and each further turned copy starts H / 2 rows lower.
  const int W = graphic->cellInfo.bmWidth, H = graphic->cellInfo.bmHeight;
  ASSERT_EQ(W, 2 * kSide);
  ASSERT_EQ(H, 2 * kSide);
  const Cell c{3, 5, 7, 4, 0, 0};  // wider than high: a quarter turn shows
  // Which pixel of the upright cell lands at (i, j) of the turned one.
  const struct {
    Turn turn;
    // Maps a target pixel back to its source. For the 7 by 4 cell, Q1 takes (0, 0) from (6, 0):
    // the right column becomes the top row, a quarter turn counterclockwise. Q3 takes it from (0,
    // 3) and turns the other way.
    std::function<std::pair<int, int>(int, int)> from;
  } cases[] = {
      {Turn::None, [](int i, int j) { return std::make_pair(i, j); }},
      {Turn::M, [&](int i, int j) { return std::make_pair(c.w - 1 - i, j); }},
      {Turn::R, [&](int i, int j) { return std::make_pair(c.w - 1 - i, c.h - 1 - j); }},
      {Turn::RM, [&](int i, int j) { return std::make_pair(i, c.h - 1 - j); }},
      {Turn::Q1, [&](int i, int j) { return std::make_pair(c.w - 1 - j, i); }},
      {Turn::Q3, [&](int i, int j) { return std::make_pair(j, c.h - 1 - i); }},
      {Turn::Q1M, [&](int i, int j) { return std::make_pair(c.w - 1 - j, c.h - 1 - i); }},
  };
  for (const auto& k : cases) {
    const Cell t = WeaponPose::Turned(c, k.turn, W, H);
    const bool quarter = k.turn == Turn::Q1 || k.turn == Turn::Q3 || k.turn == Turn::Q1M;
    EXPECT_EQ(t.w, quarter ? c.h : c.w);
    EXPECT_EQ(t.h, quarter ? c.w : c.h);
    for (int j = 0; j < t.h; ++j)
      for (int i = 0; i < t.w; ++i) {
        const auto [sx, sy] = k.from(i, j);
        // A picture pixel covers 2 by 2 sheet pixels, and the top left one of them is compared.
        ASSERT_EQ(colourAt(graphic->sheetDC, 2 * (t.x + i), 2 * (t.y + j)), source(c.x + sx, c.y + sy))
            << static_cast<int>(k.turn) << " at " << i << "," << j;
      }
  }
}

// A loose object on a 160 x 160 sheet, posed after its fields are set.
struct Pose : ::testing::Test {
  BITMAP info{};
  Weapon* weapon = nullptr;
  void SetUp() override {
    info.bmWidth = 320;
    info.bmHeight = 320;
    weapon = new Weapon(nullptr, nullptr, nullptr, &info, 0, WeaponBucket, 100, 200, 0, 0, 0);
  }
  void TearDown() override { delete weapon; }
  Status& S() { return *weapon->status; }
  // ChoosePose has to run after the fields are set, since it stores the cells that
  // WeaponPose::Sprite then reads. hitType, the timers and z keep what the last case left, so a
  // test that varies them sets them again each time.
  Cell Sprite(short kind, int rotation, bool spinning = false) {
    S().charaType = kind;
    S().objectFrame = static_cast<unsigned char>(rotation);
    S().stumpFlag = spinning;
    weapon->ChoosePose();
    return WeaponPose::Sprite(*weapon);
  }
};

void expectCell(const Cell& got, const Cell& want, const char* what) {
  EXPECT_TRUE(got.x == want.x && got.y == want.y && got.w == want.w && got.h == want.h && got.ox == want.ox &&
              got.oy == want.oy)
      << what << ": (" << got.x << "," << got.y << " " << got.w << "x" << got.h << " " << got.ox << "," << got.oy
      << ")";
}

// Expected cells are in undoubled sheet pixels. Sword 16 is the 9 by 16 base cell at (0, 16)
// flipped top to bottom: x = 160 + 0 in the mirrored half, y = 480 - 16 - 16 = 448 in the third
// copy. Bucket and stump turn opposite ways for the same rotation number, and a cell of width 0
// means nothing is drawn.
TEST_F(Pose, TurnsByKindAndRotation) {
  const Cell bucket{24, 0, 16, 16, 0, 0}, upright{40, 0, 16, 16, 0, 0};
  const struct {
    short kind;
    int rotation;
    bool spinning;
    Cell want;
    const char* what;
  } cases[] = {
      {WeaponBucket, 1, true, WeaponPose::Turned(bucket, Turn::Q1, 320, 320), "bucket 1"},
      {WeaponBucket, 2, true, WeaponPose::Turned(bucket, Turn::R, 320, 320), "bucket 2"},
      {WeaponBucket, 3, true, WeaponPose::Turned(bucket, Turn::Q3, 320, 320), "bucket 3"},
      {WeaponStump, 1, true, WeaponPose::Turned(upright, Turn::Q3, 320, 320), "stump 1"},
      {WeaponStump, 3, true, WeaponPose::Turned(upright, Turn::Q1, 320, 320), "stump 3"},
      {WeaponStump, 0, false, {0, 8, 16, 8, 0, 0}, "lying stump"},
      {WeaponStump, 4, false, upright, "stump on end"},
      {WeaponCart, 1, false, {96, 0, 24, 14, 0, 0}, "cart wheel"},
      {WeaponLongSword, 8, false, {320 - 16 - 9, 26, 16, 4, 0, 2}, "sword lying flat"},
      {WeaponLongSword, 16, false, {160 + 0, 480 - 16 - 16, 9, 16, 0, 0}, "sword 16: a RM, offset y 0"},
      {WeaponLongSword, 12, false, {320 - 7 - 9, 16, 7, 7, 0, 0}, "sword 12"},
      {WeaponLongSword, 23, false, {320 - 16 - 16, 320 - 0 - 9, 16, 9, 0, 0}, "sword 23: a Q1M"},
      {WeaponBambooSpear, 9, false, {25, 16, 12, 22, 0, 11}, "spear 9 keeps its base"},
      {WeaponIronDart, 1, false, {}, "dart 1 is not drawn"},
      {WeaponChainWeight, 9, false, {160 + 39, 480 - 38 - 8, 16, 8, 0, 4}, "chain 9"},
      {WeaponChainWeight, 17, false, {320 - 14 - 55, 38, 14, 10, 0, -10}, "chain 17"},
      {WeaponChainWeight, 2, false, {0, 38, 15, 16, 0, 8}, "chain 2 is its base"},
  };
  for (const auto& c : cases) expectCell(Sprite(c.kind, c.rotation, c.spinning), c.want, c.what);
}

TEST_F(Pose, FireworkSparkFollowsTheFuse) {
  // For a firework skillKnuckle serves as the lit flag and regenTimer as the fuse. As the fuse
  // runs down the spark shrinks from 4 by 6 to 3 by 2 and is gone at 56, while the body stays.
  S().skillKnuckle = true;
  const struct {
    int fuse;
    int rotation;
    Cell spark;
  } cases[] = {
      {224, 0, {82, 20, 4, 6, 2, -4}},
      {168, 0, {86, 20, 4, 4, 2, -4}},
      {112, 0, {86, 24, 3, 2, 2, -4}},
      {56, 0, {}},
      {168, 2, {160 + 86, 480 - 20 - 4, 4, 4, 2, 8}},
      {112, 1, {320 - 3 - 86, 24, 3, 2, -3, 0}},
  };
  for (const auto& c : cases) {
    S().regenTimer = c.fuse;
    const Cell body = Sprite(WeaponFirework, c.rotation);
    EXPECT_GT(body.w, 0) << c.fuse;
    expectCell(WeaponPose::Spark(*weapon), c.spark, "spark");
    // The spark's vertical offset is also left in Status and has to follow the turn: -4 upright, 8
    // at rotation 2.
    EXPECT_EQ(S().poseFaceOffsetY, c.spark.oy);
    EXPECT_EQ(S().poseBodyOffsetY, 4);
  }
  // Burnt down: the burst is drawn instead of both.
  S().regenTimer = 0;
  expectCell(Sprite(WeaponFirework, 0), {}, "burnt body");
  expectCell(WeaponPose::Spark(*weapon), {}, "burnt spark");
  // Unlit, any fuse shows the first spark; other kinds have none.
  S().skillKnuckle = false;
  Sprite(WeaponFirework, 0);
  expectCell(WeaponPose::Spark(*weapon), {82, 20, 4, 6, 2, -4}, "unlit");
  Sprite(WeaponBomb, 0);
  expectCell(WeaponPose::Spark(*weapon), {}, "bomb");
}

// The kind stays a bucket throughout, so a different picture comes from the state together with
// count, reactionCount or z. Shot46 has its own picture at count 4 and the bucket's plain cell
// again at 5, and Shot81 changes picture between z 0 and z 1.
TEST_F(Pose, FlightsShowPicturesOfTheirOwn) {
  const struct {
    short state;
    int count;
    int timer;
    double z;
    Cell want;
  } cases[] = {
      {WeaponShot27, 0, 0, 5, {0, 63, 16, 11, 0, 0}},
      {WeaponShot42, 0, 0, 0, {0, 117, 12, 12, 0, 0}},
      {WeaponShot46, 4, 0, 0, {0, 117, 12, 12, 0, 0}},
      {WeaponShot46, 5, 0, 0, {24, 0, 16, 16, 0, 0}},
      {WeaponShot29, 122, 0, 0, {88, 54, 24, 24, -8, 0}},
      {WeaponShot29, 60, 0, 0, {}},
      {WeaponShot73, 4, 0, 0, {128, 26, 14, 12, 0, -1}},
      {WeaponShot80, 0, 205, 0, {112, 72, 16, 10, 0, -2}},
      {WeaponShot80, 0, 194, 0, {135, 60, 16, 16, 0, 4}},
      {WeaponShot80, 0, 220, 0, {138, 44, 16, 16, 0, 0}},
      {WeaponShot81, 6, 3, 0, {141, 84, 19, 8, 0, 0}},
      {WeaponShot81, 6, 3, 1, {109, 82, 16, 16, 0, 0}},
      {WeaponShot39, 0, 24, 0, WeaponPose::Turned({120, 0, 16, 12, 0, 0}, Turn::R, 320, 320)},
  };
  for (const auto& c : cases) {
    S().hitType = c.state;
    S().count = c.count;
    S().reactionCount = c.timer;
    S().z = c.z;
    expectCell(Sprite(WeaponBucket, 0), c.want, "flight");
  }
}

TEST_F(Pose, CutObjectsSplitAndBlink) {
  // A 9-wide blade cut across: 4 columns stay, 5 go to the second piece.
  S().hitType = WeaponCut;
  S().reactionCount = 50;
  expectCell(Sprite(WeaponLongSword, 0), {0, 16, 4, 16, 6, 8}, "left piece");
  // The second piece travels in the cell that otherwise holds the fuse spark. 9 / 2 is 4 in whole
  // numbers, so it gets the odd column.
  expectCell(WeaponPose::Spark(*weapon), {4, 16, 5, 16, -2, 8}, "right piece");
  // Cut along, on the ground: the top stays, the bottom slides out beside it.
  S().hitType = WeaponCutAlt;
  // The height of 16 is halved: rows 16 to 23 form the top piece, rows 24 to 31 the bottom one.
  expectCell(Sprite(WeaponLongSword, 0), {0, 16, 9, 8, -4, 0}, "top piece");
  expectCell(WeaponPose::Spark(*weapon), {0, 24, 9, 8, 0, 8}, "bottom piece");
  S().reactionCount = 60;  // whole while the cut line shows
  expectCell(Sprite(WeaponLongSword, 0), {0, 16, 9, 16, 0, 8}, "whole");

  // Neighbouring timer values pin down the switch: a cut object is hidden at 31 and shown at 30, a
  // shattered one is shown at 41 and hidden at 40.
  const struct {
    short state;
    int timer;
    bool shown;
  } blinks[] = {{WeaponVanishing, 64, false}, {WeaponVanishing, 63, false}, {WeaponVanishing, 60, true},
                {WeaponCut, 32, false},       {WeaponCut, 31, false},       {WeaponCut, 30, true},
                {WeaponShattered, 40, false}, {WeaponShattered, 8, true},   {WeaponShattered, 41, true}};
  for (const auto& b : blinks) {
    S().hitType = b.state;
    S().reactionCount = b.timer;
    EXPECT_EQ(Sprite(WeaponRock, 0).w > 0, b.shown) << b.state << " at " << b.timer;
  }
}

}  // namespace
