// What the terrain probes share: the head room over the fighter, the floors they avoid,
// walking speed, and pressing or holding the jump on the pad.
#pragma once

#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "com/com_codes.h"
#include "engine/inputconvert.h"

class Stage;

namespace ComProbe {

// Floors a fighter must not walk into or land on, as the probes see them.
inline bool HazardFloor(int f) { return f == 26 || f == 28 || f == 33 || f == 34; }

inline double WalkSpeed(const Status& s) { return s.speed / 60.0 + 1.75; }
inline bool Airborne(const Status& s) { return s.movestate == MoveJump || s.movestate == MoveRunJump; }
inline bool Running(const Status& s) { return s.movestate == MoveRun; }

inline void HoldJump(Inputconvert& pad) { pad.punchHold = pad.kickHold = 1; }
inline void PressJump(Inputconvert& pad) {
  HoldJump(pad);
  pad.punchPush = pad.kickPush = 1;
}

// A new side step: direction 1-8 and 0-59 frames.
inline void NewSideStep(COMAction& com) {
  com.sideStep = 1 + com.Draw(8);
  com.sideStepTimer = com.Draw(60);
}

// Floor 34 ahead turns a fighter aside unless it stands on it or already steps aside
// (`away` is the step direction that leads off the probe's line).
inline void AvoidFloor34(COMAction& com, int floor, int away) {
  if (floor != 34 || com.chara->status->groundFloor == 34 || (com.sideStep != 0 && com.sideStep != away)) return;
  com.sideStep = 1 + com.Draw(8);
  if (com.sideStepTimer == 0) com.sideStepTimer = com.Draw(60);
  com.jumpPlan = ComJumpNone;
}

// Fall-out boxes whose first cell along the probe (x or depth, toward sign) is `next` and
// that cover `across` the other way are near; one reaching `end` leaves no landing.
void FallOutBoxesAhead(const Stage& st, bool alongX, int sign, int across, int next, int end, bool* hazardNear,
                       bool* noLanding);

// The head room over the fighter's columns, at most 1024, kept in edgeCeiling.
void HeadRoom(COMAction& com);

}  // namespace ComProbe
