// The ways into play: a versus battle built on a duel stage, story play from its first
// area, and the stage weapons a match lays out.
#include <gtest/gtest.h>

#include <set>

#include "../bodies/harness_fixture.h"
#include "WinMain.h"
#include "chara/back.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "engine/keyinput.h"
#include "engine/sound.h"
#include "platform/random.h"
#include "play/play_start.h"
#include "play/stage_start_shared.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "stage/stage.h"
#include "story/party.h"
#include "support/sound_recorder.h"
#include "support/versus_match.h"

namespace {

class PlayStart : public HarnessTest {
 protected:
  void SetUp() override {
    HarnessTest::SetUp();
    s = h->screen;
    g_duelWeaponMax = 8;
  }
  void TearDown() override {
    for (COMAction* a : s->comActions) delete a;
    s->comActions.clear();
    g_duelActive = 0;
    HarnessTest::TearDown();
  }

  std::vector<const Status*> Objects() const {
    std::vector<const Status*> out;
    for (const Chara* c : s->charas)
      if (c->status->charaType >= 2) out.push_back(c->status);
    return out;
  }

  void ClearObjects() {
    for (std::size_t i = 0; i < s->charas.size();) {
      if (s->charas[i]->status->charaType < 2) {
        ++i;
        continue;
      }
      delete s->charas[i];
      s->charas.erase(s->charas.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }

  harness::SoundRecorder sound;  // a sound device, so that music has a buffer to play
  CScreenStage* s = nullptr;
};

TEST_F(PlayStart, ADuelStandsItsFightersAtTheirPointsWithTheCountdownRunning) {
  ASSERT_TRUE(harness::StartVersusBattle(*s, 0, {0, 2}, 2));
  EXPECT_TRUE(g_duelActive);
  EXPECT_EQ(s->screenMode, ScreenModePlay);
  EXPECT_EQ(s->duelCountdown, 64);
  EXPECT_EQ(s->warpLock, 1);
  EXPECT_EQ(s->duelNextPlace, 2);
  ASSERT_NE(s->stage, nullptr);
  const Stage& st = *s->stage;
  ASSERT_GE(s->charas.size(), 2u);
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    const Chara& f = *s->charas[static_cast<std::size_t>(k)];
    EXPECT_EQ(f.status->playerNumber, k + 1);
    EXPECT_EQ(f.status->side, k + 1);
    EXPECT_EQ(f.inputconvert, s->inputs[static_cast<std::size_t>(k)]);
    EXPECT_NEAR(f.status->x, (st.duelStandPointCol[static_cast<std::size_t>(k)] - st.outsideLeft) * 16.0, 0.01);
    EXPECT_EQ(f.status->screenX, 304.0);
  }
  EXPECT_EQ(s->charas[0]->status->storyCharaId, 0);
  EXPECT_EQ(s->charas[1]->status->storyCharaId, 2);
  EXPECT_TRUE(s->comActions.empty());
  EXPECT_LE(Objects().size(), st.weaponKinds.size());
  ASSERT_NE(s->scenery, nullptr);
  EXPECT_EQ(s->scenery->pictureDC, s->stageBackDC);
  EXPECT_LE(s->cameraX, 0.0);
  ASSERT_NE(s->music, nullptr);
  EXPECT_FALSE(s->music->looping);  // it starts with the countdown
}

TEST_F(PlayStart, ADuelAgainstTheComputerGivesTheSecondFighterItsController) {
  ASSERT_TRUE(harness::StartVersusBattle(*s, 1, {0, 2}, 1));
  ASSERT_EQ(s->comActions.size(), 1u);
  EXPECT_EQ(s->comActions[0]->chara, s->charas[1]);
  EXPECT_EQ(s->charas[1]->status->playerNumber, 0);
  EXPECT_NE(s->charas[1]->inputconvert, s->inputs[1]);
}

TEST_F(PlayStart, MatchWeaponsKeepToTheLimit) {
  // Five weapon points of class 0.
  auto fivePoints = [&] {
    delete s->stage;
    s->stage = new Stage(0, 0, true, false);
    Stage& st = *s->stage;
    st.weaponKinds.assign(5, 0);
    st.weaponPointCol = {4, 8, 12, 16, 20};
    st.weaponPointRow.assign(5, 12);
    st.weaponPointHeight.assign(5, 0);
  };
  g_duelActive = 1;
  struct Case {
    int limit;
    std::set<int> always, never;
  } cases[] = {{8, {0, 1, 2, 3, 4}, {}}, {3, {}, {3, 4}}, {0, {}, {0, 1, 2, 3, 4}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.limit);
    g_duelWeaponMax = c.limit;
    std::set<int> seen, missing;
    for (int seed = 1; seed <= 40; ++seed) {
      plat::SeedRand(static_cast<std::uint32_t>(seed));
      fivePoints();
      ClearObjects();
      s->PlaceStageWeapons();
      std::set<int> here;
      for (const Status* o : Objects()) here.insert(static_cast<int>(o->x / 16));
      for (int p = 0; p < 5; ++p) (here.count(4 + 4 * p) ? seen : missing).insert(p);
      EXPECT_LE(here.size(), static_cast<std::size_t>(std::min(c.limit, 5)));
    }
    for (int p : c.always) EXPECT_FALSE(missing.count(p)) << p;
    for (int p : c.never) EXPECT_FALSE(seen.count(p)) << p;
    if (c.limit == 3) {
      for (int p : {0, 1, 2}) EXPECT_TRUE(seen.count(p) && missing.count(p)) << p;
    }
  }
}

TEST_F(PlayStart, StoryPlayHeadsForTheFirstAreaThroughItsCard) {
  ASSERT_TRUE(StartStoryPlay(*s, {0}));
  EXPECT_EQ(s->screenMode, ScreenModeStageStart);
  EXPECT_EQ(s->stageStartStep, 0);
  EXPECT_EQ(s->playerNum, 1);
  ASSERT_EQ(s->charas.size(), 1u);
  Chara* hero = s->charas[0];
  const Status& st = *hero->status;
  EXPECT_EQ(st.playerNumber, 1);
  EXPECT_EQ(st.side, 1);
  EXPECT_EQ(hero->inputconvert, s->inputs[0]);
  ASSERT_FALSE(s->parties.empty());
  EXPECT_EQ(st.purse, &s->parties[0]->money);
  EXPECT_EQ(st.exitStage, 0);
  EXPECT_EQ(st.exitArea, 0);
  EXPECT_EQ(st.exitPoint, 0);

  // The three steps of the stage start, as the dispatcher runs them.
  s->BeginStageChange(1);
  EXPECT_EQ(s->stageStartStep, 1);  // no stage yet: another stage, with its card
  int frames = 0;
  while (s->stageStartStep == 1 && frames++ < 500) s->RunStageIntro();
  EXPECT_EQ(frames, 444);
  s->BuildStageArea();
  EXPECT_EQ(s->screenMode, ScreenModePlay);
  EXPECT_EQ(s->stageNo, 0);
  EXPECT_EQ(s->areaNo, 0);
  EXPECT_EQ(s->charas[0], hero);
  const Stage& stage = *s->stage;
  EXPECT_NEAR(st.x, (stage.standPointCol[0][0] - stage.outsideLeft) * 16.0, 0.01);
  ASSERT_NE(s->music, nullptr);
  EXPECT_EQ(s->music->path, "Bgms/Stage0.txt");
  EXPECT_TRUE(s->music->looping);
}

// The title's entries through the screens not built yet, frame by frame as the game runs.
TEST_F(PlayStart, TheTitlesEntriesReachPlay) {
  g_pKeyinput = new Keyinput(0);
  // "はじめから": the opening, skipped, and the game-mode set-up lead into the story's first
  // area, without the stage's card.
  s->screenMode = ScreenModeOpening;
  s->firstFrame = 1;
  s->step = 0;
  bool card = false;
  int n = 0;
  while (s->screenMode != ScreenModePlay && n++ < 600) {
    if (s->screenMode == ScreenModeOpening) {
      // A key held sends the storyteller away; Start skips the scenes, then the logo.
      const bool onCard = s->step == 0;
      s->inputs[0]->punchHold = onCard ? 1 : 0;
      s->inputs[0]->startPush = onCard ? 0 : 1;
      s->RunOpening();
      s->inputs[0]->punchHold = s->inputs[0]->startPush = 0;
      continue;
    }
    if (s->screenMode == ScreenModeGameModeSetup) {
      // Player 1 chooses one player, no companion, the first column, co-operative play, "ＯＫ".
      const bool page3 = s->wizardSteps[0] && s->wizardSteps[1] && !s->wizardSteps[2];
      if (!page3 && s->subCursor > 0) {
        s->inputs[0]->xPush = -1;
      } else {
        s->inputs[0]->punchPush = 1;
      }
      s->RunGameModeSetup();
      s->inputs[0]->xPush = s->inputs[0]->punchPush = 0;
      continue;
    }
    s->Update();
    if (s->screenMode == ScreenModeStageStart && s->stageStartStep == 1) card = true;
  }
  EXPECT_EQ(s->screenMode, ScreenModePlay);
  EXPECT_FALSE(card);
  ASSERT_FALSE(s->charas.empty());
  EXPECT_EQ(s->charas[0]->status->playerNumber, 1);
  EXPECT_EQ(s->stageNo, 0);
  EXPECT_EQ(s->areaNo, 0);
  EXPECT_FALSE(g_duelActive);

  // A versus battle of player 1 against player 2: the match music starts with the first
  // tick of the countdown.
  DropStageCharacters(*s);
  ASSERT_TRUE(harness::StartVersusBattle(*s, 0, {0, 2}, 2));
  s->Update();
  EXPECT_EQ(s->duelCountdown, 63);
  int humans = 0;
  for (const Chara* c : s->charas) humans += c->status->charaType == CharaTypeHuman;
  EXPECT_EQ(humans, 2);  // the story's hero went with the story
  EXPECT_FALSE(s->music->looping);
  s->Update();
  EXPECT_TRUE(s->music->looping);
  delete g_pKeyinput;
  g_pKeyinput = nullptr;
}

}  // namespace
