// Knocked-out fighters that the stage would take up again and again: a floor that throws
// them toward the closed near rows, which stop them over that floor, and a hurting roof
// whose underside a low platform in the columns ahead brings down to their heads. Each
// comes to its defeat through the screen's own play tick, and the match ends.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "chara/chara.h"
#include "chara/human.h"
#include "chara/status.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "stage/stage.h"
#include "support/body_harness.h"

namespace {

constexpr int kShrineStage = 1;  // a versus stage without water, carts or moving objects
constexpr int kClosedHeight = 512;

// The stage made flat up to its closed near rows, without its own air objects; then a strip
// of throwing floor (33) on the last two open rows at columns 24-26, and a roof (base 36,
// its underside hurting) over columns 15-20 of rows 3-7 beside a low platform (base 10)
// over columns 21-24.
void buildTraps(Stage& st) {
  Stage::TerrainEdit edit = st.EditTerrain();
  for (int r = 0; r < st.mapDepth; ++r)
    for (int c = 0; c < st.mapWidth; ++c) {
      if (st.heightMap[r][c] >= kClosedHeight) continue;
      edit.heights[r][c] = 0;
      edit.slopes[r][c] = 0;
      edit.floors[r][c] = 0;
    }
  int lastOpen = 0;
  while (lastOpen + 1 < st.mapDepth && st.heightMap[lastOpen + 1][0] < kClosedHeight) ++lastOpen;
  for (int r = lastOpen - 1; r <= lastOpen; ++r)
    for (int c = 24; c <= 26; ++c) edit.floors[r][c] = 33;
  st.airObjectCol.clear();
  st.airObjectRow.clear();
  st.airObjectBase.clear();
  edit.airHeights.clear();
  edit.airSlopes.clear();
  edit.airFloors.clear();
  auto add = [&](int col, int base, int width, int height, int floor) {
    st.airObjectCol.push_back(static_cast<std::int16_t>(col));
    st.airObjectRow.push_back(3);
    st.airObjectBase.push_back(static_cast<std::int16_t>(base));
    edit.airHeights.emplace_back(5, static_cast<std::size_t>(width), static_cast<std::int16_t>(height));
    edit.airSlopes.emplace_back(5, static_cast<std::size_t>(width), std::int16_t{0});
    edit.airFloors.emplace_back(5, static_cast<std::size_t>(width), static_cast<std::int16_t>(floor));
  };
  add(15, 36, 6, 1, 36);
  add(21, 10, 4, 2, 0);
}

// Puts a fighter with its last point of life (and no spirit to pay for more) at (x, y), on
// the ground, facing right.
void putAt(Human& h, double x, double y, short life) {
  Status& s = *h.status;
  s.x = x;
  s.y = y;
  s.z = s.topographyZ = 0;
  s.facing = 1;
  s.life = life;
  s.spirit = 0;
}

TEST(KnockedOutFighters, ComeToTheirDefeatOnEveryTrapAndTheMatchEnds) {
  setenv("VANTORILE_BACKEND", "headless", 0);
  harness::BodyHarness h;
  ASSERT_TRUE(h.LoadStage(kShrineStage, 0, true, ""));
  buildTraps(*h.stage);
  g_duelActive = 1;
  g_duelKind = DuelKindBattle;
  g_arenaMatch = 0;
  Human* fighters[3] = {};
  for (short side = 1; side <= 3; ++side) {
    harness::FighterSetup setup;
    setup.side = side;
    fighters[side - 1] = h.AddFighter(setup);
    ASSERT_NE(fighters[side - 1], nullptr);
  }
  // On the throwing floor, on the last open row (y 378); under the roof, the platform in
  // the columns ahead, at the middle of the screen, where each knock from the roof turns
  // the next one back; and one far from both, who is left standing.
  putAt(*fighters[0], 24 * 16.0 + 4, 377.0, 1);
  putAt(*fighters[1], 303.0, 332.0, 1);
  putAt(*fighters[2], 32 * 16.0, 350.0, 100);
  bool caught[2] = {false, false};
  int frame = 0;
  for (; frame < 900 && h.screen->screenMode != ScreenModeDuelResult; ++frame) {
    h.Step(1);
    for (int k = 0; k < 2; ++k) {
      const short hit = fighters[k]->status->hitType;
      caught[k] = caught[k] || hit == (k == 0 ? HitFloorLaunch : HitPopUp);
    }
  }
  // Each trap took its fighter once, and let it lie once its life was gone.
  EXPECT_TRUE(caught[0]);
  EXPECT_TRUE(caught[1]);
  for (int k = 0; k < 2; ++k) {
    const Status& s = *fighters[k]->status;
    EXPECT_TRUE(s.defeated) << "fighter " << k << ": hitType " << s.hitType << " life " << s.life << " z " << s.z;
  }
  EXPECT_FALSE(fighters[2]->status->defeated);
  EXPECT_EQ(h.screen->screenMode, ScreenModeDuelResult) << "after " << frame << " frames";
  g_duelActive = 0;
}

}  // namespace
