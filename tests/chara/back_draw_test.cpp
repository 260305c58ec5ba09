// Drawing the layers, the scenery sprites and the moving objects on small synthetic pictures.
#include <cstring>
#include <memory>

#include "chara/back_fixture.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

// An object picture whose cells are opaque except for their first column and one hole;
// white where transparent, with the mask the screens make beside it.
struct ObjectSheet {
  static bool Opaque(int x, int y) { return x % 6 != 0 && !(x == 9 && y == 3); }
  ObjectSheet()
      : picture(48, 16, [](int x, int y) { return Opaque(x, y) ? SourceColour(x, y) : kWhite; }),
        mask(48, 16, [](int x, int y) { return Opaque(x, y) ? kWhite : RGB(0, 0, 0); }) {}
  BackPicture picture, mask;
};

// A scenery sprite of cell (3, 1) units, one frame 3 x 2 units (6 x 4 pixels).
std::unique_ptr<Back> Sprite(ObjectSheet& s, short drawType, double screenX) {
  auto b = std::make_unique<Back>(nullptr, &s.picture.dc, &s.mask.dc, &s.picture.info, 8, 3, 1, 3, 2, drawType, 0.0,
                                  100.0, 10.0, 16.0, 4.0, 8.0);
  b->status->screenX = screenX;
  return b;
}

}  // namespace

TEST_F(BackDrawTest, StillLayerSitsOnLine400OverTheFill) {
  BackPicture picture(800, 300, SourceColour);
  const struct {
    double screenX;
    int probeX, sourceX;  // a screen column and the picture column it shows
    int blankX;           // a screen column left of the picture, or -1
  } cases[] = {{0, 0, 0, -1}, {0, 639, 639, -1}, {10.7, 10, 0, 9}, {-50, 0, 50, -1}, {-50, 639, 689, -1}};
  for (const auto& c : cases) {
    std::unique_ptr<Back> layer(Layer(picture, BackDrawLayer));
    layer->status->screenX = c.screenX;
    layer->Draw(screen());
    EXPECT_EQ(At(c.probeX, 100), SourceColour(c.sourceX, 0)) << c.screenX;
    EXPECT_EQ(At(c.probeX, 399), SourceColour(c.sourceX, 299)) << c.screenX;
    EXPECT_EQ(At(c.probeX, 99), kFillColour) << c.screenX;
    EXPECT_EQ(At(c.probeX, 479), kFillColour) << c.screenX;
    if (c.blankX >= 0) {
      EXPECT_EQ(At(c.blankX, 200), kFillColour) << c.screenX;
    }
  }
  // A picture scrolled wholly off the left edge leaves only the fill.
  std::unique_ptr<Back> gone(Layer(picture, BackDrawLayer));
  gone->status->screenX = -800;
  gone->Draw(screen());
  EXPECT_EQ(At(0, 200), kFillColour);
}

TEST_F(BackDrawTest, AnimatedLayersStepThroughTheirStackedFramesByDraws) {
  BackPicture picture(640, 300, SourceColour);
  const struct {
    short type;
    int (*frame)(int);  // frame shown by the n-th draw
  } cases[] = {{BackDrawLayerSlow, [](int n) { return n % 72 / 24; }},
               {BackDrawLayerLong, [](int n) { return n % 192 < 64    ? 0
                                                      : n % 192 < 96  ? 1
                                                      : n % 192 < 160 ? 2
                                                                      : 1; }},
               {BackDrawLayerMedium, [](int n) { return n % 24 / 8; }},
               {BackDrawLayerFast, [](int n) { return n % 12 / 4; }}};
  for (const auto& c : cases) {
    std::unique_ptr<Back> layer(Layer(picture, c.type));
    for (int n = 1; n <= 200; ++n) {
      layer->Draw(screen());
      // Frames are 100 rows high and drawn with their top at y 300.
      ASSERT_EQ(At(5, 300), SourceColour(5, 100 * c.frame(n))) << c.type << " draw " << n;
      ASSERT_EQ(At(5, 299), kFillColour);
    }
  }
}

TEST_F(BackDrawTest, CurrentLayerFollowsTheWaterCycle) {
  BackPicture picture(640, 300, SourceColour);
  std::unique_ptr<Back> layer(Layer(picture, BackDrawLayerCurrent));
  for (int k = 0; k < 30; ++k) {
    layer->SetWaterCurrent(1, k, 0);
    layer->Draw(screen());
    EXPECT_EQ(layer->layerFrame, k / 10) << k;
    EXPECT_EQ(At(0, 399), SourceColour(0, 100 * (k / 10) + 99)) << k;
  }
  EXPECT_EQ(layer->animCount, 0);
}

TEST_F(BackDrawTest, LayersBelowTheKnownTypesDrawNothing) {
  BackPicture picture(640, 300, SourceColour);
  std::unique_ptr<Back> layer(Layer(picture, -7));
  layer->Draw(screen());
  EXPECT_EQ(At(0, 0), kScreenColour);
  EXPECT_EQ(At(0, 200), kScreenColour);
}

TEST_F(BackDrawTest, SpritesDrawThroughTheirMaskAtTheirGroundLine) {
  ObjectSheet sheet;
  // The cell (6, 2) .. (11, 5) lands at x 20, top trunc(100 - 10 - 4 - 2) = 84.
  auto b = Sprite(sheet, BackDrawSprite, 20.9);
  b->Draw(screen());
  for (int dy = 0; dy < 4; ++dy)
    for (int dx = 0; dx < 6; ++dx) {
      COLORREF want = ObjectSheet::Opaque(6 + dx, 2 + dy) ? SourceColour(6 + dx, 2 + dy) : kScreenColour;
      EXPECT_EQ(At(20 + dx, 84 + dy), want) << dx << "," << dy;
    }
  EXPECT_EQ(At(26, 84), kScreenColour);
  EXPECT_EQ(At(21, 83), kScreenColour);
  EXPECT_EQ(b->screenLeft, 20);
}

TEST_F(BackDrawTest, SpritesClipAtTheLeftEdgeAndFarOnesScrollSlowly) {
  ObjectSheet sheet;
  // Row 84 shows picture row 2 of the cell (6, 2)..(11, 5), whose column 6 is a hole.
  const struct {
    short type;
    double screenX;
    int x;        // a screen column on row 84
    int sourceX;  // the picture column it shows, or -1 for the screen
  } cases[] = {{BackDrawSprite, -3, 0, 9},     {BackDrawSprite, -3, 2, 11},     {BackDrawSprite, -3, 3, -1},
               {BackDrawSprite, -6, 0, -1},    {BackDrawSprite, -0.5, 0, -1},   {BackDrawSprite, -0.5, 1, 7},
               {BackDrawSpriteFar, -24, 0, 9}, {BackDrawSpriteFar, 160, 21, 7}, {BackDrawSpriteFar, 160, 1, -1}};
  for (const auto& c : cases) {
    Clear();
    Sprite(sheet, c.type, c.screenX)->Draw(screen());
    EXPECT_EQ(At(c.x, 84), c.sourceX < 0 ? kScreenColour : SourceColour(c.sourceX, 2))
        << c.type << " at " << c.screenX << ", column " << c.x;
  }
  auto far = Sprite(sheet, BackDrawSpriteFar, 160);
  far->Draw(screen());
  EXPECT_EQ(far->screenLeft, 20);
}

TEST_F(BackDrawTest, SwayingAndTimedSpritesPickTheirFrameAndHiddenOnesDrawNothing) {
  ObjectSheet sheet;
  auto swaying = Sprite(sheet, BackDrawSpriteCurrentSolid, 100);
  swaying->SetWaterCurrent(4, 9, 0);  // setting 4, cycle 9: the third frame
  swaying->Draw(screen());
  EXPECT_EQ(At(101, 84), SourceColour(6 + 2 * 6 + 1, 2));

  auto timed = Sprite(sheet, BackDrawSpriteLong, 200);
  for (int n = 1; n <= 64; ++n) timed->Draw(screen());
  EXPECT_EQ(timed->animCount, 64);
  EXPECT_EQ(At(201, 84), SourceColour(6 + 6 + 1, 2));

  auto hidden = Sprite(sheet, BackDrawHidden, 300);
  hidden->Draw(screen());
  EXPECT_EQ(At(301, 84), kScreenColour);
}

// The layer fills only what it leaves uncovered; the screen it leaves must be the one the
// whole-screen fill under the copy gave, on a screen of leftovers, pixel for pixel.
TEST_F(BackDrawTest, LayerFillMatchesTheWholeScreenFillUnderTheCopy) {
  const auto noise = [](int x, int y) { return RGB((x * 7 + y) & 0xFF, (y * 13) & 0xFF, (x ^ y) & 0xFF); };
  const struct {
    int w, h;
    short type;
    bool alternate;
    double screenX;
  } cases[] = {{800, 300, BackDrawLayer, false, 0},         {800, 300, BackDrawLayer, false, 10.7},
               {800, 300, BackDrawLayer, false, -50},       {800, 300, BackDrawLayer, false, -900},
               {300, 120, BackDrawLayer, false, 200},       {700, 600, BackDrawLayer, false, -5},
               {900, 900, BackDrawLayerSlow, false, -30},   {640, 360, BackDrawLayerFast, false, 0},
               {900, 1200, BackDrawLayerMedium, true, 0},   {500, 300, BackDrawLayerMedium, true, 99.5},
               {800, 900, BackDrawLayerCurrent, true, -120}};
  for (const auto& c : cases) {
    BackPicture picture(c.w, c.h, SourceColour);
    BackPicture fresh(640, 480, noise), reference(640, 480, noise);
    std::unique_ptr<Back> now(Layer(picture, c.type)), before(Layer(picture, c.type));
    HGDIOBJ oldBrush = SelectObject(reference.dc, reinterpret_cast<HGDIOBJ>(before->fillBrush));
    HGDIOBJ oldPen = SelectObject(reference.dc, GetStockObject(NULL_PEN));
    Rectangle(reference.dc, 0, 0, 641, 481);
    SelectObject(reference.dc, oldPen);
    SelectObject(reference.dc, oldBrush);
    now->status->screenX = before->status->screenX = c.screenX;
    if (c.alternate) {
      now->DrawAlternate(fresh.dc);
      before->DrawAlternate(reference.dc);
    } else {
      now->Draw(fresh.dc);
      before->Draw(reference.dc);
    }
    int differ = 0;
    for (int y = 0; y < 480; ++y) differ += std::memcmp(fresh.bitmap->row(y), reference.bitmap->row(y), 640 * 4) != 0;
    EXPECT_EQ(differ, 0) << c.w << "x" << c.h << " type " << c.type << " at " << c.screenX;
  }
}
