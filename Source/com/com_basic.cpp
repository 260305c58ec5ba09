// The basic actions of a computer fighter: strikes and throws that wait for their window,
// press once and report themselves done. The grab, depth and slope actions are in
// com_basic_grab.cpp.
#include "com/com_basic.h"

#include <cmath>

#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "com/com_codes.h"
#include "engine/inputconvert.h"
#include "stage/stage.h"

namespace {

// Reach of a swung object by the carried kind; 11 and 14 are the other way round from
// the reach of the distance bands.
int swingReach(int carryType) {
  switch (carryType) {
    case 2: return 17;
    case 3: return 13;
    case 4: return 11;
    case 5: return 13;
    case 6: return 23;
    case 11: return 7;
    case 12: return 14;
    case 13: return 19;
    case 14: return 5;
    case 15: return 19;
    // Kinds not listed get 9, which gives weaponStrike a front window of (9 + 19) * 2 = 56, the
    // same as a bare punch.
    default: return 9;
  }
}

// A throw of what is held, and the thrower's line when it is a person.
void throwHeld(COMAction& com, const Status& self, Inputconvert& pad) {
  ComBasic::PressKick(pad);
  com.actionDone = true;
  // Integer division cuts the time left for the current intent to a third, so 100 becomes 33.
  com.intentTimer /= 3;
  if (self.carryType == CharaTypeHuman) ComBasic::SpeakBasic(com, 32);
}

void punch(COMAction& com, const Status& self, const Status& target, Inputconvert& pad) {
  const ComBasic::Aim a = ComBasic::TargetAim(self, target, 10, ComBasic::OwnLead::Full);
  // Judged on where the target will be in ten frames: standing and facing 1, a target 100 ahead
  // closing at 5 a frame gives dx = 50 and is struck, while one closing at 3 gives 70 and is not.
  if (!ComBasic::InWindow(self, a.dx, 56, 16) || std::fabs(a.dy) > 16 || a.dz < -48 || a.dz > 60) {
    com.actionDone = false;
    return;
  }
  // A busy fighter leaves actionDone as it was; only a missed window clears it.
  if (!ComBasic::Free(self)) return;
  ComBasic::PressPunch(pad);
  com.actionDone = true;
}

void kick(COMAction& com, const Status& self, const Status& target, Inputconvert& pad) {
  // Cleared first, so every early return below means the kick is still pending.
  com.actionDone = false;
  const bool flying = self.skillKungFu && self.movestate == MoveRunJump;
  // The flying kick counts eight frames of the fighter's own motion instead of ten: at 6 a frame
  // it subtracts 48, not 60.
  const ComBasic::Aim a = flying ? ComBasic::TargetAim(self, target, 10, ComBasic::OwnLead::Fixed, 8)
                                 : ComBasic::TargetAim(self, target, 10, ComBasic::OwnLead::Full);
  if (flying && ComBasic::InWindow(self, a.dx, 54, 28) && std::fabs(a.dy) <= 16 && a.dz >= -72 && a.dz <= 34) {
    // Besides a free fighter, one in the AttackCancel state may start the flying kick.
    if (!ComBasic::Free(self) && self.attackType != AttackCancel) return;
    // Kick is held as well as pushed here, whereas PressKick clears the hold.
    pad.kickPush = pad.kickHold = 1;
    pad.punchPush = pad.punchHold = 0;
    com.actionDone = true;
    return;
  }
  // A flying fighter outside its own window also gets here and is tried against the ordinary
  // window with the same eight-frame aim.
  if (!ComBasic::InWindow(self, a.dx, 58, 16) || std::fabs(a.dy) > 16 || a.dz < -64 || a.dz > 42) return;
  if (!ComBasic::Free(self)) return;
  ComBasic::PressKick(pad);
  com.actionDone = true;
}

void weaponStrike(COMAction& com, const Status& self, const Status& target, Inputconvert& pad) {
  const ComBasic::Aim a = ComBasic::TargetAim(self, target, 10, ComBasic::OwnLead::Full);
  com.actionDone = false;
  // Kind 6 reaches (23 + 19) * 2 = 84 in front; the 16 behind is the same for every kind.
  if (!ComBasic::InWindow(self, a.dx, (swingReach(self.carryType) + 19) * 2, 16)) return;
  // With this skill and a long sword the strike also accepts targets up to 64 below instead of 48.
  const double low = self.skillIronCutter && self.carryType == WeaponLongSword ? -64 : -48;
  if (std::fabs(a.dy) > 16 || a.dz > 60 || a.dz < low || !ComBasic::Free(self)) return;
  ComBasic::PressPunch(pad);
  com.actionDone = true;
}

void throwInLine(COMAction& com, const Status& self, const Status& target, Inputconvert& pad) {
  // With nothing held there is nothing to throw, so the action reports itself done without a
  // press.
  if (self.takeType == TakeNone) {
    com.actionDone = true;
    return;
  }
  const ComBasic::Aim a = ComBasic::TargetAim(self, target, 10, ComBasic::OwnLead::XOnly);
  // There is no limit on distance along x; only side, depth and height decide.
  if (!ComBasic::Ahead(self, a.dx) || std::fabs(a.dy) > 16 || a.dz < -160 || a.dz > 240) {
    com.actionDone = false;
    return;
  }
  if (ComBasic::Free(self)) throwHeld(com, self, pad);
}

// One call in five on average, for as long as the target stays ahead.
void throwAhead(COMAction& com, const Status& self, const Status& target, Inputconvert& pad) {
  const ComBasic::Aim a = ComBasic::TargetAim(self, target, 10, ComBasic::OwnLead::XOnly);
  // Drawn before the tests, so each call uses up one random number even when nothing is held.
  const int d = com.Draw(5);
  if (self.takeType == TakeNone) {
    com.actionDone = true;
    return;
  }
  if (!ComBasic::Ahead(self, a.dx) || d != 0) {
    com.actionDone = false;
    return;
  }
  if (ComBasic::Free(self)) throwHeld(com, self, pad);
}

}  // namespace

void COMAction::RunBasicAction() {
  if (chara == nullptr || chara->status == nullptr || chara->inputconvert == nullptr) return;
  Status& self = *chara->status;
  Inputconvert& pad = *chara->inputconvert;
  // Tested before the target, so actionDone is cleared even when there is no target.
  if (actionId == ComActionNone) {
    actionDone = false;
    return;
  }
  if (target == nullptr || target->status == nullptr) return;
  const Status& t = *target->status;
  switch (actionId) {
    case ComActionPunch: punch(*this, self, t, pad); return;
    case ComActionKick: kick(*this, self, t, pad); return;
    case ComActionWeaponStrike: weaponStrike(*this, self, t, pad); return;
    case ComActionThrow: throwInLine(*this, self, t, pad); return;
    case ComActionThrowAhead: throwAhead(*this, self, t, pad); return;
    case ComActionRandomButton:
      // Neither aim nor Free is checked, but the target test above still applies.
      if (Draw(2) == 1)
        ComBasic::PressKick(pad);
      else
        ComBasic::PressPunch(pad);
      actionDone = true;
      return;
    // The result is ignored: an unknown id leaves the pad and actionDone unchanged.
    default: ComBasic::RunGrabAction(*this, self, t, pad); return;
  }
}
