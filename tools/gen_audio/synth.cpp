/*
 * Synthesises mono sounds sample by sample into float buffers, and mixes, levels, fades and
 * filters such buffers in place. A voice builds a new buffer and shapes it with an envelope; the
 * noisy ones take a seed, so equal arguments repeat the same sound. Sums are not clamped, so mixed
 * sounds can pass 1.0 until Normalize scales them to a chosen peak.
 */
#include "gen_audio/synth.h"

#include <algorithm>
#include <cmath>

#include "common/wav.h"

namespace gen {

namespace {
constexpr double kPi = 3.14159265358979323846;
// Phase counts whole cycles, not radians, and only its fraction matters: 2.25 becomes 0.25, where
// the sine peaks at 1.
double Osc(double phase, int shape) {
  double f = phase - std::floor(phase);
  switch (shape) {
    case 1: return f < 0.5 ? 0.6 : -0.6;
    case 2: return (2.0 * f - 1.0) * 0.7;
    default: return std::sin(2 * kPi * f);
  }
}
}  // namespace

// At least one sample, so the voices never get an empty buffer or divide by a zero length.
int Samples(double seconds) { return std::max(1, int(seconds * kSampleRate)); }
double Midi(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

void Mix(Buffer& dst, const Buffer& src, long at, float gain) {
  if (at < 0) at = 0;
  if (dst.size() < size_t(at) + src.size()) dst.resize(size_t(at) + src.size(), 0.0f);
  for (size_t i = 0; i < src.size(); ++i) dst[size_t(at) + i] += src[i] * gain;
}

void MixWrapped(Buffer& dst, const Buffer& src, long at, float gain) {
  if (dst.empty()) return;
  long n = long(dst.size());
  // In C++ % keeps the sign, hence the extra + n and second %: with n = 100, position -5 lands on
  // 95.
  for (size_t i = 0; i < src.size(); ++i) dst[size_t(((at + long(i)) % n + n) % n)] += src[i] * gain;
}

void Normalize(Buffer& b, float peak) {
  float m = 0;
  for (float s : b) m = std::max(m, std::fabs(s));
  // A silent buffer stays as it is; scaling it would divide by zero.
  if (m > 0)
    for (float& s : b) s *= peak / m;
}

void FadeEdges(Buffer& b, int fadeIn, int fadeOut) {
  int n = int(b.size());
  for (int i = 0; i < std::min(fadeIn, n); ++i) b[size_t(i)] *= float(i) / float(fadeIn);
  // Counts back from the end, so the last sample becomes exactly 0.
  for (int i = 0; i < std::min(fadeOut, n); ++i) b[size_t(n - 1 - i)] *= float(i) / float(fadeOut);
}

void FadeTail(Buffer& b, double seconds) {
  int n = int(b.size()), len = std::min(n, Samples(seconds));
  for (int i = 0; i < len; ++i) {
    // Cubing makes the tail drop early: halfway through, the gain is 0.125, not 0.5.
    double g = double(i) / len;
    b[size_t(n - 1 - i)] *= float(g * g * g);
  }
}

void LowPass(Buffer& b, double cutoff) {
  double a = 1.0 - std::exp(-2 * kPi * cutoff / kSampleRate), y = 0;
  for (float& s : b) s = float(y += a * (s - y));
}

void HighPass(Buffer& b, double cutoff) {
  double a = 1.0 - std::exp(-2 * kPi * cutoff / kSampleRate), low = 0;
  for (float& s : b) {
    // Tracks the low part as LowPass does; subtracting it leaves the highs.
    low += a * (s - low);
    s = float(s - low);
  }
}

Buffer Tone(double freq, double seconds, double decay, int shape) { return Sweep(freq, freq, seconds, decay, shape); }

Buffer Sweep(double f0, double f1, double seconds, double decay, int shape) {
  int n = Samples(seconds);
  Buffer b(static_cast<size_t>(n));
  double phase = 0;
  for (int i = 0; i < n; ++i) {
    double t = double(i) / n;
    // Equal times give equal pitch ratios: 400 to 100 Hz passes 200 halfway. Both frequencies must
    // be above zero.
    double f = f0 * std::pow(f1 / f0, t);
    // Summing the phase keeps the wave continuous while the pitch moves.
    phase += f / kSampleRate;
    double env = std::exp(-decay * i / kSampleRate) * std::min(1.0, i / 40.0);
    b[size_t(i)] = float(Osc(phase, shape) * env);
  }
  return b;
}

Buffer NoiseBurst(double seconds, double decay, double lowpass, uint32_t seed) {
  int n = Samples(seconds);
  Buffer b(static_cast<size_t>(n));
  Noise noise(seed);
  // A smoothing factor, not hertz: 1 passes the noise unchanged, smaller is duller, and the floor
  // keeps it from going silent.
  double y = 0, a = std::clamp(lowpass, 0.01, 1.0);
  for (int i = 0; i < n; ++i) {
    y += a * (noise.Next() - y);
    b[size_t(i)] = float(y * std::exp(-decay * i / kSampleRate) * std::min(1.0, i / 20.0));
  }
  return b;
}

Buffer Pluck(double freq, double seconds, double brightness, uint32_t seed) {
  int n = Samples(seconds);
  int period = std::max(2, int(std::lround(kSampleRate / freq)));
  std::vector<double> ring(static_cast<size_t>(period));
  Noise noise(seed);
  double y = 0;
  for (auto& v : ring) {  // a softened noise burst as the pluck
    y += brightness * (noise.Next() - y);
    v = y;
  }
  Buffer b(static_cast<size_t>(n));
  size_t p = 0;
  for (int i = 0; i < n; ++i) {
    size_t q = (p + 1) % ring.size();
    double out = ring[p];
    // Averaging neighbours wears down the high harmonics first, and 0.996 makes the whole string
    // die away.
    ring[p] = 0.996 * 0.5 * (ring[p] + ring[q]);
    p = q;
    b[size_t(i)] = float(out * std::min(1.0, i / 60.0) * std::min(1.0, (n - i) / 200.0));
  }
  return b;
}

Buffer Drum(double freq, double seconds, double drop, uint32_t seed) {
  int n = Samples(seconds);
  Buffer b(static_cast<size_t>(n));
  Noise noise(seed);
  double phase = 0;
  for (int i = 0; i < n; ++i) {
    double t = double(i) / kSampleRate;
    // The pitch starts at freq * (1 + drop) and settles to freq: 100 Hz with drop 1 falls from
    // 200.
    double f = freq * (1.0 + drop * std::exp(-t * 30));
    phase += f / kSampleRate;
    double body = std::sin(2 * kPi * phase) * std::exp(-t * 9);
    double slap = noise.Next() * std::exp(-t * 60) * 0.4;
    b[size_t(i)] = float((body + slap) * std::min(1.0, i / 24.0) * std::min(1.0, (n - i) / 200.0));
  }
  return b;
}

Buffer Bell(double freq, double seconds) {
  int n = Samples(seconds);
  Buffer b(static_cast<size_t>(n));
  const double ratios[5] = {1.0, 2.01, 2.76, 4.07, 5.43};
  const double amps[5] = {1.0, 0.5, 0.35, 0.2, 0.12};
  for (int i = 0; i < n; ++i) {
    double t = double(i) / kSampleRate, s = 0;
    // Higher partials fade sooner: the decay rate grows from 0.8 to 4.4 per second.
    for (int k = 0; k < 5; ++k)
      s += amps[k] * std::sin(2 * kPi * freq * ratios[k] * t) * std::exp(-t * (0.8 + k * 0.9));
    b[size_t(i)] = float(s * std::min(1.0, i / 30.0) * 0.5);
  }
  return b;
}

Buffer Flute(double freq, double seconds, uint32_t seed) {
  int n = Samples(seconds);
  Buffer b(static_cast<size_t>(n));
  Noise noise(seed);
  double phase = 0, breath = 0;
  for (int i = 0; i < n; ++i) {
    double t = double(i) / kSampleRate;
    double vib = 1.0 + 0.006 * std::sin(2 * kPi * 5.0 * t) * std::min(1.0, t * 2);
    phase += freq * vib / kSampleRate;
    breath += 0.1 * (noise.Next() - breath);
    // Rises over 1/12 second and falls over the last 1/8.
    double env = std::min(1.0, t * 12) * std::min(1.0, (seconds - t) * 8);
    b[size_t(i)] = float((std::sin(2 * kPi * phase) + 0.15 * std::sin(4 * kPi * phase) + breath * 0.5) * env * 0.5);
  }
  return b;
}

}  // namespace gen
