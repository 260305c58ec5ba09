// Blows met by a guard, and the counter stances that seize the attacker instead.
#include "chara/real_convert.h"
#include "chara/status.h"
#include "engine/audio.h"
#include "sphere/hit_reaction.h"
#include "sphere/hit_rules.h"

namespace {
using HitReaction::Hit;

constexpr int kRunShoot = 148;
constexpr int kRunShootPoint = 4;
constexpr short kSeizeAttack = 257;
constexpr short kSpinCut = 171;

bool facesAttacker(const Status& t) { return t.hitDirection == t.facing; }

// A blocked blow: the attacker's strike no longer counts as landed, its run of hits toward
// ぜっとしゅーと breaks, and the spinning cut ends at once.
void blockedTail(Status& o) {
  if (!(o.attackType == kSeizeAttack && o.takeStatus)) o.attackLanded = false;
  if (HitReaction::IsFighter(o) && !HitRules::HasLearned(o, kRunShoot)) HitReaction::SetPoint(o, kRunShootPoint, 0);
  if (o.attackType == kSpinCut || o.attackType == -kSpinCut) {
    o.attackLanded = true;
    o.count = 0;
  }
}

// A guard stance keeps its side of the run-or-not pair.
bool guard(const Hit& h, short stand, short run, int count) {
  h.t.attackType = HitReaction::OwnerRuns(h.o) ? run : stand;
  if (count >= 0) h.t.count = count;
  blockedTail(h.o);
  return true;
}

// C7 and C11: the target catches its attacker and starts the follow-up `attack`.
void seize(const Hit& h, short attack, int count, short take, int sound) {
  Status& t = h.t;
  Status& o = h.o;
  o.attackLanded = false;
  o.keepHoldSphere = true;
  t.takeStatus = &o;
  o.holdStatus = &t;
  HitReaction::FullDrop(o);
  o.hitType = HitCarried;
  o.downCount = ClampShort(320 - (o.spirit + o.life / 4 + o.spiritMax / 4));
  t.carryType = o.charaType;
  t.attackType = attack;
  t.hitMark = true;
  t.count = count;
  t.actionStart = true;
  t.takeType = take;
  o.holdType = take;
  o.attackType = AttackNone;
  HitReaction::SoundAtTarget(t, sound);
  blockedTail(o);
}

}  // namespace

namespace HitReaction {

bool GuardCases(const Hit& h) {
  Status& t = h.t;
  short a = t.attackType;
  bool front = facesAttacker(t);
  // C6. The plain guard.
  if ((a == 10 || a == 11) && front) return guard(h, 10, 11, 10);
  // C7. The catching counter.
  if (a == -208 && front && IsFighter(h.o)) {
    seize(h, 208, 20, 184, SoundPunch);
    return true;
  }
  // C8 to C10. The technique guards; 151 covers both sides.
  if ((a == 108 || a == -108) && front) return guard(h, 108, -108, -1);
  if ((a == 144 || a == -144) && front) return guard(h, 144, -144, 10);
  if (a == 151 || a == -151) return guard(h, 151, -151, 28);
  // C11. The throwing counter.
  if (a == -153 && front && IsFighter(h.o)) {
    seize(h, 153, 16, TakeLegGrab, SoundSpecial23);
    t.movestate = MoveJump;
    return true;
  }
  return false;
}

}  // namespace HitReaction
