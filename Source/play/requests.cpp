// The post-update step: the requests the characters raised this tick, at most one served
// per character, then the release of the objects and fighters no request holds any more.
#include "play/requests.h"

#include "chara/weapon_states.h"
#include "screen/screen_stage.h"

namespace {
// Serves the first request of the character in the fixed order; the rest wait for nothing.
void serveOne(CScreenStage& screen, std::size_t i, bool& gathering, bool& binding) {
  Status& s = *screen.charas[i]->status;
  if (s.aimRequest) {
    RequestAimAhead(screen, i);
  } else if (s.aimBehindRequest) {
    RequestAimBehind(screen, i);
  } else if (s.formUpdate || s.formRestore) {
    RequestTransform(screen, i);
    s.formRestore = false;
  } else if (s.aimLinkRequest || s.aimLinkFrontRequest) {
    RequestAimLink(screen, i);
  } else if (s.pullActive) {
    gathering = true;
    RequestGather(screen, i);
  } else if (s.aimAheadRequest) {
    RequestFire(screen, i);
  } else if (s.bindActive) {
    binding = true;
    RequestBind(screen, i);
  } else if (s.bindRelease && s.objectLink >= 0 && static_cast<std::size_t>(s.objectLink) < screen.charas.size()) {
    RequestFling(screen, i);
  } else if (s.sceneryMark) {
    RequestNearestMark(screen, i);
  }
}

// Objects nobody gathers this tick lie down again.
void releaseGathered(std::vector<Chara*>& charas) {
  for (Chara* c : charas) {
    Status& s = *c->status;
    if (s.charaType >= 2 && s.hitType == WeaponShot40) s.hitType = WeaponLying;
  }
}

// Fighters nothing binds this tick drop from the air, still holding on when they held.
void releaseBound(std::vector<Chara*>& charas) {
  for (Chara* c : charas) {
    Status& s = *c->status;
    if (s.charaType != CharaTypeHuman || s.hitType != HitFrozen) continue;
    s.hitType = 0;
    s.attackType = AttackNone;
    s.movestate = MoveJump;
    if (s.takeType != TakeNone) s.takeType = TakeHolding;
  }
}
}  // namespace

void CScreenStage::PostUpdateCharacters() {
  bool gathering = false;
  bool binding = false;
  for (std::size_t i = 0; i < charas.size(); ++i) {
    // 1. A defeated fighter in another's form turns back in this same turn.
    Status& s = *charas[i]->status;
    if (s.mimicking && s.defeated) {
      s.mimicking = false;
      s.formUpdate = true;
    }
    serveOne(*this, i, gathering, binding);
  }
  if (!gathering) releaseGathered(charas);
  if (!binding) releaseBound(charas);
}
