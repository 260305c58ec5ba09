// The hits of tumbling bodies and of the stage: swept along, stepped traps, vanishing
// hazards, launchers, and a hit on a fighter already launched.
#include <cstddef>

#include "chara/status.h"
#include "engine/audio.h"
#include "platform/files.h"
#include "sphere/hit_reaction.h"
#include "stage/stage.h"

namespace {
using HitReaction::Hit;

constexpr short kBackHazard = 2;
constexpr short kBackLauncher = 3;
constexpr short kBackLauncherTwoWay = 4;
constexpr short kBackTrap = 5;
constexpr double kScreenMiddle = 304.0;
constexpr int kLaunchCount = 32;
constexpr int kLaunchLongCount = 60;
constexpr int kFuseFrames = 224;

// The stage's hazards knock a fighter over where it stands; objects pass them by.
void hazardKnock(Status& t, short reaction) {
  t.actionStart = true;
  HitReaction::PlainDrop(t);
  t.hitType = reaction;
  t.attackType = AttackNone;
  HitReaction::ChainReset(t);
  t.count = 0;
  t.movestate = MoveStand;
}

// C4: the launcher sends the target to the destination its data names; data that lacks
// the four values leaves the target where it is.
void launch(Status& t, Status& o) {
  t.actionStart = true;
  t.takeType = t.takeType > 0 ? TakeHolding : 0;
  t.holdType = TakeNone;
  t.holdStatus = nullptr;
  t.screenX = kScreenMiddle;
  int coin = HitReaction::Coin();
  bool twoWay = o.backKind == kBackLauncherTwoWay;
  t.hitType = twoWay ? HitLaunchedLong : HitLaunched;
  std::size_t d = twoWay && coin == 0 ? 4 : 0;
  const std::vector<short>& data = o.backKindData;
  if (data.size() >= d + 4) {
    t.hitDirection = data[d];
    t.x = (data[d + 1] - t.outsideLeft) * 16.0;
    t.y = 406.0 - (t.stageDepth - data[d + 2] - 1) * 4.0;
    t.z = data[d + 3] * 2.0;
  } else {
    plat::LogOnce("A launcher without its destination left a character in place");
  }
  t.attackType = AttackNone;
  HitReaction::ChainReset(t);
  if (HitReaction::IsFighter(t)) {
    t.count = twoWay ? kLaunchLongCount : kLaunchCount;
  } else if (t.charaType == WeaponFirework) {
    if (!t.fuseLit()) t.regenTimer = kFuseFrames;
    t.fuseLit() = true;
  }
  t.movestate = MoveStand;
  HitReaction::SoundAtTarget(t, SoundLauncher);
}

}  // namespace

namespace HitReaction {

bool StageCases(const Hit& h) {
  Status& t = h.t;
  Status& o = h.o;
  // C1. A tumbling body carries the struck one along.
  if (o.hitType == HitTumbling || o.hitType == HitTumbleStruck) {
    if (t.hitType != HitTumbling && t.hitType != HitTumbleStruck) t.actionStart = true;
    short v = t.hitType;
    if (v != HitStumble && v != HitDown && v != HitRunOver && v != HitTumbling) t.hitType = HitTumbleStruck;
    PlainDrop(t);
    t.holdType = TakeNone;
    t.attackType = AttackNone;
    ChainReset(t);
    t.count = 0;
    t.movestate = MoveStand;
    t.holdStatus = &o;
    SoundAtTarget(t, SoundHit8);
    return true;
  }
  // C2 and C3. Traps and hazards catch fighters only.
  if (o.backKind == kBackTrap) {
    if (IsFighter(t)) {
      hazardKnock(t, HitTrapSprung);
      SoundAtTarget(t, SoundHit9);
    }
    return true;
  }
  if (o.backKind == kBackHazard) {
    if (IsFighter(t)) {
      o.removed = true;
      o.blinkRequest = true;
      hazardKnock(t, HitHazardSplash);
      SoundAtTarget(t, SoundWater);
    }
    return true;
  }
  // C4. Launchers.
  if (o.backKind == kBackLauncher || o.backKind == kBackLauncherTwoWay) {
    launch(t, o);
    return true;
  }
  // C5. A launched fighter only hears the blow.
  if (t.hitType == HitLaunched || t.hitType == HitLaunchedLong) {
    Credit(t, o);
    SoundAtTarget(t, ListSound(List::Launched, o));
    return true;
  }
  return false;
}

}  // namespace HitReaction
