/*
 * Each draw advances one shared 32-bit state, which wraps modulo 2^32, and returns bits 16 to 30
 * of it.
 */
#include "platform/random.h"

namespace plat {
namespace {
std::uint32_t g_state = 1;
}

int Rand() {
  g_state = g_state * 1103515245u + 12345u;
  return static_cast<int>((g_state >> 16) & 0x7FFFu);
}

void SeedRand(std::uint32_t seed) { g_state = seed; }

int RandBelow(int n) {
  if (n <= 0) return 0;
  return static_cast<int>(static_cast<std::int64_t>(Rand()) * n / 32768);
}

}  // namespace plat
