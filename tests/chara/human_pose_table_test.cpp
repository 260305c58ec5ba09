#include <gtest/gtest.h>

#include <vector>

#include "chara/pose_table.h"
#include "human_pose_fixture.h"

namespace {

// Sheet widths chosen odd so the halving of mirrored sources shows its truncation.
constexpr int kFaceSheetWidth = 131;    // half 65
constexpr int kActionSheetWidth = 513;  // half 256

// Every value SetPose writes, in the order the rows give them.
struct Frame {
  int turn;
  int face[6];
  int body[6];
  int face2[6];
  int body2[6];
};

Frame frameOf(const Human& h) {
  return {h.faceTurn,
          {h.faceSourceX, h.faceSourceY, h.faceWidth, h.faceHeight, h.faceOffsetX, h.faceOffsetY},
          {h.bodySourceX, h.bodySourceY, h.bodyWidth, h.bodyHeight, h.bodyOffsetX, h.bodyOffsetY},
          {h.face2SourceX, h.face2SourceY, h.face2Width, h.face2Height, h.face2OffsetX, h.face2OffsetY},
          {h.body2SourceX, h.body2SourceY, h.body2Width, h.body2Height, h.body2OffsetX, h.body2OffsetY}};
}

std::vector<int> flat(const Frame& f) {
  std::vector<int> v = {f.turn};
  for (const int* part : {f.face, f.body, f.face2, f.body2}) v.insert(v.end(), part, part + 6);
  return v;
}

class PoseTable : public ::testing::Test {
 protected:
  std::unique_ptr<Human> fighter = MakePoseFighter(kFaceSheetWidth, kActionSheetWidth);
  Human& h = *fighter;
};

}  // namespace

// The rows every sheet must keep as they are: turned faces on their side, mirrored
// cells counted back from the middle of the sheet.
TEST_F(PoseTable, GivenPrimaryRows) {
  struct Case {
    int pose;
    Frame frame;
  } cases[] = {
      {-1, {0, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {}, {}}},
      {0, {0, {0, 0, 16, 8, 0, 0}, {0, 0, 17, 24, -1, 0}, {}, {}}},
      {7, {0, {0, 0, 0, 0, 0, 0}, {0, 48, 20, 30, 1, 0}, {}, {}}},
      {40, {0, {56, 0, 8, 8, 0, 8}, {0, 208, 32, 16, 0, 0}, {}, {}}},
      {65, {2, {-64, 0, 8, 8, 0, 16}, {54, 208, 32, 16, 0, 0}, {}, {}}},
      {79, {0, {0, 0, 16, 8, 0, -16}, {0, 0, 17, 8, -1, -16}, {}, {}}},
      {105, {2, {56, 0, 8, 8, 24, 16}, {0, 402, 28, 22, 4, 0}, {}, {}}},
      {118, {0, {0, 0, 0, 0, 0, 0}, {256 - 67, 48, 24, 30, -6, 0}, {}, {}}},
      {127, {0, {65 - 32, 0, 16, 8, 3, -10}, {0, 0, 0, 0, 0, 0}, {}, {256 - 78, 429, 40, 16, -2, 0}}},
      {140, {3, {16, 0, 8, 16, -8, 20}, {79, 544, 22, 24, 0, -4}, {}, {}}},
      {141, {2, {16, 0, 16, 8, 5, 25}, {101, 544, 24, 25, -4, -8}, {}, {}}},
      {142, {1, {16, 0, 8, 16, 16, 11}, {17, 568, 25, 24, -9, -4}, {}, {}}},
      {160, {0, {65 - 16, 0, 16, 8, 0, 8}, {256 - 17, 544, 17, 32, 0, 0}, {}, {}}},
      {253, {2, {-24, 0, 8, 8, 24, 16}, {256 - 30, 1067, 30, 16, 0, 0}, {}, {}}},
  };
  for (const Case& c : cases) {
    h.SetPose(c.pose);
    EXPECT_EQ(flat(frameOf(h)), flat(c.frame)) << "pose " << c.pose;
  }
}

TEST_F(PoseTable, SecondaryRows) {
  struct Case {
    int pose;
    int face2[6];
    int body2[6];
  } cases[] = {
      {13, {}, {89, 176, 9, 15, 21, -10}},
      {14, {}, {98, 176, 8, 16, 24, -17}},
      {43, {48, 0, 8, 8, 9, 8}, {}},
      {66, {48, 2, 8, 6, 10, 6}, {}},
      {67, {48, 2, 8, 6, 10, 5}, {}},
      {71, {}, {96, 321, 8, 4, 23, 0}},
      {72, {}, {96, 319, 16, 6, 15, 0}},
      {73, {}, {96, 313, 23, 6, 8, 0}},
      {76, {}, {120, 321, 6, 4, 1, 0}},
      {77, {}, {112, 321, 14, 4, 1, 0}},
      {78, {}, {104, 319, 22, 6, 1, 0}},
      {82, {48, 0, 8, 8, 10, 8}, {}},
      {123, {48, 0, 8, 8, 10, 8}, {}},
      {124, {48, 0, 9, 8, 9, 0}, {}},
      {125, {}, {38, 429, 40, 16, -1, 0}},
      {127, {}, {256 - 78, 429, 40, 16, -2, 0}},
      {130, {}, {98, 176, 8, 16, 17, -17}},
      {155, {}, {117, 569, 9, 4, 5, -24}},
      {175, {}, {98, 176, 8, 16, 21, -9}},
      {176, {}, {98, 176, 8, 16, 21, -11}},
      {177, {}, {98, 176, 8, 16, 21, -14}},
      {250, {16, 0, 16, 8, 4, 0}, {29, 1016, 8, 8, 17, -21}},
      {280, {48, 0, 8, 8, 10, 8}, {}},
      {281, {48, 0, 8, 8, 10, 7}, {}},
      {0, {}, {}},
      {1, {}, {}},
  };
  for (const Case& c : cases) {
    h.SetPose(13);  // leaves a second part behind that the next pose must clear
    h.SetPose(c.pose);
    Frame f = frameOf(h);
    EXPECT_EQ(std::vector<int>(f.face2, f.face2 + 6), std::vector<int>(c.face2, c.face2 + 6)) << c.pose;
    EXPECT_EQ(std::vector<int>(f.body2, f.body2 + 6), std::vector<int>(c.body2, c.body2 + 6)) << c.pose;
  }
}

// The coins of the vanish show only on a named fighter; the crowd's keep the placement
// with nothing to draw.
TEST_F(PoseTable, CoinRowsFollowTheName) {
  h.status->named = true;
  h.SetPose(128);
  EXPECT_EQ(h.body2Width, 8);
  EXPECT_EQ(h.body2SourceX, 120);
  h.SetPose(129);
  EXPECT_EQ(h.body2Width, 4);
  h.status->named = false;
  h.SetPose(128);
  EXPECT_EQ(h.body2Width, 0);
  EXPECT_EQ(h.body2Height, 0);
  EXPECT_EQ(h.body2SourceX, 0);
  EXPECT_EQ(h.body2OffsetX, -1);
}

// A number without a primary row keeps the last face and body (even a turned face's
// swapped size) but clears the turn and both second parts.
TEST_F(PoseTable, PosesWithoutARowKeepTheLastCells) {
  for (int missing : {16, 29, 99, -5, 300, -150, 85, 290}) {
    h.SetPose(142);
    Frame before = frameOf(h);
    h.SetPose(missing);
    Frame after = frameOf(h);
    EXPECT_EQ(after.turn, 0) << missing;
    EXPECT_EQ(std::vector<int>(after.face, after.face + 6), std::vector<int>(before.face, before.face + 6)) << missing;
    EXPECT_EQ(std::vector<int>(after.body, after.body + 6), std::vector<int>(before.body, before.body + 6)) << missing;
    EXPECT_EQ(after.face[2], 8) << missing;  // still on its side
    for (int v : after.face2) EXPECT_EQ(v, 0) << missing;
    for (int v : after.body2) EXPECT_EQ(v, 0) << missing;
  }
  h.SetPose(150);
  EXPECT_EQ(FindPosePrimaryRow(-150), nullptr);
  ASSERT_NE(FindPosePrimaryRow(150), nullptr);
  EXPECT_EQ(h.bodySourceY, FindPosePrimaryRow(150)->body.sourceY);
}

TEST_F(PoseTable, OffsetCopiesFollowEveryCall) {
  for (int pose : {0, 79, 140, 16, 81, 253, 300, -1}) {
    h.status->poseFaceOffsetY = 99;
    h.status->poseBodyOffsetY = 99;
    h.SetPose(pose);
    EXPECT_EQ(h.status->poseFaceOffsetY, h.faceOffsetY) << pose;
    EXPECT_EQ(h.status->poseBodyOffsetY, h.bodyOffsetY) << pose;
  }
}

// Every pose the table names has exactly one row, found by its own number.
TEST(PoseTableRows, FoundByTheirNumber) {
  for (int i = 0; i < PosePrimaryRowCount; ++i) {
    if (i > 0) {
      EXPECT_LT(PosePrimaryRows[i - 1].pose, PosePrimaryRows[i].pose) << i;
    }
    EXPECT_EQ(FindPosePrimaryRow(PosePrimaryRows[i].pose), &PosePrimaryRows[i]);
  }
  for (int pose : {-2, 16, 19, 29, 38, 39, 85, 99, 290, 299, -100}) {
    EXPECT_EQ(FindPosePrimaryRow(pose), nullptr) << pose;
  }
}
