// The threat scan: every attacking or running fighter and every flying object is seen
// fourteen frames ahead; one coming from behind turns the fighter, the first in front
// chooses the reaction the fighter keeps while the danger lasts.
#include <algorithm>
#include <vector>

#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "com/com_threat.h"
#include "engine/inputconvert.h"
#include "screen/tables_codes.h"
#include "sphere/guard_sphere.h"

namespace {

// Attacks that no guard or counter answers: the fighter always jumps away from them.
constexpr short kJumpAwayAttacks[] = {100, 101, 102, 111, 115, 116, 119, 131, 134, 141, 158, 160, 167, 180, 195};

bool threatens(const Status& self, const Chara& c) {
  const Status& o = *c.status;
  if (o.holdStatus == &self) return false;  // what the fighter holds or threw
  if (o.charaType >= 2) return !c.hitSpheres.empty();
  if (o.charaType != CharaTypeHuman) return false;
  return o.attackType > 0 || o.movestate == MoveRun || o.movestate == MoveRunJump;
}

// The two depth bands, each moved by its own motion, meet (ends included).
bool depthMeets(const Status& self, const Status& o) {
  const double t = ComThreatLookAhead;
  const double oLo = o.y - o.boxDepth + t * o.moveY;
  const double oHi = o.y + o.boxDepth + t * o.moveY;
  const double sLo = self.y - self.boxDepth + t * self.moveY;
  const double sHi = self.y + self.boxDepth + t * self.moveY;
  return oLo <= sHi && sLo <= oHi;
}

bool hasZone(const Chara& c) { return !c.guardSpheres.empty() && c.guardSpheres.back() != nullptr; }
// The forward reach of the newest threat zone of an attacker.
double zoneReach(const Chara& c) { return hasZone(c) ? c.guardSpheres.back()->frontHalfWidth : 0.0; }

// The attack lands within frames `t`: reach meets the fighter from its side.
bool reaches(const Status& self, const Status& o, double reach, bool fromLeft, double t) {
  if (fromLeft) return o.x + 2 * o.boxWidth + 2 * reach + t * o.moveX >= self.x + t * self.moveX;
  return o.x - 2 * reach + t * o.moveX <= self.x + 2 * self.boxWidth + t * self.moveX;
}

bool comesFrom(const Status& self, const Chara& c, bool fromLeft) {
  const Status& o = *c.status;
  const double t = ComThreatLookAhead;
  const double reach = zoneReach(c);
  if (fromLeft) {
    const double edge = o.x + 2 * o.boxWidth;
    if (o.moveX > 0 && edge < self.x && edge + t * o.moveX >= self.x + t * self.moveX) return true;
    return o.attackType != AttackNone && o.facing == 1 && hasZone(c) && o.x < self.x &&
           reaches(self, o, reach, true, t);
  }
  const double edge = self.x + 2 * self.boxWidth;
  if (o.moveX < 0 && o.x > edge && o.x + t * o.moveX <= edge + t * self.moveX) return true;
  return o.attackType != AttackNone && o.facing == 0 && hasZone(c) && o.x > self.x && reaches(self, o, reach, false, t);
}

bool landsSoon(const Status& self, const Chara& c, bool fromLeft) {
  const Status& o = *c.status;
  if (o.attackType == AttackNone) return false;
  return !hasZone(c) || reaches(self, o, zoneReach(c), fromLeft, ComThreatLandingFrames);
}

void chooseReaction(COMAction& com, const Status& self, const Chara& c, bool fromLeft) {
  const Status& o = *c.status;
  std::vector<int>& list = com.actionLists[ComThreatList];
  list.clear();
  int v = com.StyleValue(ComStyleThreatResponse);
  if (v / 4 != 0) {
    list.push_back(com.Draw(2) == 0 ? ComThreatJumpAttack : ComThreatJumpAway);
    v %= 4;
  }
  const bool landing = landsSoon(self, c, fromLeft);
  if (v / 2 != 0 && !landing) {
    list.push_back(ComThreatSidestep);
    v %= 2;
  }
  if (v != 0 && !landing) {
    const double t = fromLeft ? 14 : 12;
    const double above = (o.z + 2 * o.boxHeight + t * o.moveZ) - (self.z + t * self.moveZ);
    list.push_back(self.carryType != 0 || above >= 16 ? ComThreatPunch : ComThreatKick);
  }
  const bool mayStand = self.takeType == TakeNone || (self.takeType > 0 && ComThreatUsable(self, 44));
  if (o.attackType != AttackNone) list.push_back(mayStand ? ComThreatStand : ComThreatJumpAway);
  if (mayStand || list.empty()) list.push_back(ComThreatStand);
  com.threatReaction = list[static_cast<std::size_t>(com.Draw(static_cast<int>(list.size())))];
  if (std::find(std::begin(kJumpAwayAttacks), std::end(kJumpAwayAttacks), o.attackType) != std::end(kJumpAwayAttacks))
    com.threatReaction = ComThreatJumpAway;
  list.clear();
}

}  // namespace

bool ComThreatUsable(const Status& st, int technique) {
  return technique >= 0 && static_cast<std::size_t>(technique) < st.techniques.size() &&
         st.techniques[static_cast<std::size_t>(technique)] == 2;
}

void ComThreatScan(COMAction& com) {
  const Status& self = *com.chara->status;
  Inputconvert& pad = *com.chara->inputconvert;
  bool seen = false;
  for (Chara* c : com.candidates) {
    if (c == nullptr || c->status == nullptr || !threatens(self, *c) || !depthMeets(self, *c->status)) continue;
    for (const bool fromLeft : {true, false}) {
      if (!comesFrom(self, *c, fromLeft)) continue;
      const bool behind = self.facing == (fromLeft ? 1 : 0);
      if (behind) {
        pad.xPush = static_cast<short>(fromLeft ? -1 : 1);
      } else {
        if (com.threatReaction == ComThreatNone) chooseReaction(com, self, *c, fromLeft);
        seen = true;
      }
      break;
    }
  }
  if (!seen) com.threatReaction = ComThreatNone;
}
