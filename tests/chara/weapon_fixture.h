// Loose objects without sheets for the object tests, a frame of play without a stage, and
// effect sounds that can be heard.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "../engine/wave_test_data.h"
#include "chara/status.h"
#include "chara/weapon.h"
#include "engine/audio.h"
#include "engine/effect_sound.h"
#include "platform/dsound.h"
#include "platform/headless/script.h"
#include "stage/stage.h"

inline std::unique_ptr<Weapon> MakeWeapon(short kind, short facing = 0, double z = 0) {
  return std::make_unique<Weapon>(nullptr, nullptr, nullptr, nullptr, 15, kind, 100.0, 200.0, z, 0.0, facing);
}

// One frame in the play tick's order, the stage movement left out: the ground stays where
// the test put it.
inline void WeaponFrame(Weapon& w) {
  w.CountDown();
  w.Action();
  w.SetBodyBox();
  w.ApplyForces();
  w.Move();
  w.ChoosePose();
}

// Loads a short wave into the given slots; a slot's first voice tells whether it played.
class WeaponSoundTest : public ::testing::Test {
 protected:
  void Load(std::initializer_list<int> slots) {
    plat::headless::SetManualAudioClock(true);
    ASSERT_EQ(DirectSoundCreate8(nullptr, &g_pDirectSound, nullptr), DS_OK);
    ASSERT_EQ(g_pDirectSound->SetCooperativeLevel(nullptr, DSSCL_PRIORITY), DS_OK);
    std::string path = wavetest::WriteFile("weapon.wav", wavetest::Wave(1, 8, 8000, 800));
    for (int slot : slots) {
      g_effectSounds[slot] = new EffectSound(path.c_str());
      loaded.push_back(slot);
    }
  }
  // Every loaded slot silent again.
  void Fresh() {
    std::string path = wavetest::WriteFile("weapon.wav", wavetest::Wave(1, 8, 8000, 800));
    for (int slot : loaded) {
      delete g_effectSounds[slot];
      g_effectSounds[slot] = new EffectSound(path.c_str());
    }
  }
  void TearDown() override {
    for (int slot : loaded) {
      delete g_effectSounds[slot];
      g_effectSounds[slot] = nullptr;
    }
    if (g_pDirectSound) g_pDirectSound->Release();
    g_pDirectSound = nullptr;
    plat::headless::SetManualAudioClock(false);
  }
  static bool Played(int slot) { return g_effectSounds[slot]->IsBusy(0); }
  static bool PlayedTwice(int slot) { return g_effectSounds[slot]->IsBusy(1); }
  std::vector<int> loaded;
};
