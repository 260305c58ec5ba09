// The end of the carried-object selection: new objects into the players' hands.
#include <cstddef>
#include <vector>

#include "chara/chara.h"
#include "chara/status.h"
#include "chara/weapon.h"
#include "chara/weapon_create.h"
#include "com/com_action.h"
#include "play/supply.h"
#include "screen/screen_stage.h"
#include "screens/party/carry_kinds.h"
#include "screens/party/weapon_select.h"
#include "sphere/hold_sphere.h"

namespace {

// Replaces what each player carries when the chosen kind differs from the one held on entry.
// WeaponHandOut finds the player's character through slotChoices, releases the old load with
// giveUp, then creates the new object with handOver. The slot choices are indexes into s.charas,
// so rebuildChoices must run after giveUp, which can erase entries and shift the rest.
Chara* playerChara(const CScreenStage& s, int p) {
  if (static_cast<std::size_t>(p) >= s.slotChoices.size()) return nullptr;
  const int i = s.slotChoices[static_cast<std::size_t>(p)];
  if (i < 0 || static_cast<std::size_t>(i) >= s.charas.size()) return nullptr;
  Chara* c = s.charas[static_cast<std::size_t>(i)];
  // The number check rejects an index that now leads to another character.
  return c && c->status->playerNumber == p + 1 ? c : nullptr;
}

void rebuildChoices(CScreenStage& s) {
  for (std::size_t i = 0; i < s.charas.size(); ++i) {
    const short n = s.charas[i]->status->playerNumber;
    if (n >= 1 && static_cast<std::size_t>(n) <= s.slotChoices.size())
      s.slotChoices[static_cast<std::size_t>(n - 1)] = static_cast<int>(i);
  }
}

// No controller keeps aiming at a character about to go.
void forgetTargets(std::vector<COMAction*>& coms, const Chara* c) {
  for (COMAction* a : coms) {
    if (a->target == c) a->target = nullptr;
    if (a->objectTarget == c) a->objectTarget = nullptr;
  }
}

// A carried person is let go and stumbles; a carried object is unlinked from everyone and
// destroyed.
void giveUp(CScreenStage& s, Status& carrier) {
  const bool person = carrier.carryType == CharaTypeHuman;
  // The index advances only past characters that stay; after an erase the same position is
  // examined again.
  for (std::size_t i = 0; i < s.charas.size();) {
    Chara* o = s.charas[i];
    if (!o->holdSphere || o->holdSphere->taker != &carrier) {
      ++i;
      continue;
    }
    if (person) {
      o->status->holdStatus = nullptr;
      o->status->hitType = HitStumble;
      o->holdSphere->taker = nullptr;
      ++i;
      continue;
    }
    // The waiting controllers in the other two lists can hold this target too, so all three are
    // cleared before the erase.
    for (auto* list : {&s.comActions, &s.partyComActions, &s.outComActions}) forgetTargets(*list, o);
    s.RemovalUnlink(o->status, 'A');
    s.RemovalErase(i);
  }
}

// The new object in the carrier's hands, on the carrier's terrain cells.
void handOver(CScreenStage& s, Status& carrier, int kind) {
  const short wanted = carrier.wantedWeapon;
  // WeaponHandOver gets the kind through this field, so the carrier's own value is saved and put
  // back even when no weapon results.
  carrier.wantedWeapon = static_cast<short>(kind);
  Weapon* w = WeaponHandOver(s, carrier);
  carrier.wantedWeapon = wanted;
  if (!w) return;
  SupplyCopyCells(carrier, *w->status);
}

}  // namespace

void WeaponHandOut(CScreenStage& s) {
  const int players = static_cast<int>(s.carryChoices.size());
  for (int p = 0; p < players && static_cast<std::size_t>(p) < s.entryCarryTypes.size(); ++p) {
    const int entry = s.entryCarryTypes[static_cast<std::size_t>(p)];
    const int kind = CarryChoiceKind(s.carryChoices[static_cast<std::size_t>(p)], entry);
    // Choice 0 ends here: it yields the entry kind, or 0 for a carried person, who therefore stays
    // held. Picking the weapon already carried also changes nothing.
    if (kind == 0 || kind == entry) continue;
    Chara* c = playerChara(s, p);
    if (!c) continue;
    Status& st = *c->status;
    giveUp(s, st);
    rebuildChoices(s);
    handOver(s, st, kind);
  }
}
