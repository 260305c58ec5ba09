/*
 * Checks that starting a reaction plays its sound at once, without a frame being run. Each test
 * gets its own sound device and two loaded effect sounds in the global slots, and the test asks
 * those slots whether they are busy.
 */
#include <gtest/gtest.h>

#include <string>

#include "../engine/wave_test_data.h"
#include "chara/human_reaction_fixture.h"
#include "engine/audio.h"
#include "engine/effect_sound.h"
#include "platform/dsound.h"
#include "platform/headless/script.h"

namespace {

// The thud of a knock-down and the clink of the vanish, each in its own slot.
class ReactionSounds : public ::testing::Test {
 protected:
  void SetUp() override {
    // The clock is set to manual before any sound exists, so that playing does not depend on real
    // time.
    plat::headless::SetManualAudioClock(true);
    ASSERT_EQ(DirectSoundCreate8(nullptr, &g_pDirectSound, nullptr), DS_OK);
    ASSERT_EQ(g_pDirectSound->SetCooperativeLevel(nullptr, DSSCL_PRIORITY), DS_OK);
    std::string path = wavetest::WriteFile("reaction.wav", wavetest::Wave(1, 8, 8000, 800));
    g_effectSounds[SoundDown0] = new EffectSound(path.c_str());
    g_effectSounds[SoundCoin0] = new EffectSound(path.c_str());
  }
  void TearDown() override {
    // The sounds go before the device they play on is released, and the slots are nulled because
    // they are global and outlive the test.
    for (int slot : {SoundDown0, SoundCoin0}) {
      delete g_effectSounds[slot];
      g_effectSounds[slot] = nullptr;
    }
    g_pDirectSound->Release();
    g_pDirectSound = nullptr;
    plat::headless::SetManualAudioClock(false);
  }
  static bool Busy(int slot) { return g_effectSounds[slot]->IsBusy(0); }
};

TEST_F(ReactionSounds, KnockDownThudsAndVanishClinks) {
  Reacting r(-1);
  r.h.StartReaction(HitStumble);
  // A stumble is silent, which also proves the slot idle before the knock-down fills it.
  EXPECT_FALSE(Busy(SoundDown0));
  r.h.StartReaction(HitDown);
  EXPECT_TRUE(Busy(SoundDown0));
  EXPECT_FALSE(Busy(SoundCoin0));
  r.h.StartReaction(HitVanish);
  EXPECT_TRUE(Busy(SoundCoin0));
}

}  // namespace
