// The benchmarks' main: runs every benchmark (five repetitions unless told otherwise),
// then prints each of ours against its reference as the ratio of the median CPU times,
// with its target where it has one.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "bench_ratios.h"
#include "run_folder.h"

namespace {

const RatioPair kPairs[] = {
    {"sprite mask pair, recoloured / SDL colour key", "BM_SpriteMaskPairRecoloured", "BM_SpriteSdlColorKey", 1.5},
    {"sprite mask pair / SDL colour key", "BM_SpriteMaskPair", "BM_SpriteSdlColorKey", 1.5},
    {"sprite mask pair as two BitBlts / SDL", "BM_SpriteMaskTwoBlits", "BM_SpriteSdlColorKey", 1.5},
    {"9-glyph string / SDL colour key", "BM_GlyphString", "BM_GlyphStringSdl", 1.5},
    {"8-bit to 32-bit copy / SDL", "BM_Copy8To32", "BM_Copy8To32Sdl", 1.5},
    {"2x StretchBlt / memcpy", "BM_Stretch2xStretchBlt", "BM_MemcpyBackBuffer", 2.0},
    {"1:1 present copy / memcpy", "BM_PresentStretchBlt", "BM_MemcpyBackBuffer", 2.0},
    {"StretchRect 2x / memcpy", "BM_StretchRect2x", "BM_MemcpyFrame", 2.0},
    {"StretchRect 1:1 / memcpy", "BM_StretchRect1to1", "BM_MemcpyFrame", 2.0},
    {"headless Present / memcpy", "BM_HeadlessPresent", "BM_MemcpyFrame", 2.0},
    {"title present chain / memcpy", "BM_TitlePresentChain", "BM_MemcpyFrame", 3.0},
    {"TextOutA short line / memcpy of its strip", "BM_TextOutLine", "BM_MemcpyTextStrip", 3.0},
    {"title background rectangles / memset", "BM_TitleBackground", "BM_MemsetBackBuffer", 3.0},
};

// Keeps the median CPU time of every benchmark (the single run when not repeated), in
// seconds; the time it gave itself for one that times itself by hand.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.error_occurred) continue;
      std::string name = r.run_name.function_name;
      if (!r.run_name.args.empty()) name += "/" + r.run_name.args;
      // A benchmark that times itself by hand is compared by the time it gave.
      const double t = (r.run_name.time_type == "manual_time" ? r.GetAdjustedRealTime() : r.GetAdjustedCPUTime()) /
                       benchmark::GetTimeUnitMultiplier(r.time_unit);  // in seconds
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
        medians_[name] = t;
      } else if (r.run_type == Run::RT_Iteration && !medians_.count(name)) {
        singles_[name] = t;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void printRatios() const {
    std::printf("\nRatios of median CPU times (ours / reference, or / budget):\n");
#if !defined(__OPTIMIZE__) || defined(__SANITIZE_ADDRESS__)
    std::printf(
        "  (unoptimised or sanitized build: the GDI loops pay for it, the references do not;\n"
        "   time a Release build, e.g. cmake -B build/release -DCMAKE_BUILD_TYPE=Release -DVANTORILE_BENCH=ON)\n");
#endif
    std::vector<RatioPair> pairs(std::begin(kPairs), std::end(kPairs));
    // Pairs the other benchmark files register for themselves.
    pairs.insert(pairs.end(), BenchRatioPairs().begin(), BenchRatioPairs().end());
    for (const RatioPair& p : pairs) {
      const double a = timeOf(p.ours), b = timeOf(p.reference);
      if (a <= 0 || b <= 0) continue;
      if (p.target > 0) {
        std::printf("  %-46s %6.2f  (target %.1f or less%s)\n", p.label, a / b, p.target,
                    a / b <= p.target ? "" : ", MISSED");
      } else {
        std::printf("  %-46s %6.2f  (no target)\n", p.label, a / b);
      }
    }
    for (const BudgetPair& p : BenchBudgets()) {
      const double a = timeOf(p.benchmark);
      if (a <= 0) continue;
      const double r = a / p.seconds;
      std::printf("  %-46s %6.2f  (target 1.0 or less%s)\n", p.label, r, r <= 1 ? "" : ", MISSED");
    }
  }

 private:
  double timeOf(const std::string& name) const {
    auto m = medians_.find(name);
    if (m != medians_.end()) return m->second;
    auto s = singles_.find(name);
    return s != singles_.end() ? s->second : 0;
  }
  std::map<std::string, double> medians_;
  std::map<std::string, double> singles_;
};

}  // namespace

int main(int argc, char** argv) {
  // The headless display takes the presented frames.
  setenv("VANTORILE_BACKEND", "headless", 0);
  std::vector<char*> args(argv, argv + argc);
  bool repeated = false;
  for (int i = 1; i < argc; ++i) repeated |= std::strncmp(argv[i], "--benchmark_repetitions", 23) == 0;
  static char fiveTimes[] = "--benchmark_repetitions=5";
  if (!repeated) args.push_back(fiveTimes);
  int count = static_cast<int>(args.size());
  args.push_back(nullptr);
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  // The folders and files the benchmarks make go into a temporary folder of this run's
  // own, removed when the run ends or a signal stops it.
  const bench::RunFolder scratch("vantorile_bench");
  if (!scratch.ok()) return 2;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios();
  benchmark::Shutdown();
  return 0;
}
