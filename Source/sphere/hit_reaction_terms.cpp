// The terms every hit reaction case shares: who is credited, what is dropped, which
// states count as light, the coin and the learn-by-use counters.
#include <cstddef>

#include "chara/chara_sound.h"
#include "chara/real_convert.h"
#include "chara/status.h"
#include "engine/audio.h"
#include "platform/random.h"
#include "sphere/hit_reaction.h"

namespace HitReaction {

bool IsFighter(const Status& s) { return s.charaType == CharaTypeHuman; }
// A type below 2 that is not CharaTypeHuman is neither fighter nor object, and Credit then leaves
// hitBy as it was.
bool IsObject(const Status& s) { return s.charaType >= 2; }

bool LightState(const Status& t) {
  short v = t.hitType;
  return v == 0 || v == HitLight || v == HitStun || v == HitStagger || v == HitDazed || v == HitYawaraKicked;
}

bool KeptState(const Status& t) { return t.hitType == HitThrownUp || t.hitType == HitSwungThrow; }

bool OwnerRuns(const Status& o) {
  return o.movestate == MoveRun || o.movestate == MoveRunJump || o.actionPhase == MoveRun ||
         o.actionPhase == MoveRunJump;
}

int Coin() { return plat::RandBelow(2); }

// An object that has no holder writes null, which wipes any earlier credit.
void Credit(Status& t, Status& o) {
  if (IsFighter(o))
    t.hitBy = &o;
  else if (IsObject(o))
    t.hitBy = o.holdStatus;
}

// This clears carryType as well, which FullDrop leaves alone.
void PlainDrop(Status& t) {
  t.takeStatus = nullptr;
  t.takeType = TakeNone;
  t.carryType = 0;
}

void FullDrop(Status& c) {
  // The held one's links must be cleared through takeStatus before that pointer is nulled. Only
  // the holding side of `c` is touched, so a holdStatus just given to `c` survives the call.
  if (!c.takeStatus) return;
  c.takeType = TakeNone;
  c.takeStatus->holdType = TakeNone;
  c.takeStatus->holdStatus = nullptr;
  c.takeStatus = nullptr;
}

void ChainReset(Status& t) {
  t.commandCode = AttackNone;
  t.commandStep = 0;
}

void EnrageCheck(Status& t, const Status& o) {
  if (o.skillWrath || o.thrownWrath) t.angerTrigger = true;
}

void SoundAtTarget(const Status& t, int slot) {
  // A negative slot means silence.
  if (slot >= 0) CharaPlaySound(t, slot);
}

// The rage check is included, so cases that call this need no EnrageCheck of their own.
void CountMood(Status& t, const Status& o) {
  t.angryCount += 1;
  t.pressCount += 1;
  EnrageCheck(t, o);
}

short Point(const Status& s, int i) {
  // With a list too short for the entry, reads give 0 and writes are dropped, so such a fighter
  // never reaches a learning threshold.
  if (i < 0 || static_cast<std::size_t>(i) >= s.specialPoint.size()) return 0;
  return s.specialPoint[static_cast<std::size_t>(i)];
}

void SetPoint(Status& s, int i, short v) {
  if (i < 0 || static_cast<std::size_t>(i) >= s.specialPoint.size()) return;
  s.specialPoint[static_cast<std::size_t>(i)] = v;
}

}  // namespace HitReaction
