// The one-line description of an item, from its kind, price and take-out flag.
#include <string>

#include "story/item_bonus.h"
#include "story/item_list.h"

namespace {

// In the order of kinds 201-204, since the index is the kind less ItemKindWeaponFirst.
constexpr const char* kWeaponTexts[] = {"やごろうのいのちのどす", "はなびのはいったふくろ", "いしころのはいったふくろ",
                                        "おおづつのたま"};

// Stat gear: the word, "＋" and the bonus of the price tier (nothing for another price).
std::string statGearText(int stat, int price) {
  // The figures are spelled out here and must agree with statGearAmount, which supplies the bonus
  // that is applied. Stat 8 at the high price reads 60, stat 3 reads 30.
  std::string text = std::string(ItemStatWord(stat)) + "＋";
  if (price == StatGearPriceLow) text += stat >= 8 ? "２０" : "１０";
  if (price == StatGearPriceHigh) text += stat >= 8 ? "６０" : "３０";
  return text;
}

// The recoveries that carry an amount; "" for the other kinds.
std::string recoveryText(int kind, int price) {
  // These amounts repeat the arithmetic of ItemRecover and must change along with it. A spirit
  // recovery of price 5 gives 10, written "1000"; halves round down. The extra stamina that
  // itemMarkB brings is left out, as no user is known here.
  switch (kind) {
    case ItemKindSpiritRecovery: return "きりょく" + ItemNumberText(2 * price) + "かいふく";
    case ItemKindStaminaRecovery: return "たいりょく" + ItemNumberText(price) + "かいふく";
    case ItemKindBothRecovery: return "きりょくたいりょく" + ItemNumberText(price / 2) + "かいふく";
    case ItemKindPartyRecovery: return "ぜんいんのたいりょく" + ItemNumberText(price / 2) + "かいふく";
    default: return "";
  }
}

}  // namespace

std::string ItemList::GetEffectText(int id) const {
  if (!IsValidId(id)) return "";
  const std::size_t i = static_cast<std::size_t>(id);
  const int kind = kinds[i], price = prices[i];
  if (kind >= 0 && kind <= 9) return statGearText(kind, price);
  std::string recovery = recoveryText(kind, price);
  // An empty text means the kind carries no amount, so the tests go on. The take-out note is added
  // to these recoveries alone.
  if (!recovery.empty()) return takeout[i] == 1 ? recovery + "　　ていくあうと" : recovery;
  if (kind == ItemKindFullRecovery) return "きりょくたいりょく　かんぜんかいふく";
  if (kind == ItemKindMysteryMedicine) return "ふしぎなこうかが　えられるぞ！";
  if (kind >= ItemKindSpecialGearFirst && kind <= ItemKindSpecialGearLast) {
    // Special gear has one fixed bonus, so the price plays no part.
    const int stat = ItemGearStat(kind);
    return std::string(ItemStatWord(stat)) + "＋" + (stat >= 8 ? "４０" : "２０");
  }
  if (kind >= ItemKindBoostGearFirst && kind <= ItemKindMoneyDouble) return "とくしゅなそうび";
  // Kinds 150-154, 157 and 158; kinds 155, 156 and 159 match no test and end with the empty text.
  if ((kind >= ItemKindEffectFirst && kind <= ItemKindEffectFirst + 4) || kind == 157 || kind == 158)
    return "とくしゅなこうか";
  if (kind == ItemKindLuxury) return "すてきなひとときをあじわえる心";
  if (kind == ItemKindTechniqueBook) return "ひっさつわざのしょ";
  if (kind >= ItemKindWeaponFirst && kind <= ItemKindCannonBall) return kWeaponTexts[kind - ItemKindWeaponFirst];
  return "";
}
