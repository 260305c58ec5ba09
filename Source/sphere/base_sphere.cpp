// The body others stand on: who rides the owner, their weight, and carrying them along.
#include "sphere/base_sphere.h"

#include <algorithm>

#include "chara/real_convert.h"
#include "chara/status.h"
#include "stage/stage.h"

namespace {
bool bigObject(const Status& s) { return s.charaType >= WeaponDoorPlank && s.charaType <= WeaponCart; }

bool jumping(const Status& s) { return s.movestate == MoveJump || s.movestate == MoveRunJump; }

// Next frame's bodies seen from above: x extents from x, depth about y.
bool apartNextFrame(const Status& o, const Status& t) {
  double ox = o.x + o.moveX, oy = o.y + o.moveY;
  double tx = t.x + t.moveX, ty = t.y + t.moveY;
  return ox + 2 * o.boxWidth < tx || tx + 2 * t.boxWidth < ox || oy + o.boxDepth < ty - t.boxDepth ||
         ty + t.boxDepth < oy - o.boxDepth;
}

bool leaves(const Status& o, const Status& t) {
  if (t.holdStatus || t.defeated) return true;
  bool human = o.charaType == CharaTypeHuman;
  if (human && (o.hitType != 0 || o.attackType != AttackNone)) return true;
  if (&t == &o || !(human || bigObject(o) || jumping(o))) return false;
  return t.actionStart || apartNextFrame(o, t);
}

// The rider is on the owner's top now or comes down through it in this frame, and overlaps it.
bool landsOn(const Status& o, const Status& t) {
  double top = o.z + o.moveZ + 2 * o.boxHeight;
  if (!(top <= t.z && t.z + t.moveZ <= top)) return false;
  double ox = o.x + o.moveX, oy = o.y + o.moveY;
  double tx = t.x + t.moveX, ty = t.y + t.moveY;
  if (!(tx < ox + 2 * o.boxWidth && ox < tx + 2 * t.boxWidth)) return false;
  if (!(ty - t.boxDepth < oy + o.boxDepth && oy - o.boxDepth < ty + t.boxDepth)) return false;
  // An upright bucket nobody holds is no seat, unless the rider brings something or it is being worn.
  if (o.charaType != WeaponBucket) return true;
  return o.objectFrame != 0 || o.holdStatus || t.takeStatus || (o.holdType >= 1 && o.holdType <= 32);
}
}  // namespace

short BaseRiderWeight(short charaType) {
  switch (charaType) {
    case CharaTypeHuman: return 24;
    case WeaponDoorPlank:
    case WeaponBucket:
    case WeaponStump: return 12;
    case WeaponRock:
    case WeaponCart:
    case WeaponBomb: return 20;
    case WeaponPebble:
    case WeaponIronDart: return 4;
    case WeaponLongSword:
    case WeaponBambooSpear:
    case WeaponChainWeight:
    case WeaponFirework: return 8;
    default: return 0;
  }
}

void BaseSphere::Collide(Status* t) {
  if (!t || !owner) return;
  const Status& o = *owner;
  if (leaves(o, *t)) Forget(t);
  bool riding = std::find(riders.begin(), riders.end(), t) != riders.end();
  bool free = !t->holdStatus && t != owner && t->scenery == 0 && !t->onBase && !t->defeated;
  if (free && bigObject(o) && landsOn(o, *t)) {
    if (!riding) riders.push_back(t);
    t->onBase = true;
  }
  if (riding) t->onBase = true;
}

void BaseSphere::Update() {
  if (!owner) return;
  Status& o = *owner;
  long long weight = 0;
  for (const Status* r : riders) weight += BaseRiderWeight(r->charaType);
  o.riderWeight = ClampShort(weight);
  // A spinning stump seats the walkers on it; once it stops they stand up again.
  if (o.charaType == WeaponStump) {
    for (Status* r : riders) {
      if (r->charaType != CharaTypeHuman) continue;
      if (o.stumpFlag && r->movestate != MoveRun) r->movestate = MoveSit;
      if (!o.stumpFlag && r->movestate == MoveSit) r->movestate = MoveStand;
    }
  }
  bool grounded = o.z + o.moveZ - o.topographyZ <= 0;
  for (Status* r : riders) {
    r->topographyZ = (grounded ? o.topographyZ : o.z) + 2 * o.boxHeight;
    r->waterDepth = o.waterDepth + o.topographyZ - r->topographyZ;
    if (r->holdStatus && r->holdStatus->onBase) {
      // Its holder stands on a base itself: the rider only shares the owner's motion.
      r->x += o.moveX;
      r->y += o.moveY;
      r->z += o.moveZ;
      r->moveX += o.moveX;
      r->moveY += o.moveY;
      r->moveZ += o.moveZ;
      continue;
    }
    r->x += o.moveX;
    r->moveX += o.moveX;
    r->y = o.y;
    r->moveY = o.moveY;
    r->z = o.z + 2 * o.boxHeight;
    r->moveZ = o.moveZ;
  }
}

void BaseSphere::Draw(HDC) {}

void BaseSphere::DrawTransparent(HDC dest) { Draw(dest); }

void BaseSphere::Forget(Status* s) { riders.erase(std::remove(riders.begin(), riders.end(), s), riders.end()); }
