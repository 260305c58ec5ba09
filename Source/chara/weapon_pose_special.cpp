// The pictures of their own that a burnt-down fuse and some technique flights show in
// place of the turned object.
#include "chara/status.h"
#include "chara/weapon_pose.h"
#include "stage/stage.h"

namespace WeaponPose {
namespace {

// The squeezed object of shot 42 (and of shot 46 with other offsets), by kind.
Cell squeezed(short kind) {
  switch (kind) {
    case WeaponDoorPlank: return {0, 111, 18, 6, 0, 0};
    case WeaponBucket: return {0, 117, 12, 12, 0, 0};
    case WeaponStump: return {12, 117, 12, 12, 0, 0};
    case WeaponRock: return {24, 117, 12, 12, 0, 0};
    case WeaponCart: return {36, 117, 18, 11, 0, 0};
    case WeaponPebble: return {18, 111, 6, 6, 4, 0};
    case WeaponLongSword: return {0, 129, 6, 12, 0, 0};
    case WeaponBambooSpear: return {54, 117, 9, 17, 0, 0};
    case WeaponIronDart: return {6, 129, 6, 6, 4, 0};
    case WeaponChainWeight: return {63, 118, 12, 12, 0, 0};
    case WeaponBomb: return {12, 129, 6, 6, 4, 0};
    case WeaponFirework: return {18, 129, 6, 10, 4, 0};
    default: return {};
  }
}

// Keeps the cell but replaces both offsets for every kind: the pebble's 4, 0 becomes 8, 2, and
// kinds not named get 0, 0.
Cell squeezedThrown(short kind) {
  Cell c = squeezed(kind);
  switch (kind) {
    case WeaponDoorPlank: c.ox = -8, c.oy = 4; break;
    case WeaponCart: c.ox = -4, c.oy = 0; break;
    case WeaponPebble:
    case WeaponIronDart:
    case WeaponBomb:
    case WeaponFirework: c.ox = 8, c.oy = 2; break;
    case WeaponLongSword: c.ox = 4, c.oy = 6; break;
    case WeaponBambooSpear: c.ox = 0, c.oy = 8; break;
    case WeaponChainWeight: c.ox = 0, c.oy = 6; break;
    default: c.ox = 0, c.oy = 0; break;
  }
  return c;
}

// Shot 29 flies hidden and shows its own picture until its first hop.
void ninjaShot(Weapon& w, const Status& s) {
  // Once comboStep has left 0, the sprite stays as TurnByRotation set it.
  if (s.comboStep != 0) return;
  // Outside counts 1 to 124 the rotation frame picks between two small pictures; a frame above 1
  // keeps the turned sprite.
  if (s.count >= 121 && s.count <= 124) {
    SetSprite(w, {88, 54, 24, 24, -8, 0});
  } else if (s.count >= 1 && s.count <= 120) {
    SetSprite(w, {});
  } else if (s.objectFrame == 0) {
    SetSprite(w, {93, 38, 16, 16, 0, 0});
  } else if (s.objectFrame == 1) {
    SetSprite(w, {95, 22, 14, 14, 0, 0});
  }
}

// Shot 39 turns its picture over every 8 frames while its timer runs below 37.
bool bananaShot(Weapon& w, const Status& s) {
  const int e = s.reactionCount;
  // False tells SpecialPicture to leave both the turned sprite and the spark alone.
  if (e >= 37) return false;
  const Cell c{120, 0, 16, 12, 0, 0};
  // Upright at 36-29, turned at 28-21, upright at 20-13, and turned from 12 down without another
  // change.
  const bool turned = (e >= 21 && e <= 28) || e < 13;
  SetSprite(w, turned ? Turned(c, Turn::R, w.sheetInfo.bmWidth, w.sheetInfo.bmHeight) : c);
  return true;
}

// Shot 80 flaps: P, Q and R' by the timer.
Cell canaryShot(int e) {
  const Cell p{138, 44, 16, 16, 0, 0};
  const Cell q{112, 72, 16, 10, 0, -2};
  const Cell r{135, 60, 16, 16, 0, 4};
  if (e >= 201) {
    // A cycle of 20: 201-206 show q, 207-213 show r, and 214-220 show p, as 220 gives 0.
    const int m = (e - 200) % 20;
    if (m >= 1 && m <= 6) return q;
    if (m >= 7 && m <= 13) return r;
    return p;
  }
  // From 200 down the pictures run p, r, q in steps of four, then stay at p from 188.
  if (e >= 197) return p;
  if (e >= 193) return r;
  if (e >= 189) return q;
  return p;
}

// Each chain tests the highest count first, so a count of 10 in shot 73 stops at the 9 line. The
// default serves shot 82, so a state newly sent here needs a case of its own or it shows those
// pictures.
Cell flightPicture(const Status& s) {
  switch (s.hitType) {
    case WeaponShot55: return s.count < 5 ? Cell{63, 130, 15, 15, 0, 0} : Cell{38, 128, 15, 15, 0, 0};
    case WeaponShot73:
      if (s.count >= 13) return {136, 0, 15, 13, 0, 0};
      if (s.count >= 9) return {124, 12, 14, 12, 0, 0};
      if (s.count >= 5) return {138, 13, 15, 13, 0, 0};
      return {128, 26, 14, 12, 0, -1};
    case WeaponShot79:
      if (s.count >= 29) return {109, 40, 14, 14, 0, 0};
      if (s.count >= 17) return {123, 40, 15, 13, 0, 0};
      if (s.count >= 9) return {112, 54, 23, 18, -9, -1};
      return {142, 26, 16, 18, -1, 0};
    case WeaponShot80: return canaryShot(s.reactionCount);
    case WeaponShot81:
      // The flat pictures, 8 high, need both contact with the ground and a timer of at least 2.
      if (AboveGround(s) > 0.0001 || s.reactionCount < 2) {
        return s.count < 5 ? Cell{125, 84, 16, 16, 0, 0} : Cell{109, 82, 16, 16, 0, 0};
      }
      return s.count < 5 ? Cell{128, 76, 23, 8, 0, 0} : Cell{141, 84, 19, 8, 0, 0};
    default: return s.count < 5 ? Cell{88, 54, 24, 24, -1, 1} : Cell{109, 99, 22, 22, 0, 0};  // shot 82
  }
}

}  // namespace

// Must run after the spark and the turn are set, since it overwrites them. A return inside the
// switch keeps both, while a break goes on to clear the spark.
void SpecialPicture(Weapon& w) {
  const Status& s = *w.status;
  // The spark needs no clearing here: chooseSpark has already emptied it for a lit fuse below 57
  // and for the other kinds.
  if (s.fuseLit() && s.regenTimer <= 0) {
    SetSprite(w, {});  // the burst takes its place
    return;
  }
  // On the ground shot 27 falls through to the switch's default and keeps the turned object.
  if (s.hitType == WeaponShot27 && AboveGround(s) > 0) {
    SetSprite(w, s.objectFrame == 0 ? Cell{0, 63, 16, 11, 0, 0} : Cell{0, 74, 16, 11, 0, 0});
    SetSpark(w, {});
    return;
  }
  switch (s.hitType) {
    case WeaponShot28: {
      const int r = s.objectFrame;
      SetSprite(w, r == 0   ? Cell{16, 55, 24, 24, 0, 0}
                   : r == 1 ? Cell{40, 52, 24, 24, 0, 0}
                            : Cell{64, 54, 24, 24, 0, 0});
      break;
    }
    case WeaponShot29: ninjaShot(w, s); break;
    case WeaponShot39:
      if (!bananaShot(w, s)) return;
      break;
    case WeaponShot42: SetSprite(w, squeezed(s.charaType)); break;
    case WeaponShot46:
      // From count 5 on the turned object and its spark show again.
      if (s.count >= 5) return;
      SetSprite(w, squeezedThrown(s.charaType));
      break;
    case WeaponShot55:
    case WeaponShot73:
    case WeaponShot79:
    case WeaponShot80:
    case WeaponShot81:
    case WeaponShot82: SetSprite(w, flightPicture(s)); break;
    default: return;
  }
  // The spark was placed to fit the turned object, so it goes once a picture replaces that. Shot
  // 29 gets here even when ninjaShot changed nothing.
  SetSpark(w, {});
}

}  // namespace WeaponPose
