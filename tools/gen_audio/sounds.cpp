#include "gen_audio/sounds.h"

#include <cmath>
#include <cstdio>

namespace gen {

namespace {

Buffer Impact(double pitch, double len, uint32_t seed, double noiseAmt, double lp) {
  Buffer b = Drum(pitch, len, 1.5, seed);
  Mix(b, NoiseBurst(len * 0.6, 40, lp, seed + 7), 0, float(noiseAmt));
  return b;
}

Buffer Whoosh(double len, double lp, uint32_t seed) {
  Buffer n = NoiseBurst(len, 0, lp, seed);
  int total = int(n.size());
  for (int i = 0; i < total; ++i) {
    double t = double(i) / total;
    n[size_t(i)] *= float(std::sin(3.14159 * t));
  }
  return n;
}

Buffer Concat(const Buffer& a, const Buffer& b, double gapSeconds) {
  Buffer out = a;
  Mix(out, b, long(a.size()) + Samples(gapSeconds));
  return out;
}

Buffer Special(int k) {
  // Twenty-eight special-technique sounds: swept chimes, rushing air and thumps, each distinct.
  uint32_t seed = 500 + uint32_t(k) * 13;
  double base = 220.0 * std::pow(2.0, (k % 7) / 7.0);
  Buffer b;
  switch (k % 4) {
    case 0:
      b = Sweep(base, base * 3, 0.35, 6, 2);
      Mix(b, Whoosh(0.35, 0.3, seed), 0, 0.6f);
      break;
    case 1:
      b = Bell(base * 2, 0.6);
      Mix(b, Sweep(base * 4, base, 0.3, 8, 0), 0, 0.4f);
      break;
    case 2:
      b = Impact(60 + k * 3, 0.4, seed, 0.8, 0.4);
      Mix(b, Sweep(base * 2, base / 2, 0.4, 5, 1), 0, 0.3f);
      break;
    default:
      b = Whoosh(0.5, 0.1 + 0.02 * (k % 5), seed);
      Mix(b, Tone(base, 0.5, 5, 0), Samples(0.05), 0.5f);
      break;
  }
  return b;
}

}  // namespace

std::vector<std::pair<std::string, Buffer>> EffectSounds() {
  std::vector<std::pair<std::string, Buffer>> s;
  auto add = [&](const std::string& name, Buffer b, float peak = 0.8f) {
    Normalize(b, peak);
    FadeEdges(b, 8, 64);
    s.emplace_back(name, std::move(b));
  };
  add("punch", Whoosh(0.12, 0.5, 1));
  add("kick", Whoosh(0.16, 0.3, 2));
  add("hit1", Impact(110, 0.18, 3, 0.7, 0.5));
  add("hit2", Impact(90, 0.22, 4, 0.9, 0.4));
  add("hit3", Impact(70, 0.3, 5, 1.1, 0.3), 0.9f);
  add("hit4", Impact(130, 0.15, 6, 0.5, 0.7));
  add("hit5", Impact(60, 0.35, 7, 1.3, 0.25), 0.9f);
  add("hit6", Impact(150, 0.12, 8, 0.6, 0.8));
  add("hit7", Impact(80, 0.28, 9, 0.8, 0.35));
  add("hit8", Impact(100, 0.2, 10, 1.0, 0.6));
  add("hit9", Impact(50, 0.45, 11, 1.4, 0.2), 0.95f);
  {
    Buffer g = Tone(900, 0.12, 30, 1);
    Mix(g, NoiseBurst(0.08, 50, 0.9, 12), 0, 0.4f);
    add("guard", g);
  }
  // Weapons: wood knocks, metal clangs and swishes.
  for (int k = 1; k <= 16; ++k) {
    char name[16];
    std::snprintf(name, sizeof name, "weapon%02d", k);
    Buffer b;
    switch (k % 4) {
      case 0: b = Concat(Whoosh(0.1, 0.6, 20 + k), Bell(700 + 40 * k, 0.35), 0.0); break;    // blade
      case 1: b = Impact(160 + 10 * k, 0.2, 40 + k, 0.3, 0.9); break;                        // wood
      case 2: b = Whoosh(0.15 + 0.01 * k, 0.4, 60 + k); break;                              // swing
      default: b = Impact(70 + 5 * k, 0.35, 80 + k, 1.2, 0.2); break;                       // heavy crash
    }
    add(name, b);
  }
  add("catch0", Impact(200, 0.1, 100, 0.4, 0.8), 0.6f);
  add("catch1", Concat(Impact(180, 0.08, 101, 0.3, 0.8), Impact(160, 0.08, 102, 0.3, 0.8), 0.05), 0.6f);
  add("down0", Impact(55, 0.4, 103, 1.5, 0.15), 0.9f);
  add("down1", Concat(Impact(60, 0.25, 104, 1.2, 0.2), Impact(50, 0.3, 105, 1.0, 0.15), 0.08), 0.9f);
  add("jump", Sweep(200, 500, 0.12, 10, 0), 0.5f);
  {
    Buffer w = NoiseBurst(0.5, 6, 0.25, 106);
    Mix(w, Sweep(400, 150, 0.3, 8, 0), 0, 0.3f);
    add("water", w);
  }
  add("start", Concat(Tone(Midi(74), 0.12, 8, 1), Tone(Midi(81), 0.25, 6, 1), 0.0), 0.6f);
  add("select", Tone(Midi(86), 0.06, 30, 1), 0.5f);
  add("remove", Sweep(800, 200, 0.2, 10, 1), 0.5f);
  add("out", Sweep(600, 90, 0.5, 4, 2), 0.6f);
  add("coin0", Concat(Bell(Midi(96), 0.12), Bell(Midi(100), 0.3), 0.0), 0.6f);
  add("coin1", Concat(Bell(Midi(93), 0.08), Concat(Bell(Midi(96), 0.08), Bell(Midi(100), 0.3), 0.0), 0.0), 0.6f);
  add("up", Concat(Concat(Tone(Midi(72), 0.08, 5, 1), Tone(Midi(76), 0.08, 5, 1), 0), Tone(Midi(79), 0.25, 5, 1), 0), 0.6f);
  add("transfer", Sweep(300, 1200, 0.4, 3, 0), 0.6f);
  add("bet", Concat(Drum(300, 0.08, 0.5, 107), Drum(260, 0.12, 0.5, 108), 0.06), 0.7f);
  add("explosion", Impact(40, 0.9, 109, 2.0, 0.1), 0.95f);
  add("launcher", Concat(Whoosh(0.2, 0.5, 110), Impact(80, 0.3, 111, 1.0, 0.3), 0.0), 0.8f);
  add("trap0", Concat(Impact(300, 0.06, 112, 0.2, 0.9), Bell(1200, 0.2), 0.0), 0.7f);
  add("gong", Bell(98, 2.5), 0.9f);
  add("count", Bell(Midi(81), 0.35), 0.7f);
  add("timeout", Concat(Bell(Midi(69), 0.25), Bell(Midi(64), 0.6), 0.05), 0.8f);
  for (int k = 0; k <= 27; ++k) {
    char name[16];
    std::snprintf(name, sizeof name, "special%02d", k);
    add(name, Special(k));
  }
  return s;
}

}  // namespace gen
