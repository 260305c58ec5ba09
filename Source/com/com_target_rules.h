// Who a computer fighter counts as a fighter, an opponent or a team mate, and how near
// another stands: shared by the target choice and the distance bands.
#pragma once

#include <cmath>

#include "chara/status.h"
#include "screen/game_state.h"

// A person still in the fight.
inline bool ComFighting(const Status& s) { return s.charaType == CharaTypeHuman && !s.defeated && !s.fellOut; }

// Side `other` is against side `self`. In a duel a team mate counts while team hits are
// on, except for a fighter that follows the tactics screen (`obeying`).
inline bool ComOpponentSide(short self, short other, bool obeying) {
  if (self == 0) return true;
  if (!g_duelActive) return (self >= 1 && other <= 0) || (self < 0 && other >= 0);
  return other != self || (!obeying && g_duelPartyHit);
}

inline bool ComAllySide(short self, short other) {
  if (!g_duelActive) return (self >= 1 && other >= 1) || (self < 0 && other < 0);
  return other == self;
}

// Nearness as the fighters judge it: the gap between the coordinate sums.
inline double ComCloseness(const Status& other, const Status& ref) {
  return std::fabs((other.x + other.y + other.z) - (ref.x + ref.y + ref.z));
}
