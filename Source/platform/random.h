// The game's one random generator. The game's rules assume the C library's rand()
// with results 0..32767 and draw an index below n as rand() * n / 32768; glibc's
// rand() is wider, so every draw goes through this 15-bit generator instead.
#pragma once

#include <cstdint>

namespace plat {

constexpr int kRandMax = 32767;

// 0..32767.
int Rand();
// Seeds the generator (the game seeds it once with the time; tests with a fixed value).
void SeedRand(std::uint32_t seed);
// floor(Rand() * n / 32768): 0..n-1, and 0 for n <= 0.
int RandBelow(int n);

}  // namespace plat
