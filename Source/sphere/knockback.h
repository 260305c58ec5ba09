// The ordinary hit on a fighter: the blow's power from the attacker's stats, the impact on
// the target's balance, and the reaction the blow gives.
#pragma once

#include "sphere/hit_reaction.h"

namespace Knockback {

// The stats and state a blow's power is read from.
struct PowerInput {
  const Status& o;
  double swing;     // the box's swing factor (W0)
  double throwing;  // the box's throw factor (W1)
};

// The power of the blow by attack kind, +100, and x1.5 with the owner's power boost.
int Power(const PowerInput& in);
// pow(p, 0.6) / pow(toughness + 1, 0.2) x 0.5; 0 when either base is not positive.
int Impact(int p, int toughness);
// The charge the charging punch (attackType 139, or -139 mirrored) needs for its full blow.
double ChargeLevel(const Status& o, bool mirrored);
// The power with the bonus of the owner's running, jumping or being thrown.
int MovingPower(int p, const Status& o);
// The power with the bonus of the owner's jump or landing.
int JumpingPower(int p, const Status& o);

// The ordinary hit: the power, the reaction ladder or the endurance stun, the mood.
void Apply(const HitReaction::Hit& h);
// The ladder's rows from the launching blows to the lariat; true when one applied.
bool Ladder(const HitReaction::Hit& h);
// The rest of the ladder: light knocks, the spinning cut, flying fighters, moving and
// staggering blows.
void Stagger(const HitReaction::Hit& h, int power);

// Knock the struck one into `reaction` (kept states stay when `keep`).
void Knock(const HitReaction::Hit& h, short reaction, bool keep);
// The sound of a knock that empties the balance or strikes a flying fighter.
int KnockSound(const Status& o);
bool FullCharge(const Status& o, double margin);

}  // namespace Knockback
