// Families roaming the map while the players are elsewhere: one move per period, by the
// roaming mode, within reach, never onto another family or the players.
#include "family_fixture.h"
#include "platform/random.h"
#include "play/family_line.h"

namespace {

constexpr int kWander = 2, kApproach = 0;

// A map of the given points, one area per stage, the players far off the catalogue.
void useMap(CScreenStage& s, std::vector<int> xs, std::vector<int> ys, std::size_t stages) {
  s.mapPointX = std::move(xs);
  s.mapPointY = std::move(ys);
  s.areaCounts.assign(stages, 1);
  s.stageNo = 99;
  s.areaNo = 0;
}

// One tick that ends the family's period.
void endPeriod(CScreenStage& s, int index) {
  s.families[static_cast<std::size_t>(index)]->periodCount = FamilyPeriodFrames[6] - 1;
  s.RoamFamily(index);
}

}  // namespace

TEST_F(FamilyPlayTest, WanderingTakesTheNearestWithinReachElseTheHorizontalList) {
  // Stage 0 at (100, 100); stage 1 down and right of it; stage 2 level with it, right.
  struct Case {
    int x1, y1;
    int stage;
  } cases[] = {{200, 200, 1}, {201, 200, 2}, {200, 201, 2}, {150, 150, 1}};
  for (const Case& c : cases) {
    useMap(*s, {100, c.x1, 150}, {100, c.y1, 100}, 3);
    s->families.push_back(MakeTestFamily({1}, 0, 0, kWander));
    endPeriod(*s, 0);
    EXPECT_EQ(s->families[0]->stage, c.stage) << c.x1 << "," << c.y1;
    EXPECT_EQ(s->families[0]->area, 0);
    EXPECT_EQ(s->roamCandidatesAB, std::vector<int>{1});
    delete s->families[0];
    s->families.clear();
  }
}

TEST_F(FamilyPlayTest, FamilyMovesOnlyWhenItsPeriodEnds) {
  useMap(*s, {100, 200}, {100, 200}, 2);
  s->families.push_back(MakeTestFamily({1}, 0, 0, kWander));
  s->RoamFamily(0);
  EXPECT_EQ(s->families[0]->stage, 0);
  EXPECT_EQ(s->families[0]->periodCount, 1);
  EXPECT_EQ(s->families[0]->font, nullptr);
  endPeriod(*s, 0);
  EXPECT_EQ(s->families[0]->stage, 1);
  EXPECT_EQ(s->families[0]->font, StageFieldFont(*s));
  s->RoamFamily(5);  // no such family
}

TEST_F(FamilyPlayTest, MoveOntoAnotherFamilyOrThePlayersIsUndone) {
  useMap(*s, {100, 200}, {100, 200}, 2);
  s->families.push_back(MakeTestFamily({1}, 0, 0, kWander));
  s->families.push_back(MakeTestFamily({2}, 1, 0, 7));
  endPeriod(*s, 0);
  EXPECT_EQ(s->families[0]->stage, 0);
  s->families[1]->stage = 0;
  s->families[1]->area = 5;
  s->stageNo = 1;
  endPeriod(*s, 0);
  EXPECT_EQ(s->families[0]->stage, 0);
  EXPECT_EQ(s->families[0]->area, 0);
}

TEST_F(FamilyPlayTest, ApproachingFamilyStopsWhenAlignedWithTheCursorStage) {
  plat::SeedRand(3);
  // The cursor stage lies straight below the family; stage 2 diagonal to it.
  useMap(*s, {100, 100, 180}, {100, 300, 180}, 3);
  s->mapCursorStage = 1;
  s->families.push_back(MakeTestFamily({1}, 0, 0, kApproach));
  for (int period = 0; period < 12; ++period) {
    endPeriod(*s, 0);
    EXPECT_EQ(s->families[0]->stage, 0) << period;
  }
}

TEST_F(FamilyPlayTest, StageBeyondTheCatalogueIsBroughtBackByTwo) {
  // Four map points for three stages: the only stage to go to is point 3.
  useMap(*s, {100, 200, 300, 150}, {100, 100, 100, 150}, 3);
  s->families.push_back(MakeTestFamily({1}, 0, 0, kWander));
  endPeriod(*s, 0);
  EXPECT_EQ(s->families[0]->stage, 1);
  // A stage without areas keeps the family where it was.
  s->areaCounts[1] = 0;
  s->families[0]->stage = 0;
  endPeriod(*s, 0);
  EXPECT_EQ(s->families[0]->stage, 0);
}

TEST_F(FamilyPlayTest, FleeingFamilyBelowThePlayersMostlyGoesFurtherDown) {
  plat::SeedRand(11);
  // Players at stage 3, straight above the family; one stage up, one down, all in a column.
  useMap(*s, {100, 100, 100, 100}, {200, 100, 300, 0}, 4);
  s->stageNo = 3;
  s->families.push_back(MakeTestFamily({1}, 0, 0, 1));
  int down = 0, up = 0;
  for (int period = 0; period < 400; ++period) {
    s->families[0]->stage = 0;
    endPeriod(*s, 0);
    down += s->families[0]->stage == 2;
    up += s->families[0]->stage == 1;
  }
  EXPECT_EQ(down + up, 400);
  EXPECT_GT(down, 288);  // four in five, give or take
  EXPECT_LT(down, 352);
}
