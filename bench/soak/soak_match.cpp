// One seeded versus match (or series) of computer fighters, its trace and the description
// of the fighters a match that does not end waits for.
#include "soak/soak_match.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

#include "chara/chara.h"
#include "chara/status.h"
#include "platform/random.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "soak/soak_setup.h"
#include "stage/stage.h"
#include "support/body_harness.h"
#include "support/versus_match.h"

namespace soak {

namespace {

// Number of story areas over all stages, which is also the catalogue entry where DuelStages
// starts.
int storyAreaCount(const CScreenStage& s) { return std::accumulate(s.areaCounts.begin(), s.areaCounts.end(), 0); }

// One line about a fighter: where it is, its gauges and its reaction.
std::string describe(const CScreenStage& s, int slot, const Status& st) {
  char line[320];
  // With no stage loaded the floor is given as -1.
  const int floor = s.stage ? s.stage->GroundFloorFor(st.areaXOA, st.areaYA, &st) : -1;
  std::snprintf(line, sizeof line,
                "fighter %d (side %d): x %.1f y %.1f z %.2f (ground %.2f, moveZ %.2f, height %d) cell %d,%d floor %d; "
                "life %d spirit %d; hitType %d attackType %d count %d movestate %d downCount %d%s",
                slot, st.side, st.x, st.y, st.z, st.topographyZ + st.floatZ, st.moveZ, st.boxHeight, st.areaXOA,
                st.areaYA, floor, st.life, st.spirit, st.hitType, st.attackType, st.count, st.movestate, st.downCount,
                st.defeated ? " defeated" : "");
  return line;
}

// Every fighter still in the match, one line each.
std::string standing(const CScreenStage& s) {
  std::string out;
  int slot = 0;
  for (const Chara* c : s.charas) {
    const Status& st = *c->status;
    if (st.charaType != CharaTypeHuman) continue;
    if (!st.defeated) out += "  " + describe(s, slot, st) + "\n";
    // Defeated fighters are left out but still counted, so a fighter keeps the slot number
    // traceFrame gives it.
    ++slot;
  }
  return out;
}

void traceFrame(const CScreenStage& s, int frame, const Trace& trace) {
  std::fprintf(trace.out, "frame %d\n", frame);
  int slot = 0;
  for (const Chara* c : s.charas) {
    if (c->status->charaType != CharaTypeHuman) continue;
    std::fprintf(trace.out, "  %s\n", describe(s, slot++, *c->status).c_str());
  }
}

}  // namespace

std::vector<SoakStage> DuelStages(const harness::BodyHarness& h) {
  const CScreenStage& s = *h.screen;
  const int areas = storyAreaCount(s);
  std::vector<SoakStage> out;
  // Duel stages follow the story areas in countryNames: with 10 areas and 13 names, DuelStage0 to
  // DuelStage2 get entries 10 to 12.
  for (int k = 0; areas + k < static_cast<int>(s.countryNames.size()); ++k)
    out.push_back({"DuelStage" + std::to_string(k), areas + k});
  return out;
}

std::vector<SoakStage> StoryAreas(const harness::BodyHarness& h) {
  const CScreenStage& s = *h.screen;
  std::vector<SoakStage> out;
  int entry = 0;
  // The entry number runs on from stage to stage: with area counts 2 and 3, Stage1-0 is entry 2.
  for (std::size_t stage = 0; stage < s.areaCounts.size(); ++stage)
    for (int area = 0; area < s.areaCounts[stage]; ++area)
      out.push_back({"Stage" + std::to_string(stage) + "-" + std::to_string(area), entry++});
  return out;
}

MatchResult PlayMatch(harness::BodyHarness& h, const SoakStage& stage, std::uint32_t seed, int limit,
                      const Trace& trace) {
  CScreenStage& s = *h.screen;
  MatchResult r;
  // Seeding must come before DrawSetup, since the set-up is drawn from the seed; a replay depends
  // on this order.
  plat::SeedRand(seed);
  const harness::VersusSetup setup = DrawSetup(s);
  r.setup = DescribeSetup(setup);
  r.built = harness::StartDrawnVersusMatch(s, stage.entry, setup);
  if (!r.built) return r;
  r.fighters = DescribeFighters(s);
  // Each match of a series goes on from the last one's result screen.
  for (;;) {
    // Counted before it is played, so a match that runs out of frames is included, while one that
    // fails to build below is not; callers therefore report that one as matches + 1.
    ++r.matches;
    int frames = 0;
    // The limit holds for each match by itself; r.frames adds up over the whole series.
    while (frames < limit && s.screenMode != ScreenModeDuelResult) {
      // Trace ticks are counted over the series: from 100 and every 600 give 100, 700, 1300. With
      // trace.out set, trace.every must not be zero.
      if (trace.out && r.frames >= trace.from && (r.frames - trace.from) % trace.every == 0)
        traceFrame(s, r.frames, trace);
      h.Step(1);
      ++frames;
      ++r.frames;
    }
    r.matchFrames.push_back(frames);
    // Read from the screen, not from the frame count, so a result reached on the very last allowed
    // frame still counts.
    r.ended = s.screenMode == ScreenModeDuelResult;
    if (!r.ended) break;
    r.longest = std::max(r.longest, frames);
    if (g_duelKind != DuelKindContinuous || s.duelRoundNo >= s.duelMatchNum) break;
    // On failure r.ended stays true from the match before, so callers have to look at built first.
    r.built = harness::NextSeriesMatch(s, stage.entry);
    if (!r.built) break;
  }
  // The final state is traced whatever from and every say.
  if (trace.out) traceFrame(s, r.frames, trace);
  if (!r.ended) r.holding = standing(s);
  return r;
}

}  // namespace soak
