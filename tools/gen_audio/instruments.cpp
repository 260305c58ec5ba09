// The shamisen of the music and the building blocks of hits and gongs.
#include <algorithm>
#include <cmath>

#include "common/wav.h"
#include "gen_audio/synth.h"

namespace gen {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

Buffer Shamisen(double freq, double seconds, uint32_t seed) {
  // A bright pluck with the bridge's buzz: the string is clipped softly and slightly detuned.
  Buffer b = Pluck(freq, seconds, 0.9, seed);
  Buffer c = Pluck(freq * 1.004, seconds, 0.8, seed + 1);
  int n = int(b.size());
  for (int i = 0; i < n; ++i) {
    double t = double(i) / kSampleRate;
    double s = 0.6 * b[size_t(i)] + 0.4 * c[size_t(i)];
    s = std::tanh(3.0 * s) / 3.0 * std::exp(-t * 2.5);
    b[size_t(i)] = float(s * 1.6);
  }
  return b;
}

Buffer Thump(double f0, double f1, double seconds, double decay) {
  int n = Samples(seconds);
  Buffer b(static_cast<size_t>(n));
  double phase = 0;
  for (int i = 0; i < n; ++i) {
    double t = double(i) / kSampleRate;
    double f = f1 + (f0 - f1) * std::exp(-t * 40);
    phase += f / kSampleRate;
    double env = std::exp(-t * decay) * std::min(1.0, i / 20.0);
    b[size_t(i)] = float(std::sin(2 * kPi * phase) * env);
  }
  return b;
}

Buffer BandNoise(double seconds, double decay, double lo, double hi, uint32_t seed) {
  int n = Samples(seconds);
  Buffer b(static_cast<size_t>(n));
  Noise noise(seed);
  for (int i = 0; i < n; ++i) b[size_t(i)] = noise.Next();
  LowPass(b, hi);
  LowPass(b, hi);
  HighPass(b, lo);
  float peak = 0;
  for (float s : b) peak = std::max(peak, std::fabs(s));
  for (int i = 0; i < n; ++i) {
    double t = double(i) / kSampleRate;
    b[size_t(i)] *= float(std::exp(-t * decay) * std::min(1.0, i / 12.0) / std::max(peak, 1e-6f));
  }
  return b;
}

Buffer Gong(double freq, double seconds, double decay) {
  int n = Samples(seconds);
  Buffer b(static_cast<size_t>(n));
  // Partials of a struck plate: far from a harmonic series, the low ones beating slowly.
  const double ratios[8] = {1.0, 1.007, 1.52, 2.31, 2.94, 3.73, 4.61, 5.83};
  const double amps[8] = {1.0, 0.8, 0.55, 0.45, 0.3, 0.22, 0.15, 0.1};
  for (int i = 0; i < n; ++i) {
    double t = double(i) / kSampleRate, s = 0;
    for (int k = 0; k < 8; ++k)
      s += amps[k] * std::sin(2 * kPi * freq * ratios[k] * t) * std::exp(-t * decay * (1 + k * 0.6));
    // The strike: a short burst of the upper partials swelling in.
    b[size_t(i)] = float(s * std::min(1.0, i / 40.0) * 0.3);
  }
  return b;
}

}  // namespace gen
