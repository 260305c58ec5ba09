// Catches: a flying object snatched from the air, a stunned attacker seized from the front.
#include "chara/chara_sound.h"
#include "chara/real_convert.h"
#include "chara/status.h"
#include "chara/weapon_states.h"
#include "engine/audio.h"
#include "sphere/hold_sphere.h"
#include "sphere/hold_sphere_rules.h"
#include "sphere/hold_sphere_take.h"
#include "stage/stage.h"

namespace {
// What a catcher lets fall turns as a thrown thing does, but the firework keeps its frame
// and the iron dart lies flat.
void dropFrame(Status& p) {
  if (p.charaType == WeaponIronDart) p.objectFrame = 0;
  if (p.charaType != WeaponIronDart && p.charaType != WeaponFirework) HoldThrowDraw(p, false);
}

// Needs a non-null t.takeStatus. It cuts the link from both ends, so neither the dropped one nor t
// still points at the other.
void letFall(Status& t, HoldSphere* heldZone) {
  Status& p = *t.takeStatus;
  if (!HoldDefeatedFighter(p)) {
    p.hitType = p.charaType == CharaTypeHuman ? HitPopUp : WeaponTumble;
    p.actionStart = true;
  }
  dropFrame(p);
  // Takes back the 30 that a catch such as HoldBodyCatch adds.
  p.downCount = ClampShort(static_cast<long long>(p.downCount) - 30);
  t.gravity = 0.5;
  p.holdStatus = nullptr;
  p.inExitZone = false;
  p.holdType = TakeNone;
  t.takeStatus = nullptr;
  if (!heldZone) return;
  if (Status* holder = heldZone->taker) {
    holder->gravity = 0.5;
    holder->takeStatus = nullptr;
  }
  // The old zone must forget its taker: its destructor clears the taker's takeType, carryType and
  // takeStatus, which would by then describe the newly caught object.
  heldZone->taker = nullptr;
}
}  // namespace

bool HoldCanCatch(const Status& o, const Status& t) {
  if (&t == o.holdStatus || &t == o.takeStatus) return false;
  if (t.charaType != CharaTypeHuman || t.scenery != 0) return false;
  switch (t.hitType) {
    case HitDown:
    case HitCarried:
    case HitDefeated:
    case HitDefeatedWait:
    case HitRollForward:
    case HitRollBack:
    case HitRollNear:
    case HitRollFar: return false;
    default: break;
  }
  return !t.neutral && !t.suspended && !t.defeated && !t.fellOut;
}

void HoldCatch(HoldSphere& zone, Status& o, Status& t, HoldSphere* heldZone) {
  zone.taker = &t;
  // The old load has to go before takeStatus is overwritten, because letFall finds it through that
  // pointer and leaves the pointer null.
  if (t.takeStatus) letFall(t, heldZone);
  t.takeType = TakeCatch;
  t.takeStatus = &o;
  o.holdStatus = &t;
  t.carryType = o.charaType;
  o.hitType = WeaponCarried;
  o.stumpFlag = false;
  t.loadWeight = o.riderWeight;
}

void HoldCounterCatch(HoldSphere& zone, Status& o, Status& t) {
  if (o.charaType != CharaTypeHuman || o.hitType != HitStun) return;
  double cx = t.x + 16;
  double width = 2 * zone.halfX;
  // The signed cast makes a stored byte of 255 compare as -1.
  signed char pad = static_cast<signed char>(t.padX);
  // The window lies 16 ahead of the zone on the side the stunned body faces. With zoneX 100 and
  // halfX 16, facing 0 accepts cx strictly between 84 and 116, the other facing between 116 and
  // 148.
  bool front = o.facing == 0 ? cx > zone.zoneX - 16 && cx < zone.zoneX - 16 + width && pad == 1
                             : cx > zone.zoneX + 16 && cx < zone.zoneX + 16 + width && pad == -1;
  if (!front || !(t.y > zone.zoneY - 2 * zone.halfY && t.y < zone.zoneY + 2 * zone.halfY)) return;
  if (!HoldInBand(zone, t, 1) || t.movestate == MoveJump || t.movestate == MoveRunJump) return;
  // The catcher must be empty-handed, so nothing has to be let fall here as in HoldCatch, and the
  // two must face opposite ways.
  if (t.hitType != 0 || t.takeStatus || !t.skillJujutsu || o.facing == t.facing) return;
  HoldLink(zone, t, o);
  t.carryType = o.charaType;
  t.takeType = TakeYawaraHold;
  // Both counts restart together, so holder and held begin the hold in step.
  t.count = o.count = 0;
  o.hitType = HitCarried;
  o.downCount = 89;
  o.keepDown = true;
  o.takeType = TakeNone;
  o.takeStatus = nullptr;
  o.carryType = 0;
  CharaPlaySound(t, SoundCatch1);
  t.movestate = MoveStand;
  t.moveX = t.moveY = 0;
  // Attack and command are cleared on both, so that neither carries a blow begun earlier into the
  // hold.
  t.attackType = AttackNone;
  t.commandCode = AttackNone;
  o.attackType = AttackNone;
  o.commandCode = AttackNone;
}
