// Struck characters for the reaction tests: bare records of fighters and objects, a box
// of an owner that lands one hit, and the sounds each hit played.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "chara/status.h"
#include "platform/random.h"
#include "sphere/hit_sphere.h"
#include "support/sound_recorder.h"

// A fighter with every stat `stat` and the technique and learn-by-use lists of a Human.
inline Status ReactionFighter(short stat = 10) {
  Status s;
  s.charaType = CharaTypeHuman;
  s.punch = s.kick = s.weapon = s.weaponThrow = s.speed = s.spring = s.defense = s.toughness = stat;
  s.spirit = s.spiritMax = s.life = s.lifeMax = stat;
  s.stunThreshold = 1000;
  s.techniques.assign(180, 0);
  s.learnedTechniques.assign(180, 0);
  s.specialPoint.assign(36, 0);
  return s;
}

inline Status ReactionObject(short kind) {
  Status s;
  s.charaType = kind;
  return s;
}

// One landed hit of a fresh box of `owner` with the given attack power.
inline void LandHit(Status& owner, Status& target, double attackPower = 0) {
  HitSphere box(&owner);
  box.attackPower = attackPower;
  box.ApplyReaction(&target);
}

// The seed whose first draw gives the coin `coin` (1: the draw is 16384 or more).
inline void SeedCoin(int coin) {
  for (unsigned seed = 1;; ++seed) {
    plat::SeedRand(seed);
    int v = plat::Rand();
    if ((v >= 16384) == (coin == 1)) {
      plat::SeedRand(seed);
      return;
    }
  }
}

// Hears the sounds of each hit; Played() gives them and clears for the next.
class ReactionSounds : public ::testing::Test {
 protected:
  std::vector<int> Played() {
    std::vector<int> slots = recorder.Heard();
    recorder.Clear();
    return slots;
  }
  harness::SoundRecorder recorder;
};
