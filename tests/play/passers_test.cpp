// Passers-by: two at a time, entering just off the screen on a walkable row, leaving once
// off it; none on a stage where no row can be walked from end to end.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "chara/chara.h"
#include "chara/status.h"
#include "platform/random.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "stage/stage.h"
#include "support/body_harness.h"

namespace {

class Passers : public ::testing::Test {
 protected:
  void SetUp() override {
    g_duelActive = 0;
    plat::SeedRand(7);
    h = new harness::BodyHarness();
    s = h->screen;
    ASSERT_TRUE(h->LoadStage(0, 2, false, ""));  // wider than the screen
    ASSERT_TRUE(s->stage->passersBy);
    s->cameraX = -100;
  }
  void TearDown() override { delete h; }

  std::vector<Status*> Walkers() const {
    std::vector<Status*> out;
    for (Chara* c : s->charas)
      if (c->status->bystander) out.push_back(c->status);
    return out;
  }

  harness::BodyHarness* h = nullptr;
  CScreenStage* s = nullptr;
};

TEST_F(Passers, TwoEnterJustOffTheScreenWalking) {
  s->SpawnPassersBy();
  std::vector<Status*> w = Walkers();
  ASSERT_EQ(w.size(), 2u);
  for (Status* p : w) {
    EXPECT_TRUE(p->x == 640 - s->cameraX || p->x == -s->cameraX - 32) << p->x;
    EXPECT_GE(std::fabs(p->moveX), 0.5);
    EXPECT_LE(std::fabs(p->moveX), 2.5);
    EXPECT_EQ(p->facing, p->moveX > 0 ? 1 : 0);
    EXPECT_EQ(p->movestate, MoveWalk);
  }
  s->SpawnPassersBy();
  EXPECT_EQ(Walkers().size(), 2u);  // two already walk
}

TEST_F(Passers, OneOffTheScreenLeavesAndComesBackATickLater) {
  s->SpawnPassersBy();
  std::vector<Status*> w = Walkers();
  ASSERT_EQ(w.size(), 2u);
  w[0]->screenX = -31.9;
  w[1]->screenX = 300;
  s->SpawnPassersBy();
  EXPECT_FALSE(w[0]->removed);
  w[0]->screenX = -32;
  s->SpawnPassersBy();
  EXPECT_TRUE(w[0]->removed);
  EXPECT_EQ(Walkers().size(), 2u);  // it still counts until it is gone
  s->RemoveDeadCharacters();
  EXPECT_EQ(Walkers().size(), 1u);
  s->SpawnPassersBy();
  EXPECT_EQ(Walkers().size(), 2u);
}

TEST_F(Passers, FirstTickOfAnAreaPutsThemOnTheScreen) {
  const Stage& st = *s->stage;
  ASSERT_FALSE(st.followerAreaCol1.empty());
  // The screen over the first follower area.
  s->cameraX = -16.0 * (st.followerAreaCol1[0] - st.outsideLeft);
  s->warpLock = 1;
  s->SpawnPassersBy();
  for (Status* p : Walkers()) {
    EXPECT_GE(p->x + s->cameraX, 0);
    EXPECT_LT(p->x + s->cameraX, 640);
  }
}

TEST_F(Passers, NoWalkableRowNoPassersBy) {
  Stage& st = *s->stage;
  ASSERT_GT(st.heightMap.Width(), 0u);
  const auto middle = static_cast<std::int32_t>(st.heightMap.Width() / 2);
  st.SetTerrainCells(-1, middle, 0, middle, static_cast<std::int32_t>(st.heightMap.size()) - 1, 300);
  s->SpawnPassersBy();
  EXPECT_TRUE(Walkers().empty());
}

// The walkable rows are found for the area, and again when its terrain changes (a move
// script raising a wall across every row).
TEST_F(Passers, AWallRaisedAcrossTheAreaStopsNewPassersBy) {
  s->SpawnPassersBy();
  std::vector<Status*> w = Walkers();
  ASSERT_EQ(w.size(), 2u);
  // As the move script would: the index hears which rows changed.
  Stage& st = *s->stage;
  const auto middle = static_cast<std::int32_t>(st.heightMap.Width() / 2);
  st.SetTerrainCells(-1, middle, 0, middle, static_cast<std::int32_t>(st.heightMap.size()) - 1, 300);
  for (Status* p : w) p->screenX = 700;
  s->SpawnPassersBy();
  s->RemoveDeadCharacters();
  s->SpawnPassersBy();
  EXPECT_TRUE(Walkers().empty());
}

// A row crossing water is walked only where an air object with plain floor covers each
// water cell with a cell of its own; the rows are found again once the terrain changes.
TEST_F(Passers, WaterIsCrossedOnlyOverPlainAirObjects) {
  Stage& st = *s->stage;
  int row = -1;
  for (int r = 0; r < st.mapDepth && row < 0; ++r)
    if (s->PasserRowQualifies(r)) row = r;
  ASSERT_GE(row, 0);
  for (std::size_t c = 5; c <= 7; ++c) st.EditTerrain().floors[static_cast<std::size_t>(row)][c] = 3;
  const std::size_t own = st.airObjectCol.size();
  const auto addAir = [&](int col, int r, int width, std::int16_t floor) {
    st.airObjectCol.push_back(static_cast<std::int16_t>(col));
    st.airObjectRow.push_back(static_cast<std::int16_t>(r));
    st.airObjectBase.push_back(40);
    Stage::TerrainEdit edit = st.EditTerrain();
    edit.airHeights.emplace_back(1, static_cast<std::size_t>(width), 2);
    edit.airSlopes.emplace_back(1, static_cast<std::size_t>(width), 0);
    edit.airFloors.emplace_back(1, static_cast<std::size_t>(width), floor);
  };
  struct Case {
    const char* what;
    std::vector<std::vector<int>> objects;  // column, row offset, width, floor
    bool walked;
  } cases[] = {
      {"no bridge", {}, false},
      {"a plain bridge over the water", {{5, 0, 3, 0}}, true},
      {"a bridge of water", {{5, 0, 3, 3}}, false},
      {"water then plain over it", {{5, 0, 3, 3}, {4, 0, 5, 0}}, true},
      {"a bridge short of the last cell", {{5, 0, 2, 0}}, false},
      {"a bridge on the next row", {{5, 1, 3, 0}}, false},
      {"an object wholly left of the grid", {{-9, 0, 3, 0}}, false},
  };
  for (const Case& c : cases) {
    for (auto* v : {&st.airObjectCol, &st.airObjectRow, &st.airObjectBase}) v->resize(own);
    {
      Stage::TerrainEdit edit = st.EditTerrain();
      for (auto* v : {&edit.airHeights, &edit.airSlopes, &edit.airFloors}) v->resize(own);
    }
    for (const std::vector<int>& o : c.objects) addAir(o[0], row + o[1], o[2], static_cast<std::int16_t>(o[3]));
    st.TerrainChanged();
    EXPECT_EQ(s->PasserRowQualifies(row), c.walked) << c.what;
  }
}

TEST_F(Passers, TheTickSendsNoneWhileEnemiesAreAbout) {
  s->familyBattle = 1;
  s->RunPlay();
  EXPECT_TRUE(Walkers().empty());
  s->familyBattle = 0;
  s->RunPlay();
  EXPECT_EQ(Walkers().size(), 2u);
}

// Every story area that lets passers-by through offers them a row to walk.
TEST_F(Passers, EveryStoryAreaWithPassersByHasAWalkableRow) {
  int areas = 0;
  for (int stageNo = 0; stageNo < 64; ++stageNo) {
    int area = 0;
    for (; area < 16 && h->LoadStage(stageNo, area, false, ""); ++area) {
      if (!s->stage->passersBy) continue;
      ++areas;
      bool any = false;
      for (int r = 0; r < s->stage->mapDepth && !any; ++r) any = s->PasserRowQualifies(r);
      EXPECT_TRUE(any) << "stage " << stageNo << " area " << area;
    }
    if (area == 0) break;
  }
  EXPECT_GT(areas, 0);
}

}  // namespace
