// The map screen: who speaks for a frame, the cursor's walk along the roads, leaving,
// the figure's slide, the markers' side offsets and the blinking cursor mark.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/sound.h"
#include "screens/map/map_screen.h"
#include "screens/pause/pause_fixture.h"
#include "story/family.h"
#include "story/special_effects.h"

namespace {

class MapScreen : public pausetest::PauseScreenTest {
 protected:
  void SetUp() override {
    pausetest::PauseScreenTest::SetUp();
    screen->screenMode = ScreenModeMap;
    screen->justOpened = 1;
    screen->effects.assign(8, 0);
  }
  void TearDown() override {
    for (Family* f : screen->families) delete f;
    screen->families.clear();
    pausetest::PauseScreenTest::TearDown();
  }
  void CursorOn() { screen->effects[EffectMapCursor] = ToggleOn; }
  Family* AddFamily(int stage) {
    auto* f =
        new Family(0, {7}, {1}, 0, 0, {}, "", {}, 0, {}, {}, {}, {}, {}, {}, 0, {}, {}, {}, nullptr, nullptr, 3, 0);
    f->stage = stage;
    f->periodLevel = 6;  // the slowest period: no move during a test
    screen->families.push_back(f);
    return f;
  }
  // One frame with the pads as given, then the pads released.
  void Frame() {
    screen->RunMap();
    for (Inputconvert* p : screen->inputs) p->xPush = p->yPush = p->punchPush = p->kickPush = p->startPush = 0;
  }
};

TEST_F(MapScreen, OpensOnTheCurrentStageWithTheMarkersAtRest) {
  screen->stageNo = 1;
  AddFamily(1);
  AddFamily(4);
  AddFamily(4);
  Frame();
  EXPECT_EQ(screen->mapCursorStage, 1);
  EXPECT_EQ(screen->mapCursorX, 432);
  EXPECT_EQ(screen->mapCursorY, 256);
  ASSERT_EQ(screen->familyMapX2.size(), 3u);
  ASSERT_EQ(screen->familyMapFacesRight.size(), 3u);
  const std::vector<double> offsets = {-32, 0, -32};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(screen->familyMapMove[i], offsets[i]) << i;
    EXPECT_EQ(screen->familyMapX2[i], screen->familyMapX[i] + offsets[i]) << i;
  }
  EXPECT_EQ(screen->screenMode, ScreenModeMap);
}

TEST_F(MapScreen, MarkersSharingAPointTakeTurnsLeftAndRight) {
  screen->mapCursorStage = 2;
  for (int i = 0; i < 5; ++i) AddFamily(2);
  AddFamily(7);
  AddFamily(7);
  screen->familyMapMove.assign(7, 99);
  MapSideOffsets(*screen);
  EXPECT_EQ(screen->familyMapMove, (std::vector<double>{-32, 32, -48, 48, 48, 0, -32}));
}

TEST_F(MapScreen, TheFigureWalksTwoPixelsAFrameAndEndsOnThePoint) {
  double x = 352, y = 352;
  int frames = 0;
  while ((x != 432 || y != 256) && frames < 200) {
    const double px = x, py = y;
    MapSlide(x, y, 432, 256);
    // x moves first, y from what is left: a little over 2, a pixel more on a snapping frame.
    EXPECT_LE(std::abs(x - px) + std::abs(y - py), 3.1) << frames;
    EXPECT_GE(x, px);
    EXPECT_LE(y, py);
    ++frames;
  }
  EXPECT_EQ(x, 432);
  EXPECT_EQ(y, 256);
  EXPECT_NEAR(frames, 176 / 2, 3);
}

TEST_F(MapScreen, APressMovesOneRoadSidewaysFirstAndNeverFallsBack) {
  CursorOn();
  screen->stageNo = 0;
  Frame();
  ASSERT_EQ(screen->mapRight[0], -1);
  struct Case {
    int from, x, y, to;
  };
  // Stage 0: up 1, left 5; stage 5: right 0, down 8.
  for (const Case& c : {Case{0, 1, 1, 0}, Case{0, -1, 1, 5}, Case{0, 0, -1, 1}, Case{5, 0, 1, 8}, Case{5, 1, -1, 0}}) {
    screen->mapCursorStage = c.from;
    screen->inputs[0]->xPush = static_cast<short>(c.x);
    screen->inputs[0]->yPush = static_cast<short>(c.y);
    Frame();
    EXPECT_EQ(screen->mapCursorStage, c.to) << c.from << " " << c.x << "," << c.y;
  }
  // Two players in one frame: the first one's press counts.
  screen->mapCursorStage = 0;
  screen->inputs[0]->yPush = -1;
  screen->inputs[1]->xPush = -1;
  Frame();
  EXPECT_EQ(screen->mapCursorStage, 1);
}

TEST_F(MapScreen, WithoutTheCursorEffectOnlyLeavingActs) {
  screen->stageNo = 3;
  Frame();
  screen->inputs[0]->yPush = 1;
  screen->inputs[0]->punchPush = 1;
  Frame();
  EXPECT_EQ(screen->mapCursorStage, 3);
  EXPECT_EQ(screen->screenMode, ScreenModeMap);
  screen->inputs[0]->startPush = 1;
  Frame();
  EXPECT_EQ(screen->screenMode, ScreenModePause);
  ASSERT_NE(screen->music, nullptr);
  EXPECT_EQ(screen->music->path, "Bgms/Stage3.txt");
  EXPECT_FALSE(screen->music->IsPlaying());
  EXPECT_TRUE(screen->familyMapFacesRight.empty());
}

TEST_F(MapScreen, WithTheCursorEffectKickLeavesWithoutTravel) {
  CursorOn();
  screen->stageNo = 2;
  AddFamily(2);
  Frame();
  screen->inputs[0]->yPush = -1;
  screen->inputs[0]->kickPush = 1;
  Frame();
  EXPECT_EQ(screen->screenMode, ScreenModePause);
  EXPECT_EQ(screen->stageNo, 2);
  EXPECT_TRUE(screen->familyMapX.empty() && screen->familyMapMove.empty() && screen->familyMapX2.empty());
}

// A resting family marker shows the same whole figure, its head 32 pixels wide, facing
// either way: the right-facing pieces are the mirror copies of the left-facing ones.
TEST_F(MapScreen, FamilyMarkersShowTheWholeHeadFacingEitherWay) {
  screen->stageNo = 1;
  Family* f = AddFamily(4);
  f->moveMode = 2;  // wanders: it keeps the facing it was given
  Frame();
  ASSERT_EQ(screen->familyMapFacesRight.size(), 1u);
  auto figurePixels = [&](bool right) {
    screen->familyMapFacesRight[0] = right;
    screen->animCount = 0;
    BitBlt(screen->backBufferDC, 0, 0, 640, 480, nullptr, 0, 0, BLACKNESS);
    DrawMapFamilies(*screen);
    return 640 * 480 - CountColour(0, 0, 640, 480, 0);
  };
  const int left = figurePixels(false);
  EXPECT_GT(left, 0);
  EXPECT_EQ(figurePixels(true), left);
}

// "＞" below the cursor's town in the upper half of the blink, never without the effect.
TEST_F(MapScreen, TheCursorMarkBlinks) {
  screen->stageNo = 4;
  auto markPixels = [&](bool on, int blink) {
    screen->effects[EffectMapCursor] = on ? ToggleOn : 0;
    screen->blinkCount = blink;
    screen->RunMap();
    const int x = screen->mapLabelX[4], y = screen->mapPointY[4] + 32;
    int n = 0;
    for (int j = y; j < y + 16; ++j)
      for (int i = x; i < x + 16; ++i) n += Pixel(i, j) == 0xFFFFFFu ? 1 : 0;
    return n;
  };
  const int off = markPixels(false, 20);
  EXPECT_GT(markPixels(true, 16), off);
  EXPECT_GT(markPixels(true, 31), off);
  EXPECT_EQ(markPixels(true, 15), off);
  EXPECT_EQ(markPixels(true, 0), off);
  EXPECT_EQ(markPixels(false, 16), off);
}

}  // namespace
