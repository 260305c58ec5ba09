// The terrain index against the rule that walks every air object: random stages whose air
// objects lie over the grid, across its edges and wholly at negative cells, in the grid and
// round it; objects far apart, and more own cells than the index keeps. The tests that meet
// objects one by one (undersides, a rising head) give the same bodies whether an object
// covers the cells beyond its grid or with cells of its own that read 0.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <set>
#include <vector>

#include "chara/status.h"
#include "platform/random.h"
#include "stage/stage.h"
#include "stage/stage_cells.h"
#include "stage/stage_hazard_effects.h"
#include "stage_grid_fixture.h"
#include "stage_walk.h"

namespace {

class StageGroundIndexTest : public StageGridTest {
 protected:
  // An air object whose cells hold random heights (-3 to 12), slopes and floors.
  static void AddRandomAir(Stage& st, std::mt19937& rng, int col, int row, int base, int width, int depth) {
    AddAirObject(st, col, row, base, width, depth);
    Stage::TerrainEdit edit = st.EditTerrain();
    for (int r = 0; r < depth; ++r) {
      for (int c = 0; c < width; ++c) {
        edit.airHeights.back()[r][c] = static_cast<std::int16_t>(rng() % 16 - 3);
        edit.airSlopes.back()[r][c] = static_cast<std::int16_t>(rng() % 19);
        edit.airFloors.back()[r][c] = static_cast<std::int16_t>(rng() % 40);
      }
    }
  }

  // Cells [from, to) and a few far beyond.
  static std::vector<std::int32_t> Span(std::int32_t from, std::int32_t to) {
    std::vector<std::int32_t> cells = {-(1 << 24), -30001, 30002, 1 << 24};
    for (std::int32_t k = from; k < to; ++k) cells.push_back(k);
    return cells;
  }
};

TEST_F(StageGroundIndexTest, RandomStagesAnswerAsTheWalk) {
  std::mt19937 rng(48);
  for (int round = 0; round < 40; ++round) {
    const int width = 12, depth = 9;
    std::unique_ptr<Stage> st = MakeStage(width, depth);
    for (int r = 0; r < depth; ++r)
      for (int c = 0; c < width; ++c)
        SetCell(*st, c, r, static_cast<int>(rng() % 21), static_cast<int>(rng() % 19), static_cast<int>(rng() % 40));
    // Bases in a narrow range, so equal surfaces and undersides at the body top are common.
    const int objects = static_cast<int>(rng() % 30);
    for (int i = 0; i < objects; ++i) {
      const int w = static_cast<int>(rng() % 4) + 1, d = static_cast<int>(rng() % 4) + 1;
      const int base = static_cast<int>(rng() % 29) - 4;
      // Over the grid or across its edges; wholly at negative columns, rows or both (some
      // ending exactly at 0, which covers nothing).
      int col = static_cast<int>(rng() % (width + 6)) - 3, row = static_cast<int>(rng() % (depth + 6)) - 3;
      const int kind = static_cast<int>(rng() % 4);
      if (kind & 1) col = -w - static_cast<int>(rng() % 5);
      if (kind & 2) row = -d - static_cast<int>(rng() % 5);
      AddRandomAir(*st, rng, col, row, base, w, d);
    }
    st->verticalSlack = (rng() % 4) * 0.75;
    EXPECT_EQ(WalkDifferences(*st, Span(-12, width + 12), Span(-12, depth + 12), {-30, -5, 0, 7.5, 19, 33, 60}), 0)
        << "round " << round;
  }
}

TEST_F(StageGroundIndexTest, ObjectsFarApartAndManyLargeOnes) {
  std::mt19937 rng(7);
  std::unique_ptr<Stage> st = MakeStage(10, 6);
  // Far from the grid, at both ends of the 16-bit places.
  AddRandomAir(*st, rng, 30000, 2, 3, 3, 3);
  AddRandomAir(*st, rng, -30000, 1, 5, 4, 2);  // also over every column from 0 in rows 1-2
  AddRandomAir(*st, rng, 2, 2, 1, 2, 2);
  AddRandomAir(*st, rng, 4, -20000, 0, 2, 3);  // also over every row from 0 in columns 4-5
  std::vector<std::int32_t> cols = Span(-4, 14), rows = Span(-4, 10);
  for (std::int32_t k = -2; k < 6; ++k) cols.insert(cols.end(), {30000 + k, -30000 + k});
  for (std::int32_t k = -2; k < 6; ++k) rows.push_back(-20000 + k);
  EXPECT_EQ(WalkDifferences(*st, cols, rows, {-10, 0, 4, 9, 30}), 0);

  // Two million cells of large objects stacked over the grid: each is listed in the few
  // squares of 16 x 16 cells it overlaps, not once a cell.
  const int big = 256, count = 33;
  for (int i = 0; i < count; ++i) AddAirObject(*st, i % 3, i % 2, i % 12, big, big, i % 5, i % 19, i % 7);
  EXPECT_EQ(WalkDifferences(*st, cols, rows, {-10, 0, 4, 9, 30}), 0);
  EXPECT_LE(st->Ground().EntryCount(), static_cast<std::size_t>(count * 17 * 17 + 8));
}

// A random script on timers of several periods shifts air objects (across the grid's
// edges, to negative places and back, up and down) and rewrites cells of the main grid and
// of the objects, every frame: after each frame every query answers as the walk, and the
// passer rows are the rule's.
TEST_F(StageGroundIndexTest, MovingAndRewrittenTerrainAnswersAsTheWalkEveryFrame) {
  std::mt19937 rng(53);
  const int width = 40, depth = 24, objects = 14;
  std::unique_ptr<Stage> st = MakeStage(width, depth);
  // Rows of three kinds: plain, with a little water that air objects may bridge, and with
  // the odd cell too high to walk.
  for (int r = 0; r < depth; ++r) {
    for (int c = 0; c < width; ++c) {
      const bool water = r % 3 == 1 && rng() % 20 == 0, high = r % 3 == 2 && rng() % 30 == 0;
      SetCell(*st, c, r, high ? 300 : static_cast<int>(rng() % 21), static_cast<int>(rng() % 19),
              water ? static_cast<int>(rng() % 20) + 1 : 0);
    }
  }
  for (int i = 0; i < objects; ++i) {
    // Most over the grid, a few wholly at negative columns or rows.
    const int w = static_cast<int>(rng() % 30) + 1, d = static_cast<int>(rng() % 12) + 1;
    const int col = i % 5 == 4 ? -w - 2 : static_cast<int>(rng() % 60) - 20;
    const int row = i % 7 == 6 ? -d - 1 : static_cast<int>(rng() % 30) - 6;
    AddRandomAir(*st, rng, col, row, static_cast<int>(rng() % 30), w, d);
    for (std::int16_t& f : st->EditTerrain().airFloors.back().Cells()) f = static_cast<std::int16_t>(rng() % 8 ? 0 : 3);
  }
  const std::vector<int> periods = {1, 2, 3, 5, 7};
  for (int period : periods) {
    st->timerPeriod.push_back(static_cast<std::int16_t>(period));
    st->timerStart.push_back(0);
    st->timerLoop.push_back(true);
    st->timerCount.push_back(0);
  }
  const int rows = 60;
  st->moveParams.Assign(7, rows);
  for (int k = 0; k < rows; ++k) {
    const int timer = static_cast<int>(rng() % periods.size()), kind = static_cast<int>(rng() % 5);
    st->moveTimer.push_back(static_cast<std::int16_t>(timer));
    st->moveTime.push_back(static_cast<std::int16_t>(rng() % static_cast<unsigned>(periods[timer])));
    std::vector<int> p;
    if (kind < 2) {
      st->moveTarget.push_back(static_cast<std::int16_t>(rng() % objects));
      st->moveAction.push_back(MoveActionShiftAirObject);
      p = {static_cast<int>(rng() % 9) - 4, static_cast<int>(rng() % 7) - 3, static_cast<int>(rng() % 5) - 2};
    } else {
      const bool main = kind == 4;
      const int c0 = static_cast<int>(rng() % 44) - 2, r0 = static_cast<int>(rng() % 26) - 2;
      st->moveTarget.push_back(static_cast<std::int16_t>(main ? -1 : static_cast<int>(rng() % objects)));
      st->moveAction.push_back(MoveActionSetTerrain);
      p = {c0,
           r0,
           c0 + static_cast<int>(rng() % 6),
           r0 + static_cast<int>(rng() % 4),
           static_cast<int>(rng() % 16) - 3,
           rng() % 3 == 0 ? -1 : static_cast<int>(rng() % 19),
           rng() % 2 ? -1 : (main || rng() % 2 ? 0 : 3)};
    }
    for (std::size_t j = 0; j < p.size(); ++j)
      st->moveParams[j][static_cast<std::size_t>(k)] = static_cast<std::int16_t>(p[j]);
  }
  ASSERT_EQ(st->Ground().PasserRows(*st), PasserRowsByTheRule(*st));
  std::set<std::vector<int>> passerAnswers;
  int differ = 0, passersDiffer = 0;
  for (int frame = 1; frame <= 200 && differ == 0 && passersDiffer == 0; ++frame) {
    st->RunMoveScripts();
    differ = WalkDifferences(*st, Span(-12, width + 12), Span(-12, depth + 12), {-5, 7.5, 19, 40});
    EXPECT_EQ(differ, 0) << "frame " << frame;
    // The passer rows now and then, so the changes of several frames meet.
    if (frame % 3 != 0) continue;
    passersDiffer = st->Ground().PasserRows(*st) != PasserRowsByTheRule(*st);
    EXPECT_FALSE(passersDiffer) << "frame " << frame;
    passerAnswers.insert(PasserRowsByTheRule(*st));
  }
  EXPECT_GE(passerAnswers.size(), 4u);  // the script bridges and opens rows now and then
}

// A move script lifting an object that reaches the grid only beyond its own cells: the
// cells it reaches stand at its new base from the next query on.
TEST_F(StageGroundIndexTest, AnObjectBeyondItsGridIsReadAtTheBaseTheScriptGivesIt) {
  std::unique_ptr<Stage> st = MakeStage(6, 4);
  AddAirObject(*st, -3, -2, 10, 1, 1, 4);
  EXPECT_EQ(st->GroundHeight(2, 1, 5, 10), 10);
  st->timerPeriod = {10}, st->timerStart = {0}, st->timerLoop = {true}, st->timerCount = {0};
  st->moveTimer = {0}, st->moveTime = {0}, st->moveTarget = {0}, st->moveAction = {MoveActionShiftAirObject};
  st->moveParams.Assign(7, 1);
  st->moveParams[2][0] = 5;
  st->RunMoveScripts();
  ASSERT_EQ(st->airObjectBase[0], 15);
  EXPECT_EQ(st->GroundHeight(2, 1, 5, 10), 0);  // now over the body's head
  EXPECT_EQ(st->CeilingHeight(2, 1, 5, 10), 15);
  EXPECT_EQ(st->GroundHeight(2, 1, 20, 10), 15);
}

// Two stages alike but for the crowd: in one its objects lie at (-5, -5) and reach the
// grid only beyond their 1x1 grids; in the other each covers the whole grid with cells of
// its own, all 0. A few objects with own cells and random undersides lie among them.
class StageCrowdMeeting : public StageGroundIndexTest {
 protected:
  void Build(std::mt19937& rng, int mainHeight, int mainFloor) {
    beyond = MakeStage(kWidth, kDepth);
    own = MakeStage(kWidth, kDepth);
    for (Stage* st : {beyond.get(), own.get()})
      for (int r = 0; r < kDepth; ++r)
        for (int c = 0; c < kWidth; ++c) SetCell(*st, c, r, mainHeight, 0, mainFloor);
    const int objects = static_cast<int>(rng() % 60) + 1;
    for (int i = 0; i < objects; ++i) {
      const int base = static_cast<int>(rng() % 40);
      if (rng() % 6 == 0) {
        const int h = static_cast<int>(rng() % 8), floor = rng() % 2 ? 35 : 36;
        const int col = static_cast<int>(rng() % kWidth);
        for (Stage* st : {beyond.get(), own.get()}) AddAirObject(*st, col, 0, base, 2, kDepth, h, 0, floor);
        continue;
      }
      AddAirObject(*beyond, -5, -5, base, 1, 1, 9, 2, 3);
      AddAirObject(*own, 0, 0, base, kWidth, kDepth);
    }
  }

  static constexpr int kWidth = 12, kDepth = 8;
  std::unique_ptr<Stage> beyond, own;
};

// What the meetings leave of a body, and the next draw of the random numbers.
struct Outcome {
  double x, y, z, moveX, moveY, moveZ, topographyZ;
  int hitType, life, spirit, downCount, count, holdType, takeType, reactionCount, inExitZone, draw;
  bool held, carrierTakes;
  bool operator==(const Outcome&) const = default;
};

Outcome OutcomeOf(const Status& s, const Status& carrier) {
  return {s.x,
          s.y,
          s.z,
          s.moveX,
          s.moveY,
          s.moveZ,
          s.topographyZ,
          s.hitType,
          s.life,
          s.spirit,
          s.downCount,
          s.count,
          s.holdType,
          s.takeType,
          s.reactionCount,
          s.inExitZone,
          plat::Rand(),
          s.holdStatus != nullptr,
          carrier.takeStatus != nullptr};
}

TEST_F(StageCrowdMeeting, UndersidesAndRisingHeadsMeetTheCrowdAsObjectsOfTheirOwn) {
  std::mt19937 rng(36);
  int hits = 0;
  for (int round = 0; round < 300; ++round) {
    const int floors[] = {0, 35, 36};
    Build(rng, static_cast<int>(rng() % 30), floors[rng() % 3]);
    Status body;
    StandAt(*beyond, body, 4 + static_cast<int>(rng() % 4), 2 + static_cast<int>(rng() % 4));
    body.charaType = static_cast<short>(rng() % 3 == 0 ? 2 + rng() % 16 : CharaTypeHuman);
    body.facing = static_cast<short>(rng() % 2);
    body.boxHeight = static_cast<short>(5 + rng() % 26);
    body.z = static_cast<double>(rng() % 90) - 10 + (rng() % 4) * 0.5;
    body.moveZ = static_cast<double>(rng() % 24) - 4;
    body.hitType = static_cast<short>(rng() % 4 == 0 ? HitRunOver : 0);
    body.life = 100;
    body.spirit = 40;
    body.areaXOA = StageCells::Column(body.x + body.footWidth, 0);
    body.areaYA = StageCells::Row(body.y, kDepth);
    const bool carried = rng() % 3 == 0;
    const bool move = rng() % 2 == 0;
    std::vector<Outcome> outcomes;
    for (Stage* st : {beyond.get(), own.get()}) {
      Status s = body, carrier;
      if (carried) {
        s.holdType = 1;
        s.holdStatus = &carrier;
        carrier.takeType = 5;
        carrier.takeStatus = &s;
      }
      plat::SeedRand(static_cast<std::uint32_t>(round));
      if (move) {
        st->MoveChara(&s, 0);
      } else {
        st->ApplyFloorHazards(&s);
      }
      outcomes.push_back(OutcomeOf(s, carrier));
    }
    EXPECT_EQ(outcomes[0], outcomes[1]) << "round " << round << (move ? ", moving" : ", hazards");
    hits += outcomes[0].hitType != body.hitType || outcomes[0].z != body.z;
  }
  EXPECT_GT(hits, 30);  // the rounds meet the undersides often
}

}  // namespace
