#include <gtest/gtest.h>

#include <string>

#include "../engine/wave_test_data.h"
#include "chara/pose_table.h"
#include "engine/audio.h"
#include "engine/effect_sound.h"
#include "human_pose_fixture.h"
#include "platform/dsound.h"
#include "platform/headless/script.h"

namespace {

// A fighter in the vanish reaction, with a clink in the coin slot of the sound table.
class VanishCoins : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::headless::SetManualAudioClock(true);
    ASSERT_EQ(DirectSoundCreate8(nullptr, &g_pDirectSound, nullptr), DS_OK);
    ASSERT_EQ(g_pDirectSound->SetCooperativeLevel(nullptr, DSSCL_PRIORITY), DS_OK);
    std::string path = wavetest::WriteFile("coin.wav", wavetest::Wave(1, 8, 8000, 800));
    g_effectSounds[SoundCoin0] = new EffectSound(path.c_str());
    fighter->status->hitType = HitVanish;
    fighter->status->count = 4;
  }
  void TearDown() override {
    delete g_effectSounds[SoundCoin0];
    g_effectSounds[SoundCoin0] = nullptr;
    g_pDirectSound->Release();
    g_pDirectSound = nullptr;
    plat::headless::SetManualAudioClock(false);
  }
  // Runs one frame's choice and tells how many clinks it started.
  int chooseAndCountClinks() {
    int before = plat::headless::VirtualSoundStarts();
    h.ChoosePose();
    return plat::headless::VirtualSoundStarts() - before;
  }
  std::unique_ptr<Human> fighter = MakePoseFighter(128, 512);
  Human& h = *fighter;
};

}  // namespace

TEST_F(VanishCoins, RisingCoinMovesTheBodyWithoutASound) {
  h.coinHeight1 = -0.5;
  h.coinSpeed1 = -1.9;
  EXPECT_EQ(chooseAndCountClinks(), 0);
  EXPECT_DOUBLE_EQ(h.coinHeight1, -2.4);
  EXPECT_DOUBLE_EQ(h.coinSpeed1, -1.8);
  EXPECT_EQ(h.bodyOffsetY, -2);
  EXPECT_EQ(h.status->poseBodyOffsetY, -2);
}

TEST_F(VanishCoins, FirstCoinBouncesWithAClink) {
  h.coinHeight1 = 1.0;
  h.coinSpeed1 = 0.5;
  EXPECT_EQ(chooseAndCountClinks(), 1);
  EXPECT_DOUBLE_EQ(h.coinHeight1, 1.5);
  EXPECT_DOUBLE_EQ(h.coinSpeed1, -1.9);
  EXPECT_EQ(h.bodyOffsetY, 1);
  EXPECT_EQ(h.status->poseBodyOffsetY, 1);
}

// The second and third coins bounce silently; the second carries the second body part.
TEST_F(VanishCoins, OtherCoinsBounceSilently) {
  h.coinHeight1 = -10;
  h.coinHeight2 = -0.2;
  h.coinSpeed2 = 0.7;
  h.coinHeight3 = -3;
  h.coinSpeed3 = 0.5;
  EXPECT_EQ(chooseAndCountClinks(), 0);
  EXPECT_DOUBLE_EQ(h.coinSpeed2, -1.9);
  EXPECT_EQ(h.body2OffsetY, 0);  // 0.5 truncated
  EXPECT_DOUBLE_EQ(h.coinHeight3, -2.5);
  EXPECT_DOUBLE_EQ(h.coinSpeed3, 0.6);
}

// A named fighter's body slides 8 units from its row every frame, not 8 more each frame.
TEST_F(VanishCoins, NamedBodyStepsAsideFromItsRow) {
  h.status->named = true;
  h.coinHeight1 = -10;
  for (int count : {4, 3}) {
    h.status->count = count;
    h.ChoosePose();
    ASSERT_NE(FindPosePrimaryRow(128), nullptr);
    EXPECT_EQ(h.bodyOffsetX, FindPosePrimaryRow(128)->body.offsetX - 8) << count;
  }
}

TEST_F(VanishCoins, OnlyTheVanishMovesTheCoins) {
  h.status->hitType = 1;
  h.coinHeight1 = 1.0;
  h.coinSpeed1 = 0.5;
  EXPECT_EQ(chooseAndCountClinks(), 0);
  EXPECT_DOUBLE_EQ(h.coinHeight1, 1.0);
  EXPECT_EQ(h.bodyOffsetY, FindPosePrimaryRow(32)->body.offsetY);
}

// The choice applies its poses in order; a state without a rule leaves the last pose.
TEST(HumanChoosePose, AppliesThePickAndKeepsItWithoutOne) {
  std::unique_ptr<Human> fighter = MakePoseFighter(128, 512);
  Human& h = *fighter;
  h.status->movestate = MoveRun;
  h.status->count = 2;
  h.ChoosePose();
  const PosePrimaryRow* run = FindPosePrimaryRow(3);
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(h.bodySourceY, run->body.sourceY);
  EXPECT_EQ(h.bodyWidth, run->body.width);
  h.status->hitType = 5;  // no reaction row
  h.status->movestate = MoveStand;
  h.ChoosePose();
  EXPECT_EQ(h.bodyWidth, run->body.width);
  EXPECT_EQ(h.bodySourceY, run->body.sourceY);
}
