// The steps of the match card (the greeting that waits for a button, the turn passing on
// to the next member who takes part) and an entrant's strength, weight and odds.
#include <algorithm>
#include <cstddef>

#include "platform/random.h"
#include "play/story_human.h"
#include "screen/screen_stage.h"
#include "screens/betting/betting_steps.h"
#include "screens/betting/match_card.h"
#include "screens/facility/facility_pad.h"
#include "story/calculate_status.h"
#include "story/saturate.h"

namespace {

// Any of the six presses; held directions do not count.
bool anyPress(const FacilityPad& p) {
  return p.pushX || p.pushY || p.buttonA > 0 || p.buttonB > 0 || p.select > 0 || p.start > 0;
}

}  // namespace

double ArenaWeight(int sum, bool holes) {
  const double mean = (sum > 0 ? sum : 1) * 0.1;
  return holes ? mean * mean : mean * mean * mean;
}

double ArenaWinBase(double w, double total) { return 10.0 * total / w; }

double ArenaPairBase(double wi, double wj, double total) {
  return 10.0 * total * (total - wi) * (total - wj) / (wi * wj * (2 * total - wi - wj));
}

int ArenaDrawnOdds(double base) {
  const int o = SaturatingInt(base);
  const double factor = plat::Rand() * 0.5 / 32768.0 + 0.7;
  return std::max(ArenaOddsFloor, SaturatingInt(o * factor));
}

int CScreenStage::EntrantStatSum(int e) {
  ArenaEntrant a;
  if (!calculateStatus || !ArenaEntrantAt(*this, e, a)) return 0;
  int base = 0, family = 0;
  if (a.story) {
    base = charaData[static_cast<std::size_t>(a.baseRow)][StoryCharaStatusBase];
    family = charaData[static_cast<std::size_t>(a.row)][StoryCharaFamilyType];
  } else {
    base = familyBytes[static_cast<std::size_t>(a.row)][ArenaFamilyBase];
    family = familyBytes[static_cast<std::size_t>(a.row)][ArenaFamilyType];
  }
  int sum = 0;
  for (int k = 0; k < 10; ++k) sum = SaturatingAdd(sum, calculateStatus->GetStatus(base, a.personal, family, k));
  return sum;
}

void CScreenStage::UpdateBettingCard(const FacilityPad& pad) {
  if (!anyPress(pad)) return;
  justOpened = 1;
  if (step == BetStateGreeting) {
    // A card without entrants has nothing to bet on: the greeting leads to the farewell.
    step = betEntrants.empty() ? BetStateFarewell : BetStateMenu;
    return;
  }
  if (step != BetStateMemberDone) return;
  cursor = 0;
  step = BetStateMenu;
  ++operatingPlayer;
  while (static_cast<std::size_t>(operatingPlayer) < gamblers.size() &&
         !gamblers[static_cast<std::size_t>(operatingPlayer)])
    ++operatingPlayer;
  if (operatingPlayer >= playerNum + comNum) {
    step = BetStateBuildMatch;
    operatingPlayer = 0;
  }
}
