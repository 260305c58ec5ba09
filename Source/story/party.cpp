/*
 * Keeps a bag's items and worn flags in step and swaps the records' money for a fixed sum while a
 * timer runs. TickLuxury sets the real amounts aside and later returns them; EndLuxury can return
 * them early.
 */
#include "story/party.h"

bool Party::AddItem(std::int16_t id) {
  if (static_cast<int>(items.size()) >= PartyItemLimit) return false;
  items.push_back(id);
  equipped.push_back(false);
  return true;
}

bool Party::RemoveItemAt(int index) {
  if (index < 0 || index >= static_cast<int>(items.size())) return false;
  items.erase(items.begin() + index);
  if (index < static_cast<int>(equipped.size())) equipped.erase(equipped.begin() + index);
  return true;
}

namespace {

// Overwrites the shown amount, so whatever was gained or spent during the luxury is dropped.
void RestoreMoney(const std::vector<Party*>& parties) {
  for (Party* p : parties) {
    if (!p) continue;
    p->money = p->savedMoney;
    p->savedMoney = 0;
  }
}

}  // namespace

void TickLuxury(const std::vector<Party*>& parties, int& timer) {
  if (timer == LuxuryTimerStart) {
    for (Party* p : parties) {
      if (!p) continue;
      p->savedMoney = p->money;
      p->money = LuxuryMoney;
    }
  } else if (timer == 1) {
    RestoreMoney(parties);
  }
  if (timer > 0) --timer;
}

void EndLuxury(const std::vector<Party*>& parties, int& timer) {
  // Before the first tick the money has not been set aside yet.
  if (timer > 0 && timer < LuxuryTimerStart) RestoreMoney(parties);
  timer = 0;
}
