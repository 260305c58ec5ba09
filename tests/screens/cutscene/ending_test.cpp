// The ending: the clear record and the cast of its first frame, the reset that keeps the
// main characters, the question, the later steps, the figures' states and the scene's fade.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <set>
#include <utility>

#include "chara/chara.h"
#include "com/com_action.h"
#include "engine/sound.h"
#include "platform/gdi_objects.h"
#include "platform/random.h"
#include "screens/cutscene/ending_fixture.h"
#include "screens/menu_frame.h"
#include "screens/total_save.h"
#include "text/chara_graphic.h"

namespace {

using endingtest::EndingTest;
using Ints = std::vector<int>;

// StartEnding keeps the higher of the old best and this clear, and touches the solo best just when
// the game was played alone. The hard flag is set for the clears at 4 and 6 and stays off for
// those at 0 and 2.
TEST_F(EndingTest, RecordsTheClearAndKeepsTheBestDifficulties) {
  struct Case {
    int lowest, bestBefore, soloBefore;
    bool solo;
    int best, soloBest, hard;
  } cases[] = {
      {4, 5, 0, true, 5, 4, 1},  // a lower clear leaves the best, raises the solo best
      {0, 0, 0, true, 0, 0, 0},  // the first clear at the easiest
      {6, 2, 1, false, 6, 1, 1},
      {2, 1, 3, true, 2, 3, 0},
  };
  for (const Case& c : cases) {
    // Start does not set the solo best, the hard flag or the cleared flag, so they are given known
    // values here and the checks show what this call did.
    g_bestSoloClearDifficulty = static_cast<unsigned char>(c.soloBefore);
    screen->endingHard = 0;
    g_gameCleared = false;
    Start(c.lowest, c.bestBefore, c.solo);
    EXPECT_TRUE(g_gameCleared);
    EXPECT_EQ(screen->endingPrevBest, c.bestBefore);
    EXPECT_EQ(g_bestClearDifficulty, c.best) << c.lowest;
    EXPECT_EQ(g_bestSoloClearDifficulty, c.soloBest) << c.lowest;
    EXPECT_EQ(screen->endingHard, c.hard) << c.lowest;
    // The ending resets the game, and these two values have to come through that reset because
    // later steps still depend on the difficulty.
    EXPECT_EQ(g_lowestDifficulty, c.lowest);
    EXPECT_EQ(g_soloPlay, c.solo);
  }
  TotalSaveRead totals = LoadTotalSave(TotalSavePath);
  EXPECT_EQ(totals.status, TotalSaveStatus::kLoaded);
  EXPECT_TRUE(totals.values.gameCleared);
  // The file holds the result of the last case: best 2 from a clear at 2 over 1, and solo best 3,
  // which a clear at 2 does not lower.
  EXPECT_EQ(totals.values.bestClearDifficulty, 2);
  EXPECT_EQ(totals.values.bestSoloClearDifficulty, 3);
}

// The main characters pass through the reset, while message speed, player number and event flags
// go back to their starting values. The event flags must be merged into totalSwitches before they
// are emptied, or flag 7 would be lost.
TEST_F(EndingTest, ResetKeepsTheMainCharactersAndMergesTheClearedFlags) {
  screen->mainCharas = {2, 0, 4, 5};
  screen->messageSpeed = 4;
  screen->playerNum = 3;
  screen->eventFlags.assign(10, false);
  screen->eventFlags[7] = true;
  screen->memberGestureTimers = {5, 6};  // left by an earlier screen
  Start(3, 0);
  EXPECT_EQ(screen->mainCharas, (Ints{2, 0, 4, 5}));
  EXPECT_EQ(screen->messageSpeed, 2);
  EXPECT_EQ(screen->playerNum, 1);
  EXPECT_TRUE(screen->eventFlags.empty());
  EXPECT_NE(std::find(screen->totalSwitches.begin(), screen->totalSwitches.end(), 7), screen->totalSwitches.end());
  EXPECT_EQ(screen->namingList, (Ints{0, 1, 2, 3}));
  // The cast's timers stand behind the stale ones; turned from the fifth member on.
  ASSERT_EQ(screen->partyCharas.size(), 7u);
  // Two old timers and seven new ones make nine: the cast's timers are added at the end and the
  // list is not cleared first.
  EXPECT_EQ(screen->memberGestureTimers.size(), 9u);
  EXPECT_EQ(screen->figureTurned, (std::vector<std::uint8_t>{0, 0, 0, 0, 1, 1, 1}));
  // The first two mains are 2 and 0, so the first fixed companion, at index 4, is character 3.
  EXPECT_EQ(screen->partyCharas[4]->status->storyCharaId, 3);
  EXPECT_EQ(screen->partyComActions.size(), 7u);
  EXPECT_EQ(screen->sceneCharas.size(), 3u);
  EXPECT_EQ(screen->step, EndingStepNarrator);
  EXPECT_NE(screen->endingSceneDC, nullptr);
}

// The tip is the party size modulo 14, taken before the reset empties the party: 13 stays 13, 14
// gives 0 and 15 gives 1.
TEST_F(EndingTest, ChallengeTipFollowsThePartySize) {
  for (auto [size, tip] : {std::pair{1, 1}, {13, 13}, {14, 0}, {15, 1}}) {
    // Start leaves the ending's cast in partyCharas. Without freeing it, those members would be
    // added to the next case's size.
    screen->FreeGameObjects(true);  // the last ending's cast
    for (int i = 0; i < size; ++i) AddPartyMember(0);
    Start(6, 6);
    EXPECT_EQ(screen->endingChallengeTip, tip) << size;
  }
}

// The fixed companions are the two of characters 0 to 3 that the mains leave free, followed by 44.
// Their order depends on the mains and is not simply by number: mains 3 and 2 give 0, 1, while
// mains 0 and 3 give 2, 1.
TEST_F(EndingTest, FixedCompanionsFollowTheSlotChain) {
  struct Case {
    Ints mains, fixed;
  } cases[] = {
      {{3, 2, 4, 5}, {0, 1, 44}}, {{0, 3, 4, 5}, {2, 1, 44}}, {{1, 0, 4, 5}, {3, 2, 44}}, {{0, 2, 4, 5}, {3, 1, 44}}};
  for (const Case& c : cases) {
    screen->mainCharas = c.mains;
    Ints cast = screen->ChooseEndingCast({});
    ASSERT_EQ(cast.size(), 7u);
    EXPECT_EQ(Ints(cast.begin(), cast.begin() + 4), c.mains);
    EXPECT_EQ(Ints(cast.begin() + 4, cast.end()), c.fixed) << c.mains[0];
  }
}

TEST_F(EndingTest, RandomCompanionsJoinWithoutRepeats) {
  // No candidate: no draw at all.
  plat::SeedRand(9);
  // The first number after the seed is noted and the seed set again. If the next draw after the
  // call is still that number, ChooseEndingCast has used none.
  int next = plat::Rand();
  plat::SeedRand(9);
  EXPECT_EQ(screen->ChooseEndingCast({}).size(), 7u);
  EXPECT_EQ(plat::Rand(), next);

  for (const Ints& candidates : {Ints{8}, Ints{8, 9}, Ints{8, 9, 10, 11, 12}, Ints{8, 8, 8}}) {
    Ints cast = screen->ChooseEndingCast(candidates);
    // The first seven places are the four mains and the three fixed companions, so the drawn ones
    // begin at index 7.
    Ints picked(cast.begin() + 7, cast.end());
    std::set<int> distinct(picked.begin(), picked.end());
    std::set<int> wanted(candidates.begin(), candidates.end());
    EXPECT_EQ(distinct.size(), picked.size());
    // At most three join, and repeated candidates count once: five candidates give three
    // companions, and 8, 8, 8 gives one.
    EXPECT_EQ(picked.size(), std::min<std::size_t>(3, wanted.size()));
    for (int p : picked) EXPECT_TRUE(wanted.count(p));
  }
}

// Candidates come from the party as it was before the reset. Of the ten ids just 7 and 10 remain,
// so the cast is 7 + 2 = 9.
TEST_F(EndingTest, CandidatesLeaveOutMainAndFixedCharactersAnd59) {
  for (int id : {0, 1, 2, 3, 4, 5, 44, 59, 7, 10}) AddPartyMember(id);
  Start(2, 0);
  ASSERT_EQ(screen->partyCharas.size(), 9u);
  std::set<int> joined;
  for (std::size_t i = 7; i < 9; ++i) joined.insert(screen->partyCharas[i]->status->storyCharaId);
  // The drawn order is random, so the two are compared as a set.
  EXPECT_EQ(joined, (std::set<int>{7, 10}));
}

// Character 999 has no row, so it gets no place in the cast: three mains and three companions make
// six. The gesture list has to shrink with the cast because both are read by the same index.
TEST_F(EndingTest, MissingCastRowIsLeftOut) {
  screen->mainCharas = {0, 2, 4, 999};
  Start(2, 0);
  EXPECT_EQ(screen->partyCharas.size(), 6u);
  EXPECT_EQ(screen->memberGestures.size(), 6u);
}

// The direction is applied before the punch is judged, so right and punch in one frame answer no.
// A kick answers no from either key state: it wins over a punch made with it and leaves the cursor
// where it was. At the ends the cursor stops.
TEST_F(EndingTest, QuestionAnswers) {
  struct Case {
    int cursor, x, punch, kick;
    int step, cursorAfter;
  } cases[] = {
      {0, 0, 1, 0, EndingStepYesScene, 0}, {1, 0, 1, 0, EndingStepNoScene, 1}, {0, 0, 1, 1, EndingStepNoScene, 0},
      {0, 1, 1, 0, EndingStepNoScene, 1},  {1, 1, 0, 0, EndingStepChoice, 1},  {0, -1, 0, 0, EndingStepChoice, 0},
      {0, 0, 0, 1, EndingStepNoScene, 0},
  };
  Start(2, 0);
  for (const Case& c : cases) {
    screen->step = EndingStepChoice;
    // With progress at 0 the step still has to put up its question, so each case starts from a
    // fresh one.
    screen->familyProgress = 0;
    screen->subCursor = c.cursor;
    screen->RunEndingStep(c.punch, c.kick, c.x);
    EXPECT_EQ(screen->step, c.step) << c.cursor << c.x << c.punch << c.kick;
    EXPECT_EQ(screen->subCursor, c.cursorAfter);
    if (c.step != EndingStepChoice) {
      EXPECT_TRUE(screen->talkLines.empty());
      // The next scene counts its lines from 0 in the same field, so the answer has to clear it.
      EXPECT_EQ(screen->familyProgress, 0);
    } else {
      ASSERT_EQ(screen->talkLines.size(), 1u);  // put once, kept while unanswered
      EXPECT_EQ(screen->talkLines[0]->line2, "　　　　　　　はい　　　　　　　　　　いいえ");
      // The dash is the mark for splitting a line in two and must not be left in the text shown.
      EXPECT_EQ(screen->talkLines[0]->line1.find('-'), std::string::npos);
      // The reset set the message speed to 2, which gives 560 / 3 = 186 frames.
      EXPECT_EQ(screen->countdowns[0], 186);
    }
    // An unanswered question stays up, so it is removed here and the next case again finds exactly
    // one.
    MenuDeleteWindows(screen->talkLines);
  }
}

// The reset sets playerNum to 1 while the inputs of four pads remain. Pads 1 and 3 must still be
// able to answer, so the question cannot go by the number of players.
TEST_F(EndingTest, AnyPadAnswersThoughTheResetLeavesOnePlayer) {
  Start(2, 0);
  ASSERT_EQ(screen->playerNum, 1);
  ASSERT_GE(screen->inputs.size(), 4u);
  for (int pad : {1, 3}) {
    screen->step = EndingStepChoice;
    screen->familyProgress = 0;
    screen->subCursor = 0;
    Frame(&CScreenStage::RunEnding, [&] { Pad(pad).kickHold = 1; });  // a hold is no answer
    EXPECT_EQ(screen->step, EndingStepChoice) << pad;
    // The hold is let go in the frame of the push, so the answer can come from the push alone.
    Frame(&CScreenStage::RunEnding, [&] {
      Pad(pad).kickHold = 0;
      Pad(pad).kickPush = 1;
    });
    EXPECT_EQ(screen->step, EndingStepNoScene) << pad;
    MenuDeleteWindows(screen->talkLines);
  }
}

// A line is posted just when no window is up, and progress goes up with it. The test removes
// windows by hand in place of letting their time run out.
TEST_F(EndingTest, IntroPostsOnlyWithoutAWindowAndPosesItsSpeakers) {
  Start(2, 0);
  screen->step = EndingStepIntro;
  screen->familyProgress = 0;
  ShowWindow();
  screen->RunEndingStep(0, 0, 0);
  EXPECT_EQ(screen->familyProgress, 0);
  MenuDeleteWindows(screen->messageWindows);
  // Punch, kick and direction are all given, yet progress rises by one as it would without them.
  screen->RunEndingStep(1, 1, 1);  // no key counts here
  EXPECT_EQ(screen->familyProgress, 1);
  // The speaker takes his talking pose with the line: gesture 1 for cast member 4 and movestate 11
  // for the first scene character.
  EXPECT_EQ(screen->memberGestures[4], 1);
  EXPECT_EQ(screen->sceneCharas[0]->status->movestate, 11);
  // Jumps to the last line, after which both speakers are back in their resting states 0 and 9.
  screen->familyProgress = 5;
  MenuDeleteWindows(screen->messageWindows);
  screen->RunEndingStep(0, 0, 0);
  EXPECT_EQ(screen->memberGestures[4], 0);
  EXPECT_EQ(screen->sceneCharas[0]->status->movestate, 9);
  MenuDeleteWindows(screen->messageWindows);
  // With no window left and no line to come, the step goes on to the question and clears the
  // progress for it.
  screen->RunEndingStep(0, 0, 0);
  EXPECT_EQ(screen->step, EndingStepChoice);
  EXPECT_EQ(screen->familyProgress, 0);
}

TEST_F(EndingTest, NoSceneEndsWithEveryFigureTurnedAndFourWalking) {
  Start(2, 0);
  screen->step = EndingStepNoScene;
  screen->familyProgress = 6;
  screen->RunEndingStep(0, 0, 0);
  EXPECT_EQ(screen->step, EndingStepNoScene2);
  // Gesture 2 is the walk. The four mains get it, and the three companions stay at 0, turned but
  // standing.
  EXPECT_EQ(screen->memberGestures, (Ints{2, 2, 2, 2, 0, 0, 0}));
  for (auto t : screen->figureTurned) EXPECT_EQ(t, 1);
}

TEST_F(EndingTest, BranchAfterTheWalkByTheHardFlag) {
  for (int hard : {0, 1}) {
    // A clear at 4 sets the hard flag and one at 1 does not, so the branch is tested through the
    // same path as in the game.
    Start(hard ? 4 : 1, 0);
    screen->gambleWait = 0;
    screen->step = EndingStepNoBranch;
    // The walk lasts until the count reads 304, so 303 is the last value that still waits.
    screen->endingCount = 303;
    screen->RunEndingStep(0, 0, 0);
    EXPECT_EQ(screen->step, EndingStepNoBranch);
    screen->endingCount = 304;
    screen->RunEndingStep(0, 0, 0);
    EXPECT_EQ(screen->step, hard ? EndingStepHardScene : EndingStepNoStaffRoll);
    // The lead-in of 293 frames is set when the roll comes next. The hard branch has scenes to
    // play first and leaves it at 0.
    EXPECT_EQ(screen->gambleWait, hard ? 0 : 293);
    EXPECT_EQ(screen->figureTurned[0], 0);
    if (hard) {
      EXPECT_EQ(screen->sceneCharas[0]->status->y, 306.0);
    }
  }
}

// Goes from the second hard scene to the staff roll, setting the count by hand in front of each
// call. The first part shows that a window still up holds the step even when the count is far
// enough.
TEST_F(EndingTest, HardScenesRunToTheRollWithLoseOnce) {
  Start(4, 0);
  screen->step = EndingStepHardScene2;
  screen->familyProgress = 1;
  screen->endingCount = 272;
  ShowWindow();
  screen->RunEndingStep(0, 0, 0);
  EXPECT_EQ(screen->step, EndingStepHardScene2);  // waits for the window
  MenuDeleteWindows(screen->messageWindows);
  screen->RunEndingStep(0, 0, 0);
  EXPECT_EQ(screen->step, EndingStepHardScene3);
  // The music belongs to the third scene: it is there on entering and has to be gone when the roll
  // begins.
  ASSERT_NE(screen->music, nullptr);

  Status& b = *screen->sceneCharas[0]->status;
  b.screenX = 100.0;
  // The frames in between are run as well, because the character's move adds up over them and a
  // jump to the checked counts would leave it out.
  for (int count = 0; count <= 290; ++count) {
    screen->endingCount = count;
    screen->RunEndingStep(0, 0, 0);
    if (count == 160) {
      EXPECT_EQ(b.movestate, -1);
    } else if (count == 162) {
      EXPECT_EQ(screen->memberGestures[0], 3);
    } else if (count == 166) {
      EXPECT_EQ(b.movestate, 13);
    } else if (count == 289) {
      EXPECT_EQ(screen->memberGestures, (Ints{0, 4, 5, 6, 0, 0, 0}));
    }
  }
  // Starting from 100, the character has moved 22 pixels in total by the end of the scene.
  EXPECT_EQ(b.screenX, 122.0);
  EXPECT_EQ(screen->step, EndingStepHardStaffRoll);
  EXPECT_EQ(screen->gambleWait, 293);
  EXPECT_EQ(screen->music, nullptr);
}

// With the same keys in the same frame, a clear at 5 changes nothing, while one at 6 gives gesture
// 7 and movestate 14.
TEST_F(EndingTest, HiddenReactionOnlyAtTheHardestDifficulty) {
  for (int lowest : {5, 6}) {
    Start(lowest, 0);
    screen->step = EndingStepHardStaffRoll;
    screen->gambleWait = 200;
    screen->RunEndingStep(1, 1, 0);
    EXPECT_EQ(screen->memberGestures[0], lowest == 6 ? 7 : 0);
    EXPECT_EQ(screen->sceneCharas[0]->status->movestate, lowest == 6 ? 14 : 13);
  }
}

// The start hangs on the lead-in being exactly 1, so the music is not started again in the frames
// where it reads something else.
TEST_F(EndingTest, RollMusicStartsWhenTheLeadInReadsOne) {
  Start(2, 0);
  screen->step = EndingStepNoStaffRoll;
  screen->gambleWait = 2;
  screen->RunEndingStep(0, 0, 0);
  EXPECT_EQ(screen->music, nullptr);
  screen->gambleWait = 1;
  screen->RunEndingStep(0, 0, 0);
  EXPECT_NE(screen->music, nullptr);
}

TEST_F(EndingTest, SceneFadesInTheRollSteps) {
  Start(2, 0);
  ASSERT_NE(screen->endingSceneDC, nullptr);
  ASSERT_NE(screen->dibBits, nullptr);
  // A white scene over a black ground makes the pixel read below equal to the scene's brightness.
  std::memset(screen->dibBits, 0xFF, 640 * 480 * 4);
  GdiFlush();  // the scene's pixels were written past the GDI
  if (screen->brush) DeleteObject(reinterpret_cast<HGDIOBJ>(screen->brush));
  // Black brush and empty pen let Rectangle clear the ground without an outline. With the empty
  // pen it leaves out the last column and row, hence 641 by 481 for a surface of 640 by 480.
  screen->brush = CreateSolidBrush(0);
  SelectObject(screen->backBufferDC, reinterpret_cast<HGDIOBJ>(screen->brush));
  SelectObject(screen->backBufferDC, GetStockObject(NULL_PEN));
  // The scene darkens by one level a frame as the lead-in falls below 128: at 65 it has 255 - 63 =
  // 192 and at 64 it has 191. It stays there until count 8064 and then brightens by one a frame,
  // so 8126 gives 191 + 62 = 253.
  struct Case {
    int lead, count, level;  // the scene's brightness, 5 to 255
  } cases[] = {{129, 0, 255},  {128, 0, 255},  {65, 0, 192},   {64, 0, 191},
               {0, 8063, 191}, {0, 8064, 191}, {0, 8126, 253}, {0, 8127, 255}};
  screen->step = EndingStepYesStaffRoll;
  for (const Case& c : cases) {
    // The ground is cleared for each case, because the scene is blended over it and the last
    // picture would otherwise shine through.
    Rectangle(screen->backBufferDC, 0, 0, 641, 481);
    screen->gambleWait = c.lead;
    screen->endingCount = c.count;
    screen->PutEndingScene();
    // Grey has three equal parts, so the lowest byte is enough. A difference of one is allowed for
    // rounding in the blend.
    EXPECT_NEAR(static_cast<int>(Pixel(10, 10) & 0xFF), c.level, 1) << c.lead << " " << c.count;
  }
}

// A 32-bit sheet, grey, on which cells get colours of their own, with an all-black mask:
// a cell drawn through the mask and the picture shows exactly its colour on white.
class CellSheet {
 public:
  // The two device contexts are made by their member initialisers before this body runs, so the
  // bitmaps can be selected at once. A black mask changes nothing when ORed in, which leaves the
  // picture's colour as the sole effect on white.
  CellSheet(int w, int h, std::uint32_t fill) {
    picture_ = CreateBitmap(w, h, 1, 32, nullptr);
    mask_ = CreateBitmap(w, h, 1, 32, nullptr);
    SelectObject(dc, picture_);
    SelectObject(maskDC, mask_);
    Paint(0, 0, w, h, fill);
    for (int y = 0; y < h; ++y) std::memset(mask_->row(y), 0, static_cast<std::size_t>(w) * 4);
  }
  // The contexts go first, since a bitmap cannot be deleted while it is selected into one.
  ~CellSheet() {
    DeleteDC(dc);
    DeleteDC(maskDC);
    DeleteObject(picture_);
    DeleteObject(mask_);
  }
  // A copy would hold the same handles and delete them a second time.
  CellSheet(const CellSheet&) = delete;
  CellSheet& operator=(const CellSheet&) = delete;

  // Writes straight into the bitmap's rows without clipping, so the rectangle must lie inside the
  // sheet.
  void Paint(int x, int y, int w, int h, std::uint32_t colour) {
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) reinterpret_cast<std::uint32_t*>(picture_->row(j))[i] = colour;
  }
  // The top byte is cut off, because drawing may leave it different and just the colour is to be
  // compared.
  std::uint32_t At(int x, int y) const {
    return reinterpret_cast<const std::uint32_t*>(picture_->row(y))[x] & 0xFFFFFFu;
  }
  HDC dc = CreateCompatibleDC(nullptr);
  HDC maskDC = CreateCompatibleDC(nullptr);

 private:
  HBITMAP picture_, mask_;
};

// Figure 0 on sheets of one colour per cell: body sheet W 512, face sheet F 160, face row 2.
class EndingFigureTest : public EndingTest {
 protected:
  // R is the y of the head row: accessory 2 times 16 pixels is 32.
  static constexpr int W = 512, F = 160, R = 32, X = 100, Y = 100;
  static constexpr std::uint32_t kWhite = 0xFFFFFF;

  struct Cell {
    bool face;
    int sx, sy, w, h;
  };
  struct Put {
    Cell cell;
    int dx, dy;  // from the slot corner
  };
  // Every cell a state may take; each gets a colour of its own, the rest of a sheet is grey.
  static constexpr Cell kHead{true, 0, R, 32, 16}, kHeadM{true, F - 32, R, 32, 16}, kLyingHead{true, 112, R, 16, 16};
  // Mirrored body cells are measured from the right edge. The talking cell at 222 has its mirror
  // at 512 - 222 - 34 = 256, written as W - 256. The cells do not overlap, so painting one does
  // not spoil another.
  static constexpr Cell kPlain{false, 0, 0, 34, 48}, kPlainM{false, W - 34, 0, 34, 48}, kTalk{false, 222, 0, 34, 48},
      kTalkM{false, W - 256, 0, 34, 48}, kStepA{false, W - 68, 0, 34, 48}, kStepB{false, W - 102, 0, 34, 48},
      kPose3{false, 188, 1920, 34, 64}, kPose4{false, 222, 1884, 34, 48}, kPose5{false, 222, 1932, 34, 48},
      kLying{false, 0, 416, 64, 32}, kPose7{false, 222, 2252, 34, 48};

  void SetUp() override {
    EndingTest::SetUp();
    int colour = 1;
    for (const Cell& c : {kHead, kHeadM, kLyingHead, kPlain, kPlainM, kTalk, kTalkM, kStepA, kStepB, kPose3, kPose4,
                          kPose5, kLying, kPose7})
      Paint(c, colour++);
    // The swap below needs a first face graphic. If the screen has none, a small one is made to
    // hold the place.
    if (screen->faceGraphics.empty()) {
      BITMAP small = {0, 4, 4, 16, 1, 32, 0};
      screen->faceGraphics.push_back(new FaceGraphic(&scene_.dc, &small));
    }
    // Swapped and not assigned, so that the screen's own contexts are kept in the sheets until
    // TearDown puts them back.
    std::swap(screen->faceGraphics[0]->sheetDC, face_.dc);
    std::swap(screen->faceMaskDC, face_.maskDC);
    std::swap(screen->endingSceneDC, scene_.dc);
    AddPartyMember(0);
    Chara* c = screen->partyCharas[0];
    c->actionDC = body_.dc;
    c->actionMaskDC = body_.maskDC;
    c->actionInfo.bmWidth = W;
    c->faceInfo.bmWidth = F;
    c->status->accessory = R / 16;
    // The three lists are read by the same index as the party, so one member needs one entry in
    // each.
    screen->memberGestures = {0};
    screen->memberGestureTimers = {0};
    screen->figureTurned = {0};
  }
  // Has to run before the base class frees the screen: each side must again hold its own contexts,
  // or the screen and the sheets would delete each other's. The member's two are set to null
  // because body_ deletes them.
  void TearDown() override {
    std::swap(screen->faceGraphics[0]->sheetDC, face_.dc);
    std::swap(screen->faceMaskDC, face_.maskDC);
    std::swap(screen->endingSceneDC, scene_.dc);
    screen->partyCharas[0]->actionDC = screen->partyCharas[0]->actionMaskDC = nullptr;
    EndingTest::TearDown();
  }

  void Paint(const Cell& c, int n) {
    // The factors spread the numbers over the three parts: n = 1 gives red 57, green 121 and blue
    // 63. No part goes above 229, so a cell cannot be mistaken for the white ground.
    const std::uint32_t colour =
        static_cast<std::uint32_t>((n * 37 % 200 + 20) << 16 | (n * 91 % 200 + 30) << 8 | (n * 53 % 200 + 10));
    (c.face ? face_ : body_).Paint(c.sx, c.sy, c.w, c.h, colour);
  }

  // The figure drawn on a white surface, compared pixel by pixel with the cells `puts`
  // laid over white in their order; the number of pixels that differ.
  int DrawAndCompare(const std::vector<Put>& puts) {
    scene_.Paint(0, 0, 640, 480, kWhite);  // the surface is in the screen now; the sheet object still paints it
    screen->DrawEndingFigure(0, X, Y);
    std::vector<std::uint32_t> want(640 * 480, kWhite);
    for (const Put& p : puts) {
      const CellSheet& sheet = p.cell.face ? face_ : body_;
      for (int j = 0; j < p.cell.h; ++j)
        for (int i = 0; i < p.cell.w; ++i)
          want[static_cast<std::size_t>(Y + p.dy + j) * 640 + X + p.dx + i] &= sheet.At(p.cell.sx + i, p.cell.sy + j);
    }
    // The whole surface is compared and not just the figure's place, so a pixel drawn elsewhere
    // counts as a difference too.
    int differ = 0;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) differ += scene_.At(x, y) != want[static_cast<std::size_t>(y) * 640 + x];
    return differ;
  }

  // The body sheet must reach below the lowest cell, which ends at 2252 + 48 = 2300.
  CellSheet body_{W, 2304, 0x808080}, face_{F, 64, 0x808080}, scene_{640, 480, kWhite};
};

// Talking and walking run on a timer that restarts when it is found at 0, at 14 and at 32. Talking
// shows the open cell at 7 and the plain one at 8. The walk raises the whole figure by two pixels
// on its step cells. A mirrored body lies two pixels to the left, so that its right edge meets
// that of the narrower head. The states -1 and 8 lie outside the known range and draw nothing.
TEST_F(EndingFigureTest, EachStateDrawsItsCellsAndMirrorsOnlyWhereItShould) {
  struct Case {
    int state, turned, timer;
    std::vector<Put> puts;
    int timerAfter;
  } cases[] = {
      {0, 0, 0, {{kHead, 0, 0}, {kPlain, 0, 16}}, 0},
      {0, 1, 0, {{kHeadM, 0, 0}, {kPlainM, -2, 16}}, 0},
      {1, 0, 0, {{kHead, 0, 0}, {kPlain, 0, 16}}, 14},  // the cycle starts on the plain cell
      {1, 0, 8, {{kHead, 0, 0}, {kPlain, 0, 16}}, 8},
      {1, 0, 7, {{kHead, 0, 0}, {kTalk, 0, 16}}, 7},
      {1, 1, 7, {{kHeadM, 0, 0}, {kTalkM, -2, 16}}, 7},
      {1, 1, 12, {{kHeadM, 0, 0}, {kPlainM, -2, 16}}, 12},
      {2, 0, 0, {{kHeadM, 0, 0}, {kPlainM, -2, 16}}, 32},  // walking is always mirrored
      {2, 1, 20, {{kHeadM, 0, 0}, {kPlainM, -2, 16}}, 20},
      {2, 0, 8, {{kHeadM, 0, -2}, {kStepA, -2, 14}}, 8},
      {2, 0, 15, {{kHeadM, 0, -2}, {kStepA, -2, 14}}, 15},
      {2, 0, 31, {{kHeadM, 0, -2}, {kStepB, -2, 14}}, 31},
      {2, 0, 32, {}, 32},
      {3, 1, 0, {{kPose3, 0, 0}}, 0},  // 3 to 7 never mirrored
      {4, 1, 0, {{kHead, 0, 0}, {kPose4, 0, 16}}, 0},
      {5, 0, 0, {{kHead, 0, 0}, {kPose5, 0, 16}}, 0},
      {6, 1, 0, {{kLyingHead, 48, 32}, {kLying, 0, 32}}, 0},
      {7, 0, 0, {{kHead, 0, 0}, {kPose7, 0, 16}}, 0},
      {7, 0, 4, {{kHead, 0, 0}, {kPlain, 0, 16}}, 4},
      {7, 0, 13, {{kHead, 0, 0}, {kPose7, 0, 16}}, 13},
      {7, 1, 1, {{kHead, 0, 0}, {kPlain, 0, 16}}, 1},
      {8, 0, 0, {}, 0},
      {-1, 0, 0, {}, 0},
  };
  for (const Case& c : cases) {
    screen->memberGestures[0] = c.state;
    screen->figureTurned[0] = static_cast<std::uint8_t>(c.turned);
    screen->memberGestureTimers[0] = c.timer;
    EXPECT_EQ(DrawAndCompare(c.puts), 0) << "state " << c.state << " turned " << c.turned << " timer " << c.timer;
    // The drawing changes a timer just when it restarts a cycle. Counting down is done elsewhere,
    // so other values must come back unchanged.
    EXPECT_EQ(screen->memberGestureTimers[0], c.timerAfter) << "state " << c.state << " timer " << c.timer;
  }
}

// An exit count of 23 is the first value at which the card counts as sunk, so this frame goes over
// to the scene. The sequence count has to start again from 0, and the music, the characters'
// places and the stage must be ready before the intro's first line.
TEST_F(EndingTest, NarratorCardEndBuildsTheSceneOnce) {
  Start(2, 0);
  screen->introExitCount = 23;
  screen->FinishEndingFrame();
  EXPECT_EQ(screen->step, EndingStepIntro);
  EXPECT_EQ(screen->sequenceCount, 0);
  EXPECT_NE(screen->music, nullptr);
  EXPECT_EQ(screen->sceneCharas[0]->status->screenX, 240.0);
  EXPECT_EQ(screen->sceneCharas[1]->status->y, 306.0);
  // The actions were made with the cast, before this stage was there, so they have to be pointed
  // to it now.
  for (auto* a : screen->partyComActions) EXPECT_EQ(a->stage, screen->stage);
}

}  // namespace
