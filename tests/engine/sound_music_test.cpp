/*
 * Checks the music track: how its loop point is read from a text file, and how Play, Pause, Stop
 * and Update move it along. Looping is not left to the buffer: the track runs to its end and
 * stops, and the next Update starts it again at the loop point if looping is set. Time is moved by
 * hand, and the one-second test wave gives 16 bytes a millisecond, so cursor positions can be
 * worked out exactly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/audio.h"
#include "engine/sound.h"
#include "platform/headless/script.h"
#include "wave_test_data.h"

namespace {

// The leading number is scaled by 2205 / 1000 and cut toward zero: 12 gives 26.46, so 26, and -10
// gives -22. Leading blanks and a sign are accepted, reading stops at the first other character,
// no number gives 0, and a result too large is held at the LONG maximum.
TEST(MusicLoopText, FirstNumberTimes2205) {
  const struct {
    const char* text;
    LONG bytes;
  } cases[] = {
      {"1000", 2205}, {"200", 441}, {"12abc", 26}, {"", 0},  {"abc", 0},
      {"  7", 15},    {"-10", -22}, {"+4", 8},     {"0", 0}, {"99999999999999", 2147483647},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Sound::LoopPositionOfText(c.text), c.bytes);
  }
}

// 16-bit mono at 8000 Hz: 16000 bytes a second.
class Music : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::headless::SetManualAudioClock(true);
    ASSERT_EQ(DirectSoundCreate8(nullptr, &g_pDirectSound, nullptr), DS_OK);
    g_pDirectSound->SetCooperativeLevel(nullptr, DSSCL_PRIORITY);
    wave = wavetest::WriteFile("music.wav", wavetest::Wave(1, 16, 8000, 16000));
  }
  void TearDown() override {
    g_pDirectSound->Release();
    g_pDirectSound = nullptr;
    plat::headless::SetManualAudioClock(false);
    EXPECT_EQ(plat::LiveSoundObjects(), 0);
  }
  // Each call within a test rewrites the same file, so a Sound must be constructed before the next
  // call changes the text.
  std::string Loop(const std::string& text) { return wavetest::WriteFile("music.txt", text); }
  static DWORD Cursor(Sound& s) {
    DWORD play = 0;
    s.buffer->GetCurrentPosition(&play, nullptr);
    return play;
  }
  std::string wave;
};

TEST_F(Music, LoopPointFromTheTextFile) {
  Sound a(wave.c_str(), Loop("1000\r\n55\r\n").c_str());
  EXPECT_EQ(a.loopPosition, 2205);
  EXPECT_EQ(a.LoopStart(), 2204u);  // aligned to the 2-byte block
  EXPECT_EQ(a.path, wavetest::WriteFile("music.txt", "1000\r\n55\r\n"));

  Sound b(wave.c_str(), "no/such/loop.txt");
  EXPECT_EQ(b.loopPosition, 0);

  // 100000 scales to 220500, past the 16000 bytes of data, so the start is held at the last whole
  // block, 16000 - 2.
  Sound c(wave.c_str(), Loop("100000").c_str());  // beyond the data
  EXPECT_EQ(c.LoopStart(), 15998u);

  Sound d(wave.c_str(), Loop("-5").c_str());
  EXPECT_EQ(d.LoopStart(), 0u);

  // The loop text is read even when the wave is missing.
  Sound e("no/such/music.wav", Loop("200").c_str());
  EXPECT_EQ(e.buffer, nullptr);
  EXPECT_EQ(e.loopPosition, 441);
  // With no buffer, Play and Update must do nothing rather than fail.
  e.Play(true);
  e.Update();
  EXPECT_FALSE(e.IsPlaying());
}

// A loop text larger than its reader takes is named once and the track loops from its
// start; one at the limit is read.
TEST_F(Music, LoopTextSizeLimit) {
  const std::string text = Loop("1000\r\n");
  // Growing the file pads it with zero bytes, which end the number, so the value read is still
  // 1000.
  std::filesystem::resize_file(text, LoopTextMaxBytes);
  EXPECT_EQ(Sound(wave.c_str(), text.c_str()).loopPosition, 2205);
  std::filesystem::resize_file(text, LoopTextMaxBytes + 1);
  ::testing::internal::CaptureStderr();
  Sound over(wave.c_str(), text.c_str());
  Sound again(wave.c_str(), text.c_str());
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "vantorile: " + text + " is larger than 64 KiB; the music loops from its start\n");
  EXPECT_EQ(over.loopPosition, 0);
  over.Play(true);
  EXPECT_TRUE(over.IsPlaying());
}

TEST_F(Music, LoopingTrackRestartsAtItsLoopPoint) {
  Sound s(wave.c_str(), Loop("1000").c_str());
  ASSERT_NE(s.buffer, nullptr);
  s.Play(true);
  EXPECT_TRUE(s.IsPlaying());
  // The wave lasts 1000 ms, so it has just ended. Update restarts it at 2204, and 100 ms more adds
  // 1600 bytes.
  plat::headless::AdvanceAudioClock(1001);
  EXPECT_FALSE(s.IsPlaying());
  s.Update();
  EXPECT_TRUE(s.IsPlaying());
  EXPECT_EQ(Cursor(s), 2204u);
  plat::headless::AdvanceAudioClock(100);
  EXPECT_EQ(Cursor(s), 2204u + 1600u);
}

TEST_F(Music, PauseResumesAndStopRewinds) {
  Sound s(wave.c_str(), Loop("0").c_str());
  s.Play(true);
  plat::headless::AdvanceAudioClock(250);
  // 250 ms at 16 bytes each is 4000. Pause stores that position for the next Play and clears
  // looping, or Update would take the silent track for one that has ended.
  s.Pause();
  EXPECT_EQ(s.playPosition, 4000u);
  EXPECT_FALSE(s.looping);
  s.Update();  // paused: no restart
  EXPECT_FALSE(s.IsPlaying());
  s.Play(true);
  EXPECT_EQ(Cursor(s), 4000u);

  s.Stop();
  EXPECT_EQ(s.playPosition, 0u);
  s.Play(false);
  EXPECT_EQ(Cursor(s), 0u);
}

TEST_F(Music, PlayOnceKeepsAnEarlierLoop) {
  Sound s(wave.c_str());
  s.Play(true);
  // Play(false) does not clear a loop that is already set, so the track still restarts after its
  // end. Without a loop text it restarts at 0.
  s.Play(false);
  EXPECT_TRUE(s.looping);
  plat::headless::AdvanceAudioClock(1200);
  s.Update();
  EXPECT_TRUE(s.IsPlaying());
  EXPECT_EQ(Cursor(s), 0u);

  Sound once(wave.c_str());
  once.Play(false);
  EXPECT_FALSE(once.looping);
  plat::headless::AdvanceAudioClock(1200);
  once.Update();
  EXPECT_FALSE(once.IsPlaying());
}

TEST_F(Music, DeletingStopsTheTrack) {
  auto* s = new Sound(wave.c_str());
  s->Play(true);
  delete s;
  EXPECT_EQ(plat::LiveSoundObjects(), 1);  // only the device
}

}  // namespace
