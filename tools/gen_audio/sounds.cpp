/*
 * Composes the game's effect sounds by layering noise, thumps, tones and gongs, and returns them
 * as name and sample pairs. EffectSounds is the catalogue: it calls the recipes here and in
 * hits.cpp, and passes each result through its add step, which sets the level and fades the ends.
 * The noise seeds are fixed numbers, so changing one changes that sound's noise.
 */
#include "gen_audio/sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/wav.h"
#include "gen_audio/hits.h"

namespace gen {

namespace {

// Parts may overlap: in "start" the second blip enters at 0.09 s while the first, 0.12 s long, is
// still sounding.
Buffer Seq(std::initializer_list<std::pair<Buffer, double>> parts) {
  // Lays each part at its start time in seconds.
  Buffer out;
  for (const auto& [b, at] : parts) Mix(out, b, Samples(at));
  return out;
}

// The decay rate is the inverse of the length, so rate times length stays 4 and short and long
// blips fade in the same proportion: about 57 for 0.07 s, about 13 for 0.3 s.
Buffer Blip(double midi, double seconds, int shape) { return Tone(Midi(midi), seconds, 4.0 / seconds, shape); }

Buffer Special(int k) {
  // Twenty-eight techniques: a rushing charge, a struck chime, a shock wave or a spinning whirl.
  uint32_t seed = 500 + uint32_t(k) * 13;
  // The base notes run from MIDI 57 to 73 and repeat after 17 steps. Sounds 0 and 17 share note 57
  // but still differ, since 17 % 4 picks another case.
  double base = Midi(57 + (k * 5) % 17);
  Buffer b;
  switch (k % 4) {
    case 0:
      b = Swish(0.4, 300, 4000, seed);
      Mix(b, Sweep(base, base * 3, 0.4, 5, 2), 0, 0.3f);
      Mix(b, Hit({200, 70, 0.3, 14, 300, 3000, 25, 0.6}, seed + 1), Samples(0.35));
      break;
    case 1:
      b = Gong(base * 2, 0.8, 4);
      Mix(b, Sweep(base * 4, base, 0.3, 8, 0), 0, 0.4f);
      break;
    case 2:
      b = Hit({90.0 + k * 3, 30, 0.6, 7, 80, 2500, 9, 1.0}, seed);
      Mix(b, Sweep(base * 2, base / 2, 0.5, 5, 1), 0, 0.25f);
      break;
    default:
      // Four swings of 0.16 s start 0.09 s apart, so each runs into the next, and the noise band
      // climbs from 400-2500 Hz to 1000-4000 Hz.
      for (int r = 0; r < 4; ++r)
        Mix(b, Swish(0.16, 400 + 200 * r, 2500 + 500 * r, seed + uint32_t(r)), Samples(0.09 * r));
      Mix(b, Tone(base, 0.5, 5, 0), Samples(0.05), 0.35f);
      break;
  }
  return b;
}

Buffer Water() {
  // A splash: a wide noise burst, a low plop and droplets chirping upward after it.
  Buffer b = BandNoise(0.6, 7, 300, 5500, 106);
  Mix(b, Thump(220, 90, 0.25, 14), 0, 0.6f);
  Noise r(107);
  for (int d = 0; d < 7; ++d) {
    // Each droplet draws its pitch first and its start time second from the same generator;
    // swapping the draws changes the splash. For draws between -1 and 1 the pitch lies between 900
    // and 2300 Hz, and the 0.02 s jitter is too small to reorder droplets 0.06 s apart.
    double f = 900 + 700 * (r.Next() + 1);
    Mix(b, Sweep(f, f * 1.8, 0.05, 40, 0), Samples(0.08 + 0.06 * d + 0.02 * r.Next()), 0.25f);
  }
  return b;
}

Buffer Coins(int clinks) {
  Buffer b;
  // The pitch cycles through three notes: five clinks play 96, 99, 102, 96, 99.
  for (int c = 0; c < clinks; ++c) Mix(b, Gong(Midi(96 + 3 * (c % 3)), 0.35, 9), Samples(0.07 * c), 0.7f);
  return b;
}

}  // namespace

std::vector<std::pair<std::string, Buffer>> EffectSounds() {
  std::vector<std::pair<std::string, Buffer>> s;
  // Levels are set here by peak, so gains inside a recipe only balance its parts. The tail fade is
  // a tenth of the length but at least 0.03 s: 0.35 s for the 3.5 s gong, 0.03 s for the 0.07 s
  // "select". The name becomes the file name in main.cpp, so it must be unique.
  auto add = [&](const std::string& name, Buffer b, float peak = 0.8f) {
    Normalize(b, peak);
    FadeEdges(b, 8, 0);
    FadeTail(b, std::max(0.03, 0.1 * double(b.size()) / kSampleRate));  // every sound dies away
    s.emplace_back(name, std::move(b));
  };
  add("punch", Punch(0));
  add("kick", Kick(0));
  // Hits taken: light and heavy blows, throws, bombs, traps.
  add("hit1", Punch(2));
  // A higher variant makes the blow lower and longer: Kick(2) starts its thump at 144 Hz and lasts
  // 0.26 s, where Kick(0) has 160 Hz and 0.22 s.
  add("hit2", Kick(2));
  add("hit3", Hit({170, 70, 0.26, 16, 500, 4000, 30, 0.7}, 3), 0.9f);
  add("hit4", Hit({140, 55, 0.3, 13, 400, 3500, 25, 0.8}, 4), 0.9f);
  add("hit5", Kick(4), 0.9f);
  add("hit6", Hit({100, 30, 0.5, 8, 100, 5000, 10, 1.2}, 6), 0.9f);
  add("hit7", Punch(4));
  add("hit8", Throw(2), 0.9f);
  add("hit9", Seq({{WoodKnock(900, 0.08, 9), 0}, {Hit({130, 45, 0.3, 12, 200, 2500, 20, 0.8}, 10), 0.03}}), 0.9f);
  add("guard", Seq({{WoodKnock(520, 0.12, 12), 0}, {BandNoise(0.06, 60, 3000, 9000, 13), 0}}));
  // Weapon picks its material by k % 5, so weapon01 strikes wood and weapon05 steel.
  for (int k = 1; k <= 16; ++k) {
    char name[16];
    std::snprintf(name, sizeof name, "weapon%02d", k);
    add(name, Weapon(k));
  }
  add("catch0", Throw(0), 0.8f);
  add("catch1", Throw(1), 0.85f);
  add("down0", Landing(0), 0.9f);
  add("down1", Landing(1), 0.9f);
  add("jump", Seq({{Swish(0.14, 700, 3500, 14), 0}, {Sweep(260, 620, 0.12, 12, 0), 0}}), 0.55f);
  add("water", Water());
  add("start", Seq({{Blip(74, 0.12, 1), 0}, {Blip(81, 0.12, 1), 0.09}, {Gong(Midi(86), 0.4, 8), 0.18}}), 0.6f);
  add("select", Blip(86, 0.07, 1), 0.45f);
  add("remove", Sweep(900, 260, 0.16, 14, 1), 0.45f);
  add("out", Seq({{Sweep(900, 120, 0.7, 2, 0), 0}, {Hit({80, 30, 0.3, 12, 80, 600, 15, 0.6}, 15), 0.65}}), 0.6f);
  add("coin0", Coins(2), 0.6f);
  add("coin1", Coins(5), 0.6f);
  add("up", Seq({{Blip(72, 0.1, 1), 0}, {Blip(74, 0.1, 1), 0.07}, {Blip(79, 0.1, 1), 0.14}, {Blip(84, 0.3, 1), 0.21}}),
      0.6f);
  add("transfer", Seq({{Swish(0.25, 800, 4000, 16), 0}, {Gong(Midi(88), 0.35, 9), 0.18}}), 0.6f);
  add("bet", Seq({{WoodKnock(330, 0.1, 17), 0}, {WoodKnock(290, 0.14, 18), 0.07}}), 0.7f);
  {
    Buffer e = Hit({75, 22, 1.3, 3.5, 40, 3500, 3.5, 1.3}, 109);
    Mix(e, BandNoise(0.8, 6, 2000, 8000, 110), Samples(0.05), 0.25f);  // debris
    add("explosion", e, 0.95f);
  }
  {
    Buffer l = Sweep(180, 520, 0.35, 6, 2);
    // The gain swings between 0.4 and 1.0 about 35 times a second at 22050 Hz. It runs before the
    // swish is mixed in, which therefore stays steady.
    for (size_t i = 0; i < l.size(); ++i) l[i] *= float(0.7 + 0.3 * std::sin(i * 0.01));  // the spring wobbles
    Mix(l, Swish(0.3, 600, 3500, 111), Samples(0.1));
    add("launcher", l, 0.8f);
  }
  add("trap0", Seq({{WoodKnock(1300, 0.05, 112), 0}, {Clang(1150, 0.4, 113), 0.02}}), 0.7f);
  add("gong", Gong(98, 3.5, 0.9), 0.9f);
  add("count", WoodKnock(1050, 0.2, 114), 0.7f);  // the wooden clappers
  add("timeout",
      Seq({{WoodKnock(1050, 0.15, 115), 0}, {WoodKnock(1050, 0.15, 116), 0.12}, {Gong(Midi(57), 1.4, 2.2), 0.26}}),
      0.8f);
  for (int k = 0; k <= 27; ++k) {
    char name[16];
    std::snprintf(name, sizeof name, "special%02d", k);
    add(name, Special(k));
  }
  return s;
}

}  // namespace gen
