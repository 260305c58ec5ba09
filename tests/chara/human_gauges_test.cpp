// The life and spirit gauges of a fighter's status panel, and the debug outline of its
// body box.
#include <gtest/gtest.h>

#include "human_draw_fixture.h"

namespace {

using drawtest::Fighter;
using drawtest::kBackground;
using drawtest::Px;
using drawtest::Surface;

// The gauge panel: each cell row its own colour, the over sheet another set.
constexpr std::uint32_t kLifeTall = Px(200, 0, 0), kLifeShort = Px(150, 0, 0);
constexpr std::uint32_t kSpiritTall = Px(0, 0, 200), kSpiritShort = Px(0, 0, 150);
constexpr std::uint32_t kOver = Px(0, 120, 0);

// Paints one six-pixel-wide cell of each kind below the other: tall life in rows 0 to 11, tall
// spirit in 12 to 17, short life in 18 to 27 and short spirit in 28 to 31. Since the colours
// differ, one screen pixel tells which cell was copied.
void paintPanel(Surface& s, bool over) {
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 6; ++x) {
      std::uint32_t c = y < 12 ? kLifeTall : y < 18 ? kSpiritTall : y < 28 ? kLifeShort : kSpiritShort;
      s.Set(x, y, over ? kOver : c);
    }
}

struct GaugesTest : ::testing::Test {
  Fighter f;
  Surface panel{8, 40, 32};
  Surface over{8, 40, 32};
  void SetUp() override {
    paintPanel(panel, false);
    paintPanel(over, true);
    BITMAP record = panel.Record();
    HDC damage = nullptr;
    f.human->SetGaugeGraphics(&panel.dc, &over.dc, &record, &damage, &damage, &record);
  }
  // Segments in a row: left edges at x0 + 8 i, checked at the segment's middle.
  int count(int x0, int y, std::uint32_t colour) {
    int n = 0;
    // Twenty places are looked at although a full row has eight segments, so a segment too many is
    // counted as well.
    for (int i = 0; i < 20; ++i) n += f.screen.At(x0 + 8 * i + 2, y) == colour;
    return n;
  }
};

// One segment stands for up to 16 points, rounded up: 1 and 16 both show one, 128 shows eight.
// From 129 on the gauge splits into two rows of short cells, eight above and one below. Past 256
// both rows stay full and come from the over sheet. Zero and negative values draw nothing.
TEST_F(GaugesTest, SegmentsByValue) {
  struct Case {
    short life, spirit;
    int tall, upper, lower;  // life rows: 6x12 at 14, 6x10 at 4 and 16
    std::uint32_t rowColour;
    int spiritUpper, spiritLower;
  } cases[] = {
      {1, 0, 1, 0, 0, kLifeShort, 0, 0},     {16, 16, 1, 0, 0, kLifeShort, 1, 0},   {128, 0, 8, 0, 0, kLifeShort, 0, 0},
      {129, 129, 0, 8, 1, kLifeShort, 8, 1}, {256, 256, 0, 8, 8, kLifeShort, 8, 8}, {257, 300, 0, 8, 8, kOver, 8, 8},
      {0, -5, 0, 0, 0, kLifeShort, 0, 0},
  };
  for (const Case& c : cases) {
    f.S().panelIndex = 0;
    f.S().life = c.life;
    f.S().spirit = c.spirit;
    f.screen.Fill(kBackground);
    f.human->DrawGauges(f.screen.dc, 0);
    // Height 20 lies in the tall row (14 to 25) and also in the lower short row (16 to 25), so the
    // colour has to tell them apart.
    EXPECT_EQ(count(88, 20, kLifeTall), c.tall) << c.life;
    EXPECT_EQ(count(88, 8, c.rowColour), c.upper) << c.life;
    EXPECT_EQ(count(88, 20, c.rowColour), c.lower) << c.life;
    const bool two = c.spirit > 128;
    const std::uint32_t sc = c.spirit > 256 ? kOver : two ? kSpiritShort : kSpiritTall;
    // A single spirit row starts at 28 and is six high, so height 29 meets it and height 35 stays
    // empty.
    EXPECT_EQ(count(88, 29, sc), c.spiritUpper) << c.spirit;
    EXPECT_EQ(count(88, 35, sc), c.spiritLower) << c.spirit;
  }
}

TEST_F(GaugesTest, PanelPlacesTheRowsAndSkipsNoPanel) {
  f.S().life = 16;
  f.S().spirit = 16;
  f.S().panelIndex = 3;  // lower row of column 1
  f.human->DrawGauges(f.screen.dc, 10);
  // Panel 3 lies 160 right of and 40 below panel 0, so the first segment moves from 88, 14 to 248,
  // 54, plus the offset of 10. It covers six columns, hence the background at + 6.
  EXPECT_EQ(f.screen.At(10 + 248, 54), kLifeTall);
  EXPECT_EQ(f.screen.At(10 + 248 + 5, 65), kLifeTall);
  EXPECT_EQ(f.screen.At(10 + 248 + 6, 54), kBackground);
  EXPECT_EQ(f.screen.At(10 + 248, 68), kSpiritTall);
  f.screen.Fill(kBackground);
  f.human->DrawGaugesTransparent(f.screen.dc, 10);
  EXPECT_EQ(f.screen.At(10 + 248, 54), kLifeTall);

  // The offset of 400 matters: a column left of the first one would then land on the screen, at 88
  // - 160 + 400 = 328, and be noticed.
  for (short index : {-1, -2}) {
    f.S().panelIndex = index;
    f.screen.Fill(kBackground);
    f.human->DrawGauges(f.screen.dc, 400);
    f.human->DrawGaugesTransparent(f.screen.dc, 400);
    // Steps of two pixels cannot miss a segment six wide.
    for (int y = 0; y < 80; ++y)
      for (int x = 0; x < 640; x += 2) ASSERT_EQ(f.screen.At(x, y), kBackground) << index;
  }
}

TEST_F(GaugesTest, TransparentGaugesKeyOutTheSpriteColour) {
  // Column 0 of the tall life cell gets the key colour, so 88 must show the background and 89 the
  // cell.
  for (int y = 0; y < 12; ++y) panel.Set(0, y, Px(0, 200, 200));
  f.S().panelIndex = 0;
  f.S().life = 16;
  f.S().spirit = 300;  // beyond the panel: left out
  f.human->DrawGaugesTransparent(f.screen.dc, 0);
  EXPECT_EQ(f.screen.At(88, 20), kBackground);
  EXPECT_EQ(f.screen.At(89, 20), kLifeTall);
  EXPECT_EQ(f.screen.At(90, 29), kBackground);
}

TEST_F(GaugesTest, BodyBoxOutline) {
  f.human->drawX = 100;
  f.S().y = 300;
  f.S().boxX = 0;
  f.S().boxWidth = 16;
  f.S().boxHeight = 32;
  f.human->DrawBodyBox(f.screen.dc);
  const std::uint32_t grey = Px(127, 127, 127);
  // The box sizes are half sizes. With drawX 100 the centre is at 116 and the box reaches 16 to
  // either side, and its top is 300 - 2 * 32 = 236, with the outline just inside at 237.
  EXPECT_EQ(f.screen.At(101, 250), grey);
  EXPECT_EQ(f.screen.At(131, 299), grey);
  EXPECT_EQ(f.screen.At(120, 237), grey);
  EXPECT_EQ(f.screen.At(120, 236), kBackground);
  EXPECT_EQ(f.screen.At(115, 260), kBackground) << "the null brush leaves the inside";
  EXPECT_EQ(f.human->boxPen, nullptr);
  // A box whose centre lies left of the screen is not drawn.
  f.screen.Fill(kBackground);
  // The centre is drawX + 16: -20 puts it at -4, and -10 at 6.
  f.human->drawX = -20;
  f.human->DrawBodyBox(f.screen.dc);
  EXPECT_EQ(f.screen.At(5, 237), kBackground);
  f.human->drawX = -10;
  f.human->DrawBodyBox(f.screen.dc);
  EXPECT_EQ(f.screen.At(5, 237), grey);
}

}  // namespace
