// Eight fighters walking about the versus stage that carries every floor, slope, layer
// and object kind: they stay on the map, stand on its ground and are drawn in their colours.
#include <cmath>

#include "engine/inputconvert.h"
#include "harness_fixture.h"

namespace {

// Eight clothes colours no other part of the picture uses.
const unsigned char kClothes[8][3] = {{250, 10, 10},  {10, 250, 10},  {10, 10, 250},  {250, 250, 10},
                                      {250, 10, 250}, {10, 250, 250}, {250, 130, 10}, {130, 10, 250}};

// Fighters walk toward the middle, drift a little in depth, then turn back.
void Walk(harness::BodyHarness& hh, int frame) {
  for (std::size_t i = 0; i < hh.fighters.size(); ++i) {
    Inputconvert& pad = *hh.fighters[i]->inputconvert;
    const bool leftSide = i % 2 == 0;
    const short inward = leftSide ? 1 : -1;
    pad.xHold = frame < 150 ? inward : static_cast<short>(-inward);
    pad.yHold = frame >= 100 && frame < 130 ? static_cast<short>(i % 4 < 2 ? 1 : -1) : 0;
  }
}

}  // namespace

TEST_F(HarnessTest, EightFightersWalkTheVersusStage) {
  ASSERT_TRUE(h->LoadStage(2, 0, true, "Stages/DuelStage2"));
  for (short side = 1; side <= 8; ++side) {
    harness::FighterSetup setup;
    setup.side = side;
    for (int k = 0; k < 3; ++k) setup.clothes[k] = kClothes[side - 1][k];
    ASSERT_NE(h->AddFighter(setup), nullptr);
  }
  const Stage& st = *h->stage;
  h->beforeAction = Walk;
  for (int f = 0; f < 300; ++f) {
    h->Step(1);
    for (Human* fighter : h->fighters) {
      const Status& s = *fighter->status;
      ASSERT_TRUE(std::isfinite(s.x) && std::isfinite(s.y) && std::isfinite(s.z)) << f;
      // The footprint's columns and the row, as the terrain reckons them, lie in the grid.
      EXPECT_GE(s.x, 0) << f;
      EXPECT_LE(s.x + 2 * s.footWidth, 16.0 * st.mapWidth) << f;
      const int row = st.mapDepth - 1 - static_cast<int>((406 - s.y) / 4);
      EXPECT_TRUE(row >= 0 && row < st.mapDepth) << f << " y " << s.y;
    }
  }
  for (std::size_t i = 0; i < h->fighters.size(); ++i) {
    const Status& s = *h->fighters[i]->status;
    EXPECT_GE(s.z + 0.001, GroundUnder(s)) << "fighter " << i << " ends inside the terrain";
  }

  // Each fighter seen from a camera on it: its body shows its own clothes.
  for (std::size_t i = 0; i < h->fighters.size(); ++i) {
    Human& f = *h->fighters[i];
    h->Draw(std::max(0.0, f.status->x - 320));
    EXPECT_TRUE(Shows(f.bodyScreenX, f.bodyScreenY, 2 * f.bodyWidth, 2 * f.bodyHeight, Rgb(kClothes[i])))
        << "fighter " << i;
  }
  // Below the picture the screen keeps the layer's 0x050505 fill.
  h->Draw();
  Snapshot("versus_walk");
  int fill = 0, total = 0;
  for (int y = 420; y < 480; ++y)
    for (int x = 0; x < 640; x += 4, ++total) fill += h->Pixel(x, y) == 0x050505;
  EXPECT_GT(fill, total * 9 / 10);
  EXPECT_NE(h->Pixel(320, 200), 0x050505u);
}
