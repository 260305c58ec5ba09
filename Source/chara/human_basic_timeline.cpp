// The basic moves' own timeline events, and the step that runs a basic move's frame.
#include "chara/human_basic.h"

#include "chara/human.h"
#include "chara/human_action.h"
#include "chara/human_timeline.h"
#include "chara/status.h"
#include "engine/audio.h"
#include "stage/stage.h"

namespace BasicMove {

void KeepGuard(Human& h, int type) {
  if (h.guardSpheres.empty()) TimelineGuard(h, type);
}

void KeepHit(Human& h) {
  if (h.hitSpheres.empty()) TimelineHit(h);
}

void Turn(Status& s) { s.facing = static_cast<short>(1 - s.facing); }

int WeaponSwingSound(const Status& s) {
  if (s.carryType == WeaponPebble) return SoundWeapon06;
  if (s.carryType == WeaponChainWeight) return SoundWeapon12;
  return SoundWeapon01;
}

}  // namespace BasicMove

bool BasicMoveFrame(Human& h) {
  int a = h.status->attackType;
  if (a == 0 || a <= -100 || a >= 100) return false;
  // A basic move with no timeline of its own (9, or a stray value) simply waits.
  if (BasicMove::StrikeFrame(h) || BasicMove::ThrowFrame(h) || BasicMove::HoldFrame(h)) return true;
  BasicMove::StanceFrame(h);
  return true;
}
