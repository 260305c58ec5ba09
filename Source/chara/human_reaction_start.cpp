// The start of a fighter's hit reaction.
#include "chara/human.h"
#include "chara/status.h"

namespace {
constexpr int kVanishFrames = 270;
}  // namespace

void Human::StartReaction(short hitType) {
  Status& s = *status;
  s.hitType = hitType;
  s.actionStart = true;
  for (int& v : s.throwerStats) v = 0;
  s.heavyHit = false;
  if (hitType != HitVanish) return;
  // The coins fly: one bouncing value always, two more for a named enemy.
  s.count = kVanishFrames;
  coinSpeed1 = -2.0;
  coinHeight1 = 0;
  if (!s.named) return;
  coinSpeed2 = -0.4;
  coinHeight2 = -19.0;
  coinSpeed3 = 0.6;
  coinHeight3 = -18.5;
}
