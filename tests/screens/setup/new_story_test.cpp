// A new story game's party and settings, and the opening that makes them and goes on to the
// game-mode set-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "chara/chara.h"
#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "engine/sound.h"
#include "play/story_human.h"
#include "screen/game_state.h"
#include "screens/title_screen_fixture.h"
#include "stage/stage.h"
#include "story/party.h"
#include "story/special_effects.h"

namespace {

using menutest::MenuScreenTest;

// Starts from the screen state of MenuScreenTest and lets each test call the set-up itself, after
// giving it the values it needs.
class NewStory : public MenuScreenTest {
 protected:
  // g_versusMode is a global that outlives the screen, so it goes back to 0 here even when a test
  // stops early at a failed ASSERT.
  void TearDown() override {
    g_versusMode = 0;
    MenuScreenTest::TearDown();
  }
};

TEST_F(NewStory, SettingsRecordsAndTheFourPartyCharacters) {
  CScreenStage& s = *screen;
  // The values set before the call differ from the ones expected after it, such as a message speed
  // of 4 that must become 2. A field the set-up forgets to write therefore fails its check.
  s.waterCurrent = 0;
  s.waterCurrentCount = 9;
  s.stageNo = s.areaNo = 3;
  s.messageSpeed = 4;
  g_difficulty = 1;
  g_versusMode = 1;
  g_enemyHits = true;
  s.enemyStatusOn = 1;
  // One entry instead of EffectSlotCount: the comparison below then shows that the list gets its
  // full size as well as zeros.
  s.effects = {ToggleOn};
  s.SetUpNewStoryParty();

  EXPECT_EQ(s.waterCurrent, 2);
  EXPECT_EQ(s.waterCurrentCount, 0);
  EXPECT_EQ(s.waterInfluence, 1);
  EXPECT_EQ(g_difficulty, 3);
  EXPECT_EQ(s.stageNo, 0);
  EXPECT_EQ(s.areaNo, 0);
  EXPECT_EQ(s.messageSpeed, 2);
  EXPECT_EQ(s.enemyAppearance, 4);
  EXPECT_EQ(s.henchmenTotal, 1);
  EXPECT_EQ(g_versusMode, 0);
  EXPECT_FALSE(g_enemyHits);
  EXPECT_EQ(s.enemyStatusOn, 0);
  EXPECT_EQ(s.effects, std::vector<std::uint8_t>(EffectSlotCount, 0));
  EXPECT_EQ(s.namingList, (std::vector<int>{0, 1, 2, 3}));

  ASSERT_EQ(s.parties.size(), 4u);
  for (const Party* p : s.parties) {
    EXPECT_EQ(p->money, 200);
    EXPECT_EQ(p->savedMoney + p->deposit + p->chips, 0);
    EXPECT_TRUE(p->items.empty());
  }
  ASSERT_EQ(s.partyCharas.size(), 4u);
  ASSERT_EQ(s.partyComActions.size(), 4u);
  // Character ids by column. charaNames is indexed by the id, so column 1 must carry
  // charaNames[2].
  const int mains[] = {0, 2, 4, 5};
  for (std::size_t k = 0; k < 4; ++k) {
    const Chara* c = s.partyCharas[k];
    const Status& st = *c->status;
    EXPECT_EQ(st.storyCharaId, mains[k]);
    EXPECT_EQ(st.name, s.charaNames[static_cast<std::size_t>(mains[k])]);
    EXPECT_EQ(st.playerNumber + st.side + st.panelIndex, 0);
    EXPECT_EQ(st.purse, nullptr);
    ASSERT_NE(c->inputconvert, nullptr);  // a pad of its own
    // The pad must not be one of the screen's shared inputs, because handing a character to a
    // player deletes the pad it had.
    EXPECT_EQ(std::count(s.inputs.begin(), s.inputs.end(), c->inputconvert), 0);
    for (std::size_t t = 144; t < st.techniques.size(); ++t) EXPECT_EQ(st.techniques[t], 0) << t;
    EXPECT_EQ(s.partyComActions[k]->chara, c);
  }
}

TEST_F(NewStory, StatusGrowsFromTheSlotsDefaultWithTheTypesOfTheCharacterPlayed) {
  CScreenStage& s = *screen;
  // Column 0 is played by character 3 instead of its usual 0; the other columns keep theirs.
  s.mainCharas = {3, 2, 4, 5};
  s.SetUpNewStoryParty();
  ASSERT_EQ(s.partyCharas.size(), 4u);
  const Status& st = *s.partyCharas[0]->status;
  EXPECT_EQ(st.storyCharaId, 3);
  // The same character grown from its own base, for comparison.
  short stats[10];
  // Fills ten values for column 0 played by character 3: the first eight are the stats, then come
  // spirit at 8 and life at 9.
  ASSERT_TRUE(StoryCharaStats(s, 0, 3, stats));
  const std::vector<std::int16_t>& row = s.charaData[3];
  StoryHumanSetup u;
  u.faceRow = row[StoryCharaFace];
  std::copy(stats, stats + 8, u.stats);
  u.spirit = stats[8];
  u.life = stats[9];
  u.clothesRow = row[StoryCharaClothesColor];
  u.skinRow = row[StoryCharaSkinColor];
  u.lineRow = row[StoryCharaLineColor];
  u.eyeRow = row[StoryCharaEyeColor];
  Human* expected = MakeStoryHuman(s, u);
  ASSERT_NE(expected, nullptr);
  EXPECT_EQ(st.life, expected->status->life);
  EXPECT_EQ(st.spirit, expected->status->spirit);
  EXPECT_EQ(st.lifeMax, expected->status->lifeMax);
  // The comparison character is in none of the screen's lists, so the test has to delete it.
  delete expected;
}

TEST_F(NewStory, AMissingCharacterRowLeavesItsColumnOut) {
  CScreenStage& s = *screen;
  // Neither 9999 nor -1 has a character row, so columns 1 and 3 drop out.
  s.mainCharas = {0, 9999, 4, -1};
  s.SetUpNewStoryParty();
  EXPECT_EQ(s.partyCharas.size(), 2u);
  EXPECT_EQ(s.partyComActions.size(), 2u);
  // The list holds positions in the shortened partyCharas, 0 and 1, and not the surviving columns
  // 0 and 2.
  EXPECT_EQ(s.namingList, (std::vector<int>{0, 1}));
  EXPECT_EQ(s.parties.size(), 4u);
}

TEST_F(NewStory, TheSkippedOpeningEndsInTheSetUp) {
  CScreenStage& s = *screen;
  s.screenMode = ScreenModeOpening;
  s.firstFrame = 1;
  s.stageNo = 2;
  // A key held sends the storyteller away; Start skips the scenes, then the logo.
  for (int n = 0; n < 200 && s.screenMode == ScreenModeOpening; ++n) {
    // Read before the frame runs, since the frame may change the step. The 200-frame limit makes
    // an opening that never ends fail at the mode check instead of hanging.
    const bool card = s.step == 0;
    Frame(&CScreenStage::RunOpening, [&] {
      Pad(0).punchHold = card ? 1 : 0;
      Pad(0).startPush = card ? 0 : 1;
    });
  }
  EXPECT_EQ(s.screenMode, ScreenModeGameModeSetup);
  EXPECT_EQ(s.firstFrame, 1);
  EXPECT_EQ(s.gameLoaded, 0);
  ASSERT_NE(s.stage, nullptr);
  EXPECT_EQ(s.stageNo, 0);
  EXPECT_EQ(s.areaNo, 0);
  ASSERT_NE(s.music, nullptr);
  EXPECT_EQ(s.music->path, "Bgms/Menu.txt");
  EXPECT_TRUE(s.charas.empty());
  ASSERT_EQ(s.partyComActions.size(), 4u);
  // A controller keeps its own stage pointer, which must follow the stage that is current when the
  // opening ends.
  for (const COMAction* a : s.partyComActions) EXPECT_EQ(a->stage, s.stage);
  EXPECT_TRUE(std::all_of(std::begin(s.wizardSteps), std::end(s.wizardSteps), [](int b) { return b == 0; }));
}

}  // namespace
