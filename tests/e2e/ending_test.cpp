// The ending from play, headless: a cleared story saved in slot 0 by the game's own writer
// (difficulty 5 alone, at the start of the story, with a flag the totals lack) is loaded
// through the load screen, player 1 walks into the home's door, the totals file is
// rewritten, "いいえ" leads through the hard ending to its staff roll and closing lines, F1
// goes back to the title, and a restart reads the new best.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "WinMain.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "e2e_harness.h"
#include "platform/bmp_reader.h"
#include "platform/dinput.h"
#include "platform/files.h"
#include "platform/gdi_objects.h"
#include "platform/headless/headless.h"
#include "platform/headless/script.h"
#include "platform/random.h"
#include "play/family_line.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screens/total_save.h"
#include "setup_walk.h"
#include "stage/stage.h"
#include "text/string_chara.h"

namespace hl = plat::headless;

namespace {

constexpr int kConfirm = DIK_RETURN;
constexpr int kFlagTheTotalsLack = 9;
constexpr std::uint32_t kWhite = 0xFFFFFF;

// The totals before the clear: cleared once, best 2 alone and in all.
TotalSaveValues FixtureTotals() {
  TotalSaveValues before;
  before.totalSwitches = {0};
  before.gameCleared = true;
  before.bestClearDifficulty = 2;
  before.bestSoloClearDifficulty = 2;
  return before;
}

// What the clear leaves in the totals file: the saved game's flags merged after flag 0
// (9 is the one the totals lacked), best 5 alone and in all.
const char kTotalsAfter[] =
    "13220460224781836661120804519\r\n"
    "#TOTALSWITCHSTART#\r\n"
    ", -0-9-14-20-21-,\r\n"
    "#TOTALSWITCHEND#\r\n"
    "\r\n"
    "#ENDINGDATASTART#\r\n"
    ", 5, 5,\r\n"
    "#ENDINGDATAEND#\r\n";

Status* PlayerOne(CScreenStage* s) {
  for (Chara* c : s->charas)
    if (c->status->playerNumber == 1) return c->status;
  return nullptr;
}

// The share of the rectangle's pixels equal to the picture doubled, drawn from (0, 0).
double ShareOfDoubled(const hl::Frame& f, const plat::BmpImage& picture, int y0, int y1) {
  int same = 0, all = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = 0; x < 640; ++x) {
      const int px = x / 2, py = y / 2;
      if (px >= picture.width || py >= picture.height) continue;
      ++all;
      same += (f.at(x, y) & 0xFFFFFFu) == picture.pixels[static_cast<std::size_t>(py) * picture.width + px];
    }
  return all ? static_cast<double>(same) / all : 0.0;
}

// The share of pixels of rows [y0, y1) whose channels are `opaque`'s at alpha 191 over the
// near-black fill, give or take two steps.
double ShareAtSceneAlpha(const hl::Frame& dim, const std::vector<std::uint32_t>& opaque, int y0, int y1) {
  int near = 0, all = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = 0; x < 640; ++x) {
      const std::uint32_t o = opaque[static_cast<std::size_t>(y) * 640 + x], d = dim.at(x, y);
      bool ok = true;
      for (int shift : {0, 8, 16}) {
        const int want = (static_cast<int>((o >> shift) & 0xFF) * 191 + 5 * 64) / 255;
        ok = ok && std::abs(static_cast<int>((d >> shift) & 0xFF) - want) <= 2;
      }
      near += ok;
      ++all;
    }
  return all ? static_cast<double>(near) / all : 0.0;
}

// The two closing lines drawn by the field font over the scene surface as it stands, in a
// scratch picture; rows 416-431 and 448-463 of it against the presented frame.
int ClosingRowsDiffer(CScreenStage* s, const hl::Frame& f, const std::string& first, const std::string& second) {
  StringChara* font = StageFieldFont(*s);
  if (!font || !s->endingSceneDC) return -1;
  HDC scratch = CreateCompatibleDC(nullptr);
  HBITMAP picture = CreateBitmap(640, 480, 1, 32, nullptr);
  SelectObject(scratch, picture);
  BitBlt(scratch, 0, 0, 640, 480, s->endingSceneDC, 0, 0, SRCCOPY);
  font->DrawString(scratch, first, 96, 416);
  font->DrawString(scratch, second, 96, 448);
  int differ = 0;
  for (int y0 : {416, 448})
    for (int y = y0; y < y0 + 16; ++y)
      for (int x = 0; x < 640; ++x)
        differ += (reinterpret_cast<const std::uint32_t*>(picture->row(y))[x] & 0xFFFFFFu) != (f.at(x, y) & 0xFFFFFFu);
  DeleteDC(scratch);
  DeleteObject(picture);
  return differ;
}

struct Seen {
  bool saved = false;
  bool loaded = false, walkedIn = false;
  int lowest = -1, solo = -1;
  std::string totalsWritten;
  int cursorWhite = 0;
  std::vector<int> steps;
  double layoutB = 0, layoutBAsStart = 0;
  std::vector<std::uint32_t> opaque;
  double dimmed = 0;
  int castWhite = 0, castWhiteAll = 0;
  int staffWhite = 0;
  int closingDiffer = -1, closingInk = 0;
  bool backAtTitle = false;
  bool everythingFreed = false;
};

// The slot-0 save of a cleared game: a new story played to its first area, then the
// clear, the difficulty, the solo flag and one more story flag set and written by the
// game's own writer.
bool WriteClearedSave() {
  bool saved = false;
  int lastTap = 0, playFrames = 0;
  e2e::RunProgram([&](int frame) {
    CScreenStage* s = g_pScreen;
    if (!s) return;
    if (frame == 5) plat::SeedRand(4);
    if (frame > 6000) hl::RequestClose();
    if (frame < 10) return;
    if (s->screenMode == ScreenModeTitle && frame - lastTap > 6) {
      hl::TapKey(kConfirm);  // "はじめから"
      lastTap = frame;
    }
    e2e::WalkSetUp(s, frame);
    if (s->screenMode == ScreenModeStageStart && s->stageStartStep == 1 && frame - lastTap > 30) {
      hl::TapKey(kConfirm);
      lastTap = frame;
    }
    if (s->screenMode != ScreenModePlay || !PlayerOne(s) || ++playFrames < 30 || saved) return;
    s->storyCleared = 1;
    g_lowestDifficulty = 5;
    g_soloPlay = 1;
    if (s->eventFlags.size() <= kFlagTheTotalsLack) s->eventFlags.resize(kFlagTheTotalsLack + 1, false);
    s->eventFlags[kFlagTheTotalsLack] = true;
    saved = s->stageNo == 0 && s->areaNo == 0 && s->WriteSaveSlot(0);
    hl::RequestClose();
  });
  return saved;
}

// Frames of the roll step the probes look at (the hook sees the state a frame left and
// the picture it presented).
bool Probed(const CScreenStage* s) {
  if (s->screenMode != ScreenModeEnding || s->step < 5) return true;
  if (s->step == 9) return true;
  if (s->step != 12) return false;
  const int lead = s->gambleWait, e = s->endingCount;
  return (lead >= 198 && lead <= 202) || (lead >= 8 && lead <= 12) || (e >= 97 && e <= 101) ||
         (e >= 8297 && e <= 8301) || (e >= 12037 && e <= 12041);
}

}  // namespace

TEST(EndingE2E, ALoadedClearWalksHomeRecordsItsBestAndPlaysToTheClosingLines) {
  e2e::GameFolder folder(VANTORILE_TEST_TMP_DIR "/e2e_ending", e2e::SystemText(1, 0));
  hl::reset();
  ASSERT_TRUE(WriteClearedSave());
  plat::WriteFileAtomic("Datas/TotalSave.txt", BuildTotalSaveText(FixtureTotals()));
  const std::optional<plat::BmpImage> area2 = plat::ReadBmpFile("Stages/Stage0-2.bmp");
  const std::optional<plat::BmpImage> area0 = plat::ReadBmpFile("Stages/Stage0-0.bmp");
  ASSERT_TRUE(area2 && area0);
  hl::reset();

  Seen seen;
  int lastTap = 0, walkFrame = 0, closeAt = 0, choiceFrames = 0, layoutBFrames = 0;
  bool atDoor = false;
  const int result = e2e::RunProgram([&](int frame) {
    CScreenStage* s = g_pScreen;
    if (!s) return;
    if (frame == 5) plat::SeedRand(4);
    if (frame > 30000) hl::RequestClose();
    if (frame < 10) return;
    hl::setKeepingFrames(Probed(s));
    if (closeAt) {
      seen.backAtTitle = s->screenMode == ScreenModeTitle;
      seen.everythingFreed = s->partyCharas.empty() && s->sceneCharas.empty() && !s->endingSceneDC;
      if (frame >= closeAt) hl::RequestClose();
      return;
    }
    const hl::Frame* f = hl::lastFrame();
    // The title stands on "つづきから" with a save there; slot 0, "はい".
    if (!seen.loaded) {
      if ((s->screenMode == ScreenModeTitle || s->screenMode == ScreenModeLoad) && frame - lastTap > 8) {
        const bool onNo = s->screenMode == ScreenModeLoad && s->step == 1 && s->subCursor == 1;
        hl::TapKey(onNo ? DIK_LEFT : kConfirm);
        lastTap = frame;
      }
      if (s->screenMode == ScreenModeGameModeSetup) seen.loaded = s->gameLoaded != 0;
      if (s->screenMode == ScreenModeOpening) hl::RequestClose();  // a new game: the load failed
      return;
    }
    e2e::WalkSetUp(s, frame);
    if (s->screenMode == ScreenModeStageStart && s->stageStartStep == 1 && frame - lastTap > 30) {
      hl::TapKey(kConfirm);
      lastTap = frame;
    }
    // Right along the first area to the home's door, then up and in.
    if (!seen.walkedIn) {
      Status* p1 = PlayerOne(s);
      if (s->screenMode == ScreenModePlay && p1 && s->stageNo == 0 && s->areaNo == 0) {
        if (!walkFrame) {
          walkFrame = frame;
          hl::PressKey(DIK_RIGHT);
        }
        if (!atDoor && p1->areaXMA >= s->stage->shopCol1[0] + 1) {
          atDoor = true;
          hl::ReleaseKey(DIK_RIGHT);
          hl::PressKey(DIK_UP);
        }
        if (frame - walkFrame > 2500) hl::RequestClose();
      }
      if (s->screenMode == ScreenModeEnding) {
        hl::ReleaseKey(DIK_UP);
        hl::ReleaseKey(DIK_RIGHT);
        seen.walkedIn = true;
        seen.lowest = g_lowestDifficulty;
        seen.solo = g_soloPlay;
      }
      return;
    }
    if (s->screenMode != ScreenModeEnding) return;
    if (!s->firstFrame && seen.totalsWritten.empty()) seen.totalsWritten = e2e::ReadFile("Datas/TotalSave.txt");
    if (seen.steps.empty() || seen.steps.back() != s->step) seen.steps.push_back(s->step);

    // The question: "＞" one cell left of "はい" once the row has stood a few frames, then
    // the cursor right and punch: "いいえ".
    if (s->step == 2 && s->talkShown && f && ++choiceFrames > 3 && frame - lastTap > 6) {
      seen.cursorWhite = e2e::CountColour(*f, 192, 448, 208, 464, kWhite);
      hl::TapKey(DIK_RIGHT);
      hl::TapKey(kConfirm);
      lastTap = frame;
    }
    // Layout B: the story's third area from x 0, above the figures.
    if (s->step == 9 && f && ++layoutBFrames == 20) {
      seen.layoutB = ShareOfDoubled(*f, *area2, 0, 200);
      seen.layoutBAsStart = ShareOfDoubled(*f, *area0, 0, 200);
    }
    if (s->step == 12 && f) {
      // The scene opaque in the lead-in, then at 191 of it.
      if (s->gambleWait == 200) seen.opaque = f->pixels;
      if (s->gambleWait == 10 && seen.opaque.size() == f->pixels.size())
        seen.dimmed = ShareAtSceneAlpha(*f, seen.opaque, 0, 200);
      // Roll frame 99: only "出演" stands, in the cast column at (340, 192).
      if (s->endingCount == 100) {
        seen.castWhite = e2e::CountColour(*f, 290, 180, 400, 300, kWhite);
        seen.castWhiteAll = e2e::CountColour(*f, 0, 0, 640, 480, kWhite);
      }
      if (s->endingCount == 8300) seen.staffWhite = e2e::CountColour(*f, 280, 432, 360, 448, kWhite);  // "ＳＴＡＦＦ"
      if (s->endingCount == 12040) {
        seen.closingDiffer = ClosingRowsDiffer(s, *f, "おみごと！　このいきおいでちょむずもひとりでくりあだ！",
                                               "やしゃ・てんぐ・おぼろが　とうじょうするぞ！");
        seen.closingInk = e2e::CountColour(*f, 96, 416, 640, 464, kWhite);
        hl::TapKey(DIK_F1);
        closeAt = frame + 10;
      }
    }
  });
  EXPECT_EQ(result, 0);
  ASSERT_TRUE(seen.loaded) << "slot 0 through the load screen";
  ASSERT_TRUE(seen.walkedIn) << "player 1 walked into the home's door";
  EXPECT_EQ(seen.lowest, 5);
  EXPECT_EQ(seen.solo, 1);
  EXPECT_EQ(seen.totalsWritten, kTotalsAfter);
  EXPECT_GT(seen.cursorWhite, 20) << "\"＞\" at (192, 448)";
  EXPECT_EQ(seen.steps, (std::vector<int>{0, 1, 2, 5, 6, 7, 9, 10, 11, 12}));
  EXPECT_GT(seen.layoutB, 0.8) << "Stage 0-2 from x 0";
  EXPECT_LT(seen.layoutBAsStart, seen.layoutB);
  EXPECT_GT(seen.dimmed, 0.95) << "the scene at 191/255 of its opaque frame";
  EXPECT_GT(seen.castWhite, 20) << "\"出演\"";
  EXPECT_EQ(seen.castWhiteAll, seen.castWhite);
  EXPECT_GT(seen.staffWhite, 0) << "\"ＳＴＡＦＦ\" at (280, 432)";
  EXPECT_EQ(seen.closingDiffer, 0) << "the praise and the unlock message of (2, 5)";
  EXPECT_GT(seen.closingInk, 0);
  EXPECT_TRUE(seen.backAtTitle);
  EXPECT_TRUE(seen.everythingFreed);

  // A restart reads the new best from the totals file.
  g_bestClearDifficulty = 0;
  int restartBest = -1;
  e2e::RunProgram([&](int frame) {
    if (g_pScreen && frame == 20) restartBest = g_bestClearDifficulty;
    if (frame >= 20) hl::RequestClose();
  });
  EXPECT_EQ(restartBest, 5);
}
