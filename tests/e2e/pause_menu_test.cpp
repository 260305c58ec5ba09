// The pause menu of the real program, headless: from story play Start slides the panel
// in, each entry is opened and left, every screen shows its mark (the belongings, tactics
// and settings screens their backdrop, band, title and choices too), Back visits the map, and Start resumes play with
// its music.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "WinMain.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "e2e_harness.h"
#include "engine/sound.h"
#include "platform/dinput.h"
#include "platform/headless/headless.h"
#include "platform/headless/script.h"
#include "platform/random.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "setup_walk.h"
#include "story/special_effects.h"

namespace hl = plat::headless;

namespace {

// Runs the whole game from the first menu into story play, pauses it, and walks every entry of the
// pause menu with scripted key taps. A list of steps is built before the program starts; the frame
// hook then runs one step every six frames, and steps that look at a picture store counts in
// locals that the expectations read after the program has ended. The order of the steps matters,
// because the menu cursor stays on the entry just left, and the effects, flags and techniques some
// screens show are switched on by an earlier step.
constexpr int kStart = DIK_SPACE;     // player 1's Start
constexpr int kBack = DIK_RSHIFT;     // kick
constexpr int kConfirm = DIK_RETURN;  // punch

// Returns null while no character of player 1 is on the stage. The pause is pressed only after
// this has found one, so the later steps use the result directly.
Chara* PlayerOne(CScreenStage* s) {
  for (Chara* c : s->charas)
    if (c->status->playerNumber == 1) return c;
  return nullptr;
}

// Pixels that differ between two pictures in the rectangle.
int Changed(const hl::Frame& a, const hl::Frame& b, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += (a.at(x, y) & 0xFFFFFFu) != (b.at(x, y) & 0xFFFFFFu) ? 1 : 0;
  return n;
}

// The zeros double as "not looked at": a probe that never got a picture keeps corner 0, which
// fails against 0x050505.
struct MenuProbe {
  std::uint32_t corner = 0, band = 0;
  int titleWhite = 0;
  int markWhite = 0, markGrey = 0;
};

// The title box is 16x16 at y 96 and both mark boxes are 64x16 on the row markY. The white and
// grey boxes differ only in x, so a current choice and the list it belongs to can be checked
// apart.
MenuProbe Probe(const hl::Frame& f, int titleX, int markX, int markY, int greyX) {
  MenuProbe p;
  p.corner = f.at(0, 0) & 0xFFFFFFu;
  p.band = f.at(2, 84) & 0xFFFFFFu;
  p.titleWhite = e2e::CountColour(f, titleX, 96, titleX + 16, 112, 0xFFFFFFu);
  p.markWhite = e2e::CountColour(f, markX, markY, markX + 64, markY + 16, 0xFFFFFFu);
  p.markGrey = e2e::CountColour(f, greyX, markY, greyX + 64, markY + 16, 0x757575u);
  return p;
}

}  // namespace

TEST(PauseMenuE2E, StartOpensThePanelEachEntryOpensAndLeavesAndStartResumes) {
  e2e::GameFolder folder(VANTORILE_TEST_TMP_DIR "/e2e_pause_menu", e2e::SystemText(1, 0));
  hl::reset();
  int introFrames = 0, playFrames = 0, pauseAt = 0, t = 0;
  hl::Frame beforePause;
  int labelsChanged = 0, line1Changed = 0;
  MenuProbe items, tactics, settings;
  int loweredDigit = 0, percent = 0, greyTechnique = 0, effectLabel = 0, reviveRow = 0, reviveEntries = 0;
  // Starts at -1, which no expectation accepts, so a step that never ran shows up.
  int difficultyAfterRight = -1;
  std::set<int> modesSeen;
  bool resumed = false, musicPlaying = false;
  std::string resumedTrack;

  // The script after the pause: one key every six frames, probes between.
  std::vector<std::function<void(CScreenStage*)>> plan;
  // The key is captured by value because the step runs long after this call has returned.
  auto key = [&](int dik) { plan.push_back([dik](CScreenStage*) { hl::TapKey(dik); }); };
  // Each empty step holds the script back six frames, so wait(1) puts twelve frames instead of six
  // between opening a screen and looking at it.
  auto wait = [&](int n) {
    for (int i = 0; i < n; ++i) plan.push_back([](CScreenStage*) {});
  };
  // The cursor is expected on the belongings when the panel opens. From there the script goes
  // right along the upper row to the effects, down to revive, then left along the lower row to
  // save.
  key(kConfirm);  // items
  wait(1);
  plan.push_back([&](CScreenStage*) {
    if (const hl::Frame* f = hl::lastFrame()) items = Probe(*f, 160, 160, 144, 0);
    hl::TapKey(kBack);
  });
  // The effects the marks need, and technique 0 learnt but switched off.
  plan.push_back([&](CScreenStage* s) {
    // The lists may be shorter than the slots written here, so they are grown first; entries
    // already there keep their values.
    if (s->effects.size() < EffectSlotCount) s->effects.resize(EffectSlotCount, ToggleNone);
    s->effects[EffectStatusDown] = ToggleOn;
    s->effects[EffectMapCursor] = ToggleOn;
    s->effects[EffectFamilyRevival] = ToggleOn;
    if (s->eventFlags.size() < 2) s->eventFlags.resize(2, false);
    // The first family's process is done and its flag set: it can be brought back.
    if (s->processDone.empty()) s->processDone.resize(s->processKinds.size(), false);
    s->processDone[0] = true;
    s->eventFlags[1] = true;
    Status& st = *PlayerOne(s)->status;
    // ToggleOff in both arrays makes the technique known but inactive, which the techniques screen
    // draws in grey.
    st.techniques[0] = st.learnedTechniques[0] = ToggleOff;
    hl::TapKey(DIK_RIGHT);
  });
  key(kConfirm);  // status
  // Relies on EffectStatusDown, switched on by the step before the status screen was opened.
  key(DIK_LEFT);  // lowers punch by one
  plan.push_back([&](CScreenStage*) {
    if (const hl::Frame* f = hl::lastFrame()) loweredDigit = e2e::CountColour(*f, 256, 160, 288, 176, 0xFFBFB3u);
    hl::TapKey(kBack);
  });
  key(DIK_RIGHT);
  key(kConfirm);  // allot
  plan.push_back([&](CScreenStage*) {
    if (const hl::Frame* f = hl::lastFrame()) percent = e2e::CountColour(*f, 512, 336, 528, 352, 0xFFFFFFu);
    // This screen is left with Start, where the others are left with Back.
    hl::TapKey(kStart);
  });
  key(DIK_RIGHT);
  key(kConfirm);  // techniques
  plan.push_back([&](CScreenStage*) {
    if (const hl::Frame* f = hl::lastFrame()) greyTechnique = e2e::CountColour(*f, 24, 128, 120, 144, 0x757575u);
    hl::TapKey(kBack);
  });
  key(DIK_RIGHT);
  key(kConfirm);  // effects
  plan.push_back([&](CScreenStage*) {
    if (const hl::Frame* f = hl::lastFrame()) effectLabel = e2e::CountColour(*f, 160, 128, 288, 144, 0xFFFFFFu);
    hl::TapKey(kBack);
  });
  key(DIK_DOWN);
  key(kConfirm);  // revive
  plan.push_back([&](CScreenStage* s) {
    if (const hl::Frame* f = hl::lastFrame()) reviveRow = e2e::CountColour(*f, 48, 128, 96, 144, 0xFFFFFFu);
    // Read while the screen is still open, before the flag that allowed the revival is taken back.
    reviveEntries = static_cast<int>(s->reviveList.size());
    s->eventFlags[1] = false;
    hl::TapKey(kBack);
  });
  key(DIK_LEFT);
  key(kConfirm);  // game mode
  key(kBack);     // changes nothing
  key(DIK_LEFT);
  key(kConfirm);  // settings
  wait(1);
  plan.push_back([&](CScreenStage*) {
    if (const hl::Frame* f = hl::lastFrame()) settings = Probe(*f, 256, 288, 128, 0);
    hl::TapKey(DIK_RIGHT);
  });
  plan.push_back([&](CScreenStage*) {
    // Read one step after the tap, once the screen has handled it; the left tap then restores the
    // value, so 3 goes to 4 and back to 3.
    difficultyAfterRight = g_difficulty;
    hl::TapKey(DIK_LEFT);
  });
  key(kBack);
  key(DIK_LEFT);
  key(kConfirm);  // tactics
  wait(1);
  plan.push_back([&](CScreenStage*) {
    // The white box starts at x 16 + 112 * 5 = 576, the sixth column, and the grey one at x 16,
    // the first.
    if (const hl::Frame* f = hl::lastFrame()) tactics = Probe(*f, 192, 16 + 112 * 5, 192, 16);
    hl::TapKey(kBack);
  });
  key(DIK_LEFT);
  key(kConfirm);  // save
  key(kBack);     // out of the save screen
  // Back on the menu itself, with no entry open, leads to the map.
  key(kBack);     // the map
  key(kBack);     // and out of it, without travelling
  key(kStart);

  const int result = e2e::RunProgram([&](int frame) {
    CScreenStage* s = g_pScreen;
    if (!s) return;
    if (frame == 5) plat::SeedRand(4);
    if (frame == 10) hl::TapKey(kConfirm);  // "はじめから"
    e2e::WalkSetUp(s, frame);
    if (s->screenMode == ScreenModeStageStart && s->stageStartStep == 1 && ++introFrames == 30) hl::TapKey(kConfirm);
    // The count stops the pause from coming before 30 frames of play, and pauseAt being set keeps
    // this from running twice.
    if (!pauseAt && s->screenMode == ScreenModePlay && PlayerOne(s) && ++playFrames == 30) {
      // The party's controller of player 1, as the party set-up gives every member one.
      if (s->partyComActions.empty())
        s->partyComActions.push_back(
            new COMAction(PlayerOne(s), s->stage, nullptr, nullptr, "", std::vector<short>(8, 0)));
      hl::TapKey(kStart);
      pauseAt = frame;
    }
    if (pauseAt && frame > pauseAt) {
      // Recorded on every frame, so screens that no step looks at, such as save, game mode and the
      // map, are still known to have opened.
      modesSeen.insert(s->screenMode);
      t = frame - pauseAt;
      // Copied, because it is compared with a picture 42 frames later, when the panel has slid in.
      if (t == 3)
        if (const hl::Frame* f = hl::lastFrame()) beforePause = *f;  // frozen play, the panel still out
      if (t == 45) {
        if (const hl::Frame* f = hl::lastFrame()) {
          labelsChanged = Changed(beforePause, *f, 32, 416, 96, 432) + Changed(beforePause, *f, 480, 416, 528, 432);
          line1Changed = Changed(beforePause, *f, 32, 448, 80, 464) + Changed(beforePause, *f, 368, 448, 464, 464);
        }
      }
      // Step 0 runs at t 50 and step 1 at t 56. For t 45 to 49 the division also gives 0, hence
      // the separate check that t has reached 50.
      const int step = (t - 50) / 6;
      if (t >= 50 && (t - 50) % 6 == 0 && step < static_cast<int>(plan.size())) plan[static_cast<std::size_t>(step)](s);
      // Three slots after the last step: with 38 steps, the final Start is tapped at t 272 and
      // play is looked at at t 290.
      if (step == static_cast<int>(plan.size()) + 2 && (t - 50) % 6 == 0) {
        resumed = s->screenMode == ScreenModePlay;
        musicPlaying = s->music && s->music->IsPlaying();
        resumedTrack = s->pathBuffer;
        hl::RequestClose();
      }
    }
    // Ends a run that got stuck; what was not reached then fails below.
    if (frame > 6000) hl::RequestClose();
  });

  EXPECT_EQ(result, 0);
  ASSERT_GT(pauseAt, 0) << "story play was reached";
  EXPECT_GT(labelsChanged, 20) << "the upper labels stand at x 32-480, y 416";
  EXPECT_GT(line1Changed, 20) << "the lower labels stand at y 448";
  for (int mode :
       {ScreenModeItems, ScreenModeStatus, ScreenModeAllot, ScreenModeTechniques, ScreenModeEffects, ScreenModeRevive,
        ScreenModeGameModeChange, ScreenModeSettings, ScreenModeTactics, ScreenModeSave, ScreenModeMap})
    EXPECT_TRUE(modesSeen.count(mode)) << mode;
  EXPECT_GT(loweredDigit, 0) << "the lowered punch in the lowered colour";
  EXPECT_GT(percent, 0) << "the \"％\" of the points left";
  EXPECT_GT(greyTechnique, 0) << "technique 0 switched off, in grey";
  EXPECT_GT(effectLabel, 0) << "the map cursor's label, owned and on";
  EXPECT_GT(reviveRow, 0) << "the leader of the beaten family";
  // Only the first family was marked as done by the script.
  EXPECT_EQ(reviveEntries, 1);

  EXPECT_EQ(items.corner, 0x050505u);
  EXPECT_EQ(items.band, 0x1B3F5Fu);
  EXPECT_GT(items.titleWhite, 0);
  EXPECT_GT(items.markWhite, 0) << "the first row of the belongings";

  EXPECT_EQ(settings.corner, 0x050505u);
  EXPECT_EQ(settings.band, 0x1B3F5Fu);  // red 27, green 63, blue 95
  EXPECT_GT(settings.titleWhite, 0);
  EXPECT_GT(settings.markWhite, 0) << "the difficulty's current choice";
  EXPECT_GT(settings.markGrey, 0) << "the list of choices";
  EXPECT_EQ(difficultyAfterRight, 4);
  EXPECT_EQ(g_difficulty, 3);

  EXPECT_EQ(tactics.corner, 0x050505u);
  EXPECT_EQ(tactics.band, 0x1B3F5Fu);
  EXPECT_GT(tactics.titleWhite, 0);
  EXPECT_GT(tactics.markWhite, 0) << "the chosen \"まかせる\" in white";
  EXPECT_GT(tactics.markGrey, 0) << "over the grey list";

  EXPECT_TRUE(resumed);
  EXPECT_TRUE(musicPlaying);
  EXPECT_EQ(resumedTrack, "Bgms/Stage0.wav");
}
