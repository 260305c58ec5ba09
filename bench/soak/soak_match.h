// One versus match of eight computer fighters played from a seed, as the long soak of
// computer matches runs it: the stages it can be played on, the match itself with an
// optional trace, and what holds up a match that does not end.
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
  int frames = 0;      // play ticks until the result screen, or the limit
  bool built = false;  // the match could be built
  bool ended = false;
  std::string holding;  // the fighters a match that did not end waits for
};

// Plays the match of `seed` on `stage`: eight computer fighters of the versus characters
// that the seed draws, one team each, up to eight loose objects, for at most `limit` ticks.
MatchResult PlayMatch(harness::BodyHarness& h, const SoakStage& stage, std::uint32_t seed, int limit,
                      const Trace& trace = {});

}  // namespace soak
