// The arena match build: fighters on their entrant sides with the story's difficulty and
// their skills, the stage of the card, the clock, the hand-over to play, and a stage that
// cannot be read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "betting_card_fixture.h"
#include "boss_music_only.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "chara/weapon.h"
#include "engine/sound.h"
#include "play/encounter_skills.h"
#include "play/stage_start_shared.h"
#include "play/story_human.h"
#include "stage/stage.h"
#include "story/calculate_status.h"

namespace {

using bettingcard::BettingCardTest;

// Runs BuildArenaMatch on the betting screen and checks the fighters, clock, stage, loose weapons
// and music it leaves behind. SetUp puts four entrants and a story stage on the shared screen;
// each test changes a few inputs, builds, and reads the result back from the screen and the
// globals. A test that builds more than once calls Clear in between, so every build starts without
// a stage and in betting mode. The difficulty and both weapon limits are globals that outlive a
// test, so they are saved before and restored after.
class BettingArenaMatchTest : public BettingCardTest {
 protected:
  void SetUp() override {
    BettingCardTest::SetUp();
    saved_ = {g_difficulty, g_weaponLimit};
    savedVersusMax_ = g_duelWeaponMax;
    g_difficulty = 3;
    // Story character 7, then underlings 0-2 of family row 0 (codes from betCandidateNum on).
    s().betCandidateNum = 1;
    s().betEntrants = {7, 1, 2, 3};
    s().betEntrantIsStoryChara = {true, false, false, false};
    s().duelWeaponChoice = {3, 0, 0, 6};
    s().betStageIndex = 0;
    s().stageNo = 5;
    s().areaNo = 1;
    s().step = BetStateBuildMatch;
  }
  // The globals go back before the base fixture tears the screen down, so the next test starts
  // with the values this one found.
  void TearDown() override {
    g_difficulty = saved_.first;
    g_weaponLimit = saved_.second;
    g_duelWeaponMax = savedVersusMax_;
    BettingCardTest::TearDown();
  }
  // The match goes again, as the settlement frees it.
  void Clear() {
    // The characters go first, while the stage still exists. The pointer is then nulled so that
    // nothing reaches the deleted stage, and the mode is put back because a successful build
    // leaves it on play. The step needs no reset: the build leaves it at BetStateBuildMatch.
    DropStageCharacters(s());
    delete s().stage;
    s().stage = nullptr;
    s().screenMode = ScreenModeBetting;
  }
  // Loose weapons share the charas list, so only humans are picked, in list order. The pointers
  // are borrowed from the current match; fetch them again after each Clear.
  std::vector<Status*> Fighters() {
    std::vector<Status*> list;
    for (Chara* c : s().charas)
      if (c->status->charaType == CharaTypeHuman) list.push_back(c->status);
    return list;
  }
  // The sum over all areaCounts is also the first stage index that no longer names a story area.
  int Areas() const { return std::accumulate(screen->areaCounts.begin(), screen->areaCounts.end(), 0); }
  int Weapons() const {
    int n = 0;
    for (const Chara* c : screen->charas) n += dynamic_cast<const Weapon*>(c) ? 1 : 0;
    return n;
  }

  // First the difficulty, second the story's weapon limit.
  std::pair<int, int> saved_;
  int savedVersusMax_ = 0;
};

TEST_F(BettingArenaMatchTest, EveryEntrantFightsOnItsSideAndPlayTakesOver) {
  s().BuildArenaMatch();
  EXPECT_EQ(s().screenMode, ScreenModePlay);
  EXPECT_EQ(s().step, BetStateBuildMatch);
  const auto fighters = Fighters();
  ASSERT_EQ(fighters.size(), 4u);
  for (std::size_t i = 0; i < fighters.size(); ++i) {
    SCOPED_TRACE(i);
    // Sides count from 1 and panels from 0. Facing alternates: entrants 0 and 2 get 1, entrants 1
    // and 3 get 0.
    EXPECT_EQ(fighters[i]->side, static_cast<short>(i + 1));
    EXPECT_EQ(fighters[i]->panelIndex, static_cast<short>(i));
    EXPECT_EQ(fighters[i]->facing, static_cast<short>((i + 1) % 2));
    EXPECT_EQ(fighters[i]->spirit, fighters[i]->spiritMax);
    EXPECT_EQ(fighters[i]->life, fighters[i]->lifeMax);
    EXPECT_EQ(fighters[i]->screenX, 304.0);
  }
  EXPECT_EQ(fighters[0]->name, s().charaNames[7]);
  EXPECT_EQ(fighters[1]->name, s().familyMemberNames[0][0]);
  // A weapon choice above 0 becomes the wanted weapon by adding 11: choice 3 gives 14, choice 6
  // gives 17.
  EXPECT_EQ(fighters[0]->wantedWeapon, 14);
  EXPECT_EQ(fighters[3]->wantedWeapon, 17);
  EXPECT_EQ(s().comActions.size(), 4u);
  EXPECT_TRUE(g_arenaMatch);
  EXPECT_TRUE(g_duelActive);
  EXPECT_EQ(g_duelKind, DuelKindBattle);
  EXPECT_EQ(s().duelDraw, 0);
  EXPECT_EQ(s().duelNextPlace, 4);
  EXPECT_EQ(s().duelCountdown, 64);
  EXPECT_EQ(s().warpLock, 1);
  EXPECT_TRUE(s().messageWindows.empty());
  ASSERT_NE(s().music, nullptr);
  // The story's stage and area stay for the way back.
  EXPECT_EQ(s().stageNo, 5);
  EXPECT_EQ(s().areaNo, 1);
  ASSERT_NE(s().stage, nullptr);
  EXPECT_EQ(s().stage->loadError, 0);
}

TEST_F(BettingArenaMatchTest, TheStorysDifficultySetsTheClockAndMovesTheStats) {
  const int minutes[7] = {2, 2, 3, 3, 4, 5, 6};
  const int offsets[7] = {-255, -16, -8, 0, 8, 16, 64};
  // Difficulty 3 leaves the stats as the fighter is made.
  s().BuildArenaMatch();
  // Copied as plain numbers, since the match they come from is cleared before the loop.
  const short punch = Fighters()[1]->punch, lifeMax = Fighters()[1]->lifeMax;
  Clear();
  for (int d = 0; d <= 6; ++d) {
    SCOPED_TRACE(d);
    g_difficulty = d;
    s().BuildArenaMatch();
    EXPECT_EQ(s().matchClockMinutes, minutes[d]);
    EXPECT_EQ(s().matchClockSeconds, 0);
    EXPECT_EQ(s().matchClockFrames, 1);
    const Status& u = *Fighters()[1];
    // Life moves by twice the offset and may not fall below 1, while punch stops at 0. At
    // difficulty 6 punch gains 64 and lifeMax 128; at difficulty 0 the changes are -255 and -510,
    // which is where the floors matter.
    EXPECT_EQ(u.punch, std::max(0, punch + offsets[d]));
    EXPECT_EQ(u.lifeMax, std::max(1, lifeMax + 2 * offsets[d]));
    EXPECT_EQ(u.life, u.lifeMax);
    EXPECT_EQ(u.spirit, u.spiritMax);
    Clear();
  }
}

TEST_F(BettingArenaMatchTest, TheSecondSkillListCountsFromDifficultyFour) {
  const std::size_t row = 7;  // the main characters 0, 2, 4, 5 leave 7 as it is
  s().charaListB[row] = {0};
  s().charaListC[row] = {1, 200};
  // 3 and 4 are the two sides of the threshold: the first list's skill 0 is set at both, the
  // second list's skill 1 only at 4.
  for (int d : {3, 4}) {
    g_difficulty = d;
    s().BuildArenaMatch();
    const Status& st = *Fighters()[0];
    EXPECT_TRUE(st.*HandicapSkillFlag(0));
    EXPECT_EQ(st.*HandicapSkillFlag(1), d >= 4);
    EXPECT_FALSE(Fighters()[1]->*HandicapSkillFlag(0));  // underlings get no skills
    Clear();
  }
}

TEST_F(BettingArenaMatchTest, AnIndexPastTheStoryAreasNamesADuelStage) {
  // The first index past the story areas maps to duel stage 0, as the file name below shows.
  s().betStageIndex = Areas();
  s().BuildArenaMatch();
  ASSERT_NE(s().stage, nullptr);
  EXPECT_EQ(s().duelStageIsDuel, 1);
  EXPECT_NE(s().stage->fileName.find("DuelStage0"), std::string::npos);
}

TEST_F(BettingArenaMatchTest, AStageThatCannotBeReadHoldsNoMatchAndIsSettledAsADraw) {
  s().betStageIndex = Areas() + 900;
  s().gamblers = {false, true, true};
  s().BuildArenaMatch();
  EXPECT_EQ(s().screenMode, ScreenModeBetting);
  EXPECT_EQ(s().step, BetStateSettle);
  EXPECT_TRUE(s().justOpened);
  EXPECT_EQ(s().duelDraw, 1);
  // Player 0 does not gamble here, so the first gambler, player 1, gets the controls.
  EXPECT_EQ(s().operatingPlayer, 1);
  EXPECT_EQ(s().stage, nullptr);
  EXPECT_TRUE(s().charas.empty());
  EXPECT_TRUE(s().comActions.empty());
}

TEST_F(BettingArenaMatchTest, LooseWeaponsKeepToTheStorysWeaponLimitNotTheVersusOne) {
  // This first build only serves to learn how many weapon points the stage has.
  s().BuildArenaMatch();
  ASSERT_NE(s().stage, nullptr);
  const int points = static_cast<int>(s().stage->weaponKinds.size());
  ASSERT_GT(points, 0);
  Clear();
  struct Case {
    int storyLimit, versusLimit, weapons;
  } cases[] = {{0, points + 1, 0}, {points + 1, 0, points}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.storyLimit);
    g_weaponLimit = c.storyLimit;
    g_duelWeaponMax = c.versusLimit;
    s().BuildArenaMatch();
    EXPECT_EQ(Weapons(), c.weapons);
    Clear();
  }
}

TEST_F(BettingArenaMatchTest, WithoutStageMusicAStoryEntrantsBossMusicPlaysAndUnderlingsLeaveSilence) {
  bettingtest::KeepOnlyBossMusic(dir_);
  // Entrant 2 is story character 7, who fights as row 2 while 7 is the second main character.
  s().mainCharas = {0, 7, 4, 5};
  s().betEntrants = {1, 2, 7, 3};
  s().betEntrantIsStoryChara = {false, false, true, false};
  const auto boss = [&](std::size_t row) -> std::int16_t& { return s().charaData[row][StoryCharaBossMusic]; };
  // If the entrant's own row 7 were read, the path would end in Boss900 instead of row 2's number.
  boss(7) = 900;  // no such music: the swapped row's is the one
  const std::string music = "Bgms/Boss" + std::to_string(boss(2));
  s().BuildArenaMatch();
  // The index is the place in betEntrants, where the only story character stands third.
  EXPECT_EQ(s().randomIndex, 2);
  EXPECT_EQ(s().pathBuffer, music + ".wav");
  EXPECT_EQ(s().pathBuffer2, music + ".txt");
  ASSERT_NE(s().music, nullptr);
  EXPECT_NE(s().music->buffer, nullptr);
  EXPECT_FALSE(s().music->looping);  // the countdown starts it
  Clear();

  // With every flag false, code 7 also counts as an underling, so no entrant has boss music. The
  // path stays on the stage's own music, which has no file, and the buffer stays null.
  s().betEntrantIsStoryChara.assign(4, false);
  s().BuildArenaMatch();
  EXPECT_EQ(s().pathBuffer, "Bgms/Stage0.wav");
  ASSERT_NE(s().music, nullptr);
  EXPECT_EQ(s().music->buffer, nullptr);
}

}  // namespace
