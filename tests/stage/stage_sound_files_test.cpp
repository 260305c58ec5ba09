// Stage sounds by file: every MOVESOUND row has a sound of its own with its eight voices,
// and the rows that open one file, however the path is spelt, share its samples, read and
// held once; the sound files of one stage together stay within one sound's limit (the files
// past it are silent, and the stage's cut is named once), and the shipped stages make the
// sounds their rows name.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "engine/audio.h"
#include "engine/effect_sound.h"
#include "engine/sound_globals.h"
#include "engine/wave_file.h"
#include "engine/wave_test_data.h"
#include "platform/audio_backend.h"
#include "platform/files.h"
#include "platform/headless/script.h"
#include "stage/stage.h"
#include "stage_test_util.h"

namespace {

// Stages whose sounds are made on a sound device, as in play.
class StageSoundFiles : public StageFolderTest {
 protected:
  void SetUp() override {
    StageFolderTest::SetUp();
    g_stageSounds.clear();
    liveBefore_ = plat::LiveSoundObjects();
    ASSERT_EQ(DirectSoundCreate8(nullptr, &g_pDirectSound, nullptr), DS_OK);
    ASSERT_EQ(g_pDirectSound->SetCooperativeLevel(nullptr, DSSCL_PRIORITY), DS_OK);
    std::filesystem::create_directories("Sounds");
  }
  void TearDown() override {
    g_pDirectSound->Release();
    g_pDirectSound = nullptr;
    EXPECT_EQ(plat::LiveSoundObjects(), liveBefore_);
    StageFolderTest::TearDown();
  }
  // A short sound of `samples` bytes, in a file of `fileBytes` bytes when given (the rest
  // a hole, so a large file costs no disk and no reading).
  static void WriteSound(const std::string& path, std::size_t samples, std::uintmax_t fileBytes = 0) {
    WriteRaw(path, wavetest::Wave(1, 8, 8000, samples));
    if (fileBytes) std::filesystem::resize_file(path, fileBytes);
  }
  static void WriteSoundStage(int stageNo, const std::vector<std::string>& paths) {
    std::vector<std::string> rows;
    for (const std::string& p : paths) rows.push_back("s," + p + ",");
    std::vector<std::string> lines;
    AppendSection(lines, "MOVESOUND", rows);
    WriteLines("Stages/Stage" + std::to_string(stageNo) + "-0.txt", lines);
  }
  static bool Plays(const EffectSound* s) { return s && s->voices[0] != nullptr; }

 private:
  int liveBefore_ = 0;
};

TEST_F(StageSoundFiles, PathsSpeltApartShareTheSamplesButNotTheVoices) {
  WriteSound("Sounds/x.wav", 800);
  WriteSound("Sounds/z.wav", 400);
  std::filesystem::create_hard_link("Sounds/x.wav", "Sounds/y.wav");
  WriteSoundStage(21, {"Sounds/x.wav", "./Sounds/x.wav", "././Sounds/x.wav", "Sounds//x.wav", "Sounds/./x.wav",
                       "Sounds/y.wav", "Sounds/z.wav", "Sounds/none.wav", "./Sounds/none.wav", "../x.wav"});
  const std::size_t heldBefore = plat::audioBackend().sampleBytesHeld();
  auto* stage = new Stage(21, 0, false, false);
  ASSERT_EQ(stage->ownSounds.size(), 10u);
  // One sound for each row.
  const std::set<EffectSound*> made(stage->ownSounds.begin(), stage->ownSounds.end());
  EXPECT_EQ(made.size(), 10u);
  EXPECT_EQ(g_stageSounds, stage->ownSounds);
  // Six spellings (one a second name of the file) and another file play; the file is read
  // once: the two files' samples are all the backend took.
  for (int k : {0, 1, 2, 3, 4, 5, 6}) EXPECT_TRUE(Plays(stage->Sound(k))) << k;
  for (int k = 0; k < 6; ++k) EXPECT_EQ(stage->Sound(k)->waveFile.GetSize(), 800u) << k;
  EXPECT_EQ(stage->Sound(6)->waveFile.GetSize(), 400u);
  EXPECT_EQ(plat::audioBackend().sampleBytesHeld() - heldBefore, 800u + 400u);
  EXPECT_EQ(stage->Sound(1)->path, "./Sounds/x.wav");
  // A missing file and a refused path are silent.
  for (int k : {7, 8, 9}) EXPECT_FALSE(Plays(stage->Sound(k))) << k;

  // Nine plays of two spellings at once: each row sounds its own eight voices.
  plat::headless::SetManualAudioClock(true);
  const int startsBefore = plat::headless::VirtualSoundStarts();
  for (int play = 0; play < 9; ++play) {
    stage->Sound(0)->PlayAt(0, 0, 0, 0, 0, 0, false);
    stage->Sound(1)->PlayAt(0, 0, 0, 0, 0, 0, false);
  }
  EXPECT_EQ(plat::headless::VirtualSoundStarts() - startsBefore, 16);
  for (int k : {0, 1})
    for (int v = 0; v < EffectSoundVoices; ++v) EXPECT_TRUE(stage->Sound(k)->IsBusy(v)) << k << " " << v;
  EXPECT_FALSE(stage->Sound(2)->IsBusy(0));
  plat::headless::SetManualAudioClock(false);

  delete stage;
  EXPECT_TRUE(g_stageSounds.empty());
  EXPECT_EQ(plat::audioBackend().sampleBytesHeld(), heldBefore);
}

// The files are counted by their size on disk: 40 MiB and 30 MiB pass 64 MiB together, so
// the second is silent (every row naming it), and so are five more files of 30 MiB; the
// stage's cut is named in one line, at the first file past it. A small file after them
// still fits. One file of exactly 64 MiB plays on its own.
TEST_F(StageSoundFiles, SoundFilesPastTheStageTotalAreSilent) {
  const std::uintmax_t mib = std::uintmax_t{1} << 20;
  WriteSound("Sounds/a.wav", 800, 40 * mib);
  std::vector<std::string> rows = {"Sounds/a.wav"};
  for (const char* name : {"b", "d", "e", "f", "g", "h"}) {
    WriteSound(std::string("Sounds/") + name + ".wav", 800, 30 * mib);
    rows.push_back(std::string("Sounds/") + name + ".wav");
  }
  WriteSound("Sounds/c.wav", 800);
  WriteSound("Sounds/full.wav", 800, WaveFileMaxBytes);
  rows.insert(rows.end(), {"./Sounds/b.wav", "Sounds/c.wav", "./Sounds/a.wav"});
  WriteSoundStage(22, rows);
  WriteSoundStage(23, {"Sounds/full.wav", "Sounds/./full.wav"});

  testing::internal::CaptureStderr();
  auto* stage = new Stage(22, 0, false, false);
  const std::string said = testing::internal::GetCapturedStderr();
  ASSERT_EQ(stage->ownSounds.size(), 10u);
  EXPECT_TRUE(Plays(stage->Sound(0)));
  for (int k = 1; k <= 7; ++k) EXPECT_FALSE(Plays(stage->Sound(k))) << k;
  EXPECT_TRUE(Plays(stage->Sound(8)));
  EXPECT_TRUE(Plays(stage->Sound(9)));
  EXPECT_NE(stage->Sound(9), stage->Sound(0));
  EXPECT_EQ(said,
            "vantorile: Stages/Stage22-0.txt: MOVESOUND names sound files of more than 64 MiB together; "
            "Sounds/b.wav and any other file past that play nothing\n");
  delete stage;

  testing::internal::CaptureStderr();
  stage = new Stage(23, 0, false, false);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(Plays(stage->Sound(0)));
  EXPECT_TRUE(Plays(stage->Sound(1)));
  delete stage;
  EXPECT_TRUE(g_stageSounds.empty());
}

// Every shipped stage makes one playing sound for each file its rows name, the file the
// row names.
TEST_F(StageSoundFiles, ShippedStagesMakeTheSoundsTheirRowsName) {
  std::filesystem::current_path(VANTORILE_GAME_DIR);
  int rowsSeen = 0;
  for (const auto& entry : std::filesystem::directory_iterator("Stages")) {
    const std::string name = entry.path().filename().string();
    int stageNo = 0, subNo = 0;
    bool duel = false;
    char tail = 0;
    if (std::sscanf(name.c_str(), "DuelStage%d.tx%c", &stageNo, &tail) == 2)
      duel = true;
    else if (std::sscanf(name.c_str(), "Stage%d-%d.tx%c", &stageNo, &subNo, &tail) != 3)
      continue;
    // The paths as the rows write them: field 1.
    std::vector<std::string> paths;
    bool in = false;
    std::string text = plat::ReadFileBytes("Stages/" + name).value_or("");
    for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2) {
      const std::string line = text.substr(at, end - at);
      if (line == "#MOVESOUNDEND#") in = false;
      if (in) {
        const std::size_t first = line.find(',');
        paths.push_back(first == std::string::npos ? line
                                                   : line.substr(first + 1, line.find(',', first + 1) - first - 1));
      }
      if (line == "#MOVESOUNDSTART#") in = true;
    }
    if (paths.empty()) continue;
    const Stage stage(stageNo, subNo, duel, false);
    ASSERT_EQ(stage.ownSounds.size(), paths.size()) << name;
    for (std::size_t k = 0; k < paths.size(); ++k) {
      ++rowsSeen;
      const EffectSound* s = stage.Sound(static_cast<int>(k));
      EXPECT_TRUE(Plays(s)) << name << " " << paths[k];
      std::error_code error;
      EXPECT_TRUE(std::filesystem::equivalent(s->path, paths[k], error)) << name << " " << paths[k];
    }
  }
  EXPECT_GT(rowsSeen, 0);
}

}  // namespace
