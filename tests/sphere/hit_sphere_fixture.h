// Two bare records for the attack box tests: an owner at x 100 and a target whose body
// spans x - 16 .. x + 16, depth y ± 8 and height z .. z + 64. The side settings are put
// back after each test.
#pragma once

#include <gtest/gtest.h>

#include "chara/status.h"
#include "screen/game_state.h"
#include "sphere/hit_sphere.h"

class HitSphereTest : public ::testing::Test {
 protected:
  HitSphereTest() {
    for (Status* s : {&owner, &target}) {
      s->charaType = CharaTypeHuman;
      s->boxX = 8;
      s->boxWidth = 16;
      s->footWidth = 16;
      s->boxDepth = 8;
      s->boxHeight = 32;
      s->y = 200;
      s->specialPoint.assign(SpecialPointCount, 0);
      s->techniques.assign(180, 0);
      s->learnedTechniques.assign(180, 0);
    }
    owner.x = 100;
    owner.side = 1;
    target.side = -1;
    owner.attackType = 1;
  }
  ~HitSphereTest() override {
    g_duelActive = savedDuel;
    g_versusMode = savedVersus;
    g_enemyHits = savedEnemyHits;
    g_duelPartyHit = savedPartyHit;
  }

  // A punch facing left covers x 76..96 in front and 96..116 behind.
  HitSphere* Punch() {
    box.reset(new HitSphere(&owner));
    return box.get();
  }

  Status owner;
  Status target;
  std::unique_ptr<HitSphere> box;
  unsigned char savedDuel = g_duelActive;
  unsigned char savedVersus = g_versusMode;
  bool savedEnemyHits = g_enemyHits;
  unsigned char savedPartyHit = g_duelPartyHit;
};
