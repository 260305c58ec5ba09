#include "gen_audio/music.h"

#include <cmath>

namespace gen {

long LoopNumberFor(long targetSample, long* exactSample) {
  long n = long(std::floor(targetSample * 2 / 2.205));
  for (;; ++n) {
    long bytes = long(n * 2.205);
    if (bytes >= targetSample * 2 && bytes % 2 == 0) {
      *exactSample = bytes / 2;
      return n;
    }
  }
}

namespace {

// The file ends one body length after the loop point, so what follows its last sample is the
// loop point itself. Among the loop points the text can name in a short window, the one with
// the smallest step between neighbours is taken: the seam then sits where the wave is flat.
Track CutLoop(const Style& st, Buffer all, long intro, long period) {
  long from = intro + Samples(kMaxNoteSeconds), best = -1, bestNumber = 0;
  float bestStep = 1e9f;
  for (long target = from; target < from + Samples(0.05);) {
    long sample = 0, number = LoopNumberFor(target, &sample);
    if (sample + period >= long(all.size())) break;
    float step = std::fabs(all[size_t(sample)] - all[size_t(sample - 1)]);
    if (step < bestStep) bestStep = step, best = sample, bestNumber = number;
    target = sample + 1;
  }
  all.resize(size_t(best + period));
  return {st.name, std::move(all), bestNumber, true};
}

std::vector<Style> Styles() {
  std::vector<Style> s = {
      {"Menu", 84, 62, 1, 8, Mood::Calm, Lead::Koto, true},
      {"Opening", 100, 64, 1, 12, Mood::Lively, Lead::Fue, true},
      {"Map", 92, 60, 2, 8, Mood::Lively, Lead::Shamisen, true},
      {"Ending", 72, 62, 1, 12, Mood::Calm, Lead::Shakuhachi, true},
      {"Lose", 60, 57, 0, 6, Mood::Sad, Lead::Shakuhachi, true},
      {"DuelDraw", 68, 57, 3, 6, Mood::Sad, Lead::Koto, true},
      {"DuelFinish", 120, 62, 1, 2, Mood::Fanfare, Lead::Fue, false},
  };
  const Lead stageLeads[3] = {Lead::Shamisen, Lead::Fue, Lead::Koto};
  for (int k = 0; k < 10; ++k)
    s.push_back({"Stage" + std::to_string(k), 104 + 4 * k, 57 + (k * 5) % 12, (k + 1) % 4, 12 + 4 * (k % 2),
                 k % 3 == 2 ? Mood::Battle : Mood::Lively, stageLeads[k % 3], true});
  for (int k = 0; k < 4; ++k)
    s.push_back(
        {"Duel" + std::to_string(k), 132 + 6 * k, 59 + k * 2, k % 2 ? 3 : 0, 16, Mood::Battle, Lead::Shamisen, true});
  for (int k = 0; k < 8; ++k)
    s.push_back({"Boss" + std::to_string(k), 148 + 3 * k, 52 + (k * 7) % 12, k % 2 ? 3 : 0, 16, Mood::Boss,
                 k % 2 ? Lead::Shakuhachi : Lead::Shamisen, true});
  return s;
}

}  // namespace

std::vector<Track> MusicTracks() {
  std::vector<Track> tracks;
  uint32_t seed = 7;
  for (const Style& st : Styles()) {
    long intro = 0, period = 0;
    Buffer b = RenderScore(st, seed, &intro, &period);
    seed += 101;
    Normalize(b, 0.7f);
    if (st.loops) {
      tracks.push_back(CutLoop(st, std::move(b), intro, period));
    } else {
      FadeTail(b, 0.05);
      tracks.push_back({st.name, std::move(b), 0, false});
    }
  }
  return tracks;
}

}  // namespace gen
