// A story area in play for the stage start tests: stage 0 area 0 with player 1's fighter,
// the stage music, a sound device and the scenario's done bits.
#pragma once

#include <algorithm>

#include "../bodies/harness_fixture.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "engine/sound.h"
#include "screen/screen_stage.h"
#include "support/sound_recorder.h"

class PlayerInArea : public HarnessTest {
 protected:
  void SetUp() override {
    HarnessTest::SetUp();
    s = h->screen;
    ASSERT_TRUE(h->LoadStage(0, 0, false, ""));
    harness::FighterSetup one;
    one.player = true;
    player = h->AddFighter(one);
    ASSERT_NE(player, nullptr);
    s->processDone.assign(s->processKinds.size(), false);
    s->music = new Sound("Bgms/Stage0.wav", "Bgms/Stage0.txt");
  }
  // A character that must leave the stage is named so and missed by that name: one made
  // after it may be given its address.
  static void MarkLeaving(Chara& c) { c.status->name = kLeaving; }
  bool LeavingOnStage() const {
    return std::any_of(s->charas.begin(), s->charas.end(), [](const Chara* c) { return c->status->name == kLeaving; });
  }
  // Controllers go before the characters they clear the pads of.
  void TearDown() override {
    for (COMAction* a : s->comActions) delete a;
    s->comActions.clear();
    HarnessTest::TearDown();
  }

  static constexpr const char* kLeaving = "(leaves with the old area)";
  harness::SoundRecorder sound;  // a sound device, so that music has a buffer to play
  CScreenStage* s = nullptr;
  Human* player = nullptr;
};
