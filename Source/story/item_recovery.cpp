// Recoveries of spirit and stamina, and the mysterious medicine's draw. A defeated user
// gains nothing from a recovery, but its lines read as if he had.
#include <algorithm>
#include <string>

#include "chara/status.h"
#include "platform/random.h"
#include "story/item_bonus.h"
#include "story/item_list.h"

namespace {

constexpr int kMedicineDraws = 11;
constexpr int kMedicineGearEntry = 8;
constexpr int kMedicineStatFrames = 3600;
constexpr int kMedicineGearFrames = 1800;

std::string& startLine(ItemList& list, const Status& user, const char* text) {
  list.resultLines.push_back(user.name + text);
  return list.resultLines.back();
}

// One recovery line of a gauge ("きりょく" or "たいりょく"): the amount goes on unless the
// user is defeated; a gauge left above its maximum is cut to it.
void gaugeLine(ItemList& list, Status& user, short& gauge, short max, const char* word, int amount) {
  std::string& line = startLine(list, user, "の　");
  if (!user.defeated) ItemAddToStat(gauge, amount);
  if (gauge > max) {
    gauge = max;
    line += std::string(word) + "は　さいこうだっ！！";
  } else {
    line += std::string(word) + "が　" + ItemNumberText(amount) + "かいふくした！！";
  }
}

void spiritLine(ItemList& list, Status& user, int amount) {
  gaugeLine(list, user, user.spirit, user.spiritMax, "きりょく", amount);
}

void staminaLine(ItemList& list, Status& user, int amount) {
  gaugeLine(list, user, user.life, user.lifeMax, "たいりょく", amount);
}

// Adds to a gauge, never above its maximum.
void fillUpTo(short& gauge, short max, int amount) {
  ItemAddToStat(gauge, amount);
  gauge = std::min(gauge, max);
}

void medicine(ItemList& list, int id, Status& user) {
  startLine(list, user, "は　にこにこしてきた！！");
  const int price = list.prices[id];
  const int k = plat::RandBelow(kMedicineDraws);
  if (user.boostActive.size() < BoostEntryCount) user.boostActive.resize(BoostEntryCount, false);
  if (k < kMedicineGearEntry) {
    if (!user.boostActive[static_cast<std::size_t>(k)]) {
      ItemAddToStat(*ItemStat(user, k), price / 2);
      user.boostActive[static_cast<std::size_t>(k)] = true;
    }
    user.boostTimer = kMedicineStatFrames;
  } else if (k == 8) {
    fillUpTo(user.spirit, user.spiritMax, price);
  } else if (k == 9) {
    fillUpTo(user.life, user.lifeMax, price);
  } else {
    user.boostActive[kMedicineGearEntry] = true;
    user.boostTimer = kMedicineGearFrames;
  }
}

}  // namespace

bool ItemRecover(ItemList& list, int id, Status& user) {
  const int price = list.prices[id];
  switch (list.kinds[id]) {
    case ItemKindSpiritRecovery: spiritLine(list, user, 2 * price); return true;
    case ItemKindStaminaRecovery: staminaLine(list, user, user.itemMarkB ? price * 3 / 2 : price); return true;
    case ItemKindFullRecovery:
      startLine(list, user, "の　たいりょくは　さいこうだっ！！");
      if (!user.defeated) user.life = user.lifeMax;
      startLine(list, user, "の　きりょくは　さいこうだっ！！");
      if (!user.defeated) user.spirit = user.spiritMax;
      return true;
    case ItemKindBothRecovery:
      spiritLine(list, user, price / 2);
      staminaLine(list, user, price / 2);
      return true;
    case ItemKindPartyRecovery: staminaLine(list, user, price / 2); return true;
    case ItemKindMysteryMedicine: medicine(list, id, user); return true;
    default: return false;
  }
}
