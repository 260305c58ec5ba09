// Fetching a loose object: choosing one, walking to where it will be two frames on, and
// picking it up with a shout once it lies under the fighter.
#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "com/com_codes.h"
#include "com/com_move.h"
#include "engine/inputconvert.h"
#include "platform/files.h"

namespace {

using namespace ComMove;

// One of the loose objects among the candidates, drawn in candidate order; none when
// there is none.
Chara* drawObject(COMAction& com) {
  com.objectCount = 0;
  for (Chara* c : com.candidates)
    if (c != nullptr && c->status != nullptr && c->status->charaType >= 2) ++com.objectCount;
  int pick = com.Draw(com.objectCount);
  for (Chara* c : com.candidates) {
    if (c == nullptr || c->status == nullptr || c->status->charaType < 2) continue;
    if (pick-- == 0) return c;
  }
  return nullptr;
}

// A broad object lies in reach under the fighter's middle; a narrow one up to 8 beside it.
bool inReach(const Status& st, const Status& o, double ox) {
  const double middle = st.x + 2 * st.pushX + st.boxWidth;
  if (o.boxWidth >= 8.5) return ox < middle && middle < ox + 2 * o.boxWidth;
  return ox - 8 < middle && middle < ox + 2 * o.boxWidth + 8;
}

void pickUp(COMAction& com, const Status& st, const Status& o, Inputconvert& pad) {
  const double ox = o.x + 2 * o.moveX;
  const double oy = o.y + 2 * o.moveY;
  if (!inReach(st, o, ox)) return;
  const double dy = oy - st.y - 0.5 * st.pushY;
  if (dy < -8 || dy > 8) return;
  const double dz = o.z - st.z;
  const bool hit = st.hitType != 0;
  if (dz >= 64 || dz <= -4 || hit) {
    // Too high: jump for it; too low: step aside and look again.
    if ((dz >= -4 || hit) && dz > 64 && !hit) com.jumpPlan = ComJumpFull;
    if (dz < -4 && !hit && com.Draw(9) < 8 && com.sideStep == 0) {
      com.sideStep = com.draw + 1;
      if (com.sideStepTimer == 0) com.sideStepTimer = com.Draw(60);
    }
    return;
  }
  if (com.Draw(3) != 0)
    pad.kickPush = 1;
  else
    pad.punchPush = 1;
  com.voiceCooldown = 20;
  com.Speak(com.Draw(4));
  com.weaponFetched = true;
}

}  // namespace

void COMAction::MoveFetch() {
  Status& st = *chara->status;
  Inputconvert& pad = *chara->inputconvert;
  // 1. An object to go for.
  if (objectTarget == nullptr) objectTarget = drawObject(*this);
  // 2. What is no loose object is dropped rather than chased.
  if (objectTarget != nullptr && (objectTarget->status == nullptr || objectTarget->status->charaType < 2)) {
    plat::LogOnce("computer fighter: fetch object is no loose object; dropped");
    objectTarget = nullptr;
  }
  // 3. Only with free hands, after the last shout.
  if (voiceCooldown != 0 || !CarriesNothing(st) || objectTarget == nullptr) {
    StopTap(st, pad);
    return;
  }
  ComMove::Approach(*this, ComMove::ObjectGoal(st, objectTarget), runMode != 0);
  // 4. Picking up.
  pickUp(*this, st, *objectTarget->status, pad);
}
