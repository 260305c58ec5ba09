// The attack power of a blow, first half of the table: basic moves, thrown bodies and the
// techniques up to the charge punches. The first row the owner matches gives the power.
#include <iterator>

#include "chara/status.h"
#include "platform/random.h"
#include "sphere/hit_damage.h"

namespace HitDamage {
namespace {
using In = PowerInput;
using K = RowKey;

const PowerRow kRows[] = {
    {K::Attack, [](const In& i) -> double { return i.o.punch; }, 1},
    {K::Attack, [](const In& i) -> double { return i.o.kick; }, 2, 27},
    {K::Attack, [](const In& i) { return i.o.punch * 1.5; }, 3},
    {K::Attack, [](const In& i) { return i.o.kick * 1.5; }, 4},
    {K::Attack, [](const In& i) { return i.o.weapon * i.sw; }, 5},
    {K::Hit, [](const In& i) { return i.c[CThrow] * i.th * 1.5; }, 13, 10, 20},
    {K::Attack, [](const In& i) { return i.o.weapon * i.sw * 0.7; }, 7, 8},
    {K::Hit, [](const In& i) { return i.c[CThrow] * i.th * 1.2; }, 14},
    {K::Hit, [](const In& i) { return i.c[CThrow] * i.th * 1.5; }, 15},
    {K::Hit, [](const In& i) { return i.c[CWeapon] * i.th * 1.5; }, 16},
    {K::Attack, [](const In& i) { return i.o.punch * 0.9; }, 14},
    {K::Attack, [](const In& i) { return i.o.weapon * 0.9; }, 15},
    {K::Attack, [](const In& i) { return i.o.punch * 1.2; }, 16},
    {K::Attack, [](const In& i) { return i.o.kick * 0.5 + i.o.spring * 0.5; }, 17},
    {K::Hit, [](const In& i) { return i.o.damage * i.th * 1.5; }, 19},
    {K::Attack, [](const In& i) { return i.o.weapon * i.sw * 1.5; }, 18},
    {K::Attack, [](const In& i) -> double { return i.o.loadWeight; }, 19, 20},
    {K::Attack, [](const In& i) { return (i.o.punch * 0.8 + i.o.weapon * 0.2) * i.sw; }, 24},
    {K::Attack, [](const In& i) { return (i.o.punch * 0.8 + i.o.weapon * 0.2) * i.sw * 1.5; }, 25},
    {K::Attack, [](const In& i) { return (i.o.weapon * 0.2 + i.o.weaponThrow * 0.8) * i.th; }, 28},
    {K::Attack, [](const In& i) { return (i.o.weapon * 0.2 + i.o.weaponThrow * 0.8) * 1.5; }, -28},
    {K::Attack, [](const In& i) { return i.o.punch * 1.5; }, 31},
    {K::Attack, [](const In& i) { return (i.o.punch * 1.2 + i.o.weapon * 0.3) * i.sw; }, -31},
    {K::Attack, [](const In& i) { return i.o.punch * 0.5 + i.o.speed * 0.5; }, 32, 33, 34},
    {K::Hit, [](const In& i) { return (i.o.speed * 0.5 + i.c[CThrow] * 0.5) * i.th; }, 62},
    {K::Hit, [](const In&) -> double { return 70 + plat::RandBelow(40); }, 70, 72},
    {K::Bursting, [](const In& i) { return (i.c[CThrow] + 64) * (i.o.thrownBomber ? 1.5 : 1.0); }},
    {K::Attack, [](const In& i) { return i.o.punch * 0.6; }, 100},
    {K::Attack, [](const In& i) { return (i.o.punch * 0.8 + i.o.weapon * 0.2) * i.sw * 0.6; }, -100},
    {K::Attack, [](const In& i) { return i.o.kick * 0.6; }, 101},
    {K::Attack, [](const In& i) { return i.o.weapon * i.sw * 0.5; }, 102},
    {K::Attack, [](const In& i) { return i.o.weapon * 0.9 * 0.6; }, 103},
    {K::Attack, [](const In& i) { return i.o.weapon * i.sw * 0.7 * 0.6; }, 104, -104},
    {K::Attack, [](const In& i) { return (i.o.kick * 0.5 + i.o.spring * 0.5) * 0.8; }, 105},
    {K::Attack, [](const In& i) { return i.o.toughness + i.o.spring * 0.5; }, 106},
    {K::Attack, [](const In& i) { return i.o.speed * 1.2 + i.o.defense * 0.5; }, 107},
    {K::Attack, [](const In& i) { return i.o.count > 18 ? i.o.defense * 0.6 : 0.0; }, 108, -108},
    {K::Attack, [](const In& i) { return i.o.kick * 1.2 + i.o.spring * 0.6; }, 109},
    {K::WeaponHit, [](const In& i) { return i.c[CThrow] * i.th * 2.4; }, 24},
    {K::Attack, [](const In& i) { return i.o.punch * 0.2 + i.o.kick * 0.2 + i.o.defense * 0.2; }, 111},
    {K::Attack, [](const In& i) { return i.o.punch * 0.8 + i.o.defense * 0.8; }, 112},
    {K::Hit, [](const In& i) { return i.c[CThrow] * i.th * 2.4; }, 44},
    {K::Attack, [](const In& i) { return i.o.punch * 0.8 + i.o.toughness * 0.8; }, 114},
    {K::Attack,
     [](const In& i) {
       double p = i.o.punch * 0.8 + i.o.weaponThrow * 0.8 + i.o.toughness * 0.8;
       return i.o.takeStatus ? p + i.o.takeStatus->toughness * 0.8 : p;
     },
     -114},
    {K::Attack, [](const In& i) { return i.o.count > 8 ? i.o.punch * 0.6 : i.o.punch; }, 115},
    {K::Attack,
     [](const In& i) {
       double p = (i.o.punch * 0.8 + i.o.weapon * 0.2) * i.sw;
       return i.o.count > 8 ? p * 0.6 : p;
     },
     -115},
    {K::Attack, [](const In& i) { return i.o.count > 8 ? i.o.kick * 0.6 : i.o.kick; }, 116},
    {K::Attack, [](const In& i) { return i.o.toughness * 0.8 + i.o.spring * 0.2; }, 117},
    {K::Attack, [](const In& i) { return i.o.punch * 0.3 + i.o.life * 0.1; }, 118},
    {K::Attack, [](const In& i) { return i.o.weapon * i.sw * 0.6; }, 119},
    {K::Attack, [](const In& i) { return i.o.toughness * 1.4 + i.o.defense * 0.7; }, 120},
    {K::Attack, [](const In& i) { return i.o.kick * 0.3; }, 121},
    {K::Attack,
     [](const In& i) {
       double p = i.o.spiritMax * 3.6 - i.o.spirit * 2.4;
       return p > 0 ? p : 1.0;
     },
     123},
    {K::Hit, [](const In& i) { return (i.c[CWeapon] * 0.3 + i.c[CThrow] * 0.3 + i.o.spiritMax * 0.2) * i.th * 1.8; },
     41},
    {K::Attack, [](const In& i) { return i.o.punch * 0.7 + i.o.toughness * 0.5; }, 125},
    {K::Attack, [](const In& i) { return i.o.kick * 1.4 + i.o.spring * 0.5; }, 126},
    {K::Attack, [](const In& i) { return i.o.punch * 1.4 + i.o.spring * 0.5; }, 127},
    {K::Attack, [](const In& i) { return (i.o.punch * 1.1 + i.o.weapon * 0.3 + i.o.spring * 0.5) * i.th * 0.8; }, -127},
    {K::Attack, [](const In& i) { return i.o.punch + i.o.weapon * 0.7; }, 128},
    {K::Attack, [](const In& i) { return i.o.kick * 1.2 + i.o.spring * 0.7; }, 129},
    {K::Attack, [](const In& i) { return i.o.punch * 1.2 + i.o.spring * 0.7; }, 130},
    {K::Attack, [](const In& i) { return (i.o.punch * 0.9 + i.o.weapon * 0.2 + i.o.spring * 0.6) * i.th * 0.8; }, -130},
    {K::WeaponHit, [](const In& i) { return i.c[CThrow] * i.th * 2.0; }, 26},
    {K::Attack, [](const In& i) { return (i.o.weapon * 1.2 + i.o.speed * 0.3) * i.sw; }, 131},
    {K::Attack, [](const In& i) { return i.o.toughness * 1.4 + i.o.defense * 0.8; }, 132},
    {K::Attack, [](const In& i) { return i.o.weapon * i.sw * 0.8; }, 133},
    {K::Attack, [](const In& i) { return i.o.weapon + i.o.weaponThrow * 1.2; }, -133},
    {K::Attack, [](const In& i) { return i.o.punch * 0.4 + i.o.weapon * 0.2; }, 134},
    {K::Attack, [](const In& i) { return i.o.chargePower; }, 136},
    {K::Attack, [](const In& i) { return i.o.chargePower * 0.9 * i.th * 0.8; }, -136},
    {K::WeaponHit, [](const In& i) { return i.c[CThrow] * i.th * 2.2; }, 23},
    {K::Attack, [](const In& i) { return i.o.punch * 0.7 + i.o.kick * 0.7; }, 138},
    {K::Attack, [](const In& i) { return i.o.chargePower; }, 139},
    {K::Attack, [](const In& i) { return i.o.chargePower * 0.9 * i.th * 0.8; }, -139},
};
}  // namespace

bool FirstRowPower(const PowerRow* rows, int count, const PowerInput& in, double& power) {
  for (int r = 0; r < count; ++r) {
    const PowerRow& row = rows[r];
    short v = 0;
    switch (row.key) {
      case RowKey::Attack: v = in.o.attackType; break;
      case RowKey::Hit: v = in.o.hitType; break;
      case RowKey::WeaponHit:
        if (in.o.charaType <= 1) continue;
        v = in.o.hitType;
        break;
      case RowKey::Bursting:
        if (!in.o.objectMark) continue;
        power = row.power(in);
        return true;
      case RowKey::Created: v = static_cast<short>(in.createdAttackType); break;
    }
    if (v != row.v0 && v != row.v1 && v != row.v2) continue;
    power = row.power(in);
    return true;
  }
  return false;
}

double AttackPower(const PowerInput& in) {
  double power = 0;
  if (FirstRowPower(kRows, static_cast<int>(std::size(kRows)), in, power)) return power;
  if (LateAttackPower(in, power)) return power;
  return 0;
}
}  // namespace HitDamage
