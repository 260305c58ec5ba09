// One versus match of computer fighters played from a seed, as the long soak of computer
// matches runs it: the stages it can be played on, the match (or a series' matches) on the
// set-up the seed draws, with an optional trace, and what holds up a match that does not end.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace harness {
class BodyHarness;
}

namespace soak {

// A stage of the versus stage page: a story area or a duel stage.
struct SoakStage {
  std::string name;  // "DuelStage2", "Stage9-0"
  int entry = 0;     // its place among the page's areas (story areas first, then duel stages)
};

// The duel stages, then the story areas, of the loaded catalogue.
std::vector<SoakStage> DuelStages(const harness::BodyHarness& h);
std::vector<SoakStage> StoryAreas(const harness::BodyHarness& h);

struct Trace {
  std::FILE* out = nullptr;  // none: no trace
  int every = 600;           // frames between two looks at the fighters
  int from = 0;              // first frame of the trace
};

struct MatchResult {
  int frames = 0;                // play ticks of every match played, until the result screen or the limit
  int longest = 0;               // play ticks of the longest match that ended
  int matches = 0;               // matches played (a series' are counted one by one)
  std::vector<int> matchFrames;  // play ticks of each match played
  bool built = false;            // every match could be built
  bool ended = false;            // every match reached its result
  std::string setup;             // the set-up the seed drew
  std::string fighters;          // the fighters and weapons the character select gave
  std::string holding;           // the fighters a match that did not end waits for
};

// Plays the match of `seed` on `stage`: the set-up the seed draws (soak_setup.h), every
// fighter a computer one, and, for a series, each of its matches in turn; each match may take
// at most `limit` ticks.
MatchResult PlayMatch(harness::BodyHarness& h, const SoakStage& stage, std::uint32_t seed, int limit,
                      const Trace& trace = {});

}  // namespace soak
