// The tables of the project's own data set, as the screen object reads them at start-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "engine/settings.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screen/tables_codes.h"
#include "screen/tables_load.h"
#include "support/game_tables.h"

namespace fs = std::filesystem;

namespace {

// A folder that sees the game's data; the tables are copied, since the start-up writes
// the totals file into Datas.
class TablesDataSet : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = fs::current_path();
    // One folder per test: the tests of this file may run side by side.
    const char* test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    dir_ = fs::path(VANTORILE_TEST_TMP_DIR) / (std::string("tables_dataset_") + test);
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "Datas");
    for (const char* entry : {"Stages", "Speech", "Graphics", "Sounds", "Bgms"}) {
      fs::path target = fs::path(VANTORILE_GAME_DIR) / entry;
      if (fs::exists(target)) fs::create_directory_symlink(target, dir_ / entry);
    }
    GameTables::Copy(fs::path(VANTORILE_GAME_DIR) / "Datas", dir_ / "Datas",
                     [](const std::string& name) { return name != "TotalSave.txt"; });
    fs::current_path(dir_);
    g_drawMode = 1;
  }
  void TearDown() override {
    fs::current_path(old_);
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

 private:
  fs::path old_, dir_;
};

}  // namespace

TEST_F(TablesDataSet, LoadsEveryTableWithoutARepair) {
  auto screen = std::make_unique<CScreenStage>();
  CScreenStage& s = *screen;

  // Read again, now counting: the data set must need no repair at all.
  std::size_t before = Tables::RepairCount();
  s.LoadDataTables();
  EXPECT_EQ(Tables::RepairCount(), before);

  // The catalogue: ten stages, their areas, then the three duel stages.
  EXPECT_EQ(s.areaCounts, (std::vector<int>{3, 2, 1, 2, 1, 1, 2, 1, 1, 1}));
  ASSERT_EQ(s.countryNames.size(), 15u + 3u);
  EXPECT_EQ(s.introductions.size(), s.countryNames.size());
  EXPECT_EQ(s.countryNames[1], "えどばし10");
  EXPECT_EQ(s.countryNames[15], "かわらの　しあい");
  EXPECT_EQ(s.countryNames[17], "よろずの　しれん");
  EXPECT_EQ(s.mapUp[0], 1);
  EXPECT_EQ(s.mapLeft[0], 5);
  EXPECT_EQ(s.mapRight[4], 1);

  // The cast.
  ASSERT_EQ(s.charaNames.size(), 51u);  // the story cast, the ending's companions and the six hidden characters
  EXPECT_EQ(s.charaNames[1], "おりん");
  EXPECT_EQ(s.charaData[9][1], 120);
  EXPECT_EQ(s.charaTechniques[6], (std::vector<std::uint8_t>{255}));
  EXPECT_EQ(s.charaListC[9], (std::vector<std::uint8_t>{35, 9}));
  EXPECT_EQ(s.neutralCharaNames.size(), 6u);
  ASSERT_EQ(s.familyNames.size(), 6u);
  EXPECT_EQ(s.familyMemberNames[0].size(), 20u);
  EXPECT_EQ(s.familyData[5], (std::vector<std::int16_t>{11}));
  ASSERT_EQ(s.comStyles.size(), 15u);
  EXPECT_EQ(s.comStyles[4][13], 0xFFF);

  // Events and processes.
  ASSERT_EQ(s.familyTypeColumn0.size(), 5u);
  EXPECT_EQ(s.familyTypeColumn9[0], (std::vector<int>{900}));
  EXPECT_EQ(s.familyTypeColumn12[0], (std::vector<int>{910}));
  EXPECT_EQ(s.familyTypeColumn9[4], (std::vector<int>{730}));
  EXPECT_EQ(s.familyTypeColumn11[4], 0);
  EXPECT_EQ(s.eventTalkLists[0].size(), 10u);
  EXPECT_EQ(s.homeTalkLists[0], (std::vector<int>{80, 82, 84}));
  ASSERT_EQ(s.processKinds.size(), 28u);  // 20 story rows, then the eight after a clear
  EXPECT_EQ(s.processGates, (std::vector<std::uint8_t>{0, 2, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(s.processConditions[3], (std::vector<std::int16_t>{1}));
  EXPECT_EQ(s.processKinds[3], ProcessKindFamilies);
  EXPECT_EQ(s.processParams[3], 1);
  EXPECT_EQ(s.processConditions[15], (std::vector<std::int16_t>{15, 11}));
  EXPECT_EQ(s.processKinds[16], ProcessKindPartyJoin);
  EXPECT_EQ(s.processKinds[21], ProcessKindGamblingSwitch);

  // Versus, colours, and the totals written by the first start.
  EXPECT_EQ(s.duelCharaNames.size(), 12u);
  EXPECT_EQ(s.duelCharaListB[11], (std::vector<std::int16_t>{9}));
  EXPECT_EQ(s.duelCharaData2[2].size(), 17u);
  EXPECT_EQ(s.duelCharaListB2[2], (std::vector<std::uint8_t>{2, 3, 4, 28}));
  EXPECT_EQ(g_duelDifficulty, 3);
  EXPECT_EQ(g_duelWeaponMax, 8);
  EXPECT_EQ(s.handicapSkills, std::vector<bool>(64, false));
  EXPECT_EQ(s.clothesColors[0], (std::vector<std::uint8_t>{200, 60, 50}));
  EXPECT_EQ(s.eyeColors.size(), 4u);
  EXPECT_EQ(s.totalSwitches, (std::vector<int>{0}));
  EXPECT_TRUE(fs::exists("Datas/TotalSave.txt"));
}

// The stage page lists every name of the catalogue at x 32 and its introduction at x 176, in
// 16-pixel glyph cells of 8 pixels a byte (a story area's number, "%d0", is one cell too):
// every name ends at least one cell before the introduction, so that neither is drawn over
// the other nor runs into it.
TEST_F(TablesDataSet, EveryStageNameFitsItsColumnOnTheStagePage) {
  constexpr std::size_t kNameX = 32, kIntroductionX = 176, kCell = 16, kPixelsPerByte = 8;
  auto screen = std::make_unique<CScreenStage>();
  const CScreenStage& s = *screen;
  ASSERT_EQ(s.countryNames.size(), 15u + 3u);
  for (std::size_t i = 0; i < s.countryNames.size(); ++i) {
    const std::string& name = s.countryNames[i];
    EXPECT_FALSE(name.empty()) << "stage " << i;
    EXPECT_EQ(name.size() % 2, 0u) << "stage " << i;
    EXPECT_LE(kNameX + kPixelsPerByte * name.size(), kIntroductionX - kCell) << "stage " << i;
  }
}

// Every learnable technique is known by some character of the cast or the versus rosters,
// every versus roster has fighters that know them all, and every skill is someone's.
TEST_F(TablesDataSet, EveryTechniqueAndSkillCanBeReached) {
  auto screen = std::make_unique<CScreenStage>();
  CScreenStage& s = *screen;
  s.LoadDataTables();
  std::vector<bool> known(LearnableTechniqueCount, false);
  auto learn = [&](const std::vector<std::vector<std::uint8_t>>& lists, int& fullLists) {
    for (const auto& list : lists) {
      for (std::uint8_t t : list) {
        if (t == TechniqueAll) {
          ++fullLists;
          known.assign(known.size(), true);
        } else if (t < known.size()) {
          known[t] = true;
        }
      }
    }
  };
  int storyFull = 0, duelFull = 0, duelFull2 = 0;
  learn(s.charaTechniques, storyFull);
  learn(s.duelCharaListA, duelFull);
  learn(s.duelCharaListA2, duelFull2);
  EXPECT_GT(duelFull, 0);
  EXPECT_GT(duelFull2, 0);
  for (std::size_t t = 0; t < known.size(); ++t) EXPECT_TRUE(known[t]) << "technique " << t;

  // Story characters learn from fitting lists, not the whole set.
  std::vector<bool> storyKnown(LearnableTechniqueCount, false);
  for (const auto& list : s.charaTechniques)
    for (std::uint8_t t : list)
      if (t < storyKnown.size()) storyKnown[t] = true;
  EXPECT_GT(std::count(storyKnown.begin(), storyKnown.end(), true), 20);

  std::vector<bool> skills(HandicapSkillCount, false);
  for (const auto* lists : {&s.charaListB, &s.charaListC, &s.duelCharaListB2})
    for (const auto& list : *lists)
      for (std::uint8_t k : list)
        if (k < skills.size()) skills[k] = true;
  for (std::size_t k = 0; k < skills.size(); ++k) EXPECT_TRUE(skills[k]) << "skill " << k;
}
