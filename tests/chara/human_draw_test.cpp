// Drawing a fighter on hand-painted sheets: the screen x, mirrors by facing, the cut at
// the water line, the shadow's blink, turned faces and the passes of the effect list.
#include "chara/human_draw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "human_draw_fixture.h"
#include "sphere/hit_sphere.h"

namespace {

using drawtest::Asymmetric;
using drawtest::Colour;
using drawtest::Fighter;
using drawtest::kBackground;
using drawtest::Surface;

TEST(HumanDrawX, RoundsHalfUp) {
  const struct {
    double in, out;
  } cases[] = {{2.5, 3}, {-2.5, -2}, {-2.6, -3}, {-0.4, 0}, {0.49, 0}, {7, 7}, {-7.5, -7}, {-0.5, 0}};
  for (const auto& c : cases) EXPECT_EQ(HumanDraw::RoundedX(c.in), c.out) << c.in;
}

// Every pixel of the right-facing picture is the left-facing one seen in a mirror
// standing at `axis` pixels.
void expectMirror(const Surface& left, const Surface& right, int axis, int top, int bottom) {
  int shown = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = 0; x < left.Width(); ++x) {
      ASSERT_EQ(right.At(x, y), left.At(2 * axis - 1 - x, y)) << x << "," << y;
      shown += right.At(x, y) != kBackground;
    }
  EXPECT_GT(shown, 0);
}

// A fighter standing at ground row 300 with drawX 101, body box x 2 and width 10.
struct DrawTest : ::testing::Test {
  Fighter f;
  void SetUp() override {
    Status& s = f.S();
    s.x = 500;
    s.y = 300;
    s.screenX = 100.5;
    s.boxX = 2;
    s.boxWidth = 10;
    s.footWidth = 16;
    // The body part: a 12 x 16 picture at (20, 20) of the action sheet.
    f.action.Paint(20, 20, 12, 16, Asymmetric);
    f.action.Paint(178, 384, 32, 8, [](int, int) { return 150; });  // the shadow
    f.action.Paint(40, 80, 8, 10, [](int x, int y) { return 1 + x + 8 * y; });
    f.action.MirrorHalves();
    f.action.BuildMask();
    body(6, 8, 0);
  }
  void body(int w, int h, int offsetY) {
    f.human->bodySourceX = 10;
    f.human->bodySourceY = 10;
    f.human->bodyWidth = w;
    f.human->bodyHeight = h;
    f.S().poseBodyOffsetY = static_cast<short>(offsetY);
  }
};

TEST_F(DrawTest, BodyPartMirrorsByFacingAndTheListEndsEmpty) {
  f.S().effectCount = 20;  // puts cells in front of the body
  f.Draw();
  EXPECT_EQ(f.human->drawX, 101);
  EXPECT_TRUE(f.human->effectOffsetX.empty() && f.human->effectOffsetY.empty() && f.human->effectSourceX.empty() &&
              f.human->effectSourceY.empty() && f.human->effectWidth.empty() && f.human->effectHeight.empty());
  f.S().effectCount = 0;
  f.screen.Fill(kBackground);
  f.Draw();
  // Facing left: x = drawX + 2 (boxWidth - boxX - w - ox) = 105, y = 300 - 16.
  EXPECT_EQ(f.human->bodyScreenX, 105);
  EXPECT_EQ(f.human->bodyScreenY, 284);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 12; ++x) ASSERT_EQ(f.screen.At(105 + x, 284 + y), Colour(Asymmetric(x, y))) << x << "," << y;
  EXPECT_EQ(f.screen.At(104, 290), kBackground);

  Surface right(640, 480, 32);
  f.S().facing = 1;
  f.human->Draw(right.dc);
  EXPECT_EQ(f.human->bodyScreenX, 97);
  expectMirror(f.screen, right, 101 + 10 - 2 * 2, 270, 310);
}

TEST_F(DrawTest, WaterCutsThePartsFromTheBottom) {
  f.action.Paint(20, 100, 12, 48, Asymmetric);
  f.action.MirrorHalves();
  f.action.BuildMask();
  body(6, 24, 0);
  f.human->bodySourceY = 50;
  f.human->body2SourceX = 10;
  f.human->body2SourceY = 10;
  f.human->body2Width = 6;
  f.human->body2Height = 4;
  f.human->body2OffsetY = 8;
  f.S().waterDepth = 10;  // the feet stand 10 pixels under the surface
  f.Draw();
  EXPECT_EQ(f.human->bodyClip, 10);
  EXPECT_EQ(f.human->body2Clip, 8) << "sunk deeper than its own height";
  for (int x = 105; x < 117; ++x) {
    EXPECT_NE(f.screen.At(x, 289), kBackground);
    for (int y = 290; y < 300; ++y) EXPECT_EQ(f.screen.At(x, y), kBackground);
  }
  // The second body part would stand at rows 300..307.
  for (int y = 300; y < 310; ++y) EXPECT_EQ(f.screen.At(106, y), kBackground);
}

TEST_F(DrawTest, ShadowOnGroundInTheAirAndBlinkingOnWater) {
  body(0, 0, 0);
  f.S().shadowOn = true;
  struct Case {
    double z, topography, water;
    short hold;
    int row;  // -1: no shadow
  } cases[] = {
      {0, 0, 0, 0, -1},     // standing on the ground
      {1, 0, 0, 0, 296},    // one pixel up
      {40, 10, 0, 0, 286},  // under the fighter, on the ground below
      {40, 0, 0, 1, -1},    // held by another
  };
  for (const Case& c : cases) {
    f.S().z = c.z;
    f.S().topographyZ = c.topography;
    f.S().waterDepth = c.water;
    f.S().holdType = c.hold;
    f.screen.Fill(kBackground);
    f.Draw();
    bool any = false;
    for (int y = 0; y < 480; ++y) any |= f.screen.At(101, y) == Colour(150);
    if (c.row < 0) {
      EXPECT_FALSE(any) << c.z;
    } else {
      EXPECT_EQ(f.screen.At(101, c.row), Colour(150)) << c.z;
      EXPECT_EQ(f.screen.At(132, c.row + 7), Colour(150)) << c.z;
      EXPECT_EQ(f.screen.At(101, c.row - 1), kBackground) << c.z;
    }
  }
  // Above water the shadow sits on the surface in every other call.
  f.S().holdType = 0;
  f.S().z = 20;
  f.S().waterDepth = 10;
  f.S().shadowBlink = false;
  for (int call = 0; call < 4; ++call) {
    f.screen.Fill(kBackground);
    f.Draw();
    EXPECT_EQ(f.screen.At(101, 286) == Colour(150), call % 2 == 1) << call;
    EXPECT_EQ(f.S().shadowBlink, call % 2 == 0);
  }
}

TEST_F(DrawTest, EffectPassesMirrorAboutTheirOwnLines) {
  f.human->drawX = 101;
  auto pass = [&](HumanDraw::Pass p, short facing, Surface& out) {
    f.S().facing = facing;
    HumanDraw::AddEffect(*f.human, 6, 10, 20, 40, 4, 5);
    HumanDraw::DrainEffects(*f.human, out.dc, p);
    EXPECT_TRUE(f.human->effectSourceX.empty());
  };
  for (auto p : {HumanDraw::Pass::Behind, HumanDraw::Pass::Front}) {
    Surface left(640, 480, 32), right(640, 480, 32);
    pass(p, 0, left);
    pass(p, 1, right);
    // Facing left the cell's right edge stands 2 ox right of drawX, 2 oy above the ground.
    EXPECT_EQ(left.At(105, 280), Colour(1));
    EXPECT_EQ(left.At(104, 280), kBackground);
    expectMirror(left, right, 101 + (p == HumanDraw::Pass::Behind ? 16 : 10), 270, 300);
  }
  // The water line never mirrors: the cell's left edge at drawX + 2 ox, 2 oy above the surface.
  f.S().waterDepth = 6;
  for (short facing : {0, 1}) {
    Surface out(640, 480, 32);
    pass(HumanDraw::Pass::WaterLine, facing, out);
    EXPECT_EQ(out.At(113, 274), Colour(1)) << facing;
    EXPECT_EQ(out.At(120, 283), Colour(80)) << facing;
  }
}

TEST_F(DrawTest, ProjectileStandsAtTheSphereEdge) {
  f.human->drawX = 101;
  HitSphere sphere(f.human->status);
  sphere.frontLeft = 520;
  sphere.backLeft = 540;
  sphere.worldY = 310;
  sphere.worldZ = 20.5;
  for (int facing : {0, 1}) {
    Surface out(640, 480, 32);
    sphere.createdFacing = facing;
    HumanDraw::AddEffect(*f.human, 99, 99, 20, 40, 4, 5);
    HumanDraw::DrainEffects(*f.human, out.dc, HumanDraw::Pass::Projectile, &sphere);
    // x = drawX + (edge - x); y = trunc(310 - 20.5 - 10) = 279; mirrored cell when made facing right.
    const int x = facing ? 141 : 121;
    EXPECT_EQ(out.At(x, 279), Colour(facing ? 8 : 1)) << facing;
    EXPECT_EQ(out.At(x + 7, 288), Colour(facing ? 73 : 80)) << facing;
    EXPECT_EQ(out.At(x, 278), kBackground);
  }
}

TEST_F(DrawTest, CoinCopyFliesAtTheThirdCoinHeight) {
  body(0, 0, 0);
  f.human->body2SourceX = 10;
  f.human->body2SourceY = 10;
  f.human->body2Width = 6;
  f.human->body2Height = 8;
  f.human->coinHeight3 = -18.5;
  f.S().hitType = 27;
  f.S().facing = 1;  // drawn as the plain cell whatever the facing
  f.S().named = false;
  f.Draw();
  EXPECT_EQ(f.screen.At(137, 247), kBackground) << "only named fighters";
  f.S().named = true;
  f.Draw();
  // x = 101 + 2 (10 - 2 - 6 - 0 + 16) = 137, y = trunc(300 + 2 (-18.5 - 8)) = 247.
  EXPECT_EQ(f.screen.At(137, 247), Colour(Asymmetric(0, 0)));
  EXPECT_EQ(f.screen.At(148, 262), Colour(Asymmetric(11, 15)));
}

TEST_F(DrawTest, LayersStandBehindAndInFrontOfTheBody) {
  // A solid 60 x 80 body at x 117..176, rows 220..299, and the effect-counter cells.
  f.action.Paint(0, 400, 60, 80, [](int, int) { return 120; });
  f.action.Paint(232, 650, 14, 14, [](int, int) { return 30; });
  f.action.Paint(246, 650, 10, 10, [](int, int) { return 40; });
  f.action.Paint(232, 674, 6, 6, [](int, int) { return 50; });
  f.action.MirrorHalves();
  f.action.BuildMask();
  f.S().boxWidth = 40;
  body(30, 40, 0);
  f.human->bodySourceX = 0;
  f.human->bodySourceY = 200;
  f.S().shadowOn = true;
  f.S().z = 1;
  // Counter 16 puts a 14 x 14 cell at (125, 254) behind the body; the shadow is under it too.
  f.S().effectCount = 16;
  f.Draw();
  EXPECT_EQ(f.screen.At(130, 260), Colour(120));
  EXPECT_EQ(f.screen.At(105, 297), Colour(150));
  EXPECT_EQ(f.screen.At(120, 297), Colour(120));
  // Counter 14 puts a 6 x 6 cell at (129, 274) in front of it.
  f.S().effectCount = 14;
  f.Draw();
  EXPECT_EQ(f.screen.At(131, 276), Colour(50));
  EXPECT_EQ(f.screen.At(130, 260), Colour(120));
}

TEST_F(DrawTest, PositionsBeyondTheScreenDrawNothing) {
  f.S().shadowOn = true;
  f.S().z = 5;
  f.S().rippleCount = 20;
  f.S().splashCount = 20;
  f.S().waterDepth = 1;
  for (double bad : {1e300, -1e300, std::nan("")}) {
    f.S().screenX = bad;
    f.S().y = bad;
    f.Draw();
  }
  for (int y = 0; y < 480; y += 3)
    for (int x = 0; x < 640; x += 3) ASSERT_EQ(f.screen.At(x, y), kBackground) << x << "," << y;
}

// The face part at each quarter turn, facing either way, from either face sheet.
TEST_F(DrawTest, FaceTurnsComeFromTheTurnedCopies) {
  body(0, 0, 0);
  f.S().accessory = 1;
  const int w0 = 5, h0 = 6;  // the upright cell in 2-pixel units at (4, 3), band 1
  f.face.Paint(8, 22, 10, 12, Asymmetric);
  f.altFace.Paint(8, 22, 10, 12, [](int x, int y) { return 100 + Asymmetric(x, y) % 90; });
  for (auto* s : {&f.face, &f.altFace}) {
    s->MirrorHalves();
    s->BuildMask();
  }
  f.BuildTurnedCopies();
  f.S().poseFaceOffsetY = 0;
  for (int turn = 0; turn < 4; ++turn)
    for (short facing : {0, 1})
      for (bool first : {true, false}) {
        f.S().accessoryOn = first;
        f.S().facing = facing;
        f.human->faceTurn = static_cast<signed char>(turn);
        f.human->faceSourceX = 4;
        f.human->faceSourceY = 3;
        f.human->faceWidth = turn % 2 ? h0 : w0;
        f.human->faceHeight = turn % 2 ? w0 : h0;
        f.screen.Fill(kBackground);
        f.Draw();
        // What the player should see: the upright cell turned, then mirrored when facing right.
        std::vector<int> cell;
        for (int y = 0; y < 12; ++y)
          for (int x = 0; x < 10; ++x) cell.push_back(first ? Asymmetric(x, y) : 100 + Asymmetric(x, y) % 90);
        int tw = 0, th = 0;
        const std::vector<int> want = drawtest::Turned(cell, 10, 12, turn, tw, th);
        ASSERT_EQ(tw, 2 * f.human->faceWidth);
        const int fx = f.human->faceScreenX, fy = f.human->faceScreenY;
        for (int y = 0; y < th; ++y)
          for (int x = 0; x < tw; ++x) {
            const int sx = facing ? tw - 1 - x : x;
            ASSERT_EQ(f.screen.At(fx + x, fy + y), Colour(want[static_cast<std::size_t>(y * tw + sx)]))
                << "turn " << turn << " facing " << facing << " first " << first << " at " << x << "," << y;
          }
      }
  // Any other turn draws no face.
  f.human->faceTurn = 4;
  f.screen.Fill(kBackground);
  f.Draw();
  EXPECT_EQ(f.screen.At(f.human->faceScreenX + 1, f.human->faceScreenY + 1), kBackground);
}

}  // namespace
