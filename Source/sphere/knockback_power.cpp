// The power of an ordinary blow, by attack kind, and the impact it makes on a balance.
#include <cmath>

#include "chara/real_convert.h"
#include "chara/status.h"
#include "sphere/knockback.h"

namespace {
using Knockback::PowerInput;
using Formula = double (*)(const PowerInput&);

// One row: the attack kinds it answers (attackType, or the owner's hitType) and its power.
struct Row {
  // Chooses which of the owner's fields the keys are compared with: hitType when true, attackType
  // when false.
  bool onHit;
  // Unused places are filled with 0, which answers() skips, so 0 can't serve as a key.
  short keys[3];
  // A plain function pointer, so the lambdas in the table can't capture anything and must read all
  // they need from PowerInput.
  Formula power;
};

// Rows on hitType serve thrown bodies and objects, whose throwerStats hold the thrower's.
const Row kRows[] = {
    {false, {1}, [](const PowerInput& p) { return p.o.punch * 100.0; }},
    {false, {2, 27}, [](const PowerInput& p) { return p.o.kick * 100.0; }},
    {false, {3, 4}, [](const PowerInput& p) { return p.o.kick * 150.0; }},
    {false, {5}, [](const PowerInput& p) { return p.o.weapon * p.swing * 100; }},
    {true, {13, 10, 20}, [](const PowerInput& p) { return p.o.throwerStats[StatThrow] * p.throwing * 1.5 * 100; }},
    {false, {7, 8}, [](const PowerInput& p) { return p.o.weapon * p.swing * 70; }},
    {true, {14}, [](const PowerInput& p) { return p.o.throwerStats[StatThrow] * p.throwing * 1.2 * 100; }},
    {true, {15}, [](const PowerInput& p) { return p.o.throwerStats[StatThrow] * p.throwing * 1.5 * 100; }},
    {true, {16}, [](const PowerInput& p) { return p.o.throwerStats[StatWeapon] * p.throwing * 1.5 * 100; }},
    {false, {14, 16}, [](const PowerInput& p) { return p.o.punch * 100.0; }},
    {false, {15}, [](const PowerInput& p) { return p.o.weapon * 100.0; }},
    {false, {17}, [](const PowerInput& p) { return p.o.kick * 50.0 + p.o.spring * 50; }},
    {true, {19}, [](const PowerInput& p) { return p.o.damage * p.throwing * 1.5 * 100; }},
    {false, {18}, [](const PowerInput& p) { return p.o.weapon * p.swing * 150; }},
    {false, {24}, [](const PowerInput& p) { return p.o.punch * p.swing * 80 + p.o.weapon * p.swing * 20; }},
    {false, {25}, [](const PowerInput& p) { return p.o.punch * p.swing * 120 + p.o.weapon * p.swing * 30; }},
    {false, {28}, [](const PowerInput& p) { return p.o.weapon * p.swing * 20 + p.o.weaponThrow * p.swing * 80; }},
    {false, {32, 33, 34}, [](const PowerInput& p) { return p.o.punch * 100.0 + p.o.speed * 100; }},
    {false, {-100}, [](const PowerInput& p) { return p.o.punch * p.swing * 48 + p.o.weapon * p.swing * 12; }},
    {false, {104, -104}, [](const PowerInput& p) { return p.o.weapon * p.swing * 70 * 0.6; }},
    {false, {105}, [](const PowerInput& p) { return (p.o.kick * 50.0 + p.o.spring * 50) * 0.6; }},
    {false, {106}, [](const PowerInput& p) { return p.o.toughness * 200.0 + p.o.spring * 100; }},
    {false, {108, -108}, [](const PowerInput& p) { return p.o.defense * 40.0; }},
    {false, {111}, [](const PowerInput&) { return 0.0; }},
    {false,
     {-115},
     [](const PowerInput& p) {
       // The blow weakens by a third after count 8: with punch and weapon 10 and swing 1 it gives
       // 900 at count 8 and 600 at count 9.
       if (p.o.count > 8) return p.o.punch * p.swing * 48 + p.o.weapon * p.swing * 12;
       return p.o.punch * p.swing * 72 + p.o.weapon * p.swing * 18;
     }},
    {false, {117}, [](const PowerInput& p) { return p.o.toughness * 200.0 + p.o.spring * 50; }},
    {true,
     {41},
     [](const PowerInput& p) {
       // Comes to 90 for each point of either stat: weapon 10 and throw 10 at factor 1 make 1800.
       return (p.o.throwerStats[StatWeapon] + p.o.throwerStats[StatThrow]) * p.throwing * 1.8 * 50;
     }},
    {false, {133}, [](const PowerInput& p) { return p.o.weapon * p.swing * 80; }},
    {false, {138}, [](const PowerInput& p) { return (p.o.punch * 50.0 + p.o.kick * 50) * 1.5; }},
    {false, {139}, [](const PowerInput& p) { return p.o.punch * 50.0 + p.o.spirit * 25 + p.o.spiritMax * 25; }},
    {false,
     {-139},
     [](const PowerInput& p) {
       // Scaled by the throw factor although punch and weapon feed it. With all four stats at 10
       // and factor 1 this gives 1500, against 1000 for the unmirrored punch.
       return (p.o.punch * 40.0 + p.o.weapon * 10 + p.o.spirit * 25 + p.o.spiritMax * 25) * p.throwing * 1.5;
     }},
    {true, {34}, [](const PowerInput& p) { return p.o.throwerStats[StatThrow] * p.throwing * 1.5 * 100; }},
    {false, {154}, [](const PowerInput& p) { return p.o.punch * 250.0; }},
    {false, {-154}, [](const PowerInput& p) { return p.o.punch * p.swing * 200 + p.o.weapon * p.swing * 50; }},
    {false, {155}, [](const PowerInput& p) { return p.o.kick * 100.0; }},
    {true,
     {43},
     [](const PowerInput& p) {
       return (p.o.throwerStats[StatPunch] * 50.0 + p.o.throwerStats[StatThrow] * 100) * p.throwing;
     }},
    {true,
     {45},
     [](const PowerInput& p) {
       // The sum is multiplied by 50.0 before the throw factor. All three stats must have been
       // copied into throwerStats at the throw.
       return (p.o.throwerStats[StatThrow] + p.o.throwerStats[StatSpeed] + p.o.throwerStats[StatDefence]) * 50.0 *
              p.throwing;
     }},
    {false, {172}, [](const PowerInput& p) { return p.o.weapon * p.swing * 120; }},
    {false, {173}, [](const PowerInput& p) { return p.o.punch * 75.0 + p.o.toughness * 75; }},
    {false, {174}, [](const PowerInput& p) { return p.o.punch * 85.0 + p.o.kick * 65; }},
    {false, {175}, [](const PowerInput& p) { return p.o.punch * 100.0 + p.o.spring * 50; }},
    {true,
     {36},
     [](const PowerInput& p) {
       return (p.o.throwerStats[StatKick] * 75.0 + p.o.throwerStats[StatThrow] * 75) * p.throwing;
     }},
    {false, {181}, [](const PowerInput& p) { return p.o.punch * 120.0 + p.o.weapon * 30; }},
    {true,
     {38},
     [](const PowerInput& p) {
       return (p.o.throwerStats[StatPunch] * 30.0 + p.o.throwerStats[StatThrow] * 120) * p.throwing;
     }},
    {false, {187}, [](const PowerInput& p) { return p.o.weapon * 140 * p.throwing; }},
    {false, {188}, [](const PowerInput& p) { return (p.o.weapon * 120.0 + p.o.toughness * 40) * p.throwing; }},
    {false, {195}, [](const PowerInput& p) { return p.o.kick * 150.0; }},
    {true,
     {54},
     [](const PowerInput& p) {
       // Throw and punch weigh four to one: 10 in each at factor 1 gives 1680 + 420 = 2100.
       return (p.o.throwerStats[StatThrow] * 168.0 + p.o.throwerStats[StatPunch] * 42) * p.throwing;
     }},
    {false, {200}, [](const PowerInput& p) { return p.o.kick * 120.0; }},
    {false, {206}, [](const PowerInput& p) { return p.o.weapon * p.swing * 150; }},
    {true, {84}, [](const PowerInput& p) { return p.o.throwerStats[StatThrow] * p.throwing * 220; }},
};

bool answers(const Row& row, short v) {
  for (short k : row.keys) {
    // Without the test for 0, an owner whose attackType or hitType is 0 would match the padding of
    // a row with fewer than three keys.
    if (k != 0 && k == v) return true;
  }
  return false;
}

}  // namespace

namespace Knockback {

// The first answering row decides, so table order matters when an owner's attackType and hitType
// both have rows: attackType 1 with hitType 13 takes the punch formula, which stands earlier.
int Power(const PowerInput& in) {
  double raw = 0;
  for (const Row& row : kRows) {
    if (answers(row, row.onHit ? in.o.hitType : in.o.attackType)) {
      raw = row.power(in);
      break;
    }
  }
  // With no matching row the power is still 100. The boost multiplies that base as well: punch 12
  // with attackType 1 makes 1200, then 1300, then 1950 with techniqueFlag set.
  int p = RealToInt(RealToInt(raw) + 100.0);
  if (in.o.techniqueFlag) p = RealToInt(p * 1.5);
  return p;
}

int Impact(int p, int toughness) {
  double base = toughness + 1.0;
  // Keeps pow from a negative base and the division from a zero one, which a toughness of -1 would
  // give.
  if (p <= 0 || base <= 0) return 0;
  // Power grows the impact less than in proportion, and toughness damps it slowly. Power 1024
  // against toughness 31 gives 64 / 2 * 0.5, about 16.
  return RealToInt(std::pow(p, 0.6) / std::pow(base, 0.2) * 0.5);
}

double ChargeLevel(const Status& o, bool mirrored) {
  // The mirrored punch trades part of its punch weight for weapon. Punch and weapon 10 with spirit
  // and spiritMax 20 make 9 + 2 + 4 + 2 = 17.
  if (mirrored) return o.punch * 0.9 + o.weapon * 0.2 + (o.spirit / 2) * 0.4 + (o.spiritMax / 2) * 0.2;
  // The same stats give 11 + 4 + 2 = 17 here too. Halving spiritMax is an integer division, so an
  // odd value loses its half.
  return o.punch * 1.1 + (o.spirit / 2) * 0.4 + (o.spiritMax / 2) * 0.2;
}

int MovingPower(int p, const Status& o) {
  const int* t = o.throwerStats;
  // The phase left by a throw comes first and uses the thrower's recorded stats. Only when it
  // names no movement does the owner's own movestate count, so the two bonuses never add up.
  switch (o.actionPhase) {
    // Index 4 holds the thrower's speed and 5 the spring. Power 1000 with speed 10 becomes 2100 on
    // a run; a jump with spring 10 gives 1400, and a running jump with both gives 3200.
    case MoveRun: return RealToInt(p * (t[4] * 0.01 + 2.0));
    case MoveJump:
    case MoveLand: return RealToInt(p * (t[5] * 0.01 + 1.3));
    case MoveRunJump:
    case MoveRunLand: return RealToInt(p * (t[4] * 0.01 + 3.0 + t[5] * 0.01));
    default: break;
  }
  switch (o.movestate) {
    case MoveRun: return RealToInt(p * (o.speed * 0.01 + 2.0));
    case MoveJump:
    case MoveLand: return RealToInt(p * (o.spring * 0.01 + 1.3));
    case MoveRunJump:
    case MoveRunLand: return RealToInt(p * (o.speed * 0.01 + 3.0 + o.spring * 0.01));
    // An owner that is neither running, jumping nor landing strikes with the power unchanged.
    default: return p;
  }
}

int JumpingPower(int p, const Status& o) {
  // Looks only at the owner's own movestate, not at actionPhase, and gives MoveRunLand no bonus,
  // unlike MovingPower. Power 1000 with spring 20 becomes 1500.
  if (o.movestate == MoveJump || o.movestate == MoveLand) return RealToInt(p * (o.spring * 0.01 + 1.3));
  return p;
}

}  // namespace Knockback
