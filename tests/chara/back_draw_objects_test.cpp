// Drawing the moving objects and the trap, the second renderer and the box view.
#include <memory>

#include "chara/back_fixture.h"

namespace {

// A five-frame strip of 4 x 2-unit cells (8 x 4 pixels) from (0, 2) units, each frame its
// own colour; the mask is opaque everywhere.
COLORREF FrameColour(int frame) { return RGB(40 * frame + 20, 100, 200); }

struct Strip {
  Strip()
      : picture(48, 16, [](int x, int) { return FrameColour(x / 8); }),
        mask(48, 16, [](int, int) { return RGB(255, 255, 255); }) {}
  BackPicture picture, mask;
};

std::unique_ptr<Back> Mover(Strip& s, short kind, double screenX) {
  auto b = std::make_unique<Back>(nullptr, &s.picture.dc, &s.mask.dc, &s.picture.info, 10, kind, 0, 0.0, 200.0, 20.0,
                                  32, 4, 8, std::vector<short>{});
  b->bodyBaseSourceX = 0;
  b->bodySourceY = 2;
  b->bodyWidth = 4;
  b->bodyHeight = 2;
  b->status->screenX = screenX;
  return b;
}

}  // namespace

TEST_F(BackDrawTest, MovingObjectsDrawTheirBodyCellAtTheirOffsets) {
  Strip strip;
  auto b = Mover(strip, BackKindSolid, 50);
  b->bodySourceX = 8;  // frame 2
  b->bodyOffsetX = 6;
  b->bodyOffsetY = 3;
  b->bodyOffsetZ = 1;
  b->Draw(screen());
  // Top: trunc(200 - 20) + 3 - 1 - 4 - 2 = 176; left 50 + 6.
  EXPECT_EQ(b->screenGround, 180);
  EXPECT_EQ(At(56, 176), FrameColour(2));
  EXPECT_EQ(At(63, 179), FrameColour(2));
  EXPECT_EQ(At(55, 176), kScreenColour);
  EXPECT_EQ(At(56, 175), kScreenColour);
  EXPECT_EQ(At(64, 176), kScreenColour);

  // Its left edge is tested with the offset: at -8 + 6 only the last 6 columns show.
  Clear();
  auto clipped = Mover(strip, BackKindSolid, -8);
  clipped->bodySourceX = 8;
  clipped->bodyOffsetX = 6;
  clipped->Draw(screen());
  EXPECT_EQ(At(5, 174), FrameColour(2));
  EXPECT_EQ(At(6, 174), kScreenColour);
}

TEST_F(BackDrawTest, TrapShowsItsFramesAndNothingBetweenThem) {
  Strip strip;
  const struct {
    int count;
    int frame;  // -1: nothing drawn
  } cases[] = {{0, 0}, {54, 1}, {45, -1}, {40, 2}, {30, 4}, {20, 3}, {10, -1}, {3, 1}};
  for (const auto& c : cases) {
    Clear();
    auto trap = Mover(strip, BackKindTrap, 100);
    trap->status->count = c.count;
    trap->ChoosePose();
    trap->Draw(screen());
    int top = 180 + trap->bodyOffsetY - 4 - 2;
    EXPECT_EQ(At(100, top), c.frame < 0 ? kScreenColour : FrameColour(c.frame)) << c.count;
  }
}

TEST_F(BackDrawTest, SecondRendererStretchesLayersUnderLine80AndKeysSprites) {
  BackPicture picture(640, 300, SourceColour);
  std::unique_ptr<Back> still(Layer(picture, BackDrawLayer));
  still->DrawAlternate(screen());
  EXPECT_EQ(At(3, 80), SourceColour(3, 0));
  EXPECT_EQ(At(3, 379), SourceColour(3, 299));
  EXPECT_EQ(At(3, 79), kFillColour);

  Clear();
  std::unique_ptr<Back> fast(Layer(picture, BackDrawLayerFast));
  fast->DrawAlternate(screen());
  EXPECT_EQ(At(3, 80), kScreenColour);  // not drawn at all, not even the fill

  Clear();
  BackPicture keyed(16, 8, [](int x, int y) { return x < 4 ? SpriteKeyColor : SourceColour(x, y); });
  Back sprite(nullptr, &keyed.dc, nullptr, &keyed.info, 8, 0, 0, 4, 2, BackDrawSprite, 0, 100, 0, 0, 0, 0);
  sprite.status->screenX = 30;
  sprite.DrawAlternate(screen());
  EXPECT_EQ(At(30, 94), kScreenColour);
  EXPECT_EQ(At(34, 94), SourceColour(4, 0));
}

TEST_F(BackDrawTest, BoxViewOutlinesHeightAndDepthAndFreesItsPen) {
  Back b(nullptr, nullptr, nullptr, nullptr, 8, 0, 0, 0, 0, BackDrawSpriteSolid, 0, 200, 0, 16, 8, 20);
  b.status->screenX = 100;
  b.DrawBodyBox(screen());
  // Left edge x 101, right 116, bottom 200; the height box reaches up to 181, the depth box to 193.
  EXPECT_EQ(At(101, 185), RGB(0x7F, 0x7F, 0x7F));
  EXPECT_EQ(At(101, 196), RGB(255, 255, 255));
  EXPECT_EQ(At(108, 188), kScreenColour);  // hollow
  EXPECT_EQ(b.boxPen, nullptr);

  Clear();
  b.status->y = -1;
  b.DrawBodyBox(screen());
  EXPECT_EQ(At(101, 0), kScreenColour);
}
