// The game-mode set-up: the companion and cursor-walk rules, the picks and their undoing,
// the ways back from the first page and what "ＯＫ" hands over to the story's start.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "chara/back.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "engine/effect_sound.h"
#include "engine/sound.h"
#include "engine/sound_globals.h"
#include "screens/setup/game_mode_setup.h"
#include "screens/title_screen_fixture.h"
#include "stage/stage.h"
#include "story/party.h"
#include "story/special_effects.h"
#include "support/old_mark.h"
#include "text/chara_graphic.h"

namespace {

using menutest::MenuScreenTest;

TEST(GameModeSetupRules, CompanionMaximumFollowsTheEffectsPlayersAndColumns) {
  struct Case {
    bool two, three;
    int players, columns, max, shown;
  } cases[] = {
      {false, false, 1, 4, 1, 2}, {false, false, 3, 4, 1, 2}, {false, false, 4, 4, 0, 2}, {true, false, 1, 4, 2, 3},
      {true, false, 2, 4, 2, 3},  {true, false, 3, 4, 1, 3},  {true, true, 1, 4, 3, 4},   {true, true, 2, 4, 2, 4},
      {true, true, 3, 4, 1, 4},   {false, true, 1, 4, 1, 2},  // the three-companion effect alone adds nothing
      {true, true, 1, 2, 1, 4},                               // two columns: one is left for a companion
      {true, true, 2, 2, 0, 4},   {false, false, 1, 0, 0, 2},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> effects(EffectSlotCount, ToggleOff);
    if (c.two) effects[EffectTwoComs] = ToggleOn;
    if (c.three) effects[EffectThreeComs] = ToggleOn;
    EXPECT_EQ(SetupCompanionMax(effects, c.players, c.columns), c.max)
        << c.two << c.three << " players " << c.players << " columns " << c.columns;
    EXPECT_EQ(SetupCompanionOptions(effects), c.shown);
  }
  EXPECT_EQ(SetupCompanionMax({}, 1, 4), 1);  // no effect states at all
}

TEST(GameModeSetupRules, CursorWalksToTheNearestFreeColumn) {
  struct Case {
    std::vector<int> picks;
    int cursor, press, columns, after;
  } cases[] = {
      {{1, 2}, 0, 1, 4, 3}, {{1, 2}, 3, -1, 4, 0}, {{1, 2}, 3, 1, 4, 3}, {{1, 2}, 0, -1, 4, 0},
      {{3}, 2, 1, 4, 2},    {{0}, 1, -1, 4, 1},    {{0, 1}, 0, 0, 4, 2},  // after a pick: the lowest free
      {{}, 1, 1, 4, 2},     {{2, 0}, 1, 1, 4, 3},  {{}, 1, 1, 2, 1},      // two columns end at 1
      {{0}, 0, 0, 2, 1},    {{}, 0, 1, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SetupWalkCursor(c.cursor, c.press, c.picks, c.columns), c.after)
        << "cursor " << c.cursor << " press " << c.press << " columns " << c.columns;
}

class GameModeSetupScreen : public MenuScreenTest {
 protected:
  void SetUp() override {
    MenuScreenTest::SetUp();
    screen->SetUpNewStoryParty();
    ASSERT_EQ(screen->partyCharas.size(), 4u);
    screen->screenMode = ScreenModeGameModeSetup;
    screen->music = new Sound("Bgms/Menu.wav", "Bgms/Menu.txt");
  }
  void TearDown() override {
    g_versusMode = 0;
    MenuScreenTest::TearDown();
  }

  int Setup(const std::function<void()>& press = {}) { return Frame(&CScreenStage::RunGameModeSetup, press); }
  int Confirm() {
    return Setup([&] { Pad(0).punchPush = 1; });
  }
  int Cancel() {
    return Setup([&] { Pad(0).kickPush = 1; });
  }
  int Move(int x) {
    return Setup([&, x] { Pad(0).xPush = static_cast<short>(x); });
  }

  // Page 1 and page 2 confirmed with these counts (page 2's cursor moved down from its start).
  void Choose(int players, int companions) {
    screen->subCursor = players - 1;
    Confirm();
    if (players < 4) {
      screen->subCursor = companions;
      Confirm();
    }
    ASSERT_EQ(screen->wizardSteps[1], 1);
  }
  Chara* Column(int c) { return screen->partyCharas[static_cast<std::size_t>(screen->namingList[c])]; }
  int Page() const {
    return static_cast<int>(std::find(screen->wizardSteps, screen->wizardSteps + 4, 0) - screen->wizardSteps);
  }
};

TEST_F(GameModeSetupScreen, FirstPadWithAPressDrivesTheScreen) {
  // Start ends the scan and does nothing; a vertical press does not end it.
  Setup([&] {
    Pad(0).startPush = 1;
    Pad(1).punchPush = 1;
  });
  EXPECT_EQ(Page(), 0);
  Setup([&] {
    Pad(0).yPush = -1;
    Pad(1).punchPush = 1;
  });
  EXPECT_EQ(Page(), 1);
  EXPECT_EQ(screen->playerNum, 1);
  EXPECT_EQ(screen->subCursor, 1);  // no companion effect: on "１Ｃ"
  EXPECT_EQ(Move(1), 1);            // the sound, but no further
  EXPECT_EQ(screen->subCursor, 1);
  Cancel();
  EXPECT_EQ(Page(), 0);
  EXPECT_EQ(screen->subCursor, 0);
  EXPECT_EQ(Move(-1), 1);
  EXPECT_EQ(screen->subCursor, 0);
}

TEST_F(GameModeSetupScreen, PicksHandOverPlayersAndCompanionsToTheStart) {
  Choose(2, 1);
  screen->subCursor = 2;
  Confirm();  // 1P plays column 2
  EXPECT_EQ(screen->subCursor, 0);
  Move(1);    // over nothing picked: column 1
  Confirm();  // 2P plays column 1
  EXPECT_EQ(screen->subCursor, 0);
  Move(1);  // 1 and 2 are picked: from 0 to 3
  EXPECT_EQ(screen->subCursor, 3);
  Move(1);  // nothing free further right
  EXPECT_EQ(screen->subCursor, 3);
  Inputconvert* companionPad = Column(3)->inputconvert;
  g_versusMode = 1;
  Confirm();  // the companion plays column 3 and the page ends
  EXPECT_EQ(Page(), 3);
  EXPECT_EQ(screen->subCursor, 1);  // on the mode the game holds

  ASSERT_EQ(screen->charas.size(), 3u);
  EXPECT_EQ(screen->wizardPicks, (std::vector<int>{2, 1, 3}));
  for (int n = 0; n < 3; ++n) {
    Chara* c = screen->charas[static_cast<std::size_t>(n)];
    EXPECT_EQ(c, Column(screen->wizardPicks[static_cast<std::size_t>(n)]));
    EXPECT_EQ(c->status->side, n + 1);
    EXPECT_EQ(c->status->panelIndex, n);
    EXPECT_EQ(c->status->purse, &screen->parties[static_cast<std::size_t>(n)]->money);
    EXPECT_EQ(c->status->playerNumber, n < 2 ? n + 1 : 0);
  }
  EXPECT_EQ(screen->charas[0]->inputconvert, screen->inputs[0]);
  EXPECT_EQ(screen->charas[1]->inputconvert, screen->inputs[1]);
  EXPECT_EQ(screen->charas[2]->inputconvert, companionPad);
  ASSERT_EQ(screen->comActions.size(), 1u);
  EXPECT_EQ(screen->comActions[0], screen->partyComActions[3]);

  // Page 4 to page 5, then "ＯＫ": the start finds the choices as the pages left them.
  Move(-1);
  EXPECT_EQ(g_versusMode, 0);
  Confirm();
  EXPECT_EQ(Page(), 4);
  EXPECT_EQ(Confirm(), 0);  // no sound on the last page
  EXPECT_EQ(screen->playerNum, 2);
  EXPECT_EQ(screen->comNum, 1);
  EXPECT_EQ(screen->namingList, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(screen->charas.size(), 3u);
  EXPECT_EQ(screen->gameLoaded, 0);
}

TEST_F(GameModeSetupScreen, UndoFreesOnlyTheCompanionsOwnPad) {
  Choose(1, 1);
  Confirm();  // 1P on column 0
  Confirm();  // "１Ｃ" on column 1: page 3 ends
  ASSERT_EQ(Page(), 3);
  Cancel();  // page 4's cancel drops both picks
  EXPECT_EQ(Page(), 2);
  EXPECT_TRUE(screen->charas.empty());
  EXPECT_TRUE(screen->wizardPicks.empty());
  EXPECT_TRUE(screen->comActions.empty());
  for (int c = 0; c < 2; ++c) {
    const Chara* x = Column(c);
    EXPECT_NE(x->inputconvert, nullptr);
    EXPECT_EQ(std::count(screen->inputs.begin(), screen->inputs.end(), x->inputconvert), 0);
    EXPECT_EQ(x->status->purse, nullptr);
    EXPECT_EQ(x->status->playerNumber + x->status->side + x->status->panelIndex, 0);
  }

  screen->subCursor = 2;
  Confirm();  // 1P on column 2 again
  EXPECT_EQ(screen->subCursor, 0);
  Cancel();  // the player's pick goes: the cursor on its column, the player's pad kept
  EXPECT_EQ(screen->subCursor, 2);
  EXPECT_TRUE(screen->charas.empty());
  EXPECT_NE(Column(2)->inputconvert, screen->inputs[0]);
  EXPECT_EQ(Column(2)->status->playerNumber, 0);
  screen->inputs[0]->punchPush = 0;  // the screen's pad is alive
  Cancel();                          // no pick: back to page 2 on the chosen count
  EXPECT_EQ(Page(), 1);
  EXPECT_EQ(screen->subCursor, 1);
}

TEST_F(GameModeSetupScreen, UndoOfACompanionLeavesItsController) {
  screen->effects[EffectTwoComs] = ToggleOn;
  Choose(1, 2);
  Confirm();  // 1P on column 0
  Confirm();  // a companion on column 1
  ASSERT_EQ(screen->comActions.size(), 1u);
  Cancel();  // undone: its controller stays with the party, its pad is a fresh one
  EXPECT_EQ(screen->subCursor, 1);
  EXPECT_TRUE(screen->comActions.empty());
  EXPECT_EQ(screen->partyComActions[1]->chara, Column(1));
  EXPECT_EQ(Column(1)->inputconvert->punchPush, 0);
  EXPECT_EQ(Column(1)->status->side, 0);
  EXPECT_EQ(screen->charas.size(), 1u);

  // The last pick and a cancel in one frame: the page ends and keeps every pick.
  screen->subCursor = 3;
  Confirm();
  Setup([&] {
    Pad(0).punchPush = 1;
    Pad(0).kickPush = 1;
  });
  EXPECT_EQ(Page(), 3);
  EXPECT_EQ(screen->wizardPicks, (std::vector<int>{0, 3, 1}));
  EXPECT_EQ(screen->comActions.size(), 2u);
}

TEST_F(GameModeSetupScreen, FourPlayersSkipThePageOfCompanions) {
  screen->subCursor = 3;
  Confirm();
  EXPECT_EQ(Page(), 2);
  EXPECT_EQ(screen->comNum, 0);
  Cancel();  // no pick: straight back to page 1 on "４Ｐ"
  EXPECT_EQ(Page(), 0);
  EXPECT_EQ(screen->subCursor, 3);
}

TEST_F(GameModeSetupScreen, AShortColumnListKeepsEveryPageWithinTheParty) {
  screen->namingList = {0, 1};
  for (int i = 0; i < 4; ++i) Move(1);
  EXPECT_EQ(screen->subCursor, 1);  // "２Ｐ" at most
  screen->effects[EffectTwoComs] = screen->effects[EffectThreeComs] = ToggleOn;
  screen->subCursor = 0;
  Confirm();
  EXPECT_EQ(screen->subCursor, 1);  // one column is left for a companion
  Move(1);
  EXPECT_EQ(screen->subCursor, 1);
  Confirm();
  for (int i = 0; i < 3; ++i) Move(1);
  EXPECT_EQ(screen->subCursor, 1);
  Confirm();
  Move(-1);
  Confirm();
  EXPECT_EQ(Page(), 3);
  EXPECT_EQ(screen->wizardPicks, (std::vector<int>{1, 0}));
}

TEST_F(GameModeSetupScreen, SelectOpensTheNameEntryAndKeepsTheWizard) {
  Choose(1, 0);
  Confirm();
  ASSERT_EQ(Page(), 3);
  ASSERT_NE(screen->music, nullptr);
  harness::MarkOld(*screen->music);
  Setup([&] { Pad(0).selectPush = 1; });
  EXPECT_EQ(screen->screenMode, ScreenModeNameEntry);
  EXPECT_EQ(screen->justOpened, 1);
  ASSERT_NE(screen->music, nullptr);
  EXPECT_FALSE(harness::IsOld(*screen->music)) << "the name entry starts a track of its own";
  EXPECT_EQ(Page(), 3);
  EXPECT_EQ(screen->charas.size(), 1u);
}

TEST_F(GameModeSetupScreen, CancelOnPageOneReturnsToTheTitle) {
  ReleaseVoiceSounds();
  g_qelvornteiVoices.assign(10, nullptr);
  g_talkVoices.assign(40, nullptr);
  g_eventVoices.assign(17, nullptr);
  for (auto* list : {&g_qelvornteiVoices, &g_talkVoices, &g_eventVoices})
    for (EffectSound*& v : *list) v = new EffectSound(g_effectSoundFiles[SoundSelect]);
  screen->bodyGraphicsC.push_back(new BodyGraphic());
  screen->sceneCharas.push_back(
      new Back(nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0, 0, BackDrawSprite, 0, 0, 0, 8, 8, 8));
  Cancel();
  EXPECT_EQ(screen->screenMode, ScreenModeTitle);
  EXPECT_EQ(screen->music, nullptr);
  ASSERT_EQ(g_qelvornteiVoices.size(), 10u);
  ASSERT_EQ(g_talkVoices.size(), 40u);
  ASSERT_EQ(g_eventVoices.size(), 17u);
  for (std::size_t i = 0; i < 40; ++i) {
    if (i < 10) {
      EXPECT_EQ(g_qelvornteiVoices[i] != nullptr, i < 2) << i;
    }
    EXPECT_EQ(g_talkVoices[i] != nullptr, i < 36) << i;
    if (i < 17) {
      EXPECT_EQ(g_eventVoices[i], nullptr) << i;
    }
  }
  EXPECT_TRUE(screen->bodyGraphicsC.empty());
  EXPECT_TRUE(screen->sceneCharas.empty());
  EXPECT_EQ(screen->partyCharas.size(), 4u);  // the title takes the party apart itself
  ReleaseVoiceSounds();
}

TEST_F(GameModeSetupScreen, CancelOnPageOneDiscardsALoadedGame) {
  screen->gameLoaded = 1;
  screen->namingList = {0, 1};
  screen->mainCharas = {3, 3, 3, 3};
  screen->eventFlags = {true};
  screen->processDone = {true, false};
  screen->slotExists = {true};
  screen->loadSettings = {1, 2, 3};
  delete screen->stage;
  screen->stage = new Stage(0, 0, false, false);
  screen->wizardSteps[0] = 0;
  Cancel();
  EXPECT_EQ(screen->screenMode, ScreenModeLoad);
  EXPECT_EQ(screen->cursor, 1);
  EXPECT_EQ(screen->firstFrame, 1);
  EXPECT_EQ(screen->justOpened, 1);
  EXPECT_EQ(screen->mainCharas, (std::vector<int>{0, 2, 4, 5}));
  EXPECT_TRUE(screen->namingList.empty());
  EXPECT_TRUE(screen->parties.empty());
  EXPECT_TRUE(screen->partyCharas.empty());
  EXPECT_TRUE(screen->partyComActions.empty());
  EXPECT_TRUE(screen->families.empty());
  EXPECT_TRUE(screen->eventFlags.empty());
  EXPECT_TRUE(screen->processDone.empty());
  EXPECT_TRUE(screen->slotExists.empty());
  EXPECT_TRUE(screen->loadSettings.empty());
  EXPECT_TRUE(screen->effects.empty());
  EXPECT_EQ(screen->stage, nullptr);
  EXPECT_NE(screen->music, nullptr);  // the load screen keeps the menu music
}

TEST_F(GameModeSetupScreen, PictureShowsTheRowsCursorIconsAndOnlyTheColumnsThereAre) {
  UseProbeFont();
  screen->namingList = {0, 1};
  screen->blinkCount = 0;  // the cursor shows in the lower half of the blink cycle
  Setup();
  EXPECT_EQ(Pixel(0, 0), 0x050505u);
  EXPECT_EQ(Pixel(0, 200), 0x1B3F5Fu);
  EXPECT_EQ(CellAt(224, 96), CellOf("心"));
  EXPECT_EQ(CellAt(176, 160), CellOf("＞"));
  EXPECT_EQ(CellAt(192, 160), CellOf("１"));
  // A portrait in each of the two columns, none in the other two.
  auto drawn = [&](int column) {
    int n = 0;
    for (int y = 256; y < 320; ++y)
      for (int x = 176 + 80 * column; x < 176 + 80 * column + 34; ++x) n += Pixel(x, y) != 0x1B3F5Fu ? 1 : 0;
    return n;
  };
  EXPECT_GT(drawn(0), 50);
  EXPECT_GT(drawn(1), 50);
  EXPECT_EQ(drawn(2), 0);
  EXPECT_EQ(drawn(3), 0);

  Confirm();  // "１Ｐ"
  screen->blinkCount = 20;
  Move(-1);  // page 2: the chosen count in the player row, no cursor in this half
  EXPECT_EQ(CellAt(192, 160), CellOf("１"));
  EXPECT_EQ(CellAt(176, 224), -1);
  screen->blinkCount = 0;
  Setup();
  EXPECT_EQ(CellAt(176, 224), CellOf("＞"));  // on "０Ｃ"
  Move(1);
  Confirm();
  Confirm();  // 1P on column 0 ...
  Setup();
  EXPECT_EQ(CellAt(160, 280), CellOf("1P"));
  EXPECT_EQ(CellAt(240, 280), CellOf("Co"));  // ... and the blinking next pick over column 1
}

}  // namespace
