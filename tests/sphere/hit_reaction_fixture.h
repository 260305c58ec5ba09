// Struck characters for the reaction tests: bare records of fighters and objects, a box
// of an owner that lands one hit, and every effect-sound slot loaded so a test can see
// which sounds a hit played.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../engine/wave_test_data.h"
#include "chara/status.h"
#include "engine/audio.h"
#include "engine/effect_sound.h"
#include "platform/dsound.h"
#include "platform/headless/script.h"
#include "platform/random.h"
#include "sphere/hit_sphere.h"

// A fighter with every stat `stat` and the technique and learn-by-use lists of a Human.
inline Status ReactionFighter(short stat = 10) {
  Status s;
  s.charaType = CharaTypeHuman;
  s.punch = s.kick = s.weapon = s.weaponThrow = s.speed = s.spring = s.defense = s.toughness = stat;
  s.spirit = s.spiritMax = s.life = s.lifeMax = stat;
  s.stunThreshold = 1000;
  s.techniques.assign(180, 0);
  s.learnedTechniques.assign(180, 0);
  s.specialPoint.assign(36, 0);
  return s;
}

inline Status ReactionObject(short kind) {
  Status s;
  s.charaType = kind;
  return s;
}

// One landed hit of a fresh box of `owner` with the given attack power.
inline void LandHit(Status& owner, Status& target, double attackPower = 0) {
  HitSphere box(&owner);
  box.attackPower = attackPower;
  box.ApplyReaction(&target);
}

// The seed whose first draw gives the coin `coin` (1: the draw is 16384 or more).
inline void SeedCoin(int coin) {
  for (unsigned seed = 1;; ++seed) {
    plat::SeedRand(seed);
    int v = plat::Rand();
    if ((v >= 16384) == (coin == 1)) {
      plat::SeedRand(seed);
      return;
    }
  }
}

class ReactionSounds : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::headless::SetManualAudioClock(true);
    ASSERT_EQ(DirectSoundCreate8(nullptr, &g_pDirectSound, nullptr), DS_OK);
    ASSERT_EQ(g_pDirectSound->SetCooperativeLevel(nullptr, DSSCL_PRIORITY), DS_OK);
    std::string path = wavetest::WriteFile("hit.wav", wavetest::Wave(1, 8, 8000, 800));
    for (int slot = 0; slot < EffectSoundSlots; ++slot) g_effectSounds[slot] = new EffectSound(path.c_str());
  }
  void TearDown() override {
    for (EffectSound*& sound : g_effectSounds) {
      delete sound;
      sound = nullptr;
    }
    g_pDirectSound->Release();
    g_pDirectSound = nullptr;
    plat::headless::SetManualAudioClock(false);
  }
  // The slots that sound now; the call stops them for the next hit.
  static std::vector<int> Played() {
    std::vector<int> slots;
    for (int slot = 0; slot < EffectSoundSlots; ++slot) {
      if (g_effectSounds[slot]->IsBusy(0)) slots.push_back(slot);
      g_effectSounds[slot]->Stop();
    }
    return slots;
  }
};
