// Two bare fighter records, an attacker and its target, for the damage tests, with the
// settings put back to neutral balances outside a duel and restored afterwards.
#pragma once

#include <gtest/gtest.h>

#include "chara/status.h"
#include "platform/random.h"
#include "screen/game_state.h"
#include "sphere/hit_sphere.h"

// A fighter record with every stat 10, life 100 of 100 and spirit 50 of 50.
inline void MakeFighterRecord(Status& s, short side) {
  s.side = side;
  s.charaType = CharaTypeHuman;
  s.punch = s.kick = s.weapon = s.weaponThrow = s.speed = s.spring = s.defense = s.toughness = 10;
  s.life = s.lifeMax = 100;
  s.spirit = s.spiritMax = 50;
  s.techniques.assign(180, 0);
  s.learnedTechniques.assign(180, 0);
  s.specialPoint.assign(SpecialPointCount, 0);
  s.boostActive.assign(BoostEntryCount, false);
}

class DamageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    o = Status();
    t = Status();
    MakeFighterRecord(o, 1);
    MakeFighterRecord(t, -1);
    o.attackType = AttackPunch;
    g_attackBalance = g_hardnessBalance = 2;
    g_duelActive = 0;
    g_techniqueLearnTimer = 0;
    g_difficulty = g_lowestDifficulty = 3;
    plat::SeedRand(1);
  }
  void TearDown() override {
    g_attackBalance = attack;
    g_hardnessBalance = hardness;
    g_duelActive = duel;
    g_techniqueLearnTimer = learnTimer;
    g_difficulty = difficulty;
    g_lowestDifficulty = lowest;
  }

  // Seeds the generator and gives whether the next one-in-eight roll comes up.
  static bool SeedOneInEight(int seed) {
    plat::SeedRand(seed);
    bool up = plat::RandBelow(8) == 0;
    plat::SeedRand(seed);
    return up;
  }

  // One box of o's current attack lands on t; gives the box's attack power.
  double Hit() {
    HitSphere box(&o);
    box.ComputeDamage(&t);
    return box.attackPower;
  }

  Status o;
  Status t;
  int attack = g_attackBalance;
  int hardness = g_hardnessBalance;
  unsigned char duel = g_duelActive;
  int learnTimer = g_techniqueLearnTimer;
  int difficulty = g_difficulty;
  int lowest = g_lowestDifficulty;
};
