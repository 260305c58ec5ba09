// The versus set-up's frame: whose pad drives it, its first entry, the held-key repeat of a
// list, the help bubble's display time, the drawing around the page and the F1 reset.
#include <gtest/gtest.h>

#include <vector>

#include "chara/status.h"
#include "screens/versus/duel_frame_fixture.h"

namespace {

using duelframe::DuelFrameTest;

// The first pad touched gives all eight values, whatever the player count (a set-up of
// computer fighters only still takes player 1's pad): a hold of player 1 hides player 8.
TEST_F(DuelFrameTest, TheFirstPadTouchedDrivesThePage) {
  OnPage(DuelPageKind);
  screen->playerNum = 0;
  EXPECT_EQ(Run([&] {
              Pad(0).xHold = 1;
              Pad(7).yPush = 1;
            }),
            0);
  EXPECT_EQ(screen->cursor, 0);
  EXPECT_EQ(Run([&] { Pad(7).yPush = 1; }), 1);
  EXPECT_EQ(screen->cursor, 1);
}

TEST_F(DuelFrameTest, FirstEntryRunsOncePerOpeningFromTheTitle) {
  OpenFromTitle();
  g_difficulty = 6;
  screen->saveSlot = 5;
  screen->talkLines.push_back(new SpeakChara(screen->fonts[FontWhite], "a", "b"));
  Run();
  EXPECT_EQ(g_difficulty, 3);
  EXPECT_EQ(g_duelActive, 1);
  EXPECT_EQ(screen->saveSlot, 0);
  EXPECT_EQ(screen->firstFrame, 0);
  EXPECT_EQ(screen->slotNames.size(), 8u);
  EXPECT_EQ(screen->slotNumbers.size(), 8u);
  EXPECT_EQ(screen->slotNumbers2.size(), 8u);
  EXPECT_EQ(screen->importCharaOn, std::vector<std::vector<bool>>(8));
  EXPECT_TRUE(screen->talkLines.empty());
  ASSERT_NE(screen->importGearStatus, nullptr);
  // The kind page ran after it, in the same frame: its help is up.
  EXPECT_EQ(Help(), "ひたすらたたかいあう　もーどです心");

  // The result screen's way back keeps everything.
  Status* scratch = screen->importGearStatus;
  g_difficulty = 5;
  screen->importCharaOn[2] = {true};
  Run();
  EXPECT_EQ(screen->importGearStatus, scratch);
  EXPECT_EQ(g_difficulty, 5);
  EXPECT_EQ(screen->importCharaOn[2], std::vector<bool>{true});
}

// A long list: frames in which the cursor moves, and the frames in which it sounds.
struct Walk {
  std::vector<int> moves;
  std::vector<int> sounds;
};

Walk hold(CScreenStage& s, int frames, int dir, int rows, int first = 1) {
  Walk w;
  for (int f = first; f < first + frames; ++f) {
    const int before = s.cursor;
    const int starts = plat::headless::VirtualSoundStarts();
    MenuInput in;
    in.yHold = dir;
    in.yPush = f == first ? dir : 0;
    DuelStepCursor(s, in, rows);
    if (s.cursor != before) w.moves.push_back(f);
    if (plat::headless::VirtualSoundStarts() != starts) w.sounds.push_back(f);
    plat::headless::AdvanceAudioClock(5000);
  }
  return w;
}

TEST_F(DuelFrameTest, AHeldDirectionMovesAtThePressThenAfter31FramesThenEvery4) {
  screen->cursor = 0;
  Walk w = hold(*screen, 40, 1, 100);
  EXPECT_EQ(w.moves, (std::vector<int>{1, 32, 36, 40}));
  EXPECT_EQ(w.sounds, w.moves);
  EXPECT_EQ(screen->cursor, 4);

  // Up for 20 frames, then down with no neutral frame: the counter counts through 0, so
  // after the press the first repeat comes 51 frames later.
  screen->cursor = 50;
  screen->repeatY = 0;
  hold(*screen, 20, -1, 100);
  EXPECT_EQ(screen->repeatY, -20);
  w = hold(*screen, 60, 1, 100);
  ASSERT_GE(w.moves.size(), 2u);
  EXPECT_EQ(w.moves[0], 1);
  EXPECT_EQ(w.moves[1], 52);
}

TEST_F(DuelFrameTest, AtTheLastRowAPressIsSilentAndAHoldSoundsEvery4Frames) {
  screen->cursor = 2;
  Walk w = hold(*screen, 40, 1, 3);
  EXPECT_TRUE(w.moves.empty());
  EXPECT_EQ(w.sounds, (std::vector<int>{32, 36, 40}));
  EXPECT_EQ(screen->cursor, 2);
}

TEST_F(DuelFrameTest, TheHelpBubbleStaysItsDisplayTimeIncludingItsFirstFrame) {
  const int frames[5] = {500, 250, 166, 125, 100};
  for (int speed = 0; speed < 5; ++speed) {
    screen->messageSpeed = speed;
    screen->ShowDuelHelp("いち", "");
    screen->ShowDuelHelp("に", "さん");
    ASSERT_EQ(screen->messageWindows.size(), 1u);
    EXPECT_EQ(screen->messageWindows[0]->line2, "さん");
    EXPECT_EQ(screen->countdowns[0], frames[speed]);
  }
  // Speed 4, shown by the kind page in its first frame: drawn in 101 frames.
  OpenFromTitle();
  int drawn = 0;
  do {
    Run();
    ++drawn;
  } while (!screen->messageWindows.empty() && drawn < 200);
  EXPECT_EQ(drawn, 101);
}

TEST_F(DuelFrameTest, TheFrameDrawsBandTitleAndSlidesWhateverThePage) {
  UseProbeFont();
  const std::uint32_t back = 0x050505, band = 0x1B3F5F;
  struct Case {
    int step;
    std::uint32_t top;
    bool title;
  } cases[] = {
      {DuelPageHub, back, true}, {DuelPageSettings, back, false}, {DuelPageCharaSelect, band, false}, {99, back, true},
      {-1, back, true},
  };
  // One computer fighter keeps the character select on screen.
  screen->duelFighterNum = 1;
  screen->duelCharaChoice = {0};
  screen->duelWeaponChoice = {0};
  screen->duelFighterPlayers = {0};
  for (const Case& c : cases) {
    OnPage(c.step);
    Run();
    EXPECT_EQ(screen->step, c.step);
    // Corners of the band and the bottom that no page writes on.
    EXPECT_EQ(Pixel(636, 40), c.top) << c.step;
    EXPECT_EQ(Pixel(636, 396), band) << c.step;
    EXPECT_EQ(Pixel(636, 420), back) << c.step;
    EXPECT_EQ(CellAt(216, 96) == CellOf("心"), c.title) << c.step;
  }

  // The strip: 16 a frame to -1280, then it rests; the blink counter runs 0-31.
  OnPage(99);
  screen->pageNo = 2;
  screen->slideX = 0;
  screen->blinkCount = 0;
  for (int f = 0; f < 80; ++f) Run();
  EXPECT_EQ(screen->slideX, -1280);
  EXPECT_EQ(screen->blinkCount, 80 % 32);
  for (int f = 0; f < 5; ++f) Run();
  EXPECT_EQ(screen->slideX, -1280);
}

TEST_F(DuelFrameTest, BubblesAllGoWhenTimeRunsOutAndPromptsStay) {
  OnPage(99);
  StringChara* white = screen->fonts[FontWhite];
  screen->messageWindows = {new SpeakChara(white, "a", "b"), new SpeakChara(white, "c", "d")};
  screen->talkLines = {new SpeakChara(white, "e", "f")};
  screen->countdowns[0] = 1;
  Run();
  EXPECT_TRUE(screen->messageWindows.empty());
  ASSERT_EQ(screen->talkLines.size(), 1u);
  EXPECT_EQ(screen->talkShown, 0);
  for (int f = 0; f < 60; ++f) Run();
  EXPECT_EQ(screen->talkShown, 1);  // the prompt is fully out
  screen->ClearTalkLines();
  Run();
  EXPECT_EQ(screen->talkShown, 0);
}

TEST_F(DuelFrameTest, F1LeavesNoVersusStateBehind) {
  OpenFromTitle();
  Run();
  screen->duelTeamSizes = {1, 1};
  screen->duelFighterPlayers = {1, 0};
  screen->duelCharaChoice = {0, 1};
  screen->duelWeaponChoice = {0, 0};
  screen->duelScores = {3, 4};
  screen->duelMatchNum = screen->duelRoundFamily = screen->duelRoundNo = 2;
  screen->totalClockMinutes = screen->matchClockMinutes = 5;
  screen->importCharaNumbers.assign(8, {});
  screen->ResetStoryState();
  EXPECT_EQ(screen->importGearStatus, nullptr);
  EXPECT_EQ(g_duelActive, 0);
  EXPECT_TRUE(screen->duelTeamSizes.empty() && screen->duelFighterPlayers.empty() && screen->duelCharaChoice.empty() &&
              screen->duelWeaponChoice.empty() && screen->duelScores.empty());
  EXPECT_TRUE(screen->importCharaOn.empty() && screen->importCharaNumbers.empty() && screen->duelMainCharas.empty());
  EXPECT_EQ(screen->duelMatchNum + screen->duelRoundFamily + screen->duelRoundNo, 0);
  EXPECT_EQ(screen->totalClockMinutes + screen->matchClockMinutes, 0);
  EXPECT_EQ(g_weaponLimit, 6);
}

}  // namespace
