// Calling a weapon: the fighter walks off the screen through a side that is open and,
// once out of sight with free hands, asks the play tick for the weapon it wants.
#include <cstddef>

#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "com/com_codes.h"
#include "com/com_move.h"
#include "engine/inputconvert.h"
#include "stage/stage.h"

namespace {

using namespace ComMove;

constexpr int kWallHeight = 500;

// A cell lower than a wall; outside the grid counts as a wall.
bool lowCell(const Stage& stage, std::size_t row, int col) {
  const auto& cells = stage.heightMap[row];
  if (col < 0 || static_cast<std::size_t>(col) >= cells.size()) return false;
  return cells[static_cast<std::size_t>(col)] < kWallHeight;
}

struct OpenSides {
  bool left = false;
  bool right = false;
};

// A side is open when some row leads through the screen edge and two columns beyond it.
OpenSides openSides(const COMAction& com) {
  OpenSides open;
  if (com.stage == nullptr) return open;
  const Stage& stage = *com.stage;
  const int left = static_cast<int>(-com.scrollX / 16) + stage.outsideLeft;
  const int right = static_cast<int>((640 - com.scrollX) / 16) + stage.outsideLeft;
  for (std::size_t row = 0; row < stage.heightMap.size(); ++row) {
    if (lowCell(stage, row, left) && lowCell(stage, row, left - 1) && lowCell(stage, row, left - 2)) open.left = true;
    if (lowCell(stage, row, right - 1) && lowCell(stage, row, right) && lowCell(stage, row, right + 1))
      open.right = true;
  }
  return open;
}

// Depth on the way out: around a block, or along the route's rows.
void depth(COMAction& com, const Status& st, Inputconvert& pad) {
  if (com.blockedAhead || com.depthDetour != 0) {
    pad.xPush = 0;
    StopTap(st, pad);
    if (com.depthDetour == 0) StartDepthDetour(com);
    com.ProbeTargetZ(nullptr, com.depthDetour > 0 ? 1 : 0, com.jumpRise[1], com.jumpReach[1]);
    UpdateDepthDetour(com);
    return;
  }
  if (com.hasWaypoint) {
    const int r = com.waypointRow - st.areaYA;
    if (r == 0)
      StopDepth(pad);
    else
      ProbeToward(com, nullptr, false, r > 0 ? 1 : -1, 1);
    const double off = WaypointX(com) - st.x - st.footWidth;
    if (com.blockedDepth && off > -16 && off < 16) {
      if (com.xDetour == 0) {
        com.xDetour = static_cast<short>(5 + com.Draw(10));
        if (WaypointX(com) < st.x) com.xDetour = static_cast<short>(-com.xDetour);
      }
      const int side = com.xDetour > 0 ? 1 : -1;
      RunTap(st, pad, side);
      ProbeToward(com, com.target, true, side, 1);
      if (com.blockedAhead) com.xDetour = static_cast<short>(-com.xDetour);
    }
  }
  if (!InAnyRun(st)) {
    ReleaseButtons(pad);
    com.jumpPlan = ComJumpNone;
  }
}

}  // namespace

void COMAction::MoveCallWeapon() {
  Status& st = *chara->status;
  Inputconvert& pad = *chara->inputconvert;
  const double dx = target != nullptr && target->status != nullptr ? target->status->x - st.x : 0.0;
  // 1. Away from the target through an open side; with both shut, to the left.
  const OpenSides open = openSides(*this);
  const bool goLeft = (dx >= 0 && open.left) || !open.right;
  // 2. The route to that end of the stage.
  ComMove::KeepRoute(*this, st);
  if (stage != nullptr) {
    const double endX = goLeft ? -stage->outsideLeft * 16.0 : (stage->mapWidth - stage->outsideLeft) * 16.0 - 32;
    ComMove::PlanToward(*this, endX, st.y, st.z, st.footWidth, st.boxHeight, 1);
  }
  // 3. Along x.
  if (backOff != 0) {
    ComMove::BackOffSteps(*this, st, pad);
  } else {
    const int side = hasWaypoint ? (waypointCol - st.areaXMA >= 0 ? 1 : -1) : (goLeft ? -1 : 1);
    ComMove::RunTap(st, pad, side);
    ComMove::ProbeToward(*this, target, true, side, 1);
    if (!ComMove::InAnyRun(st)) ComMove::ReleaseButtons(pad);
  }
  // 4. Depth.
  depth(*this, st, pad);
  // 5. Out of sight with free hands: the weapon is called.
  if (ComMove::CarriesNothing(st) && st.hitType == 0 && ComMove::OffScreen(st)) {
    st.wantedWeapon = calledWeapon;
    st.weaponRequest = true;
    tactic = ComTacticApproach;
    weaponFetched = true;
  }
}
