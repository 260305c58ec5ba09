// The first steps of a tick: characters marked removed leave the stage with every link to
// them cut, loose objects that left over a side edge go, and defeated characters are let go
// of; in duels such objects come back from the edges instead.
#include <algorithm>
#include <cstddef>

#include "chara/chara.h"
#include "chara/status.h"
#include "chara/weapon_states.h"
#include "com/com_action.h"
#include "play/requests.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "sphere/base_sphere.h"
#include "sphere/hit_sphere.h"
#include "sphere/hold_sphere.h"
#include "stage/stage.h"

namespace {

bool isLooseObject(const Status& s) { return s.charaType >= 2; }

// A loose object nobody holds (a missing take zone counts as held by nobody).
bool isFreeObject(const Chara* c) { return isLooseObject(*c->status) && (!c->holdSphere || !c->holdSphere->taker); }

bool listHolds(const std::vector<Chara*>& list, const Chara* c) {
  return std::find(list.begin(), list.end(), c) != list.end();
}

bool listHolds(const std::vector<COMAction*>& list, const COMAction* a) {
  return std::find(list.begin(), list.end(), a) != list.end();
}

// The controllers stop pointing at a character that goes or is out of the fight.
void forgetTargets(std::vector<COMAction*>& coms, const Chara* c, bool target) {
  for (COMAction* a : coms) {
    if (target && a->target == c) a->target = nullptr;
    if (a->objectTarget == c) a->objectTarget = nullptr;
  }
}

}  // namespace

// Variant A: a removed character (the carried object goes with it); B: a loose object off the
// stage; C: a defeated character, who keeps what it carried in this pass.
void CScreenStage::RemovalUnlink(Status* r, char variant) {
  for (std::size_t k = 0; k < charas.size(); ++k) {
    Chara* x = charas[k];
    Status& s = *x->status;
    if (x->holdSphere && x->holdSphere->taker == r) x->holdSphere->taker = nullptr;
    if (s.takeStatus == r) s.takeStatus = nullptr;
    if (s.holdStatus == r) {
      s.holdStatus = nullptr;
      if (variant == 'A') s.holdType = TakeNone;
    }
    if (s.hitBy == r) s.hitBy = nullptr;
    if (s.attacker == r) s.attacker = nullptr;
    if (variant != 'C' && r->takeStatus == &s) {
      s.holdType = TakeNone;
      s.holdStatus = nullptr;
      if (variant == 'A' && isLooseObject(s)) s.removed = true;
    }
    if (x->baseSphere) x->baseSphere->Forget(r);
  }
}

// A character that goes: its controllers first, then every box that struck it forgets it,
// and the picks of other objects shift with the list. A character that a party or the kept
// stage or the companions off the stage still hold leaves the stage list but lives on.
void CScreenStage::RemovalErase(std::size_t i) {
  Chara* c = charas[i];
  Status* r = c->status;
  for (Chara* x : charas)
    for (HitSphere* h : x->hitSpheres) h->Forget(r);
  for (COMAction* a : comActions)
    a->candidates.erase(std::remove(a->candidates.begin(), a->candidates.end(), c), a->candidates.end());
  RequestForgetIndex(charas, i);
  if (currentChara == c) currentChara = nullptr;
  charas.erase(charas.begin() + static_cast<std::ptrdiff_t>(i));
  if (listHolds(partyCharas, c) || listHolds(savedCharas, c) || listHolds(outCharas, c)) return;
  // The take zone lets go of its holder as it goes; the holder is still on the stage.
  delete c;
}

void CScreenStage::RemoveDeadCharacters() {
  // 1. Removed characters, and loose objects that left the stage over a side edge.
  for (std::size_t i = 0; i < charas.size();) {
    Chara* c = charas[i];
    Status* r = c->status;
    const bool offEdge =
        isFreeObject(c) && !g_duelActive && stage && (r->areaXLA <= 0 || r->areaXRA >= stage->mapWidth - 1);
    if (r->removed) {
      for (std::size_t k = 0; k < comActions.size();) {
        COMAction* a = comActions[k];
        if (a->chara != c) {
          ++k;
          continue;
        }
        comActions.erase(comActions.begin() + static_cast<std::ptrdiff_t>(k));
        if (!listHolds(partyComActions, a) && !listHolds(savedComActions, a) && !listHolds(outComActions, a)) delete a;
      }
      RemovalUnlink(r, 'A');
      forgetTargets(comActions, c, true);
    } else if (offEdge) {
      RemovalUnlink(r, 'B');
      forgetTargets(comActions, c, false);
    } else {
      ++i;
      continue;
    }
    RemovalErase(i);
  }
  // 2. Defeated characters drop what they carry and are let go of by everyone.
  for (std::size_t i = 0; i < charas.size(); ++i) {
    Chara* d = charas[i];
    Status* r = d->status;
    if (!r->defeated) continue;
    if (d->holdSphere) {
      delete d->holdSphere;
      d->holdSphere = nullptr;
    }
    if (r->takeStatus) {
      r->takeStatus->hitType = HitDown;  // WeaponLying for an object: the same number
      r->takeStatus->holdType = TakeNone;
      r->takeStatus = nullptr;
    }
    r->holdStatus = r->hitBy = r->attacker = nullptr;
    if (d->baseSphere) d->baseSphere->riders.clear();
    RemovalUnlink(r, 'C');
    forgetTargets(comActions, d, true);
  }
}

void CScreenStage::HandleDuelEdgeObjects() {
  if (!stage) return;
  for (std::size_t i = 0; i < charas.size(); ++i) {
    if (!isFreeObject(charas[i])) continue;
    Status& s = *charas[i]->status;
    if ((s.areaXLA < 1 && s.moveX <= 0) || (s.areaXRA >= stage->mapWidth - 1 && s.moveX >= 0)) {
      s.hitType = WeaponShot48;  // back from the edge
      s.count = 16;
      s.actionStart = true;
    }
  }
}
