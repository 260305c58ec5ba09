// A cut object falls apart in two pieces (the spark cell carries the second); cut,
// shattered and vanishing objects blink before they go.
#include "chara/status.h"
#include "chara/weapon_pose.h"

namespace WeaponPose {
namespace {

// Split across: the left part stays the main cell, the right part moves into the spark.
void splitAcross(Weapon& w) {
  Cell m = Sprite(w);
  const int v = m.w / 2;
  Cell right{m.x + v, m.y, m.w - v, m.h, 0, m.oy};
  m.w = v;
  m.ox += v + 2;
  right.ox = m.ox - v - 4;
  SetSprite(w, m);
  SetSpark(w, right);
}

// Split along: the top part stays, the bottom part moves into the spark.
void splitAlong(Weapon& w, bool aloft) {
  Cell m = Sprite(w);
  const int v = m.h / 2;
  const int rest = m.h - v;
  Cell bottom{m.x, m.y + v, m.w, rest, 0, 0};
  m.h = v;
  if (aloft) {
    m.oy -= rest + 2;
    bottom.ox = m.ox;
    bottom.oy = m.oy + rest + 4;
  } else {
    m.ox -= 4;
    m.oy -= rest;
    bottom.ox = m.ox + 4;
    bottom.oy = m.oy + rest;
  }
  SetSprite(w, m);
  SetSpark(w, bottom);
}

void hide(Weapon& w) {
  SetSprite(w, {});
  SetSpark(w, {});
}

}  // namespace

void CutAndBlink(Weapon& w) {
  const Status& s = *w.status;
  const int e = s.reactionCount;
  switch (s.hitType) {
    case WeaponCut:
    case WeaponCutAlt:
      if (e >= 57) return;
      if (s.hitType == WeaponCut) {
        splitAcross(w);
      } else {
        splitAlong(w, AboveGround(s) > 0.0001);
      }
      if (e < 33 && (e % 4 == 0 || e % 4 == 3)) hide(w);
      return;
    case WeaponShattered:
      if (e > 8 && e < 41 && (e % 4 == 0 || e % 4 == 3)) hide(w);
      return;
    case WeaponVanishing: {
      const int m = e % 8;
      if (m == 0 || m == 5 || m == 6 || m == 7) hide(w);  // shown 4 frames of 8
      return;
    }
    default: return;
  }
}

}  // namespace WeaponPose
