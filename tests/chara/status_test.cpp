/*
 * Checks the Status record as a plain value: what a newly built one holds and what a copy has in
 * common with its source, with no fighter, object or stage stepped.
 */
#include <gtest/gtest.h>

#include "chara/status.h"

namespace {

TEST(StatusRecord, FreshRecordHoldsItsDefaults) {
  Status s;
  EXPECT_EQ(s.gravity, 0.5);
  EXPECT_EQ(s.footing, 1.0);
  EXPECT_EQ(s.areaXLA, 1);
  EXPECT_EQ(s.prevAreaXLA, 1);
  EXPECT_TRUE(s.objectFree);
  for (int v : {s.exitStage, s.exitArea, s.exitPoint, s.objectLink}) EXPECT_EQ(v, -1);
  for (short v : {s.exitFacility, s.exitFacilityParam, s.newTechnique, s.backKind}) EXPECT_EQ(v, -1);
  // A sample of the rest: zero, false, null or empty.
  EXPECT_EQ(s.x, 0);
  EXPECT_EQ(s.count, 0);
  EXPECT_EQ(s.movestate, MoveStand);
  EXPECT_FALSE(s.skillCancel);
  EXPECT_EQ(s.purse, nullptr);
  EXPECT_EQ(s.takeStatus, nullptr);
  EXPECT_TRUE(s.name.empty());
  EXPECT_TRUE(s.techniques.empty());
  EXPECT_TRUE(s.specialPoint.empty());
  for (short v : s.statLevel) EXPECT_EQ(v, 0);
}

// A copy shares the links of its source but owns its own name and lists.
TEST(StatusRecord, CopySharesLinksAndOwnsItsLists) {
  Status other;
  int money = 50;
  Status s;
  s.name = "a";
  s.specialPoint = {1, 2};
  s.techniques = {2, 0, 2};
  s.takeStatus = &other;
  s.purse = &money;
  s.statLevel[9] = 7;
  // All changes to the copy come after this line, so the checks on s fail if the name or a list
  // were shared. The two pointers are compared by address, and statLevel[9] shows that the array
  // is copied by value.
  Status copy = s;
  copy.name = "b";
  copy.specialPoint[0] = 9;
  copy.techniques.clear();
  EXPECT_EQ(s.name, "a");
  EXPECT_EQ(s.specialPoint[0], 1);
  EXPECT_EQ(s.techniques.size(), 3u);
  EXPECT_EQ(copy.takeStatus, &other);
  EXPECT_EQ(copy.purse, &money);
  EXPECT_EQ(copy.statLevel[9], 7);
}
}  // namespace
