// The tipsters' forecasts of a new card: the favourites by weight, a draw for the third, and
// place after place a holder that the other slots challenge with each tipster's own bias.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/random.h"
#include "screen/screen_stage.h"
#include "screens/betting/tipsters.h"
#include "story/saturate.h"

namespace {

constexpr int kSlots = 4;  // the three favourites and "any other"

// The bias of slot c challenging holder h; negative helps the challenger.
double bias(int tipster, int h, int c, bool holes) {
  switch (tipster) {
    case 0: return c == 0 ? -0.3 : 0.0;
    case 1:
      if (holes) return h == 3 ? 0.7 : 0.0;
      if (c == 2) return -0.3;
      if (h == 2) return 0.4;
      if (c == 1) return -0.2;
      if (h == 1) return 0.3;
      return 0.0;
    case 3: return h == 2 || h == 3 ? 0.5 : 0.0;
    case 4:
      if (c == 1) return -0.4;
      if (h == 1) return 0.5;
      return 0.0;
    default: return 0.0;
  }
}

// Up to `limit` entrants, strongest first; equal weights rank by entrant index.
std::vector<int> favourites(const std::vector<double>& w, std::size_t limit) {
  std::vector<double> values(w);
  std::sort(values.begin(), values.end(), [](double a, double b) { return a > b; });
  values.erase(std::unique(values.begin(), values.end()), values.end());
  std::vector<int> f;
  for (double v : values)
    for (std::size_t e = 0; e < w.size() && f.size() < limit; ++e)
      if (w[e] == v) f.push_back(static_cast<int>(e));
  return f;
}

}  // namespace

int TipsterChance(int tipster, int holder, int challenger, bool holes, double holderValue, double challengerValue) {
  const double b = bias(tipster, holder, challenger, holes);
  return SaturatingInt(1.0 / (holderValue / challengerValue + b + 1.0) * 100.0);
}

void CScreenStage::MakeTipsterPredictions(const std::vector<double>& weights, double weightSum) {
  const std::size_t n = std::min(weights.size(), betEntrants.size());
  const std::vector<double> w(weights.begin(), weights.begin() + static_cast<std::ptrdiff_t>(n));
  const bool holes = betStageHasHoles != 0;
  for (std::size_t t = 0; t < tipsterNum && t < tipsterPicks.size() && t < tipsterKinds.size(); ++t) {
    std::vector<std::uint8_t>& picks = tipsterPicks[t];
    picks.clear();
    tipsterKinds[t] = 0;
    if (n == 0) continue;
    // The favourites; with four or more entrants a draw keeps the third or the fourth.
    std::vector<int> p = favourites(w, kSlots);
    if (p.size() == kSlots) {
      const double pair = w[static_cast<std::size_t>(p[2])] + w[static_cast<std::size_t>(p[3])];
      const int x = SaturatingInt(plat::Rand() * pair / 32768.0);
      if (SaturatingInt(w[static_cast<std::size_t>(p[2])]) > x)
        p.erase(p.begin() + 3);
      else
        p.erase(p.begin() + 2);
    }
    const int slots = n >= kSlots ? kSlots : static_cast<int>(n);
    double value[kSlots] = {};
    for (std::size_t i = 0; i < p.size(); ++i) value[i] = w[static_cast<std::size_t>(p[i])];
    if (slots == kSlots) value[3] = (weightSum - value[0] - value[1] - value[2]) * 0.5;

    bool placed[kSlots] = {};
    for (int round = 0; round < slots; ++round) {
      int h = slots - 1;
      while (placed[h]) --h;
      if (round < slots - 1) {
        for (int c = h - 1; c >= 0; --c) {
          if (placed[c]) continue;
          if (TipsterChance(static_cast<int>(t), h, c, holes, value[h], value[c]) > plat::RandBelow(100)) h = c;
        }
      }
      placed[h] = true;
      if (h < 3) {
        picks.push_back(static_cast<std::uint8_t>(p[static_cast<std::size_t>(h)]));
        continue;
      }
      int e = plat::RandBelow(static_cast<int>(n));
      while (std::find(p.begin(), p.end(), e) != p.end()) e = plat::RandBelow(static_cast<int>(n));
      picks.push_back(static_cast<std::uint8_t>(e));
    }
    const auto at = std::find(p.begin(), p.end(), picks[0]);
    const int base = at == p.end() ? 12 : 4 * static_cast<int>(at - p.begin());
    tipsterKinds[t] = static_cast<std::uint8_t>(base + plat::RandBelow(4));
  }
}
