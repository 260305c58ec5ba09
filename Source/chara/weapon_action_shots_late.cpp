// The rules of the later shot states: the bombers, the blades that turn back, the
// skewer, the hops that seek and the binding shot.
#include <cmath>

#include "chara/status.h"
#include "chara/weapon.h"
#include "chara/weapon_rules.h"
#include "stage/stage.h"

namespace {

// The frame a skewered object keeps while it flies.
unsigned char skeweredFrame(short kind, unsigned char keep) {
  // Groups the kinds by the frame they show on the skewer. The current frame comes in as the
  // fallback, so an unlisted kind does not jump to frame 0.
  switch (kind) {
    case WeaponBucket: return 1;
    case WeaponStump:
    case WeaponBomb: return 0;
    case WeaponRock:
    case WeaponChainWeight:
    case WeaponFirework: return 3;
    case WeaponLongSword:
    case WeaponBambooSpear: return 21;
    default: return keep;
  }
}

}  // namespace

// Works on a snapshot of height and timer taken before the switch; a case that changes the timer
// and needs the new value must read the field again, as Shot81 does.
void Weapon::ShotRuleLate() {
  Status& s = *status;
  const short kind = s.charaType;
  const double h = WeaponHeight(s);
  const int t = s.reactionCount;
  switch (s.hitType) {
    case WeaponShot52:
      KeepGuard(256);
      KeepHit();
      WeaponFlash(s);
      break;
    case WeaponShot53:
    case WeaponShot58:
      KeepGuard(32);
      KeepHit();
      WeaponFlash(s);
      // Only a stump or a bomb leaves the shot here; another kind at rest stays in this state.
      if (h == 0 && s.moveX == 0) {
        if (kind == WeaponStump) SetState(WeaponLying);
        if (kind == WeaponBomb) SetState(WeaponHopInPlace);
      }
      break;
    case WeaponShot54:
      KeepGuard(32);
      KeepHit();
      if (t == 0) s.reactionCount = 4;
      break;
    case WeaponShot56:
      KeepGuard(32);
      KeepHit();
      WeaponFlash(s);
      // Looks one move ahead, since Move adds moveZ to z. At height 3 with moveZ -4 the sum is -1,
      // so the object lies down before it would pass through the ground.
      if (h + s.moveZ <= 0) SetState(WeaponLying);
      break;
    case WeaponShot59:
      KeepGuard(32);
      KeepHit();
      if (h == 0) {
        if (t == 1) Seek();
        if (t == 0) {
          s.actionStart = true;
          RenewGuard(32);
        }
      } else {
        // The timer waits in flight; the blade turns about every sixth frame.
        if (s.reactionCount > 0) ++s.reactionCount;
        // Facing flips between 0 and 1 and the timer restarts at 6. Trails reads the same timer to
        // choose the blade's streak, so a new reload value shifts that picture too.
        if (s.objectTimer < 1) {
          s.facing = s.facing == 0 ? 1 : 0;
          s.objectTimer = 6;
        }
        if (s.count < 1) s.count = 5;
        if (s.count == 1) WeaponKindTurn(s);
      }
      break;
    case WeaponShot60:
      KeepGuard(32);
      KeepHit();
      WeaponFlash(s);
      if (t == 2) Seek();
      break;
    case WeaponShot66:
      KeepGuard(32);
      KeepHit();
      WeaponFlash(s);
      // The aim is taken on the single pass at 2; from 1 down bindActive is raised again on each
      // pass.
      if (t == 2) {
        Seek();
        s.objectLink = -1;
      }
      if (t < 2) s.bindActive = true;
      break;
    case WeaponShot70:
      if (s.actionStart) {
        DropGuards();
        DropHits();
      }
      KeepHit();
      break;
    case WeaponShot77:
    case WeaponShot84:
      KeepGuard(16);
      KeepHit();
      if (s.hitType == WeaponShot84) WeaponFlash(s);
      break;
    case WeaponShot78:
      s.objectFrame = skeweredFrame(kind, s.objectFrame);
      KeepGuard(32);
      KeepHit();
      WeaponFlash(s);
      break;
    case WeaponShot79:
      KeepGuard(32);
      KeepHit();
      if (t < 1) SetState(WeaponBounce);
      break;
    case WeaponShot80:
      KeepGuard(32);
      KeepHit();
      // Between 201 and 1 only guard and hit are kept up; the aim belongs to the one pass at 201
      // and the end to the timer running out.
      if (t == 201) {
        RenewGuard(32);
        Seek();
      } else if (t < 1) {
        SetState(WeaponBounce);
      }
      break;
    case WeaponShot81:
      KeepGuard(32);
      KeepHit();
      // The small tolerance lets a height that rounding left just off zero still count as landed;
      // an exact test could hold up the whole hop chain.
      if (std::fabs(h) <= 0.001) {
        if (t < 1) NextHop(17);
        if (s.reactionCount == 2) {
          RenewGuard(32);
          Seek();
        }
        if (s.reactionCount == 1) s.actionStart = true;
      }
      break;
    default: break;
  }
}
