// One tick of play through the screen's own tick, with the steering hooks and the clocks
// the tests and benchmarks read, and the stand-in for the fighters' action.
#include <time.h>
#include <algorithm>

#include <cmath>
#include <cstddef>
#include <vector>

#include "chara/back.h"
#include "chara/human.h"
#include "chara/neutral_human.h"
#include "chara/status.h"
#include "chara/weapon.h"
#include "engine/inputconvert.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "stage/stage.h"
#include "support/body_harness.h"

namespace harness {

namespace {

bool OnGround(const Status& s) { return s.z - s.topographyZ - s.floatZ == 0; }

}  // namespace

double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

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

// The screen's tick tells the harness where its passes stand: the steering hooks run right
// before the actions, and the clocks sum the actions and the collision passes.
void BodyHarness::Watch(void* data, int mark) {
  auto* self = static_cast<BodyHarness*>(data);
  const double now = ThreadSeconds();
  switch (mark) {
    case CScreenStage::TickCollisionBegin: self->markStart_ = now; break;
    case CScreenStage::TickCollisionEnd: self->collisionSeconds += now - self->markStart_; break;
    case CScreenStage::TickActionsBegin:
      self->DropRemoved();
      if (self->beforeAction) self->beforeAction(*self, self->frame);
      if (self->standInAction)
        for (Human* h : self->fighters) StandInAction(*h);
      self->markStart_ = ThreadSeconds();
      break;
    case CScreenStage::TickActionsEnd: self->actionSeconds += now - self->markStart_; break;
    case CScreenStage::TickThinkBegin: self->thinkStart_ = now; break;
    case CScreenStage::TickThinkEnd: self->thinkSeconds += now - self->thinkStart_; break;
    default: break;
  }
}

// The moving objects take their MOVEGRAPHIC row's cell and offsets before the first tick
// (nothing when the row is negative or the stage has none).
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

void BodyHarness::Frame() {
  screen->playTickWatch = &BodyHarness::Watch;
  screen->playTickWatchData = this;
  g_routePlannedThisFrame = false;  // as the frame dispatcher frees it every frame
  screen->RunPlay();
  DropRemoved();
  ++frame;
}

// Characters the game took off the stage (and freed) leave the harness's lists too, so
// long runs never steer or read a freed one.
void BodyHarness::DropRemoved() {
  const auto gone = [this](const Chara* c) {
    return std::find(screen->charas.begin(), screen->charas.end(), c) == screen->charas.end();
  };
  fighters.erase(std::remove_if(fighters.begin(), fighters.end(), gone), fighters.end());
  objects.erase(std::remove_if(objects.begin(), objects.end(), gone), objects.end());
  weapons.erase(std::remove_if(weapons.begin(), weapons.end(), gone), weapons.end());
  bystanders.erase(std::remove_if(bystanders.begin(), bystanders.end(), gone), bystanders.end());
}

}  // namespace harness
