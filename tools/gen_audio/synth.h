// Small deterministic synthesiser: noise, tones, envelopes, plucked strings and drums.
#pragma once
#include <cstdint>
#include <vector>

namespace gen {

using Buffer = std::vector<float>;

struct Noise {
  uint32_t state;
  explicit Noise(uint32_t seed) : state(seed * 2654435761u + 1) {}
  float Next() {
    state = state * 1664525u + 1013904223u;
    return float(int32_t(state >> 8) - (1 << 23)) / float(1 << 23);
  }
};

int Samples(double seconds);
double Midi(double note);  // frequency of a MIDI note number

// Adds src into dst at sample offset at, times gain; dst grows as needed.
void Mix(Buffer& dst, const Buffer& src, long at, float gain = 1.0f);
// Adds src into dst wrapping around dst's length (for seamless loops).
void MixWrapped(Buffer& dst, const Buffer& src, long at, float gain = 1.0f);
void Normalize(Buffer& b, float peak);
void FadeEdges(Buffer& b, int fadeIn, int fadeOut);
// Fades the last `seconds` on a cubic curve, so the final few milliseconds are near silence.
void FadeTail(Buffer& b, double seconds);
// One-pole filters in place: cutoff in Hz.
void LowPass(Buffer& b, double cutoff);
void HighPass(Buffer& b, double cutoff);

// Voices. All return a mono buffer at kSampleRate.
Buffer Tone(double freq, double seconds, double decay, int shape = 0);  // 0 sine, 1 square, 2 saw
Buffer Sweep(double f0, double f1, double seconds, double decay, int shape = 0);
Buffer NoiseBurst(double seconds, double decay, double lowpass, uint32_t seed);  // lowpass 0..1
Buffer Pluck(double freq, double seconds, double brightness, uint32_t seed);     // Karplus-Strong
Buffer Drum(double freq, double seconds, double drop, uint32_t seed);            // taiko-like
Buffer Bell(double freq, double seconds);                                        // gong and chimes
Buffer Flute(double freq, double seconds, uint32_t seed);                        // breathy shakuhachi
Buffer Shamisen(double freq, double seconds, uint32_t seed);                     // buzzing plucked lute
// Hits: a sine body whose pitch falls from f0 to f1, and noise band-limited to [lo, hi] Hz.
Buffer Thump(double f0, double f1, double seconds, double decay);
Buffer BandNoise(double seconds, double decay, double lo, double hi, uint32_t seed);
// Struck metal: inharmonic partials, the low ones ringing longest.
Buffer Gong(double freq, double seconds, double decay);

}  // namespace gen
