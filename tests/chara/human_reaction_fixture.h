// A fighter standing on flat ground for the reaction tests, stepped frame by frame the way
// the play tick does: the count-down, then the reaction stage and its gate.
#pragma once

#include <memory>

#include "chara/human.h"
#include "chara/human_action.h"
#include "chara/human_construct_fixture.h"
#include "chara/status.h"
#include "engine/inputconvert.h"
#include "screen/game_state.h"

struct Reacting {
  // The balances as the settings screen starts them ("そのまま").
  explicit Reacting(short side = 1) : fighter(MakeFighter(FighterArgs().Side(side))), h(*fighter), s(*h.status) {
    g_attackBalance = 2;
    g_defenceBalance = 2;
  }

  // One frame of the reaction: the count-down, the handler, the gate's hooks.
  void Frame() {
    h.CountDown();
    ReactionFrameI(h) || ReactionFrameII(h);
    ReactionGateStunBreak(h);
    ReactionGateMash(h);
    ReactionGateDaze(h);
  }
  // Frames until the hitType changes, at most `limit`; the number of frames run.
  int FramesWhile(short hitType, int limit) {
    int n = 0;
    while (s.hitType == hitType && n < limit) {
      Frame();
      ++n;
    }
    return n;
  }
  Inputconvert& Pad() { return *h.inputconvert; }

  std::unique_ptr<Human> fighter;
  Human& h;
  Status& s;
};
