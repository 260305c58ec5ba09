#include "gen_audio/hits.h"

#include <cmath>

namespace gen {

Buffer Hit(const HitShape& h, uint32_t seed) {
  Buffer b = Thump(h.f0, h.f1, h.length, h.bodyDecay);
  Mix(b, BandNoise(h.length, h.noiseDecay, h.lo, h.hi, seed), 0, float(h.noise));
  return b;
}

Buffer Swish(double seconds, double lo, double hi, uint32_t seed) {
  Buffer b = BandNoise(seconds, 0, lo, hi, seed);
  int n = int(b.size());
  for (int i = 0; i < n; ++i) {
    double t = double(i) / n;
    b[size_t(i)] *= float(std::pow(std::sin(3.14159265 * t), 2.0) * 0.5);
  }
  return b;
}

Buffer Punch(int variant) {
  // Knuckles on cloth and skin: a short, bright slap over a middle thump.
  double v = variant;
  return Hit({240 - 12 * v, 110 - 4 * v, 0.14 + 0.015 * v, 30 - v, 1400, 6000 - 300 * v, 70, 0.7},
             11 + uint32_t(variant));
}

Buffer Kick(int variant) {
  // A leg swung through the air, then a deeper, longer thump.
  double v = variant;
  Buffer b = Swish(0.06, 600, 2500, 31 + uint32_t(variant));
  Mix(b, Hit({160 - 8 * v, 58 - 2 * v, 0.22 + 0.02 * v, 17, 350, 2400, 40, 0.55}, 41 + uint32_t(variant)),
      Samples(0.04));
  return b;
}

Buffer Throw(int variant) {
  // The grab rustles the clothes; the body then meets the ground with a heavy, low thud.
  Buffer b = BandNoise(0.12, 8, 900, 4200, 61 + uint32_t(variant));
  for (size_t i = 0; i < b.size(); ++i) b[i] *= float(0.25 * std::min(1.0, double(i) / double(b.size() / 2)));
  Mix(b, Hit({130 - 10.0 * variant, 64, 0.34, 13, 250, 1800, 22, 0.7}, 71 + uint32_t(variant)), Samples(0.09));
  return b;
}

Buffer Landing(int variant) {
  // Lowest of the fighting sounds: a body falling flat, with dust and grit after it.
  Buffer b = Hit({95, 34, 0.5, 8, 60, 650, 12, 0.9}, 81 + uint32_t(variant));
  Mix(b, BandNoise(0.35, 14, 1200, 4500, 91 + uint32_t(variant)), Samples(0.02), 0.12f);
  if (variant == 1) Mix(b, Hit({80, 32, 0.35, 12, 60, 500, 16, 0.7}, 95), Samples(0.18), 0.55f);
  return b;
}

Buffer WoodKnock(double freq, double seconds, uint32_t seed) {
  // A hollow wooden body: a few quickly damped modes over a click.
  Buffer b = Thump(freq * 1.3, freq, seconds, 35);
  const double modes[3] = {2.72, 4.1, 6.3};
  for (int k = 0; k < 3; ++k) Mix(b, Tone(freq * modes[k], seconds, 45 + 15 * k, 0), 0, float(0.4 / (k + 1)));
  Mix(b, BandNoise(seconds * 0.3, 90, 1500, 7000, seed), 0, 0.35f);
  return b;
}

Buffer Clang(double freq, double seconds, uint32_t seed) {
  Buffer b = Gong(freq, seconds, 6);
  Mix(b, BandNoise(seconds * 0.3, 60, 2500, 9000, seed), 0, 0.3f);
  return b;
}

Buffer Weapon(int k) {
  // Each weapon gets a swing, then what it strikes with: wood, steel, stone, chain or a heavy crash.
  uint32_t seed = 200 + uint32_t(k) * 7;
  Buffer b = Swish(0.08 + 0.005 * (k % 5), 500 + 60 * (k % 4), 3000 + 200 * (k % 3), seed);
  long at = Samples(0.06);
  switch (k % 5) {
    case 0: Mix(b, Clang(900 + 70 * k, 0.45, seed + 1), at, 0.8f); break;      // blade on blade
    case 1: Mix(b, WoodKnock(180 + 12 * k, 0.25, seed + 1), at, 0.9f); break;  // staff or plank
    case 2:                                                                    // stone and pebble
      Mix(b, Hit({700 + 20.0 * k, 420, 0.12, 40, 2500, 8000, 80, 0.9}, seed + 1), at, 0.8f);
      break;
    case 3:  // chain: rattling links
      for (int r = 0; r < 4; ++r)
        Mix(b, Clang(1800 + 150 * r + 20 * k, 0.12, seed + 2 + r), at + Samples(0.03 * r), 0.4f);
      break;
    default:  // heavy crash
      Mix(b, Hit({130 + 3.0 * k, 45, 0.42, 9, 200, 5000, 14, 1.1}, seed + 1), at, 0.9f);
      break;
  }
  return b;
}

}  // namespace gen
