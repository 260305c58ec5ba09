// The versus values of a fresh start as each user puts them back: the end of a series and
// "はじめから" on the result screen, the return to the title, the ending and the start-up.
#include <gtest/gtest.h>

#include <functional>

#include "screen/game_state.h"
#include "screens/title_screen_fixture.h"
#include "screens/versus/duel_defaults.h"

namespace {

class VersusDefaultsTest : public menutest::MenuScreenTest {
 protected:
  void BeforeScreen() override { g_weaponLimit = 7; }
  void TearDown() override {
    g_weaponLimit = 6;
    g_difficulty = 3;
    g_versusMode = 0;
    g_attackBalance = g_defenceBalance = g_hardnessBalance = 2;
    menutest::MenuScreenTest::TearDown();
  }

  // Every value a reset may touch, away from its default.
  void Dirty() {
    CScreenStage& s = *screen;
    s.playerNum = 3;
    s.slideX = s.panelX = 64;
    s.cameraX = -100.0;
    s.waterCurrent = 4;
    s.waterCurrentCount = 9;
    s.stageNo = s.areaNo = 2;
    s.messageSpeed = 0;
    s.enemyStatusOn = 1;
    s.cursor = 3;
    g_difficulty = 6;
    g_weaponLimit = 8;
    g_versusMode = 1;
    g_attackBalance = g_defenceBalance = g_hardnessBalance = 4;
    s.duelFighterNum = 4;
    s.duelCountdown = 12;
    s.duelStageIsDuel = 1;
    s.importCharaNumbers.assign(8, {{1}});
    s.importPlayerEquipped.assign(8, {{2}});
    s.duelTeamSizes = {2, 2};
    s.duelCharaChoice = s.duelWeaponChoice = {1, 2, 3, 4};
    s.duelFighterPlayers = {1, 0, 0, 0};
    s.duelMatchNum = s.duelRoundNo = s.duelRoundFamily = 3;
    s.duelScores = {5, 6};
    s.matchClockSeconds = s.totalClockSeconds = 30;
    s.matchClockMinutes = s.totalClockMinutes = 2;
  }
};

}  // namespace

TEST_F(VersusDefaultsTest, EachResetPutsBackWhatItsScreenSays) {
  struct Case {
    const char* name;
    std::function<void(CScreenStage&)> run;
    bool versusState, counters, clocks;
  } cases[] = {
      {"series end", [](CScreenStage& s) { s.ResetVersus(true); }, true, true, false},
      {"from the start", [](CScreenStage& s) { s.ResetVersus(false); }, true, false, false},
      {"F1", [](CScreenStage& s) { s.ResetStoryState(); }, true, true, true},
      {"ending", [](CScreenStage& s) { s.ResetStoryValues(true); }, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Dirty();
    c.run(*screen);
    const CScreenStage& s = *screen;
    // The settings of a fresh start, for every user.
    EXPECT_EQ(s.playerNum, 1);
    EXPECT_EQ(s.slideX + s.panelX, 0);
    EXPECT_EQ(s.cameraX, 0.0);
    EXPECT_EQ(s.waterCurrent, 2);
    EXPECT_EQ(s.waterCurrentCount, 0);
    EXPECT_EQ(s.stageNo + s.areaNo, 0);
    EXPECT_EQ(s.messageSpeed, 2);
    EXPECT_EQ(s.enemyStatusOn, 0);
    EXPECT_EQ(s.cursor, 0);
    EXPECT_EQ(g_difficulty, 3);
    EXPECT_EQ(g_weaponLimit, 6);
    EXPECT_EQ(g_versusMode, 0);
    // The versus state, which the ending keeps.
    EXPECT_EQ(s.duelFighterNum, c.versusState ? 0 : 4);
    EXPECT_EQ(s.duelCountdown, c.versusState ? 0 : 12);
    EXPECT_EQ(s.duelStageIsDuel, c.versusState ? 0 : 1);
    EXPECT_EQ(g_attackBalance + g_defenceBalance + g_hardnessBalance, c.versusState ? 6 : 12);
    EXPECT_EQ(s.importCharaNumbers.empty() && s.importPlayerEquipped.empty(), c.versusState);
    EXPECT_EQ(s.duelTeamSizes.empty() && s.duelCharaChoice.empty(), c.versusState);
    EXPECT_EQ(s.duelWeaponChoice.empty() && s.duelFighterPlayers.empty(), c.versusState);
    // The series: "はじめから" and the ending keep it, only the title clears its clocks.
    EXPECT_EQ(s.duelMatchNum + s.duelRoundNo + s.duelRoundFamily, c.counters ? 0 : 9);
    EXPECT_EQ(s.duelScores.empty(), c.counters);
    EXPECT_EQ(s.matchClockSeconds + s.totalClockSeconds, c.clocks ? 0 : 60);
    EXPECT_EQ(s.matchClockMinutes + s.totalClockMinutes, c.clocks ? 0 : 4);
  }
}

TEST_F(VersusDefaultsTest, TheStartUpKeepsTheWeaponLimitOfProgramStart) {
  const CScreenStage& s = *screen;
  EXPECT_EQ(g_weaponLimit, 7);
  EXPECT_EQ(s.playerNum, 1);
  EXPECT_EQ(s.messageSpeed, 2);
  EXPECT_EQ(g_difficulty, 3);
  EXPECT_EQ(g_attackBalance + g_defenceBalance + g_hardnessBalance, 6);
  EXPECT_EQ(s.duelFighterNum + s.duelCountdown + s.duelMatchNum + s.duelRoundNo, 0);
  EXPECT_TRUE(s.duelCharaChoice.empty() && s.duelScores.empty());
}
