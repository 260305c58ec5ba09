// The take and hold states the final pad adjustments let override the buttons: the
// states that need both buttons, a bucket or a catch, a burning firework, a caught
// person, and a fighter standing on another body.
#include <cstddef>

#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "com/com_codes.h"
#include "com/com_move.h"
#include "com/com_threat.h"
#include "engine/inputconvert.h"
#include "stage/stage.h"

namespace {

constexpr short kBothButtons = 33;
constexpr short kBucketOn = 35;
constexpr short kCaught = 72;
constexpr short kShoulder = 36;
constexpr int kSwallowCut = 55;

void bothButtons(Inputconvert& pad) { pad.punchPush = pad.kickPush = pad.punchHold = pad.kickHold = 1; }

bool holdsBurningFirework(const Status& st) {
  const Status* held = st.takeStatus;
  return st.skillFireFighter && st.attackType == AttackNone && held != nullptr && held->charaType == WeaponFirework &&
         held->fuseLit();
}

}  // namespace

void COMAction::HoldStates() {
  if (chara == nullptr || chara->status == nullptr || chara->inputconvert == nullptr) return;
  const Status& st = *chara->status;
  Inputconvert& pad = *chara->inputconvert;
  if (st.takeType == kBothButtons) {
    bothButtons(pad);
  } else if (st.takeType == kBucketOn || st.takeType == kCaught) {
    // Out of it with the swallow cut when learned; walking it ahead otherwise.
    if (ComThreatUsable(st, kSwallowCut))
      actionId = ComActionTechniqueBase + kSwallowCut;
    else
      pad.punchPush = pad.kickPush = 0;
    pad.xPush = st.facing == 1 ? 1 : -1;
    ComThreatScreenEdges(st, pad);
    if (hazardAhead) pad.xPush = st.facing == 1 ? -1 : 1;
    pad.backXPush = pad.backXHold = 0;
  } else if (holdsBurningFirework(st)) {
    pad.punchPush = 1;
    pad.kickPush = pad.punchHold = pad.kickHold = 0;
  } else if (st.takeType == kShoulder) {
    pad.punchPush = 0;
    pad.kickPush = 1;
  } else if (st.holdType == kShoulder) {
    jumpPlan = ComJumpHeld;
    bothButtons(pad);
  } else if (st.onBase && !ComMove::Airborne(st)) {
    // Standing on somebody: off at once, without the guards the reflexes pressed.
    jumpPlan = ComJumpHop + Draw(3);
    bothButtons(pad);
    for (const int t : {8, 44, 51})
      if (static_cast<std::size_t>(t) < pad.techniquePush.size()) pad.techniquePush[static_cast<std::size_t>(t)] = 0;
  }
}
