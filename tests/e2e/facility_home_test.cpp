// The home base of the real program, headless: player 1 walks from the start of the story
// to the home's door and in, is greeted to the menu, and "なかまをかえる" opens the
// companion selection, whose cancel brings the party back to とらきち's return line.
#include <gtest/gtest.h>

#include <string>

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
#include "screens/facility/home_states.h"
#include "setup_walk.h"
#include "stage/stage.h"
#include "text/speak_chara.h"

namespace hl = plat::headless;

namespace {

constexpr int kPunch = DIK_RETURN;
constexpr int kKick = DIK_RSHIFT;

Status* PlayerOne(CScreenStage* s) {
  for (Chara* c : s->charas)
    if (c->status->playerNumber == 1) return c->status;
  return nullptr;
}

struct Seen {
  bool entered = false, menu = false, selection = false, back = false;
  int facility = -1, backStep = -1;
  std::string enterTrack, selectionTrack, backTrack, backLine;
};

}  // namespace

TEST(FacilityHomeE2E, TheHomeMenuOpensTheCompanionSelectionWhichReturnsWithTheReturnLine) {
  e2e::GameFolder folder(VANTORILE_TEST_TMP_DIR "/e2e_facility_home", e2e::SystemText(1, 0));
  hl::reset();
  Seen seen;
  int phase = 0, phaseFrame = 0;
  const int result = e2e::RunProgram([&](int frame) {
    CScreenStage* s = g_pScreen;
    if (!s) return;
    if (frame == 5) plat::SeedRand(4);
    if (frame == 10) hl::TapKey(kPunch);  // "はじめから"
    e2e::WalkSetUp(s, frame);
    if (frame > 9000) hl::RequestClose();
    Status* p1 = PlayerOne(s);
    const int t = frame - phaseFrame;
    auto next = [&] {
      ++phase;
      phaseFrame = frame;
    };
    switch (phase) {
      case 0:  // in play at the start of the story: walk right to the home's door
        if (s->screenMode != ScreenModePlay || !p1 || s->stageNo != 0 || s->areaNo != 0) break;
        hl::PressKey(DIK_RIGHT);
        next();
        break;
      case 1:
        if (p1 && p1->areaXMA >= s->stage->shopCol1[0] + 1) {
          hl::ReleaseKey(DIK_RIGHT);
          hl::PressKey(DIK_UP);
          next();
        } else if (t > 1500) {
          hl::RequestClose();
        }
        break;
      case 2:  // up to the back wall and in
        if (s->screenMode == ScreenModeFacility) {
          hl::ReleaseKey(DIK_UP);
          seen.entered = true;
          seen.facility = s->facilityId;
          seen.enterTrack = s->pathBuffer;
          next();
        } else if (t > 900) {
          hl::RequestClose();
        }
        break;
      case 3:  // the greeting and the return line, then "なかまをかえる"
        if (t % 8 != 0) break;
        if (s->step == HomeStateMenu && s->cursor == HomeMenuParty) seen.menu = true;
        if (s->screenMode == ScreenModePartySelect) {
          seen.selection = true;
          seen.selectionTrack = s->pathBuffer;
          next();
        } else {
          hl::TapKey(kPunch);
        }
        if (t > 600) hl::RequestClose();
        break;
      case 4:  // the selection's cancel on the first slot goes home
        if (t == 16) hl::TapKey(kKick);
        if (s->screenMode == ScreenModeFacility && !seen.back) {
          seen.back = true;
          seen.backStep = s->step;
          seen.backTrack = s->pathBuffer;
        }
        if (seen.back && s->screenMode == ScreenModeFacility && !s->justOpened && !s->messageWindows.empty()) {
          seen.backLine = s->messageWindows.back()->line1;
          hl::RequestClose();
        }
        if (t > 300) hl::RequestClose();
        break;
      default: break;
    }
  });

  EXPECT_EQ(result, 0);
  ASSERT_TRUE(seen.entered) << "player 1 walked into the home";
  EXPECT_EQ(seen.facility, 0);
  EXPECT_EQ(seen.enterTrack, "Bgms/Map.wav");
  EXPECT_TRUE(seen.menu);
  ASSERT_TRUE(seen.selection);
  EXPECT_EQ(seen.selectionTrack, "Bgms/Menu.wav");
  ASSERT_TRUE(seen.back);
  EXPECT_EQ(seen.backStep, HomeStateWelcomeBack);
  EXPECT_EQ(seen.backTrack, "Bgms/Map.wav");
  EXPECT_EQ(seen.backLine, "とらきち「おかえり");
}
