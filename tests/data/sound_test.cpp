// Measured qualities of the generated sounds: seamless music loops, effects that die away,
// fighting sounds that differ, and generators that give the same bytes every run.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "data/data_files.h"
#include "platform/files.h"
#include "support/test_scratch.h"

using namespace datatest;
namespace fs = std::filesystem;

extern char** environ;

namespace {

constexpr int kFullScale = 32767;
constexpr int kBlock = 110;  // 5 ms at the data set's 22050 Hz

std::vector<int16_t> Samples(const std::string& rel) {
  std::string bytes = ReadAll(rel);
  return WaveSamples(bytes, ParseWave(bytes));
}

struct Measure {
  double seconds, rmsDb, centroidHz;
};

// RMS over the whole sound; spectral centroid over Hann-windowed 512-sample frames, by energy.
Measure Measured(const std::vector<int16_t>& x) {
  double sum = 0;
  for (int16_t s : x) sum += double(s) * s;
  const int n = 512;
  double weighted = 0, energy = 0;
  for (size_t at = 0; at + n <= x.size(); at += n) {
    for (int k = 1; k < n / 2; ++k) {
      double re = 0, im = 0;
      for (int j = 0; j < n; ++j) {
        double w = 0.5 - 0.5 * std::cos(2 * M_PI * j / n), v = x[at + size_t(j)] * w;
        re += v * std::cos(2 * M_PI * k * j / n);
        im -= v * std::sin(2 * M_PI * k * j / n);
      }
      double e = re * re + im * im;
      energy += e;
      weighted += e * k * 22050.0 / n;
    }
  }
  double rms = std::sqrt(sum / double(std::max<size_t>(1, x.size()))) / kFullScale;
  return {double(x.size()) / 22050.0, 20 * std::log10(std::max(rms, 1e-9)), weighted / std::max(energy, 1e-9)};
}

// Median pitch of the voiced frames: the lag of the strongest normalised autocorrelation.
double MedianPitch(const std::vector<int16_t>& x) {
  const size_t frame = 1024;
  std::vector<double> pitches;
  for (size_t at = 0; at + frame + 300 <= x.size(); at += frame) {
    double power = 0;
    for (size_t i = 0; i < frame; ++i) power += double(x[at + i]) * x[at + i];
    if (std::sqrt(power / frame) < 0.03 * kFullScale) continue;
    double best = 0.5;
    int bestLag = 0;
    for (int lag = 37; lag <= 300; ++lag) {
      double c = 0, e = 0;
      for (size_t i = 0; i < frame; ++i) {
        c += double(x[at + i]) * x[at + i + size_t(lag)];
        e += double(x[at + i + size_t(lag)]) * x[at + i + size_t(lag)];
      }
      double r = c / std::sqrt(power * e + 1);
      if (r > best) best = r, bestLag = lag;
    }
    if (bestLag) pitches.push_back(22050.0 / bestLag);
  }
  if (pitches.empty()) return 0;
  std::nth_element(pitches.begin(), pitches.begin() + long(pitches.size() / 2), pitches.end());
  return pitches[pitches.size() / 2];
}

// Runs each command line at once, without a shell, and waits for all; true when all succeed.
bool RunTools(const std::vector<std::vector<std::string>>& commands) {
  std::vector<pid_t> pids;
  bool ok = true;
  for (const auto& args : commands) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
      ok = false;
    else
      pids.push_back(pid);
  }
  for (pid_t pid : pids) {
    int status = 0;
    waitpid(pid, &status, 0);
    ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  return ok;
}

// Every file under `a` has a twin under `b` with the same bytes.
void ExpectSameFiles(const fs::path& a, const fs::path& b) {
  int files = 0;
  for (const auto& e : fs::recursive_directory_iterator(a)) {
    if (!e.is_regular_file()) continue;
    fs::path twin = b / fs::relative(e.path(), a);
    EXPECT_EQ(plat::ReadFileBytes(e.path().string()), plat::ReadFileBytes(twin.string())) << twin;
    ++files;
  }
  EXPECT_GT(files, 0);
}

// A fresh folder with the given subfolders, removed when the test ends.
fs::path FreshFolder(const std::string& name, std::initializer_list<const char*> subs) {
  fs::path dir = fs::path(VANTORILE_TEST_TMP_DIR) / ("data_" + name);
  fs::remove_all(dir);
  testscratch::RemoveWhenTestEnds(dir);
  for (const char* s : subs) fs::create_directories(dir / s);
  return dir;
}

}  // namespace

TEST(DataSound, MusicLoopsJoinWithoutAJump) {
  for (const auto& n : MusicNames()) {
    std::vector<int16_t> x = Samples("Bgms/" + n + ".wav");
    ASSERT_GT(x.size(), 1000u) << n;
    size_t loop = size_t(long(std::atol(ReadAll("Bgms/" + n + ".txt").c_str()) * 2.205) / 2);
    ASSERT_LT(loop, x.size()) << n;
    int jump = std::abs(int(x[loop]) - int(x.back()));
    std::cout << n << ": seam jump " << 100.0 * jump / kFullScale << "% of full scale\n";
    EXPECT_LT(jump, kFullScale / 100) << n;
    // Nothing is cut at the loop: the last samples are the ones just before the loop point, so
    // every note ringing at the end goes on ringing after the jump.
    if (loop < 256) continue;
    int worst = 0;
    for (size_t k = 1; k <= 256; ++k) worst = std::max(worst, std::abs(int(x[loop - k]) - int(x[x.size() - k])));
    EXPECT_LE(worst, 1) << n;
  }
}

TEST(DataSound, EffectsEndFaded) {
  for (const auto& n : EffectSoundNames()) {
    std::vector<int16_t> x = Samples("Sounds/" + n + ".wav");
    ASSERT_GT(x.size(), size_t(kBlock)) << n;
    int peak = 0;
    for (size_t i = x.size() - kBlock; i < x.size(); ++i) peak = std::max(peak, std::abs(int(x[i])));
    EXPECT_LT(peak, kFullScale / 100) << n << ": the last 5 ms reach "
                                      << 20 * std::log10(peak / double(kFullScale) + 1e-9) << " dBFS";
  }
}

TEST(DataSound, FightingSoundsDiffer) {
  // Punch, kick, throw, landing and weapon each sit in a band of their own.
  const char* names[] = {"punch", "kick", "catch0", "down0", "weapon01"};
  std::vector<Measure> m;
  for (const char* n : names) {
    m.push_back(Measured(Samples(std::string("Sounds/") + n + ".wav")));
    std::cout << n << ": " << m.back().seconds << " s, " << m.back().rmsDb << " dBFS RMS, centroid "
              << m.back().centroidHz << " Hz\n";
    EXPECT_GT(m.back().rmsDb, -30) << n << " is heard";
  }
  for (size_t a = 0; a < m.size(); ++a)
    for (size_t b = a + 1; b < m.size(); ++b) {
      double ratio = m[a].centroidHz / m[b].centroidHz;
      EXPECT_TRUE(ratio > 1.15 || ratio < 1 / 1.15) << names[a] << " and " << names[b] << " sound alike";
    }
  // Landings are the lowest, weapons the brightest.
  EXPECT_LT(m[3].centroidHz, m[2].centroidHz);
  EXPECT_GT(m[4].centroidHz, m[0].centroidHz);
}

TEST(DataSound, WomenSpeakHigherThanMen) {
  // The town girl's and Orin's lines against Gennai's, Gonzou's and Yasuke's.
  const char* women[] = {"event4", "event6", "serifu66", "serifu68", "serifu36"};
  const char* men[] = {"serifu56", "serifu57", "event11", "event12", "serifu40"};
  auto median = [](const char* const(&lines)[5]) {
    std::vector<double> p;
    for (const char* n : lines) p.push_back(MedianPitch(Samples(std::string("Sounds/") + n + ".wav")));
    std::sort(p.begin(), p.end());
    return p[2];
  };
  double w = median(women), m = median(men);
  std::cout << "median pitch: women " << w << " Hz, men " << m << " Hz\n";
  EXPECT_GT(w, 1.5 * m);
  EXPECT_GT(m, 60);
}

TEST(DataSound, AudioGeneratorGivesTheSameBytesEveryRun) {
  // The build's own run made the data set; one more run here must give the same bytes.
  fs::path a = FreshFolder("audio_a", {"Sounds", "Bgms"});
  ASSERT_TRUE(RunTools({{VANTORILE_GEN_AUDIO, a.string()}}));
  ExpectSameFiles(a, VANTORILE_GAME_DIR);
}

TEST(DataSound, VoiceGeneratorGivesTheSameBytesEveryRun) {
  // A few lines of each table keep this quick; the voices are chosen by line number.
  fs::path src = FreshFolder("voice_tables", {"."});
  const char* tables[3] = {"narrator.txt", "talk.txt", "event.txt"};
  // The tables are UTF-8 sources, so the text is written as UTF-8 whatever the test's own charset.
  const char8_t lines[] = u8"0,いくぞ,0,\r\n1,まってくれ,0,\r\n";
  for (const char* t : tables)
    std::ofstream(src / t, std::ios::binary).write(reinterpret_cast<const char*>(lines), sizeof lines - 1);
  fs::path a = FreshFolder("voice_a", {"Sounds"}), b = FreshFolder("voice_b", {"Sounds"});
  std::vector<std::vector<std::string>> runs;
  for (const fs::path& out : {a, b})
    runs.push_back({VANTORILE_GEN_VOICES, out.string(), (src / tables[0]).string(), (src / tables[1]).string(),
                    (src / tables[2]).string()});
  ASSERT_TRUE(RunTools(runs));
  ExpectSameFiles(a, b);
}
