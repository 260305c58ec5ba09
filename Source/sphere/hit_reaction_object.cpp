// A blow on a loose object: cut by a blade, knocked along by a strike, or blown away by
// a burst (which lights a firework instead).
#include <cmath>

#include "chara/real_convert.h"
#include "chara/status.h"
#include "chara/weapon_states.h"
#include "engine/audio.h"
#include "platform/random.h"
#include "sphere/hit_reaction.h"
#include "sphere/hit_sphere.h"
#include "stage/stage.h"

namespace {
using HitReaction::Hit;

constexpr short kBigBang = 123;
constexpr int kCutFrames = 65;

// Both the lift in knock and the sound choice in ObjectCase ask this, so a change here alters the
// two together.
bool liftingBlow(short a) {
  return a == AttackTechniqueBase + 42 || a == AttackTechniqueBase + 106 || a == AttackTechniqueBase + 155;
}

// The knock of each kind: speed = attackPower x f + a; false for a kind that stays put.
bool knockOf(short kind, double& f, double& a) {
  // These defaults serve the long group below; the rock and the bomb halve both. With attackPower
  // 40 a bucket gets 40 x 0.25 + 8 = 18, a rock 40 x 0.125 + 4 = 9.
  f = 0.25;
  a = 8.0;
  switch (kind) {
    case WeaponRock:
    case WeaponBomb:
      f = 0.125;
      a = 4.0;
      return true;
    case WeaponDoorPlank:
    case WeaponBucket:
    case WeaponCart:
    case WeaponPebble:
    case WeaponLongSword:
    case WeaponBambooSpear:
    case WeaponIronDart:
    case WeaponChainWeight:
    case WeaponStump:
    case WeaponFirework: return true;
    default: return false;
  }
}

void knock(const Hit& h) {
  Status& t = h.t;
  double f = 0;
  double a = AttackNone;
  // Nothing is written before this test, so a kind that stays put keeps its state and its links,
  // though ObjectCase still plays the clash.
  if (!knockOf(t.charaType, f, a)) return;
  t.hitType = WeaponKnockedAway;
  double v = h.box.attackPower * f + a;
  t.moveX = t.hitDirection == 1 ? -v : v;
  t.moveY = 0;
  // Only an object above its ground is lifted; otherwise moveZ keeps its old value. With moveX at
  // 18 either way, a draw of 0 gives moveY -9, a draw of 16384 gives 0, and moveZ is 6.
  if (liftingBlow(h.o.attackType) && t.z - t.topographyZ > 0) {
    t.moveY = (2.0 * plat::Rand() / 32768 - 1) * std::fabs(t.moveX) * 0.5;
    t.moveZ = std::fabs(t.moveX) / 3;
  }
  // Credit reads this link when the knocked object later strikes someone, so that hit goes to
  // whoever struck the object.
  t.holdStatus = &h.o;
  if (t.charaType == WeaponStump) {
    t.stumpFlag = false;
    t.objectFrame = 0;
  }
  if (t.charaType == WeaponRock) t.count = 6;
  if (t.charaType == WeaponBomb || t.charaType == WeaponFirework) t.stumpFlag = true;
}

// A burst or the big bang: a firework is lit, the rest fly off by kind.
void blowAway(const Hit& h) {
  Status& t = h.t;
  if (t.charaType == WeaponFirework) {
    // A firework whose mark is already set keeps its timer, throw value and holder.
    if (t.objectMark) return;
    t.fuseLit() = true;
    t.regenTimer = 0;
    // The firework's own throw value grows faster than the owner's: 3 becomes 4 to the power 1.5,
    // which is 8.
    t.throwerStats[StatThrow] = RealToInt(std::fabs(std::pow(h.o.throwerStats[StatThrow] + 1, 1.5)));
    t.holdStatus = &h.o;
    return;
  }
  // This starting value never reaches the speed, since each kind that passes the switch sets its
  // own. With attackPower 40 a pebble gets 10 + 6 = 16, a rock 10 + 1 = 11.
  double a = AttackNone;
  switch (t.charaType) {
    case WeaponDoorPlank:
    case WeaponChainWeight: a = 3.0; break;
    case WeaponBucket:
    case WeaponStump: a = 2.0; break;
    case WeaponRock:
    case WeaponCart:
    case WeaponBambooSpear:
    case WeaponBomb: a = 1.0; break;
    case WeaponPebble: a = 6.0; break;
    case WeaponLongSword: a = 4.0; break;
    case WeaponIronDart: a = 5.0; break;
    default: return;
  }
  t.hitType = WeaponBatted;
  double v = h.box.attackPower * 0.25 + a;
  t.moveX = t.hitDirection == 1 ? -v : v;
  t.actionStart = true;
  if (t.charaType == WeaponStump) {
    t.stumpFlag = false;
    t.objectFrame = 0;
  }
}

}  // namespace

namespace HitReaction {

bool ObjectCase(const Hit& h) {
  Status& t = h.t;
  Status& o = h.o;
  if (!IsObject(t)) return false;
  // Cleared ahead of the branches, so a hit on an object does not count as landed for the owner,
  // whichever way the object reacts.
  o.attackLanded = false;
  // Tried before the blade, so a burst wins over the cutting skill; this path plays no sound.
  if (o.objectMark || o.attackType == kBigBang) {
    blowAway(h);
    return true;
  }
  // The cut needs both the skill and the sword in hand, and does not look at the object's kind, so
  // it also takes kinds that knock would leave put.
  if (o.skillIronCutter && o.carryType == WeaponLongSword) {
    t.hitType = Coin() == 0 ? WeaponCut : WeaponCutAlt;
    t.reactionCount = kCutFrames;
    t.holdStatus = &o;
    SoundAtTarget(t, SoundWeapon14);
    return true;
  }
  bool aloft = t.z - t.topographyZ > 0;
  knock(h);
  SoundAtTarget(t, liftingBlow(o.attackType) && aloft ? SoundWeapon16 : ClashSound(t, o));
  return true;
}

}  // namespace HitReaction
