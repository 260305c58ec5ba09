// The rules of the shot states a technique or the play tick throws an object into: their
// boxes, flashes, aim requests, hops and ends; the bombers, the blades that turn back, the
// skewer, the hops that seek and the binding shot.
#include <cmath>

#include "chara/chara_sound.h"
#include "chara/status.h"
#include "chara/weapon.h"
#include "chara/weapon_rules.h"
#include "engine/audio.h"
#include "platform/random.h"
#include "stage/stage.h"

namespace {

// The three-beat wobble of the drive shot, by its effect timer.
unsigned char driveFrame(int t) {
  // The entries must stay in descending order, because the first one that t reaches wins. At t =
  // 80 the scan passes 91 and 85 and stops at 79, index 2, which gives frame 2. Between thresholds
  // frame 0 covers ten timer values and frames 1 and 2 six each.
  constexpr int kStarts[] = {91, 85, 79, 69, 63, 57, 47, 41, 35, 25, 19, 13};
  for (int i = 0; i < 12; ++i) {
    if (t >= kStarts[i]) return static_cast<unsigned char>(i % 3);
  }
  // Below 13 the wobble is over and the shot rests on frame 0.
  return 0;
}

// The frame a skewered object keeps while it flies.
unsigned char skeweredFrame(short kind, unsigned char keep) {
  // A kind not listed gets its own frame back, so the caller can assign the result on each pass
  // without disturbing it.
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

// Counts a step in comboStep, then either starts the next hop or ends the chain. From 0, six calls
// load the timer with the caller's wait and aim afresh; the seventh reaches 7, goes to Bounce and
// clears the counter.
void Weapon::NextHop(int wait) {
  Status& s = *status;
  ++s.comboStep;
  if (s.comboStep < 7) {
    s.reactionCount = wait;
    RenewGuard(32);
    Seek();
  } else {
    SetState(WeaponBounce);
    s.comboStep = 0;
  }
}

// Picks the rule by hitType and hands what it has no case for to ShotRuleLate. Timer and ground
// test are read once at the top, so t keeps its old value even after NextHop has loaded a new one.
void Weapon::ShotRule() {
  Status& s = *status;
  const short kind = s.charaType;
  const bool grounded = WeaponHeight(s) == 0;
  const int t = s.reactionCount;
  switch (s.hitType) {
    case WeaponShot23:
      KeepGuard(32);
      KeepHit();
      WeaponFlash(s);
      if (s.objectTimer == 1) {
        RenewGuard(32);
        s.aimLinkFrontRequest = true;
        s.targetX = s.targetY = s.targetZ = 0;
      }
      break;
    case WeaponShot24:
      KeepGuard(8);
      KeepHit();
      break;
    case WeaponShot26:
    case WeaponShot55:
    case WeaponShot73:
    case WeaponShot82:
      KeepGuard(32);
      KeepHit();
      break;
    case WeaponShot27:
      KeepGuard(32);
      KeepHit();
      // actionStart marks a hop already asked for, so a landing is not counted again while it is
      // set. With t at 0 the counter rises; from 6 it becomes 7 and the same pass ends in Bounce.
      if (grounded && !s.actionStart) {
        if (WeaponLosesSpinOnLanding(kind)) WeaponLoseSpin(s);
        if (t == 0) {
          s.actionStart = true;  // the next hop
          ++s.comboStep;
        }
        if (s.comboStep > 6) {
          SetState(WeaponBounce);
          s.comboStep = 0;
        }
      }
      break;
    case WeaponShot28:
      if (s.count == 6) {
        KeepGuard(32);
        KeepHit();
      }
      if (grounded && !s.actionStart) {
        if (WeaponLosesSpinOnLanding(kind)) WeaponLoseSpin(s);
        SetState(WeaponBounce);
      }
      break;
    case WeaponShot29:
      // The flight is scripted on count: guard and hit at 140, both dropped at 120, guard again at
      // 4, aim at 2, hit below 1. All but the last test want an exact value, so a count that skips
      // one misses that step.
      if (s.count == 140) {
        KeepGuard(32);
        KeepHit();
      }
      if (s.count == 120) {
        DropGuards();
        DropHits();
      }
      if (s.count == 4) KeepGuard(32);
      if (s.count == 2) Seek();
      if (s.count < 1) KeepHit();
      if (grounded && !s.actionStart) {
        if (WeaponLosesSpinOnLanding(kind)) WeaponLoseSpin(s);
        // A landing with comboStep 0 and an aim asks for one more flight and leaves the counter at
        // 1, so the next landing ends in Bounce. Without an aim the first landing already ends it.
        if (s.comboStep == 1 || WeaponNoAim(s)) {
          SetState(WeaponBounce);
          s.comboStep = 0;
        } else {
          s.actionStart = true;
        }
        ++s.comboStep;
      }
      break;
    case WeaponShot39:
      KeepGuard(32);
      KeepHit();
      if (t < 1) NextHop(64);
      break;
    case WeaponShot40:
      if (grounded) s.actionStart = true;  // it hops on
      break;
    case WeaponShot41:
      KeepGuard(32);
      KeepHit();
      if (WeaponNoAim(s)) SetState(WeaponLying);
      break;
    case WeaponShot42:
      if (s.count == 6) {
        KeepGuard(32);
        KeepHit();
      }
      WeaponFlash(s);
      break;
    case WeaponShot46:
      if (s.count == 6) {
        KeepGuard(32);
        KeepHit();
      }
      // Drawn only while the value is 0, so a nonzero result stays until something else clears it.
      if (s.objectCount == 0) s.objectCount = static_cast<unsigned char>(plat::RandBelow(16));
      break;
    case WeaponShot47:
      KeepGuard(32);
      KeepHit();
      if (t == 2) {
        RenewGuard(32);
        Seek();
      }
      WeaponFlash(s);
      break;
    case WeaponShot49:
      KeepGuard(128);
      KeepHit();
      s.aimLinkRequest = true;
      if (s.actionStart) s.targetX = s.targetY = s.targetZ = 0;
      WeaponFlash(s);
      break;
    case WeaponShot50:
      KeepGuard(32);
      KeepHit();
      if (t == 13) Seek();
      break;
    case WeaponShot51:
      KeepGuard(32);
      KeepHit();
      s.objectFrame = driveFrame(t);
      if (t == 2) {
        RenewGuard(32);
        Seek();
        CharaPlaySound(s, SoundSpecial07);
      }
      WeaponFlash(s);
      break;
    default: ShotRuleLate(); break;
  }
}

// Serves the states ShotRule has no case for and leaves any other hitType untouched. The height
// stays a double because Shot56 adds the vertical speed to it and Shot81 compares it with a
// tolerance.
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
      if (h == 0 && s.moveX == 0) {
        if (kind == WeaponStump) SetState(WeaponLying);
        if (kind == WeaponBomb) SetState(WeaponHopInPlace);
      }
      break;
    case WeaponShot54:
      KeepGuard(32);
      KeepHit();
      // Reloading at 0 keeps the timer cycling. Trails draws one picture at 4 and 3 and the turned
      // one at 2 and 1.
      if (t == 0) s.reactionCount = 4;
      break;
    case WeaponShot56:
      KeepGuard(32);
      KeepHit();
      WeaponFlash(s);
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
        if (s.objectTimer < 1) {
          s.facing = s.facing == 0 ? 1 : 0;
          s.objectTimer = 6;
        }
        // A reload gives 5, so it never turns the blade in the same pass; the turn waits until
        // count has come down to 1.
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
      if (std::fabs(h) <= 0.001) {
        // NextHop may load 17 into reactionCount, so the two tests below read the field and not t.
        // The hop then waits on the ground, aims at 2 and sets actionStart at 1.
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
