// The technique step of the think: picks the row of the chosen technique action and the
// small tests and pad writes every row shares.
#include "com/com_technique.h"

#include <cstdlib>

#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "com/com_codes.h"
#include "engine/inputconvert.h"

namespace ComTechnique {

namespace {
constexpr int kThrowLines = 32;  // talk lines 32-35: throwing a person
}  // namespace

bool Within(double v, double lo, double hi) { return v >= lo && v <= hi; }
// A running attack with skillCancel set counts as free too, so a technique can be entered out of
// it.
bool IsFree(const Status& f) { return f.attackType == AttackNone || f.skillCancel; }
bool IsEmpty(const Status& f) { return f.takeType == TakeNone; }
// Carry type 14 with skillKnuckle passes as bare hands although something is held.
bool IsBare(const Status& f) { return f.takeType == TakeNone || (f.carryType == 14 && f.skillKnuckle); }
bool IsAir(const Status& f) { return f.movestate == MoveJump || f.movestate == MoveRunJump; }
bool HoldsObject(const Status& f) { return f.carryType > 1 && f.takeType == TakeCarry; }
bool HoldsPerson(const Status& f) { return f.carryType == 1 && f.takeType == TakeCarry; }

// Type 1, a carried person, falls to the default 9. The heavy swing reaches 2 * (reach + 19)
// ahead, so type 6 gives 84 and type 2 gives 72.
double CarryReach(short carryType) {
  switch (carryType) {
    case 2: return 17;
    case 3: return 13;
    case 4: return 11;
    case 5: return 13;
    case 6: return 23;
    case 11: return 5;
    case 12: return 14;
    case 13: return 19;
    case 14: return 7;
    case 15: return 19;
    default: return 9;
  }
}

double SpeedAhead(const Status& f) { return f.facing == 1 ? f.moveX : -f.moveX; }

// Mirrors dx when facing left, so one window serves both sides: with facing 0 and dx -40, ahead is
// 40 and passes -16..56. A negative lo admits a target slightly behind.
bool InFacingWindow(const Status& f, double dx, double lo, double hi) {
  const double ahead = f.facing == 1 ? dx : -dx;
  return ahead >= lo && ahead <= hi;
}

// The sign is tested before the cast, since a negative number would turn into a huge index. An
// entry out of range is ignored.
void PushEntry(Step& s, int technique) {
  if (technique >= 0 && technique < static_cast<int>(s.pad.techniquePush.size()))
    s.pad.techniquePush[static_cast<std::size_t>(technique)] = 1;
}

void HoldEntry(Step& s, int technique) {
  if (technique >= 0 && technique < static_cast<int>(s.pad.techniqueHold.size()))
    s.pad.techniqueHold[static_cast<std::size_t>(technique)] = 1;
}

void ReleaseEntry(Step& s, int technique) {
  if (technique < 0) return;
  const auto n = static_cast<std::size_t>(technique);
  if (n < s.pad.techniquePush.size()) s.pad.techniquePush[n] = 0;
  if (n < s.pad.techniqueHold.size()) s.pad.techniqueHold[n] = 0;
}

void ClearButtons(Step& s) { s.pad.punchPush = s.pad.kickPush = s.pad.punchHold = s.pad.kickHold = 0; }

void PunchOnly(Step& s) {
  ClearButtons(s);
  s.pad.punchPush = 1;
}

void KickOnly(Step& s) {
  ClearButtons(s);
  s.pad.kickPush = 1;
}

// All four at once ends a running technique.
void PressAll(Step& s) { s.pad.punchPush = s.pad.kickPush = s.pad.punchHold = s.pad.kickHold = 1; }

// Puts back the earlier com.draw, so code that reads it later does not see the timer's number.
int TimerDraw(COMAction& com, int n) {
  const int kept = com.draw;
  const int r = com.Draw(n);
  com.draw = kept;
  return r;
}

void SpeakThrow(Step& s) { s.com.Speak(kThrowLines + s.com.Draw(4)); }

}  // namespace ComTechnique

void COMAction::RunTechnique() {
  using namespace ComTechnique;
  // Step binds references, so each of these pointers must be non-null before it is built.
  if (chara == nullptr || chara->status == nullptr || chara->inputconvert == nullptr) return;
  if (target == nullptr || target->status == nullptr) return;
  const int a = std::abs(actionId);
  if (a < ComActionTechniqueBase || a >= 300) return;
  if (actionId < 0 && actionId != -114) return;  // -114 is the only negative row
  // Offsets and leads start at zero in each call; a row must predict before it reads dx, dy or dz.
  Step s{*this, *chara, *chara->status, *target->status, *chara->inputconvert};
  // Choice goes by the absolute id, but the signed id is passed on, so that 114 and -114 stay
  // apart in the first table.
  if (a >= 200)
    RunTechniques100To157(s, actionId);
  else if (a < 140)
    RunTechniques0To39(s, actionId);
  else
    RunTechniques40To99(s, actionId);
}
