// The tipsters of the betting house and the names of the entrants they talk about.
#pragma once

#include <string>

class CScreenStage;

constexpr int TipsterCount = 5;  // the fifth speaks only once the story has brought her
extern const char* const TipsterNames[TipsterCount];

// The name entrant `e` of the card goes by, as its card shows it; empty outside the card.
std::string BetEntrantName(const CScreenStage& s, int e);

// The chance in percent (truncated) that slot `challenger` takes a place from `holder` in the
// forecast of `tipster`; it wins when a draw below 100 is smaller.
int TipsterChance(int tipster, int holder, int challenger, bool holes, double holderValue, double challengerValue);
