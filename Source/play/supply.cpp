// Loose objects: those settled where nobody can reach them vanish together, and a fighter
// that wants an object gets one in its hands while the stage holds fewer than the limit.
#include "play/supply.h"

#include "chara/chara.h"
#include "chara/status.h"
#include "chara/weapon.h"
#include "chara/weapon_create.h"
#include "chara/weapon_states.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"

namespace {

constexpr int kVanishFrames = 64;

bool Loose(const Chara* c) { return c->status->charaType >= 2; }

// When every loose object lies out of reach, all of them start to vanish.
void VanishSettled(CScreenStage& s) {
  for (const Chara* c : s.charas)
    if (Loose(c) && !c->status->unreachable) return;
  for (Chara* c : s.charas) {
    Status& st = *c->status;
    if (!Loose(c) || st.hitType == WeaponVanishing) continue;
    st.hitType = WeaponVanishing;
    st.reactionCount = kVanishFrames;
  }
}

int LooseCount(const CScreenStage& s) {
  int n = 0;
  for (const Chara* c : s.charas) n += Loose(c) ? 1 : 0;
  return n;
}

// The wish is spent whether or not the limit let an object be made.
void Supply(CScreenStage& s, Chara& c) {
  Status& st = *c.status;
  if (st.weaponRequest) SupplyReEnter(s, c);
  if (LooseCount(s) < g_weaponLimit) {
    if (Weapon* w = WeaponHandOver(s, st)) SupplyCopyCells(st, *w->status);
  }
  st.wantedWeapon = 0;
}

}  // namespace

// A handed object stands on its holder's cells.
void SupplyCopyCells(const Status& from, Status& to) {
  to.areaXLA = from.areaXLA;
  to.areaXMA = from.areaXMA;
  to.areaXRA = from.areaXRA;
  to.areaXOA = from.areaXOA;
  to.areaYA = from.areaYA;
  to.areaA = from.areaA;
  to.prevAreaXLA = from.prevAreaXLA;
  to.prevAreaXMA = from.prevAreaXMA;
  to.prevAreaXRA = from.prevAreaXRA;
  to.prevAreaXOA = from.prevAreaXOA;
  to.prevAreaYA = from.prevAreaYA;
  to.stageWidth = from.stageWidth;
  to.stageDepth = from.stageDepth;
}

void CScreenStage::UpdateLooseObjects() {
  VanishSettled(*this);
  // New objects join the list and are visited by the rest of the walk.
  for (std::size_t i = 0; i < charas.size(); ++i) {
    Chara& c = *charas[i];
    Status& st = *c.status;
    if (st.wantedWeapon != 0 && !st.defeated && !st.suspended && !st.takeStatus)
      Supply(*this, c);
    else if (st.pitRespawn)
      SupplyRespawn(*this, st);
  }
}
