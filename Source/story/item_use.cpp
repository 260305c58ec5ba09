// Using an item on a character and taking a worn item's bonus off again. Gear stays worn
// (the result is true); everything else happens once.
#include <string>

#include "chara/status.h"
#include "screen/game_state.h"
#include "story/item_bonus.h"
#include "story/item_list.h"
#include "story/party.h"
#include "story/special_effects.h"

namespace {

struct EffectItem {
  int kind;
  const char* line;
};

// The special-effect items that do something; the effect is kind - ItemKindEffectFirst.
constexpr EffectItem kEffectItems[] = {
    {150, "かーそるで　すきなばしょに　いどうできます心"},   {151, "てきのすてーたすを　みれるようになります心"},
    {152, "ＣＯＭをふたりまで　つれていけます心"},           {153, "ＣＯＭをさんにんまで　つれていけます心"},
    {154, "いままでにたおしたいっかを　ふっかつできます心"}, {157, "すてーたすの　じょうげんが　あがります心"},
    {158, "すてーたすを　さげることができます心"},
};

struct WeaponItem {
  short weaponKind;
  const char* line;
};

// Kinds 201-204: the object asked for and what the user does.
constexpr WeaponItem kWeaponItems[] = {
    {12, "は　やごろうのあついどすを　さやからぬいた…"},
    {17, "は　はなびをとりだした…"},
    {11, "は　ずたぶくろのなかのいしころを　とりだした…"},
    {16, "は　おおづつのたまを　てにとった…"},
};

void useEffectItem(ItemList& list, int kind, unsigned char* enemyStatusOn, std::vector<std::uint8_t>* effects) {
  for (const EffectItem& e : kEffectItems) {
    if (e.kind != kind) continue;
    list.resultLines.push_back(e.line);
    const int effect = kind - ItemKindEffectFirst;
    if (effects) {
      // A game that never owned an effect may hold no states yet.
      if (effects->size() < EffectSlotCount) effects->resize(EffectSlotCount, ToggleNone);
      (*effects)[static_cast<std::size_t>(effect)] = ToggleOn;
    }
    if (effect == EffectEnemyStatus && enemyStatusOn) *enemyStatusOn = 1;
  }
}

void learnTechnique(ItemList& list, int id, Status& user) {
  list.resultLines.push_back(user.name + "は　" + list.names[id] + "を　おぼえた！！");
  const std::size_t number = static_cast<std::size_t>(id - ItemIdTechniqueBase);
  if (number < user.techniques.size()) user.techniques[number] = ToggleOn;
  if (number < user.learnedTechniques.size()) user.learnedTechniques[number] = ToggleOn;
}

// With something in hand the item only leaves an empty line.
void drawWeapon(ItemList& list, int kind, Status& user) {
  if (user.carryType != 0) {
    list.resultLines.emplace_back();
    return;
  }
  const WeaponItem& w = kWeaponItems[kind - ItemKindWeaponFirst];
  user.wantedWeapon = w.weaponKind;
  list.resultLines.push_back(user.name + w.line);
}

}  // namespace

bool ItemList::Use(unsigned char* enemyStatusOn, int id, Status* user, std::vector<std::uint8_t>* effects) {
  if (user == nullptr || !IsValidId(id)) return false;
  const int m = user->itemMarkA ? 2 : 1;
  const int kind = kinds[static_cast<std::size_t>(id)];
  // The party recovery collects the lines of every member.
  if (kind != ItemKindPartyRecovery) resultLines.clear();

  if (ItemGearOn(*this, id, *user, m)) return true;
  if (ItemRecover(*this, id, *user)) return false;
  if (kind >= ItemKindEffectFirst && kind <= ItemKindEffectLast) {
    useEffectItem(*this, kind, enemyStatusOn, effects);
  } else if (kind == ItemKindLuxury) {
    resultLines.emplace_back("これは　りっちな　ひととき心心心");
    g_medicineTimer = LuxuryTimerStart;
  } else if (kind == ItemKindTechniqueBook) {
    learnTechnique(*this, id, *user);
  } else if (kind >= ItemKindWeaponFirst && kind <= ItemKindCannonBall) {
    drawWeapon(*this, kind, *user);
  }
  return false;
}

void ItemList::RemoveBonus(int id, Status* user) {
  if (user == nullptr || !IsValidId(id)) return;
  ItemGearOff(*this, id, *user, user->itemMarkA ? 2 : 1);
}
