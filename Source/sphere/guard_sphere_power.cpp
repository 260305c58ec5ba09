// The raw strength of a threat: one rule per attack (or flight reaction) of the owner.
#include <cmath>

#include "chara/status.h"
#include "sphere/guard_sphere.h"

namespace {
// The stats a rule reads, for the owner and for whoever carries or threw it.
struct Stats {
  // Doubles throughout, so a rule that wants whole numbers must cut them itself: the rules for
  // attacks 147 and 148 halve lifeMax and truncate, turning 101 into 50.5 and then 50, worth 20
  // after the factor 0.4. The zero defaults matter as well, because carrierStats fills only the
  // first ten fields and leaves life, damage and chargePower at 0.
  double punch = 0, kick = 0, weapon = 0, weaponThrow = 0, speed = 0, spring = 0, defense = 0, toughness = 0,
         spiritMax = 0, lifeMax = 0, life = 0, damage = 0, chargePower = 0;
};

// Takes a snapshot of the owner's stats at the moment of the call and keeps no link to the record,
// so a later change to the owner does not reach a value already worked out. All thirteen fields
// are filled here. A stat added to Stats must be copied here too, or every rule reading it from
// the owner quietly sees 0.
Stats ownStats(const Status& o) {
  Stats s;
  s.punch = o.punch;
  s.kick = o.kick;
  // Several negative attack types differ from their positive twin by mixing this stat in. Attack
  // 100 is worth punch alone, while -100 is weapon * 0.2 + punch * 0.8: with punch 50 and weapon
  // 100 that gives 50 against 60.
  s.weapon = o.weapon;
  // For the owner's own throwing attacks. Once an object is in flight, its hit rules mostly read
  // the same stat from carrierStats instead, since the strength then belongs to whoever threw it.
  s.weaponThrow = o.weaponThrow;
  s.speed = o.speed;
  s.spring = o.spring;
  s.defense = o.defense;
  s.toughness = o.toughness;
  // Attack 142 halves this before adding weapon and scales the sum: spiritMax 60 and weapon 40
  // give (30 + 40) * 0.6 = 42.
  s.spiritMax = o.spiritMax;
  s.lifeMax = o.lifeMax;
  // Kept apart from lifeMax because the rules choose between them: attack 118 reads life, so its
  // strength moves with that value, while 147, 148, 161, 170 and 189 read lifeMax. With life 100
  // and punch 50, attack 118 gives 30 + 35 = 65.
  s.life = o.life;
  // Read by a single rule, flight reaction 19, where the damage on the owner's record is itself
  // the raw power, with no factor.
  s.damage = o.damage;
  // Read only by attacks 136 and -136, which share one row: a chargePower of 100 gives 120.
  s.chargePower = o.chargePower;
  return s;
}

// Rebuilds the stats of whoever carried or threw the owner from the numbers stored on the owner's
// own record, so no pointer to that character is followed and it need not exist any more.
// GuardRawPower calls this for whichever rule matches, even one that reads only the owner's stats,
// so throwerStats must have ten readable entries for any owner whose attack or reaction is in the
// table.
Stats carrierStats(const Status& o) {
  // The meaning of each entry is its position alone, 0 for punch up to 9 for lifeMax. Code that
  // fills throwerStats has to keep this same order; swapping two entries would still compile and
  // run, but the rules would weigh the wrong stats.
  const int* t = o.throwerStats;
  Stats s;
  s.punch = t[0];
  s.kick = t[1];
  s.weapon = t[2];
  // The entry most flight rules rest on. Reaction 30 raises it before doubling, so even a thrower
  // with 0 here gives (0 + 64) * 2 = 128.
  s.weaponThrow = t[3];
  // Reaction 62 mixes the two sources: half the carrier's weaponThrow and half the owner's own
  // speed, not this one. The carrier's speed counts in reactions 43, 45 and 56.
  s.speed = t[4];
  s.spring = t[5];
  s.defense = t[6];
  s.toughness = t[7];
  // Reaction 68 uses this value whole and 66 adds a fifth of weaponThrow to it, whereas reaction
  // 49 takes spiritMax from the owner and only weaponThrow from the carrier.
  s.spiritMax = t[8];
  s.lifeMax = t[9];
  // The fields life, damage and chargePower are still 0 here, as the stored numbers have no entry
  // for them. The present rules read those three only from the owner; a new rule reading them from
  // the carrier would get 0 without any error.
  return s;
}

// kObjectHit: a flight reaction that counts only for a loose object (charaType above 1).
enum Key { kAttack, kHit, kObjectHit };
// One rule: which field of the owner is compared, the numbers it answers to, and the formula. The
// key kind is part of the match because the two fields share numbers: attackType 24 gives weapon *
// 0.2 + punch * 0.8 of the owner, while hitType 24 on a loose object gives 1.2 times the carrier's
// weaponThrow.
struct RawRow {
  Key key;
  // Lists shorter than three are filled up with zeros by the initializer, so {7, 8} is stored as
  // 7, 8, 0. It follows that no rule can be written for the number 0, and a fourth number needs a
  // wider array. Signs count: -114 is a key of its own, with factors of 0.7 where 114 has 0.6, and
  // 104 covers -104 only because its row lists both.
  short values[3];  // 0 is no key of the list
  // The first argument holds the owner's stats, the second the carrier's, and either may be
  // ignored. A plain function pointer accepts only lambdas that capture nothing, so a formula can
  // depend on nothing but these two sets. The factors need not add up to 1: reaction 27 takes 0.7
  // of both weaponThrow and kick, so 50 and 50 give 70.
  double (*raw)(const Stats& o, const Stats& c);
};

// In the order the rules are tried: the first whose key matches gives the value.
const RawRow kRows[] = {
    {kAttack, {1, 3, 30}, [](const Stats& o, const Stats& c) { return o.punch; }},
    {kAttack, {2, 4, 27}, [](const Stats& o, const Stats& c) { return o.kick; }},
    {kAttack, {5, 18}, [](const Stats& o, const Stats& c) { return o.weapon; }},
    {kAttack, {6}, [](const Stats& o, const Stats& c) { return o.weaponThrow; }},
    {kHit, {13, 10, 20}, [](const Stats& o, const Stats& c) { return c.weaponThrow; }},
    {kAttack, {7, 8}, [](const Stats& o, const Stats& c) { return o.weapon; }},
    {kAttack, {12}, [](const Stats& o, const Stats& c) { return o.weaponThrow; }},
    {kAttack, {13}, [](const Stats& o, const Stats& c) { return o.weapon; }},
    {kAttack, {17}, [](const Stats& o, const Stats& c) { return o.spring * 0.5 + o.kick * 0.5; }},
    {kHit, {14, 15}, [](const Stats& o, const Stats& c) { return c.weaponThrow; }},
    {kHit, {16}, [](const Stats& o, const Stats& c) { return c.weapon; }},
    {kHit, {17}, [](const Stats& o, const Stats& c) { return o.spring * 0.5 + o.kick * 0.5; }},
    {kHit, {19}, [](const Stats& o, const Stats& c) { return o.damage; }},
    {kAttack, {19}, [](const Stats& o, const Stats& c) { return 63.0; }},
    {kAttack, {24, 25, -30}, [](const Stats& o, const Stats& c) { return o.weapon * 0.2 + o.punch * 0.8; }},
    {kAttack, {28}, [](const Stats& o, const Stats& c) { return o.weaponThrow * 0.8 + o.weapon * 0.2; }},
    {kHit, {62}, [](const Stats& o, const Stats& c) { return c.weaponThrow * 0.5 + o.speed * 0.5; }},
    {kHit, {30}, [](const Stats& o, const Stats& c) { return (c.weaponThrow + 64) * 2; }},
    {kAttack, {32, 33, 34}, [](const Stats& o, const Stats& c) { return o.speed * 0.5 + o.punch * 0.5; }},
    {kAttack, {100}, [](const Stats& o, const Stats& c) { return o.punch; }},
    {kAttack, {-100}, [](const Stats& o, const Stats& c) { return o.weapon * 0.2 + o.punch * 0.8; }},
    {kAttack, {101}, [](const Stats& o, const Stats& c) { return o.kick; }},
    {kAttack, {102, 104, -104}, [](const Stats& o, const Stats& c) { return o.weapon; }},
    {kAttack, {105}, [](const Stats& o, const Stats& c) { return o.spring * 0.5 + o.kick * 0.5; }},
    {kAttack, {106}, [](const Stats& o, const Stats& c) { return o.spring * 0.3 + o.toughness * 0.7; }},
    {kAttack, {107}, [](const Stats& o, const Stats& c) { return o.defense * 0.2 + o.speed; }},
    {kAttack, {109}, [](const Stats& o, const Stats& c) { return o.spring * 0.5 + o.kick * 0.7; }},
    {kAttack, {110}, [](const Stats& o, const Stats& c) { return o.weaponThrow; }},
    {kObjectHit, {24}, [](const Stats& o, const Stats& c) { return c.weaponThrow * 1.2; }},
    {kAttack, {111}, [](const Stats& o, const Stats& c) { return o.defense * 0.5 + o.kick * 0.5 + o.punch * 0.5; }},
    {kAttack, {113}, [](const Stats& o, const Stats& c) { return o.weaponThrow; }},
    {kHit, {44}, [](const Stats& o, const Stats& c) { return c.weaponThrow * 1.2; }},
    {kAttack, {114}, [](const Stats& o, const Stats& c) { return o.toughness * 0.6 + o.punch * 0.6; }},
    {kAttack, {-114}, [](const Stats& o, const Stats& c) { return o.toughness * 0.7 + o.punch * 0.7; }},
    {kAttack, {115}, [](const Stats& o, const Stats& c) { return o.punch; }},
    {kAttack, {-115}, [](const Stats& o, const Stats& c) { return o.weapon * 0.2 + o.punch * 0.8; }},
    {kAttack, {116}, [](const Stats& o, const Stats& c) { return o.kick; }},
    {kAttack, {117}, [](const Stats& o, const Stats& c) { return o.spring * 0.3 + o.toughness * 0.7; }},
    {kAttack, {118}, [](const Stats& o, const Stats& c) { return o.life * 0.3 + o.punch * 0.7; }},
    {kAttack, {119}, [](const Stats& o, const Stats& c) { return o.weapon * 1.2; }},
    {kAttack, {120}, [](const Stats& o, const Stats& c) { return o.defense * 0.4 + o.toughness * 0.8; }},
    {kAttack, {123}, [](const Stats& o, const Stats& c) { return o.spiritMax * 0.6; }},
    {kHit,
     {41},
     [](const Stats& o, const Stats& c) { return c.spiritMax * 0.2 + c.weaponThrow * 0.3 + c.weapon * 0.3; }},
    {kAttack, {125}, [](const Stats& o, const Stats& c) { return o.toughness * 0.5 + o.punch * 0.7; }},
    {kAttack, {126}, [](const Stats& o, const Stats& c) { return o.spring * 0.4 + o.kick * 0.8; }},
    {kAttack, {127}, [](const Stats& o, const Stats& c) { return o.spring * 0.4 + o.punch * 0.8; }},
    {kAttack, {-127}, [](const Stats& o, const Stats& c) { return o.spring * 0.4 + o.weapon * 0.2 + o.punch * 0.6; }},
    {kAttack, {128}, [](const Stats& o, const Stats& c) { return o.weapon * 0.4 + o.punch * 0.8; }},
    {kAttack, {129}, [](const Stats& o, const Stats& c) { return o.spring * 0.5 + o.kick * 0.7; }},
    {kAttack, {130}, [](const Stats& o, const Stats& c) { return o.spring * 0.5 + o.punch * 0.7; }},
    {kAttack, {-130}, [](const Stats& o, const Stats& c) { return o.spring * 0.5 + o.weapon * 0.2 + o.punch * 0.5; }},
    {kAttack, {131}, [](const Stats& o, const Stats& c) { return o.speed * 0.3 + o.weapon * 0.9; }},
    {kAttack, {132}, [](const Stats& o, const Stats& c) { return o.defense * 0.4 + o.toughness * 0.8; }},
    {kAttack, {133}, [](const Stats& o, const Stats& c) { return o.weapon; }},
    {kAttack, {134}, [](const Stats& o, const Stats& c) { return o.weapon * 0.3 + o.punch * 0.7; }},
    {kAttack, {135}, [](const Stats& o, const Stats& c) { return o.weaponThrow * 1.2; }},
    {kObjectHit, {26}, [](const Stats& o, const Stats& c) { return c.weaponThrow * 1.2; }},
    {kAttack, {136, -136}, [](const Stats& o, const Stats& c) { return o.chargePower * 1.2; }},
    {kAttack, {137}, [](const Stats& o, const Stats& c) { return o.weaponThrow; }},
    {kObjectHit, {23}, [](const Stats& o, const Stats& c) { return c.weaponThrow * 1.2; }},
    {kAttack, {138}, [](const Stats& o, const Stats& c) { return o.kick * 0.5 + o.punch * 0.5; }},
    {kAttack, {139}, [](const Stats& o, const Stats& c) { return o.spiritMax * 0.2 + o.punch * 0.8; }},
    {kAttack,
     {-139},
     [](const Stats& o, const Stats& c) { return o.spiritMax * 0.2 + o.weapon * 0.2 + o.punch * 0.6; }},
    {kAttack, {140}, [](const Stats& o, const Stats& c) { return o.spring * 0.5 + o.kick * 0.7; }},
    {kAttack, {141}, [](const Stats& o, const Stats& c) { return o.weapon; }},
    {kAttack, {142}, [](const Stats& o, const Stats& c) { return (o.spiritMax * 0.5 + o.weapon) * 0.6; }},
    {kAttack, {143}, [](const Stats& o, const Stats& c) { return o.weaponThrow * 1.2; }},
    {kAttack, {146}, [](const Stats& o, const Stats& c) { return o.weapon * 0.4 + o.punch * 0.8; }},
    {kAttack, {147}, [](const Stats& o, const Stats& c) { return std::trunc(o.lifeMax / 2) * 0.4 + o.punch * 0.8; }},
    {kAttack, {148}, [](const Stats& o, const Stats& c) { return std::trunc(o.lifeMax / 2) * 0.4 + o.kick * 0.8; }},
    {kAttack, {149}, [](const Stats& o, const Stats& c) { return o.toughness * 0.8 + o.kick * 0.4; }},
    {kAttack, {150}, [](const Stats& o, const Stats& c) { return o.toughness * 0.4 + o.kick * 0.8; }},
    {kAttack, {152}, [](const Stats& o, const Stats& c) { return o.punch * 1.2; }},
    {kAttack, {154}, [](const Stats& o, const Stats& c) { return o.punch; }},
    {kAttack, {-154}, [](const Stats& o, const Stats& c) { return o.weapon * 0.2 + o.punch * 0.8; }},
    {kAttack, {155}, [](const Stats& o, const Stats& c) { return o.kick; }},
    {kAttack, {156}, [](const Stats& o, const Stats& c) { return o.speed * 0.3 + o.kick * 0.7; }},
    {kAttack, {157}, [](const Stats& o, const Stats& c) { return o.defense * 0.3 + o.toughness * 0.7; }},
    {kAttack, {158}, [](const Stats& o, const Stats& c) { return o.defense * 0.5 + o.weapon * 0.5; }},
    {kAttack, {159}, [](const Stats& o, const Stats& c) { return o.spiritMax * 0.2 + o.kick * 0.3 + o.punch * 0.3; }},
    {kAttack, {160}, [](const Stats& o, const Stats& c) { return o.defense * 0.3 + o.punch * 0.7; }},
    {kAttack, {-160}, [](const Stats& o, const Stats& c) { return o.defense * 0.4 + o.weapon * 0.2 + o.punch * 0.6; }},
    {kAttack,
     {161},
     [](const Stats& o, const Stats& c) { return o.lifeMax * 0.2 + o.weaponThrow * 0.2 + o.kick * 0.4; }},
    {kHit, {51}, [](const Stats& o, const Stats& c) { return c.lifeMax * 0.2 + c.weaponThrow * 0.3 + c.kick * 0.5; }},
    {kAttack, {162}, [](const Stats& o, const Stats& c) { return o.weaponThrow * 0.5 + o.kick * 0.5; }},
    {kObjectHit, {27}, [](const Stats& o, const Stats& c) { return c.weaponThrow * 0.7 + c.kick * 0.7; }},
    {kAttack, {163}, [](const Stats& o, const Stats& c) { return o.weaponThrow * 0.5 + o.kick * 0.5; }},
    {kObjectHit, {29}, [](const Stats& o, const Stats& c) { return c.weaponThrow * 0.6 + c.kick * 0.6; }},
    {kAttack, {164}, [](const Stats& o, const Stats& c) { return o.weaponThrow * 0.5 + o.kick * 0.5; }},
    {kObjectHit, {39}, [](const Stats& o, const Stats& c) { return c.weaponThrow * 0.6 + c.kick * 0.6; }},
    {kAttack, {165}, [](const Stats& o, const Stats& c) { return o.spiritMax * 0.2 + o.weapon * 0.8; }},
    {kAttack, {166}, [](const Stats& o, const Stats& c) { return o.weaponThrow; }},
    {kHit, {50}, [](const Stats& o, const Stats& c) { return c.weapon * 0.2 + c.weaponThrow; }},
    {kAttack, {167}, [](const Stats& o, const Stats& c) { return o.spiritMax * 0.3 + o.weapon * 0.6; }},
    {kAttack, {168}, [](const Stats& o, const Stats& c) { return o.weaponThrow * 0.7 + o.speed * 0.5; }},
    {kHit, {43}, [](const Stats& o, const Stats& c) { return c.weaponThrow * 0.6 + c.speed * 0.4; }},
    {kAttack, {169}, [](const Stats& o, const Stats& c) { return o.defense * 0.6 + o.speed * 0.6; }},
    {kHit, {45}, [](const Stats& o, const Stats& c) { return c.defense * 0.3 + c.speed * 0.3 + c.weaponThrow * 0.4; }},
    {kAttack, {170}, [](const Stats& o, const Stats& c) { return o.lifeMax * 0.3 + o.spiritMax * 0.3; }},
    {kAttack, {171}, [](const Stats& o, const Stats& c) { return o.punch * 1.2; }},
    {kAttack, {-171}, [](const Stats& o, const Stats& c) { return (o.weapon * 0.2 + o.punch * 0.8) * 1.2; }},
    {kAttack, {172}, [](const Stats& o, const Stats& c) { return o.weapon * 1.2; }},
    {kAttack, {173}, [](const Stats& o, const Stats& c) { return o.toughness * 0.6 + o.punch * 0.5; }},
    {kAttack, {174}, [](const Stats& o, const Stats& c) { return o.kick * 0.5 + o.punch * 0.8; }},
    {kAttack, {175}, [](const Stats& o, const Stats& c) { return o.spring * 0.2 + o.punch * 0.8; }},
    {kAttack, {177}, [](const Stats& o, const Stats& c) { return o.spiritMax * 0.6; }},
    {kAttack, {178}, [](const Stats& o, const Stats& c) { return o.punch; }},
    {kAttack, {179}, [](const Stats& o, const Stats& c) { return o.weaponThrow * 0.6 + o.kick * 0.6; }},
    {kAttack, {180}, [](const Stats& o, const Stats& c) { return o.toughness * 0.4 + o.weapon * 0.8; }},
    {kHit, {36}, [](const Stats& o, const Stats& c) { return c.weaponThrow * 0.5 + c.kick * 0.5; }},
    {kAttack, {181}, [](const Stats& o, const Stats& c) { return o.weapon * 0.2 + o.punch * 0.8; }},
    {kAttack, {182}, [](const Stats& o, const Stats& c) { return o.spiritMax * 0.3 + o.punch * 0.6; }},
    {kAttack, {183}, [](const Stats& o, const Stats& c) { return o.spiritMax * 0.1 + o.weaponThrow * 0.8; }},
    {kObjectHit, {28}, [](const Stats& o, const Stats& c) { return c.spiritMax * 0.2 + c.weaponThrow * 0.8; }},
    {kAttack, {184}, [](const Stats& o, const Stats& c) { return o.spiritMax * 0.3 + o.toughness * 0.6; }},
    {kAttack, {185}, [](const Stats& o, const Stats& c) { return o.weaponThrow * 0.7 + o.punch * 0.3; }},
    {kHit, {38}, [](const Stats& o, const Stats& c) { return c.weaponThrow * 0.7 + c.punch * 0.3; }},
    {kAttack, {186}, [](const Stats& o, const Stats& c) { return o.defense * 0.5 + o.kick * 0.7; }},
    {kAttack, {187}, [](const Stats& o, const Stats& c) { return o.weapon; }},
    {kAttack, {188}, [](const Stats& o, const Stats& c) { return o.toughness * 0.3 + o.weapon * 0.9; }},
    {kAttack, {189}, [](const Stats& o, const Stats& c) { return o.lifeMax * 0.1 + o.weaponThrow * 0.8; }},
    {kHit, {46}, [](const Stats& o, const Stats& c) { return c.lifeMax * 0.1 + c.weaponThrow; }},
    {kAttack, {190}, [](const Stats& o, const Stats& c) { return o.weaponThrow; }},
    {kHit, {47}, [](const Stats& o, const Stats& c) { return c.defense * 0.2 + c.weaponThrow; }},
    {kAttack, {191}, [](const Stats& o, const Stats& c) { return o.weaponThrow; }},
    {kHit, {42}, [](const Stats& o, const Stats& c) { return c.weaponThrow * 1.2; }},
    {kAttack, {192}, [](const Stats& o, const Stats& c) { return o.weaponThrow; }},
    {kHit, {49}, [](const Stats& o, const Stats& c) { return o.spiritMax * 0.2 + c.weaponThrow * 0.8; }},
    {kAttack, {195}, [](const Stats& o, const Stats& c) { return o.kick * 1.5; }},
    {kAttack, {196}, [](const Stats& o, const Stats& c) { return o.weaponThrow; }},
    {kHit, {53}, [](const Stats& o, const Stats& c) { return c.weaponThrow * 1.2; }},
    {kAttack, {197}, [](const Stats& o, const Stats& c) { return o.weaponThrow; }},
    {kHit, {52}, [](const Stats& o, const Stats& c) { return c.weapon * 0.2 + c.weaponThrow; }},
    {kAttack, {198}, [](const Stats& o, const Stats& c) { return o.spiritMax * 0.3 + o.defense * 0.6; }},
    {kAttack, {199}, [](const Stats& o, const Stats& c) { return o.weaponThrow; }},
    {kHit, {54}, [](const Stats& o, const Stats& c) { return c.punch * 0.2 + c.weaponThrow; }},
    {kAttack, {200}, [](const Stats& o, const Stats& c) { return o.spiritMax * 0.2 + o.kick * 0.8; }},
    {kAttack, {201}, [](const Stats& o, const Stats& c) { return o.speed * 0.4 + o.weapon * 0.8; }},
    {kAttack, {202}, [](const Stats& o, const Stats& c) { return o.weaponThrow * 0.5 + o.kick * 0.5; }},
    {kHit, {79}, [](const Stats& o, const Stats& c) { return c.weaponThrow * 0.7 + c.kick * 0.7; }},
    {kAttack, {203}, [](const Stats& o, const Stats& c) { return o.weaponThrow * 0.5 + o.kick * 0.5; }},
    {kHit, {80}, [](const Stats& o, const Stats& c) { return c.toughness * 0.3 + c.weaponThrow * 0.3 + c.kick * 0.6; }},
    {kAttack, {204}, [](const Stats& o, const Stats& c) { return o.weaponThrow * 0.5 + o.kick * 0.5; }},
    {kHit, {81}, [](const Stats& o, const Stats& c) { return c.weapon * 0.4 + c.weaponThrow * 0.4 + c.kick * 0.4; }},
    {kAttack, {205}, [](const Stats& o, const Stats& c) { return o.weaponThrow * 0.5 + o.kick * 0.5; }},
    {kHit, {82}, [](const Stats& o, const Stats& c) { return c.spring * 0.4 + c.weaponThrow * 0.4 + c.kick * 0.4; }},
    {kAttack, {206}, [](const Stats& o, const Stats& c) { return o.weapon * 1.5; }},
    {kAttack, {207}, [](const Stats& o, const Stats& c) { return o.weaponThrow; }},
    {kHit, {84}, [](const Stats& o, const Stats& c) { return c.weaponThrow * 1.2; }},
    {kAttack, {209}, [](const Stats& o, const Stats& c) { return o.toughness * 1.2; }},
    {kAttack, {244}, [](const Stats& o, const Stats& c) { return o.weaponThrow; }},
    {kHit, {55}, [](const Stats& o, const Stats& c) { return c.spring * 0.2 + c.weaponThrow; }},
    {kAttack, {245}, [](const Stats& o, const Stats& c) { return o.weaponThrow; }},
    {kHit, {56}, [](const Stats& o, const Stats& c) { return c.speed * 0.2 + c.weaponThrow; }},
    {kAttack, {246}, [](const Stats& o, const Stats& c) { return o.weaponThrow; }},
    {kHit, {58}, [](const Stats& o, const Stats& c) { return c.spiritMax * 0.1 + c.weaponThrow; }},
    {kAttack, {247}, [](const Stats& o, const Stats& c) { return o.weaponThrow; }},
    {kHit, {59}, [](const Stats& o, const Stats& c) { return c.punch * 0.2 + c.weaponThrow; }},
    {kAttack, {248}, [](const Stats& o, const Stats& c) { return o.weaponThrow; }},
    {kHit, {60}, [](const Stats& o, const Stats& c) { return c.toughness * 0.2 + c.weaponThrow; }},
    {kAttack, {249}, [](const Stats& o, const Stats& c) { return o.weaponThrow; }},
    {kHit, {66}, [](const Stats& o, const Stats& c) { return c.spiritMax + c.weaponThrow * 0.2; }},
    {kHit, {68}, [](const Stats& o, const Stats& c) { return c.spiritMax; }},
    {kAttack, {250}, [](const Stats& o, const Stats& c) { return o.weaponThrow; }},
    {kHit, {73}, [](const Stats& o, const Stats& c) { return c.spiritMax * 0.2 + c.weaponThrow * 0.8; }},
    {kAttack, {251}, [](const Stats& o, const Stats& c) { return o.kick * 0.5 + o.weaponThrow * 0.5; }},
    {kHit, {74}, [](const Stats& o, const Stats& c) { return c.kick * 0.6 + c.weaponThrow * 0.6; }},
    {kAttack, {253}, [](const Stats& o, const Stats& c) { return o.weaponThrow; }},
    {kHit, {77}, [](const Stats& o, const Stats& c) { return c.weaponThrow; }},
    {kAttack, {254}, [](const Stats& o, const Stats& c) { return o.weaponThrow; }},
    {kHit, {78}, [](const Stats& o, const Stats& c) { return c.defense * 0.2 + c.weaponThrow; }},
    {kAttack, {255}, [](const Stats& o, const Stats& c) { return (o.weaponThrow + o.weapon) * 0.6; }},
    {kAttack, {256}, [](const Stats& o, const Stats& c) { return o.weapon * 0.4 + o.punch * 0.8; }},
    {kAttack, {257}, [](const Stats& o, const Stats& c) { return o.weaponThrow * 0.9 + o.weapon * 0.3; }},
    {kHit, {83}, [](const Stats& o, const Stats& c) { return c.weaponThrow * 0.9 + c.weapon * 0.3; }},
};

// Decides whether one rule applies, from attackType, hitType and charaType alone; the stats play
// no part, so a matching rule is used even when its formula comes to 0.
bool matches(const RawRow& row, const Status& o) {
  // Both kHit and kObjectHit compare the flight reaction; what sets them apart is the charaType
  // test that follows.
  int key = row.key == kAttack ? o.attackType : o.hitType;
  // Has to come before the number comparison, or a fighter in reaction 24 would be rated like a
  // thrown object. The numbers on the kObjectHit rows appear on no kHit row, so for an owner with
  // charaType 0 or 1 such a reaction finds no rule at all.
  if (row.key == kObjectHit && o.charaType <= 1) return false;
  // The zero test skips the filler entries. Without it an owner with attackType 0 would match the
  // first row that has a filler, {5, 18}, and be given its weapon stat as a threat while making no
  // attack.
  for (short v : row.values)
    if (v != 0 && v == key) return true;
  // Reached when none of the three entries equals the key; the caller then goes on to the next
  // row.
  return false;
}
}  // namespace

// Walks the table from the top and evaluates only the first rule that matches, so later matches
// add nothing. An object with attackType 0 and hitType 30, thrown by someone with weaponThrow 36,
// passes over the attack rows and ends at (36 + 64) * 2 = 200. The result is neither rounded nor
// limited, and negative stats can make it negative.
double GuardRawPower(const Status& o) {
  // An owner can have an attack and a flight reaction at once, and then row order alone decides;
  // neither kind outranks the other. With attackType 6 and hitType 16 the attack row stands higher
  // and the owner's weaponThrow counts; with attackType 100 and hitType 16 the reaction row comes
  // first and the carrier's weapon counts. Moving a row, or adding one in the middle, can
  // therefore change such pairs.
  for (const RawRow& row : kRows)
    if (matches(row, o)) return row.raw(ownStats(o), carrierStats(o));
  // Reached by an idle owner with both fields 0, and equally by an attack number that has no row,
  // such as 103, unless the flight reaction matches one. A new attack without a row therefore ends
  // up here silently, with no raw power.
  return 0;
}
