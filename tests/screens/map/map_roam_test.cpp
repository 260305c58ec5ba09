// The families roaming while the map is open: the family in the area being played waits,
// the others move relative to the map cursor over the first ten stages that exist.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/random.h"
#include "play/family_fixture.h"

namespace {

constexpr int kChase = 0, kFlee = 1, kWander = 2, kStill = 7;

class MapRoam : public FamilyPlayTest {
 protected:
  // Map points for the stages, one area each; the players and the cursor on the last point.
  void useMap(std::vector<int> xs, std::vector<int> ys, std::size_t stages = 0) {
    s->mapPointX = std::move(xs);
    s->mapPointY = std::move(ys);
    s->areaCounts.assign(stages ? stages : s->mapPointX.size(), 1);
    s->stageNo = s->mapCursorStage = static_cast<int>(s->mapPointX.size()) - 1;
    s->areaNo = 0;
  }
  Family* add(int stage, int mode) {
    s->families.push_back(MakeTestFamily({1}, stage, 0, mode));
    return s->families.back();
  }
  // One map frame that ends every family's period.
  void endPeriods() {
    for (Family* f : s->families) f->periodCount = FamilyPeriodFrames[6] - 1;
    s->RoamMapFamilies();
  }
  // Seeds the generator so that the next draws pass `draws`, as if scripted.
  static void script(const std::function<bool()>& draws) {
    for (std::uint32_t seed = 1; seed < 100000; ++seed) {
      plat::SeedRand(seed);
      if (!draws()) continue;
      plat::SeedRand(seed);
      return;
    }
    FAIL() << "no seed gives the draws";
  }
};

TEST_F(MapRoam, FamilyInThePlayedAreaWaitsWhileTheCursorStaysOnItsStage) {
  useMap({100, 200}, {100, 100});
  Family* f = add(1, kWander);
  s->RoamMapFamilies();
  EXPECT_EQ(f->periodCount, 0);
  s->mapCursorStage = 0;
  s->RoamMapFamilies();
  EXPECT_EQ(f->periodCount, 1);
  // A family of the played stage in another area is not the one in play.
  f->area = 1;
  s->mapCursorStage = 1;
  s->RoamMapFamilies();
  EXPECT_EQ(f->periodCount, 2);
}

TEST_F(MapRoam, FleeingFamilyKeepsAwayFromTheCursorNotThePlayers) {
  // Family at stage 0; the cursor below and right of it at stage 3; the players up-left.
  useMap({300, 250, 350, 500, 100}, {300, 250, 250, 500, 100});
  s->mapCursorStage = 3;
  Family* f = add(0, kFlee);
  script([] { return plat::RandBelow(5) != 0 && plat::RandBelow(5) != 0 && plat::RandBelow(5) != 0; });
  endPeriods();
  EXPECT_EQ(s->roamCandidatesA, (std::vector<int>{1, 2, 4}));
  EXPECT_EQ(s->roamCandidatesB, (std::vector<int>{1, 4}));
  EXPECT_EQ(s->roamCandidatesAB, (std::vector<int>{1, 4}));
  EXPECT_EQ(f->stage, 1);  // the nearer of the two up-left
}

TEST_F(MapRoam, FarCandidatesFallBackToTheNextList) {
  // Wandering up and left from (300, 300): stage 1 lies both ways but 400 away.
  struct Case {
    std::vector<int> xs, ys;
    int stage;
  } cases[] = {
      {{300, 100, 250, 350, 900}, {300, 100, 400, 250, 900}, 2},  // left: stage 2, 150 away
      {{300, 100, 350, 900}, {300, 100, 250, 900}, 2},            // nothing near left: up, stage 2
      {{300, 100, 900}, {300, 100, 900}, 1},                      // only far: the far one stands
  };
  for (const Case& c : cases) {
    useMap(c.xs, c.ys);
    Family* f = add(0, kWander);
    script([] { return plat::RandBelow(2) == 1 && plat::RandBelow(2) == 1 && plat::RandBelow(2) == 1; });
    endPeriods();
    EXPECT_EQ(f->stage, c.stage) << c.xs.size();
    s->families.clear();
    delete f;
  }
}

TEST_F(MapRoam, ChaserOnTheCursorsRowKeepsItsStageButNotItsArea) {
  useMap({100, 300, 200, 900}, {100, 100, 200, 900});
  s->areaCounts = {4, 1, 1, 1};
  s->mapCursorStage = 1;
  Family* f = add(0, kChase);
  bool areaChanged = false;
  for (int period = 0; period < 20; ++period) {
    endPeriods();
    EXPECT_EQ(f->stage, 0);
    areaChanged = areaChanged || f->area != 0;
  }
  EXPECT_TRUE(areaChanged);
}

TEST_F(MapRoam, MoveOntoAnotherFamilyOrThePlayedAreaIsUndone) {
  useMap({100, 200, 900}, {100, 200, 900});
  Family* mover = add(0, kWander);
  add(1, kStill);
  endPeriods();
  EXPECT_EQ(mover->stage, 0);
  s->families[1]->stage = 2;
  s->stageNo = 1;
  endPeriods();
  EXPECT_EQ(mover->stage, 0);
  EXPECT_EQ(mover->area, 0);
}

TEST_F(MapRoam, OnlyStagesThatExistAreCandidatesAndTheRangeHoldsTheRest) {
  // Ten map points, eight stages: points 8 and 9, the nearest, are no places to go.
  std::vector<int> xs = {500, 100, 100, 100, 100, 100, 100, 100, 400, 450};
  std::vector<int> ys(10, 200);
  ys[0] = 100;
  useMap(xs, ys, 8);
  s->stageNo = s->mapCursorStage = 7;
  Family* f = add(0, kWander);
  endPeriods();
  EXPECT_EQ(s->roamCandidatesA, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(f->stage, 1);  // all too far and equally so: the first of the vertical list
  s->stageNo = s->mapCursorStage = 0;
  f->moveMode = kStill;
  const std::pair<int, int> ranges[] = {{8, 6}, {9, 7}};
  for (auto [from, to] : ranges) {
    f->stage = from;
    endPeriods();
    EXPECT_EQ(f->stage, to) << from;
  }
}

}  // namespace
