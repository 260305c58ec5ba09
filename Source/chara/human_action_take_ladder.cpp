// The choice of a fighter who holds something: a downed fighter by the legs, a seat on
// one, a cart, a bucket, a stunned fighter, or a carried person, weapon or object.
#include "chara/human.h"
#include "chara/human_action_stages.h"
#include "chara/human_timeline.h"
#include "chara/status.h"
#include "engine/audio.h"
#include "engine/inputconvert.h"

namespace {
bool pushed(const Human& h, int n) { return ActionFlag(h.inputconvert->techniquePush, n); }
bool held(const Human& h, int n) { return ActionFlag(h.inputconvert->techniqueHold, n); }

struct Rung {
  short technique;
  short carry;  // -1: any carry; -2: any carry above 1
  short attackType;
  bool knuckle;  // only with the knuckle ability and carry 14
  bool queued;
};
constexpr short kAny = -1;
constexpr short kObject = -2;

// Rung 2 of the carrying ladder: each push ends the ladder, queued only when its carry fits.
constexpr Rung kCarryRungs[] = {
    {19, 12, 119, false, true},      {31, 12, 131, false, true},       {30, kAny, -130, true, true},
    {27, kAny, -127, true, true},    {88, kObject, 188, false, true},  {72, 15, 172, false, true},
    {67, kAny, 167, false, false},   {60, kAny, -160, true, true},     {152, 1, 252, false, true},
    {13, 1, 113, false, true},       {69, 1, 169, false, true},        {12, 1, 112, false, true},
    {45, 1, 145, false, true},       {43, 1, 143, false, true},        {93, 1, 193, false, true},
    {80, 15, 180, false, false},     {87, 13, 187, false, false},      {54, kAny, -154, true, true},
    {71, kAny, -171, true, false},   {65, 12, 165, false, true},       {101, kObject, 201, false, true},
    {58, kObject, 158, false, true}, {106, kObject, 206, false, true}, {41, 12, 141, false, true},
};
// Rung 5: weapon throws and swings, each queued on its push.
constexpr short kThrowRungs[][2] = {
    {149, 249}, {144, 244}, {89, 189},  {63, 163},  {91, 191}, {92, 192}, {105, 205},
    {104, 204}, {103, 203}, {102, 202}, {62, 162},  {97, 197}, {66, 166}, {76, 176},
    {145, 245}, {146, 246}, {148, 248}, {154, 254}, {61, 161}, {90, 190}, {10, 110},
    {96, 196},  {35, 135},  {37, 137},  {147, 247}, {64, 164}, {83, 183}, {107, 207},
};

bool carryFits(short carry, short want) {
  if (want == kAny) return true;
  if (want == kObject) return carry > 1;
  return carry == want;
}

void legGrab(Human& h, bool a, bool b) {
  Status& s = *h.status;
  if (pushed(h, 76))
    ActionQueue(s, 176);
  else if (pushed(h, 53))
    ActionQueue(s, 153);
  else if (pushed(h, 94))
    ActionQueue(s, 194);
  else if (pushed(h, 33))
    ActionQueue(s, 133);
  else if (pushed(h, 4) && a)
    ActionQueue(s, 104);
  else if (pushed(h, 4) && b)
    ActionQueue(s, -104);
  else if (pushed(h, 21))
    ActionQueue(s, 121);
  else if (a)
    ActionQueue(s, 7);
  else if (b)
    ActionQueue(s, 8);
}

void sitting(Human& h, bool a, bool b) {
  Status& s = *h.status;
  if (pushed(h, 76)) {
    ActionQueue(s, 176);
  } else if (pushed(h, 151)) {
    ActionQueue(s, 251);
  } else if (pushed(h, 3)) {
    ActionQueue(s, 103);
  } else if (a) {
    ActionQueue(s, s.comboStep == 3 ? 16 : 14);
  } else if (b) {
    ActionQueue(s, 15, 4);
  } else if (ActionUpUp(s, *h.inputconvert) && s.takeStatus) {
    // Standing up on the seat pins the downed fighter longer.
    s.takeType = HoldLimp;
    s.takeStatus->holdType = HoldLimp;
    s.takeStatus->downCount = static_cast<short>(s.takeStatus->downCount + 30);
    TimelineSound(h, SoundDown0);
  }
}

void cart(Human& h, bool a, bool b, short other, short runMove) {
  Status& s = *h.status;
  if (pushed(h, 76))
    ActionQueue(s, 176);
  else if (a)
    s.takeType = other;
  else if (b)
    s.takeType = TakeCarry;
  else if (s.movestate == MoveRun)
    s.attackType = runMove;
}

// The knuckle ability fights with the carried knuckles (carry 14).
bool knuckles(const Status& s) { return s.skillKnuckle && s.carryType == 14; }

void carrying(Human& h, bool a, bool b) {
  Status& s = *h.status;
  const Inputconvert& pad = *h.inputconvert;
  short carry = s.carryType;
  bool k = knuckles(s);
  // 1. The stored charge, with knuckles.
  if (k && pushed(h, 36) && pad.kickHold == 0 && s.chargeStored && !s.chargeReleased) {
    s.attackType = -(AttackTechniqueBase + 36);
    s.count = 24;
    s.chargeReleased = true;
    return;
  }
  // 2. Techniques of the carried thing.
  for (const Rung& r : kCarryRungs) {
    if ((r.knuckle && !k) || !pushed(h, r.technique)) continue;
    if (carryFits(carry, r.carry)) {
      if (!r.queued)
        h.StartTechnique(r.attackType);
      else
        ActionQueue(s, r.attackType);
      if (r.technique == 13) s.throwChoice = pad.yHold == -1 ? 1 : pad.yHold == 1 ? 2 : 0;
    } else {
      s.commandStep = 2;
    }
    return;
  }
  // 3. Strikes with what is carried.
  bool finisher = s.finishable && carry > 10;
  if (pushed(h, 2)) return ActionQueue(s, finisher ? 18 : 102);
  if (k && pushed(h, 15)) return ActionQueue(s, s.finishable ? 25 : -115);
  if (k && pushed(h, 0)) return ActionQueue(s, s.finishable ? 25 : -100);
  // 4. The plain punch with it.
  if (a) {
    if (k)
      ActionQueue(s, s.finishable ? 25 : 24);
    else
      ActionQueue(s, finisher ? 18 : 5);
    if (k) ActionDemonBlow(s, -30, -31);
    return;
  }
  // 5. Throws and swings.
  for (const auto& r : kThrowRungs) {
    if (pushed(h, r[0])) return ActionQueue(s, r[1]);
  }
  // 6. A bucket tipped out.
  if (b && pad.yPush == -1 && carry == 3) {
    s.takeType = TakeWearBucket;
    return;
  }
  // 7-8. The kick with it, or the plain throw of it.
  if (pushed(h, 153)) return ActionQueue(s, 253);
  if (pushed(h, 150) && pad.punchHold == 0) return ActionQueue(s, 250, 0);
  if (pushed(h, 99)) return ActionQueue(s, 199);
  if (b) {
    if (carry == 1)
      ActionQueue(s, pad.yHold == -1 ? 12 : pad.yHold == 1 ? 13 : 6);
    else
      ActionQueue(s, 6);
    return;
  }
  // 9. Hold techniques after the last frame of a swing.
  if (k && held(h, 39) && pad.kickHold == 0 && s.weaponFollowUp) return ActionQueue(s, -139, 0);
  if (k && held(h, 36) && pad.kickHold == 0 && s.weaponFollowUp) return ActionQueue(s, -136, 0);
  if (held(h, 42) && pad.kickHold == 0 && s.weaponFollowUp) return ActionQueue(s, 142, 0);
  // 10. The guard with it.
  if (pushed(h, 44) && s.guardSignal) {
    ActionQueue(s, 0, 0);
    h.StartTechnique(AttackTechniqueBase + 44);
  }
}
}  // namespace

void ActionTakeLadder(Human& h) {
  Status& s = *h.status;
  const Inputconvert& pad = *h.inputconvert;
  bool a = pad.punchPush > 0, b = pad.kickPush > 0;
  // Both buttons together do nothing in these take states.
  bool both = a && b;
  switch (s.takeType) {
    case TakeLegGrab:
      if (!both) legGrab(h, a, b);
      break;
    case TakeStraddle:
      if (!both) sitting(h, a, b);
      break;
    case TakeCartPush:
      if (!both) cart(h, a, b, 32, 20);
      break;
    case 32:
      if (!both) cart(h, a, b, 31, 19);
      break;
    case TakeShoulderRide:
      if (pushed(h, 76))
        ActionQueue(s, 176);
      else if (b)
        s.commandCode = AttackToss;
      s.commandStep = 2;
      break;
    case TakeYawaraHold:
      if (pushed(h, 151))
        ActionQueue(s, 251);
      else if (pushed(h, 152))
        ActionQueue(s, 252);
      else if (pushed(h, 157))
        ActionQueue(s, -257);
      else if (a)
        h.StartTechnique(AttackStunThrow);
      else if (b)
        h.StartTechnique(AttackStunRelease);
      break;
    case 33:
    case TakeWearBucket:
    case TakeCatch: break;
    default:
      if (!both) carrying(h, a, b);
      break;
  }
}
