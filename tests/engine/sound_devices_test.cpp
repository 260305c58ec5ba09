#include <gtest/gtest.h>

#include <unistd.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/effect_sound.h"
#include "platform/audio_backend.h"
#include "platform/user32.h"
#include "support/test_scratch.h"
#include "wave_test_data.h"

namespace {

// The start-up in a folder without sounds: everything is made, every effect is silent,
// nothing is shown, and everything is released again.
TEST(SoundDevices, StartUpWithoutTheSoundsFolder) {
  char previous[4096];
  ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
  std::string empty = std::string(VANTORILE_TEST_TMP_DIR) + "/no-sounds";
  mkdir(empty.c_str(), 0755);
  testscratch::RemoveWhenTestEnds(empty);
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
  int sample = al->createSample(format, 44100);  // one second
  ASSERT_GT(sample, 0);
  std::uint8_t* bytes = al->mapSample(sample);
  ASSERT_NE(bytes, nullptr);
  std::fill(bytes, bytes + 44100, std::uint8_t{0});
  al->unmapSample(sample);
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

// A sound's bytes are held once on OpenAL: in its buffer, written in place, also while a
// voice plays it; the backend's count of bytes held says so. An OpenAL that cannot map its
// buffers keeps a copy of its own too, and the count says that as well.
TEST(SoundDevices, OpenALHoldsASoundOnce) {
  for (const bool mapBuffers : {true, false}) {
    SCOPED_TRACE(mapBuffers ? "buffers mapped" : "a copy of our own");
    std::unique_ptr<plat::AudioBackend> al = plat::MakeOpenALBackend(mapBuffers);
    if (!al) GTEST_SKIP() << "no OpenAL device, not even the null one";
    plat::AudioFormat format;
    format.bitsPerSample = 8;
    format.blockAlign = 1;
    const std::size_t size = std::size_t{1} << 20;
    const int sample = al->createSample(format, size);
    ASSERT_GT(sample, 0);
    const std::size_t copies = mapBuffers ? 1 : 2;
    EXPECT_EQ(al->sampleBytesHeld(), copies * size);
    std::uint8_t* bytes = al->mapSample(sample);
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(al->mapSample(sample), nullptr);  // one mapping at a time
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 1);
    al->unmapSample(sample);
    const int voice = al->createVoice(sample, false);
    al->play(voice, 0);
    ASSERT_TRUE(al->playing(voice));
    bytes = al->mapSample(sample);
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[size - 1], static_cast<std::uint8_t>((size - 1) * 7 + 1));
    bytes[0] = 0x80;
    al->unmapSample(sample);
    // Mapped buffers play on while written; a copy of our own is handed over once the
    // voices let the buffer go.
    EXPECT_EQ(al->playing(voice), mapBuffers);
    EXPECT_EQ(al->sampleBytesHeld(), copies * size);
    const int second = al->createSample(format, size / 2);
    EXPECT_EQ(al->sampleBytesHeld(), copies * (size + size / 2));
    al->destroyVoice(voice);
    al->destroySample(sample);
    al->destroySample(second);
    EXPECT_EQ(al->sampleBytesHeld(), 0u);
  }
}

// The game's sounds on OpenAL: an effect sound's eight voices and a second sound on the
// same file hold its samples once, and Lock reads them there.
TEST(SoundDevices, EffectSoundsOnOpenALHoldTheirSamplesOnce) {
  std::unique_ptr<plat::AudioBackend> al = plat::MakeOpenALBackend();
  if (!al) GTEST_SKIP() << "no OpenAL device, not even the null one";
  plat::AudioBackend& backend = *al;
  plat::SetAudioBackendForTests(std::move(al));
  const std::string path = wavetest::WriteFile("openal.wav", wavetest::Wave(1, 16, 22050, 88200));
  ASSERT_EQ(DirectSoundCreate8(nullptr, &g_pDirectSound, nullptr), DS_OK);
  ASSERT_EQ(g_pDirectSound->SetCooperativeLevel(nullptr, DSSCL_PRIORITY), DS_OK);
  {
    EffectSound first(path.c_str());
    EffectSound second(path.c_str(), first);
    EXPECT_EQ(backend.sampleBytesHeld(), 88200u);
    for (const EffectSound* s : {&first, &second})
      for (IDirectSoundBuffer8* voice : s->voices) ASSERT_NE(voice, nullptr);
    void* part1 = nullptr;
    DWORD bytes1 = 0;
    ASSERT_EQ(second.voices[7]->Lock(0, 88200, &part1, &bytes1, nullptr, nullptr, 0), DS_OK);
    const auto* data = static_cast<const unsigned char*>(part1);
    EXPECT_EQ(data[10], static_cast<unsigned char>(10 * 7 + 1));
    EXPECT_EQ(data[88199], static_cast<unsigned char>(88199 * 7 + 1));
    second.voices[7]->Unlock(part1, bytes1, nullptr, 0);
    first.Play(false);
    second.Play(false);
    EXPECT_TRUE(first.IsBusy(0));
    EXPECT_TRUE(second.IsBusy(0));
  }
  EXPECT_EQ(backend.sampleBytesHeld(), 0u);
  g_pDirectSound->Release();
  g_pDirectSound = nullptr;
  plat::SetAudioBackendForTests(nullptr);
}

}  // namespace
