// Holder and held in step: after every action the held one turns, takes its taker's
// phase, shows its frame, and is dropped or thrown when the phase says so.
#include "chara/status.h"
#include "chara/weapon_states.h"
#include "sphere/hold_sphere.h"
#include "sphere/hold_sphere_rules.h"
#include "stage/stage.h"

namespace {
// The phases a body whose gauges ran out stays in: shoulder rides, 92, 98, 137, 142-148
// and every value from 151 up.
bool keepsLimpBody(short take) {
  return take == 36 || take == 37 || take == 38 || take == 92 || take == 98 || take == 137 ||
         (take >= 142 && take <= 148) || take >= 151;
}

// A carried cart rolls its wheels while its pusher walks, runs or walks in depth.
void turnWheels(Status& o, const Status& t) {
  if (o.charaType != WeaponCart || (o.holdType != TakeCartPush && o.holdType != 32)) return;
  if (t.movestate != MoveWalk && t.movestate != MoveRun && t.movestate != MoveDepthWalk) return;
  if (o.count <= 0) {
    o.count = 6;
  } else if (o.count == 1) {
    o.objectFrame = static_cast<unsigned char>(o.objectFrame >= 3 ? 0 : o.objectFrame + 1);
  }
}
}  // namespace

void HoldSphere::SyncHold(HoldSphere* zone) {
  if (!zone || !zone->taker || !zone->owner) return;
  Status& o = *zone->owner;
  Status& t = *zone->taker;
  // 1. Turn by last frame's phase.
  HoldTurn(*zone, o, t, o.holdType);
  // 2. A body with no life and no spirit goes limp.
  if (o.charaType == CharaTypeHuman && o.spirit == 0 && o.life == 0 && !keepsLimpBody(t.takeType)) {
    o.holdType = HoldLimp;
  }
  // 3-4. The taker feels the load; the held one follows the phase and shows its frame.
  t.loadWeight = o.riderWeight;
  if (o.holdType == t.takeType) {
    turnWheels(o, t);
  } else {
    if (o.holdType == HoldLimp) {
      t.takeType = HoldLimp;
    } else {
      o.holdType = t.takeType;
    }
    HoldPhaseFrame(o, t);
    zone->reseat = true;
  }
  // 5. Kept down while the taker performs something.
  o.keepDown = t.attackType != AttackNone;
  // 6. Drops, phases and throws.
  if (!HoldPhaseRow(*zone, o, t)) HoldThrowRow(*zone, o, t);
}
