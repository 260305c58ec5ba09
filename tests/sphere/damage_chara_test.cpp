#include "sphere/damage_chara.h"

#include <gtest/gtest.h>

#include "chara/human_draw_fixture.h"
#include "chara/status.h"
#include "screen/render_globals.h"

using drawtest::Colour;
using drawtest::kBackground;
using drawtest::Px;
using drawtest::Surface;

namespace {
// The digit sheet: digit d paints the left half of its cell in colour d + 1 and leaves
// the right half empty (black mask, white picture, key colour for the keyed picture).
struct DigitSheet {
  Surface image{160, 16, 32};
  Surface keyed{160, 16, 32};
  Surface mask{160, 16, 32};
  DigitSheet() {
    image.Fill(Px(255, 255, 255));
    keyed.Fill(Px(0, 200, 200));
    mask.Fill(0);
    for (int d = 0; d < 10; ++d)
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x) {
          image.Set(16 * d + x, y, Colour(d + 1));
          keyed.Set(16 * d + x, y, Colour(d + 1));
          mask.Set(16 * d + x, y, Px(255, 255, 255));
        }
  }
};

struct DamageFixture : ::testing::Test {
  DigitSheet sheet;
  Surface screen{320, 240, 32};
  Status owner;
  DamageFixture() {
    owner.screenX = 100;
    owner.y = 220;
    owner.z = 20;
  }
  DamageChara* Make(double damage, bool keyed = false) {
    owner.damage = damage;
    return new DamageChara(&owner, keyed ? sheet.keyed.dc : sheet.image.dc, sheet.mask.dc, sheet.image.Record());
  }
  // The digit shown in the cell at x, y (-1 for none): its left half in the digit's colour,
  // its right half untouched.
  int DigitAt(int x, int y) {
    if (screen.At(x + 12, y + 8) != kBackground) return -2;
    for (int d = 0; d < 10; ++d)
      if (screen.At(x + 3, y + 8) == Colour(d + 1)) return d;
    return -1;
  }
};
}  // namespace

TEST_F(DamageFixture, ShowsTheTruncatedValueAndNothingBelowZero) {
  struct Case {
    double damage;
    int value;
  } cases[] = {{0.5, 0}, {12.9, 12}, {-3, 0}, {-0.5, 0}, {1e12, 2147483647}};
  for (const Case& c : cases) {
    DamageChara* n = Make(c.damage);
    EXPECT_EQ(n->value, c.value) << c.damage;
    delete n;
  }
}

TEST_F(DamageFixture, LivesThirtyThreeFrames) {
  DamageChara* n = Make(5);
  for (int i = 0; i < 32; ++i) n->Update();
  EXPECT_FALSE(n->expired);
  n->Draw(screen.dc);
  EXPECT_EQ(DigitAt(118, 220 - 20 - 32 - 80), 5);
  n->Update();
  EXPECT_TRUE(n->expired);
  screen.Fill(kBackground);
  n->Draw(screen.dc);
  EXPECT_EQ(DigitAt(118, 220 - 20 - 33 - 80), -1);
  delete n;
}

TEST_F(DamageFixture, DigitsStandRightToLeftFromTheUnits) {
  DamageChara* n = Make(1234.7);
  n->Update();
  n->Draw(screen.dc);
  const int y = 220 - 20 - 1 - 80;
  EXPECT_EQ(DigitAt(118, y), 4);
  EXPECT_EQ(DigitAt(102, y), 3);
  EXPECT_EQ(DigitAt(86, y), 2);
  EXPECT_EQ(DigitAt(70, y), 1);
  EXPECT_EQ(DigitAt(54, y), -1);
  delete n;
  // The keyed picture gives the same digits.
  screen.Fill(kBackground);
  n = Make(90, true);
  n->DrawTransparent(screen.dc);
  EXPECT_EQ(DigitAt(118, y + 1), 0);
  EXPECT_EQ(DigitAt(102, y + 1), 9);
  delete n;
}

TEST_F(DamageFixture, CellsOffTheScreenAreSkippedOneByOne) {
  owner.screenX = -14;  // units at 4, tens at -12 (partly shown), hundreds at -28 (skipped)
  DamageChara* n = Make(987);
  n->Draw(screen.dc);
  const int y = 220 - 20 - 80;
  EXPECT_EQ(DigitAt(4, y), 7);
  EXPECT_EQ(screen.At(0, y + 8), kBackground);  // the tens cell's picture half lies off screen
  owner.screenX = 100;
  owner.z = 200;  // every cell above the screen
  screen.Fill(kBackground);
  n->Draw(screen.dc);
  for (int x = 0; x < 320; x += 4) ASSERT_EQ(screen.At(x, 0), kBackground);
  delete n;
}
