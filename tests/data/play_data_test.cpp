// What the data set gives play: places where newcomers enter a story area, a boss area with
// an event talk to start, and the storyteller's line that names a new stage.
#include <gtest/gtest.h>

#include <string>

#include "data/data_files.h"
#include "stage/stage.h"

using namespace datatest;

namespace {

// Whether every cell of the rectangle is dry, level-safe ground a newcomer may stand on.
bool SafeGround(const Stage& st, int c1, int r1, int c2, int r2) {
  for (int r = r1; r <= r2; ++r)
    for (int c = c1; c <= c2; ++c) {
      if (r < 0 || c < 0 || r >= st.mapDepth || c >= st.mapWidth) return false;
      const int f = st.floorMap[size_t(r)][size_t(c)];
      if (f == 22 || (f >= 25 && f <= 33) || st.heightMap[size_t(r)][size_t(c)] < 0) return false;
    }
  return true;
}

}  // namespace

TEST(DataPlay, StoryAreasLetNewcomersInAtBothEndsOffTheScreenWhenWide) {
  int areas = 0;
  for (int no = 0; Exists(StageFileName(no, 0, false, false)); ++no)
    for (int sub = 0; Exists(StageFileName(no, sub, false, false)); ++sub) {
      const Stage st(no, sub, false, false);
      SCOPED_TRACE(st.fileName);
      ++areas;
      ASSERT_EQ(st.followerAreaCol1.size(), 2u);
      const int w = st.mapWidth;
      const int leftEnd = st.followerAreaCol2[0] - st.outsideLeft;
      const int rightStart = st.followerAreaCol1[1] - st.outsideLeft;
      EXPECT_LT(leftEnd, w / 4);
      EXPECT_GT(rightStart, 3 * w / 4);
      for (size_t k = 0; k < 2; ++k)
        EXPECT_TRUE(SafeGround(st, st.followerAreaCol1[k], st.followerAreaRow1[k], st.followerAreaCol2[k],
                               st.followerAreaRow2[k]));
      // Wider than the screen: the right end is out of sight from the left end of the area
      // and the left end from the right one.
      if (w > 40) {
        EXPECT_GE(rightStart, 40);
        EXPECT_LE(leftEnd, w - 40);
      }
    }
  EXPECT_GT(areas, 10);
}

TEST(DataPlay, ABossAreaCanStartTheStorysEventTalk) {
  bool boss = false;
  for (int no = 0; Exists(StageFileName(no, 0, false, false)); ++no)
    for (int sub = 0; Exists(StageFileName(no, sub, false, false)); ++sub)
      boss = boss || Stage(no, sub, false, false).bossStage;
  EXPECT_TRUE(boss);
  const auto processes = SectionRows(Lines(ReadAll("Datas/scenario.txt")), "PROCESS");
  const auto talks = SectionRows(Lines(ReadAll("Datas/eventdata.txt")), "EVENTTALKDATA");
  bool eventTalk = false;
  for (const std::string& row : processes) {
    const auto f = Split(row, ',');
    if (f.size() > 3 && f[2] == "2") eventTalk = eventTalk || std::stoul(f[3]) < talks.size();
  }
  EXPECT_TRUE(eventTalk);
}

TEST(DataPlay, TheStorytellersFirstLineHasThePlaceForTheStageName) {
  const auto lines = Lines(ReadAll("Speech/qelvorntei.txt"));
  ASSERT_FALSE(lines.empty());
  const auto f = Split(lines[0], ',');
  ASSERT_GT(f.size(), 1u);
  const std::string token = "△△△△△△";
  ASSERT_EQ(token.size(), 12u);
  EXPECT_EQ(f[1].find(token), 0u);
}
