// The old area dropped at an area change: everybody but the party and what the party
// carries goes, and nothing keeps a pointer to what went.
#include <algorithm>
#include <set>
#include <vector>

#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "play/requests.h"
#include "play/stage_start_shared.h"
#include "screen/screen_stage.h"
#include "sphere/base_sphere.h"
#include "sphere/hit_sphere.h"
#include "sphere/hold_sphere.h"

namespace {

// Every link the others hold to `r` is cut; what `r` carried is put down and, when it is
// an object, goes with it.
void Unlink(CScreenStage& s, Status* r) {
  for (Chara* x : s.charas) {
    Status& o = *x->status;
    if (x->holdSphere && x->holdSphere->taker == r) x->holdSphere->taker = nullptr;
    if (o.takeStatus == r) o.takeStatus = nullptr;
    if (o.holdStatus == r) {
      o.holdStatus = nullptr;
      o.holdType = TakeNone;
    }
    if (o.hitBy == r) o.hitBy = nullptr;
    if (o.attacker == r) o.attacker = nullptr;
    if (r->takeStatus == &o) {
      o.holdType = TakeNone;
      o.holdStatus = nullptr;
      if (o.charaType >= 2) o.removed = true;
    }
    if (x->baseSphere) x->baseSphere->Forget(r);
    for (HitSphere* h : x->hitSpheres) h->Forget(r);
  }
  // Controllers waiting off the stage keep no target that went either.
  for (const std::vector<COMAction*>* list : {&s.comActions, &s.partyComActions, &s.outComActions})
    for (COMAction* a : *list) {
      if (a->target && a->target->status == r) a->target = nullptr;
      if (a->objectTarget && a->objectTarget->status == r) a->objectTarget = nullptr;
    }
}

// The party and the objects it holds travel; everybody else stays behind.
bool Travels(const Chara& c) {
  const Status& st = *c.status;
  if (st.side > 0) return true;
  return st.charaType >= 2 && c.holdSphere && c.holdSphere->taker && st.holdStatus;
}

template <class T>
bool Holds(const std::vector<T*>& list, const T* p) {
  return std::find(list.begin(), list.end(), p) != list.end();
}

}  // namespace

namespace {

void Drop(CScreenStage& s, bool keepParty) {
  // People of the old area first, so that what they carried is put down and goes too.
  std::set<Chara*> unlinked;
  for (std::size_t i = 0; i < s.charas.size(); ++i) {
    Chara* c = s.charas[i];
    if ((!keepParty || c->status->side <= 0) && c->status->charaType < 2) {
      Unlink(s, c->status);
      unlinked.insert(c);
    }
  }
  std::vector<Chara*> gone;
  for (Chara* c : s.charas)
    if (!keepParty || !Travels(*c)) gone.push_back(c);
  for (Chara* c : gone)
    if (!unlinked.count(c)) Unlink(s, c->status);

  for (Chara* c : gone) {
    // A character a party or saved list still holds leaves the stage but lives on there.
    const bool kept =
        Holds(s.partyCharas, c) || Holds(s.savedCharas, c) || Holds(s.outCharas, c) || Holds(s.sceneCharas, c);
    for (std::size_t k = 0; k < s.comActions.size();) {
      COMAction* a = s.comActions[k];
      if (a->chara != c) {
        ++k;
        continue;
      }
      s.comActions.erase(s.comActions.begin() + static_cast<std::ptrdiff_t>(k));
      if (!Holds(s.partyComActions, a) && !Holds(s.savedComActions, a) && !Holds(s.outComActions, a)) delete a;
    }
    const auto at = std::find(s.charas.begin(), s.charas.end(), c);
    RequestForgetIndex(s.charas, static_cast<std::size_t>(at - s.charas.begin()));
    s.charas.erase(at);
    if (s.currentChara == c) s.currentChara = nullptr;
    if (kept) continue;
    if (c->holdSphere) c->holdSphere->taker = nullptr;
    delete c;
  }
}

}  // namespace

void DropOldArea(CScreenStage& s) { Drop(s, true); }
void DropStageCharacters(CScreenStage& s) { Drop(s, false); }
