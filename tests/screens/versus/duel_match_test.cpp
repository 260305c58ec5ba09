// The match build: the stage of the confirmed entry, the fighters at their stand points,
// the camera, the round family of a series, the music and the hand-over to play.
#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "chara/chara.h"
#include "chara/status.h"
#include "engine/sound.h"
#include "platform/random.h"
#include "play/camera.h"
#include "play/stage_start_shared.h"
#include "screen/game_state.h"
#include "screens/title_screen_fixture.h"
#include "screens/versus/duel_setup.h"
#include "stage/stage.h"
#include "support/versus_match.h"
#include "text/speak_chara.h"

namespace {

// BuildDuelMatch reads the set-up fields that SetUp and Slots fill, then makes the stage,
// characters, camera and music and switches the screen to play. Tests that build more than once
// call Clear in between, because the build leaves its stage and characters on the screen. The
// round family and the music are also tested alone, through the methods that choose them.
class DuelMatchTest : public menutest::MenuScreenTest {
 protected:
  void SetUp() override {
    MenuScreenTest::SetUp();
    g_duelActive = 1;
    g_duelKind = DuelKindBattle;
    g_duelDifficulty = 3;
    g_duelWeaponMax = 8;
    screen->step = DuelPageStageSelect;
    harness::OfferEveryVersusCharacter(*screen);
    screen->handicapSkills.assign(HandicapFlagCount, false);
  }
  void TearDown() override {
    // These are globals and outlive the fixture, so a later test would otherwise run in duel mode.
    g_duelActive = 0;
    g_duelKind = DuelKindBattle;
    MenuScreenTest::TearDown();
  }

  // Fighter slots of first-table versus characters, a team each; the first `players` are
  // played by players 1, 2, ...
  void Slots(const std::vector<int>& entrants, int players) {
    // The lists share one index per fighter slot and must have the same length. Slots({0, 2, 4},
    // 2) gives the players {1, 2, 0}, where 0 is a fighter without a player, and three teams of
    // one.
    const std::size_t n = entrants.size();
    screen->duelCharaChoice = entrants;
    screen->duelTeamSizes.assign(n, 1);
    screen->duelFighterPlayers.clear();
    for (std::size_t k = 0; k < n; ++k)
      screen->duelFighterPlayers.push_back(static_cast<short>(static_cast<int>(k) < players ? k + 1 : 0));
    screen->duelWeaponChoice.assign(n, 0);
    screen->duelFighterNum = static_cast<int>(n);
  }
  // Story areas come before the duel stages in the choice and entry 0 is the random one, so this
  // sum plus 1 is the entry of duel stage 0.
  int StoryAreas() const { return std::accumulate(screen->areaCounts.begin(), screen->areaCounts.end(), 0); }
  // Frees the match again, as the result screen does before the next one.
  void Clear() {
    // Characters go before the stage, and the pointer is nulled after the delete so that nothing
    // reaches the freed stage. The build has switched to play, so the mode is set back too.
    DropStageCharacters(*screen);
    delete screen->stage;
    screen->stage = nullptr;
    screen->screenMode = ScreenModeDuelSetup;
  }
};

TEST_F(DuelMatchTest, AStageIndexCountsTheAreasStageByStageThenTheDuelStages) {
  // Area counts 3, 0, 2 and two duel stages: seven entries after "らんだむ".
  screen->areaCounts = {3, 0, 2};
  // Five areas and two duel stages make the seven names.
  screen->countryNames.assign(7, "あ");
  struct Case {
    int index, duel, stage, area;
  } cases[] = {{0, 0, 0, 0}, {1, 0, 0, 1}, {2, 0, 0, 2}, {3, 0, 2, 0}, {5, 1, 0, -1}, {6, 1, 1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    // A value no area has, so a duel stage that wrote the area would be noticed.
    screen->areaNo = -1;
    // The cursor counts the random entry and the build stores the index without it. Index 3 passes
    // the three areas of stage 0, skips stage 1, which has none, and becomes area 0 of stage 2.
    // Index 5 is past all five areas and so is duel stage 0.
    screen->duelStageCursor = c.index + 1;
    ASSERT_TRUE(screen->BuildDuelMatch());
    EXPECT_EQ(screen->duelStageCursor, c.index);
    EXPECT_EQ(screen->duelStageIsDuel, c.duel);
    EXPECT_EQ(screen->stageNo, c.stage);
    EXPECT_EQ(screen->areaNo, c.area);  // a duel stage leaves the area as it was
    ASSERT_NE(screen->stage, nullptr);
    EXPECT_EQ(screen->stage->fileName,
              c.duel ? "Stages/DuelStage" + std::to_string(c.stage) + ".txt"
                     : "Stages/Stage" + std::to_string(c.stage) + "-" + std::to_string(c.area) + ".txt");
    Clear();
  }
}

TEST_F(DuelMatchTest, RandomPicksAnyStageAndAMissingStageBuildsNothing) {
  Slots({0, 2}, 2);
  const int n = static_cast<int>(screen->countryNames.size());
  std::set<int> drawn;
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    // The same seed is used twice: once to learn the draw, once for the build. This works only
    // while the stage is the first thing the build draws at random.
    plat::SeedRand(seed);
    const int expected = plat::RandBelow(n);
    plat::SeedRand(seed);
    screen->duelStageCursor = 0;
    ASSERT_TRUE(screen->BuildDuelMatch());
    EXPECT_EQ(screen->duelStageCursor, expected);
    drawn.insert(expected);
    Clear();
  }
  // More than three different stages out of twelve seeds shows that the draw is not stuck near one
  // entry.
  EXPECT_GT(drawn.size(), 3u);

  // An entry whose stage file cannot be read: nothing is built and the page stays.
  screen->countryNames.push_back("あ");
  // The added name has no stage behind it. With the random entry counted, n + 1 points at exactly
  // that last name.
  screen->duelStageCursor = n + 1;
  screen->screenMode = ScreenModeDuelSetup;
  EXPECT_FALSE(screen->BuildDuelMatch());
  EXPECT_EQ(screen->stage, nullptr);
  EXPECT_TRUE(screen->charas.empty());
  EXPECT_EQ(screen->screenMode, ScreenModeDuelSetup);
  // The cursor must still include the random entry; storing the index before the stage was read
  // would have moved the page to another name.
  EXPECT_EQ(screen->duelStageCursor, n + 1);
}

TEST_F(DuelMatchTest, TheBuiltMatchStandsAtItsPointsAndHandsOverWithTheCountdown) {
  Slots({0, 2, 4}, 2);
  // Two teams now share the three slots, so there are fewer team sizes than fighters.
  screen->duelTeamSizes = {2, 1};
  // Leftovers of the set-up pages, filled in so that the checks can show the build clears them.
  screen->namingList = {1, 2};
  screen->blinkCount = 20;
  screen->messageWindows.push_back(new SpeakChara(screen->fonts[0], "あ", "い"));
  screen->messageSpeed = 4;
  screen->duelStageCursor = StoryAreas() + 1;  // duel stage 0
  ASSERT_TRUE(screen->BuildDuelMatch());
  EXPECT_EQ(screen->screenMode, ScreenModePlay);
  EXPECT_EQ(screen->step, DuelPageStageSelect);
  EXPECT_EQ(screen->duelCountdown, 64);
  EXPECT_EQ(screen->duelNextPlace, 3);
  EXPECT_EQ(screen->warpLock, 1);
  EXPECT_EQ(screen->blinkCount, 0);
  EXPECT_TRUE(screen->namingList.empty());
  EXPECT_TRUE(screen->messageWindows.empty());
  const Stage& st = *screen->stage;
  double sum = 0;
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    const Status& f = *screen->charas[static_cast<std::size_t>(k)]->status;
    EXPECT_EQ(f.panelIndex, k);
    // Stand points are columns of the whole map. The columns outside the left edge are taken off,
    // and a column is 16 wide.
    EXPECT_NEAR(f.x, (st.duelStandPointCol[static_cast<std::size_t>(k)] - st.outsideLeft) * 16.0, 0.01);
    EXPECT_EQ(f.screenX, 304.0);
    sum += f.x;
  }
  // The camera follows the average position of all three fighters, not that of the players alone.
  EXPECT_DOUBLE_EQ(screen->cameraX, CentredScroll(sum / 3, screen->stageBackInfo.bmWidth));
  ASSERT_NE(screen->scenery, nullptr);
  EXPECT_EQ(g_listenerX, 320.0);
  // The listener rises by 2 for each row of depth beyond the first: a depth of 11 would give 386.
  EXPECT_EQ(g_listenerY, 406.0 - 2.0 * (st.mapDepth - 1));
  ASSERT_NE(screen->music, nullptr);
  EXPECT_EQ(screen->music->path, "Bgms/Duel0.txt");
  EXPECT_FALSE(screen->music->looping);  // it starts with the countdown
}

// The scroll is 304 minus the mean, held between 640 minus the picture width and 0. A mean of 500
// gives -196, 200 would give 104 and is held at 0, and 1200 would give -896 and is held at -640.
TEST(DuelMatchCamera, TheFightersMeanStandsAt304WithinThePicture) {
  EXPECT_EQ(CentredScroll(200, 1280), 0.0);
  EXPECT_EQ(CentredScroll(500, 1280), -196.0);
  EXPECT_EQ(CentredScroll(1200, 1280), -640.0);
  EXPECT_EQ(CentredScroll(500.5, 1280), -196.5);  // not rounded here
  EXPECT_EQ(CentredScroll(900, 600), 0.0);        // a narrow picture does not scroll
}

// Seven families over three matches are shared out as 2, 2 and 3, the last round taking the
// remainder. With fewer families than matches a round still has one to draw from.
TEST_F(DuelMatchTest, ARoundDrawsWithinItsShareOfTheFamilies) {
  struct Case {
    int families, matches, round;
    std::set<int> allowed;
  } cases[] = {{7, 3, 1, {0, 1}}, {7, 3, 2, {2, 3}}, {7, 3, 3, {4, 5, 6}}, {2, 3, 1, {0}}, {2, 3, 3, {1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.families << "/" << c.matches << " round " << c.round);
    screen->duelFamilies.clear();
    // Ids start at 100, so a pick that returned the position in the list instead of the family
    // would fail.
    for (int f = 0; f < c.families; ++f) screen->duelFamilies.push_back(100 + f);
    screen->duelMatchNum = static_cast<std::int16_t>(c.matches);
    screen->duelRoundNo = static_cast<std::int16_t>(c.round);
    std::set<int> seen;
    // Enough seeds for the whole share to turn up: the comparison fails on a family outside it and
    // also on one that is never drawn.
    for (std::uint32_t seed = 1; seed <= 24; ++seed) {
      plat::SeedRand(seed);
      screen->PickDuelRoundFamily();
      seen.insert(screen->duelRoundFamily - 100);
    }
    EXPECT_EQ(seen, c.allowed);
  }
}

TEST_F(DuelMatchTest, TheRoundsFamilyIsAnnouncedAndItsMembersNumberedAfresh) {
  // A single family leaves nothing to chance. Its id is 1, not its position 0, and the name is
  // looked up by that id.
  screen->duelFamilies = {1};
  screen->duelMatchNum = 1;
  screen->duelRoundNo = 1;
  screen->fieldedMembers = {3, 4};
  screen->memberCandidates = {5};
  screen->matchClockSeconds = 9;
  for (int speed : {4, 0}) {
    screen->messageSpeed = speed;
    screen->PickDuelRoundFamily();
    EXPECT_EQ(screen->duelRoundFamily, 1);
    EXPECT_TRUE(screen->fieldedMembers.empty());
    EXPECT_TRUE(screen->memberCandidates.empty());
    EXPECT_EQ(screen->matchClockSeconds, 0);
    ASSERT_NE(screen->speechSlots[0], nullptr);
    EXPECT_EQ(screen->speechSlots[0]->text, screen->familyNames[1] + "いっかの　とせいにんだ！");
    // The announcement stays longer at a lower message speed: 100 at speed 4 and 500 at speed 0.
    EXPECT_EQ(screen->countdowns[0], speed == 4 ? 100 : 500);
  }
}

TEST_F(DuelMatchTest, TheStageMusicOrElseARandomFightersBossMusic) {
  // A story area plays its stage's music, whatever the area.
  screen->duelStageIsDuel = 0;
  screen->stageNo = 2;
  screen->StartDuelMusic();
  EXPECT_EQ(screen->music->path, "Bgms/Stage2.txt");

  // No music for duel stage 99: the one fighter's boss music instead, by its source.
  screen->duelFamilies = {0};
  screen->duelFamilyOn = {true};
  // One import from slot 3, whose first number makes it story character 2.
  screen->importCharaNumbers[3] = {std::vector<int>(30, 0)};
  screen->importCharaNumbers[3][0][0] = 2;  // story character 2
  // Entrants are numbered imports first, then the versus characters of both tables, then
  // underlings. With one import, entrant 1 + 1 is row 1 of the first table, and the first table's
  // size leads to row 0 of the second. This holds because the fixture offers all versus
  // characters.
  const int versus = 1, versus2 = static_cast<int>(screen->duelCharaData.size());
  const int imported = 1, underling = 1 + static_cast<int>(screen->duelMainCharas.size());
  // The boss number is in column 11 for story and first-table characters and in column 16 for the
  // second table. An underling has none, so the stage's own path stays.
  struct Case {
    int entrant;
    std::string path;
  } cases[] = {
      {0, "Bgms/Boss" + std::to_string(screen->charaData[2][11]) + ".txt"},
      {imported + versus, "Bgms/Boss" + std::to_string(screen->duelCharaData[versus][11]) + ".txt"},
      {imported + versus2, "Bgms/Boss" + std::to_string(screen->duelCharaData2[0][16]) + ".txt"},
      {underling, "Bgms/Duel99.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entrant);
    screen->duelStageIsDuel = 1;
    screen->stageNo = 99;
    screen->duelCharaChoice = {c.entrant};
    screen->StartDuelMusic();
    ASSERT_NE(screen->music, nullptr);
    EXPECT_EQ(screen->music->path, c.path);
  }
  // Without any music to pause the build still starts the match's.
  delete screen->music;
  screen->music = nullptr;
  screen->stageNo = 0;
  screen->StartDuelMusic();
  EXPECT_EQ(screen->music->path, "Bgms/Duel0.txt");
}

}  // namespace
