// One frame of play in the order the play tick keeps, collision passes included, and the
// stand-in for the fighters' action that body tests may still ask for.
#include <time.h>

#include <cmath>

#include "chara/back.h"
#include "chara/human.h"
#include "chara/status.h"
#include "engine/inputconvert.h"
#include "screen/screen_stage.h"
#include "sphere/base_sphere.h"
#include "sphere/damage_chara.h"
#include "sphere/finish_sphere.h"
#include "sphere/guard_sphere.h"
#include "sphere/hit_sphere.h"
#include "sphere/hold_sphere.h"
#include "stage/stage.h"
#include "support/body_harness.h"

namespace harness {

namespace {

// The current-cycle counter wraps at these lengths for the current settings 0 to 4.
constexpr int kCycleLength[5] = {66, 30, 24, 18, 12};

double Seconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

bool OnGround(const Status& s) { return s.z - s.topographyZ - s.floatZ == 0; }

// Kind by kind over the whole list, each list by index.
void UpdateSpheres(const std::vector<Chara*>& charas) {
  for (Chara* c : charas)
    for (std::size_t b = 0; b < c->hitSpheres.size(); ++b) c->hitSpheres[b]->Update();
  for (Chara* c : charas)
    for (std::size_t b = 0; b < c->guardSpheres.size(); ++b) c->guardSpheres[b]->Update();
  for (Chara* c : charas)
    for (std::size_t b = 0; b < c->damageCharas.size(); ++b) c->damageCharas[b]->Update();
  for (Chara* c : charas)
    if (c->finishSphere) c->finishSphere->Update();
  for (Chara* c : charas)
    if (c->holdSphere) c->holdSphere->Update();
  for (Chara* c : charas)
    if (c->baseSphere) c->baseSphere->Update();
}

}  // namespace

void StandInAction(Human& h) {
  Status& s = *h.status;
  const Inputconvert& pad = *h.inputconvert;
  h.walkSpeed = s.speed / 60.0 + 1.75;
  h.jumpSpeed = s.spring / 60.0 + 8;
  if ((pad.xHold == 1 || pad.xPush == 1 || pad.backXHold == -1) && s.facing == 0)
    s.facing = 1;
  else if ((pad.xHold == -1 || pad.xPush == -1 || pad.backXHold == 1) && s.facing == 1)
    s.facing = 0;
  if (s.attackType == 0 && s.hitType != 64 && s.hitType != 65 && s.hitType != 70 && s.hitType != 72) {
    s.attackConnected = false;
    s.attackLanded = false;
  }
  if (s.hitType != 0 || s.attackType != 0) return;
  const bool held = pad.xHold != 0 || pad.yHold != 0;
  const short walk = pad.xHold != 0 ? MoveWalk : MoveDepthWalk;
  if (s.movestate == MoveStand && held) {
    h.SetMoveState(walk);
    s.count = 24;
  } else if ((s.movestate == MoveWalk || s.movestate == MoveDepthWalk) && !held) {
    h.SetMoveState(MoveStand);
  } else if (s.movestate == MoveWalk || s.movestate == MoveDepthWalk) {
    s.movestate = walk;
  } else if ((s.movestate == MoveJump || s.movestate == MoveRunJump) && !s.actionStart && s.moveZ <= 0 && OnGround(s)) {
    h.SetMoveState(s.movestate == MoveJump ? MoveLand : MoveRunLand);
  } else if ((s.movestate == MoveLand || s.movestate == MoveRunLand) && s.count == 0) {
    h.SetMoveState(MoveStand);
  }
  if ((s.movestate == MoveWalk || s.movestate == MoveDepthWalk || s.movestate == MoveSit) && s.count == 0) s.count = 24;
  if (s.movestate == MoveRun && s.runTime == 0) {
    if (s.runSpeedUp < 80) ++s.runSpeedUp;
    if (s.count == 0) s.count = 8;
  }
}

void BodyHarness::Step(int frames) {
  for (int i = 0; i < frames; ++i) Frame();
}

// The moving objects take their MOVEGRAPHIC row's cell and offsets (nothing when the row
// is negative or the stage has none).
void BodyHarness::CopyMoveGraphics() {
  if (stage->moveGraphicSrcX.empty()) return;
  for (Back* b : objects) {
    const int r = b->status->backKindParam;
    if (b->status->backKind < 0) continue;
    const bool none = r < 0 || static_cast<std::size_t>(r) >= stage->moveGraphicSrcX.size();
    const auto row = static_cast<std::size_t>(none ? 0 : r);
    b->bodySourceX = none ? 0 : stage->moveGraphicSrcX[row];
    b->bodySourceY = none ? 0 : stage->moveGraphicSrcY[row];
    b->bodyWidth = none ? 0 : stage->moveGraphicWidth[row];
    b->bodyHeight = none ? 0 : stage->moveGraphicHeight[row];
    b->bodyOffsetX = none ? 0 : static_cast<int>(stage->moveGraphicOffsetX[row]);
    b->bodyOffsetY = none ? 0 : static_cast<int>(stage->moveGraphicOffsetY[row]);
    b->bodyOffsetZ = none ? 0 : static_cast<int>(stage->moveGraphicOffsetZ[row]);
  }
}

// Objects that asked for it learn where the nearest fighter stands.
void BodyHarness::UpdateTargets() {
  for (Chara* c : screen->charas) {
    Status& s = *c->status;
    s.outsideLeft = stage->outsideLeft;
    if (!s.sceneryMark) continue;
    s.targetX = s.targetY = s.targetZ = 0;
    double best = -1;
    for (std::size_t k = 0; k < screen->charas.size(); ++k) {
      const Status& o = *screen->charas[k]->status;
      if (&o == &s || o.charaType != CharaTypeHuman || o.defeated || o.fellOut || o.suspended) continue;
      const double d = std::fabs(o.x - s.x) + std::fabs(o.y - s.y) + std::fabs(o.z - s.z);
      if (best >= 0 && d >= best) continue;
      best = d;
      s.targetX = o.x;
      s.targetY = o.y;
      s.targetZ = o.z;
      s.targetGroundZ = o.topographyZ;
      s.objectLink = static_cast<int>(k);
    }
  }
}

void BodyHarness::Frame() {
  std::vector<Chara*>& charas = screen->charas;
  for (Chara* c : charas) c->CountDown();
  for (Chara* c : charas) {
    const Status& s = *c->status;
    if (!s.defeated && !s.fellOut && !s.suspended) continue;
    for (GuardSphere* g : c->guardSpheres) delete g;
    c->guardSpheres.clear();
    for (HitSphere* g : c->hitSpheres) delete g;
    c->hitSpheres.clear();
  }
  for (Chara* c : charas)
    if (c->status->scenery == 0 && !c->status->defeated) stage->ApplyFloorHazards(c->status);
  stage->moveObjects.clear();
  for (Chara* c : charas)
    if (c->status->backKind >= 0) stage->AddMoveObject(c->status);
  stage->RunMoveScripts();
  CopyMoveGraphics();
  // A box's hit may add or remove boxes and characters: every list is walked by index.
  double passStart = Seconds();
  for (std::size_t i = 0; i < charas.size(); ++i)
    for (std::size_t b = 0; b < charas[i]->hitSpheres.size(); ++b)
      for (std::size_t j = 0; j < charas.size() && b < charas[i]->hitSpheres.size(); ++j)
        charas[i]->hitSpheres[b]->Collide(charas[j]->status);
  // A character leaving the fight brushes past the fighters still in it.
  for (std::size_t i = 0; i < charas.size(); ++i) {
    if (!charas[i]->status->suspended) continue;
    for (std::size_t j = 0; j < charas.size(); ++j) {
      const Status& other = *charas[j]->status;
      if (i != j && other.charaType == CharaTypeHuman && !other.defeated) charas[i]->Touch(charas[j]->status);
    }
  }
  for (std::size_t i = 0; i < charas.size(); ++i)
    for (std::size_t b = 0; b < charas[i]->guardSpheres.size(); ++b)
      for (std::size_t j = 0; j < charas.size() && b < charas[i]->guardSpheres.size(); ++j)
        charas[i]->guardSpheres[b]->Collide(charas[j]->status);
  for (std::size_t i = 0; i < charas.size(); ++i)
    for (std::size_t j = 0; j < charas.size() && charas[i]->finishSphere; ++j)
      charas[i]->finishSphere->Collide(charas[j]->status);
  TryTakes();
  collisionSeconds += Seconds() - passStart;
  UpdateTargets();
  if (beforeAction) beforeAction(*this, frame);
  if (standInAction)
    for (Human* h : fighters) StandInAction(*h);
  const double actionStart = Seconds();
  for (Chara* c : charas)
    if (!c->status->fellOut && !c->status->defeated) c->Action();
  actionSeconds += Seconds() - actionStart;
  passStart = Seconds();
  for (Chara* c : charas)
    if (c->holdSphere) HoldSphere::SyncHold(c->holdSphere);
  collisionSeconds += Seconds() - passStart;
  for (Chara* c : charas) {
    const bool out = c->status->fellOut || c->status->defeated;
    if (!out) c->SetBodyBox();
    if (c->status->scenery == 0) {
      stage->CheckWarp(c->status, c->inputconvert);
      if (stage->warpTriggered) c->ChangeArea(stage->mapWidth, stage->mapDepth);
    }
    if (!out) c->ApplyForces();
  }
  passStart = Seconds();
  for (std::size_t i = 0; i < charas.size(); ++i)
    for (std::size_t j = 0; j < charas.size() && charas[i]->baseSphere; ++j)
      charas[i]->baseSphere->Collide(charas[j]->status);
  collisionSeconds += Seconds() - passStart;
  const auto current = static_cast<std::int16_t>(screen->waterCurrent);
  for (Chara* c : charas) {
    if (c->status->scenery != 0) continue;
    stage->MoveChara(c->status, current);
    stage->StopAtStageEdges(c->status, c->inputconvert);
  }
  const int setting = screen->waterCurrent >= 0 && screen->waterCurrent <= 4 ? screen->waterCurrent : 0;
  if (++currentCycle_ >= kCycleLength[setting]) currentCycle_ = 0;
  const auto influence = static_cast<short>(screen->waterInfluence);
  layer->SetWaterCurrent(current, currentCycle_, influence);
  for (Chara* c : charas) c->SetWaterCurrent(current, currentCycle_, influence);
  for (Chara* c : charas) c->Move();
  for (Chara* c : charas) c->ChoosePose();
  passStart = Seconds();
  UpdateSpheres(charas);
  collisionSeconds += Seconds() - passStart;
  for (Chara* c : charas) {
    if (c->status->scenery != 0) continue;
    stage->CheckExits(c->status, c->inputconvert);
    stage->CheckDeleteArea(c->status);
  }
  ++frame;
}

// Every take zone against every character: with the zone of what the character holds, or
// with none when it holds nothing.
void BodyHarness::TryTakes() {
  std::vector<Chara*>& charas = screen->charas;
  for (std::size_t i = 0; i < charas.size(); ++i) {
    for (std::size_t j = 0; j < charas.size(); ++j) {
      Chara* owner = charas[i];
      if (!owner->holdSphere) break;
      Status* taker = charas[j]->status;
      const std::vector<HitSphere*> ownerHits = owner->hitSpheres;
      if (!taker->takeStatus) {
        HoldSphere::TryTake(owner->holdSphere, taker, nullptr, ownerHits, owner->baseSphere);
        continue;
      }
      for (std::size_t k = 0; k < charas.size(); ++k)
        if (charas[k]->status == taker->takeStatus && owner->holdSphere)
          HoldSphere::TryTake(owner->holdSphere, taker, charas[k]->holdSphere, ownerHits, owner->baseSphere);
    }
  }
}

}  // namespace harness
