// The long soak of computer versus matches, from the game folder:
//   vantorile_soak [--matches N] [--stages duel|story|all|NAME[,NAME...]] [--jobs J]
//                  [--limit FRAMES] [--first-seed S]
//     plays N matches (1000) on each stage named (the duel stages), match k from seed S + k,
//     each on the set-up its seed draws (the kind, two to eight computer fighters, or one to
//     eight in a series of one to nine matches, their teams, the twelve settings, the
//     handicap skills, the families taking part; the character select then draws every
//     fighter and weapon), each in a process of its own forked from one that has loaded the
//     game's tables, J at a time (1); every match, and every match of a series, must reach
//     its result within FRAMES play ticks (864000, four hours: the lowest attack balance with
//     most of the handicap skills made one fight last over two). Prints
//     every match that does not, with its seed, set-up and fighters and the fighters it waits
//     for; exits 1 when there is one.
//   vantorile_soak --replay SEED --stage NAME [--limit FRAMES] [--trace EVERY] [--from F]
//     plays the one match again in this process, with its set-up, describing every fighter
//     each EVERY ticks (600) from tick F on.
#include <sys/mman.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "run_folder.h"
#include "soak/soak_match.h"
#include "support/body_harness.h"

namespace {

struct Options {
  int matches = 1000;
  std::string stages = "duel";
  int jobs = 1;
  int limit = 864000;
  std::uint32_t firstSeed = 1;
  bool replay = false;
  std::uint32_t seed = 0;
  std::string stage;
  soak::Trace trace;
};

// What a forked match hands back to the parent: a slot of shared memory each.
struct Slot {
  int frames;
  int longest;
  int matches;
  int built;
  int ended;
  char setup[1024];
  char fighters[256];
  char holding[2048];
};

double wallSeconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
    const auto number = [&](long& out) {
      if (!v) return false;
      char* end = nullptr;
      out = std::strtol(v, &end, 10);
      ++i;
      return *end == '\0';
    };
    long n = 0;
    if (a == "--matches" && number(n) && n > 0) {
      o.matches = static_cast<int>(n);
    } else if (a == "--jobs" && number(n) && n > 0) {
      o.jobs = static_cast<int>(n);
    } else if (a == "--limit" && number(n) && n > 0) {
      o.limit = static_cast<int>(n);
    } else if (a == "--first-seed" && number(n) && n >= 0) {
      o.firstSeed = static_cast<std::uint32_t>(n);
    } else if (a == "--replay" && number(n) && n >= 0) {
      o.replay = true;
      o.seed = static_cast<std::uint32_t>(n);
    } else if (a == "--trace" && number(n) && n > 0) {
      o.trace.every = static_cast<int>(n);
    } else if (a == "--from" && number(n) && n >= 0) {
      o.trace.from = static_cast<int>(n);
    } else if (a == "--stages" && v) {
      o.stages = v;
      ++i;
    } else if (a == "--stage" && v) {
      o.stage = v;
      ++i;
    } else {
      std::fprintf(stderr, "vantorile_soak: what is \"%s\"? (see the head of bench/soak/main.cpp)\n", a.c_str());
      return false;
    }
  }
  return !o.replay || !o.stage.empty();
}

// The stages a list of names or groups names, in its order; false when a name is unknown.
bool chooseStages(const harness::BodyHarness& h, const std::string& list, std::vector<soak::SoakStage>& out) {
  const std::vector<soak::SoakStage> duel = soak::DuelStages(h), story = soak::StoryAreas(h);
  std::size_t start = 0;
  while (start <= list.size()) {
    const std::size_t comma = std::min(list.find(',', start), list.size());
    const std::string name = list.substr(start, comma - start);
    start = comma + 1;
    if (name == "duel" || name == "all") out.insert(out.end(), duel.begin(), duel.end());
    if (name == "story" || name == "all") out.insert(out.end(), story.begin(), story.end());
    if (name == "duel" || name == "story" || name == "all") continue;
    bool found = false;
    for (const auto* group : {&duel, &story})
      for (const soak::SoakStage& st : *group)
        if (st.name == name) {
          out.push_back(st);
          found = true;
        }
    if (!found) {
      std::fprintf(stderr, "vantorile_soak: no stage \"%s\" in the catalogue\n", name.c_str());
      return false;
    }
  }
  return !out.empty();
}

int replay(harness::BodyHarness& h, const Options& o) {
  std::vector<soak::SoakStage> stages;
  if (!chooseStages(h, o.stage, stages)) return 2;
  soak::Trace trace = o.trace;
  trace.out = stdout;
  const soak::MatchResult r = soak::PlayMatch(h, stages[0], o.seed, o.limit, trace);
  std::printf("%s seed %u: %s\n  fighters %s\n", stages[0].name.c_str(), o.seed, r.setup.c_str(), r.fighters.c_str());
  if (!r.built) {
    std::printf("%s seed %u: match %d could not be built\n", stages[0].name.c_str(), o.seed, r.matches + 1);
    return 2;
  }
  std::string each;
  for (int frames : r.matchFrames) {
    each += ' ';
    each += std::to_string(frames);
  }
  std::printf("%s seed %u: %s after %d frames in %d match(es):%s\n%s", stages[0].name.c_str(), o.seed,
              r.ended ? "over" : "not over", r.frames, r.matches, each.c_str(), r.holding.c_str());
  return r.ended ? 0 : 1;
}

// Plays every match of one stage, `jobs` forked processes at a time; returns the number
// of matches that did not end (a crashed one counts).
int soakStage(harness::BodyHarness& h, const soak::SoakStage& stage, const Options& o) {
  const std::size_t bytes = sizeof(Slot) * static_cast<std::size_t>(o.matches);
  void* shared = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) {
    std::perror("mmap");
    return o.matches;
  }
  auto* slots = static_cast<Slot*>(shared);
  std::memset(slots, 0, bytes);
  const double start = wallSeconds();
  std::map<pid_t, int> running;
  int next = 0, played = 0, failed = 0, longest = 0, matches = 0;
  std::uint32_t longestSeed = 0;
  long long total = 0;
  // A match is told as soon as its process is done; every hundredth played is counted on
  // the error stream.
  const auto report = [&](int k, bool crashed) {
    if (++played % 100 == 0) std::fprintf(stderr, "%s: %d of %d played\n", stage.name.c_str(), played, o.matches);
    const Slot& slot = slots[k];
    const std::uint32_t seed = o.firstSeed + static_cast<std::uint32_t>(k);
    if (crashed) {
      std::printf("%s seed %u: the match's process failed\n", stage.name.c_str(), seed);
    } else if (!slot.built) {
      std::printf("%s seed %u: match %d could not be built (%s)\n", stage.name.c_str(), seed, slot.matches + 1,
                  slot.setup);
    } else if (!slot.ended) {
      std::printf(
          "%s seed %u: match %d not over after %d frames (replay: vantorile_soak --replay %u --stage %s)\n  set-up: "
          "%s\n  fighters: %s\n%s",
          stage.name.c_str(), seed, slot.matches, slot.frames, seed, stage.name.c_str(), slot.setup, slot.fighters,
          slot.holding);
    } else {
      if (slot.longest > longest) {
        longest = slot.longest;
        longestSeed = seed;
      }
      total += slot.frames;
      matches += slot.matches;
      return;
    }
    ++failed;
    std::fflush(stdout);
  };
  std::fflush(stdout);
  while (next < o.matches || !running.empty()) {
    while (next < o.matches && static_cast<int>(running.size()) < o.jobs) {
      const pid_t child = bench::ForkChild();
      if (child == 0) {
        const soak::MatchResult r = soak::PlayMatch(h, stage, o.firstSeed + static_cast<std::uint32_t>(next), o.limit);
        Slot& slot = slots[next];
        slot.frames = r.frames;
        slot.longest = r.longest;
        slot.matches = r.matches;
        slot.built = r.built;
        slot.ended = r.ended;
        std::snprintf(slot.setup, sizeof slot.setup, "%s", r.setup.c_str());
        std::snprintf(slot.fighters, sizeof slot.fighters, "%s", r.fighters.c_str());
        std::snprintf(slot.holding, sizeof slot.holding, "%s", r.holding.c_str());
        _exit(0);
      }
      if (child < 0) {
        std::perror("fork");
        report(next++, true);
        continue;
      }
      running[child] = next++;
    }
    int status = 0;
    const pid_t done = bench::WaitChild(-1, &status);
    if (done < 0) break;
    const auto it = running.find(done);
    if (it == running.end()) continue;
    report(it->second, !WIFEXITED(status) || WEXITSTATUS(status) != 0);
    running.erase(it);
  }
  const int ended = o.matches - failed;
  std::printf(
      "%s: %d of %d set-ups over (seeds %u to %u), %d matches in them, %.0f frames a match on average, the longest "
      "%d (seed %u); %.1f s\n",
      stage.name.c_str(), ended, o.matches, o.firstSeed, o.firstSeed + static_cast<std::uint32_t>(o.matches) - 1,
      matches, matches ? static_cast<double>(total) / matches : 0.0, longest, longestSeed, wallSeconds() - start);
  std::fflush(stdout);
  munmap(shared, bytes);
  return failed;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!parse(argc, argv, o)) return 2;
  setenv("VANTORILE_BACKEND", "headless", 0);
  if (chdir(VANTORILE_GAME_DIR) != 0) {
    std::perror(VANTORILE_GAME_DIR);
    return 2;
  }
  harness::BodyHarness h;
  if (o.replay) return replay(h, o);
  // A signal that stops the soak ends the matches under way first.
  bench::EndChildrenOnSignals();
  std::vector<soak::SoakStage> stages;
  if (!chooseStages(h, o.stages, stages)) return 2;
  const double start = wallSeconds();
  int failed = 0;
  for (const soak::SoakStage& stage : stages) failed += soakStage(h, stage, o);
  std::printf("%d stage(s), %d matches each, %d job(s): %d not over; %.1f s in all\n", static_cast<int>(stages.size()),
              o.matches, o.jobs, failed, wallSeconds() - start);
  return failed == 0 ? 0 : 1;
}
