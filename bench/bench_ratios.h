// Pairs of benchmarks whose ratio (ours / reference) the benchmark main prints at the end
// beside its target; a benchmark file adds its pairs with a static RatioRegistration.
#pragma once

#include <vector>

struct RatioPair {
  const char* label;
  const char* ours;
  const char* reference;
  double target;  // the ratio must be this or less
};

inline std::vector<RatioPair>& BenchRatioPairs() {
  static std::vector<RatioPair> pairs;
  return pairs;
}

struct RatioRegistration {
  explicit RatioRegistration(RatioPair p) { BenchRatioPairs().push_back(p); }
};
