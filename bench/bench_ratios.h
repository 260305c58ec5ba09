// Pairs of benchmarks whose ratio (ours / reference) the benchmark main prints at the end
// beside its target; a benchmark file adds its pairs with a static RatioRegistration.
#pragma once

#include <string>
#include <vector>

struct RatioPair {
  const char* label;
  const char* ours;
  const char* reference;
  double target;  // the ratio must be this or less; 0: printed alone, for comparison
};

inline std::vector<RatioPair>& BenchRatioPairs() {
  static std::vector<RatioPair> pairs;
  return pairs;
}

struct RatioRegistration {
  explicit RatioRegistration(RatioPair p) { BenchRatioPairs().push_back(p); }
};

// A ratio that one benchmark measures by itself, its two sides timed in turns in its run
// (two benchmarks are timed at different moments of the machine); the benchmark adds it
// once it has it, and the main prints it with the pairs.
struct MeasuredRatio {
  std::string label;
  double ratio;
  double target;  // as a pair's
};

inline std::vector<MeasuredRatio>& BenchMeasuredRatios() {
  static std::vector<MeasuredRatio> ratios;
  return ratios;
}

// A benchmark's median time over its time budget, printed with the ratios (target 1 or
// less); for benchmarks whose iteration is one frame, tick or pass of play.
struct BudgetPair {
  const char* label;
  const char* benchmark;
  double seconds;
};

inline std::vector<BudgetPair>& BenchBudgets() {
  static std::vector<BudgetPair> budgets;
  return budgets;
}

struct BudgetRegistration {
  explicit BudgetRegistration(BudgetPair p) { BenchBudgets().push_back(p); }
};

// The speed targets of a versus match (eight computer fighters, the busiest duel stage):
// a hundred times faster than it is played with every frame drawn, five hundred times
// with the play tick alone; a frame or tick of play has this long at the most.
constexpr double kDrawnFrameBudget = 1.0 / 60 / 100;
constexpr double kTickBudget = 1.0 / 60 / 500;
