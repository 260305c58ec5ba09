// Keeping up with the party: one of the human players is drawn every frame; the fighter
// stands close to it, walks when a little behind and runs after it from farther away.
#include <cmath>
#include <cstddef>
#include <vector>

#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "com/com_codes.h"
#include "com/com_move.h"
#include "engine/inputconvert.h"
#include "screen/tables_codes.h"

namespace {

constexpr int kFollowList = 1;

bool within(double dx, double dy, double dz, double limitX, double limitY, double limitZ) {
  return std::fabs(dx) <= limitX && std::fabs(dy) <= limitY && std::fabs(dz) <= limitZ;
}

// The followed player, drawn among those still in the game; null when there is none.
Chara* drawPlayer(COMAction& com) {
  std::vector<int>& list = com.actionLists[kFollowList];
  list.clear();
  for (std::size_t i = 0; i < com.candidates.size(); ++i) {
    const Chara* c = com.candidates[i];
    if (c != nullptr && c->status != nullptr && c->status->playerNumber >= 1 && !c->status->defeated)
      list.push_back(static_cast<int>(i));
  }
  if (list.empty()) return nullptr;
  com.sideStepTimer = 0;
  com.jumpPlan = ComJumpNone;
  const int pick = com.Draw(static_cast<int>(list.size()));
  return com.candidates[static_cast<std::size_t>(list[static_cast<std::size_t>(pick)])];
}

}  // namespace

void COMAction::FollowPlayer() {
  Status& st = *chara->status;
  Inputconvert& pad = *chara->inputconvert;
  // 1-2. The player to follow this frame.
  actionId = ComActionNone;
  Chara* player = drawPlayer(*this);
  if (player != nullptr) {
    // 3. The bands against that player.
    const Status& p = *player->status;
    const double dx = p.x - st.x;
    const double dy = p.y - st.y;
    const double dz = p.z - st.z;
    inReach = within(dx, dy, dz, 40, 10, 80);
    bandNear = within(dx, dy, dz, 80, 24, 120);
    bandMid = within(dx, dy, dz, 160, 48, 160);
    bandFar = within(dx, dy, dz, 240, 96, 200);
    // 4. How close the style keeps: stand, walk or run after the player.
    const int distance = StyleValue(ComStyleDuelObey);
    bool stand = false;
    bool walk = false;
    if (distance == 2) stand = inReach, walk = bandNear;
    if (distance == 1) stand = bandNear, walk = bandMid;
    if (distance == 0) stand = bandMid, walk = bandFar;
    if (stand) {
      // 5. Close enough: stand facing the player.
      pad.backXHold = pad.backXPush = 0;
      ComMove::StopX(pad);
      ComMove::StopDepth(pad);
      ComMove::TurnTap(st, pad, dx);
      ComMove::StopTap(st, pad);
    } else {
      // 6-7. Walking at the first level, running after it at the second.
      ComMove::Goal goal = ComMove::TargetGoal(st, player);
      goal.follow = true;
      ComMove::Approach(*this, goal, !walk);
    }
  }
  // 8. The replan timer runs every frame of following.
  ComMove::CountReplan(*this);
}
