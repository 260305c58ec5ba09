// The attack power of a blow: one table of basic moves, thrown bodies, the techniques and
// the objects thrown by them. The first row the owner matches gives the power.
#include <iterator>

#include "chara/status.h"
#include "platform/random.h"
#include "sphere/hit_damage.h"

namespace HitDamage {
namespace {
using In = PowerInput;
using K = RowKey;

// The mirrored leap of technique 71: strong in its first pass, weak while it turns.
double leapPower(const In& i) {
  // The owner's count picks one of three powers: 17 to 26, then 27 to 46 together with 57 to 66,
  // then all other values, which take in 0 to 16, 47 to 56 and anything above 66. The windows do
  // not overlap, so a changed bound moves counts from one power to another. The row for 171 uses
  // the same 17 to 26 window for its full punch; keep the two in step if the timing of the move
  // changes.
  int n = i.o.count;
  // The swing power scales the whole blend, punch included. With punch 50, weapon 50 and a swing
  // power of 1, this gives 35 + 10 = 45.
  double swing = (i.o.punch * 0.7 + i.o.weapon * 0.2) * i.sw;
  // Both ends count as strong. The 45 of the example becomes 36 here.
  if (n >= 17 && n <= 26) return swing * 0.8;
  // These two windows leave out the weapon stat and the swing power, so a better weapon changes
  // nothing here: punch 50 gives 20 whatever is held.
  if ((n >= 27 && n <= 46) || (n >= 57 && n <= 66)) return i.o.punch * 0.4;
  // The two factors make 0.32 of the swing, so 45 falls to about 14.4. This is also the result
  // before the strong window opens, not just after it.
  return swing * 0.4 * 0.8;
}

// Order is part of the rules, since the search stops at the first match. An owner with attack type
// 1 and hit type 13 gets the punch row, because that row stands above the hit row. The Bursting
// row has no values and takes any owner whose objectMark is set, so the rows below it serve only
// owners without that mark. Attack and hit numbers are separate sets: 24 is one move under Attack
// and another thing under WeaponHit. Signs count too, so 31 and -31 need a row each, while 104 and
// -104 share one.
const PowerRow kRows[] = {
    {K::Attack, [](const In& i) -> double { return i.o.punch; }, 1},
    {K::Attack, [](const In& i) -> double { return i.o.kick; }, 2, 27},
    {K::Attack, [](const In& i) { return i.o.punch * 1.5; }, 3},
    {K::Attack, [](const In& i) { return i.o.kick * 1.5; }, 4},
    {K::Attack, [](const In& i) { return i.o.weapon * i.sw; }, 5},
    {K::Hit, [](const In& i) { return i.c[StatThrow] * i.th * 1.5; }, 13, 10, 20},
    {K::Attack, [](const In& i) { return i.o.weapon * i.sw * 0.7; }, 7, 8},
    {K::Hit, [](const In& i) { return i.c[StatThrow] * i.th * 1.2; }, 14},
    {K::Hit, [](const In& i) { return i.c[StatThrow] * i.th * 1.5; }, 15},
    {K::Hit, [](const In& i) { return i.c[StatWeapon] * i.th * 1.5; }, 16},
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
    {K::Hit, [](const In& i) { return (i.o.speed * 0.5 + i.c[StatThrow] * 0.5) * i.th; }, 62},
    {K::Hit, [](const In&) -> double { return 70 + plat::RandBelow(40); }, 70, 72},
    {K::Bursting, [](const In& i) { return (i.c[StatThrow] + 64) * (i.o.thrownBomber ? 1.5 : 1.0); }},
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
    {K::WeaponHit, [](const In& i) { return i.c[StatThrow] * i.th * 2.4; }, 24},
    {K::Attack, [](const In& i) { return i.o.punch * 0.2 + i.o.kick * 0.2 + i.o.defense * 0.2; }, 111},
    {K::Attack, [](const In& i) { return i.o.punch * 0.8 + i.o.defense * 0.8; }, 112},
    {K::Hit, [](const In& i) { return i.c[StatThrow] * i.th * 2.4; }, 44},
    {K::Attack, [](const In& i) { return i.o.punch * 0.8 + i.o.toughness * 0.8; }, 114},
    {K::Attack,
     [](const In& i) {
       // Unlike the row for 114, this one adds the owner's weaponThrow. With punch 50, weaponThrow
       // 40 and toughness 30 the sum is 40 + 32 + 24 = 96.
       double p = i.o.punch * 0.8 + i.o.weaponThrow * 0.8 + i.o.toughness * 0.8;
       // takeStatus may be null, and then the owner's own stats stand alone. If it is set, that
       // fighter's toughness adds to the blow: toughness 20 lifts the 96 of the example to 112.
       return i.o.takeStatus ? p + i.o.takeStatus->toughness * 0.8 : p;
     },
     -114},
    {K::Attack, [](const In& i) { return i.o.count > 8 ? i.o.punch * 0.6 : i.o.punch; }, 115},
    {K::Attack,
     [](const In& i) {
       // The row for 115 uses the bare punch; here a fifth of the blend comes from the weapon
       // stat, and the swing power scales both parts. Punch 50, weapon 50 and swing power 1 give
       // 50.
       double p = (i.o.punch * 0.8 + i.o.weapon * 0.2) * i.sw;
       // The full power holds up to and including count 8. From 9 on the example's 50 drops to 30,
       // the same cut that the rows for 115 and 116 make.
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
       // The less spirit is left, the harder the blow. With spiritMax 100, full spirit gives 360 -
       // 240 = 120, half spirit gives 240, and an empty gauge gives 360.
       double p = i.o.spiritMax * 3.6 - i.o.spirit * 2.4;
       // The difference reaches 0 once spirit is one and a half times spiritMax, and also when
       // both are 0. The floor keeps a negative number out of Modify and Formula, where it could
       // become the base of a fractional power. A positive result below 1 is left as it is.
       return p > 0 ? p : 1.0;
     },
     123},
    {K::Hit,
     [](const In& i) { return (i.c[StatWeapon] * 0.3 + i.c[StatThrow] * 0.3 + i.o.spiritMax * 0.2) * i.th * 1.8; }, 41},
    {K::Attack, [](const In& i) { return i.o.punch * 0.7 + i.o.toughness * 0.5; }, 125},
    {K::Attack, [](const In& i) { return i.o.kick * 1.4 + i.o.spring * 0.5; }, 126},
    {K::Attack, [](const In& i) { return i.o.punch * 1.4 + i.o.spring * 0.5; }, 127},
    {K::Attack, [](const In& i) { return (i.o.punch * 1.1 + i.o.weapon * 0.3 + i.o.spring * 0.5) * i.th * 0.8; }, -127},
    {K::Attack, [](const In& i) { return i.o.punch + i.o.weapon * 0.7; }, 128},
    {K::Attack, [](const In& i) { return i.o.kick * 1.2 + i.o.spring * 0.7; }, 129},
    {K::Attack, [](const In& i) { return i.o.punch * 1.2 + i.o.spring * 0.7; }, 130},
    {K::Attack, [](const In& i) { return (i.o.punch * 0.9 + i.o.weapon * 0.2 + i.o.spring * 0.6) * i.th * 0.8; }, -130},
    {K::WeaponHit, [](const In& i) { return i.c[StatThrow] * i.th * 2.0; }, 26},
    {K::Attack, [](const In& i) { return (i.o.weapon * 1.2 + i.o.speed * 0.3) * i.sw; }, 131},
    {K::Attack, [](const In& i) { return i.o.toughness * 1.4 + i.o.defense * 0.8; }, 132},
    {K::Attack, [](const In& i) { return i.o.weapon * i.sw * 0.8; }, 133},
    {K::Attack, [](const In& i) { return i.o.weapon + i.o.weaponThrow * 1.2; }, -133},
    {K::Attack, [](const In& i) { return i.o.punch * 0.4 + i.o.weapon * 0.2; }, 134},
    {K::Attack, [](const In& i) { return i.o.chargePower; }, 136},
    {K::Attack, [](const In& i) { return i.o.chargePower * 0.9 * i.th * 0.8; }, -136},
    {K::WeaponHit, [](const In& i) { return i.c[StatThrow] * i.th * 2.2; }, 23},
    {K::Attack, [](const In& i) { return i.o.punch * 0.7 + i.o.kick * 0.7; }, 138},
    {K::Attack, [](const In& i) { return i.o.chargePower; }, 139},
    {K::Attack, [](const In& i) { return i.o.chargePower * 0.9 * i.th * 0.8; }, -139},
    {K::Attack, [](const In& i) { return i.o.kick * 1.3 + i.o.spring * 0.6; }, 140},
    {K::Attack, [](const In& i) { return i.o.weapon * i.sw * 0.7; }, 141},
    {K::Attack, [](const In& i) { return (i.o.weapon + i.o.spiritMax * 0.5) * i.sw * 1.2; }, 142},
    {K::Hit, [](const In& i) { return i.c[StatThrow] * i.th * 1.5; }, 34},
    {K::Attack, [](const In& i) { return i.o.weapon * 2 * i.o.fallSpeed * (1.0 / 7); }, 145},
    {K::Attack, [](const In& i) { return i.o.punch * 0.9 + i.o.weapon * 0.6; }, 146},
    {K::Attack, [](const In& i) { return i.o.punch * 1.2 + (i.o.lifeMax / 2) * 0.5; }, 147},
    {K::Attack, [](const In& i) { return i.o.kick * 1.2 + (i.o.lifeMax / 2) * 0.5; }, 148},
    {K::Attack, [](const In& i) { return i.o.kick * 0.5 + i.o.toughness * 1.2; }, 149},
    {K::Attack, [](const In& i) { return i.o.kick * 1.2 + i.o.toughness * 0.5; }, 150},
    {K::Attack, [](const In& i) { return i.o.punch * 1.8; }, 152},
    {K::Attack, [](const In& i) { return i.o.weapon * 1.2 + i.o.spring; }, 153},
    {K::Attack, [](const In& i) { return i.o.punch * 1.5; }, 154},
    {K::Attack, [](const In& i) { return (i.o.punch * 0.8 + i.o.weapon * 0.2) * i.sw * 1.4 * 0.8; }, -154},
    {K::Attack, [](const In& i) -> double { return i.o.kick; }, 155},
    {K::Attack, [](const In& i) { return i.o.kick * 1.2 + i.o.speed * 0.5; }, 156},
    {K::Attack, [](const In& i) { return i.o.toughness * 1.2 + i.o.defense * 0.5; }, 157},
    {K::Attack, [](const In& i) { return (i.o.weapon * 0.5 + i.o.defense * 0.5) * i.sw * 0.4; }, 158},
    {K::Attack, [](const In& i) { return i.o.punch * 0.5 + i.o.kick * 0.5 + i.o.spiritMax * 0.25; }, 159},
    {K::Attack, [](const In& i) { return i.o.punch * 0.9 + i.o.defense * 0.6; }, 160},
    {K::Attack, [](const In& i) { return (i.o.punch * 0.7 + i.o.weapon * 0.1 + i.o.defense * 0.5) * i.th * 0.8; },
     -160},
    {K::Hit, [](const In& i) { return (i.c[StatKick] + i.c[StatThrow] * 0.5 + i.c[StatStamina] * 0.4) * i.th; }, 51},
    {K::WeaponHit, [](const In& i) { return (i.c[StatKick] * 1.2 + i.c[StatThrow] * 1.4) * i.th; }, 27},
    {K::WeaponHit, [](const In& i) { return (i.c[StatKick] * 1.2 + i.c[StatThrow] * 1.2) * i.th; }, 29},
    {K::WeaponHit, [](const In& i) { return (i.c[StatKick] + i.c[StatThrow] * 1.6) * i.th; }, 39},
    {K::Attack, [](const In& i) { return (i.o.weapon * 1.2 + i.o.spirit * 0.3) * i.sw; }, 165},
    {K::Hit, [](const In& i) { return (i.c[StatThrow] * 0.8 + i.c[StatWeapon] * 0.2) * i.th * 2.3; }, 50},
    {K::Created, [](const In& i) { return (i.o.weapon * 0.7 + i.o.spiritMax * 0.5) * i.sw * 0.4; }, 167},
    {K::Attack, [](const In& i) { return i.o.speed * 0.6 + i.o.weaponThrow * 1.1; }, 168},
    {K::Hit, [](const In& i) { return (i.c[StatSpeed] * 0.5 + i.c[StatThrow]) * i.th; }, 43},
    {K::Attack, [](const In& i) { return i.o.speed * 0.6 + i.o.defense * 0.6; }, 169},
    {K::Hit, [](const In& i) { return (i.c[StatThrow] * 0.5 + i.c[StatSpeed] * 0.5 + i.c[StatDefence] * 0.5) * i.th; },
     45},
    {K::Attack, [](const In& i) { return i.o.spirit * 0.3 + i.o.life * 0.3 + i.o.spiritMax * 0.3 + i.o.lifeMax * 0.3; },
     170},
    {K::Attack, [](const In& i) { return i.o.count >= 17 && i.o.count <= 26 ? i.o.punch : i.o.punch * 0.4; }, 171},
    {K::Attack, leapPower, -171},
    {K::Attack, [](const In& i) { return i.o.weapon * i.sw * 0.6; }, 172},
    {K::Attack, [](const In& i) { return i.o.punch * 0.6 + i.o.toughness * 0.6; }, 173},
    {K::Attack, [](const In& i) { return i.o.punch * 0.9 + i.o.kick * 0.7; }, 174},
    {K::Attack, [](const In& i) { return i.o.punch * 1.2 + i.o.spring * 0.3; }, 175},
    {K::Attack, [](const In& i) { return i.o.spirit * 0.6 + i.o.spiritMax * 0.5; }, 177},
    {K::Attack, [](const In& i) { return i.o.punch * 1.6; }, 178},
    {K::Attack, [](const In& i) { return i.o.kick * 0.8 + i.o.weaponThrow * 0.9; }, 179},
    {K::Hit, [](const In& i) { return (i.c[StatKick] * 0.7 + i.c[StatThrow] * 0.8) * i.th; }, 36},
    {K::Attack, [](const In& i) { return (i.o.weapon + i.o.toughness * 0.6) * i.sw; }, 180},
    {K::Attack, [](const In& i) { return i.o.punch * 0.5 + i.o.weapon * 0.2; }, 181},
    {K::Attack, [](const In& i) { return i.o.punch + i.o.spirit * 0.2 + i.o.spiritMax * 0.3; }, 182},
    {K::WeaponHit, [](const In& i) { return (i.c[StatThrow] * 1.8 + i.c[StatSpirit] * 0.4) * i.th; }, 28},
    {K::Attack, [](const In& i) { return i.o.toughness + i.o.spirit * 0.2 + i.o.spiritMax * 0.3; }, 184},
    {K::Attack, [](const In& i) { return i.o.punch * 0.3 + i.o.weaponThrow * 1.5; }, 185},
    {K::Hit, [](const In& i) { return (i.c[StatPunch] * 0.2 + i.c[StatThrow] * 1.3) * i.th; }, 38},
    {K::Attack, [](const In& i) { return i.o.kick + i.o.defense * 0.7; }, 186},
    {K::Attack, [](const In& i) { return i.o.weapon * i.sw * 1.4; }, 187},
    {K::Attack, [](const In& i) { return (i.o.weapon * 0.7 + i.o.toughness * 0.3) * i.sw * 1.6; }, 188},
    {K::Hit, [](const In& i) { return (i.c[StatThrow] * 0.8 + i.c[StatStamina] * 0.1) * i.th * 2.4; }, 46},
    {K::Hit, [](const In& i) { return (i.c[StatThrow] * 0.8 + i.c[StatDefence] * 0.1) * i.th * 2.2; }, 47},
    {K::Hit, [](const In& i) { return i.c[StatThrow] * i.th * 2.6; }, 42},
    {K::Hit, [](const In& i) { return (i.c[StatThrow] * 1.2 + i.c[StatSpirit] * 0.5) * i.th; }, 49},
    {K::Attack, [](const In& i) { return (i.o.kick * 0.7 + i.o.defense) * i.o.fallSpeed * 0.125; }, 193},
    {K::Attack, [](const In& i) { return (i.o.weapon * 0.7 + i.o.lifeMax * 0.5) * i.o.fallSpeed * 0.125; }, 194},
    {K::Attack, [](const In& i) { return i.o.kick * 1.5; }, 195},
    {K::Hit, [](const In& i) { return i.c[StatThrow] * i.th * 2.0; }, 53},
    {K::Hit, [](const In& i) { return (i.c[StatThrow] * 0.8 + i.c[StatWeapon] * 0.2) * i.th * 2.8; }, 52},
    {K::Attack, [](const In& i) { return i.o.defense * 0.8 + i.o.spiritMax * 0.4; }, 198},
    {K::Hit, [](const In& i) { return (i.c[StatThrow] * 0.8 + i.c[StatPunch] * 0.2) * i.th * 2.1; }, 54},
    {K::Attack, [](const In& i) { return i.o.count > 50 ? i.o.kick * 1.2 : i.o.kick * 1.6 + i.o.spiritMax * 0.3; },
     200},
    {K::Attack, [](const In& i) { return (i.o.weapon + i.o.speed * 0.7) * i.sw; }, 201},
    {K::Hit, [](const In& i) { return (i.c[StatKick] * 1.3 + i.c[StatThrow] * 1.3) * i.th; }, 79},
    {K::Hit, [](const In& i) { return (i.c[StatKick] + i.c[StatThrow] * 0.7 + i.c[StatToughness] * 0.8) * i.th; }, 80},
    {K::Hit, [](const In& i) { return (i.c[StatKick] * 0.9 + i.c[StatThrow] * 0.9 + i.c[StatWeapon] * 0.8) * i.th; },
     81},
    {K::Hit, [](const In& i) { return (i.c[StatKick] * 0.8 + i.c[StatThrow] * 0.8 + i.c[StatSpring] * 0.9) * i.th; },
     82},
    {K::Attack, [](const In& i) { return i.o.weapon * 1.5 * i.sw; }, 206},
    {K::Hit, [](const In& i) { return i.c[StatThrow] * i.th * 2.2; }, 84},
    {K::Hit, [](const In& i) { return (i.c[StatThrow] * 0.8 + i.c[StatSpring] * 0.2) * i.th * 2.4; }, 55},
    {K::Hit, [](const In& i) { return (i.c[StatThrow] * 0.8 + i.c[StatSpeed] * 0.2) * i.th * 2.2; }, 56},
    {K::Hit, [](const In& i) { return (i.c[StatThrow] * 0.8 + i.c[StatSpirit] * 0.1) * i.th * 2.4; }, 58},
    {K::Hit, [](const In& i) { return (i.c[StatThrow] * 0.8 + i.c[StatPunch] * 0.2) * i.th * 2.2; }, 59},
    {K::Hit, [](const In& i) { return (i.c[StatThrow] * 0.8 + i.c[StatToughness] * 0.2) * i.th * 2.4; }, 60},
    {K::Hit, [](const In& i) { return (i.c[StatThrow] * 0.2 + i.c[StatSpirit] * 0.4) * i.th * 2.2; }, 66},
    {K::Hit, [](const In& i) { return i.c[StatSpirit] * i.th * 0.2; }, 68},
    {K::Hit, [](const In& i) { return (i.c[StatThrow] * 0.6 + i.c[StatSpirit] * 0.2) * i.th * 2.6; }, 73},
    {K::Hit, [](const In& i) { return (i.c[StatThrow] * 0.5 + i.c[StatKick] * 0.5) * i.th * 1.5; }, 74},
    {K::Attack, [](const In& i) { return i.o.weapon + i.o.speed * 0.8; }, 252},
    {K::Hit, [](const In& i) { return i.c[StatThrow] * i.th * 1.8; }, 77},
    {K::Hit, [](const In& i) { return (i.c[StatThrow] * 0.8 + i.c[StatDefence] * 0.2) * i.th * 2.0; }, 78},
    {K::Attack, [](const In& i) { return (i.o.weapon + i.o.weaponThrow) * i.sw; }, 255},
    {K::Attack, [](const In& i) { return i.o.punch * 1.1 + i.o.weapon * 0.8; }, 256},
    {K::Attack, [](const In& i) { return i.o.weapon * 0.1 + i.o.weaponThrow * 0.4; }, -257},
    {K::Hit, [](const In& i) { return (i.c[StatWeapon] * 0.2 + i.c[StatThrow] * 0.8) * i.th * 1.5; }, 83},
    {K::Attack, [](const In& i) { return i.o.weaponThrow * 0.8 + i.o.defense * 0.6; }, 208},
    {K::Attack, [](const In& i) { return i.o.toughness * 1.7; }, 209},
};
}  // namespace

// Walks the rows from the top and calls the power function of the matching row alone. That matters
// because some rows draw a random number or read the carrier's stats: a row passed over does
// neither. The in.c array must therefore be valid whenever a matching row reads it, as most of the
// Hit and WeaponHit rows and the Bursting row do.
bool FirstRowPower(const PowerRow* rows, int count, const PowerInput& in, double& power) {
  // A count of 0 or less skips the loop and reports no match.
  for (int r = 0; r < count; ++r) {
    const PowerRow& row = rows[r];
    // Each key that reaches the comparison below sets v first, so this 0 is never compared itself.
    // An attack type of 0 can still arrive there, and no row of kRows lists 0, so such an owner is
    // matched by its hit type, its mark or the created type.
    short v = 0;
    switch (row.key) {
      case RowKey::Attack: v = in.o.attackType; break;
      case RowKey::Hit: v = in.o.hitType; break;
      // Same field as Hit, but open only to owners with a charaType of 2 or more. With hit type 24
      // and charaType 1 the row is passed over, and the search goes on below.
      case RowKey::WeaponHit:
        // Inside the switch, continue moves on to the next row of the loop, while break only
        // leaves the switch and leads to the comparison.
        if (in.o.charaType <= 1) continue;
        v = in.o.hitType;
        break;
      // This key compares no value: the mark alone decides. It has to return from here, because
      // its three value slots hold NoRowValue and the comparison below would turn the row down.
      case RowKey::Bursting:
        if (!in.o.objectMark) continue;
        power = row.power(in);
        return true;
      // This type comes from the hit box, not from the owner's present state, so the row can match
      // after the owner's attackType has changed, provided no earlier row matches first. The cast
      // brings the int to the width of the row values; a number outside the range of short would
      // not keep its value.
      case RowKey::Created: v = static_cast<short>(in.createdAttackType); break;
    }
    // Unused slots hold -32768, so that number must stay free: an attack or hit type equal to it
    // would match the first row of its key with an empty slot.
    if (v != row.v0 && v != row.v1 && v != row.v2) continue;
    power = row.power(in);
    return true;
  }
  // The caller's power is left untouched here, so it must have its own value ready for the case of
  // no match.
  return false;
}

// ComputeDamage calls this before its dodge and guard checks, so a row that rolls, such as the one
// for hit types 70 and 72, uses up a random number even when the blow then does nothing.
double AttackPower(const PowerInput& in) {
  double power = 0;
  // The count is taken from the array itself, so a new row needs no other change. A matched row
  // may also give 0, as 108 does up to count 18, so a 0 from this method does not prove that no
  // row matched; only the bool of FirstRowPower tells the two apart.
  if (FirstRowPower(kRows, static_cast<int>(std::size(kRows)), in, power)) return power;
  // An unmatched blow is not a harmless one. Modify adds 1 before its factors, and Formula never
  // returns less than 1, so a hit that lands still costs the target something.
  return 0;
}
}  // namespace HitDamage
