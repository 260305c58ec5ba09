// The sounds of a landed hit: the carried thing first, then the blow, then the list's own.
#include "chara/status.h"
#include "engine/audio.h"
#include "sphere/hit_reaction.h"
#include "stage/stage.h"

namespace {
using HitReaction::List;

bool explosive(short kind) { return kind == WeaponBomb || kind == WeaponFirework; }

// Pebbles, darts and chain weights clink alike.
bool small(short kind) { return kind == WeaponPebble || kind == WeaponIronDart || kind == WeaponChainWeight; }

// Down, Carried, Flying and Stunned share the default.
int fallback(List list) {
  switch (list) {
    case List::Launched:
    case List::Stumbling:
    case List::Rising: return SoundHit3;
    case List::Moving:
    case List::Light: return SoundHit1;
    default: return SoundHit2;
  }
}

}  // namespace

namespace HitReaction {

// A result of -1 hands the choice on to the blow's attackType in ListSound. The downList flag
// matters for the cart alone.
int CarrySound(const Status& o, bool downList) {
  switch (o.carryType) {
    case WeaponDoorPlank: return SoundWeapon02;
    case WeaponBucket: return SoundWeapon04;
    case WeaponCart: return downList ? -1 : SoundHit3;  // the roll-over rule stands in for it
    case WeaponStump:
    case WeaponRock:
    case WeaponChainWeight:
    case WeaponBomb: return SoundHit3;
    case WeaponPebble:
    case WeaponIronDart: return SoundHit1;
    case WeaponLongSword: return SoundWeapon08;
    case WeaponBambooSpear: return SoundWeapon10;
    default: return -1;
  }
}

int ListSound(List list, const Status& o) {
  // The Launched list skips the carried thing, so a blow with a plank on a launched fighter sounds
  // by its attackType.
  if (list != List::Launched) {
    int carried = CarrySound(o, list == List::Down);
    if (carried >= 0) return carried;
  }
  short a = o.attackType;
  // From here the first match wins, so the order of the tests is part of the rule.
  if (list == List::Down && (a == 15 || a == 103)) return SoundHit7;
  if (list == List::Carried && a == -28) return SoundHit5;
  if (a == 118) return SoundWeapon02;
  // 134 thumps in every list. 128 thumps in the first five and Flying, 146 in the first five,
  // Moving and Stunned. So 128 on the Moving list, with nothing carried, runs through to the
  // fallback and gives SoundHit1.
  bool thump = a == 134 || (a == 128 && list != List::Moving && list != List::Stunned && list != List::Light) ||
               (a == 146 && list != List::Flying && list != List::Light);
  if (thump) return SoundHit4;
  if (list == List::Carried && a == 194) return SoundWeapon03;
  if (list == List::Carried && a == 208) return SoundHit3;
  bool tumbling = o.hitType == HitTumbling || o.hitType == HitTumbleStruck;
  bool reactionList = list != List::Moving && list != List::Flying && list != List::Stunned && list != List::Light;
  if (reactionList && tumbling) return SoundHit8;
  // This asks whether the striker itself is a bomb or firework; one that is merely carried is a
  // matter for CarrySound.
  if ((list == List::Flying || list == List::Stunned) && explosive(o.charaType)) return SoundHit6;
  return fallback(list);
}

// The two motion tests read different fields: the struck object's actionPhase, as a range with
// both ends included, and the owner's movestate.
int ClashSound(const Status& t, const Status& o) {
  bool flies = t.actionPhase >= MoveRun && t.actionPhase <= MoveRunLand;
  bool moves = o.movestate == MoveRun || o.movestate == MoveJump || o.movestate == MoveRunJump;
  // A sword rings only when something moves. A standing fighter who strikes a resting sword with
  // another falls through every row to SoundWeapon03.
  if (o.carryType == WeaponLongSword && (flies || moves)) return SoundWeapon14;
  if (t.charaType == WeaponLongSword && (flies || moves)) return SoundWeapon14;
  if (small(t.charaType) && flies) return SoundWeapon15;
  // The rows from here on go by the owner's own kind, so they speak for one object striking
  // another; a fighter passes them all.
  if (o.charaType == WeaponDoorPlank) return SoundWeapon09;
  if (o.charaType == WeaponBucket) return SoundWeapon04;
  if (small(o.charaType)) return SoundWeapon07;
  if (o.charaType == WeaponLongSword) return SoundWeapon08;
  if (o.charaType == WeaponBambooSpear) return SoundWeapon10;
  return SoundWeapon03;
}

}  // namespace HitReaction
