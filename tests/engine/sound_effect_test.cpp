/*
 * Checks how an EffectSound shares out its voices, places them in 3D, stays silent when it can't
 * load, and is freed. The fixture gives a test a fresh DirectSound device and a hand-driven audio
 * clock, so a playing voice runs out only as the test advances time. The device pointer, g_sound3D
 * and the listener coordinates are globals, so the 3D tests set g_sound3D before they construct a
 * sound. Sounds must be gone before TearDown, which releases the device and then expects no live
 * sound objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/effect_sound.h"
#include "engine/sound_globals.h"
#include "platform/audio_backend.h"
#include "platform/headless/script.h"
#include "stage/stage_services.h"
#include "wave_test_data.h"

namespace {

// 8-bit mono at 8000 Hz: 800 bytes last 100 ms.
class EffectSounds : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::headless::SetManualAudioClock(true);
    ASSERT_EQ(DirectSoundCreate8(nullptr, &g_pDirectSound, nullptr), DS_OK);
    ASSERT_EQ(g_pDirectSound->SetCooperativeLevel(nullptr, DSSCL_PRIORITY), DS_OK);
    path = wavetest::WriteFile("effect.wav", wavetest::Wave(1, 8, 8000, 800));
    g_sound3D = false;
  }
  // Puts the globals back so that the next test in the process starts from the same state. The
  // count comes after the device's Release, so a buffer still held by a sound fails the test here.
  void TearDown() override {
    g_pDirectSound->Release();
    g_pDirectSound = nullptr;
    g_sound3D = false;
    g_listenerX = g_listenerY = g_listenerZ = 0;
    plat::headless::SetManualAudioClock(false);
    EXPECT_EQ(plat::LiveSoundObjects(), 0);
  }
  static int Busy(EffectSound& s) {
    int n = 0;
    for (int v = 0; v < EffectSoundVoices; ++v) n += s.IsBusy(v) ? 1 : 0;
    return n;
  }
  std::string path;
};

// The clock stands still during the nine calls, so eight voices are still busy at the ninth and it
// starts nothing. Moving on 150 ms passes the 100 ms end of them all.
TEST_F(EffectSounds, NinthOverlappingPlayIsDropped) {
  EffectSound s(path.c_str());
  ASSERT_NE(s.voices[0], nullptr);
  for (int v = 0; v < EffectSoundVoices; ++v) ASSERT_NE(s.voices[v], nullptr);
  int before = plat::headless::VirtualSoundStarts();
  for (int i = 0; i < 9; ++i) s.Play(false);
  EXPECT_EQ(plat::headless::VirtualSoundStarts() - before, 8);
  EXPECT_EQ(Busy(s), 8);
  plat::headless::AdvanceAudioClock(150);
  EXPECT_EQ(Busy(s), 0);
}

TEST_F(EffectSounds, FinishedVoiceZeroIsTakenAgainFirst) {
  EffectSound s(path.c_str());
  s.Play(false);
  // Voice 0 runs from 0 to 100 ms, voices 1 and 2 from 60 to 160. At 110 ms voice 0 is free again,
  // so the next play takes it and voice 3 stays idle.
  plat::headless::AdvanceAudioClock(60);
  s.Play(false);
  s.Play(false);
  plat::headless::AdvanceAudioClock(50);  // voice 0 has ended, 1 and 2 still play
  EXPECT_FALSE(s.IsBusy(0));
  EXPECT_TRUE(s.IsBusy(1));
  s.Play(false);
  EXPECT_TRUE(s.IsBusy(0));
  EXPECT_FALSE(s.IsBusy(3));
}

TEST_F(EffectSounds, StopStopsVoiceZeroOnly) {
  EffectSound s(path.c_str());
  for (int i = 0; i < 3; ++i) s.Play(true);
  // The clock has not moved since the plays, so a voice found idle here was stopped and did not
  // just run out.
  s.Stop();
  EXPECT_FALSE(s.IsBusy(0));
  EXPECT_TRUE(s.IsBusy(1));
  EXPECT_TRUE(s.IsBusy(2));
}

TEST_F(EffectSounds, MissingOrBrokenFileIsSilent) {
  // The explicit length of 16 keeps the zero bytes of the size field, which would otherwise end
  // the string. The file stops right after the format chunk's name, before its size.
  std::string broken = wavetest::WriteFile("broken.wav", std::string("RIFF\x10\0\0\0WAVEfmt ", 16));
  for (const std::string& p : {std::string("no/such/file.wav"), broken}) {
    SCOPED_TRACE(p);
    EffectSound s(p.c_str());
    EXPECT_EQ(s.voices[0], nullptr);
    int before = plat::headless::VirtualSoundStarts();
    s.Play(false);
    s.PlayAt(1, 2, 3, 0, 0, 0, true);
    s.Stop();
    EXPECT_EQ(plat::headless::VirtualSoundStarts(), before);
  }
}

TEST_F(EffectSounds, WithoutDirectSoundTheSoundIsSilent) {
  // Kept so that TearDown still has the device to release. The inner block ends the sound's life
  // while the pointer is null, so its destructor is run without a device too.
  IDirectSound8* device = g_pDirectSound;
  g_pDirectSound = nullptr;
  {
    EffectSound s(path.c_str());
    EXPECT_EQ(s.voices[0], nullptr);
    s.Play(false);
  }
  g_pDirectSound = device;
}

// DirectSound allows 3D control on mono buffers only, so this wave fails once g_sound3D is set.
// The constructor leaves the voices null and the error in lastResult.
TEST_F(EffectSounds, StereoCannotBeThreeDimensional) {
  g_sound3D = true;
  std::string stereo = wavetest::WriteFile("stereo.wav", wavetest::Wave(2, 16, 8000, 800));
  EffectSound s(stereo.c_str());
  EXPECT_EQ(s.voices[0], nullptr);
  EXPECT_EQ(s.lastResult, DSERR_INVALIDPARAM);
}

TEST_F(EffectSounds, ThreeDimensionalPlacement) {
  g_sound3D = true;
  EffectSound s(path.c_str());
  ASSERT_NE(s.voices3D[0], nullptr);
  float minDistance = 0;
  s.voices3D[0]->GetMinDistance(&minDistance);
  EXPECT_FLOAT_EQ(minDistance, 4.0f);

  // Game coordinates are divided by 40 and the axes change places: (x, y, z) becomes (x, z, -y) /
  // 40. So (40, 80, 120) gives (1, 3, -2), and the velocity (4, 8, 12) gives (0.1, 0.3, -0.2).
  s.PlayAt(40, 80, 120, 4, 8, 12, false);
  D3DVECTOR p{}, v{};
  s.voices3D[0]->GetPosition(&p);
  s.voices3D[0]->GetVelocity(&v);
  EXPECT_FLOAT_EQ(p.x, 1.0f);
  EXPECT_FLOAT_EQ(p.y, 3.0f);
  EXPECT_FLOAT_EQ(p.z, -2.0f);
  EXPECT_FLOAT_EQ(v.x, 0.1f);
  EXPECT_FLOAT_EQ(v.y, 0.3f);
  EXPECT_FLOAT_EQ(v.z, -0.2f);

  // A plain play sounds at the listener point, standing still.
  g_listenerX = 320;
  g_listenerY = 400;
  g_listenerZ = 0;
  s.Play(false);
  // Voice 0 is still playing, so the plain play went to voice 1. The listener at (320, 400, 0)
  // comes out as (8, 0, -10) by the same mapping.
  s.voices3D[1]->GetPosition(&p);
  s.voices3D[1]->GetVelocity(&v);
  EXPECT_FLOAT_EQ(p.x, 8.0f);
  EXPECT_FLOAT_EQ(p.y, 0.0f);
  EXPECT_FLOAT_EQ(p.z, -10.0f);
  EXPECT_FLOAT_EQ(v.x, 0.0f);
}

TEST_F(EffectSounds, WithoutThreeDimensionsPlayAtIsAPlainPlay) {
  EffectSound s(path.c_str());
  EXPECT_EQ(s.voices3D[0], nullptr);
  int before = plat::headless::VirtualSoundStarts();
  s.PlayAt(1e6, -1e6, 5, 100, 100, 100, false);
  EXPECT_EQ(plat::headless::VirtualSoundStarts() - before, 1);
  EXPECT_TRUE(s.IsBusy(0));
}

// A second sound on the same file plays the first one's samples on eight voices of its own,
// 3D ones with 3D sound, and holds no samples of its own; the second sound of a silent
// one is silent.
TEST_F(EffectSounds, ASoundOnTheSameFileHasVoicesOfItsOwn) {
  g_sound3D = true;
  // Taken as a difference, so the check below counts the samples of these two sounds alone: 800
  // bytes, not 1600.
  const std::size_t heldBefore = plat::audioBackend().sampleBytesHeld();
  EffectSound first(path.c_str());
  EffectSound second("another/spelling.wav", first);  // never opened
  EXPECT_EQ(plat::audioBackend().sampleBytesHeld() - heldBefore, 800u);
  EXPECT_EQ(second.waveFile.GetSize(), 800u);
  EXPECT_EQ(second.path, "another/spelling.wav");
  for (int v = 0; v < EffectSoundVoices; ++v) {
    ASSERT_NE(second.voices3D[v], nullptr) << v;
    EXPECT_NE(second.voices[v], first.voices[v]) << v;
  }
  // Filling all the voices of the first sound must leave the second idle, and the play on the
  // second must still find a voice free.
  for (int i = 0; i < 9; ++i) first.Play(false);
  EXPECT_EQ(Busy(second), 0);
  second.PlayAt(40, 80, 120, 0, 0, 0, false);
  D3DVECTOR p{};
  second.voices3D[0]->GetPosition(&p);
  EXPECT_FLOAT_EQ(p.x, 1.0f);
  EXPECT_EQ(Busy(first), 8);
  EXPECT_EQ(Busy(second), 1);

  EffectSound silent("no/such.wav");
  EffectSound alsoSilent("no/such.wav", silent);
  EXPECT_EQ(alsoSilent.voices[0], nullptr);
  EXPECT_FALSE(SUCCEEDED(alsoSilent.lastResult));
}

TEST_F(EffectSounds, DataReachesTheBuffer) {
  EffectSound s(path.c_str());
  void* part1 = nullptr;
  void* part2 = nullptr;
  DWORD bytes1 = 0, bytes2 = 0;
  // Locks the whole buffer from its start, so nothing wraps and the first part holds all 800
  // bytes. Using voice 3 shows that a voice other than the first has the samples; byte 10 of the
  // ramp is 10 * 7 + 1 = 71.
  ASSERT_EQ(s.voices[3]->Lock(0, 800, &part1, &bytes1, &part2, &bytes2, 0), DS_OK);
  ASSERT_EQ(bytes1, 800u);
  const auto* data = static_cast<const unsigned char*>(part1);
  EXPECT_EQ(data[0], 1);
  EXPECT_EQ(data[10], static_cast<unsigned char>(10 * 7 + 1));
  s.voices[3]->Unlock(part1, bytes1, part2, bytes2);
}

}  // namespace

namespace {

TEST_F(EffectSounds, VoiceListsAreFreedOnceAtExit) {
  auto* shared = new EffectSound(path.c_str());
  // The shared sound stands in both lists, so freeing each list on its own would delete it twice.
  // The null entry must be passed over.
  g_talkVoices = {new EffectSound(path.c_str()), nullptr, shared};
  g_eventVoices = {shared};
  // A sound of a stage still living (another screen's) stays its stage's to free.
  std::vector<EffectSound*> stageOwn = {new EffectSound("no/such.wav")};
  g_stageSounds = stageOwn;
  ReleaseVoiceSounds();
  EXPECT_TRUE(g_talkVoices.empty());
  EXPECT_TRUE(g_eventVoices.empty());
  EXPECT_EQ(g_stageSounds, stageOwn);
  ReleaseStageSounds(stageOwn);
  EXPECT_TRUE(g_stageSounds.empty());
  EXPECT_EQ(plat::LiveSoundObjects(), 1);  // the device alone
}

}  // namespace
