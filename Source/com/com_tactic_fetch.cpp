// The fetch intent of a computer fighter: which loose object it goes for (a wanted kind or
// any), or the walk off screen to call for a weapon when nothing suits.
#include <cmath>
#include <string>
#include <vector>

#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "com/com_codes.h"
#include "com/com_tactic.h"
#include "platform/files.h"
#include "screen/game_state.h"
#include "screen/tables_codes.h"

namespace {

constexpr short kResistMire = 26;  // the other floor a dropped object is lost in

double sum(const Status& s) { return s.x + s.y + s.z; }

bool isObject(const Chara* c) { return c != nullptr && c->status != nullptr && c->status->charaType >= 2; }

// Free to be picked up: nobody holds it and the way to it is not known to be barred.
bool loose(const Chara* c) { return isObject(c) && !ComPlan::Taken(c) && !c->status->unreachable; }

// Of the loose objects that `pass`, the nearest (first on a tie) or, on a draw of 0, the
// one at a draw of 0..count-1 in candidate order. A pick past the last one finds nothing.
template <class Pass>
void chooseAmong(COMAction& com, const Status& self, int count, Pass pass) {
  Chara* best = nullptr;
  if (com.Draw(3) != 0) {
    double bestDistance = 0;
    for (Chara* c : com.candidates) {
      if (!loose(c) || !pass(*c->status)) continue;
      const double distance = std::fabs(sum(*c->status) - sum(self));
      if (best == nullptr || distance < bestDistance) {
        best = c;
        bestDistance = distance;
      }
    }
  } else if (count >= 1) {
    int index = com.Draw(count);
    for (Chara* c : com.candidates) {
      if (!loose(c) || !pass(*c->status)) continue;
      if (index-- == 0) {
        best = c;
        break;
      }
    }
  }
  if (best != nullptr) com.objectTarget = best;
}

void chooseWanted(COMAction& com, const Status& self) {
  const int kind = com.wantedObject;
  chooseAmong(com, self, com.objectCount, [kind](const Status& s) { return s.charaType == kind; });
}

// A pick from the list (none when it is empty); the list is left empty.
int pick(COMAction& com, std::vector<int>& list) {
  const int kind = list.empty() ? 0 : list[static_cast<std::size_t>(com.Draw(static_cast<int>(list.size())))];
  list.clear();
  return kind;
}

// True when the weapon list had anything to call for.
bool callWeapon(COMAction& com, const Status& self) {
  std::vector<int>& list = com.actionLists[3];
  list.clear();
  ComPlan::AddWeaponMask(com.StyleValue(ComStyleWeaponMask), list);
  ComPlan::AddWeaponWishes(com, self, list);
  if (list.empty()) return false;
  com.tactic = ComTacticCallWeapon;
  com.Speak(24 + com.Draw(4));
  com.calledWeapon = static_cast<unsigned char>(pick(com, list));
  return true;
}

void search(COMAction& com, const Status& self) {
  int objects = 0;
  int looseCount = 0;
  for (const Chara* c : com.candidates) {
    if (!isObject(c)) continue;
    ++objects;
    if (loose(c)) ++looseCount;
  }
  std::vector<int>& list = com.actionLists[3];
  bool found = false;
  // 1. The style's own kinds first, then a weapon from off screen.
  const int mask = com.StyleValue(ComStyleObjectMask);
  if (mask != 0) {
    list.clear();
    ComPlan::AddObjectMask(mask, list);
    ComPlan::AddObjectWishes(com, self, list);
    com.wantedObject = static_cast<unsigned char>(pick(com, list));
    com.objectCount = 0;
    for (const Chara* c : com.candidates)
      if (loose(c) && c->status->charaType == com.wantedObject) ++com.objectCount;
    if (com.Draw(4) >= 1 && com.objectCount >= 1) {
      chooseWanted(com, self);
      com.tactic = ComTacticFetch;
      found = true;
    } else if (objects < g_weaponLimit) {
      found = callWeapon(com, self);
    }
  }
  // 2. A wished kind, any loose object, or the call.
  if (!found) {
    com.objectCount = objects;
    const int d = com.Draw(4);
    if (com.objectCount >= g_weaponLimit || (d != 0 && looseCount >= 1)) {
      list.clear();
      ComPlan::AddObjectWishes(com, self, list);
      com.wantedObject = static_cast<unsigned char>(pick(com, list));
      if (com.wantedObject != 0) chooseWanted(com, self);
      if (com.objectTarget == nullptr) chooseAmong(com, self, looseCount, [](const Status&) { return true; });
      if (com.objectTarget != nullptr) com.tactic = ComTacticFetch;
    } else if (!callWeapon(com, self)) {
      com.rethink = true;
    }
  }
  list.clear();
  // 3. Only objects are fetched: anything else is dropped.
  if (com.objectTarget != nullptr && com.objectTarget->status != nullptr && com.objectTarget->status->charaType < 2) {
    plat::LogOnce("computer fighter: fetch target is not an object (charaType " +
                  std::to_string(com.objectTarget->status->charaType) + "), dropped");
    com.objectTarget = nullptr;
    if (com.tactic == ComTacticFetch) com.tactic = ComTacticStand;
  }
}

}  // namespace

namespace ComPlan {

void RunFetch(COMAction& com, Status& self) {
  com.actionId = ComActionNone;
  if (com.objectTarget != nullptr && Taken(com.objectTarget)) {
    com.objectTarget = nullptr;
    com.tactic = ComTacticStand;
  }
  if (com.objectTarget == nullptr && com.tactic == ComTacticFetch) com.tactic = ComTacticStand;
  if (self.carryType != 0) {
    com.rethink = true;
  } else {
    const Chara* o = com.objectTarget;
    const bool lost = o != nullptr && o->status != nullptr &&
                      (o->status->resistType == ResistDeepWater || o->status->resistType == kResistMire);
    const bool idle = com.tactic != ComTacticFetch && com.tactic != ComTacticCallWeapon && o == nullptr;
    if (idle || Taken(o) || lost) search(com, self);
  }
  bool exitOpen = true;
  if (com.tactic == ComTacticCallWeapon) exitOpen = ScreenExitOpen(com);
  if (self.takeType != TakeNone) com.rethink = true;
  if (!exitOpen) {
    com.rethink = true;
    com.tactic = ComTacticStand;
  }
}

}  // namespace ComPlan
