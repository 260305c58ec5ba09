// gen_voices GAME_DIR NARRATOR.txt TALK.txt EVENT.txt
// Speaks every line of the three voiced dialogue tables (UTF-8 sources) with espeak-ng's Japanese
// voice, in each speaker's own variant and pitch (gen_voices/cast.cpp), and writes "Sounds/qelvtei%d.wav",
// "Sounds/serifu%d.wav" and "Sounds/event%d.wav" as mono 16-bit PCM at the data set's rate.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "common/bmp.h"
#include "common/wav.h"
#include "gen_voices/cast.h"

// Handed to posix_spawnp so that espeak-ng runs with this process's environment. POSIX leaves this
// declaration to the program.
extern char** environ;

namespace {

// One line to speak. The list is complete before the workers start and is only read afterwards, so
// it needs no lock.
struct Job {
  std::string text;  // UTF-8
  std::string out;
  gen::VoiceSetting voice;
};

// The text field of each line: "label,text,flag,".
std::vector<std::string> LineTexts(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::vector<std::string> texts;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t a = line.find(',');
    // Without a first comma b is npos too, which keeps a + 1 from wrapping round to 0.
    size_t b = a == std::string::npos ? a : line.find(',', a + 1);
    // A line with fewer than two commas still adds an empty text, because the position in this
    // list becomes the number in the file name and picks the speaker. "a,b,1," has commas at 1 and
    // 3 and yields "b".
    texts.push_back(b == std::string::npos ? std::string() : line.substr(a + 1, b - a - 1));
  }
  return texts;
}

// What is spoken: the bubble split and the name markers are not read out.
std::string Speakable(const std::string& text) {
  std::string out;
  // Each marker takes several bytes in UTF-8, so it is compared as a whole string at byte i. Other
  // characters are copied byte by byte and stay intact.
  const std::string skip[] = {"○", "△", "□"};
  for (size_t i = 0; i < text.size();) {
    bool skipped = false;
    for (const auto& s : skip)
      if (text.compare(i, s.size(), s) == 0) {
        i += s.size();
        skipped = true;
      }
    if (skipped) continue;
    // The byte '-' cannot occur inside a multi-byte UTF-8 character, so replacing it harms no
    // Japanese text.
    out += text[i] == '-' ? ' ' : text[i];
    ++i;
  }
  return out;
}

// A file that cannot be opened gives an empty string, which DecodeWave then rejects as too short.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Little-endian, as RIFF stores its numbers. The uint8_t casts stop bytes above 127 from being
// sign-extended. The caller makes sure that o + 3 lies inside b.
uint32_t U32(const std::string& b, size_t o) {
  return uint32_t(uint8_t(b[o])) | uint32_t(uint8_t(b[o + 1])) << 8 | uint32_t(uint8_t(b[o + 2])) << 16 |
         uint32_t(uint8_t(b[o + 3])) << 24;
}

// Reads a PCM 16-bit WAVE (any channel count and rate) as mono samples at gen::kSampleRate.
std::vector<float> DecodeWave(const std::string& b) {
  if (b.size() < 12 || b.compare(0, 4, "RIFF") || b.compare(8, 4, "WAVE"))
    throw std::runtime_error("speech is not a WAVE file");
  // These values hold if no "fmt " chunk comes before the data, since decoding starts as soon as
  // the data chunk is met.
  int channels = 1, rate = gen::kSampleRate, bits = 16;
  size_t p = 12;
  // Each chunk has a four-byte name, a four-byte size and then its body; chunks with other names
  // are stepped over.
  while (p + 8 <= b.size()) {
    uint32_t size = U32(b, p + 4);
    size_t body = p + 8;
    if (b.compare(p, 4, "fmt ") == 0 && body + 16 <= b.size()) {
      channels = uint8_t(b[body + 2]) | uint8_t(b[body + 3]) << 8;
      rate = int(U32(b, body + 4));
      bits = uint8_t(b[body + 14]) | uint8_t(b[body + 15]) << 8;
    } else if (b.compare(p, 4, "data") == 0) {
      if (bits != 16 || channels < 1 || rate <= 0) throw std::runtime_error("speech is not 16-bit PCM");
      size_t end = std::min(b.size(), body + size_t(size));  // streamed sizes run to the end of the file
      std::vector<float> mono;
      // Takes one frame of all channels per step and drops an incomplete frame at the end.
      for (size_t q = body; q + 2 * size_t(channels) <= end; q += 2 * size_t(channels)) {
        float sum = 0;
        for (int c = 0; c < channels; ++c)
          sum += float(int16_t(uint8_t(b[q + 2 * c]) | uint8_t(b[q + 2 * c + 1]) << 8)) / 32768.0f;
        // The mean, unlike the sum, stays within -1 to 1 for any number of channels.
        mono.push_back(sum / float(channels));
      }
      if (rate == gen::kSampleRate) return mono;
      std::vector<float> out;
      double step = double(rate) / gen::kSampleRate;
      // Linear interpolation between neighbouring samples. The bound keeps mono[i + 1] in range:
      // with 5 samples t stays below 4, so i is at most 3.
      for (double t = 0; t + 1 < double(mono.size()); t += step) {
        size_t i = size_t(t);
        double f = t - double(i);
        out.push_back(float(mono[i] * (1 - f) + mono[i + 1] * f));
      }
      return out;
    }
    // RIFF pads chunks to an even length, so a body of 5 bytes moves p on by 6.
    p = body + size + (size & 1);
  }
  throw std::runtime_error("speech has no data");
}

// Runs espeak-ng without a shell: the text goes through a file, never through a command line.
std::vector<float> Speak(const std::string& text, const gen::VoiceSetting& voice, const std::string& scratch) {
  // Calls running at the same time need different scratch values, or they would overwrite each
  // other's files.
  std::string textFile = scratch + ".txt", waveFile = scratch + ".wav";
  {
    // The inner block closes the stream, so the text is written out before espeak-ng opens the
    // file.
    std::ofstream t(textFile, std::ios::binary | std::ios::trunc);
    t << (text.empty() ? std::string("…") : text);
  }
  std::string pitch = std::to_string(voice.pitch), speed = std::to_string(voice.speed);
  // The pointers borrow from strings that must outlive the spawn call, and the closing nullptr
  // marks the end of the list.
  const char* argv[] = {"espeak-ng",   "-v", voice.voice.c_str(), "-p", pitch.c_str(),    "-s",
                        speed.c_str(), "-f", textFile.c_str(),    "-w", waveFile.c_str(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "espeak-ng", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0)
    throw std::runtime_error("espeak-ng could not be started (install the Debian package espeak-ng)");
  int status = 0;
  // The wave file is complete only once the child has ended, so reading waits for that and for
  // exit status 0.
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("espeak-ng failed on: " + text);
  std::vector<float> s = DecodeWave(ReadFile(waveFile));
  std::remove(textFile.c_str());
  std::remove(waveFile.c_str());
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::cerr << "usage: gen_voices GAME_DIR NARRATOR.txt TALK.txt EVENT.txt\n";
    return 2;
  }
  std::string dir = argv[1];
  std::vector<Job> jobs;
  try {
    const char* prefixes[3] = {"qelvtei", "serifu", "event"};
    // t picks the argument, the file prefix and the table number for VoiceFor, so all three must
    // keep the same order.
    for (int t = 0; t < 3; ++t) {
      auto texts = LineTexts(argv[2 + t]);
      for (size_t i = 0; i < texts.size(); ++i)
        jobs.push_back({Speakable(texts[i]), dir + "/Sounds/" + prefixes[t] + std::to_string(i) + ".wav",
                        gen::VoiceFor(t, int(i))});
    }
    // The x only gives the path a last part; the folder wanted is Sounds, which must exist before
    // workers put scratch files there.
    gen::MakeParentDirs(dir + "/Sounds/x");
  } catch (const std::exception& e) {
    std::cerr << "gen_voices: " << e.what() << "\n";
    return 1;
  }
  std::atomic<size_t> next{0};
  std::mutex errorLock;
  std::string error;
  // hardware_concurrency may return 0, which still gives one worker; 16 threads are cut to 8.
  unsigned workers = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
  std::vector<std::thread> pool;
  // The process id separates runs that share a folder, and the worker number added later separates
  // the threads.
  std::string scratchBase = dir + "/Sounds/.voice" + std::to_string(getpid()) + "-";
  for (unsigned w = 0; w < workers; ++w)
    pool.emplace_back([&, w] {
      // Fetching and raising next is one atomic step, so no two workers take the same job.
      for (size_t j; (j = next++) < jobs.size();) {
        try {
          std::vector<float> s = Speak(jobs[j].text, jobs[j].voice, scratchBase + std::to_string(w));
          // Trim the silence espeak leaves at the end, keep a short tail.
          size_t end = s.size();
          while (end > 0 && std::abs(s[end - 1]) < 0.002f) --end;
          // Keeps at most a twentieth of a second after the last audible sample; the min stops
          // resize from lengthening a shorter sound.
          s.resize(std::min(s.size(), end + gen::kSampleRate / 20));
          // Only a wave that decoded to no samples gets here empty, and it becomes a tenth of a
          // second of silence.
          if (s.empty()) s.assign(gen::kSampleRate / 10, 0.0f);
          gen::WriteWavMono16(jobs[j].out, s);
        } catch (const std::exception& e) {
          std::lock_guard<std::mutex> lock(errorLock);
          error = e.what();
          // Moves the counter past the last job, so the other workers finish what they have in
          // hand and then stop.
          next = jobs.size();
        }
      }
    });
  // After the joins no worker can write error any more, so it is read without the lock.
  for (auto& t : pool) t.join();
  if (!error.empty()) {
    std::cerr << "gen_voices: " << error << "\n";
    return 1;
  }
  return 0;
}
