// Building the box of an attack: the first rule that fits the owner's attackType, hitType
// and kind, in a fixed order.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "chara/real_convert.h"
#include "chara/status.h"
#include "chara/weapon_states.h"
#include "sphere/attack_records.h"
#include "sphere/attack_status_tables.h"
#include "stage/stage.h"

void AttackSetBox(AttackStatus& a, const AttackBoxRow& r) {
  a.offsetX = r.offsetX;
  a.offsetY = r.offsetY;
  a.offsetZ = r.offsetZ;
  a.frontHalfWidth = r.front;
  a.backHalfWidth = r.back;
  a.halfY = r.halfY;
  a.halfZ = r.halfZ;
  a.takenOnly = false;
}

const AttackBoxRow& AttackBurstBox(bool bomber) {
  static const AttackBoxRow kBurst = {28, -28, 32, 32, 30, 64};
  static const AttackBoxRow kBigBurst = {44, -44, 48, 48, 45, 96};
  return bomber ? kBigBurst : kBurst;
}

namespace {

constexpr short kCarriedSet[] = {13, 23, 24, 26, 27, 29, 31, 34, 36, 38, 39, 41, 43, 45, 46, 47, 49, 50, 51,
                                 52, 53, 54, 55, 56, 58, 59, 60, 64, 65, 66, 68, 77, 78, 79, 80, 81, 84, 88};

bool isOneOf(int v, std::initializer_list<int> keys) { return std::find(keys.begin(), keys.end(), v) != keys.end(); }

bool techniqueBox(AttackStatus& a, int attackType) {
  bool takenOnly = false;
  const AttackBoxRow* row = AttackTechniqueBox(attackType, &takenOnly);
  if (!row) return false;
  AttackSetBox(a, *row);
  a.takenOnly = takenOnly;
  return true;
}

bool reactionBox(AttackStatus& a, int hitType) {
  const AttackBoxRow* row = AttackReactionBox(hitType);
  if (!row) return false;
  AttackSetBox(a, *row);
  return true;
}

// Objects and hazards: a burst, or the hazard of a scenery object by its kind.
void objectBox(AttackStatus& a, const Status& o) {
  if (a.hitType == WeaponBroken) {
    AttackSetBox(a, AttackBurstBox(o.thrownBomber));
    return;
  }
  if (o.backKind >= 2 && o.backKind <= 4) {
    int half = RealToInt(o.boxWidth * 0.5);
    AttackSetBox(a, {0, 0, half, half, RealToInt(o.boxDepth * 0.5), 1, -o.boxDepth * 0.5});
  } else if (o.backKind == 5) {
    AttackSetBox(a, {0, 0, o.boxWidth / 2, o.boxWidth / 2, 8, o.boxHeight, 8});
  }
}

bool buildBox(AttackStatus& a) {
  const Status& o = *a.owner;
  int at = a.attackType;
  int ht = a.hitType;
  // 1. The basic blows; a long sword swung with ざんてつすきる reaches higher.
  if (isOneOf(at, {1, 2, 3, 4, 5, 6, 30, 31})) {
    if (at == 5 && o.skillIronCutter && o.carryType == WeaponLongSword) {
      AttackSetBox(a, {6, 0, 4, 6, 8, 30});
      return true;
    }
    return techniqueBox(a, at);
  }
  // 2-3. Carried, swung and thrown bodies by kind; an unknown kind keeps only the flag.
  if (std::find(std::begin(kCarriedSet), std::end(kCarriedSet), ht) != std::end(kCarriedSet) || ht == 19) {
    a.takenOnly = false;
    if (const AttackBoxRow* row = AttackBodyBox(a.charaType, ht == 19)) AttackSetBox(a, *row);
    return true;
  }
  // 4-7. Reactions and object states, the small kicks, the throws and the other basic moves.
  if (isOneOf(ht, {28, 42, 44, 62, 70, 72, 73, 74, 83, 82})) return reactionBox(a, ht);
  if (isOneOf(at, {7, 8, 12, 13})) return techniqueBox(a, at);
  if (isOneOf(ht, {14, 15, 16})) return reactionBox(a, ht);
  if ((at >= 14 && at <= 34) || isOneOf(at, {-28, -30, -31})) {
    if (techniqueBox(a, at)) return true;
  }
  // 8. Objects and scenery.
  if (std::abs(at) < 100 || std::abs(at) > 299) {
    objectBox(a, o);
    return true;
  }
  // 9-10. The techniques, with the three boxes worked out from the owner.
  if (at == 200) {
    AttackSetBox(a, o.count <= 50 ? AttackBoxRow{13, 0, 11, 10, 8, 33} : AttackBoxRow{-5, 0, 8, 13, 8, 24});
    return true;
  }
  if (at == 110) {
    AttackSetBox(a, {std::fabs(o.targetX - o.x) * 0.5 - 44, 8, 8, 6, 16, 22});
    return true;
  }
  if (at == 150) {
    AttackSetBox(a, o.skillKungFu ? AttackBoxRow{11, -4, 13, 12, 8, 21} : AttackBoxRow{13, 0, 11, 10, 8, 21});
    return true;
  }
  if ((at >= 200 && at <= 299) || (std::abs(at) >= 100 && std::abs(at) <= 199) || at == -257)
    return techniqueBox(a, at);
  return false;
}

}  // namespace

AttackStatus::AttackStatus(Status* o, int attack, int hit, int kind)
    : owner(o), attackType(attack), hitType(hit), charaType(kind) {
  // A key no rule covers keeps the empty box: it hits nothing and is no throw.
  if (owner) buildBox(*this);
}

AttackBox CombineBox(const AttackStatus& a, const WeaponStatus& w) {
  AttackBox b;
  b.offsetX = a.offsetX + w.offsetX + w.reach;
  b.offsetY = a.offsetY + w.offsetY;
  b.offsetZ = a.offsetZ + w.offsetZ;
  b.frontHalfWidth = a.frontHalfWidth + w.reach;
  b.backHalfWidth = a.backHalfWidth;
  b.halfY = a.halfY + w.halfY;
  b.halfZ = a.halfZ + w.halfZ;
  return b;
}
