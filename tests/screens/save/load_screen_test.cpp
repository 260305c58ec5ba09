// The load screen: the pads that drive it, the slot cursor with its held-key repeat, the
// question, the cancel back to the title, and a slot that cannot be loaded.
#include <gtest/gtest.h>

#include <string>

#include "engine/sound.h"
#include "screen/game_state.h"
#include "screens/menu_frame.h"
#include "screens/save/slot_list.h"
#include "screens/save/slot_screens_fixture.h"
#include "stage/stage.h"

namespace {

using slottest::CharaRow;
using slottest::SaveText;

// Plays the load screen frame by frame and checks the slot cursor, the question, the way back to
// the title and the drawn list. OpenOn opens the screen, spends its first frame and places the
// cursor; after that each Load call is one frame whose lambda sets the pads, and its result is the
// number of sounds. The step field tells the list (0) from the question (1), and subCursor holds
// the answer, 0 to load and 1 not to. Cancelling writes to global settings, so the fixture keeps
// their values and puts them back after each test.
class LoadScreen : public slottest::SlotScreensTest {
 protected:
  void TearDown() override {
    g_difficulty = difficulty_;
    g_weaponLimit = weaponLimit_;
    g_versusMode = versusMode_;
    g_enemyHits = enemyHits_;
    slottest::SlotScreensTest::TearDown();
  }
  void OpenOn(int slot) {
    OpenLoad();
    // The first frame after opening clears the check lines, so it is played without a press before
    // the test begins.
    Load();
    screen->saveSlot = static_cast<std::int16_t>(slot);
  }
  // These initialisers run when the fixture is constructed, before SetUp and the test body, so
  // they hold the globals as they were before the test touched them.
  const int difficulty_ = g_difficulty;
  const int weaponLimit_ = g_weaponLimit;
  const unsigned char versusMode_ = g_versusMode;
  const bool enemyHits_ = g_enemyHits;
};

TEST_F(LoadScreen, HoldingDownRepeatsAfterThirtyOneFramesThenEveryFourAndStopsAtTheLastSlot) {
  OpenOn(0);
  // The press on frame 1 moves to slot 1. The hold then steps on frames 32, 36, 40, 44, 48 and 52,
  // reaching slots 2 to 7, and frame 56 has nowhere left to go.
  struct Mark {
    int frame, slot, sounds;
  } marks[] = {
      {1, 1, 1},  {2, 1, 0},  {31, 1, 0}, {32, 2, 1}, {35, 2, 0},
      {36, 3, 1}, {40, 4, 1}, {52, 7, 1}, {55, 7, 0}, {56, 7, 1},  // the repeat still sounds at the end
  };
  std::size_t next = 0;
  for (int frame = 1; frame <= 56; ++frame) {
    int sounds = Load([&] {
      Pad(0).yPush = frame == 1 ? 1 : 0;
      Pad(0).yHold = 1;
    });
    // next advances only on a match, so the marks have to stay sorted by frame; one out of order
    // would keep the later ones from being compared.
    if (next < std::size(marks) && marks[next].frame == frame) {
      EXPECT_EQ(screen->saveSlot, marks[next].slot) << "frame " << frame;
      EXPECT_EQ(sounds, marks[next].sounds) << "frame " << frame;
      ++next;
    }
  }
  Load();  // let go
  EXPECT_EQ(screen->repeatY, 0);
}

TEST_F(LoadScreen, PressesMoveWithinTheEightSlots) {
  // The slots stand in two columns of four, so right adds 4 and left subtracts 4, while down from
  // 3 runs on into 4 at the top of the second column. A step that would leave 0 to 7, such as 1 -
  // 4 or 4 + 4, is refused without a sound, unlike the held repeat at the last slot.
  struct Case {
    int from, dx, dy, to, sounds;
  } cases[] = {
      {3, 0, 1, 4, 1}, {4, 0, -1, 3, 1}, {0, 0, -1, 0, 0}, {7, 0, 1, 7, 0},
      {2, 1, 0, 6, 1}, {6, -1, 0, 2, 1}, {1, -1, 0, 1, 0}, {4, 1, 0, 4, 0},
  };
  OpenOn(0);
  for (const Case& c : cases) {
    screen->saveSlot = static_cast<std::int16_t>(c.from);
    int sounds = Load([&] {
      Pad(0).xPush = c.dx;
      Pad(0).yPush = c.dy;
    });
    EXPECT_EQ(screen->saveSlot, c.to) << "from " << c.from << " by " << c.dx << "," << c.dy;
    EXPECT_EQ(sounds, c.sounds) << "from " << c.from << " by " << c.dx << "," << c.dy;
  }
}

// The title counts one player after start-up and none after the versus set-up's way back;
// the load screen still answers every pad, a later one only while player 1 shows nothing.
TEST_F(LoadScreen, AnyPadDrivesTheScreenWhilePlayerOneShowsNothing) {
  // pad is an index, so 1 is the second pad and 7 the eighth. Most cases use a pad beyond the
  // player count, and {2, 1} is the ordinary second player for comparison.
  struct Case {
    int players, pad;
  } cases[] = {{1, 1}, {0, 1}, {1, 7}, {2, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("players " + std::to_string(c.players) + ", pad " + std::to_string(c.pad + 1));
    OpenOn(0);
    screen->playerNum = c.players;
    EXPECT_EQ(Load([&] { Pad(c.pad).yPush = 1; }), 1);
    EXPECT_EQ(screen->saveSlot, 1);
    EXPECT_EQ(Load([&] { Pad(c.pad).xPush = 1; }), 1);
    EXPECT_EQ(screen->saveSlot, 5);

    // Player 1 holding a direction wins the frame: the other pad's presses are lost.
    EXPECT_EQ(Load([&] {
                Pad(0).xHold = -1;
                Pad(c.pad).yPush = 1;
                Pad(c.pad).punchPush = 1;
              }),
              0);
    EXPECT_EQ(screen->saveSlot, 5);
    EXPECT_EQ(screen->step, 0);
    // Once pad 1 is idle again, the same other pad can go the whole way: confirm opens the
    // question, the first cancel returns to the list and the second leaves for the title.
    Load([&] { Pad(c.pad).punchPush = 1; });
    EXPECT_EQ(screen->step, 1);
    Load([&] { Pad(c.pad).kickPush = 1; });
    EXPECT_EQ(screen->step, 0);
    Load([&] { Pad(c.pad).kickPush = 1; });
    EXPECT_EQ(screen->screenMode, ScreenModeTitle);
  }
}

TEST_F(LoadScreen, TheQuestionOpensOnDoNotLoadAndGoesBackOnEitherButton) {
  OpenOn(5);
  EXPECT_EQ(Load([&] { Pad(0).punchPush = 1; }), 1);
  EXPECT_EQ(screen->step, 1);
  EXPECT_EQ(screen->subCursor, 1);
  EXPECT_EQ(Load([&] { Pad(0).yPush = 1; }), 0) << "up and down do nothing here";
  EXPECT_EQ(screen->saveSlot, 5);
  EXPECT_EQ(Load([&] { Pad(0).xPush = 1; }), 1) << "right on the answer already chosen still sounds";
  EXPECT_EQ(Load([&] { Pad(0).kickPush = 1; }), 0);
  EXPECT_EQ(screen->step, 0);
  Load([&] { Pad(0).punchPush = 1; });
  EXPECT_EQ(screen->subCursor, 1) << "preselected again";
  Load([&] { Pad(0).xPush = -1; });
  Load([&] { Pad(0).xPush = 1; });
  // Left and then right bring the answer back to 1, so this confirm only closes the question, and
  // unlike a confirm on 0 it makes no sound.
  EXPECT_EQ(Load([&] { Pad(0).punchPush = 1; }), 0) << "\"やっぱりやめる\" loads nothing";
  EXPECT_EQ(screen->step, 0);
  EXPECT_EQ(screen->screenMode, ScreenModeLoad);
}

TEST_F(LoadScreen, CancelPutsTheStorySettingsBackAndForgetsTheSlots) {
  WriteSlot(1, SaveText({CharaRow("あ", 1, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1})}));
  UseProbeFont();
  // Each value set from here on differs from the one expected after the cancel, so a setting that
  // was not reset shows up in the table below.
  screen->waterCurrent = 0;
  screen->waterInfluence = 0;
  screen->stageNo = 4;
  screen->areaNo = 2;
  screen->messageSpeed = 0;
  screen->enemyAppearance = 1;
  screen->henchmenTotal = 5;
  screen->gameLoaded = 1;
  screen->timedProcesses = {3, 4};
  g_difficulty = 6;
  g_weaponLimit = 2;
  g_versusMode = 1;
  g_enemyHits = true;
  OpenOn(1);
  // The pointer is kept so that the check at the end can tell this same bubble from a new one put
  // in its slot.
  SpeakChara* bubble = new SpeakChara(MenuWhiteFont(*screen), "でーたを　ろーどできません");
  screen->speechSlots[0] = bubble;
  screen->countdowns[0] = 100;  // still showing
  screen->blinkCount = 20;
  EXPECT_EQ(Load([&] { Pad(0).kickPush = 1; }), 0);

  EXPECT_EQ(screen->screenMode, ScreenModeTitle);
  struct Value {
    const char* name;
    int got, want;
  } values[] = {
      {"waterCurrent", screen->waterCurrent, 2},
      {"waterInfluence", screen->waterInfluence, 1},
      {"difficulty", g_difficulty, 3},
      {"stageNo", screen->stageNo, 0},
      {"areaNo", screen->areaNo, 0},
      {"messageSpeed", screen->messageSpeed, 2},
      {"weaponLimit", g_weaponLimit, 6},
      {"enemyAppearance", screen->enemyAppearance, 4},
      {"henchmenTotal", screen->henchmenTotal, 1},
      {"versusMode", g_versusMode, 0},
      {"enemyHits", g_enemyHits ? 1 : 0, 0},
      {"blinkCount after the frame", screen->blinkCount, 1},
      {"saveSlot", screen->saveSlot, 0},
      {"gameLoaded", screen->gameLoaded, 0},
  };
  for (const Value& v : values) EXPECT_EQ(v.got, v.want) << v.name;
  EXPECT_EQ(screen->music, nullptr);
  EXPECT_TRUE(screen->timedProcesses.empty());
  EXPECT_TRUE(screen->slotExists.empty() && screen->slotNames.empty() && screen->slotNumbers2.empty());
  EXPECT_EQ(screen->speechSlots[0], bubble) << "the bubble stays; the title does not draw it";
  // The frame of the cancel shows only the backdrop and the title line.
  EXPECT_EQ(CellAt(192, 96), CellOf("心"));
  // Slot rows are 64 pixels apart from y 144, so this is where the text of slot 1 would start. The
  // next check looks at the cursor's place beside slot 0, where saveSlot now points.
  EXPECT_EQ(CellAt(32, 208), -1);
  EXPECT_EQ(CellAt(16, 144), -1) << "no cursor: the blink starts again";
}

TEST_F(LoadScreen, AMissingFileIsRefusedWhateverCheckLineIsLeft) {
  OpenOn(3);
  screen->checkLine = "left from before";
  screen->computedCheckLine = "so is this";
  OpenLoad();
  Load();
  EXPECT_TRUE(screen->checkLine.empty() && screen->computedCheckLine.empty()) << "the first frame forgets both";
  EXPECT_EQ(screen->saveSlot, 3) << "the title does not move the cursor";

  // Even a stored line equal to the numbers of empty buffers loads nothing.
  screen->LoadedCheckMatches();
  screen->checkLine = screen->computedCheckLine;
  Load([&] { Pad(0).punchPush = 1; });
  // The question opens on 1, so left is needed to choose loading before the confirm.
  Load([&] { Pad(0).xPush = -1; });
  EXPECT_EQ(Load([&] { Pad(0).punchPush = 1; }), 1) << "the page sound, also for a slot without data";
  EXPECT_EQ(screen->screenMode, ScreenModeLoad);
  EXPECT_EQ(screen->gameLoaded, 0);
  EXPECT_EQ(screen->stage, nullptr);
  EXPECT_TRUE(screen->partyCharas.empty() && screen->parties.empty());
}

TEST_F(LoadScreen, TheListShowsTheSlotsUnderTheTitle) {
  WriteSlot(7, SaveText({CharaRow("え", 1, {5, 0, 0, 0, 0, 0, 0, 0, 0, 0})}));
  UseProbeFont();
  OpenLoad();
  screen->saveSlot = 7;
  screen->blinkCount = 16;
  Load();
  // Slot 7 is the fourth row of the second column: x is 32 + 320 = 352 and y is 144 + 3 * 64 =
  // 336, with the cursor 16 pixels to the left. The fourth cell of a row tells the two kinds of
  // slot apart, a word for the empty slot 0 and the number 7 for the written one. A null glyph
  // stands for a cell that must be blank.
  struct Cell {
    int x, y;
    const char* glyph;
  } cells[] = {
      {192, 96, "心"},  {224, 96, "げ"},  {32, 144, "で"},  {80, 144, "は"},  {352, 336, "で"},
      {400, 336, "70"}, {352, 368, "え"}, {432, 368, "50"}, {336, 336, "＞"}, {96, 416, nullptr},
  };
  for (const Cell& c : cells) EXPECT_EQ(CellAt(c.x, c.y), c.glyph ? CellOf(c.glyph) : -1) << c.x << "," << c.y;
  EXPECT_EQ(Pixel(2, 84), 0x1B3F5Fu);
}

}  // namespace
