/*
 * Checks how a base value grows with a personal rank and a family level, and how the two tables
 * supplying them are read from text. The tests build a CalculateStatus from optional file
 * contents, then look at personalTable and familyTable directly or ask GetStatus, which finds rank
 * and level by type and stat. Without a file the personal table keeps its built-in rows and the
 * family table stays empty. GetStatus called without a tendency depends on the global
 * g_statusTendency, so a test that changes it has to put it back.
 */
#include "story/calculate_status.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/files.h"
#include "screen/game_state.h"

namespace {

using Row = CalculateStatus::Row;

// An unreadable file fails the test by name and yields an empty string. ASSERT_TRUE can't be used
// here, as it needs a function returning void, so the test goes on and hands CalculateStatus an
// empty text rather than nullopt.
std::string Fixture(const char* name) {
  auto bytes = plat::ReadFileBytes(std::string(VANTORILE_TEST_DATA_DIR) + "/story/" + name);
  EXPECT_TRUE(bytes) << name;
  return bytes.value_or("");
}

Row DefaultRow(int type) {
  Row row{};
  for (int s = 0; s < CalculateStatus::kStatCount; ++s) row[s] = DefaultPersonalTable[type][s];
  return row;
}

TEST(CalculateStatusTest, GrowthFormula) {
  struct Case {
    int base, rank, level;
    unsigned char tendency;
    int expected;
  } cases[] = {
      {0, 9, 6, StatusTendencyPersonal, 0},
      {0, 0, 0, StatusTendencyFamily, 0},
      {37, 5, 3, StatusTendencyPersonal, 37},  // the middle leaves the base as it is
      {37, 5, 3, StatusTendencyFamily, 37},
      {8, 7, 0, StatusTendencyPersonal, 8},    // 7.5: a half goes upward
      {18, 9, 3, StatusTendencyPersonal, 33},  // 32.625
      {18, 9, 3, StatusTendencyFamily, 30},    // 30.375
      {-8, 7, 0, StatusTendencyPersonal, -7},  // -7.5: the fraction is dropped
      {16, 0, 0, StatusTendencyPersonal, 3},   // the smallest factor, 3/16
      {16, 9, 6, StatusTendencyFamily, 33},    // the largest, 33/16
      {std::numeric_limits<int>::max(), 9, 6, StatusTendencyPersonal, std::numeric_limits<int>::max()},
  };
  // The tendency picks the function here, because the two Grow functions don't take one. The last
  // case would grow past the int range and must stop at the maximum instead of wrapping.
  for (const Case& c : cases) {
    int got = c.tendency == StatusTendencyPersonal ? CalculateStatus::GrowPersonal(c.base, c.rank, c.level)
                                                   : CalculateStatus::GrowFamily(c.base, c.rank, c.level);
    EXPECT_EQ(got, c.expected) << c.base << " rank " << c.rank << " level " << c.level;
  }
}

TEST(CalculateStatusTest, MissingFilesUseTheBuiltInPersonalTableAndNoFamilies) {
  CalculateStatus calc(std::nullopt, std::nullopt);
  EXPECT_EQ(calc.personalTable[0], (Row{9, 7, 3, 6, 4, 0, 2, 5, 1, 8}));
  EXPECT_EQ(calc.personalTable[19], DefaultRow(19));
  EXPECT_TRUE(calc.familyTable.empty());
  // A family type without a row counts as the middle level.
  EXPECT_EQ(calc.GetStatus(16, 0, 0, 0, StatusTendencyPersonal), CalculateStatus::GrowPersonal(16, 9, 3));
}

TEST(CalculateStatusTest, PersonalFileRows) {
  CalculateStatus calc(Fixture("personal_edge.txt"), std::nullopt);
  // The first line looks like a row of nines and is still the header.
  EXPECT_EQ(calc.personalTable[0], (Row{1, 2, 3, 4, 5, 6, 7, 8, 9, 0}));
  // An empty line still uses up a row and fills it with zeros, not with the defaults, so the rows
  // after it keep their numbers.
  EXPECT_EQ(calc.personalTable[1], (Row{}));                              // empty line
  EXPECT_EQ(calc.personalTable[2], (Row{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));  // surplus fields ignored
  EXPECT_EQ(calc.personalTable[3], (Row{1, 2, 3, 4, 5, 6, 7, 8, 9, 0}));  // tenth rank not closed
  // The -2 is stored as read. The nearest valid rank is chosen only when GetStatus uses the value,
  // so the table itself may hold ranks outside 0-9.
  EXPECT_EQ(calc.personalTable[4], (Row{3, 0, -2, 0, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(calc.personalTable[5], DefaultRow(5));  // rows the file does not reach
}

TEST(CalculateStatusTest, LongLineEndsTheReading) {
  std::string row = ",1,1,1,1,1,1,1,1,1,1,";
  // The row has 21 characters, so 233 x's make a line of 254, or 256 bytes with its \r\n; tooLong
  // is one byte more. The x's stand before the first comma, in a field that gives no rank, and so
  // change only the length.
  std::string longest = std::string(254 - row.size(), 'x') + row;
  std::string tooLong = std::string(255 - row.size(), 'x') + row;
  std::string file = "head\r\n" + longest + "\r\n" + row + "\n" + tooLong + "\r\n" + row + "\r\n";
  CalculateStatus calc(file, std::nullopt);
  EXPECT_EQ(calc.personalTable[0], (Row{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
  // This line ended with a bare \n, which counts as a line end just like \r\n.
  EXPECT_EQ(calc.personalTable[1], (Row{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(calc.personalTable[2], DefaultRow(2));
  // The fourth row is well formed, but it stands after the overlong line and is no longer reached.
  EXPECT_EQ(calc.personalTable[3], DefaultRow(3));
}

TEST(CalculateStatusTest, MorePersonalLinesThanTypesAreNotTaken) {
  std::string file = "head\n";
  // Five lines more than there are types: the reading has to stop at the last type, whose row is
  // checked below.
  for (int i = 0; i < PersonalTypeCount + 5; ++i) file += "t,2,2,2,2,2,2,2,2,2,2,\n";
  CalculateStatus calc(file, std::nullopt);
  EXPECT_EQ(calc.personalTable[PersonalTypeCount - 1], (Row{2, 2, 2, 2, 2, 2, 2, 2, 2, 2}));
}

TEST(CalculateStatusTest, FamilyFileRows) {
  CalculateStatus calc(std::nullopt, Fixture("family_small.txt"));
  // ASSERT, because the lines below index four rows and must not run on a shorter table.
  ASSERT_EQ(calc.familyTable.size(), 4u);
  EXPECT_EQ(calc.familyTable[0], (Row{3, 3, 3, 3, 3, 3, 3, 3, 3, 3}));
  EXPECT_EQ(calc.familyTable[1], (Row{6, 5, 4, 3, 2, 1, 0, 6, 5, 4}));
  EXPECT_EQ(calc.familyTable[2], (Row{1, 2, 0, 0, 0, 0, 0, 0, 0, 0}));  // short row
  EXPECT_EQ(calc.familyTable[3], (Row{0, 1, 2, 3, 4, 5, 6, 0, 1, 2}));  // long row: first ten

  CalculateStatus headerOnly(std::nullopt, Fixture("family_header_only.txt"));
  EXPECT_TRUE(headerOnly.familyTable.empty());
}

TEST(CalculateStatusTest, GetStatusCombinesTheTablesUnderTheTendency) {
  CalculateStatus calc(Fixture("personal_edge.txt"), Fixture("family_small.txt"));
  // Personal type 0, stat 0: rank 1; family type 1: level 6.
  EXPECT_EQ(calc.GetStatus(16, 0, 1, 0, StatusTendencyPersonal), 14);
  EXPECT_EQ(calc.GetStatus(16, 0, 1, 0, StatusTendencyFamily), 17);
  // The global outlives this test. The checks in between are EXPECTs, which don't leave the
  // function on failure, so the old value is restored either way.
  auto saved = g_statusTendency;
  g_statusTendency = StatusTendencyFamily;
  EXPECT_EQ(calc.GetStatus(16, 0, 1, 0), 17);
  g_statusTendency = StatusTendencyPersonal;
  EXPECT_EQ(calc.GetStatus(16, 0, 1, 0), 14);
  g_statusTendency = saved;
  // A rank outside 0-9 from the file is taken as the nearest rank.
  EXPECT_EQ(calc.GetStatus(16, 4, 0, 2, StatusTendencyPersonal), CalculateStatus::GrowPersonal(16, 0, 3));
  // Types and stats without a row give the base unchanged.
  EXPECT_EQ(calc.GetStatus(40, PersonalTypeCount, 4, 0, StatusTendencyPersonal), 40);
  // Here both types are out of range; in the next check it is the stat, as a row has only the
  // indexes 0 to 9.
  EXPECT_EQ(calc.GetStatus(40, -1, -1, 9, StatusTendencyFamily), 40);
  EXPECT_EQ(calc.GetStatus(40, 0, 0, 10, StatusTendencyFamily), 40);
}

TEST(CalculateStatusTest, ShippedTablesHoldRanksAndLevels) {
  std::string datas = std::string(VANTORILE_TEST_DATA_DIR) + "/../../data/game/Datas/";
  auto personal = plat::ReadFileBytes(datas + "personalstatus.txt");
  auto family = plat::ReadFileBytes(datas + "familystatus.txt");
  ASSERT_TRUE(personal && family);
  CalculateStatus calc(personal, family);
  for (const Row& row : calc.personalTable)
    for (std::int32_t rank : row) EXPECT_TRUE(rank >= 0 && rank <= 9);
  // Without this check an empty family table would pass, since the loop below would have nothing
  // to look at.
  EXPECT_FALSE(calc.familyTable.empty());
  for (const Row& row : calc.familyTable)
    for (std::int32_t level : row) EXPECT_TRUE(level >= 0 && level <= 6);
}

}  // namespace
