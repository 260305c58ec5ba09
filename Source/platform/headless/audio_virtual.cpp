// A mixer that makes no sound: voices only keep time, so that the game sees buffers
// play, advance and stop as on a sound device.
#include <time.h>
#include <cstdint>
#include <map>
#include <memory>
#include <new>

#include "platform/audio_backend.h"
#include "platform/headless/script.h"

namespace {

// In manual mode time stands still until AdvanceAudioClock moves it; otherwise it is the system's
// monotonic clock in milliseconds, fractions included.
struct Clock {
  bool manual = false;
  double manualMs = 0;
  double now() const {
    if (manual) return manualMs;
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1.0e6;
  }
};

Clock& TheClock() {
  static Clock clock;
  return clock;
}
// Counts each play() on an existing voice, restarts of a voice already playing included.
int g_starts = 0;

// Nothing runs in the background: play() stores a start byte and a start time, and the position
// and the end of a sound are worked out from the clock when someone asks.
class VirtualAudio : public plat::AudioBackend {
 public:
  const char* name() const override { return "virtual"; }

  int createSample(const plat::AudioFormat& format, std::size_t bytes) override {
    // 0 means failure; real ids start at 1, and samples and voices draw them from the same
    // counter.
    if (format.blockAlign <= 0 || format.sampleRate <= 0 || bytes == 0) return 0;
    Sample s;
    s.format = format;
    s.bytes = bytes;
    s.data.reset(new (std::nothrow) std::uint8_t[bytes]);
    if (!s.data) return 0;
    int id = ++nextId_;
    held_ += bytes;
    samples_[id] = std::move(s);
    return id;
  }
  std::uint8_t* mapSample(int sample) override {
    auto it = samples_.find(sample);
    // A sample already mapped is refused until unmapSample() releases it.
    if (it == samples_.end() || it->second.mapped) return nullptr;
    it->second.mapped = true;
    return it->second.data.get();
  }
  void unmapSample(int sample) override {
    auto it = samples_.find(sample);
    if (it != samples_.end()) it->second.mapped = false;
  }
  void destroySample(int sample) override {
    auto it = samples_.find(sample);
    if (it == samples_.end()) return;
    held_ -= it->second.bytes;
    samples_.erase(it);
  }
  std::size_t sampleBytesHeld() const override { return held_; }

  int createVoice(int sample, bool) override {
    if (!samples_.count(sample)) return 0;
    int id = ++nextId_;
    voices_[id] = Voice{sample};
    return id;
  }
  void destroyVoice(int voice) override { voices_.erase(voice); }

  void play(int voice, std::uint32_t startByte) override {
    Voice* v = find(voice);
    if (!v) return;
    v->playing = true;
    v->startByte = startByte;
    v->startMs = TheClock().now();
    ++g_starts;
  }
  std::uint32_t stop(int voice) override {
    // Read before the flag is cleared, since position() gives 0 for a voice that is not playing.
    std::uint32_t at = position(voice);
    if (Voice* v = find(voice)) v->playing = false;
    return at;
  }
  bool playing(int voice) override {
    Voice* v = find(voice);
    if (!v || !v->playing) return false;
    const Sample& s = samples_[v->sample];
    // The end is noticed only here, so a voice that ran out keeps its flag until it is queried.
    if (cursor(*v, s) >= s.bytes) v->playing = false;
    return v->playing;
  }
  std::uint32_t position(int voice) override {
    if (!playing(voice)) return 0;
    Voice* v = find(voice);
    return static_cast<std::uint32_t>(cursor(*v, samples_[v->sample]));
  }
  void setGain(int, float) override {}
  void setSpatial(int, const plat::Spatial&) override {}
  void setListener(const plat::Listener&) override {}

 private:
  struct Sample {
    plat::AudioFormat format;
    std::size_t bytes = 0;
    // Kept although nothing plays it, so that a locked buffer reads back what was written.
    std::unique_ptr<std::uint8_t[]> data;
    bool mapped = false;
  };
  struct Voice {
    int sample = 0;
    bool playing = false;
    std::uint32_t startByte = 0;
    double startMs = 0;
  };
  Voice* find(int voice) {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
  }
  // Whole blocks only: at 44100 Hz with 4-byte blocks, 5 ms is about 882 bytes, cut to 880. The
  // result is not limited to the sample's size, which is how playing() detects the end.
  static std::size_t cursor(const Voice& v, const Sample& s) {
    double elapsed = TheClock().now() - v.startMs;
    // Leaving manual mode after advancing past real time can put the start in the future.
    if (elapsed < 0) elapsed = 0;
    double bytesPerMs = static_cast<double>(s.format.sampleRate) * s.format.blockAlign / 1000.0;
    auto advanced = static_cast<std::size_t>(elapsed * bytesPerMs);
    advanced -= advanced % static_cast<std::size_t>(s.format.blockAlign);
    return v.startByte + advanced;
  }

  int nextId_ = 0;
  std::size_t held_ = 0;
  std::map<int, Sample> samples_;
  std::map<int, Voice> voices_;
};

}  // namespace

namespace plat {

std::unique_ptr<AudioBackend> MakeVirtualAudioBackend() { return std::make_unique<VirtualAudio>(); }

namespace headless {

void SetManualAudioClock(bool manual) {
  Clock& c = TheClock();
  // Freezing at the current time keeps the progress of playing voices; asking for manual mode
  // again leaves the advanced time alone.
  if (manual && !c.manual) c.manualMs = c.now();
  c.manual = manual;
}
// Has no effect on real time, and entering manual mode overwrites the sum.
void AdvanceAudioClock(unsigned milliseconds) { TheClock().manualMs += milliseconds; }
int VirtualSoundStarts() { return g_starts; }

}  // namespace headless
}  // namespace plat
