// A story area in play for the stage start tests: stage 0 area 0 with player 1's fighter,
// the stage music, a sound device and the scenario's done bits.
#pragma once

#include "../bodies/harness_fixture.h"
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
  // Controllers go before the characters they clear the pads of.
  void TearDown() override {
    for (COMAction* a : s->comActions) delete a;
    s->comActions.clear();
    HarnessTest::TearDown();
  }

  harness::SoundRecorder sound;  // a sound device, so that music has a buffer to play
  CScreenStage* s = nullptr;
  Human* player = nullptr;
};
