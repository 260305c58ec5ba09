// Drawing a loose object on a hand-painted weapon sheet: the anchor, the water cut, the
// grey silhouette, the flash, the fuse's blink, the burst ring, mirrored fragments and
// fixed splashes, ripples and the cut line.
#include "chara/weapon_draw.h"

#include <gtest/gtest.h>

#include <vector>

#include "chara/status.h"
#include "human_draw_fixture.h"
#include "platform/gdi_objects.h"
#include "stage/stage.h"

namespace {

using drawtest::Colour;
using drawtest::kBackground;
using drawtest::Px;
using drawtest::Surface;

constexpr int kCopy = 320;  // one copy of the prepared sheet, screen pixels (a 160 x 160 picture)

// The prepared sheet (8 bits) and its one-bit mask, as the screen makes them.
struct WeaponSheetFixture {
  Surface image{2 * kCopy, 4 * kCopy, 8};
  HDC maskDC = nullptr;
  HBITMAP maskBm = nullptr;
  WeaponSheetFixture() {
    struct {
      BITMAPINFOHEADER header;
      RGBQUAD colors[2];
    } info{};
    info.header = {40, 2 * kCopy, -4 * kCopy, 1, 1, BI_RGB, 0, 0, 0, 0, 0};
    info.colors[1] = {255, 255, 255, 0};
    maskBm = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, nullptr, nullptr, 0);
    maskDC = CreateCompatibleDC(nullptr);
    SelectObject(maskDC, reinterpret_cast<HGDIOBJ>(maskBm));
  }
  ~WeaponSheetFixture() {
    DeleteDC(maskDC);
    DeleteObject(reinterpret_cast<HGDIOBJ>(maskBm));
  }
  // Paints a cell given in sheet pixels with palette index `colour`, mask and all.
  void Paint(int x, int y, int w, int h, int colour) {
    for (int j = 2 * y; j < 2 * (y + h); ++j)
      for (int i = 2 * x; i < 2 * (x + w); ++i) {
        image.Set(i, j, static_cast<std::uint32_t>(colour));
        maskBm->row(j)[i >> 3] |= static_cast<std::uint8_t>(0x80 >> (i & 7));
      }
  }
  RGBQUAD MaskEntry(int i) const { return maskBm->colors[i]; }
};

// A bucket standing on row 300 at screen x 100, its 8 x 16 picture at (10, 10).
struct WeaponDrawTest : ::testing::Test {
  WeaponSheetFixture sheet;
  Surface screen{640, 480, 32};
  Weapon* weapon = nullptr;
  void SetUp() override {
    BITMAP info{};
    info.bmWidth = kCopy;
    info.bmHeight = kCopy;
    HDC image = sheet.image.dc;
    weapon = new Weapon(&image, &sheet.maskDC, nullptr, &info, 0, WeaponBucket, 500, 300, 0, 0, 0);
    Status& s = S();
    s.screenX = 100;
    s.boxX = 0;
    s.boxWidth = 8;
    s.footWidth = 8;
    s.shadowOn = false;
    s.poseBodyOffsetY = 0;
    s.poseFaceOffsetY = 0;
    sheet.Paint(10, 10, 8, 16, 42);
    Sprite(10, 10, 8, 16);
    weapon->sparkWidth = weapon->sparkHeight = 0;
  }
  void TearDown() override { delete weapon; }
  Status& S() { return *weapon->status; }
  void Sprite(int x, int y, int w, int h) {
    weapon->spriteX = x;
    weapon->spriteY = y;
    weapon->spriteWidth = w;
    weapon->spriteHeight = h;
  }
  void Draw() {
    screen.Fill(kBackground);
    weapon->Draw(screen.dc);
  }
};

TEST_F(WeaponDrawTest, AnchorRoundsHalvesUp) {
  const struct { double screenX, drawX; } cases[] = {{-2.5, -2}, {2.5, 3}, {-2.6, -3}, {0.4, 0}, {7, 7}};
  for (const auto& c : cases) {
    S().screenX = c.screenX;
    Draw();
    EXPECT_EQ(weapon->drawX, c.drawX) << c.screenX;
  }
}

TEST_F(WeaponDrawTest, WaterCutsTheSpriteAtTheSurface) {
  // Base 10 pixels under the surface: 5 sheet pixels go, the upper 22 screen rows stay.
  S().waterDepth = 10;
  Draw();
  EXPECT_EQ(weapon->bodyClip, 5);
  EXPECT_EQ(screen.At(100, 268), Colour(42));
  EXPECT_EQ(screen.At(115, 289), Colour(42));
  EXPECT_EQ(screen.At(115, 290), kBackground);

  const struct {
    double depth;
    int offsetY, cut;
  } cases[] = {{0, 0, 0}, {-3, 0, 0}, {10, -4, 1}, {10, -6, 0}, {31.9, 0, 15}, {33, 0, 16}, {40, 4, 16}};
  for (const auto& c : cases) {
    S().waterDepth = c.depth;
    S().poseBodyOffsetY = static_cast<short>(c.offsetY);
    Draw();
    EXPECT_EQ(weapon->bodyClip, c.cut) << c.depth << " " << c.offsetY;
  }
}

TEST_F(WeaponDrawTest, UnderWaterTheSilhouetteShowsEverySecondFrame) {
  S().waterDepth = 40;
  S().shadowOn = true;
  std::vector<bool> grey;
  for (int frame = 0; frame < 4; ++frame) {
    Draw();
    grey.push_back(screen.At(108, 280) == Px(102, 102, 102));
    EXPECT_TRUE(screen.At(108, 280) == kBackground || grey.back()) << frame;
  }
  EXPECT_EQ(grey, (std::vector<bool>{true, false, true, false}));
  EXPECT_EQ(sheet.MaskEntry(0).rgbRed, 0);
  EXPECT_EQ(sheet.MaskEntry(1).rgbGreen, 255);

  // Without the shadow the toggle keeps its value: every frame or none.
  S().shadowOn = false;
  for (bool blink : {true, false}) {
    S().shadowBlink = blink;
    for (int frame = 0; frame < 3; ++frame) {
      Draw();
      EXPECT_EQ(screen.At(108, 280) == Px(102, 102, 102), blink) << frame;
    }
  }
  // Flashing, the silhouette stays white.
  S().shadowBlink = true;
  S().objectCount = 5;
  Draw();
  EXPECT_EQ(screen.At(108, 280), Px(255, 255, 255));
}

TEST_F(WeaponDrawTest, FlashLeavesTheSpriteWhite) {
  const struct {
    int flash;
    std::uint32_t colour;
  } cases[] = {{5, Px(255, 255, 255)}, {9, Px(255, 255, 255)}, {4, Colour(42)}, {0, Colour(42)}};
  for (const auto& c : cases) {
    S().objectCount = static_cast<unsigned char>(c.flash);
    Draw();
    EXPECT_EQ(screen.At(108, 280), c.colour) << c.flash;
  }
}

TEST_F(WeaponDrawTest, FuseSparkBlinksFourFramesOfEight) {
  // The spark cell (72, 14) at offsets (1, -9): x = 100 + 2 (8 - 0 - 5 - 1), y = 300 - 22.
  sheet.Paint(72, 14, 5, 2, 77);
  Sprite(0, 0, 0, 0);
  S().charaType = WeaponFirework;
  S().skillKnuckle = true;
  for (int left = 200; left >= 193; --left) {
    S().regenTimer = left;
    Draw();
    EXPECT_EQ(screen.At(105, 279) == Colour(77), left >= 197) << left;
  }
  S().regenTimer = 200;
  S().objectFrame = 7;  // no spark beyond rotation 6
  Draw();
  EXPECT_NE(screen.At(105, 279), Colour(77));
}

TEST_F(WeaponDrawTest, BurstRingOnlyAtItsBiggestWithTheBombersSkill) {
  sheet.Paint(68, 78, 41, 40, 30);  // the full burst; its corner is the small one
  sheet.Paint(68, 79, 16, 14, 31);
  Sprite(0, 0, 0, 0);
  S().skillKnuckle = true;
  S().regenTimer = 0;
  const struct {
    int count;
    bool bomber, ring;
  } cases[] = {{5, true, true}, {6, true, true}, {7, true, false}, {4, true, false}, {5, false, false}};
  for (const auto& c : cases) {
    S().count = c.count;
    S().thrownBomber = c.bomber;
    Draw();
    // The ring's first burst (40, 35): x = 100 + 2 (40 - 16), y = 300 - 70.
    EXPECT_EQ(screen.At(150, 235) == Colour(31), c.ring) << c.count << " " << c.bomber;
  }
}

TEST_F(WeaponDrawTest, FragmentsMirrorAboutTheFootWhileSplashesStay) {
  // The lightning trail (24, 129) 14 x 15 and its mirror image; a splash droplet pair.
  for (int j = 0; j < 15; ++j)
    for (int i = 0; i < 14; ++i) {
      sheet.Paint(24 + i, 129 + j, 1, 1, 1 + i + 14 * j);
      sheet.Paint(kCopy - 24 - 1 - i, 129 + j, 1, 1, 1 + i + 14 * j);
    }
  sheet.Paint(75, 16, 8, 4, 60);
  sheet.Paint(kCopy - 83, 16, 8, 4, 61);
  Sprite(0, 0, 0, 0);
  S().hitType = WeaponShot54;
  S().reactionCount = 3;
  S().splashCount = 20;
  S().footWidth = 12;
  Draw();
  Surface left(640, 480, 32);
  BitBlt(left.dc, 0, 0, 640, 480, screen.dc, 0, 0, SRCCOPY);
  S().facing = 1;
  Draw();
  // Facing 0 the trail starts at drawX + 2 (12 - 14) = 96; facing 1 it ends at its mirror
  // about drawX + footWidth.
  // (The rows above 284 hold droplets.)
  for (int y = 284; y < 312; ++y)
    for (int i = 0; i < 28; ++i) ASSERT_EQ(screen.At(127 - i, y), left.At(96 + i, y)) << i << "," << y;
  EXPECT_EQ(left.At(97, 290), Colour(57));
  // The droplets (0, 18) and (8, 18) stay where they were: x = 100 and 116, y = 264.
  for (const Surface* s : {&left, &screen}) {
    EXPECT_EQ(s->At(100, 264), Colour(60));
    EXPECT_EQ(s->At(116, 264), Colour(61));
  }
}

TEST_F(WeaponDrawTest, RipplesShowExceptInDeepWater) {
  sheet.Paint(91, 16, 8, 6, 90);  // the wide ripple at (182, 32) of the prepared sheet
  S().rippleCount = 20;
  S().waterDepth = 2;
  // Right drop: x = 100 + 2 * 8, y = 300 - 2 - 10.
  for (short floor : {ResistNone, ResistDeepWater}) {
    S().resistType = floor;
    Draw();
    EXPECT_EQ(screen.At(120, 290) == Colour(90), floor == ResistNone) << floor;
  }
}

TEST_F(WeaponDrawTest, CutLineCrossesTheFreshCut) {
  S().hitType = WeaponCut;
  S().reactionCount = 60;
  Draw();
  // A vertical line at X0 = 100 + 2 (8 - 0 - 4 - 0) = 108, from 269 to 300.
  EXPECT_EQ(screen.At(108, 280), Px(255, 255, 255));
  EXPECT_EQ(screen.At(104, 280), Colour(42));
  S().reactionCount = 56;
  Draw();
  EXPECT_EQ(screen.At(108, 280), Colour(42));
  S().hitType = WeaponCutAlt;
  S().reactionCount = 60;
  Draw();
  // Across the middle: rows 300 - 16 - 1 .. 300 - 16 + 2.
  EXPECT_EQ(screen.At(104, 284), Px(255, 255, 255));
  EXPECT_EQ(screen.At(104, 278), Colour(42));
}

}  // namespace
