// The benchmarks' main: runs every benchmark (five repetitions unless told otherwise),
// then prints each of ours against its reference, with its target where it has one.
//
// The machine's speed drifts (by as much as half over a few seconds on a shared virtual
// machine), and a benchmark's repetitions run back to back: two benchmarks timed at
// different moments can differ by the drift alone. So a ratio with a target is taken
// again in rounds once every benchmark has run: each round times the two sides once
// each, as long as a repetition of the table, one right after the other (ours first in
// even rounds, the reference first in odd ones, so a steady drift favours neither), and
// the ratio printed is the median of the rounds' ratios. There are as many rounds as
// repetitions. (Shorter runs were tried: a benchmark that makes its scene or pictures
// anew at every run then pays for their first frames, fresh pages and all, in a larger
// share of its time, and read up to a quarter higher.) A ratio without a target is
// printed from the table's medians.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "bench_ratios.h"
#include "run_folder.h"

namespace {

// Targets: the drawing calls against the plainest way to move the same pixels. Their
// sides draw distinct inputs in turn into pictures already in memory (see the benchmarks).
const RatioPair kPairs[] = {
    {"sprite mask pair, recoloured / SDL colour key", "BM_SpriteMaskPairRecoloured", "BM_SpriteSdlColorKey", 1.5},
    {"sprite mask pair / SDL colour key", "BM_SpriteMaskPair", "BM_SpriteSdlColorKey", 1.5},
    // Two BitBlts go over the sprite and its place twice (the mask ANDed, then the sprite
    // ORed), where the colour key and the one-pass pair go once: measured on two quiet cores,
    // the one-pass pair 1.26 and the two BitBlts 1.29 to 1.55 times the colour key, the
    // second pass costing about a fifth more. Hence 1.75 where a single pass has 1.5.
    {"sprite mask pair as two BitBlts / SDL", "BM_SpriteMaskTwoBlits", "BM_SpriteSdlColorKey", 1.75},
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

// A run's CPU time per iteration in seconds; for a benchmark that times itself by hand,
// the time it gave.
double secondsOf(const benchmark::BenchmarkReporter::Run& r) {
  return (r.run_name.time_type == "manual_time" ? r.GetAdjustedRealTime() : r.GetAdjustedCPUTime()) /
         benchmark::GetTimeUnitMultiplier(r.time_unit);
}

// Keeps the time of one run, printing nothing.
class OneRun : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (!r.error_occurred && r.run_type == Run::RT_Iteration) seconds = secondsOf(r);
  }
  double seconds = 0;
};

// Runs the benchmark whose full name (options included) is `fullName` once (the flags
// must ask for one repetition); its time in seconds, 0 when it did not run.
double timeOnce(const std::string& fullName) {
  std::string spec = "^";
  for (char c : fullName) {
    if (std::strchr(".[]{}()\\*+?^$|", c)) spec += '\\';
    spec += c;
  }
  spec += '$';
  OneRun run;
  benchmark::RunSpecifiedBenchmarks(&run, spec);
  return run.seconds;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Keeps the median time of every benchmark (the single run when not repeated), in
// seconds, as secondsOf gives it.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.error_occurred) continue;
      std::string name = r.run_name.function_name;
      if (!r.run_name.args.empty()) name += "/" + r.run_name.args;
      const double t = secondsOf(r);
      fullNames_[name] = r.run_name.str();
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
        medians_[name] = t;
      } else if (r.run_type == Run::RT_Iteration && !medians_.count(name)) {
        singles_[name] = t;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // Every pair with a target whose two sides ran, in the order they print.
  std::vector<RatioPair> pairsWithTargets() const {
    std::vector<RatioPair> out;
    for (const RatioPair& p : allPairs())
      if (p.target > 0 && timeOf(p.ours) > 0 && timeOf(p.reference) > 0) out.push_back(p);
    return out;
  }

  // Times the two sides of every pair with a target in `rounds` rounds, in turns; the
  // flags must ask for one repetition.
  void timeInTurns(int rounds) {
    for (const RatioPair& p : pairsWithTargets()) {
      std::vector<double> ratios;
      for (int round = 0; round < rounds; ++round) {
        double ours, reference;
        if (round % 2 == 0) {
          ours = timeOnce(fullNames_.at(p.ours));
          reference = timeOnce(fullNames_.at(p.reference));
        } else {
          reference = timeOnce(fullNames_.at(p.reference));
          ours = timeOnce(fullNames_.at(p.ours));
        }
        if (ours > 0 && reference > 0) ratios.push_back(ours / reference);
      }
      if (!ratios.empty()) inTurns_[p.label] = median(ratios);
    }
  }

  void printRatios() const {
    std::printf(
        "\nRatios, ours / reference (with a target: the median of rounds timing the two in turns;\n"
        "without: of the median CPU times above), or the median time / budget:\n");
#if !defined(__OPTIMIZE__) || defined(__SANITIZE_ADDRESS__)
    std::printf(
        "  (unoptimised or sanitized build: the GDI loops pay for it, the references do not;\n"
        "   time a Release build, e.g. cmake -B build/release -DCMAKE_BUILD_TYPE=Release -DVANTORILE_BENCH=ON)\n");
#endif
    for (const RatioPair& p : allPairs()) {
      const double a = timeOf(p.ours), b = timeOf(p.reference);
      if (a <= 0 || b <= 0) continue;
      auto turns = inTurns_.find(p.label);
      printRatio(p.label, turns != inTurns_.end() ? turns->second : a / b, p.target);
    }
    for (const MeasuredRatio& m : BenchMeasuredRatios()) printRatio(m.label.c_str(), m.ratio, m.target);
    for (const BudgetPair& p : BenchBudgets()) {
      const double a = timeOf(p.benchmark);
      if (a <= 0) continue;
      const double r = a / p.seconds;
      std::printf("  %-46s %6.2f  (target 1.0 or less%s)\n", p.label, r, r <= 1 ? "" : ", MISSED");
    }
  }

 private:
  static std::vector<RatioPair> allPairs() {
    std::vector<RatioPair> pairs(std::begin(kPairs), std::end(kPairs));
    // Pairs the other benchmark files register for themselves.
    pairs.insert(pairs.end(), BenchRatioPairs().begin(), BenchRatioPairs().end());
    return pairs;
  }
  static void printRatio(const char* label, double r, double target) {
    if (target > 0) {
      std::printf("  %-46s %6.2f  (target %.1f or less%s)\n", label, r, target, r <= target ? "" : ", MISSED");
    } else {
      std::printf("  %-46s %6.2f  (no target)\n", label, r);
    }
  }
  double timeOf(const std::string& name) const {
    auto m = medians_.find(name);
    if (m != medians_.end()) return m->second;
    auto s = singles_.find(name);
    return s != singles_.end() ? s->second : 0;
  }
  std::map<std::string, double> medians_;
  std::map<std::string, double> singles_;
  std::map<std::string, std::string> fullNames_;  // the name with its options, as filters see it
  std::map<std::string, double> inTurns_;         // by label
};

}  // namespace

int main(int argc, char** argv) {
  // The headless display takes the presented frames.
  setenv("VANTORILE_BACKEND", "headless", 0);
  std::vector<char*> args(argv, argv + argc);
  int repetitions = 5;
  bool repeated = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--benchmark_repetitions", 23) != 0) continue;
    repeated = true;
    if (argv[i][23] == '=') repetitions = std::max(1, std::atoi(argv[i] + 24));
  }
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
  if (!reporter.pairsWithTargets().empty()) {
    // The rounds: one repetition a run, and no output file (it holds the table's runs).
    static char once[] = "--benchmark_repetitions=1";
    static char noFile[] = "--benchmark_out=";
    char* again[] = {argv[0], once, noFile, nullptr};
    int againCount = 3;
    benchmark::Initialize(&againCount, again);
    reporter.timeInTurns(repetitions);
  }
  reporter.printRatios();
  benchmark::Shutdown();
  return 0;
}
