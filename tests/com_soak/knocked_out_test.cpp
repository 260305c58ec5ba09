// Knocked-out fighters on the stage's hazards, through the screen's own play tick. Traps that
// would take them up again and again: a floor that throws them toward the closed near rows,
// which stop them over that floor; a floor that bounces them along a band too wide to leave;
// and a hurting roof whose underside a low platform in the columns ahead brings down to their
// heads. Each comes to its defeat, and the match ends. A fighter with nothing left that still
// stands meets every throwing floor and hurting underside as anyone does, and is defeated.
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
constexpr int kFrames = 900;

// The stage made flat up to its closed near rows, without its own air objects; returns its
// last open row.
int flatten(Stage& st) {
  Stage::TerrainEdit edit = st.EditTerrain();
  for (int r = 0; r < st.mapDepth; ++r)
    for (int c = 0; c < st.mapWidth; ++c) {
      if (st.heightMap[r][c] >= kClosedHeight) continue;
      edit.heights[r][c] = 0;
      edit.slopes[r][c] = 0;
      edit.floors[r][c] = 0;
    }
  st.airObjectCol.clear();
  st.airObjectRow.clear();
  st.airObjectBase.clear();
  edit.airHeights.clear();
  edit.airSlopes.clear();
  edit.airFloors.clear();
  int lastOpen = 0;
  while (lastOpen + 1 < st.mapDepth && st.heightMap[lastOpen + 1][0] < kClosedHeight) ++lastOpen;
  return lastOpen;
}

// An air object over columns col.. and rows 3-7, of one floor type, `height` levels thick.
void addAirObject(Stage& st, int col, int base, int width, int height, int floor) {
  Stage::TerrainEdit edit = st.EditTerrain();
  st.airObjectCol.push_back(static_cast<std::int16_t>(col));
  st.airObjectRow.push_back(3);
  st.airObjectBase.push_back(static_cast<std::int16_t>(base));
  edit.airHeights.emplace_back(5, static_cast<std::size_t>(width), static_cast<std::int16_t>(height));
  edit.airSlopes.emplace_back(5, static_cast<std::size_t>(width), std::int16_t{0});
  edit.airFloors.emplace_back(5, static_cast<std::size_t>(width), static_cast<std::int16_t>(floor));
}

// The flat stage with a strip of throwing floor (33) on the last two open rows at columns
// 24-26; a band of bouncing floor (26) over every column of rows 11-13; and a roof (base 36,
// its underside hurting) over columns 15-20 of rows 3-7 beside a low platform (base 10) over
// columns 21-24.
void buildTraps(Stage& st) {
  const int lastOpen = flatten(st);
  addAirObject(st, 15, 36, 6, 1, 36);
  addAirObject(st, 21, 10, 4, 2, 0);
  Stage::TerrainEdit edit = st.EditTerrain();
  for (int r = lastOpen - 1; r <= lastOpen; ++r)
    for (int c = 24; c <= 26; ++c) edit.floors[r][c] = 33;
  for (int r = 11; r <= 13; ++r)
    for (int c = 0; c < st.mapWidth; ++c) edit.floors[r][c] = 26;
}

// Puts a fighter with `life` (and no spirit to pay for more) at (x, y), on the ground,
// facing right.
void putAt(Human& h, double x, double y, short life) {
  Status& s = *h.status;
  s.x = x;
  s.y = y;
  s.z = s.topographyZ = 0;
  s.facing = 1;
  s.life = life;
  s.spirit = 0;
}

// A battle of sides; set once the screen is built, which starts with none.
void startDuel() {
  g_duelActive = 1;
  g_duelKind = DuelKindBattle;
  g_arenaMatch = 0;
}

TEST(KnockedOutFighters, ComeToTheirDefeatOnEveryTrapAndTheMatchEnds) {
  setenv("VANTORILE_BACKEND", "headless", 0);
  harness::BodyHarness h;
  ASSERT_TRUE(h.LoadStage(kShrineStage, 0, true, ""));
  buildTraps(*h.stage);
  startDuel();
  Human* fighters[4] = {};
  for (short side = 1; side <= 4; ++side) {
    harness::FighterSetup setup;
    setup.side = side;
    fighters[side - 1] = h.AddFighter(setup);
    ASSERT_NE(fighters[side - 1], nullptr);
  }
  // On the throwing floor, on the last open row (y 378); under the roof, the platform in
  // the columns ahead, at the middle of the screen, where each knock from the roof turns
  // the next one back; on the bouncing band, whose throw along it ends on it again or at
  // the stage's edge over it; and one far from all of them, who is left standing.
  putAt(*fighters[0], 24 * 16.0 + 4, 377.0, 1);
  putAt(*fighters[1], 303.0, 332.0, 1);
  putAt(*fighters[2], 32 * 16.0, 350.0, 100);
  putAt(*fighters[3], 20 * 16.0, 361.0, 1);
  const short caughtAs[4] = {HitFloorLaunch, HitPopUp, 0, HitFloorBounce};
  bool caught[4] = {};
  int frame = 0;
  for (; frame < kFrames && h.screen->screenMode != ScreenModeDuelResult; ++frame) {
    h.Step(1);
    for (int k : {0, 1, 3}) caught[k] = caught[k] || fighters[k]->status->hitType == caughtAs[k];
  }
  // Each trap took its fighter, and let it lie once its life was gone.
  for (int k : {0, 1, 3}) {
    const Status& s = *fighters[k]->status;
    EXPECT_TRUE(caught[k]) << "fighter " << k;
    EXPECT_TRUE(s.defeated) << "fighter " << k << ": hitType " << s.hitType << " life " << s.life << " z " << s.z;
  }
  EXPECT_FALSE(fighters[2]->status->defeated);
  EXPECT_EQ(h.screen->screenMode, ScreenModeDuelResult) << "after " << frame << " frames";
  g_duelActive = 0;
}

// A fighter with no life and no spirit left, standing still on a patch of each throwing floor
// or with its head at a hurting underside, is thrown or knocked back by it as anyone is, and
// lies where it comes down to its defeat; a second fighter far off keeps the match going.
TEST(KnockedOutFighters, StillStandingMeetEveryFloorAndUndersideAndAreDefeated) {
  setenv("VANTORILE_BACKEND", "headless", 0);
  struct Case {
    int floor;  // 36: a roof as low as a standing head
    short caughtAs;
  } cases[] = {{26, HitFloorBounce}, {27, HitTumbling}, {28, HitStrong}, {33, HitFloorLaunch}, {36, HitPopUp}};
  for (const Case& c : cases) {
    harness::BodyHarness h;
    ASSERT_TRUE(h.LoadStage(kShrineStage, 0, true, ""));
    Stage& st = *h.stage;
    flatten(st);
    if (c.floor == 36) {
      addAirObject(st, 8, 32, 6, 1, 36);
    } else {
      Stage::TerrainEdit edit = st.EditTerrain();
      for (int r = 4; r <= 6; ++r)
        for (int col = 9; col <= 11; ++col) edit.floors[r][col] = static_cast<std::int16_t>(c.floor);
    }
    startDuel();
    harness::FighterSetup setup;
    Human* spent = h.AddFighter(setup);
    setup.side = 2;
    Human* far = h.AddFighter(setup);
    ASSERT_NE(spent, nullptr);
    ASSERT_NE(far, nullptr);
    putAt(*spent, 9 * 16.0 + 8, 335.0, 0);  // row 5, over columns 9-11
    putAt(*far, 34 * 16.0, 378.0, 100);
    bool caught = false;
    int frame = 0;
    for (; frame < kFrames && h.screen->screenMode != ScreenModeDuelResult; ++frame) {
      h.Step(1);
      caught = caught || spent->status->hitType == c.caughtAs;
    }
    const Status& s = *spent->status;
    EXPECT_TRUE(caught) << "floor " << c.floor;
    EXPECT_TRUE(s.defeated) << "floor " << c.floor << ": hitType " << s.hitType << " z " << s.z;
    EXPECT_EQ(s.life, 0) << "floor " << c.floor;
    EXPECT_EQ(h.screen->screenMode, ScreenModeDuelResult) << "floor " << c.floor << " after " << frame << " frames";
  }
  g_duelActive = 0;
}

}  // namespace
