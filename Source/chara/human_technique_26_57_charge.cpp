// Techniques 26 to 57: ためぱんち and おーらぱんち, charged while their command is held and
// let go in one strike; the iron-knuckle forms show the knuckle through their hold states.
#include "chara/human.h"
#include "chara/human_technique_26_57.h"
#include "chara/human_timeline.h"
#include "chara/status.h"
#include "engine/audio.h"
#include "engine/inputconvert.h"

namespace {
using namespace Technique26to57;

// Runs two chargeable punches in two phases kept in Status: charging while chargeReleased is
// false, then a strike that counts down from 24. Letting go early drops the move; letting go
// later, or running out of count, releases it, and the strike begins in that same frame.
// chargePunch has a third path, where a kick press keeps chargePower and ends the move without a
// strike. A negative attackType selects the knuckle form, with its own rows, power formula and
// hold poses.
constexpr int kChargeAura = 7;  // the specialPoint entry the aura punch spends

bool commandHeld(const Human& h, int technique) {
  const Inputconvert* pad = h.inputconvert;
  // No pad, or a list too short for the technique, reads as not held, which drops an early charge
  // and releases a late one.
  return pad && technique < static_cast<int>(pad->techniqueHold.size()) && pad->techniqueHold[technique] != 0;
}

// Leaves chargePower alone: chargePunch zeroes it itself, and auraPunch overwrites it on each
// charging frame.
void dropCharge(Status& s, bool knuckle) {
  End(s);
  s.chargeReleased = false;
  s.chargeStored = false;
  s.count = 0;
  if (knuckle) s.takeType = TakeCarry;
}

void release(Status& s) {
  s.chargeReleased = true;
  // The count is set afresh, so a release at 28 and one at 0 both get the whole strike from the
  // row at 24.
  s.count = 24;
}

// None of the strike tables has a row for 0, because the punches close the strike themselves and
// reset the charge fields there.
constexpr Row kChargeStrike[] = {
    {.count = 24, .events = EventGuard, .guard = 8, .sound = SoundSpecial05},
    {.count = 18, .runTime = 4},
    {.count = 16, .events = EventHit},
    {.count = 3, .events = EventChainOpen},
};
constexpr Row kKnuckleChargeStrike[] = {
    {.count = 24, .events = EventGuard, .guard = 8, .take = 39, .sound = SoundSpecial05},
    {.count = 20, .take = 117},
    {.count = 18, .take = 118, .runTime = 4},
    {.count = 16, .events = EventHit, .take = 41},
    {.count = 3, .events = EventChainOpen},
};

// ためぱんち: a kick press late in the charge puts the power aside for the next press.
void chargePunch(Human& h) {
  Status& s = *h.status;
  // Read before End, which overwrites attackType and would lose the sign.
  bool knuckle = s.attackType < 0;
  if (!s.chargeReleased && s.preserveCount == 0) {
    // With punch 100 the plain form gains 5 a frame; the knuckle form with weapon 50 gains 4 + 0.5
    // = 4.5.
    s.chargePower += knuckle ? s.punch * 0.04 + s.weapon * 0.01 : s.punch * 0.05;
    if (s.count == 52) s.runTime = 4;
    if (knuckle) s.takeType = 116;
    bool held = commandHeld(h, 36);
    if (s.count <= 28) {
      if (!held || s.count <= 0) {
        release(s);
      } else if (h.inputconvert && h.inputconvert->kickPush > 0) {
        // Charging stops from the next frame on, and the command no longer needs to be held. The
        // eighth frame after this one brings the value to 0 and stores the power.
        s.preserveCount = 8;
        TimelineSound(h, SoundGuard);
        if (knuckle) s.takeType = 119;
      }
    } else if (!held) {
      dropCharge(s, knuckle);
      s.chargePower = 0;
    }
  } else if (s.preserveCount > 0) {
    if (--s.preserveCount == 0) {
      s.chargeStored = true;
      // chargePower survives this ending, unlike the other two in this method.
      End(s);
      if (knuckle) s.takeType = TakeCarry;
    }
  }
  if (!s.chargeReleased) return;
  // Both sides are turned into spans because the arrays differ in length and so in type.
  RunTimeline(h, knuckle ? std::span<const Row>(kKnuckleChargeStrike) : std::span<const Row>(kChargeStrike));
  if (s.count > 0) return;
  End(s);
  s.chargeReleased = false;
  s.chargeStored = false;
  s.chargePower = 0;
  ClearAll(h);
  if (knuckle) s.takeType = TakeCarry;
}

constexpr Row kAuraStrike[] = {
    {.count = 24, .events = EventGuard, .guard = 10, .sound = SoundPunch},
    {.count = 18, .runTime = 4},
    {.count = 14, .events = EventHit},
    {.count = 3, .events = EventChainOpen},
};
constexpr Row kKnuckleAuraStrike[] = {
    {.count = 24, .events = EventGuard, .guard = 10, .take = 124, .sound = SoundPunch},
    {.count = 20, .take = 125},
    {.count = 18, .take = 126, .runTime = 4},
    {.count = 16, .take = 127},
    {.count = 14, .events = EventHit},
    {.count = 3, .events = EventChainOpen},
};

// The aura grows with the spirit and is worth most in the charge's last ten frames.
double auraPower(const Status& s, bool knuckle) {
  // With punch, spirit and spiritMax all 100, the plain sum is 110 + 20 + 10 = 140, giving 98 at
  // count 50, 140 at 30 and 210 at 5.
  double factor = s.count > 40 ? 0.7 : s.count > 10 ? 1.0 : 1.5;
  double body = knuckle ? s.punch * 0.9 + s.weapon * 0.2 : s.punch * 1.1;
  return (body + (s.spirit / 2) * 0.4 + (s.spiritMax / 2) * 0.2) * factor;
}

// おーらぱんち: the power is worked out anew each charging frame.
void auraPunch(Human& h) {
  Status& s = *h.status;
  bool knuckle = s.attackType < 0;
  if (!s.chargeReleased && s.preserveCount == 0) {
    // Worked out before release sets the count to 24: letting go at count 5 keeps the factor 1.5,
    // where reckoning it afterwards would give 1.0.
    s.chargePower = auraPower(s, knuckle);
    if (s.count == 96) s.runTime = 4;
    if (knuckle) s.takeType = 119;
    bool held = commandHeld(h, 39);
    // Letting go at 79 or more abandons the move, at 78 or less it strikes, and count 0 strikes
    // even while held.
    if (s.count > 78) {
      if (!held) dropCharge(s, knuckle);
    } else if (!held || s.count <= 0) {
      release(s);
    }
  }
  if (!s.chargeReleased) return;
  RunTimeline(h, knuckle ? std::span<const Row>(kKnuckleAuraStrike) : std::span<const Row>(kAuraStrike));
  if (s.count > 0) return;
  End(s);
  s.chargeReleased = false;
  s.chargePower = 0;
  ClearAll(h);
  if (knuckle) {
    s.takeType = TakeCarry;
  } else if (s.specialPoint.size() > kChargeAura) {
    // Reached only when the plain form's strike has run out, so a charge dropped early does not
    // spend the entry here.
    s.specialPoint[kChargeAura] = 0;
  }
}
}  // namespace

namespace Technique26to57 {
bool ChargeFrame(Human& h) {
  // The sign only selects the form, so both signs share one method, which reads attackType again
  // to tell them apart.
  switch (h.status->attackType) {
    case AttackTechniqueBase + 36:
    case -(AttackTechniqueBase + 36): chargePunch(h); return true;
    case AttackTechniqueBase + 39:
    case -(AttackTechniqueBase + 39): auraPunch(h); return true;
    default: return false;
  }
}
}  // namespace Technique26to57
