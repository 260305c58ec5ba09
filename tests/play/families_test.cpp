// Families brought in by the scenario, the end of a family battle and the erasing of
// finished families.
#include <set>
#include <utility>

#include "chara/human.h"
#include "chara/status.h"
#include "engine/sound.h"
#include "family_fixture.h"
#include "platform/random.h"
#include "play/story_human.h"
#include "screen/tables_codes.h"
#include "support/sound_recorder.h"

namespace {

// Family type `type` as process 0.
void processMakes(CScreenStage& s, int type) {
  s.processParams = {static_cast<std::int16_t>(type)};
  s.processKinds = {ProcessKindFamilies};
}

}  // namespace

TEST_F(FamilyPlayTest, FamiliesStopTwoShortOfTheAreaCountAndNeverShareAnArea) {
  plat::SeedRand(7);
  processMakes(*s, 0);
  s->areaCounts = {2, 1, 3};  // six areas
  s->stageNo = 2;
  s->areaNo = 1;
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(s->CreateFamily(0)) << i;
  EXPECT_FALSE(s->CreateFamily(0));
  ASSERT_EQ(s->families.size(), 5u);
  std::set<std::pair<int, int>> places;
  for (const Family* f : s->families) {
    places.emplace(f->stage, f->area);
    EXPECT_NE(std::make_pair(f->stage, f->area), std::make_pair(2, 1));
    EXPECT_EQ(f->process, 0);
  }
  EXPECT_EQ(places.size(), 5u);
  // Once one is erased the process goes on.
  s->families.front()->finished = true;
  s->EraseFinishedFamilies();
  EXPECT_TRUE(s->CreateFamily(0));
}

TEST_F(FamilyPlayTest, TooSmallACatalogueWaitsInsteadOfWrapping) {
  processMakes(*s, 0);
  for (const std::vector<int>& counts : {std::vector<int>{1}, std::vector<int>{}, std::vector<int>{-4, 1}}) {
    s->areaCounts = counts;
    EXPECT_FALSE(s->CreateFamily(0));
  }
  EXPECT_TRUE(s->families.empty());
}

TEST_F(FamilyPlayTest, FamilyTakesItsTypeRowAndTheLeadersRow) {
  processMakes(*s, 4);
  s->areaCounts = {3, 3};
  // Distinct leader rows, so the substitution shows.
  for (int c : {0, 2, 11}) {
    s->charaData[c][StoryCharaPeriodLevel] = static_cast<std::int16_t>(c % 7);
    s->charaData[c][StoryCharaBossMusic] = static_cast<std::int16_t>(c + 20);
  }
  struct Case {
    std::vector<int> mains;
    int leaderRow;
  } cases[] = {{{0, 2, 4, 5}, 11}, {{11, 3, 4, 5}, 0}, {{11, 0, 4, 5}, 2}};
  for (const Case& c : cases) {
    s->mainCharas = c.mains;
    ASSERT_TRUE(s->CreateFamily(0));
    const Family& f = *s->families.back();
    EXPECT_EQ(f.id, 4);
    EXPECT_EQ(f.memberCharas, std::vector<std::int16_t>{11});
    EXPECT_EQ(f.periodLevel, c.leaderRow % 7);
    EXPECT_EQ(f.bossMusic, c.leaderRow + 20);
    EXPECT_EQ(f.familyRow, 4);
    EXPECT_EQ(f.name, s->familyNames[4]);
    EXPECT_EQ(f.moveMode, 2);
    EXPECT_EQ(f.typeColumn5, s->familyTypeColumn5[4]);
    EXPECT_EQ(f.typeColumn14, s->familyTypeColumn14[4]);
    EXPECT_EQ(f.speech, s->speeches[SpeechTalk]);
  }
  // Without a named family: no name, no henchmen.
  s->familyTypeNumbers[4][0] = -1;
  ASSERT_TRUE(s->CreateFamily(0));
  const Family& bare = *s->families.back();
  EXPECT_EQ(bare.familyRow, -1);
  EXPECT_TRUE(bare.name.empty());
  EXPECT_TRUE(bare.dataBytes.empty());
  EXPECT_TRUE(bare.memberNames.empty());
}

TEST_F(FamilyPlayTest, ProcessThatNamesNoFamilyTypeWaits) {
  s->areaCounts = {3, 3};
  for (int type : {-1, 999}) {
    processMakes(*s, type);
    EXPECT_FALSE(s->CreateFamily(0));
  }
  EXPECT_FALSE(s->CreateFamily(5));  // no such process
  EXPECT_TRUE(s->families.empty());
}

TEST_F(FamilyPlayTest, FinishedFamiliesAreErasedInOrderInDuelsToo) {
  g_duelActive = 1;
  const bool finished[] = {true, true, false, true, false};
  for (int i = 0; i < 5; ++i) {
    s->families.push_back(MakeTestFamily({1}, i, 0));
    s->families.back()->finished = finished[i];
  }
  s->EraseFinishedFamilies();
  ASSERT_EQ(s->families.size(), 2u);
  EXPECT_EQ(s->families[0]->stage, 2);
  EXPECT_EQ(s->families[1]->stage, 4);
}

TEST_F(FamilyPlayTest, BattleEndsWhenNoEnemyIsLeft) {
  s->stageNo = 0;
  s->areaNo = 0;
  s->families.push_back(MakeTestFamily({3, 6}, 0, 0));
  harness::FighterSetup setup;
  Human* enemy = h->AddFighter(setup);
  enemy->status->side = -1;
  enemy->status->neutral = true;
  harness::SoundRecorder recorder;
  s->music = new Sound("Bgms/Stage0.wav", "Bgms/Stage0.txt");
  s->familyBattle = 1;

  // A non-combatant member still holds the battle, and so does a subdued one of the family.
  s->EndFamilyBattle();
  EXPECT_EQ(s->familyBattle, 1);
  enemy->status->hitType = HitDefeatedWait;
  s->EndFamilyBattle();
  EXPECT_EQ(s->familyBattle, 1);
  // Not during a duel.
  enemy->status->side = 0;
  g_duelActive = 1;
  s->EndFamilyBattle();
  EXPECT_EQ(s->familyBattle, 1);
  g_duelActive = 0;
  // A subdued fighter whose slot the family lacks is passed over.
  enemy->status->side = -3;
  s->EndFamilyBattle();
  EXPECT_EQ(s->familyBattle, 0);
  EXPECT_TRUE(s->music->IsPlaying());
  // Without music nothing is touched.
  delete s->music;
  s->music = nullptr;
  enemy->status->side = 0;
  s->familyBattle = 1;
  s->EndFamilyBattle();
  EXPECT_EQ(s->familyBattle, 0);
}
