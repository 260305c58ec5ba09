// Bystanders: what the constructor sets, the animation cycles in the play tick's order, the
// pose table of both layouts, the plain motion and the rows a bystander is made from.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "chara/neutral_human.h"
#include "chara/status.h"
#include "engine/settings.h"
#include "screen/screen_stage.h"
#include "sphere/base_sphere.h"

namespace {

const std::vector<unsigned char> kClothes{200, 0, 0}, kSkin{220, 180, 140}, kLine{0, 0, 0}, kEye{0, 0, 80};

std::unique_ptr<NeutralHuman> Make(int layout, int facing = 1) {
  return std::make_unique<NeutralHuman>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                        nullptr, "town girl", 2, layout, 0, 100, 300, 4, 4, &kClothes, &kSkin, &kLine,
                                        &kEye, facing);
}

// One frame of play as the tick runs it on a bystander.
void Tick(NeutralHuman& n) {
  n.CountDown();
  n.Action();
  n.ApplyForces();
  n.ChoosePose();
}

// The pose shown, read back from the body cell of layout 0.
int ShownPose(const NeutralHuman& n) {
  if (n.bodySourceY == 948) return 3;
  if (n.bodySourceY == 969) return 4;
  if (n.bodySourceY == 576) return n.faceSourceX / 16;  // poses 0, 1 and 2 differ by head
  if (n.bodySourceY == 935) return n.bodyWidth == 15 ? 6 : 7;
  if (n.bodySourceY == 1230) return 8;
  return n.bodyWidth == 0 ? 5 : -1;
}

TEST(NeutralHuman, ConstructorSetsTheBodyBoxAndTheFlags) {
  auto n = Make(BystanderLayoutGirl);
  const Status& s = *n->status;
  EXPECT_EQ(s.name, "town girl");
  EXPECT_EQ(s.accessory, 2);
  EXPECT_EQ(s.charaIndex, BystanderLayoutGirl);
  EXPECT_EQ(s.facing, 1);
  EXPECT_DOUBLE_EQ(s.topographyZ, 4);
  EXPECT_EQ(s.boxWidth, 16);
  EXPECT_EQ(s.footWidth, 16);
  EXPECT_EQ(s.boxDepth, 8);
  EXPECT_EQ(s.boxHeight, 32);
  EXPECT_TRUE(s.bystander && s.neutral && !s.removed);
  EXPECT_EQ(s.scenery, 0);
  EXPECT_EQ(s.solid, 0);
  ASSERT_NE(n->baseSphere, nullptr);
  EXPECT_EQ(n->clothesColor, kClothes);
  EXPECT_EQ(n->eyeColor, kEye);
}

struct CycleCase {
  short movestate;
  std::vector<std::pair<int, int>> runs;  // pose, frames
};

TEST(NeutralHuman, CyclesShowTheirPosesFrameByFrame) {
  const CycleCase cases[] = {
      {MoveWalk, {{0, 8}, {3, 8}, {0, 8}, {4, 8}, {0, 8}}},
      {MoveRun, {{0, 4}, {3, 4}, {0, 4}, {4, 6}, {0, 4}}},
      {9, {{0, 6}, {1, 8}, {0, 6}}},
      {11, {{0, 128}, {2, 8}, {0, 1}}},
  };
  for (const CycleCase& c : cases) {
    auto n = Make(BystanderLayoutGirl);
    n->status->movestate = c.movestate;
    for (const auto& [pose, frames] : c.runs)
      for (int f = 0; f < frames; ++f) {
        Tick(*n);
        ASSERT_EQ(ShownPose(*n), pose) << "movestate " << c.movestate << " frame " << f;
      }
  }
}

TEST(NeutralHuman, ScenePosesAndCountSigns) {
  auto n = Make(BystanderLayoutGirl);
  Status& s = *n->status;
  s.movestate = 14;
  for (auto [count, pose] : {std::pair{16, 8}, {13, 8}, {12, 7}, {9, 7}, {-3, 7}, {-8, 8}}) {
    s.count = count;
    n->ChoosePose();
    EXPECT_EQ(ShownPose(*n), pose) << count;
  }
  // A negative count climbs back to 0; the scene states keep theirs.
  s.count = -2;
  n->CountDown();
  EXPECT_EQ(s.count, -1);
  s.movestate = 12;
  s.count = 0;
  n->Action();
  EXPECT_EQ(s.count, 0);
  n->ChoosePose();
  EXPECT_EQ(ShownPose(*n), 6);
  s.movestate = 13;
  n->ChoosePose();
  EXPECT_EQ(ShownPose(*n), 7);
  EXPECT_EQ(n->bodyOffsetX, 1);
  // An unknown movestate leaves the pose; -1 hides a girl-layout bystander.
  s.movestate = 5;
  n->ChoosePose();
  EXPECT_EQ(ShownPose(*n), 7);
  s.movestate = -1;
  n->ChoosePose();
  EXPECT_EQ(ShownPose(*n), 5);
}

TEST(NeutralHuman, FaceLayoutHasThreeEntriesAndKeepsItsPoseOtherwise) {
  auto n = Make(BystanderLayoutFace);
  n->SetPose(1);
  EXPECT_EQ(n->bodySourceX, 111);
  EXPECT_EQ(n->bodyWidth, 17);
  EXPECT_EQ(n->bodyHeight, 24);
  EXPECT_EQ(n->faceHeight, 8);
  EXPECT_EQ(n->faceOffsetX, 1);
  // Pose 5 (movestate -1 of the girl layout) has no entry here: still pose 1.
  n->status->movestate = -1;
  n->ChoosePose();
  EXPECT_EQ(n->bodySourceX, 111);
  n->SetPose(-1);
  EXPECT_EQ(n->bodyWidth, 0);
  EXPECT_EQ(n->faceWidth, 0);
  // Any other layout has no entries; the spare parts are emptied all the same.
  auto odd = Make(2);
  odd->face2Width = odd->body2Height = 5;
  odd->SetPose(0);
  EXPECT_EQ(odd->bodyWidth, 0);
  EXPECT_EQ(odd->face2Width, 0);
  EXPECT_EQ(odd->body2Height, 0);
}

TEST(NeutralHuman, MovesByItsSpeedWithoutGravity) {
  auto n = Make(BystanderLayoutGirl);
  Status& s = *n->status;
  s.moveX = 1.5;
  s.moveY = -0.5;
  s.moveZ = 0;
  s.z = 20;  // in the air, nothing pulls it down
  n->ApplyForces();
  n->ApplyForces();
  EXPECT_DOUBLE_EQ(s.x, 103);
  EXPECT_DOUBLE_EQ(s.y, 299);
  EXPECT_DOUBLE_EQ(s.z, 20);
  n->SetWaterCurrent(3, 7, 1);
  EXPECT_EQ(s.currentStrength, 3);
}

// The screen's tables: colour rows and NEUTRALCHARADATA rows. The screen is built in an
// empty folder of this process's own (it writes its save files where it starts).
struct BystanderRows : ::testing::Test {
  std::unique_ptr<CScreenStage> screen;
  void SetUp() override {
    namespace fs = std::filesystem;
    const fs::path old = fs::current_path();
    const fs::path home = fs::path(VANTORILE_TEST_TMP_DIR) / ("bystander-rows-" + std::to_string(::getpid()));
    fs::create_directories(home);
    fs::current_path(home);
    g_drawMode = 1;
    screen = std::make_unique<CScreenStage>();
    fs::current_path(old);
    std::error_code ignored;
    fs::remove_all(home, ignored);
    CScreenStage& s = *screen;
    s.clothesColors = {{1, 2, 3}, {4, 5, 6}};
    s.skinColors = {{7, 8, 9}};
    s.lineColors = {{10, 11, 12}};
    s.eyeColors = {{13, 14, 15}, {16}};  // row 1 is too short to colour anything
    s.neutralCharaData = {{0, 1, 1, 0, 0, 0}, {1, 12, 0, 0, 0, 1}, {1, 12, 0, 0, 0, 2}, {0, 1, 1}};
    s.neutralCharaNames = {"girl", "merchant", "elder", "boy"};
  }
};

TEST_F(BystanderRows, ARowMakesItsBystander) {
  std::unique_ptr<NeutralHuman> n(MakeNeutralChara(*screen, 0, 0, 50, 320, 0, 0, 1));
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->status->name, "girl");
  EXPECT_EQ(n->status->charaIndex, 0);
  EXPECT_EQ(n->status->accessory, 1);
  EXPECT_EQ(n->clothesColor, (std::vector<unsigned char>{4, 5, 6}));
  EXPECT_EQ(n->eyeColor, (std::vector<unsigned char>{13, 14, 15}));
  std::unique_ptr<NeutralHuman> passer(MakeBystander(*screen, true, "", 3, 0, -1, 0, 320, 0, 0, 1, 0, 0, 0, 0));
  ASSERT_NE(passer, nullptr);
  EXPECT_EQ(passer->status->storyCharaId, -1);
}

TEST_F(BystanderRows, AMissingOrShortRowMakesNone) {
  EXPECT_EQ(MakeNeutralChara(*screen, 4, 0, 0, 320, 0, 0, 1), nullptr);   // no such row
  EXPECT_EQ(MakeNeutralChara(*screen, -1, 0, 0, 320, 0, 0, 1), nullptr);  // nor this
  EXPECT_EQ(MakeNeutralChara(*screen, 3, 0, 0, 320, 0, 0, 1), nullptr);   // a short row
  EXPECT_EQ(MakeNeutralChara(*screen, 1, 0, 0, 320, 0, 0, 1), nullptr);   // eye row 1 is short
  EXPECT_EQ(MakeNeutralChara(*screen, 2, 0, 0, 320, 0, 0, 1), nullptr);   // eye row 2 is missing
  EXPECT_EQ(MakeBystander(*screen, true, "", 0, 0, -1, 0, 320, 0, 0, 2, 0, 0, 0, 0), nullptr);
}

}  // namespace
