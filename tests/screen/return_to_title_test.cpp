// F1 back to the title: a stage in play with fighters, objects, holds, controllers,
// families and speech is thrown away, each object once, and the game's values start over;
// twice in a row is harmless; nothing happens while the game is frozen; the title's
// cursor starts on its second entry when a saved game exists.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "bodies/harness_fixture.h"
#include "chara/weapon.h"
#include "engine/effect_sound.h"
#include "engine/sound_globals.h"
#include "play/story_human.h"
#include "screen/frame_fixture.h"
#include "screen/game_state.h"
#include "sphere/hold_sphere.h"
#include "story/family.h"
#include "story/party.h"
#include "text/speak_chara.h"

namespace {

constexpr int kF1 = 0x3B;

Family* emptyFamily() {
  return new Family(0, {}, {}, 0, -1, {}, "", {}, 0, {}, {}, {}, {}, {}, {}, 0, {}, {}, {}, nullptr, nullptr, 0, -1);
}

// A game in full swing on the versus stage: a fighter carries a weapon, another holds a
// fighter, one fighter is also a party member, one has a controller.
class ReturnToTitle : public HarnessTest {
 protected:
  void BuildGame() {
    ASSERT_TRUE(h->LoadStage(0, 0, true, "Stages/DuelStage0"));
    CScreenStage& s = *h->screen;
    for (short side = 1; side <= 3; ++side) {
      harness::FighterSetup setup;
      setup.side = side;
      ASSERT_NE(h->AddFighter(setup), nullptr);
    }
    Weapon* w = h->AddWeapon(2, 200, 300);
    ASSERT_NE(w, nullptr);
    h->AddBystander(0, 300, 300, 1);
    h->Step(2);
    Human* a = h->fighters[0];
    Human* b = h->fighters[1];
    Human* c = h->fighters[2];
    hold(w, a);
    hold(c, b);
    s.partyCharas.push_back(a);
    s.partyCharas.push_back(c);
    s.comActions.push_back(MakeController(s, b));
    s.partyComActions.push_back(s.comActions.back());
    s.families.push_back(emptyFamily());
    s.parties.push_back(new Party());
    s.currentChara = c;
    s.stage->moveObjects.push_back(a->status);
    s.messageWindows.push_back(new SpeakChara(s.fonts[FontWhite], "あ", "い"));
    s.speechSlots.assign(2, nullptr);
    s.speechSlots[1] = new SpeakChara(s.fonts[FontWhite], "う");
    s.talkLines.push_back(new SpeakChara(s.fonts[FontWhite], "え", "お"));
    g_talkVoices.resize(40, nullptr);
    ReplaceVoiceSound(g_talkVoices[37], new EffectSound("Sounds/punch.wav"));
    g_weaponLimit = 8;
    g_duelActive = 1;
    s.whiteOutCount = 5;
    s.screenMode = ScreenModePlay;
  }

  static void hold(Chara* held, Chara* holder) {
    if (!held->holdSphere) held->holdSphere = new HoldSphere(held->status);
    held->holdSphere->taker = holder->status;
    holder->status->takeStatus = held->status;
  }

  void ExpectReset() {
    CScreenStage& s = *h->screen;
    for (auto* list : {&s.charas, &s.savedCharas, &s.partyCharas, &s.outCharas, &s.sceneCharas})
      EXPECT_TRUE(list->empty());
    EXPECT_TRUE(s.comActions.empty() && s.partyComActions.empty() && s.savedComActions.empty());
    EXPECT_TRUE(s.families.empty() && s.parties.empty() && s.messageWindows.empty() && s.talkLines.empty());
    EXPECT_EQ(s.speechSlots, (std::vector<SpeakChara*>{nullptr, nullptr}));
    EXPECT_EQ(s.scenery, nullptr);
    EXPECT_EQ(s.currentChara, nullptr);
    ASSERT_NE(s.stage, nullptr);  // kept, without the objects that are gone
    EXPECT_TRUE(s.stage->moveObjects.empty());
    EXPECT_EQ(g_talkVoices.size(), 40u);
    EXPECT_EQ(g_talkVoices[37], nullptr);
    EXPECT_EQ(g_weaponLimit, 6);
    EXPECT_EQ(g_duelActive, 0);
    EXPECT_EQ(s.whiteOutCount, 0);
    EXPECT_EQ(s.screenMode, ScreenModeTitle);
    EXPECT_EQ(s.choiceAnswer, 1);
    EXPECT_EQ(s.mainCharas, (std::vector<int>{0, 2, 4, 5}));
  }

  void TearDown() override {
    layerGone();
    HarnessTest::TearDown();
    g_duelActive = 0;
  }
  // The harness's own lists named what the screen has freed.
  void layerGone() {
    h->layer = nullptr;
    h->fighters.clear();
    h->weapons.clear();
    h->bystanders.clear();
    h->objects.clear();
  }
};

}  // namespace

TEST_F(ReturnToTitle, FreesTheGameOnceAndStartsOverTwiceHarmlessly) {
  BuildGame();
  h->screen->ReturnToTitle();
  ExpectReset();
  h->screen->ReturnToTitle();
  ExpectReset();
}

TEST_F(ReturnToTitle, IsIgnoredWhileFrozen) {
  BuildGame();
  CScreenStage& s = *h->screen;
  s.functionKeyLatches[LatchFreeze] = 1;
  const std::size_t charas = s.charas.size();
  s.ReturnToTitle();
  EXPECT_EQ(s.screenMode, ScreenModePlay);
  EXPECT_EQ(s.charas.size(), charas);
  EXPECT_EQ(g_weaponLimit, 8);
  s.functionKeyLatches[LatchFreeze] = 0;
  s.ReturnToTitle();
  ExpectReset();
}

namespace {

class ReturnToTitleCursor : public FrameFixture<CScreenStage> {
 protected:
  ReturnToTitleCursor() : FrameFixture("screen_return_to_title") {}
};

}  // namespace

TEST_F(ReturnToTitleCursor, StartsOnTheSecondEntryWhenASaveExists) {
  struct Case {
    const char* save;
    int cursor;
  } cases[] = {{nullptr, 0}, {"Datas/Save5.txt", 1}};
  for (const Case& c : cases) {
    if (c.save) std::ofstream(c.save) << "x";
    screen_->screenMode = ScreenModePlay;
    screen_->cursor = 3;
    screen_->ReturnToTitle();
    EXPECT_EQ(screen_->cursor, c.cursor) << (c.save ? c.save : "none");
    EXPECT_EQ(screen_->screenMode, ScreenModeTitle);
  }
}
