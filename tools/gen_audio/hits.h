// Recipes of the fighting sounds: every hit is band-limited noise over a body thump whose pitch falls.
#pragma once
#include <cstdint>

#include "gen_audio/synth.h"

namespace gen {

struct HitShape {
  double f0, f1;      // thump pitch at the strike and where it settles, Hz
  double length;      // seconds
  double bodyDecay;   // per second
  double lo, hi;      // noise band, Hz
  double noiseDecay;  // per second
  double noise;       // noise level against the thump
};

Buffer Hit(const HitShape& h, uint32_t seed);
Buffer Swish(double seconds, double lo, double hi, uint32_t seed);  // air moved by a swing
Buffer Punch(int variant);
Buffer Kick(int variant);
Buffer Throw(int variant);    // a grab's cloth rustle, then the body thrown down
Buffer Landing(int variant);  // a body hitting the ground; variant 1 bounces once
Buffer Weapon(int k);         // weapon01..weapon16
Buffer WoodKnock(double freq, double seconds, uint32_t seed);
Buffer Clang(double freq, double seconds, uint32_t seed);

}  // namespace gen
