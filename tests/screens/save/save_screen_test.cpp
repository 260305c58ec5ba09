// The save screen: the slot cursor, the question, leaving for the pause menu, the end of
// the medicine, a write that fails, and the picture of the slot list.
#include <gtest/gtest.h>

#include <sstream>

#include "screen/game_state.h"
#include "screens/menu_frame.h"
#include "screens/save/slot_list.h"
#include "screens/save/slot_screens_fixture.h"
#include "screens/total_save.h"
#include "story/party.h"
#include "support/old_mark.h"

namespace {

using slottest::CharaRow;
using slottest::SaveText;

// Drives the save screen frame by frame. Save runs one frame with the given presses and returns
// the number of sounds it made. In these tests step 0 is the slot list and step 1 the question,
// where subCursor 0 means save and 1 means do not save.
class SaveScreen : public slottest::SlotScreensTest {
 protected:
  // The timer is a global and would otherwise run on into the next test.
  void TearDown() override {
    g_medicineTimer = 0;
    slottest::SlotScreensTest::TearDown();
  }
  // The first frame, then the cursor put on `slot`.
  void OpenOn(int slot) {
    // The opening frame fills the slot summaries from the files, so a test has to write its slots
    // before calling this.
    OpenSave();
    Save();
    screen->saveSlot = static_cast<std::int16_t>(slot);
  }
};

// The slots stand in two columns of four: up and down change the number by 1, left and right by 4.
// From 1, right gives 5; from 5 it would give 9, so the cursor stays and is silent. Right and down
// together from 0 give 0 + 4 + 1 = 5 with two sounds, one for each axis.
TEST_F(SaveScreen, CursorMovesWithinTheEightSlotsAndSoundsOnlyWhenItMoves) {
  struct Case {
    int from, dx, dy, to, sounds;
  } cases[] = {
      {3, 0, 1, 4, 1},  {4, 0, -1, 3, 1}, {0, 0, -1, 0, 0}, {7, 0, 1, 7, 0}, {1, 1, 0, 5, 1},
      {6, -1, 0, 2, 1}, {2, -1, 0, 2, 0}, {5, 1, 0, 5, 0},  {0, 1, 1, 5, 2}, {7, 1, 1, 7, 0},
  };
  OpenOn(0);
  for (const Case& c : cases) {
    // Set by hand for each case, so no row of the table depends on the one before.
    screen->saveSlot = static_cast<std::int16_t>(c.from);
    int sounds = Save([&] {
      Pad(0).xPush = c.dx;
      Pad(0).yPush = c.dy;
    });
    EXPECT_EQ(screen->saveSlot, c.to) << "from " << c.from << " by " << c.dx << "," << c.dy;
    EXPECT_EQ(sounds, c.sounds) << "from " << c.from << " by " << c.dx << "," << c.dy;
  }
}

TEST_F(SaveScreen, AHeldDirectionMovesOnceAndDoesNotHideTheNextPlayer) {
  OpenOn(0);
  Save([&] {
    Pad(0).yPush = 1;
    Pad(0).yHold = 1;
  });
  // Only a push moves the cursor; forty frames of holding add nothing to the one step.
  for (int i = 0; i < 40; ++i) Save([&] { Pad(0).yHold = 1; });
  EXPECT_EQ(screen->saveSlot, 1);
  // Held keys win no scan: player 2's decide counts; a Select of player 1 does win it.
  Save([&] {
    Pad(0).selectPush = 1;
    Pad(1).punchPush = 1;
  });
  // Player 1's Select took this frame, so player 2's decide was not heard and the list is still
  // up.
  EXPECT_EQ(screen->step, 0);
  Save([&] {
    Pad(0).yHold = 1;
    Pad(1).punchPush = 1;
  });
  EXPECT_EQ(screen->step, 1);
}

TEST_F(SaveScreen, TheQuestionOpensOnDoNotSaveAndAnswersBackWithoutASound) {
  OpenOn(2);
  EXPECT_EQ(Save([&] { Pad(0).punchPush = 1; }), 1);  // the page sound
  EXPECT_EQ(screen->step, 1);
  EXPECT_EQ(screen->subCursor, 1);
  EXPECT_EQ(Save([&] { Pad(0).xPush = 1; }), 1) << "right on the answer already chosen still sounds";
  EXPECT_EQ(Save([&] { Pad(0).punchPush = 1; }), 0) << "decide on \"やっぱりやめる\"";
  EXPECT_EQ(screen->step, 0);
  EXPECT_TRUE(Line().empty()) << "nothing saved";

  // In the list decide wins over cancel; in the question cancel wins over decide.
  Save([&] {
    Pad(0).punchPush = 1;
    Pad(0).kickPush = 1;
  });
  EXPECT_EQ(screen->step, 1);
  Save([&] { Pad(0).xPush = -1; });
  // The cursor now stands on saving, so the next frame shows that cancel wins even where decide
  // would write the slot.
  EXPECT_EQ(screen->subCursor, 0);
  EXPECT_EQ(Save([&] {
              Pad(0).punchPush = 1;
              Pad(0).kickPush = 1;
            }),
            0);
  EXPECT_EQ(screen->step, 0);
  // Back on "do not save", so an answer moved earlier does not carry over to the next question.
  EXPECT_EQ(screen->subCursor, 1);
  EXPECT_TRUE(Line().empty());
  // Cancel in the question only goes back to the list; it takes a cancel in the list to leave the
  // screen.
  EXPECT_EQ(screen->screenMode, ScreenModeSave);
}

// The direction is applied before decide is looked at, so both in one frame act on the answer just
// reached.
TEST_F(SaveScreen, LeftAndDecideInOneFrameSaveAtOnce) {
  OpenOn(1);
  Save([&] { Pad(0).punchPush = 1; });
  Save([&] {
    Pad(0).xPush = -1;
    Pad(0).punchPush = 1;
  });
  EXPECT_FALSE(Line().empty()) << "the save's own line, whichever way it went";
  // Save does not lower the countdowns, unlike Tick, so the full time of the message is still
  // there to compare.
  EXPECT_EQ(screen->countdowns[0], MessageFrames(screen->messageSpeed));
  EXPECT_EQ(screen->step, 0);
  EXPECT_EQ(screen->subCursor, 1);
  // A decide in the list takes the line down at once.
  Save([&] { Pad(0).punchPush = 1; });
  EXPECT_TRUE(Line().empty());
}

TEST_F(SaveScreen, CancelLeavesForThePauseMenuWithTheStageMusicReady) {
  WriteSlot(6, SaveText({CharaRow("あ", 1, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1})}));
  screen->stageNo = 3;
  OpenOn(6);
  // A second speech slot is filled by hand to show that leaving clears more than the slot holding
  // the save's line.
  screen->speechSlots[1] = new SpeakChara(MenuWhiteFont(*screen), "x");
  ASSERT_NE(screen->music, nullptr);
  // The mark belongs to the music object, so finding it gone after the cancel shows that another
  // object has taken its place.
  harness::MarkOld(*screen->music);  // the menu's track
  EXPECT_EQ(Save([&] { Pad(0).kickPush = 1; }), 0);
  EXPECT_EQ(screen->screenMode, ScreenModePause);
  EXPECT_TRUE(screen->slotExists.empty() && screen->slotNames.empty() && screen->slotNumbers.empty() &&
              screen->slotNumbers2.empty());
  EXPECT_EQ(screen->speechSlots[0], nullptr);
  EXPECT_EQ(screen->speechSlots[1], nullptr);
  ASSERT_NE(screen->music, nullptr);
  EXPECT_FALSE(harness::IsOld(*screen->music));
  EXPECT_EQ(screen->saveSlot, 6) << "the next visit starts where this one ended";

  OpenSave();
  Save();
  // Eight and not sixteen: the lists were emptied on leaving and filled afresh.
  EXPECT_EQ(screen->slotExists.size(), 8u) << "the next first frame finds eight slots";
}

// During the medicine money holds LuxuryMoney and savedMoney the real sum. A save puts the sums
// back, 100 to 400 for the four parties, clears savedMoney and stops the timer.
TEST_F(SaveScreen, ASaveEndsTheMedicineWithTheMoneyFromBeforeIt) {
  for (int i = 0; i < 4; ++i) {
    auto* p = new Party();
    p->money = LuxuryMoney;
    p->savedMoney = 100 * (i + 1);
    screen->parties.push_back(p);
  }
  g_medicineTimer = 200;
  OpenOn(0);
  Save([&] { Pad(0).punchPush = 1; });
  Save([&] { Pad(0).xPush = -1; });
  EXPECT_EQ(g_medicineTimer, 200) << "choosing the answer saves nothing yet";
  Save([&] { Pad(0).punchPush = 1; });
  EXPECT_EQ(g_medicineTimer, 0);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(screen->parties[i]->money, 100 * (i + 1));
    EXPECT_EQ(screen->parties[i]->savedMoney, 0);
  }
}

TEST_F(SaveScreen, AFailedWriteKeepsTheOldSummaryAndSaysSoOnce) {
  const std::string old = SaveText({CharaRow("まえ", 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10})});
  WriteSlot(3, old);
  UseProbeFont();
  // Opened while the folder is still there, so the summary of slot 3 comes from the old file.
  OpenOn(3);
  // No folder to write into: "Datas" is a plain file now.
  menutest::fs::rename("Datas", "Datas.kept");
  // With a plain file of that name, no path below "Datas" can be opened for writing.
  std::ofstream("Datas") << "x";
  ::testing::internal::CaptureStderr();
  // Two failing saves in a row, to show that the second one is not logged again.
  for (int i = 0; i < 2; ++i) {
    Save([&] { Pad(0).punchPush = 1; });
    Save([&] {
      Pad(0).xPush = -1;
      Pad(0).punchPush = 1;
    });
  }
  const std::string log = ::testing::internal::GetCapturedStderr();
  // The real folder goes back before the expectations, as ReadBack below needs the old slot file.
  menutest::fs::remove("Datas");
  menutest::fs::rename("Datas.kept", "Datas");

  EXPECT_EQ(Line(), "きろくに　しっぱいしました");
  const std::string said = "Save3.txt could not be written";
  EXPECT_NE(log.find(said), std::string::npos);
  // First and last match are the same place, so there is one message; the line above rules out
  // that both are npos.
  EXPECT_EQ(log.find(said), log.rfind(said)) << "logged once";
  EXPECT_EQ(screen->slotNames[3], (std::vector<std::string>{"まえ"}));
  EXPECT_EQ(slottest::ReadBack(3), old);
  // The line is typed out over several frames, so some must pass before its first glyph can be
  // seen.
  for (int i = 0; i < 4; ++i) Tick(&CScreenStage::RunSave);
  EXPECT_EQ(CellAt(96, 416), CellOf("き")) << "the line types out under the band";
}

// A damaged totals file is kept aside under a name that nothing holds: a folder standing
// at the first name is passed over, and the save says it succeeded.
TEST_F(SaveScreen, AFolderWhereTheTotalsWouldBeKeptIsPassedOver) {
  const std::string totals = "Datas/TotalSave.txt";
  std::ofstream(totals, std::ios::binary | std::ios::trunc) << "damaged\r\n";
  // Takes the first name the damaged file would be moved to, so the next one, ending in ".bad.1",
  // has to serve.
  menutest::fs::create_directory(totals + ".bad");
  OpenOn(2);
  Save([&] { Pad(0).punchPush = 1; });
  Save([&] {
    Pad(0).xPush = -1;
    Pad(0).punchPush = 1;
  });
  EXPECT_EQ(Line(), "ばっちり　きろくしました");
  EXPECT_TRUE(menutest::fs::is_directory(totals + ".bad")) << "the folder is left as it is";
  EXPECT_EQ(menutest::ReadFile(totals + ".bad.1"), "damaged\r\n");
  // The damaged bytes moved aside and a fresh file that loads stands in their place.
  EXPECT_EQ(ReadTotalSave(menutest::ReadFile(totals)).status, TotalSaveStatus::kLoaded);
  EXPECT_FALSE(slottest::ReadBack(2).empty());
}

// A slot with a file shows its number in the header, one without shows "は" there. Slot 5 has a
// file without party rows, so only its header appears. The figure beside a name is the sum of its
// levels: 99999 + 20000 + 3457 = 123456, whose digits 2, 3 and 6 are looked for at x 256, 272 and
// 320. A sum of 0 takes one digit, so x 128 stays empty.
TEST_F(SaveScreen, TheListShowsHeadersNamesFiguresAndCursors) {
  WriteSlot(0, SaveText({CharaRow("あい", 2, {99999, 20000, 3457, 0, 0, 0, 0, 0, 0, 0}),
                         CharaRow("う", 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0})}));
  WriteSlot(5, SaveText({}));
  UseProbeFont();
  OpenSave();
  screen->saveSlot = 4;
  // Set by hand so that the cursors are caught in a phase where they are drawn.
  screen->blinkCount = 20;
  Save([&] { Pad(0).punchPush = 1; });
  struct Cell {
    int x, y;
    const char* glyph;  // null: nothing drawn there
  } cells[] = {
      {192, 96, "心"},  {32, 144, "で"},  {80, 144, "00"},  {32, 176, "う"},  {112, 176, "00"},   {128, 176, nullptr},
      {176, 176, "あ"}, {192, 176, "い"}, {256, 176, "20"}, {272, 176, "30"}, {320, 176, "60"},   {32, 208, "で"},
      {80, 208, "は"},  {352, 144, "で"}, {400, 144, "は"}, {352, 208, "で"}, {400, 208, "50"},   {352, 240, nullptr},
      {336, 144, "＞"}, {96, 416, "き"},  {112, 448, "き"}, {224, 448, "＞"}, {16, 144, nullptr},
  };
  // CellAt gives -1 where nothing is drawn, which a null glyph stands for.
  for (const Cell& c : cells) EXPECT_EQ(CellAt(c.x, c.y), c.glyph ? CellOf(c.glyph) : -1) << c.x << "," << c.y;
  EXPECT_EQ(Pixel(0, 0), 0x050505u);
  EXPECT_EQ(Pixel(2, 84), 0x1B3F5Fu);
  EXPECT_EQ(Pixel(2, 410), 0x050505u) << "the band ends at row 400";
}

TEST_F(SaveScreen, NamesAndTheLineAreWhiteOnTheBandAndBelowIt) {
  WriteSlot(0, SaveText({CharaRow("あいう", 1, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1})}));
  OpenOn(0);
  MenuSayLine(*screen, "ばっちり　きろくしました");
  for (int i = 0; i < 8; ++i) Tick(&CScreenStage::RunSave);
  EXPECT_GT(CountColour(32, 176, 80, 192, 0xFFFFFFu), 0) << "the name of slot 0";
  EXPECT_GT(CountColour(96, 416, 160, 432, 0xFFFFFFu), 0) << "the line";
  // The box is 48 by 16 pixels, three glyphs wide. Band and white together make up all 768, so no
  // third colour, such as a backing behind the letters, is present.
  EXPECT_EQ(CountColour(32, 176, 80, 192, 0x1B3F5Fu) + CountColour(32, 176, 80, 192, 0xFFFFFFu), 48 * 16)
      << "white glyphs straight on the band";
}

}  // namespace
