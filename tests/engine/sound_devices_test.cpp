#include <gtest/gtest.h>

#include <unistd.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/audio.h"
#include "engine/effect_sound.h"
#include "platform/audio_backend.h"
#include "platform/user32.h"
#include "wave_test_data.h"

namespace {

// The start-up in a folder without sounds: everything is made, every effect is silent,
// nothing is shown, and everything is released again.
TEST(SoundDevices, StartUpWithoutTheSoundsFolder) {
  char previous[4096];
  ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
  std::string empty = std::string(VANTORILE_TEST_TMP_DIR) + "/no-sounds";
  mkdir(empty.c_str(), 0755);
  ASSERT_EQ(chdir(empty.c_str()), 0);
  plat::ClearShownMessageBoxes();

  ASSERT_EQ(SetUpAudio(nullptr), AudioSetUpResult::Ok);
  EXPECT_NE(g_pPerformance, nullptr);
  EXPECT_NE(g_pAudioPath, nullptr);
  EXPECT_NE(g_pLoader, nullptr);
  EXPECT_EQ(g_pPerformance->masterVolume(), 1000);
  EXPECT_FALSE(g_pLoader->searchDirectory().empty());
  ASSERT_NE(g_pListener, nullptr);

  D3DVECTOR p{1, 1, 1};
  g_pListener->GetPosition(&p);
  EXPECT_EQ(p.x, 0.0f);
  EXPECT_EQ(p.z, 0.0f);
  float rolloff = 0, doppler = 0;
  g_pListener->GetRolloffFactor(&rolloff);
  g_pListener->GetDopplerFactor(&doppler);
  EXPECT_FLOAT_EQ(rolloff, 0.2f);
  EXPECT_FLOAT_EQ(doppler, 10.0f);

  EXPECT_EQ(g_effectSounds[24], nullptr);
  for (int slot = 0; slot < EffectSoundSlots; ++slot) {
    if (slot == 24) continue;
    ASSERT_NE(g_effectSounds[slot], nullptr) << slot;
    EXPECT_EQ(g_effectSounds[slot]->voices[0], nullptr) << slot;
  }
  EXPECT_STREQ(g_effectSoundFiles[SoundPunch], "Sounds/punch.wav");
  EXPECT_STREQ(g_effectSoundFiles[SoundGong], "Sounds/gong.wav");
  EXPECT_STREQ(g_effectSoundFiles[SoundWeapon16], "Sounds/weapon16.wav");
  g_effectSounds[SoundSelect]->Play(false);
  EXPECT_TRUE(plat::ShownMessageBoxes().empty());

  CloseDirectMusic();
  EXPECT_EQ(g_pPerformance, nullptr);
  EXPECT_EQ(plat::LiveMusicObjects(), 0);
  ReleaseAudio();
  ReleaseAudio();
  EXPECT_EQ(plat::LiveSoundObjects(), 0);
  ASSERT_EQ(chdir(previous), 0);
}

// Without a sound device the game says once that it plays silent, and the sound libraries'
// own error lines stay out of the terminal. ALSA without its configuration stands for a
// machine without a sound card; the check runs in a fresh process, since OpenAL Soft reads
// its settings once.
TEST(SoundDevicesDeathTest, NoDeviceIsSaidOnceAndTheLibrariesStayQuiet) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        ::setenv("ALSOFT_DRIVERS", "alsa", 1);
        ::setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
        ::unsetenv("ALSOFT_LOGLEVEL");
        testing::internal::CaptureStderr();
        const bool opened = plat::MakeOpenALBackend() != nullptr || plat::MakeOpenALBackend() != nullptr;
        const std::string said = testing::internal::GetCapturedStderr();
        const std::string silent = "the game plays silent";
        const std::size_t at = said.find(silent);
        const bool onceAndAlone = at != std::string::npos && said.find(silent, at + 1) == std::string::npos &&
                                  said.find('\n') == said.size() - 1;
        std::fprintf(stderr, "%s", said.c_str());
        std::exit(!opened && onceAndAlone ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

// OpenAL Soft's null output (ALSOFT_DRIVERS=null in the tests) plays a buffer.
TEST(SoundDevices, OpenALPlaysOnTheNullDevice) {
  std::unique_ptr<plat::AudioBackend> al = plat::MakeOpenALBackend();
  if (!al) GTEST_SKIP() << "no OpenAL device, not even the null one";
  EXPECT_STREQ(al->name(), "openal");
  plat::AudioFormat format;
  format.channels = 1;
  format.bitsPerSample = 16;
  format.sampleRate = 22050;
  format.blockAlign = 2;
  std::string silence(44100, '\0');  // one second
  int sample = al->createSample(format, silence.data(), silence.size());
  ASSERT_GT(sample, 0);
  int voice = al->createVoice(sample, true);
  ASSERT_GT(voice, 0);
  plat::Spatial spatial;
  spatial.minDistance = 4.0f;
  spatial.position = {1.0f, 3.0f, -2.0f};
  al->setSpatial(voice, spatial);
  plat::Listener listener;
  listener.rolloff = 0.2f;
  listener.doppler = 10.0f;
  al->setListener(listener);
  al->play(voice, 22050);
  EXPECT_TRUE(al->playing(voice));
  EXPECT_GE(al->position(voice), 22050u);
  std::uint32_t at = al->stop(voice);
  EXPECT_GE(at, 22050u);
  EXPECT_FALSE(al->playing(voice));
  // More voices than the device has sources: each takes one only while it plays.
  std::vector<int> voices;
  for (int i = 0; i < 600; ++i) voices.push_back(al->createVoice(sample, false));
  for (int v : voices) ASSERT_GT(v, 0);
  al->play(voices.back(), 0);
  EXPECT_TRUE(al->playing(voices.back()));
  for (int v : voices) al->destroyVoice(v);
  al->destroyVoice(voice);
  al->destroySample(sample);
}

}  // namespace
