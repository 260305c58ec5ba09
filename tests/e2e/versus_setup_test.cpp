// The versus set-up of the real program, headless, walked with the keyboard from the title.
// Two people: two fighters in two teams, a weapon limit of 3, the snow skill, player 1 on
// the first entrant with a long sword, player 2 confirming on its own keys, the first duel
// stage; the match starts with both people in it and ends when player 1 beats player 2.
// Eight computer fighters: one family's underlings, the easiest difficulty, every pick at
// random; the match runs to its result with every place given once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "chara/chara.h"
#include "chara/human.h"
#include "chara/status.h"
#include "duel_walk.h"
#include "e2e_harness.h"
#include "engine/sound.h"
#include "platform/headless/headless.h"
#include "platform/headless/script.h"
#include "platform/random.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "stage/stage.h"

namespace hl = plat::headless;

namespace {

// Scans the list anew and gives nullptr when nobody carries the number, so callers test the result
// before reading status. The callbacks look their fighters up again each frame and keep no pointer
// between frames.
Chara* PlayerChara(const CScreenStage* s, int n) {
  for (Chara* c : s->charas)
    if (c->status->playerNumber == n) return c;
  return nullptr;
}

// The shipped band colour as it reads in the picture, white, and the second team's marker.
constexpr std::uint32_t kBand = 0x1B3F5F;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kTeamTwoMarker = 0x233BEF;

// Filled in by the frame callback and checked once the program has ended. The defaults are values
// that fail their checks, so a phase that was not reached shows up; the exception is
// markerPixels[0], which is expected to stay 0.
struct TwoPeople {
  bool built = false;
  int sides[2] = {};
  bool ownPads = false;
  short wanted = 0;
  bool snow = false;
  bool limit = false;
  std::string musicAt63;
  bool settingsChanged = false, handicapChanged = false;
  int bandPixels = 0, markerPixels[2] = {}, whitePixels[2] = {}, randomPixels = 0;
  bool result = false;
  int placeOfTwo = -1;
};

}  // namespace

// The callback works in phases: it drives the walk through title and set-up, takes its readings on
// the first frame of play, then steers player 1 by key until the result screen, and asks for the
// close there. playFrame, -1 until the match starts, separates the phases.
TEST(VersusSetUp, TwoPeopleSetUpAMatchAndFightIt) {
  e2e::GameFolder folder(VANTORILE_TEST_TMP_DIR "/e2e_versus_two", e2e::SystemText(1, 0));
  // Both files are read before the program runs, so a difference at the first frame of play shows
  // that the set-up rewrote them.
  const std::string settingsBefore = e2e::ReadFile("Datas/duelsetting.txt");
  const std::string handicapBefore = e2e::ReadFile("Datas/duelhandi.txt");
  hl::reset();
  e2e::DuelWalk walk;
  walk.weaponLimit = 3;
  walk.skills = {0};
  // This 1 is the walk's choice, not the number the fighter receives: wantedWeapon is expected to
  // be 12.
  walk.weapons = {1};
  TwoPeople seen;
  int playFrame = -1;
  int lastStep = -1;
  const int result = e2e::RunProgram([&](int frame) {
    CScreenStage* s = g_pScreen;
    if (!s) return;
    // A fixed seed at a fixed frame keeps the random numbers the same from run to run.
    if (frame == 5) plat::SeedRand(7);
    const hl::Frame* picture = hl::lastFrame();
    if (s->screenMode == ScreenModeDuelSetup && picture) {
      // The picture of the page drawn in the frame before.
      if (lastStep == DuelPageCharaSelect && seen.bandPixels == 0) {
        // Counting repeats on each frame of this page until the band is found, so one early
        // picture without it does not settle the result. Marker and white counts are overwritten
        // along with it and belong to the same picture.
        seen.bandPixels = e2e::CountColour(*picture, 300, 30, 340, 50, kBand);
        for (int k = 0; k < 2; ++k) {
          // One 64 by 64 area for each entrant, 96 pixels apart: k = 0 covers y 48 to 112, k = 1
          // covers y 144 to 208.
          seen.whitePixels[k] = e2e::CountColour(*picture, 32, 48 + 96 * k, 96, 112 + 96 * k, kWhite);
          seen.markerPixels[k] = e2e::CountColour(*picture, 32, 48 + 96 * k, 96, 112 + 96 * k, kTeamTwoMarker);
        }
      }
      if (lastStep == DuelPageStageSelect && seen.randomPixels == 0)
        seen.randomPixels = e2e::CountColour(*picture, 32, 128, 160, 144, kWhite);
    }
    if (s->screenMode == ScreenModeDuelSetup) {
      // Stored after the picture checks above, so that on the next call it still names the page
      // which that picture shows. Moving it up would pair the new page with the old picture.
      lastStep = s->step;
      // The cursor must be known before Step runs, since the walk uses it on this page.
      if (s->step == DuelPageStageSelect) walk.stageCursor = e2e::FirstDuelStageCursor(*s);
      walk.Step(s, frame);
      return;
    }
    // titleDone keeps a play mode seen before the walk has finished with the title from being
    // taken for the match.
    if (s->screenMode == ScreenModePlay && playFrame < 0 && walk.titleDone) {
      playFrame = frame;
      Chara* one = PlayerChara(s, 1);
      Chara* two = PlayerChara(s, 2);
      // Both pointers are tested first; the readings below dereference them, so a failed build
      // closes the program here and is reported by the assertion after the run.
      seen.built = one && two && s->duelStageIsDuel && s->stageNo == 0;
      if (!seen.built) return hl::RequestClose();
      seen.sides[0] = one->status->side;
      seen.sides[1] = two->status->side;
      // Player 1 must hold the first input slot and player 2 the second, which proves that they do
      // not share one.
      seen.ownPads = one->inputconvert == s->inputs[0] && two->inputconvert == s->inputs[1];
      seen.wanted = one->status->wantedWeapon;
      seen.snow = one->status->skillSnow && two->status->skillSnow;
      seen.limit = g_weaponLimit == 3;
      seen.settingsChanged = e2e::ReadFile("Datas/duelsetting.txt") != settingsBefore;
      seen.handicapChanged = e2e::ReadFile("Datas/duelhandi.txt") != handicapBefore;
      return;
    }
    // Set-up frames have already returned above, so this drives the walk through the remaining
    // screens before the match.
    if (playFrame < 0) {
      walk.Step(s, frame);
      return;
    }
    if (s->screenMode == ScreenModePlay) {
      // Keeps the path from the first frame on which the countdown is at 0 and music exists; later
      // frames leave it alone.
      if (s->duelCountdown == 0 && s->music && seen.musicAt63.empty()) seen.musicAt63 = s->music->path;
      Chara* one = PlayerChara(s, 1);
      Chara* two = PlayerChara(s, 2);
      if (!one || !two) return;
      // Player 2 is all but beaten; player 1 walks up to it and punches.
      if (s->duelCountdown == 0 && two->status->life > 1) two->status->life = 1;
      const double gap = two->status->x - one->status->x;
      // Putting player 1 on the same y and z leaves x as the one distance to close, so left and
      // right are enough to reach the opponent.
      one->status->y = two->status->y;
      one->status->z = two->status->z;
      // A gap of 100 releases left and holds right; a gap of -60 does the reverse. The opposite
      // key is let go first because the fighters can change sides. At 40 or less both are released
      // and the punching starts.
      if (std::abs(gap) > 40) {
        hl::ReleaseKey(gap > 0 ? DIK_LEFT : DIK_RIGHT);
        hl::PressKey(gap > 0 ? DIK_RIGHT : DIK_LEFT);
      } else {
        hl::ReleaseKey(DIK_LEFT);
        hl::ReleaseKey(DIK_RIGHT);
        // A tap every eighth frame gives separate presses; a key held down would give a single
        // push edge.
        if (frame % 8 == 0) hl::TapKey(DIK_RETURN);
      }
      // Ends a fight that drags on; seen.result then stays false and the test fails instead of
      // hanging.
      if (frame > playFrame + 3000) hl::RequestClose();
      return;
    }
    if (s->screenMode == ScreenModeDuelResult && !seen.result) {
      seen.result = true;
      if (Chara* two = PlayerChara(s, 2)) seen.placeOfTwo = two->status->place;
      hl::RequestClose();
    }
    // Frames that get this far come after the start of the match and belong to neither set-up nor
    // play, so this limit ends a run stuck on such a screen.
    if (frame > 20000) hl::RequestClose();
  });
  EXPECT_EQ(result, 0);
  // Stops here on failure, because the values checked below were not collected without a built
  // match.
  ASSERT_TRUE(seen.built) << "no match on the first duel stage was built";
  EXPECT_EQ(seen.sides[0], 1);
  EXPECT_EQ(seen.sides[1], 2);
  EXPECT_TRUE(seen.ownPads);
  EXPECT_EQ(seen.wanted, 12);
  EXPECT_TRUE(seen.snow);
  EXPECT_TRUE(seen.limit);
  EXPECT_TRUE(seen.settingsChanged);
  EXPECT_TRUE(seen.handicapChanged);
  EXPECT_NE(seen.musicAt63.find("Duel0"), std::string::npos) << seen.musicAt63;
  EXPECT_GT(seen.bandPixels, 0);
  // The first team's marker is white, the second's blue.
  EXPECT_GT(seen.whitePixels[0], 0);
  EXPECT_GT(seen.markerPixels[1], 0);
  EXPECT_EQ(seen.markerPixels[0], 0);
  EXPECT_GT(seen.randomPixels, 0);
  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.placeOfTwo, 2);
}

// The walk sets up the match, and from the first frame of play the callback sends no more input.
// It samples the side markers during the countdown, watches the positions on every frame of play
// and collects the places on the result screen.
TEST(VersusSetUp, EightComputerFightersPlayToTheResult) {
  e2e::GameFolder folder(VANTORILE_TEST_TMP_DIR "/e2e_versus_eight", e2e::SystemText(1, 0));
  hl::reset();
  e2e::DuelWalk walk;
  walk.familyZero = true;
  walk.fighters = 8;
  walk.players = 0;
  walk.teams = 8;
  walk.difficulty = 0;
  walk.randomAll = true;
  int playFrame = -1;
  int resultFrame = -1;
  std::string breach;
  // A multiset keeps duplicates: a place given twice counts 2 and a skipped one counts 0, where a
  // plain set would hide the repeat.
  std::multiset<int> places;
  int markers[8] = {};
  const int result = e2e::RunProgram([&](int frame) {
    CScreenStage* s = g_pScreen;
    if (!s) return;
    if (frame == 5) plat::SeedRand(3);
    if (s->screenMode == ScreenModePlay && playFrame < 0 && walk.titleDone) playFrame = frame;
    if (playFrame < 0) return walk.Step(s, frame);
    if (s->screenMode == ScreenModePlay && s->duelCountdown == 30) {
      const hl::Frame* f = hl::lastFrame();
      for (const Chara* c : s->charas) {
        const Status& st = *c->status;
        // The type test must come before the cast to Human, and the side range keeps markers[side
        // - 1] within its eight entries.
        if (st.charaType != CharaTypeHuman || st.side < 1 || st.side > 8 || !f) continue;
        const Human* h = static_cast<const Human*>(c);
        RGBQUAD q{};
        SideMarkerColor(st.side, q);
        // Packs the colour as 0xRRGGBB to match the picture's pixels: red 0x23, green 0x3B and
        // blue 0xEF give 0x233BEF.
        const std::uint32_t want = (std::uint32_t{q.rgbRed} << 16) | (std::uint32_t{q.rgbGreen} << 8) | q.rgbBlue;
        // Assigned, not added up: eight fighters in eight teams leave one body for each side. If
        // the countdown shows 30 on several frames, the last count stands.
        markers[st.side - 1] = e2e::CountColour(*f, h->bodyScreenX, h->bodyScreenY, h->bodyScreenX + 2 * c->bodyWidth,
                                                h->bodyScreenY + 2 * c->bodyHeight, want);
      }
    }
    if (s->screenMode == ScreenModePlay) {
      for (const Chara* c : s->charas) {
        const Status& st = *c->status;
        // breach keeps the first failure, so the message names the frame where the trouble began.
        if (breach.empty() && (!std::isfinite(st.x) || !std::isfinite(st.y) || !std::isfinite(st.z)))
          breach = "a position is not a number at frame " + std::to_string(frame);
      }
      // Past this limit the program closes with resultFrame still -1, which the assertion below
      // reports as a missing result.
      if (frame > playFrame + 6000) hl::RequestClose();
      return;
    }
    if (s->screenMode == ScreenModeDuelResult && resultFrame < 0) {
      resultFrame = frame;
      for (const Chara* c : s->charas)
        if (c->status->charaType == CharaTypeHuman) places.insert(c->status->place);
      hl::RequestClose();
    }
  });
  EXPECT_EQ(result, 0);
  ASSERT_GT(playFrame, 0) << "the set-up never reached play";
  ASSERT_GT(resultFrame, 0) << "no result within 6000 frames";
  EXPECT_TRUE(breach.empty()) << breach;
  // Eight fighters and places 1 to 8, each found once, rule out both ties and gaps.
  for (int place = 1; place <= 8; ++place) EXPECT_EQ(places.count(place), 1u) << "place " << place;
  for (int side = 1; side <= 8; ++side) EXPECT_GT(markers[side - 1], 0) << "side " << side << "'s marker on its body";
}
