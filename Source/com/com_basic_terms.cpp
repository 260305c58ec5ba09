// The terms the basic actions share: the aim with both leads, the windows along x, the
// presses and the short speech with its cooldown.
#include "com/com_basic.h"

#include "chara/status.h"
#include "com/com_action.h"
#include "engine/inputconvert.h"

namespace ComBasic {

Aim TargetAim(const Status& self, const Status& target, int targetFrames, OwnLead lead, int ownFrames) {
  double leadX = 0;
  double leadY = 0;
  if (lead == OwnLead::Fixed) {
    leadX = ownFrames * self.moveX;
    leadY = ownFrames * self.moveY;
  } else if (lead != OwnLead::None) {
    // Standing and walking take no lead; running leads along x; a jump in both axes.
    if (self.movestate == MoveRun) leadX = 10 * self.moveX;
    if (self.movestate == MoveJump || self.movestate == MoveRunJump) {
      leadX = 10 * self.moveX;
      if (lead == OwnLead::Full) leadY = 10 * self.moveY;
    }
  }
  Aim a;
  a.dx = target.x + targetFrames * target.moveX - self.x - leadX;
  a.dy = target.y + targetFrames * target.moveY - self.y - leadY;
  a.dz = target.z - self.z;
  return a;
}

bool InWindow(const Status& self, double dx, double front, double back) {
  if (self.facing == 1) return -back <= dx && dx <= front;
  return -front <= dx && dx <= back;
}

bool Ahead(const Status& self, double dx) { return self.facing == 1 ? dx >= 0 : dx <= 0; }

bool Free(const Status& self) { return self.attackType == AttackNone || self.skillCancel; }

void PressPunch(Inputconvert& pad) {
  pad.punchPush = 1;
  pad.kickPush = pad.punchHold = pad.kickHold = 0;
}

void PressKick(Inputconvert& pad) {
  pad.kickPush = 1;
  pad.punchPush = pad.punchHold = pad.kickHold = 0;
}

bool SpeakBasic(COMAction& com, int firstLine) {
  if (com.voiceCooldown >= 1) return false;
  com.Speak(firstLine + com.Draw(4));
  com.voiceCooldown = 20;
  return true;
}

}  // namespace ComBasic
