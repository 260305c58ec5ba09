// Drawing a bystander into a 32-bit back buffer: the anchor, the order of the parts, the
// mirror, the water cut, the head sheets of both layouts and the recolouring of the sheets.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "chara/neutral_human.h"
#include "chara/status.h"
#include "human_draw_fixture.h"

namespace {

using drawtest::Colour;
using drawtest::kBackground;
using drawtest::Px;
using drawtest::Sheet;
using drawtest::Surface;

constexpr int kBody = 10, kHead = 20, kFaceHead = 30, kClothes = 252, kSkin = 251;

// A bystander on small sheets: the standing body (0,576) on the action sheet and a head per
// row on the girl-face (24-pixel rows) and face (16-pixel rows) sheets, all prepared at double
// size with their mirror halves.
struct Bystander {
  Sheet action{64, 1200};
  Sheet girlFace{64, 48};
  Sheet face{64, 32};
  Surface screen{640, 480, 32};
  std::unique_ptr<NeutralHuman> n;
  const std::vector<unsigned char> clothes{200, 10, 10}, skin{220, 180, 140}, line{1, 2, 3}, eye{0, 0, 80};

  explicit Bystander(int layout, int facing = 0) {
    // The body's left column is clothes-coloured, so the mirror shows.
    action.Paint(0, 1152, 32, 42, [](int x, int) { return x < 2 ? kClothes : kBody; });
    girlFace.Paint(0, 0, 32, 24, [](int, int) { return kHead; });
    girlFace.Paint(0, 24, 32, 24, [](int, int) { return kSkin; });
    face.Paint(0, 0, 32, 16, [](int, int) { return kFaceHead; });
    face.Paint(0, 16, 32, 16, [](int, int) { return kSkin; });
    for (Sheet* s : {&action, &girlFace, &face}) {
      s->MirrorHalves();
      s->BuildMask();
    }
    HDC back = screen.dc, fi = face.image.dc, fm = face.mask.dc, gi = girlFace.image.dc, gm = girlFace.mask.dc,
        ai = action.image.dc, am = action.mask.dc;
    BITMAP fr = face.image.Record(), gr = girlFace.image.Record(), ar = action.image.Record();
    n = std::make_unique<NeutralHuman>(&back, &fi, &fm, &gi, &gm, &ai, &am, &fr, &gr, &ar, nullptr, nullptr, nullptr,
                                       nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "", 0, layout, 0, 0, 300,
                                       0, 0, &clothes, &skin, &line, &eye, facing);
    n->status->screenX = 100;
    n->SetPose(0);
    if (layout == BystanderLayoutFace) n->bodySourceY = 576;  // the test sheet's only body
  }
  std::uint32_t At(int x, int y) const { return screen.At(x, y); }
  void Draw() { n->Draw(screen.dc); }
};

TEST(NeutralHumanDraw, BodyStandsOnTheGroundAndCoversTheHead) {
  Bystander b(BystanderLayoutGirl);
  b.Draw();
  // Body 42 high from row 258; the head 24 high from row 236 reaches 2 rows into it.
  EXPECT_EQ(b.n->partY[2], 258);
  EXPECT_EQ(b.n->partY[0], 236);
  EXPECT_EQ(b.At(110, 236), Colour(kHead));
  EXPECT_EQ(b.At(110, 257), Colour(kHead));
  EXPECT_EQ(b.At(110, 258), Colour(kBody));  // the body is drawn last
  EXPECT_EQ(b.At(110, 299), Colour(kBody));
  EXPECT_EQ(b.At(110, 300), kBackground);
  EXPECT_EQ(b.At(110, 235), kBackground);
}

TEST(NeutralHumanDraw, AnchorRoundsHalvesUpward) {
  for (auto [screenX, anchor] : {std::pair{10.5, 11}, {-10.5, -10}, {-10.6, -11}, {10.4, 10}}) {
    Bystander b(BystanderLayoutGirl);
    b.n->status->screenX = screenX;
    b.Draw();
    EXPECT_EQ(b.n->drawX, anchor) << screenX;
    EXPECT_EQ(b.n->partX[2], anchor) << screenX;
  }
}

TEST(NeutralHumanDraw, FacingOneMirrorsThePicture) {
  Bystander left(BystanderLayoutGirl, 0), right(BystanderLayoutGirl, 1);
  left.Draw();
  right.Draw();
  // The clothes column is the left edge facing 0 and the right edge facing 1.
  EXPECT_EQ(left.At(100, 280), Px(200, 10, 10));
  EXPECT_EQ(left.At(131, 280), Colour(kBody));
  EXPECT_EQ(right.At(131, 280), Px(200, 10, 10));
  EXPECT_EQ(right.At(100, 280), Colour(kBody));
  // A 22-wide part at offset 1 lands 14 left of the anchor facing 0, 2 right facing 1.
  for (Bystander* b : {&left, &right}) {
    b->n->bodyWidth = 22;
    b->n->bodyOffsetX = 1;
    b->Draw();
  }
  EXPECT_EQ(left.n->partX[2], 86);
  EXPECT_EQ(right.n->partX[2], 102);
}

TEST(NeutralHumanDraw, WaterCutsThePartsFromBelow) {
  struct Case {
    double under;
    int bodyCut, headCut;
  } cases[] = {{0, 0, 0}, {10, 10, 0}, {50, 42, 10}, {100, 42, 24}};
  for (const Case& c : cases) {
    Bystander b(BystanderLayoutGirl);
    b.n->status->waterDepth = c.under;
    b.Draw();
    EXPECT_EQ(b.n->bodyClip, c.bodyCut) << c.under;
    EXPECT_EQ(b.n->faceClip, c.headCut) << c.under;
    // The lowest row still drawn of the body, then nothing below it.
    if (c.bodyCut < 42) {
      EXPECT_EQ(b.At(110, 299 - c.bodyCut), Colour(kBody)) << c.under;
    }
    if (c.bodyCut > 0) {
      EXPECT_EQ(b.At(110, 300 - c.bodyCut), kBackground) << c.under;
    }
  }
}

TEST(NeutralHumanDraw, EachLayoutTakesItsHeadSheetAndRow) {
  Bystander girl(BystanderLayoutGirl), girlRow1(BystanderLayoutGirl), faced(BystanderLayoutFace);
  girlRow1.n->status->accessory = 1;
  girl.Draw();
  girlRow1.Draw();
  faced.Draw();
  EXPECT_EQ(girl.At(110, 240), Colour(kHead));
  EXPECT_EQ(girlRow1.At(110, 240), Colour(kSkin));  // row 1: 24 pixels down the sheet
  // The face layout: a 16-high head one pixel off the box edge, from the recoloured face sheet.
  EXPECT_EQ(faced.n->partX[0], 98);
  EXPECT_EQ(faced.At(110, 245), Colour(kFaceHead));
}

TEST(NeutralHumanDraw, AHeadRowBeyondTheSheetDrawsNoHead) {
  for (int row : {2, 40, -1}) {
    Bystander b(BystanderLayoutGirl);
    b.n->status->accessory = row;
    b.Draw();
    EXPECT_EQ(b.At(110, 240), kBackground) << row;
    EXPECT_EQ(b.At(110, 280), Colour(kBody)) << row;
  }
}

TEST(NeutralHumanDraw, OffScreenPartsAndOtherLayoutsAreLeftOut) {
  Bystander b(BystanderLayoutGirl);
  b.n->status->screenX = -20;
  b.n->bodyOffsetX = 10;  // the body lies wholly left of the screen, the head reaches in
  b.Draw();
  EXPECT_EQ(b.n->partX[2], -40);
  EXPECT_EQ(b.At(5, 240), Colour(kHead));
  EXPECT_EQ(b.At(5, 280), kBackground);
  Bystander odd(BystanderLayoutGirl);
  odd.n->status->charaIndex = 2;
  odd.Draw();
  EXPECT_EQ(odd.At(110, 280), kBackground);
  EXPECT_EQ(odd.At(110, 240), kBackground);
}

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};
Rgb Entry(HDC sheet, int i) {
  RGBQUAD t[256];
  EXPECT_EQ(GetDIBColorTable(sheet, 0, 256, t), 256u);
  return {t[i].rgbRed, t[i].rgbGreen, t[i].rgbBlue};
}

TEST(NeutralHumanDraw, RecoloursActionAndFaceSheetsOnlyInTheFiveEntries) {
  Bystander b(BystanderLayoutGirl);
  // Another character recoloured the action sheet a moment ago, entries 247 and 253 included.
  RGBQUAD t[256];
  GetDIBColorTable(b.action.image.dc, 0, 256, t);
  t[247] = RGBQUAD{9, 9, 9, 0};
  t[253] = RGBQUAD{8, 8, 8, 0};
  t[252] = RGBQUAD{7, 7, 7, 0};
  SetDIBColorTable(b.action.image.dc, 0, 256, t);
  b.Draw();
  for (HDC s : {b.action.image.dc, b.face.image.dc}) {
    EXPECT_EQ(Entry(s, 252), (Rgb{200, 10, 10}));
    EXPECT_EQ(Entry(s, 251), (Rgb{220, 180, 140}));
    EXPECT_EQ(Entry(s, 250), (Rgb{1, 2, 3}));
    EXPECT_EQ(Entry(s, 249), (Rgb{0, 0, 80}));
    EXPECT_EQ(Entry(s, 248), (Rgb{1, 2, 3}));
  }
  EXPECT_EQ(Entry(b.action.image.dc, 247), (Rgb{9, 9, 9}));
  EXPECT_EQ(Entry(b.action.image.dc, 253), (Rgb{8, 8, 8}));
  // The girl-face sheet keeps its own colours, and the picture shows both.
  const RGBQUAD grey = drawtest::PaletteEntry(kSkin);
  EXPECT_EQ(Entry(b.girlFace.image.dc, kSkin), (Rgb{grey.rgbRed, grey.rgbGreen, grey.rgbBlue}));
  EXPECT_EQ(b.At(100, 280), Px(200, 10, 10));
}

bool PenNear(const Bystander& b, int x, int y, std::uint32_t colour) {
  for (int dx = -1; dx <= 1; ++dx)
    if (b.At(x + dx, y) == colour) return true;
  return false;
}

TEST(NeutralHumanDraw, BodyBoxShowsHeightInGreyAndDepthInWhite) {
  Bystander b(BystanderLayoutGirl);
  b.n->DrawBodyBox(b.screen.dc);
  // Left edge at screenX + 1, from 64 pixels above the ground line (grey) and 16 (white).
  EXPECT_TRUE(PenNear(b, 101, 250, Px(127, 127, 127)));
  EXPECT_TRUE(PenNear(b, 101, 292, Px(255, 255, 255)));
  EXPECT_TRUE(PenNear(b, 132, 250, Px(127, 127, 127)));
  EXPECT_EQ(b.At(116, 270), kBackground);  // hollow
}

}  // namespace
