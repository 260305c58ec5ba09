// The timeline events of the basic moves, and the step that runs a basic move's frame.
#include "chara/human_basic.h"

#include "chara/chara_sound.h"
#include "chara/human.h"
#include "chara/human_action.h"
#include "chara/status.h"
#include "engine/audio.h"
#include "sphere/guard_sphere.h"
#include "sphere/hit_sphere.h"
#include "stage/stage.h"

namespace BasicMove {

void Guard(Human& h, int type) { h.guardSpheres.push_back(new GuardSphere(h.status, type)); }

void Hit(Human& h) { h.hitSpheres.push_back(new HitSphere(h.status)); }

void KeepGuard(Human& h, int type) {
  if (h.guardSpheres.empty()) Guard(h, type);
}

void KeepHit(Human& h) {
  if (h.hitSpheres.empty()) Hit(h);
}

void ClearHits(Human& h) {
  for (HitSphere* s : h.hitSpheres) delete s;
  h.hitSpheres.clear();
}

void ClearGuards(Human& h) {
  for (GuardSphere* s : h.guardSpheres) delete s;
  h.guardSpheres.clear();
}

void Turn(Status& s) { s.facing = static_cast<short>(1 - s.facing); }

void Sound(const Status& s, int slot) { CharaPlaySound(s, slot); }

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
