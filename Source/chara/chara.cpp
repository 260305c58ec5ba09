// The character base: the record, the pad and the collision boxes every character owns.
#include "chara/chara.h"

#include "chara/status.h"
#include "engine/inputconvert.h"
#include "sphere/base_sphere.h"
#include "sphere/damage_chara.h"
#include "sphere/finish_sphere.h"
#include "sphere/guard_sphere.h"
#include "sphere/hit_sphere.h"
#include "sphere/hold_sphere.h"

Chara::Chara() : status(new Status()), inputconvert(new Inputconvert()) {}

Chara::~Chara() {
  // 1. Our own pad goes; a player's stays with the screen.
  if (status->playerNumber < 1) delete inputconvert;
  inputconvert = nullptr;

  // 2. The boxes, each through its own kind (a hit box clears two flags of its owner).
  for (HitSphere* s : hitSpheres) delete s;
  for (DamageChara* s : damageCharas) delete s;
  for (GuardSphere* s : guardSpheres) delete s;
  delete finishSphere;
  delete holdSphere;
  delete baseSphere;
  hitSpheres.clear();
  damageCharas.clear();
  guardSpheres.clear();
  finishSphere = nullptr;
  holdSphere = nullptr;
  baseSphere = nullptr;

  // 3. The record last: the boxes above still write into it.
  delete status;
  status = nullptr;
}
