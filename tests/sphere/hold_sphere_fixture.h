// Fighters and loose objects for the hold tests, built directly, with their pick-up zones.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "chara/human.h"
#include "chara/human_construct_fixture.h"
#include "chara/status.h"
#include "chara/weapon.h"
#include "sphere/hold_sphere.h"

class HoldFixture : public ::testing::Test {
 protected:
  // Links are cut first so that no zone writes into a taker already freed.
  ~HoldFixture() override {
    for (Chara* c : charas) {
      if (c->holdSphere) c->holdSphere->taker = nullptr;
    }
    for (Chara* c : charas) delete c;
  }

  Status& Fighter(double x, double y, double z = 0) {
    Human* h = MakeFighter();
    charas.push_back(h);
    return place(*h->status, x, y, z);
  }

  Status& Object(short kind, double x, double y, double z = 0) {
    Weapon* w = new Weapon(nullptr, nullptr, nullptr, nullptr, 0, kind, x, y, z, 0.0, 0);
    charas.push_back(w);
    return place(*w->status, x, y, z);
  }

  // The character's zone, made when it has none and placed by one update.
  HoldSphere& Zone(const Status& s) {
    Chara* c = of(s);
    if (!c->holdSphere) c->holdSphere = new HoldSphere(c->status);
    if (!c->holdSphere->taker) c->holdSphere->Update();
    return *c->holdSphere;
  }

  // Links taker and held as a take does.
  void Hold(Status& taker, Status& held, short takeType) {
    HoldSphere& z = Zone(held);
    z.taker = &taker;
    taker.takeStatus = &held;
    held.holdStatus = &taker;
    taker.takeType = held.holdType = takeType;
  }

  void TryTake(const Status& owner, Status& candidate, HoldSphere* heldZone = nullptr) {
    Chara* c = of(owner);
    HoldSphere::TryTake(&Zone(owner), &candidate, heldZone, c->hitSpheres, c->baseSphere);
  }

  Chara* of(const Status& s) {
    for (Chara* c : charas) {
      if (c->status == &s) return c;
    }
    return nullptr;
  }

  std::vector<Chara*> charas;

 private:
  static Status& place(Status& s, double x, double y, double z) {
    s.x = x;
    s.y = y;
    s.z = z;
    s.topographyZ = 0;
    s.footWidth = 16;
    return s;
  }
};
