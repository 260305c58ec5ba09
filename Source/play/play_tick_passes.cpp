// The character passes of a tick: every box against every character, the touches, takes,
// actions and holds, then the warps, forces, standing, terrain, wind, moves, poses, box
// updates and exits. Lists are walked by index: a pass may add characters or boxes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "chara/back.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "sphere/base_sphere.h"
#include "sphere/damage_chara.h"
#include "sphere/finish_sphere.h"
#include "sphere/guard_sphere.h"
#include "sphere/hit_sphere.h"
#include "sphere/hold_sphere.h"
#include "stage/stage.h"

namespace {

bool inPlay(const Status& s) { return !s.fellOut && !s.defeated; }

// Every box of one kind of every character against every character, the owner included
// (the box itself passes over its owner).
template <class Box>
void collideAll(std::vector<Chara*>& charas, std::vector<Box*> Chara::*boxes) {
  for (std::size_t i = 0; i < charas.size(); ++i)
    for (std::size_t b = 0; b < (charas[i]->*boxes).size(); ++b)
      for (std::size_t j = 0; j < charas.size() && b < (charas[i]->*boxes).size(); ++j)
        (charas[i]->*boxes)[b]->Collide(charas[j]->status);
}

// Every take zone against every character, with the zone of what that character carries.
void tryTakes(std::vector<Chara*>& charas) {
  for (std::size_t i = 0; i < charas.size(); ++i) {
    for (std::size_t j = 0; j < charas.size() && charas[i]->holdSphere; ++j) {
      Chara* owner = charas[i];
      Status* taker = charas[j]->status;
      if (!taker->takeStatus) {
        const std::vector<HitSphere*> ownerHits = owner->hitSpheres;  // the zone's own copy
        HoldSphere::TryTake(owner->holdSphere, taker, nullptr, ownerHits, owner->baseSphere);
        continue;
      }
      for (std::size_t k = 0; k < charas.size() && owner->holdSphere; ++k) {
        if (charas[k]->status != taker->takeStatus) continue;
        const std::vector<HitSphere*> ownerHits = owner->hitSpheres;
        HoldSphere::TryTake(owner->holdSphere, taker, charas[k]->holdSphere, ownerHits, owner->baseSphere);
      }
    }
  }
}

template <class Box>
void updateAll(std::vector<Chara*>& charas, std::vector<Box*> Chara::*boxes) {
  for (std::size_t i = 0; i < charas.size(); ++i)
    for (std::size_t b = 0; b < (charas[i]->*boxes).size(); ++b) (charas[i]->*boxes)[b]->Update();
}

template <class Box>
void updateEach(std::vector<Chara*>& charas, Box* Chara::*box) {
  for (std::size_t i = 0; i < charas.size(); ++i)
    if (charas[i]->*box) (charas[i]->*box)->Update();
}

}  // namespace

void CScreenStage::RunActionsAndHits() {
  PlayTickMarkAt(TickCollisionBegin);
  collideAll(charas, &Chara::hitSpheres);
  // A character leaving the fight brushes past the fighters still in it.
  for (std::size_t i = 0; i < charas.size(); ++i) {
    if (!charas[i]->status->suspended) continue;
    for (std::size_t j = 0; j < charas.size(); ++j) {
      const Status& other = *charas[j]->status;
      if (i != j && other.charaType == CharaTypeHuman && !other.defeated) charas[i]->Touch(charas[j]->status);
    }
  }
  collideAll(charas, &Chara::guardSpheres);
  for (std::size_t i = 0; i < charas.size(); ++i)
    for (std::size_t j = 0; j < charas.size() && charas[i]->finishSphere; ++j)
      charas[i]->finishSphere->Collide(charas[j]->status);
  tryTakes(charas);
  PlayTickMarkAt(TickCollisionEnd);
  PlayTickMarkAt(TickActionsBegin);
  for (std::size_t i = 0; i < charas.size(); ++i)
    if (inPlay(*charas[i]->status)) charas[i]->Action();
  PlayTickMarkAt(TickActionsEnd);
  PlayTickMarkAt(TickCollisionBegin);
  for (std::size_t i = 0; i < charas.size(); ++i)
    if (charas[i]->holdSphere) HoldSphere::SyncHold(charas[i]->holdSphere);
  PlayTickMarkAt(TickCollisionEnd);
  for (std::size_t i = 0; i < charas.size(); ++i)
    if (inPlay(*charas[i]->status)) charas[i]->SetBodyBox();
}

void CScreenStage::MoveCharacters() {
  // 1. Warps wait for the second tick of an area.
  if (!warpLock && stage) {
    for (std::size_t i = 0; i < charas.size(); ++i) {
      Chara* c = charas[i];
      if (!inPlay(*c->status) || c->status->suspended) continue;
      stage->CheckWarp(c->status, c->inputconvert);
      if (stage->warpTriggered) c->ChangeArea(stage->mapWidth, stage->mapDepth);
    }
  }
  // 2-3.
  for (std::size_t i = 0; i < charas.size(); ++i)
    if (inPlay(*charas[i]->status)) charas[i]->ApplyForces();
  PlayTickMarkAt(TickThinkBegin);
  for (std::size_t k = 0; k < comActions.size(); ++k) {
    COMAction* a = comActions[k];
    if (a->active && a->chara && !a->chara->status->defeated) a->AvoidHazards();
  }
  PlayTickMarkAt(TickThinkEnd);
  // 4. Who stands on whom.
  PlayTickMarkAt(TickCollisionBegin);
  for (std::size_t i = 0; i < charas.size(); ++i)
    for (std::size_t j = 0; j < charas.size() && charas[i]->baseSphere; ++j)
      charas[i]->baseSphere->Collide(charas[j]->status);
  PlayTickMarkAt(TickCollisionEnd);
  // 5-6. The terrain; the players stop at the stage ends, except in duels.
  const auto current = static_cast<std::int16_t>(waterCurrent);
  if (stage) {
    for (std::size_t i = 0; i < charas.size(); ++i)
      if (charas[i]->status->scenery == 0) stage->MoveChara(charas[i]->status, current);
    for (std::size_t i = 0; i < charas.size() && !g_duelActive; ++i) {
      Chara* c = charas[i];
      if (c->status->playerNumber > 0 && c->status->scenery == 0) stage->StopAtStageEdges(c->status, c->inputconvert);
    }
  }
  // 7-9. Wind, moves and poses for everyone, the defeated too.
  const auto influence = static_cast<short>(waterInfluence);
  if (scenery) scenery->SetWaterCurrent(current, waterCurrentCount, influence);
  for (std::size_t i = 0; i < charas.size(); ++i) charas[i]->SetWaterCurrent(current, waterCurrentCount, influence);
  for (std::size_t i = 0; i < charas.size(); ++i) charas[i]->Move();
  for (std::size_t i = 0; i < charas.size(); ++i) charas[i]->ChoosePose();
  // 10. The boxes follow their owners, kind by kind over the whole list.
  PlayTickMarkAt(TickCollisionBegin);
  updateAll(charas, &Chara::hitSpheres);
  updateAll(charas, &Chara::guardSpheres);
  updateAll(charas, &Chara::damageCharas);
  updateEach(charas, &Chara::finishSphere);
  updateEach(charas, &Chara::holdSphere);
  updateEach(charas, &Chara::baseSphere);
  PlayTickMarkAt(TickCollisionEnd);
  // 11. Exit zones, not in duels.
  for (std::size_t i = 0; i < charas.size() && stage && !g_duelActive; ++i) {
    Chara* c = charas[i];
    if (c->status->playerNumber > 0) stage->CheckExits(c->status, c->inputconvert);
  }
}
