// A story area with one enemy family standing in it, for the encounter and the talk of
// a family battle; the screen's own lists hold everything the steps make.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "engine/sound.h"
#include "platform/random.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "stage/stage.h"
#include "story/family.h"
#include "support/body_harness.h"
#include "support/sound_recorder.h"
#include "text/speak_chara.h"

// The talk lists of a family type: members, roles and the TalkCode columns that the
// battle reads.
struct FamilySetup {
  std::vector<std::int16_t> members = {3};
  std::vector<std::uint8_t> roles = {0};
  int familyRow = -1;
  std::vector<int> victory = {}, first = {}, choice = {}, second = {}, yes = {}, no = {};
  int choiceKind = 0;
  int process = -1;
};

class FamilyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::SeedRand(11);
    g_duelActive = false;
    g_difficulty = 3;
    sounds = new harness::SoundRecorder();
    h = new harness::BodyHarness();
    ASSERT_TRUE(h->LoadStage(0, 0, false, ""));
    s = h->screen;
    s->stageNo = 0;
    s->areaNo = 0;
    s->playerNum = 1;
    s->enemyAppearance = 3;
    s->henchmenTotal = 0;
    s->cameraX = 0;
    s->warpLock = 0;
    s->mainCharas = {0, 2, 4, 5};
    s->screenMode = ScreenModePlay;
  }
  void TearDown() override {
    // Controllers go before their fighters, which the harness frees with the stage.
    for (COMAction* c : s->comActions) delete c;
    s->comActions.clear();
    ClearWindows();
    delete h;
    delete sounds;
    g_difficulty = 0;
  }

  Family* AddFamily(const FamilySetup& u) {
    auto* f = new Family(0, u.members, u.roles, 0, u.familyRow, {}, "", {}, 0, {}, {}, u.victory, u.first, u.choice,
                         u.second, u.choiceKind, {}, u.yes, u.no, nullptr, nullptr, 0, u.process);
    f->stage = 0;
    f->area = 0;
    s->families.push_back(f);
    return f;
  }

  // The stage and battle music, the stage's playing as play leaves it.
  void StartMusic() {
    s->music = new Sound("Bgms/Stage0.wav", "Bgms/Stage0.txt");
    s->battleMusic = new Sound("Bgms/Boss0.wav", "Bgms/Boss0.txt");
    s->music->Play(true);
  }

  // Fighters of the enemy side, in list order.
  std::vector<Status*> Enemies() const {
    std::vector<Status*> out;
    for (Chara* c : s->charas)
      if (c->status->side < 0) out.push_back(c->status);
    return out;
  }

  // Takes the enemy of `side` out with its controller, as the removal step would.
  void Remove(short side) {
    auto& coms = s->comActions;
    for (std::size_t i = coms.size(); i-- > 0;)
      if (coms[i]->chara->status->side == side) {
        delete coms[i];
        coms.erase(coms.begin() + static_cast<long>(i));
      }
    auto& cs = s->charas;
    for (std::size_t i = cs.size(); i-- > 0;)
      if (cs[i]->status->side == side) {
        delete cs[i];
        cs.erase(cs.begin() + static_cast<long>(i));
      }
  }
  void RemoveEnemies() {
    while (!Enemies().empty()) Remove(Enemies().front()->side);
  }

  // The HUD would show and drop the lines said; here they go at once.
  void ClearWindows() {
    for (SpeakChara* w : s->messageWindows) delete w;
    s->messageWindows.clear();
  }
  // One tick of the encounter step with the message box emptied after it.
  void Tick() {
    s->RunFamilyEncounters();
    ClearWindows();
  }

  harness::SoundRecorder* sounds = nullptr;
  harness::BodyHarness* h = nullptr;
  CScreenStage* s = nullptr;
};
