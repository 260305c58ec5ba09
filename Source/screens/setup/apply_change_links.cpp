// The links between characters after a game-mode change: those to an old fighter follow
// its slot to the new one; those to a member who now waits are cut.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "screen/screen_stage.h"
#include "screens/setup/game_mode_change.h"
#include "sphere/base_sphere.h"
#include "sphere/hold_sphere.h"

namespace {

// `link` becomes `to` when it is `from` and has not been moved for an earlier slot.
void follow(Status*& link, bool& moved, Status* from, Status* to) {
  if (moved || link != from) return;
  link = to;
  moved = true;
}

}  // namespace

void ChangeRetargetLinks(CScreenStage& s, const std::vector<Status*>& oldStatus, const std::vector<Chara*>& picks) {
  const std::size_t slots = std::min(oldStatus.size(), picks.size());
  for (Chara* c : s.charas) {
    Status& st = *c->status;
    bool take = false, hold = false, hit = false, taker = false;
    std::vector<Status*> none;
    std::vector<Status*>& riders = c->baseSphere ? c->baseSphere->riders : none;
    // A rider moves with its slot once too: two fighters who swap must not swap back.
    std::vector<bool> riderMoved(riders.size(), false);
    for (std::size_t k = 0; k < slots; ++k) {
      Status* a = oldStatus[k];
      Status* b = picks[k]->status;
      if (!a) continue;
      follow(st.takeStatus, take, a, b);
      follow(st.holdStatus, hold, a, b);
      follow(st.hitBy, hit, a, b);
      for (std::size_t r = 0; r < riders.size(); ++r) {
        bool moved = riderMoved[r];
        follow(riders[r], moved, a, b);
        riderMoved[r] = moved;
      }
      if (c->holdSphere) follow(c->holdSphere->taker, taker, a, b);
    }
  }
}

void ChangeDropWaitingLinks(CScreenStage& s) {
  for (Chara* p : s.partyCharas) {
    if (!p || p->status->side != 0) continue;
    Status* gone = p->status;
    for (Chara* c : s.charas) {
      Status& st = *c->status;
      if (c->holdSphere && c->holdSphere->taker == gone) {
        c->holdSphere->taker = nullptr;
        st.holdType = TakeNone;
        st.hitType = HitDown;
        st.keepDown = false;
      }
      if (st.takeStatus == gone) {
        st.takeStatus = nullptr;
        st.takeType = TakeNone;
      }
      if (st.holdStatus == gone) st.holdStatus = nullptr;
      if (st.hitBy == gone) st.hitBy = nullptr;
      if (c->baseSphere) {
        std::vector<Status*>& riders = c->baseSphere->riders;
        riders.erase(std::remove(riders.begin(), riders.end(), gone), riders.end());
      }
    }
    for (COMAction* a : s.comActions) {
      if (a->target == p) a->target = nullptr;
      if (a->objectTarget == p) a->objectTarget = nullptr;
    }
  }
}
