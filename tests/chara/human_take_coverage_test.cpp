// Every take value a technique's frames write while its fighter holds somebody is one the
// hold code knows: a seat for the held body, a phase or drop, or a throw.
#include <set>
#include <vector>

#include "human_action_fixture.h"
#include "sphere/hold_sphere.h"
#include "sphere/hold_sphere_rules.h"

namespace {

class TakeCoverage : public ActionTest {
 protected:
  // The take values the fighter's frames write over a technique begun while holding.
  std::set<int> Written(int move) {
    std::set<int> seen;
    h->ResetState();
    held = Status();
    held.charaType = CharaTypeHuman;
    held.hitType = HitCarried;
    s->takeStatus = &held;
    s->carryType = 1;
    s->takeType = 2;
    h->StartTechnique(static_cast<short>(move));
    for (int f = 0; f < 90 && s->attackType != 0; ++f) {
      Frame();
      if (s->takeType != 0) seen.insert(s->takeType);
    }
    s->takeStatus = nullptr;
    return seen;
  }

  // Whether the hold code has a seat, a phase or a throw for the value.
  bool Known(int take) {
    Status taker, body;
    body.charaType = CharaTypeHuman;
    taker.takeType = static_cast<short>(take);
    body.holdType = static_cast<short>(take);
    HoldSphere zone(&body);
    zone.taker = &taker;
    taker.takeStatus = &body;
    if (HoldSeatOffset(zone, body, taker)) return true;
    if (HoldPhaseRow(zone, body, taker)) return true;
    taker.takeType = static_cast<short>(take);
    bool known = HoldThrowRow(zone, body, taker);
    zone.taker = nullptr;
    return known;
  }

  Status held;
};

TEST_F(TakeCoverage, TechniquesWriteOnlyTakeValuesTheHoldCodeKnows) {
  std::vector<int> moves;
  for (int t = 1; t <= 34; ++t)
    if (t != 9 && t != 11 && t != 19 && t != 20 && t != 23) moves.push_back(t);
  for (int t = 100; t <= 257; ++t)
    if (t < 210 || t > 243) moves.push_back(t);
  std::set<int> unknown;
  for (int move : moves)
    for (int take : Written(move))
      if (!Known(take)) unknown.insert(take * 1000 + (move < 0 ? -move : move));
  for (int u : unknown) ADD_FAILURE() << "take value " << u / 1000 << " written by attackType " << u % 1000;
}

}  // namespace
