// A fighter that knows every technique, run frame by frame through one technique, with
// every effect-sound slot loaded so a test can read which slots a frame played.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../engine/wave_test_data.h"
#include "chara/human.h"
#include "chara/human_action.h"
#include "chara/human_construct_fixture.h"
#include "chara/status.h"
#include "engine/audio.h"
#include "engine/effect_sound.h"
#include "engine/inputconvert.h"
#include "platform/dsound.h"
#include "platform/headless/script.h"

class Technique0to25Test : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::headless::SetManualAudioClock(true);
    ASSERT_EQ(DirectSoundCreate8(nullptr, &g_pDirectSound, nullptr), DS_OK);
    ASSERT_EQ(g_pDirectSound->SetCooperativeLevel(nullptr, DSSCL_PRIORITY), DS_OK);
    std::string path = wavetest::WriteFile("slot.wav", wavetest::Wave(1, 8, 8000, 8000));
    for (EffectSound*& slot : g_effectSounds) slot = new EffectSound(path.c_str());
    s.facing = 1;
  }
  void TearDown() override {
    fighter.reset();
    for (EffectSound*& slot : g_effectSounds) {
      delete slot;
      slot = nullptr;
    }
    g_pDirectSound->Release();
    g_pDirectSound = nullptr;
    plat::headless::SetManualAudioClock(false);
  }

  // The start row, then the epilogue's store of the attackType.
  bool Start(short attackType) {
    bool ours = TechniqueStartRow0to25(h, attackType);
    s.attackType = attackType;
    return ours;
  }
  // One frame of the current technique's timeline.
  bool Frame() { return TechniqueFrame0to25(h); }
  // The next frame's countdown: the count one step toward 0, the one-frame flags cleared.
  void CountDown() {
    if (s.count > 0)
      --s.count;
    else if (s.count < 0)
      ++s.count;
    s.actionStart = false;
    s.hitThisFrame = false;
  }
  // A frame and the countdown of the next.
  void Step() {
    Frame();
    CountDown();
  }
  // The slots that played since the last call; their voices are stopped.
  std::vector<int> Played() {
    std::vector<int> slots;
    for (int slot = 0; slot < EffectSoundSlots; ++slot) {
      EffectSound* sound = g_effectSounds[slot];
      bool busy = false;
      for (int v = 0; v < EffectSoundVoices; ++v) {
        busy = busy || sound->IsBusy(v);
        if (sound->voices[v]) sound->voices[v]->Stop();
      }
      if (busy) slots.push_back(slot);
    }
    return slots;
  }
  int Hits() const { return static_cast<int>(h.hitSpheres.size()); }
  int Guards() const { return static_cast<int>(h.guardSpheres.size()); }

  std::unique_ptr<Human> fighter{MakeFighter()};
  Human& h = *fighter;
  Status& s = *h.status;
  Inputconvert& pad = *h.inputconvert;
};
