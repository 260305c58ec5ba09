// What the belongings screen's commands do to the bag and the characters: a use and its
// settling, arming with a wanted object, a give and taking worn gear off. The doubler is
// worn and taken off around the other worn gear, so every bonus comes off as it went on.
#include <cstddef>

#include "chara/chara.h"
#include "chara/status.h"
#include "chara/weapon.h"
#include "chara/weapon_create.h"
#include "play/supply.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/pause/items.h"
#include "sphere/hold_sphere.h"
#include "story/item_list.h"
#include "story/party.h"

namespace {

bool worn(const Party& p, std::size_t k) { return k < p.equipped.size() && p.equipped[k]; }

// The doubler at `entry` is alone when no other worn entry is a doubler.
bool doublerAlone(const Party& p, std::size_t entry) {
  for (std::size_t k = 0; k < p.items.size(); ++k)
    if (k != entry && worn(p, k) && p.items[k] == ItemIdEffectDouble) return false;
  return true;
}

void removeWorn(CScreenStage& s, const Party& p, Status& user, std::size_t except) {
  for (std::size_t k = 0; k < p.items.size(); ++k)
    if (k != except && worn(p, k)) s.itemList->RemoveBonus(p.items[k], &user);
}

void useWorn(CScreenStage& s, const Party& p, Status& user) {
  for (std::size_t k = 0; k < p.items.size(); ++k)
    if (worn(p, k)) s.itemList->Use(&s.enemyStatusOn, p.items[k], &user, &s.effects);
}

int looseObjects(const CScreenStage& s) {
  int n = 0;
  for (const Chara* c : s.charas) n += c->status->charaType >= 2 ? 1 : 0;
  return n;
}

// Only an entry under the cursor of a shown character with belongings is acted on.
bool entry(CScreenStage& s, Party** party, std::size_t* index) {
  *party = ItemsParty(s, s.currentChara);
  if (!*party || !s.itemList || ItemsEntryId(s) < 0) return false;
  *index = static_cast<std::size_t>(s.cursor);
  return true;
}

}  // namespace

void CScreenStage::ApplyItemUse() {
  Party* p = nullptr;
  std::size_t at = 0;
  if (!entry(*this, &p, &at)) return;
  Status& user = *currentChara->status;
  const int id = p->items[at];
  const bool doubler = id == ItemIdEffectDouble && doublerAlone(*p, at);
  if (doubler) removeWorn(*this, *p, user, p->items.size());
  itemList->resultLines.clear();
  if (itemList->kinds[static_cast<std::size_t>(id)] == ItemKindPartyRecovery) {
    for (int k = 0; k < playerNum + comNum; ++k)
      for (Chara* c : charas)
        if (c->status->side == k + 1) itemUseResult = itemList->Use(&enemyStatusOn, id, c->status, &effects);
  } else {
    itemUseResult = itemList->Use(&enemyStatusOn, id, &user, &effects);
  }
  // An item without a line shows nothing; the next continue settles it.
  if (!itemList->resultLines.empty()) MenuSayLine(*this, itemList->resultLines.front());
  if (doubler) useWorn(*this, *p, user);
}

void CScreenStage::SettleItemUse() {
  Party* p = nullptr;
  std::size_t at = 0;
  if (!entry(*this, &p, &at)) return;
  const int kind = itemList->kinds[static_cast<std::size_t>(p->items[at])];
  if (itemUseResult != 0) {
    if (at < p->equipped.size()) p->equipped[at] = true;
  } else if (kind < ItemKindWeaponFirst || kind > ItemKindCannonBall) {
    p->RemoveItemAt(static_cast<int>(at));
  }
}

void CScreenStage::ArmWithWantedObject() {
  if (!currentChara) return;
  Status& user = *currentChara->status;
  // With full hands the wish waits for a later call.
  if (user.wantedWeapon == 0 || user.takeStatus) return;
  Weapon* w = looseObjects(*this) < g_weaponLimit ? WeaponHandOver(*this, user) : nullptr;
  if (w) {
    Status& o = *w->status;
    SupplyCopyCells(user, o);
    o.screenX = user.screenX;
    o.topographyZ = user.topographyZ;
    o.waterDepth = user.waterDepth;
    for (Chara* c : charas)
      if (c->holdSphere) c->holdSphere->Update();
    if (w->holdSphere) o.screenX += w->holdSphere->holdOffsetX;
  }
  user.wantedWeapon = 0;
}

void CScreenStage::TransferItem() {
  Party* p = nullptr;
  std::size_t at = 0;
  if (!entry(*this, &p, &at)) return;
  Chara* receiver = ItemsMember(*this, ItemsReceiverSide(*this, subCursor));
  Party* to = ItemsParty(*this, receiver);
  // The item leaves the giver only when the receiver's bag took it.
  if (to && to != p && to->AddItem(p->items[at])) p->RemoveItemAt(static_cast<int>(at));
}

void CScreenStage::UnwearItem() {
  Party* p = nullptr;
  std::size_t at = 0;
  if (!entry(*this, &p, &at) || !worn(*p, at)) return;
  Status& user = *currentChara->status;
  const int id = p->items[at];
  const bool doubler = id == ItemIdEffectDouble && doublerAlone(*p, at);
  if (doubler) removeWorn(*this, *p, user, at);
  std::size_t twin = p->items.size();
  for (std::size_t k = 0; k < p->items.size(); ++k)
    if (k != at && worn(*p, k) && p->items[k] == id) twin = k;
  itemList->RemoveBonus(id, &user);
  // Taking one copy off also cleared the flag the other copy still needs.
  if (twin < p->items.size()) {
    itemList->RemoveBonus(id, &user);
    itemList->Use(&enemyStatusOn, id, &user, &effects);
  }
  p->equipped[at] = false;
  if (doubler) useWorn(*this, *p, user);
}
