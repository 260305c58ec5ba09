// The result screen of the real program, headless, after a versus set-up walked with the
// keyboard. A battle of two people: the menu box over the last picture, "つづける" puts
// both back on their stand points for a second match, whose result opens on the same
// entry; "はじめから" goes back to the kind page reset, B to the title, and F1 there does
// no harm. A one-round series that player 1 loses ends on its final results, and punch
// leads back to the kind page with the series' counters cleared.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "chara/chara.h"
#include "chara/status.h"
#include "duel_walk.h"
#include "e2e_harness.h"
#include "engine/sound.h"
#include "platform/dinput.h"
#include "platform/headless/headless.h"
#include "platform/headless/script.h"
#include "platform/random.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screens/versus/duel_setup.h"

namespace hl = plat::headless;

namespace {

// Null when nobody on the screen has number n. The set-up walk uses that to tell whether the
// fighters exist yet, so callers must check before writing through it.
Status* Player(const CScreenStage* s, int n) {
  for (Chara* c : s->charas)
    if (c->status->playerNumber == n) return c->status;
  return nullptr;
}

// The presented picture's colour at (x, y), or 0 without a picture.
std::uint32_t Shown(int x, int y) {
  const hl::Frame* f = hl::lastFrame();
  // The top byte is masked off so that the result compares directly with a 0xRRGGBB constant.
  return f ? f->at(x, y) & 0xFFFFFFu : 0;
}

enum Phase { Walk, Fight, Result, Rematch, Fight2, Result2, Kind, AfterF1, Done };

// What the run saw, checked only after the program has ended. The -1 defaults match none of the
// expected values, so a phase that was never reached shows up as a failed expectation.
struct Battle {
  std::uint32_t edge = 0, fill = 0;
  std::vector<double> standX, rematchX;
  bool fullLife = false, placesCleared = false;
  int countdown = -1;
  int cursorAtSecond = -1;
  int page = -1, weaponLimit = -1, difficulty = -1;
  std::string music;
  int titleCursor = -1, duelActive = -1;
  int modeAfterF1 = 0;
};

}  // namespace

TEST(DuelResultRun, ABattleRematchesThenStartsOverAndLeavesForTheTitle) {
  e2e::GameFolder folder(VANTORILE_TEST_TMP_DIR "/e2e_duel_result", e2e::SystemText(1, 0));
  hl::reset();
  e2e::DuelWalk walk;
  Battle seen;
  Phase phase = Walk;
  int since = 0;
  // Resetting the count here means `since` is 1 on the first frame a new phase handles, because it
  // is raised before the switch.
  const auto next = [&](Phase p) {
    phase = p;
    since = 0;
  };
  // Player 2 goes down where it stands once the countdown is over.
  const auto knockOut = [&](CScreenStage* s) {
    Status* two = Player(s, 2);
    // Each test must pass before anything is written: play on screen, countdown run out, 20 frames
    // in the phase and player 2 present. Until then it returns false and the phase simply tries
    // again next frame.
    if (s->screenMode != ScreenModePlay || s->duelCountdown > 0 || since < 20 || !two) return false;
    two->life = 0;
    two->defeated = true;
    return true;
  };
  const int result = e2e::RunProgram([&](int frame) {
    CScreenStage* s = g_pScreen;
    if (!s) return;
    ++since;
    switch (phase) {
      case Walk:
        if (frame == 5) plat::SeedRand(11);
        // This has to come before Step, which may confirm the stage in this same frame. With the
        // default cursor 0 it would take the random entry.
        if (s->screenMode == ScreenModeDuelSetup && s->step == DuelPageStageSelect)
          walk.stageCursor = e2e::FirstDuelStageCursor(*s);
        walk.Step(s, frame);
        if (walk.titleDone && s->screenMode == ScreenModePlay && Player(s, 2)) {
          // Positions are kept in the order of `charas`. The rematch collects them the same way,
          // and the two lists are compared index by index.
          for (Chara* c : s->charas)
            if (c->status->charaType == CharaTypeHuman) seen.standX.push_back(c->status->x);
          next(Fight);
        }
        break;
      case Fight:
        if (knockOut(s)) next(Result);
        break;
      case Result:  // the menu, its cursor brought to "つづける"
        // Acting on every fourth frame only gives a tapped key time to move the cursor before it
        // is read again.
        if (s->screenMode != ScreenModeDuelResult || s->duelCountdown > 0 || since % 4 != 0) break;
        // An edge of 0 means not sampled yet, so the first try is at frame 252 and a missing
        // picture is retried four frames later. No key goes out before the sample, so the menu is
        // still up when it is taken.
        if (seen.edge == 0 && since > 250) {
          seen.edge = Shown(160, 160);
          seen.fill = Shown(470, 310);
        }
        if (seen.edge == 0) break;
        // Taps one step and returns true while the cursor is off entry 0: from 2 it takes two Ups
        // on two passes, and the third pass confirms.
        if (e2e::DuelWalk::Toward(s->cursor, 0, e2e::kP1Down, e2e::kP1Up)) break;
        hl::TapKey(e2e::kP1A);
        next(Rematch);
        break;
      case Rematch:
        if (s->screenMode != ScreenModePlay) {
          // The mode may take some frames to change after the confirm. Past 20 the run gives up,
          // and the empty rematchX then fails its size check.
          if (since > 20) next(Done);
          break;
        }
        // Read on the first play frame seen, before the countdown has run far below its start.
        seen.countdown = s->duelCountdown;
        seen.fullLife = seen.placesCleared = true;
        for (Chara* c : s->charas) {
          const Status& st = *c->status;
          if (st.charaType != CharaTypeHuman) continue;
          seen.rematchX.push_back(st.x);
          seen.fullLife = seen.fullLife && st.life == st.lifeMax && !st.defeated;
          seen.placesCleared = seen.placesCleared && st.place == 0;
        }
        next(Fight2);
        break;
      case Fight2:
        if (knockOut(s)) next(Result2);
        break;
      case Result2:  // up from "つづける" to "はじめから"
        if (s->screenMode != ScreenModeDuelResult || s->duelCountdown > 0 || since % 4 != 0) break;
        // Stored once, before the first Up is tapped, so it holds the entry the menu opened on and
        // not one the script moved to.
        if (seen.cursorAtSecond < 0) seen.cursorAtSecond = s->cursor;
        if (s->cursor != 3) {
          hl::TapKey(e2e::kP1Up);
          break;
        }
        hl::TapKey(e2e::kP1A);
        next(Kind);
        break;
      case Kind:
        // A page of -1 means the set-up has not come back yet. Once it has, the count restarts, so
        // B is tapped eight frames after the page appeared.
        if (seen.page < 0) {
          if (s->screenMode == ScreenModeDuelSetup) {
            seen.page = s->step;
            seen.weaponLimit = g_weaponLimit;
            seen.difficulty = g_difficulty;
            seen.music = s->music ? s->music->path : "";
            since = 0;
          } else if (since > 30) {
            next(Done);
          }
          break;
        }
        if (since == 8) hl::TapKey(e2e::kP1B);
        if (since > 8 && s->screenMode == ScreenModeTitle) {
          seen.titleCursor = s->cursor;
          seen.duelActive = g_duelActive;
          hl::TapKey(DIK_F1);
          // This also resets `since`, which keeps the 60-frame limit below from overriding the new
          // phase.
          next(AfterF1);
        }
        if (since > 60) next(Done);
        break;
      case AfterF1:
        if (since == 4) {
          seen.modeAfterF1 = s->screenMode;
          next(Done);
        }
        break;
      case Done: hl::RequestClose(); break;
    }
    if (frame > 6000) hl::RequestClose();
  });

  EXPECT_EQ(result, 0);
  EXPECT_EQ(seen.edge, 0x050505u);
  EXPECT_EQ(seen.fill, 0x1B3F5Fu);
  // The sizes are asserted, not just expected, because the loop below indexes both lists up to 1.
  ASSERT_EQ(seen.standX.size(), 2u);
  ASSERT_EQ(seen.rematchX.size(), 2u);
  for (std::size_t k = 0; k < 2; ++k) EXPECT_NEAR(seen.rematchX[k], seen.standX[k], 0.5) << "stand point " << k;
  EXPECT_TRUE(seen.fullLife);
  EXPECT_TRUE(seen.placesCleared);
  EXPECT_NEAR(seen.countdown, 63, 1);  // 64 from the frame that confirmed
  EXPECT_EQ(seen.cursorAtSecond, 0);
  EXPECT_EQ(seen.page, DuelPageKind);
  EXPECT_EQ(seen.weaponLimit, 6);
  EXPECT_EQ(seen.difficulty, 3);
  EXPECT_EQ(seen.music, "Bgms/Opening.txt");
  EXPECT_EQ(seen.titleCursor, 2);
  EXPECT_EQ(seen.duelActive, 0);
  EXPECT_EQ(seen.modeAfterF1, ScreenModeTitle);
}

// No phase list here: playFrame and resultFrame, both -1 at first, mark how far the run has come,
// and each stage returns early until the next one begins.
TEST(DuelResultRun, AOneRoundSeriesEndsOnItsFinalResultsAndPunchStartsOver) {
  e2e::GameFolder folder(VANTORILE_TEST_TMP_DIR "/e2e_duel_series", e2e::SystemText(1, 0));
  hl::reset();
  e2e::DuelWalk walk;
  // The walk confirms the round-count page without changing it, so the series has the page's
  // starting count, which finalResults checks to be 1.
  walk.kind = DuelKindContinuous;
  walk.fighters = 1;
  walk.players = 1;
  int playFrame = -1, resultFrame = -1;
  bool finalResults = false;
  std::uint32_t edge = 0;
  int page = -1, matches = -1, round = -1;
  bool scoresEmpty = false;
  const int result = e2e::RunProgram([&](int frame) {
    CScreenStage* s = g_pScreen;
    if (!s) return;
    if (frame == 5) plat::SeedRand(5);
    if (playFrame < 0) {
      if (s->screenMode == ScreenModeDuelSetup && s->step == DuelPageStageSelect)
        walk.stageCursor = e2e::FirstDuelStageCursor(*s);
      walk.Step(s, frame);
      if (walk.titleDone && s->screenMode == ScreenModePlay) playFrame = frame;
      return;
    }
    if (s->screenMode == ScreenModePlay) {
      // Player 1 stands idle and is beaten.
      Status* one = Player(s, 1);
      // The 90 frames are counted from the first play frame. The writes repeat harmlessly each
      // frame until the screen leaves play.
      if (one && s->duelCountdown <= 0 && frame > playFrame + 90) {
        one->life = 0;
        one->defeated = true;
      }
      if (frame > playFrame + 2000) hl::RequestClose();
      return;
    }
    if (s->screenMode == ScreenModeDuelResult && s->duelCountdown <= 0) {
      if (resultFrame < 0) {
        resultFrame = frame;
        // Taken once, on the first result frame past the countdown: round 1 of 1 means that the
        // series is over.
        finalResults = s->duelRoundNo == s->duelMatchNum && s->duelMatchNum == 1;
      }
      // An exact match, so the picture is sampled and punch tapped just once, eight frames after
      // the result was ready.
      if (frame == resultFrame + 8) {
        edge = Shown(300, 432);  // the series panel reaches down to 432
        hl::TapKey(e2e::kP1A);
      }
      return;
    }
    // The page check limits this to the first set-up frame after the result, before any further
    // key could change the counters.
    if (resultFrame > 0 && s->screenMode == ScreenModeDuelSetup && page < 0) {
      page = s->step;
      matches = s->duelMatchNum;
      round = s->duelRoundNo;
      scoresEmpty = s->duelScores.empty();
      hl::RequestClose();
    }
    if (frame > 8000) hl::RequestClose();
  });
  EXPECT_EQ(result, 0);
  // These two come first so that a run that stalled names the stage it missed.
  ASSERT_GT(playFrame, 0) << "the set-up never reached play";
  ASSERT_GT(resultFrame, 0) << "no result";
  EXPECT_TRUE(finalResults);
  EXPECT_EQ(edge, 0x050505u);
  EXPECT_EQ(page, DuelPageKind);
  EXPECT_EQ(matches, 0);
  EXPECT_EQ(round, 0);
  EXPECT_TRUE(scoresEmpty);
}
