// A story from the title to a saved game and back, headless: "はじめから", the set-up with
// a new name, play, a save into slot 0, F1, "つづきから" with slot 0, the same set-up, play
// and a save into slot 1. Both files hold the same game, byte for byte.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "WinMain.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "e2e_harness.h"
#include "platform/dinput.h"
#include "platform/headless/headless.h"
#include "platform/headless/script.h"
#include "platform/random.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screens/total_save.h"
#include "setup_walk.h"
#include "story/party.h"

namespace hl = plat::headless;

namespace {

constexpr int kStart = DIK_SPACE;
constexpr int kBack = DIK_RSHIFT;
constexpr int kConfirm = DIK_RETURN;
constexpr int kSelect = DIK_BACK;

// Null until player 1's fighter is on the stage, so the walk can also use it to ask whether play
// has really begun.
Chara* PlayerOne(CScreenStage* s) {
  for (Chara* c : s->charas)
    if (c->status->playerNumber == 1) return c;
  return nullptr;
}

// One step of the walk: run every frame until it answers true.
using Step = std::function<bool(CScreenStage*)>;

// Filled by the steps while the program runs, checked once it has ended. A read that finds no
// frame or no party leaves the default, such as -1 for the cursor and the money, which then fails
// its check.
struct Seen {
  std::uint32_t gridColour = 0;
  int nameWhite = 0;
  std::string newName;       // while it is typed: padded to five glyphs
  std::string finishedName;  // back on the set-up: the blanks at its end trimmed
  std::uint32_t saveBand = 0;
  int savedNameWhite = 0, lineWhite = 0;
  bool save0Written = false;
  int titleCursor = -1;
  bool loaded = false;
  std::vector<int> namingList;
  std::string loadedName;
  int loadedMoney = -1;
  bool save1Written = false;
};

}  // namespace

TEST(StorySaveE2E, ANamedStorySavedLoadedAndSavedAgainGivesTheSameFile) {
  e2e::GameFolder folder(VANTORILE_TEST_TMP_DIR "/e2e_story_save", e2e::SystemText(1, 0));
  hl::reset();
  Seen seen;
  std::vector<Step> steps;
  // The step now waited on; it moves on only when that step answers true, so at the end it tells
  // how far the walk came.
  std::size_t next = 0;
  int lastTap = 0, frameNow = 0, playFrames = 0, waitFrames = 0;

  // A tap at most every sixth frame, once `ready` holds.
  auto tapWhen = [&](std::function<bool(CScreenStage*)> ready, int key) {
    // `ready` and `key` are copied because the step runs long after this call has returned; the
    // rest are the test's own locals, which outlive the run.
    steps.push_back([&, ready, key](CScreenStage* s) {
      // After a tap at frame 100 the next can fall at 106. A screen that is not ready costs no
      // tap: the step is asked again next frame.
      if (frameNow - lastTap < 6 || !ready(s)) return false;
      hl::TapKey(key);
      lastTap = frameNow;
      return true;
    });
  };
  auto tap = [&](int key) { tapWhen([](CScreenStage*) { return true; }, key); };
  auto in = [](int mode) { return [mode](CScreenStage* s) { return s->screenMode == mode; }; };
  auto waitFor = [&](int n) {
    // One counter serves every wait, since steps run one at a time; it goes back to zero here so
    // that the next wait counts its full number.
    steps.push_back([&, n](CScreenStage*) { return ++waitFrames >= n ? (waitFrames = 0, true) : false; });
  };
  // The set-up once it shows: one player, no companion, the first column, "ＯＫ".
  auto walkSetUp = [&]() {
    // Without this wait the next step would end at once on any other screen, because it takes
    // leaving the set-up as its sign of success.
    steps.push_back([](CScreenStage* s) { return s->screenMode == ScreenModeGameModeSetup; });
    steps.push_back([&](CScreenStage* s) {
      e2e::WalkSetUp(s, frameNow);
      return s->screenMode != ScreenModeGameModeSetup;
    });
  };
  auto playThenPause = [&]() {
    steps.push_back([&](CScreenStage* s) {
      // The card stands before play, so it is dealt with ahead of the play check below. The 30
      // frames between taps keep the key from being sent again on every frame of the card.
      if (s->screenMode == ScreenModeStageStart && s->stageStartStep == 1 && frameNow - lastTap > 30) {
        hl::TapKey(kConfirm);  // a key sends the intro card away
        lastTap = frameNow;
      }
      if (s->screenMode != ScreenModePlay || !PlayerOne(s)) return false;
      if (++playFrames < 30) return false;
      playFrames = 0;
      return true;
    });
    tap(kStart);
    waitFor(50);
    tap(DIK_DOWN);  // "きろく"
    tap(kConfirm);
  };

  tapWhen([](CScreenStage* s) { return s->screenMode == ScreenModeTitle; }, kConfirm);  // "はじめから"
  // Nothing skips the opening in this walk: the step waits until the set-up shows, then opens the
  // name entry from it.
  tapWhen(in(ScreenModeGameModeSetup), kSelect);
  tapWhen([](CScreenStage* s) { return s->screenMode == ScreenModeNameEntry && s->step == 1; }, kConfirm);  // "あ"
  tap(DIK_RIGHT);
  tap(kConfirm);  // "い"
  steps.push_back([&](CScreenStage* s) {
    // Two frames on from the tap, so that the picture read below can already show the second
    // glyph.
    if (frameNow - lastTap < 2) return false;
    if (const hl::Frame* f = hl::lastFrame()) {
      seen.gridColour = f->at(8, 88) & 0xFFFFFFu;
      seen.nameWhite = e2e::CountColour(*f, 272, 144, 304, 160, 0xFFFFFFu);  // "あい"
      hl::writePng(*f, (folder.dir() / "name_entry.png").string());
    }
    if (!s->partyCharas.empty()) seen.newName = s->partyCharas[0]->status->name;
    return true;
  });
  tap(kStart);
  // Read before the set-up is walked, to catch the name as the name entry left it.
  steps.push_back([&](CScreenStage* s) {
    if (s->screenMode != ScreenModeGameModeSetup) return false;
    if (!s->partyCharas.empty()) seen.finishedName = s->partyCharas[0]->status->name;
    return true;
  });
  walkSetUp();
  playThenPause();
  tapWhen(in(ScreenModeSave), kConfirm);  // slot 0
  tap(DIK_LEFT);                          // "きろくする"
  tap(kConfirm);
  waitFor(20);
  steps.push_back([&](CScreenStage*) {
    // A relative path: it is found only while the current folder is the game's. After the run the
    // files are read through `folder.dir()`.
    seen.save0Written = std::filesystem::exists("Datas/Save0.txt");
    if (const hl::Frame* f = hl::lastFrame()) {
      seen.saveBand = f->at(2, 84) & 0xFFFFFFu;
      seen.savedNameWhite = e2e::CountColour(*f, 32, 176, 112, 192, 0xFFFFFFu);
      seen.lineWhite = e2e::CountColour(*f, 96, 416, 400, 432, 0xFFFFFFu);
      hl::writePng(*f, (folder.dir() / "saved.png").string());
    }
    return true;
  });
  tap(kBack);
  tapWhen(in(ScreenModePause), DIK_F1);
  steps.push_back([&](CScreenStage* s) {
    // With F1 tapped at frame 500, the cursor is read from 504 and the confirm below falls at 506
    // at the earliest, so the cursor is seen before it is used.
    if (s->screenMode != ScreenModeTitle || frameNow - lastTap < 4) return false;
    seen.titleCursor = s->cursor;
    return true;
  });
  tap(kConfirm);                          // "つづきから"
  tapWhen(in(ScreenModeLoad), kConfirm);  // slot 0
  tap(DIK_LEFT);
  tap(kConfirm);
  // What the file gave back is noted here, before the second set-up and play can change it.
  steps.push_back([&](CScreenStage* s) {
    if (s->screenMode != ScreenModeGameModeSetup) return false;
    seen.loaded = s->gameLoaded != 0;
    seen.namingList = s->namingList;
    if (!s->partyCharas.empty()) seen.loadedName = s->partyCharas[0]->status->name;
    if (!s->parties.empty()) seen.loadedMoney = s->parties[0]->money;
    return true;
  });
  walkSetUp();
  playThenPause();
  // One Down from the first slot; the walk counts on the screen opening there again.
  tapWhen(in(ScreenModeSave), DIK_DOWN);  // slot 1
  tap(kConfirm);
  tap(DIK_LEFT);
  tap(kConfirm);
  waitFor(10);
  steps.push_back([&](CScreenStage*) {
    seen.save1Written = std::filesystem::exists("Datas/Save1.txt");
    hl::RequestClose();
    return true;
  });

  const int result = e2e::RunProgram([&](int frame) {
    frameNow = frame;
    CScreenStage* s = g_pScreen;
    if (!s) return;
    if (frame == 5) plat::SeedRand(4);
    if (frame < 10) return;
    // At most one step a frame. The bound matters after the last step, as frames may still come
    // once the close is asked for.
    if (next < steps.size() && steps[next](s)) ++next;
    // A walk that is stuck ends here instead of running on, and the check of `next` then names the
    // step.
    if (frame > 9000) hl::RequestClose();
  });

  EXPECT_EQ(result, 0);
  ASSERT_EQ(next, steps.size()) << "the walk stopped at step " << next;
  // A glyph takes two bytes in these names, so the first four bytes are the two typed glyphs
  // without the padding.
  EXPECT_EQ(seen.newName.substr(0, 4), "あい");
  EXPECT_GT(seen.nameWhite, 20) << "the new name at (272, 144)";
  EXPECT_EQ(seen.gridColour, 0x24305Cu) << "the keyboard picture over the band at (8, 88)";
  EXPECT_TRUE(seen.save0Written);
  EXPECT_EQ(seen.saveBand, 0x1B3F5Fu);
  EXPECT_GT(seen.savedNameWhite, 0) << "the saved name in slot 0's summary";
  EXPECT_GT(seen.lineWhite, 0) << "\"ばっちり　きろくしました\"";
  EXPECT_EQ(seen.titleCursor, 1) << "a save puts the title on \"つづきから\"";
  EXPECT_TRUE(seen.loaded);
  EXPECT_EQ(seen.namingList, (std::vector<int>{0, 1, 2, 3}));
  // Trimming only cuts the end: ten bytes typed and padded, four left for "あい", which must match
  // the start of the longer name.
  EXPECT_EQ(seen.finishedName, seen.newName.substr(0, seen.finishedName.size()));
  EXPECT_NE(seen.finishedName.substr(seen.finishedName.size() - 2), "　");
  EXPECT_EQ(seen.loadedName, seen.finishedName);
  EXPECT_EQ(seen.loadedMoney, 200);
  ASSERT_TRUE(seen.save1Written);

  const std::string save0 = e2e::ReadFile(folder.dir() / "Datas/Save0.txt");
  const std::string save1 = e2e::ReadFile(folder.dir() / "Datas/Save1.txt");
  EXPECT_EQ(save0, save1);
  // Looking through the first file is enough when both are equal. In "a\r\n" the line feed at byte
  // 2 needs the carriage return at byte 1.
  for (std::size_t i = 0; i < save0.size(); ++i) {
    if (save0[i] == '\n') {
      ASSERT_TRUE(i > 0 && save0[i - 1] == '\r') << "a lone line feed at byte " << i;
    }
  }
  TotalSaveRead totals = LoadTotalSave((folder.dir() / TotalSavePath).string());
  EXPECT_EQ(totals.status, TotalSaveStatus::kLoaded);
  ASSERT_FALSE(totals.values.totalSwitches.empty());
  EXPECT_EQ(totals.values.totalSwitches[0], 0);
}
