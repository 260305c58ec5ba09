// The steps of one hit's damage, apart so that each can be tested on its own.
#pragma once

#include <initializer_list>

class Status;

namespace HitDamage {
// What the attack power of a blow is made from: the owner, the stats of whoever carries
// or threw it, the two power factors of its weapon record and the box's first attack type.
struct PowerInput {
  const Status& o;
  const int* c;  // the carrier's ten stats, in stat order
  double sw;     // swing power of the weapon record
  double th;     // throw power of the weapon record
  int createdAttackType;
};

// One row of the power table: the owner's field it keys on, up to three values of it, and
// the power it gives.
enum class RowKey { Attack, Hit, WeaponHit, Bursting, Created };
constexpr short NoRowValue = -32768;
struct PowerRow {
  RowKey key;
  double (*power)(const PowerInput& in);
  short v0 = NoRowValue;
  short v1 = NoRowValue;
  short v2 = NoRowValue;
};
// The power of the first of `count` rows that the owner matches; false when none does.
bool FirstRowPower(const PowerRow* rows, int count, const PowerInput& in, double& power);

// Step 1: the power of the first row the owner matches; 0 when none does.
double AttackPower(const PowerInput& in);

// Step 2: the eight modifiers of state, skills and posture, in order.
double Modify(double power, const Status& o, const Status& t);
// Step 3: the balance formula (or a hazard's own roll), never below 1.
double Formula(double power, const Status& o, const Status& t);

// True when v is one of the list.
bool AnyOf(int v, std::initializer_list<int> list);
// The ninth item boost: every skill roll of this fighter succeeds, and its drain doubles.
bool SureBoost(const Status& s);
// Entry i of s's learning counters; null when the list is shorter.
short* SpecialPoint(Status& s, int i);

// Steps 5 and on, for a hit that landed on t: gauges, poison, spirit, drain, credit and
// learning, thorns.
void ApplyLanded(Status& o, Status& t, double power);
// Learning by a defeat outside a duel: the counters of o that a defeated enemy t moves.
void LearnByDefeat(Status& o, const Status& t);
}  // namespace HitDamage
