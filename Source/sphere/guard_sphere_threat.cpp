// The threat of the owner's current attack: the raw power from the rule list, and what
// the owner's defence, run-up, crisis and boost make of it.
#include "chara/status.h"
#include "sphere/guard_sphere.h"

namespace {
bool movingState(short m) {
  return m == MoveRun || m == MoveJump || m == MoveLand || m == MoveRunJump || m == MoveRunLand;
}

double moveBonus(short m, double speed, double spring) {
  if (m == MoveRun) return speed * 0.25;
  if (m == MoveJump || m == MoveLand) return spring * 0.25;
  if (m == MoveRunJump || m == MoveRunLand) return (speed + spring) * 0.25;
  return 0;
}

}  // namespace

bool GuardInCrisis(const Status& s) {
  return s.skillFireScene && s.spirit <= s.spiritMax / 2 && s.life <= s.lifeMax / 4;
}

// A thrown or carried body answers with its carrier's defence and run-up.
double GuardThreat(const Status& o) {
  const int* c = o.throwerStats;
  double r = GuardRawPower(o) + 1;
  bool own = o.charaType < 1 || !o.holdStatus;
  r = (2 * r + (own ? o.defense : c[6])) / 3;
  r += movingState(o.movestate) ? moveBonus(o.movestate, o.speed, o.spring) : moveBonus(o.actionPhase, c[4], c[5]);
  if (GuardInCrisis(o) || (o.holdStatus && GuardInCrisis(*o.holdStatus))) r *= 2;
  if (o.techniqueFlag) r *= 1.5;
  return r;
}
