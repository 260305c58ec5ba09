// A player's way across the modes, headless: a versus match, its result, "はじめから" back
// to the versus set-up, B to the title, a new story (the opening skipped, a name typed on
// the name entry), play, a save from the pause menu, F1, a short look into versus and B
// again, "つづきから" with the saved slot (player 2 moving its cursor), the set-up and play.
// The versus set-up leaves for the title with no player counted; every screen after it must
// still answer player 1's keys, and the load screen every player's. Each key is checked
// for its answer, and a step that waits too long ends the walk.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chara/chara.h"
#include "chara/status.h"
#include "duel_walk.h"
#include "e2e_harness.h"
#include "platform/dinput.h"
#include "platform/headless/headless.h"
#include "platform/headless/script.h"
#include "platform/random.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screens/save/slot_list.h"
#include "screens/versus/duel_setup.h"
#include "setup_walk.h"

namespace hl = plat::headless;

namespace {

constexpr int kSelect = DIK_BACK;  // player 1's Select
constexpr int kP2Up = DIK_W, kP2Down = DIK_Z;

Status* Player(const CScreenStage* s, int n) {
  for (Chara* c : s->charas)
    if (c->status->playerNumber == n) return c->status;
  return nullptr;
}

// One step of the walk: `run` is called every frame until it answers true; a step that
// has not ended within `budget` frames stops the walk.
struct Step {
  std::string name;
  std::function<bool(CScreenStage*)> run;
  int budget;
};

}  // namespace

TEST(CrossModeWalk, EveryScreenAnswersPlayerOneAfterAVersusVisit) {
  e2e::GameFolder folder(VANTORILE_TEST_TMP_DIR "/e2e_cross_mode_walk", e2e::SystemText(1, 0));
  hl::reset();
  e2e::DuelWalk walk;
  std::vector<Step> steps;
  std::size_t next = 0;
  int frameNow = 0, lastTap = -100, stepStart = 0, since = 0;
  std::string stalled;
  int titlePlayersAfterVersus = -1, titlePlayersBeforeLoad = -1;
  std::string typedName;
  bool saved = false, loaded = false, twoHidden = false;

  const auto add = [&](std::string name, std::function<bool(CScreenStage*)> run, int budget = 300) {
    steps.push_back({std::move(name), std::move(run), budget});
  };
  // A tap once `ready` holds (at most every sixth frame), then the step waits for `answered`.
  const auto press = [&](std::string name, int key, std::function<bool(CScreenStage*)> ready,
                         std::function<bool(CScreenStage*)> answered) {
    auto tapped = std::make_shared<bool>(false);
    add(std::move(name), [&, key, ready, answered, tapped](CScreenStage* s) {
      if (!*tapped) {
        if (frameNow - lastTap < 6 || !ready(s)) return false;
        hl::TapKey(key);
        lastTap = frameNow;
        *tapped = true;
        return false;
      }
      if (!answered(s)) return false;
      *tapped = false;
      return true;
    });
  };
  const auto always = [](CScreenStage*) { return true; };
  const auto titleCursor = [](CScreenStage* s) { return s->cursor; };
  const auto inMode = [](int mode) { return [mode](CScreenStage* s) { return s->screenMode == mode; }; };
  // Taps up or down until `value` is `target`, each tap answered by a move.
  const auto steer = [&](std::string name, std::function<int(CScreenStage*)> value, int target) {
    auto before = std::make_shared<int>(-1000);
    add(std::move(name), [&, value, target, before](CScreenStage* s) {
      const int now = value(s);
      if (now == target) return true;
      if (*before != -1000 && now == *before) return false;  // the last tap not answered yet
      if (frameNow - lastTap < 6) return false;
      hl::TapKey(now > target ? DIK_UP : DIK_DOWN);
      *before = now;
      lastTap = frameNow;
      return false;
    });
  };
  const auto playFor = [&](int frames) {
    add(
        "play",
        [&, frames](CScreenStage* s) {
          if (s->screenMode == ScreenModeStageStart && s->stageStartStep == 1 && frameNow - lastTap > 30) {
            hl::TapKey(e2e::kP1A);  // a key sends the intro card away
            lastTap = frameNow;
          }
          return s->screenMode == ScreenModePlay && Player(s, 1) && since >= frames;
        },
        1500);
  };
  const auto storySetUp = [&]() {
    add(
        "story set-up",
        [&](CScreenStage* s) {
          e2e::WalkSetUp(s, frameNow);
          return s->screenMode != ScreenModeGameModeSetup;
        },
        600);
  };

  // The versus match: the set-up walked to a battle of two, player 2 knocked out.
  add(
      "versus set-up",
      [&](CScreenStage* s) {
        if (s->screenMode == ScreenModeDuelSetup && s->step == DuelPageStageSelect)
          walk.stageCursor = e2e::FirstDuelStageCursor(*s);
        walk.Step(s, frameNow);
        return walk.titleDone && s->screenMode == ScreenModePlay && Player(s, 2);
      },
      2000);
  add("versus fight", [&](CScreenStage* s) {
    Status* two = Player(s, 2);
    if (s->screenMode != ScreenModePlay || s->duelCountdown > 0 || since < 20 || !two) return false;
    two->life = 0;
    two->defeated = true;
    return true;
  });
  add(
      "result menu", [](CScreenStage* s) { return s->screenMode == ScreenModeDuelResult && s->duelCountdown <= 0; },
      2000);
  add("result menu shown", [&](CScreenStage*) { return since >= 20; });
  add("to はじめから", [&](CScreenStage* s) {
    if (s->cursor == 3) return true;
    if (frameNow - lastTap >= 6) {
      hl::TapKey(e2e::kP1Up);
      lastTap = frameNow;
    }
    return false;
  });
  press("はじめから", e2e::kP1A, always,
        [](CScreenStage* s) { return s->screenMode == ScreenModeDuelSetup && s->step == DuelPageKind; });
  press("B to the title", e2e::kP1B, always, [&](CScreenStage* s) {
    if (s->screenMode != ScreenModeTitle) return false;
    titlePlayersAfterVersus = s->playerNum;
    return true;
  });

  // The story: "はじめから", the opening skipped, the name entry from the set-up's first page.
  steer("title cursor", titleCursor, 0);
  press("title はじめから", e2e::kP1A, always, inMode(ScreenModeOpening));
  add(
      "opening skipped",
      [&](CScreenStage* s) {
        e2e::SkipOpening(s, frameNow);
        return s->screenMode == ScreenModeGameModeSetup;
      },
      1500);
  press("Select: name entry", kSelect, always, inMode(ScreenModeNameEntry));
  add("figure walked in", [](CScreenStage* s) { return s->step == 1; });
  auto namePos = std::make_shared<int>(0);
  press(
      "A: あ", e2e::kP1A, [namePos](CScreenStage* s) { return (*namePos = s->namePos, true); },
      [namePos](CScreenStage* s) { return s->namePos != *namePos; });
  auto column = std::make_shared<int>(0);
  press(
      "right", e2e::kP1Right, [column](CScreenStage* s) { return (*column = s->subCursor, true); },
      [column](CScreenStage* s) { return s->subCursor != *column; });
  press(
      "A: い", e2e::kP1A, [namePos](CScreenStage* s) { return (*namePos = s->namePos, true); },
      [namePos](CScreenStage* s) { return s->namePos != *namePos; });
  press("Start: name done", e2e::kP1Start, always, [&](CScreenStage* s) {
    if (s->screenMode != ScreenModeGameModeSetup) return false;
    if (!s->partyCharas.empty()) typedName = s->partyCharas[0]->status->name;
    return true;
  });
  storySetUp();
  playFor(30);

  // A save from the pause menu into slot 0, then F1.
  press("Start: pause", e2e::kP1Start, always, inMode(ScreenModePause));
  add("pause panel in", [&](CScreenStage*) { return since >= 50; });
  press("down: きろく", e2e::kP1Down, always, [](CScreenStage* s) { return s->pauseLine == 1; });
  press("A: save screen", e2e::kP1A, always, inMode(ScreenModeSave));
  press("A: slot 0", e2e::kP1A, always, [](CScreenStage* s) { return s->step != SaveStepChooseSlot; });
  press("left: きろくする", e2e::kP1Left, always, [](CScreenStage* s) { return s->subCursor == 0; });
  press("A: saved", e2e::kP1A, always, [&](CScreenStage*) {
    saved = std::filesystem::exists("Datas/Save0.txt");
    return saved;
  });
  press("B: pause menu", e2e::kP1B, always, inMode(ScreenModePause));
  press("F1", DIK_F1, always, inMode(ScreenModeTitle));

  // Into versus and straight back: no player counted again.
  steer("title cursor", titleCursor, 2);
  press("かちぬきはたしあい", e2e::kP1A, always,
        [](CScreenStage* s) { return s->screenMode == ScreenModeDuelSetup && s->step == DuelPageKind; });
  press("B to the title", e2e::kP1B, always, [&](CScreenStage* s) {
    if (s->screenMode != ScreenModeTitle) return false;
    titlePlayersBeforeLoad = s->playerNum;
    return true;
  });

  // "つづきから": slot 0 loaded, the set-up, play.
  steer("title cursor", titleCursor, 1);
  press("つづきから", e2e::kP1A, always, inMode(ScreenModeLoad));
  add("slots read", [&](CScreenStage*) { return since >= 4; });
  // Player 2 drives the list while player 1 shows nothing; player 1 holding left hides
  // player 2's presses.
  press("2P down", kP2Down, always, [](CScreenStage* s) { return s->saveSlot == 1; });
  add("1P holds left", [&](CScreenStage* s) {
    if (since == 1) hl::PressKey(e2e::kP1Left);
    if (since == 4) {
      hl::TapKey(e2e::kP2A);
      hl::TapKey(kP2Up);
      lastTap = frameNow;
    }
    if (since < 10) return false;
    hl::ReleaseKey(e2e::kP1Left);
    twoHidden = s->step == SaveStepChooseSlot && s->saveSlot == 1;
    return true;
  });
  press("2P up", kP2Up, always, [](CScreenStage* s) { return s->saveSlot == 0; });
  press("A: slot 0", e2e::kP1A, always, [](CScreenStage* s) { return s->step != SaveStepChooseSlot; });
  press("left: ろーどする", e2e::kP1Left, always, [](CScreenStage* s) { return s->subCursor == 0; });
  press("A: loaded", e2e::kP1A, always, [&](CScreenStage* s) {
    loaded = s->screenMode == ScreenModeGameModeSetup && s->gameLoaded != 0;
    return loaded;
  });
  storySetUp();
  playFor(30);
  press("Start: pause again", e2e::kP1Start, always, inMode(ScreenModePause));

  const int result = e2e::RunProgram([&](int frame) {
    frameNow = frame;
    CScreenStage* s = g_pScreen;
    if (!s) return;
    if (frame == 5) plat::SeedRand(7);
    if (frame < 10) return;
    ++since;
    if (next < steps.size()) {
      if (steps[next].run(s)) {
        ++next;
        stepStart = frame;
        since = 0;
      } else if (frame - stepStart > steps[next].budget) {
        stalled = steps[next].name + " (mode " + std::to_string(s->screenMode) + ", step " + std::to_string(s->step) +
                  ", sequence " + std::to_string(s->sequenceCount) + ")";
        next = steps.size() + 1;
      }
    }
    if (next >= steps.size()) hl::RequestClose();
  });

  EXPECT_EQ(result, 0);
  EXPECT_EQ(stalled, "") << "no answer to the keys of this step";
  EXPECT_EQ(next, steps.size());
  // The walk did cross the state the fault needs.
  EXPECT_EQ(titlePlayersAfterVersus, 0);
  EXPECT_EQ(titlePlayersBeforeLoad, 0);
  EXPECT_EQ(typedName.substr(0, 4), "あい");
  EXPECT_TRUE(twoHidden) << "player 1's held left hides player 2's presses on the load screen";
  EXPECT_TRUE(saved);
  EXPECT_TRUE(loaded);
}
