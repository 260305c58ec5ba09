// The damage of one landed hit: the attack power, whether the target dodges, guards or
// stands immune, and what the blow does to it.
#include "sphere/hit_damage.h"

#include <cstddef>
#include <initializer_list>

#include "chara/real_convert.h"
#include "chara/status.h"
#include "platform/random.h"
#include "sphere/attack_records.h"
#include "sphere/hit_sphere.h"

using HitDamage::AnyOf;

namespace {
constexpr std::size_t kSureBoost = 8;
constexpr unsigned char kDodgeSparkFrames = 30;
constexpr int kStoneGuard = 151;

// A guard stance that faces the blow.
bool guardsFacing(const Status& t, std::initializer_list<int> stances) {
  return AnyOf(t.attackType, stances) && t.hitDirection == t.facing;
}
}  // namespace

namespace HitDamage {
bool AnyOf(int v, std::initializer_list<int> list) {
  for (int x : list) {
    if (v == x) return true;
  }
  return false;
}

bool SureBoost(const Status& s) { return s.boostActive.size() > kSureBoost && s.boostActive[kSureBoost]; }
}  // namespace HitDamage

void HitSphere::ComputeDamage(Status* target) {
  if (!owner || !target) return;
  Status& o = *owner;
  Status& t = *target;
  // 1-3. The power of the blow, its modifiers and the balance formula.
  double sw = weaponStatus ? weaponStatus->swingPower : 1.0;
  double th = weaponStatus ? weaponStatus->throwPower : 1.0;
  HitDamage::PowerInput in{o, o.throwerStats, sw, th, createdAttackType};
  double power = HitDamage::AttackPower(in);
  power = HitDamage::Modify(power, o, t);
  power = HitDamage::Formula(power, o, t);
  attackPower = power;
  // 4. めがみすきる dodges one blow in eight; けずりすきる shaves a guard even so.
  bool dodged = false;
  if (t.skillGoddess) {
    int roll = plat::RandBelow(8);
    if (HitDamage::SureBoost(t)) roll = 0;
    dodged = roll == 0;
  }
  if (o.skillShave && guardsFacing(t, {10, 11, 108, -108, 144, -144}) && t.life > 0) t.life = ClampShort(t.life - 1);
  if (dodged) {
    t.effectCount = kDodgeSparkFrames;
    return;
  }
  if (t.attackType == kStoneGuard || t.attackType == -kStoneGuard || o.attackType == AttackTechniqueBase + 157) return;
  if (AnyOf(o.backKind, {3, 4, 5})) return;
  if (guardsFacing(t, {10, 11, 108, -108, 144, -144, -153, -208})) return;
  t.damage = power;
  HitDamage::ApplyLanded(o, t, power);
}
