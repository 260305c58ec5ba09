// The title menu: the save probe, the cursor, the entries and what they prepare, the
// clean-up of what a game left behind, and the picture.
#include <gtest/gtest.h>

#include "chara/chara.h"
#include "chara/idle_chara_fixture.h"
#include "com/com_action.h"

#include <fstream>

#include "engine/sound.h"
#include "screens/title_screen_fixture.h"
#include "stage/stage.h"
#include "story/party.h"

namespace {

using menutest::MenuScreenTest;

class TitleMenu : public MenuScreenTest {
 protected:
  // Frame sets the presses, runs RunTitle once and then clears the pads, so a press lasts a single
  // frame. The result is the number of cursor sounds that frame started.
  int Title(const std::function<void()>& press = {}) { return Frame(&CScreenStage::RunTitle, press); }
};

TEST_F(TitleMenu, SaveProbeSetsTheCursorOnlyWhenAskedAndASaveExists) {
  struct Case {
    const char* file;  // a save file made before the frame, or null
    bool probe;        // justOpened set
    int cursorBefore;
    int cursorAfter;
  } cases[] = {
      {nullptr, true, 0, 0},            // no save: "はじめから"
      {"Datas/Save7.txt", true, 0, 1},  // only the last slot
      {"Datas/Save0.txt", true, 3, 1},
      {"Datas/Save0.txt", false, 3, 3},  // back from the edit screen: no probe
  };
  for (const Case& c : cases) {
    // Each row starts without saves, as a file left by the row before would be found too.
    for (int slot = 0; slot < 8; ++slot) menutest::fs::remove("Datas/Save" + std::to_string(slot) + ".txt");
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // frame runs. One letter is enough, since the probe asks for the file and not for valid
    // contents.
    if (c.file) std::ofstream(c.file) << "x";
    screen->justOpened = c.probe ? 1 : 0;
    screen->cursor = c.cursorBefore;
    Title();
    EXPECT_EQ(screen->cursor, c.cursorAfter) << (c.file ? c.file : "none") << " probe " << c.probe;
    EXPECT_EQ(screen->justOpened, 0);
  }
}

TEST_F(TitleMenu, CursorStopsAtBothEndsButAlwaysSounds) {
  Title();  // the probe
  ASSERT_EQ(screen->cursor, 0);
  // The sound answers the press, not the move: the cursor stays on 0 and one sound still starts.
  EXPECT_EQ(Title([&] { Pad(0).yPush = -1; }), 1);
  EXPECT_EQ(screen->cursor, 0);
  // Five entries, 0 to 4, take four steps from top to bottom; the fifth press below finds the
  // cursor at its end.
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(Title([&] { Pad(0).yPush = 1; }), 1);
    EXPECT_EQ(screen->cursor, i);
  }
  EXPECT_EQ(Title([&] { Pad(0).yPush = 1; }), 1);
  EXPECT_EQ(screen->cursor, 4);
  // A joystick player's pad moves it just the same.
  EXPECT_EQ(Title([&] { Pad(3).yPush = -1; }), 1);
  EXPECT_EQ(screen->cursor, 3);
}

TEST_F(TitleMenu, KickSelectAndSidewaysChangeNothing) {
  Title();
  // From the middle entry a wrong step in either direction would show, while at 0 or 4 the end
  // stop could hide it.
  screen->cursor = 2;
  std::function<void()> presses[] = {
      [&] { Pad(0).kickPush = 1; },
      [&] { Pad(0).selectPush = 1; },
      [&] { Pad(0).xPush = -1; },
      [&] { Pad(0).xPush = 1; },
  };
  for (auto& press : presses) {
    EXPECT_EQ(Title(press), 0);
    EXPECT_EQ(screen->cursor, 2);
    EXPECT_EQ(screen->screenMode, ScreenModeTitle);
  }
}

TEST_F(TitleMenu, FirstPadWithAPressEndsTheScan) {
  Title();
  // The kick on pad 0 does nothing itself but ends the scan, so the start on pad 1 goes unseen;
  // otherwise entry 0 would leave the title.
  Title([&] {
    Pad(0).kickPush = 1;
    Pad(1).startPush = 1;
  });
  EXPECT_EQ(screen->screenMode, ScreenModeTitle);
  // A press on a later pad counts when the earlier ones are idle.
  screen->cursor = 4;
  Title([&] { Pad(5).startPush = 1; });
  EXPECT_EQ(screen->screenMode, ScreenModeKeyConfig);
}

TEST_F(TitleMenu, EachEntryOpensItsScreenWithItsMusic) {
  struct Case {
    int entry;
    int mode;
    const char* music;  // its loop-point file; null: none
    int cursorAfter;
    int justOpened;
  } cases[] = {
      {0, ScreenModeOpening, nullptr, 0, 0},
      {1, ScreenModeLoad, "Bgms/Menu.txt", 1, 1},
      {2, ScreenModeDuelSetup, "Bgms/Opening.txt", 0, 1},
      {3, ScreenModeEdit, "Bgms/Menu.txt", 0, 0},
      {4, ScreenModeKeyConfig, "Bgms/Menu.txt", 0, 0},
  };
  Title();
  // The fields get values that the entry must change or keep, so that a reset that did not happen
  // shows: without it blinkCount would read 21 instead of 1.
  for (const Case& c : cases) {
    screen->screenMode = ScreenModeTitle;
    screen->cursor = c.entry;
    screen->subCursor = 3;
    screen->step = 5;
    screen->blinkCount = 20;
    screen->firstFrame = 0;
    screen->justOpened = 0;
    screen->keyConfigAssigning = 1;
    screen->namingList = {1, 2};
    screen->wizardSteps[2] = 1;
    screen->joystickPlaceEdit.clear();
    // The screen owns its track, so the one the last entry started is freed before the pointer is
    // cleared. The null pointer also lets entry 0 show that it starts no music.
    delete screen->music;
    screen->music = nullptr;
    Title([&] { Pad(0).punchPush = 1; });
    SCOPED_TRACE(c.entry);
    EXPECT_EQ(screen->screenMode, c.mode);
    EXPECT_EQ(screen->cursor, c.cursorAfter);
    EXPECT_EQ(screen->subCursor, 0);
    EXPECT_EQ(screen->blinkCount, 1);  // set to 0, then this frame's blink
    EXPECT_EQ(screen->justOpened, c.justOpened);
    if (c.music) {
      ASSERT_NE(screen->music, nullptr);
      EXPECT_EQ(screen->music->path, c.music);
      EXPECT_TRUE(screen->music->looping);
    } else {
      EXPECT_EQ(screen->music, nullptr);
    }
    // Key configuration differs from the other entries: its edit copies must match the placements
    // in use, and step keeps the 5 set above.
    if (c.entry == 4) {
      EXPECT_EQ(screen->keyConfigAssigning, 0);
      EXPECT_EQ(screen->joystickPlaceEdit, screen->joystickPlace);
      EXPECT_EQ(screen->keyPlaceEdit, screen->keyPlace);
      EXPECT_EQ(screen->step, 5);  // untouched
    } else {
      EXPECT_EQ(screen->step, 0);
      EXPECT_EQ(screen->firstFrame, 1);
    }
    // The versus entry keeps the wizard state; the others start it afresh.
    bool kept = c.entry == 2 || c.entry == 4;
    // Entry 4 is kept as well: after entries 2 and 4 namingList still has its items and
    // wizardSteps[2] stays 1.
    EXPECT_EQ(screen->namingList.empty(), !kept);
    EXPECT_EQ(screen->wizardSteps[2], kept ? 1 : 0);
  }
}

TEST_F(TitleMenu, NewGameBuildsOneStageAndPlacesTheListener) {
  Title();
  screen->stage = new Stage(0, 0, false, false);
  screen->savedStage = new Stage(0, 1, false, false);
  Title();
  EXPECT_EQ(screen->stage, nullptr);
  EXPECT_EQ(screen->savedStage, nullptr);

  // The old stage is built from 0, 1, so the file name below tells it from the new one.
  screen->stage = new Stage(0, 1, false, false);  // left over again
  screen->cursor = 0;
  Title([&] { Pad(0).startPush = 1; });
  ASSERT_NE(screen->stage, nullptr);
  EXPECT_EQ(screen->stage->fileName, "Stages/Stage0-0.txt");
  EXPECT_GT(screen->stage->mapDepth, 0);
  EXPECT_EQ(screen->savedStage, nullptr);
  EXPECT_DOUBLE_EQ(g_listenerX, 320.0);
  // Y falls by 2 for each step of depth past the first: a mapDepth of 11 gives 406 - 20 = 386.
  EXPECT_DOUBLE_EQ(g_listenerY, 406.0 - (screen->stage->mapDepth - 1) * 2.0);
  EXPECT_DOUBLE_EQ(g_listenerZ, 0.0);
}

TEST_F(TitleMenu, LoadTakesTheOldGameApartAndFreesEverything) {
  Title();
  Party* shared = new Party();
  // The same party stands twice in the list with a null between, so a plain delete of each item
  // would free shared twice.
  screen->parties = {new Party(), shared, nullptr, shared};
  screen->music = new Sound("Bgms/Stage0.wav", "Bgms/Stage0.txt");  // left playing
  screen->slotExists = {true};
  screen->loadCharaNames = {"a"};
  screen->loadEffectsOnText = "1-2";
  screen->wizardPicks = {0, 1};
  screen->effects = {1, 2};
  screen->cursor = 1;
  Title([&] { Pad(0).punchPush = 1; });
  EXPECT_EQ(screen->screenMode, ScreenModeLoad);
  EXPECT_TRUE(screen->parties.empty());
  EXPECT_TRUE(screen->slotExists.empty());
  EXPECT_TRUE(screen->loadCharaNames.empty());
  EXPECT_TRUE(screen->loadEffectsOnText.empty());
  EXPECT_TRUE(screen->wizardPicks.empty());
  EXPECT_TRUE(screen->effects.empty());
  ASSERT_NE(screen->music, nullptr);
  EXPECT_EQ(screen->music->path, "Bgms/Menu.txt");
  // The sanitizers report a record or a track freed twice or never.
}

// The party's characters and controllers go once, and no other list keeps them.
TEST_F(TitleMenu, LoadLeavesNoListWithADeletedCharacterOrController) {
  Title();
  Chara* member = new IdleChara();
  Chara* left = new IdleChara();
  Chara* stranger = new IdleChara();
  COMAction* controller = new COMAction(nullptr, nullptr, nullptr, nullptr, {}, {});
  // member is listed twice here and also stands in charas, savedCharas and currentChara; the
  // clean-up must free it once and drop it from each of them.
  screen->partyCharas = {member, member};
  screen->outCharas = {left};
  screen->charas = {stranger, member, left};
  screen->savedCharas = {member};
  screen->sceneCharas = {left, stranger};
  screen->currentChara = member;
  screen->partyComActions = {controller};
  screen->comActions = {controller};
  screen->savedComActions = {controller};
  screen->cursor = 1;
  Title([&] { Pad(0).punchPush = 1; });
  EXPECT_EQ(screen->screenMode, ScreenModeLoad);
  EXPECT_TRUE(screen->partyCharas.empty());
  EXPECT_TRUE(screen->outCharas.empty());
  // stranger is in neither partyCharas nor outCharas, so it alone stays. The vectors compare
  // addresses and do not touch the freed objects.
  EXPECT_EQ(screen->charas, std::vector<Chara*>{stranger});
  EXPECT_TRUE(screen->savedCharas.empty());
  EXPECT_EQ(screen->sceneCharas, std::vector<Chara*>{stranger});
  EXPECT_EQ(screen->currentChara, nullptr);
  EXPECT_TRUE(screen->partyComActions.empty());
  EXPECT_TRUE(screen->comActions.empty());
  EXPECT_TRUE(screen->savedComActions.empty());
  // The stranger still belongs to the screen, which frees it with the rest.
}

TEST_F(TitleMenu, PictureHasTheBandTheMenuAndTheBlinkingMark) {
  UseProbeFont();
  screen->justOpened = 0;
  screen->cursor = 2;
  screen->blinkCount = 14;
  Title();  // blink 15: no mark
  EXPECT_EQ(Pixel(0, 0), 0x050505u);
  EXPECT_EQ(Pixel(639, 79), 0x050505u);
  EXPECT_EQ(Pixel(0, 80), 0x1B3F5Fu);
  EXPECT_EQ(Pixel(639, 399), 0x1B3F5Fu);
  EXPECT_EQ(Pixel(5, 400), 0x050505u);
  EXPECT_EQ(Pixel(639, 479), 0x050505u);
  EXPECT_EQ(CellAt(256, 112), CellOf("え"));
  EXPECT_EQ(CellAt(256 + 16 * 7, 112), CellOf("の"));
  // Entry i stands at y = 176 + 32 * i, so cursor 2 puts the mark at 240, one 16-pixel cell left
  // of the text at 288.
  EXPECT_EQ(CellAt(288, 176), CellOf("は"));
  EXPECT_EQ(CellAt(288, 208), CellOf("つ"));
  EXPECT_EQ(CellAt(288, 240), CellOf("か"));
  EXPECT_EQ(CellAt(288, 272), CellOf("え"));
  EXPECT_EQ(CellAt(288, 304), CellOf("こ"));
  EXPECT_EQ(CellAt(272, 240), -1);
  Title();  // blink 16: the mark before the entry under the cursor
  EXPECT_EQ(CellAt(272, 240), CellOf("＞"));
  EXPECT_EQ(CellAt(272, 176), -1);
}

}  // namespace
