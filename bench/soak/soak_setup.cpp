// A soak match's set-up drawn from its seed, and its description.
#include "soak/soak_setup.h"

#include <cstddef>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "platform/random.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screens/versus/duel_setup.h"

namespace soak {

namespace {

constexpr int kMostFighters = 8;
constexpr int kMostMatches = 9;
constexpr int kFamilyOdds = 8;  // a family takes part one time in eight

// Indexed by setting row, so the order must match that of `settings` in the set-up; DescribeSetup
// pairs the two by index.
const char* const kSettingNames[DuelSettingRows] = {"difficulty", "speed",         "current",   "influence",
                                                    "weapons",    "20 underlings", "team hits", "same",
                                                    "attack",     "defence",       "hardness",  "hole loses"};

// `count` numbers below `below`, each once, in the order drawn.
std::vector<int> drawDistinct(int count, int below) {
  std::vector<int> pool(static_cast<std::size_t>(below));
  std::iota(pool.begin(), pool.end(), 0);
  // A partial shuffle: step k swaps a number from the part not yet drawn (k to below - 1) into
  // place k, so none comes twice. It takes one draw per number and needs `count` no greater than
  // `below`; a count of 0 draws nothing and gives an empty list.
  for (int k = 0; k < count; ++k)
    std::swap(pool[static_cast<std::size_t>(k)], pool[static_cast<std::size_t>(k + plat::RandBelow(below - k))]);
  pool.resize(static_cast<std::size_t>(count));
  return pool;
}

// `fighters` split into `teams` teams of one or more, cut at distinct places.
std::vector<int> drawTeams(int fighters, int teams) {
  // Six fighters have five gaps between them, so three teams take two distinct gaps. Gaps 3 and 2
  // mark fighters 4 and 3 as starting a team, which gives 3+1+2. Fighter 0 is never marked, since
  // c + 1 is at least 1, so no team is left empty.
  std::vector<int> cuts = drawDistinct(teams - 1, fighters - 1);
  std::vector<bool> cut(static_cast<std::size_t>(fighters), false);
  for (int c : cuts) cut[static_cast<std::size_t>(c + 1)] = true;
  std::vector<int> sizes{0};
  for (int k = 0; k < fighters; ++k) {
    if (cut[static_cast<std::size_t>(k)]) sizes.push_back(0);
    ++sizes.back();
  }
  return sizes;
}

}  // namespace

// The order and number of the draws decide what a seed gives: a draw added, dropped or moved
// changes everything drawn after it, and old seeds then name other matches.
harness::VersusSetup DrawSetup(CScreenStage& s) {
  harness::VersusSetup v;
  v.kind = plat::RandBelow(2) == 0 ? DuelKindBattle : DuelKindContinuous;
  const bool series = v.kind == DuelKindContinuous;
  const int least = series ? 1 : 2;
  // A battle gets 2 + 0..6 fighters, a series 1 + 0..7; the team count below then runs from the
  // same least up to one team per fighter.
  const int fighters = least + plat::RandBelow(kMostFighters - least + 1);
  const int teams = least + plat::RandBelow(fighters - least + 1);
  v.teamSizes = drawTeams(fighters, teams);
  // A battle takes no draw here, so the two kinds use the generator differently from this point
  // on.
  v.matches = static_cast<short>(series ? 1 + plat::RandBelow(kMostMatches) : 1);
  for (int row = 0; row < DuelSettingRows; ++row) v.settings[row] = plat::RandBelow(DuelSettingFieldOf(s, row).count);
  // The number of skills is drawn first, from none to all of them, then which ones.
  for (int k : drawDistinct(plat::RandBelow(HandicapSkillCount + 1), HandicapSkillCount))
    v.skills[static_cast<std::size_t>(k)] = true;
  for (std::size_t f = 0; f < s.familyNames.size(); ++f) v.familiesOn.push_back(plat::RandBelow(kFamilyOdds) == 0);
  return v;
}

std::string DescribeSetup(const harness::VersusSetup& v) {
  std::string out = v.kind == DuelKindContinuous ? "series of " : "battle";
  if (v.kind == DuelKindContinuous) out += std::to_string(v.matches);
  out += ", teams ";
  for (std::size_t t = 0; t < v.teamSizes.size(); ++t) {
    if (t) out += '+';
    out += std::to_string(v.teamSizes[t]);
  }
  for (int row = 0; row < DuelSettingRows; ++row) {
    out += row ? ", " : "; ";
    out += kSettingNames[row];
    out += ' ';
    out += std::to_string(v.settings[row]);
  }
  const auto list = [&out](const char* what, const std::vector<bool>& on) {
    out += "; ";
    out += what;
    std::size_t shown = 0;
    for (std::size_t k = 0; k < on.size(); ++k) {
      if (!on[k]) continue;
      out += ' ';
      out += std::to_string(k);
      ++shown;
    }
    // An empty list still prints a word, as in "; skills 4 17; families none".
    if (shown == 0) out += " none";
  };
  list("skills", v.skills);
  list("families", v.familiesOn);
  return out;
}

std::string DescribeFighters(CScreenStage& s) {
  std::string out;
  for (std::size_t k = 0; k < s.duelCharaChoice.size(); ++k) {
    const DuelEntrant e = s.ResolveDuelEntrant(s.duelCharaChoice[k]);
    if (k) out += ' ';
    switch (e.source) {
      case DuelEntrantUnderling:
        out += 'f';
        out += std::to_string(e.family);
        out += '.';
        out += std::to_string(e.underling);
        break;
      case DuelEntrantVersus2:
        out += 'w';
        out += std::to_string(e.row);
        break;
      case DuelEntrantVersus:
        out += 'v';
        out += std::to_string(e.row);
        break;
      // Any other source is named by slot and position, as in "i2.1".
      default:
        out += 'i';
        out += std::to_string(e.slot);
        out += '.';
        out += std::to_string(e.position);
        break;
    }
    // A slot beyond the weapon list counts as weapon 0, which adds no suffix; weapon 2 on "v3"
    // gives "v3/2".
    const int weapon = k < s.duelWeaponChoice.size() ? s.duelWeaponChoice[k] : 0;
    if (weapon != 0) {
      out += '/';
      out += std::to_string(weapon);
    }
  }
  return out;
}

}  // namespace soak
