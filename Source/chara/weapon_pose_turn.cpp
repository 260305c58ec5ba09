// Turning a loose object by its rotation frame: the turned copies of the sheet for the
// round things, the drawn frames of the blades and of the chain.
#include "chara/status.h"
#include "chara/weapon_pose.h"
#include "stage/stage.h"

namespace WeaponPose {
namespace {

struct Frame {
  Cell cell;
  Turn turn;
};

// The long sword and the bamboo spear: frames 0-8 from the cells a, b and c, and 13-21 the
// same with offset y 0; the sword has pictures of its own at 9-12, 22 and 23.
Cell bladeFrame(const Status& s, const Cell& a, int W, int H) {
  const bool sword = s.charaType == WeaponLongSword;
  const Cell b = sword ? Cell{9, 16, 15, 10, 0, 5} : Cell{37, 16, 21, 13, 0, 6};
  const Cell c = sword ? Cell{9, 26, 16, 4, 0, 2} : Cell{37, 29, 23, 4, 0, 2};
  const Frame frames[9] = {{a, Turn::None}, {b, Turn::None}, {b, Turn::RM}, {a, Turn::RM}, {a, Turn::R},
                           {b, Turn::R},    {b, Turn::M},    {a, Turn::M},  {c, Turn::M}};
  const int r = s.objectFrame;
  if (r <= 8) return Turned(frames[r].cell, frames[r].turn, W, H);
  if (r >= 13 && r <= 21) {
    Cell t = Turned(frames[r - 13].cell, frames[r - 13].turn, W, H);
    t.oy = 0;
    return t;
  }
  if (!sword) return a;
  switch (r) {
    case 9: return {60, 20, 9, 16, 0, 0};
    case 10: return {69, 20, 6, 8, 0, 0};
    case 11: return {69, 28, 5, 8, 0, 0};
    case 12: return Turned({9, 16, 7, 7, 0, 0}, Turn::M, W, H);
    case 22: return {};
    case 23: {
      Cell t = Turned(a, Turn::Q1M, W, H);
      t.oy = 0;
      return t;
    }
    default: return a;
  }
}

// The chain with its weight swung round: picture 0 and 2 is the base cell.
Cell chainFrame(int r, const Cell& base, int W, int H) {
  const Cell hang{39, 38, 16, 8, 0, 4};
  const Cell swing{55, 38, 14, 10, 0, 5};
  auto at = [&](Cell c, Turn t, int ox, int oy) {
    c.ox = ox;
    c.oy = oy;
    return Turned(c, t, W, H);
  };
  switch (r) {
    case 1:
    case 4: return {15, 38, 6, 17, 0, 8};
    case 3: return {21, 38, 18, 12, 0, 6};
    case 5: return hang;
    case 6: return swing;
    case 7: return {69, 38, 16, 10, 0, 5};
    case 8: return {85, 38, 8, 16, 0, 0};
    case 9: return at(hang, Turn::RM, 0, 4);
    case 10: return at(swing, Turn::RM, 0, 5);
    case 11: return at(hang, Turn::Q1M, 0, 4);
    case 12: return at({69, 38, 14, 10}, Turn::R, 0, 0);
    case 13: return {39, 46, 16, 6, 0, 0};
    case 14: return {55, 48, 17, 3, 0, 0};
    case 15: return {};
    case 16: return at({39, 46, 16, 6}, Turn::M, 0, 0);
    case 17: return at(swing, Turn::M, 0, -10);
    case 18: return at(hang, Turn::Q1, 0, 4);
    case 19: return at(hang, Turn::R, 0, 8);
    case 20: return at(hang, Turn::Q3, 0, 4);
    case 21: return at(swing, Turn::R, 0, 5);
    case 22: return at({69, 38, 16, 10}, Turn::M, 0, 5);
    case 23: return at(swing, Turn::RM, 0, 5);
    default: return base;
  }
}

// The quarter turns by rotation 1-3: one way for the plank, bucket and rock, the other
// way for the stump, bomb and firework (whose frame 6 is its mirror image).
Turn roundTurn(const Status& s) {
  const int r = s.objectFrame;
  if (r == 2) return Turn::R;
  const bool forward = s.charaType == WeaponDoorPlank || s.charaType == WeaponBucket || s.charaType == WeaponRock;
  if (r == 1) return forward ? Turn::Q1 : Turn::Q3;
  if (r == 3) return forward ? Turn::Q3 : Turn::Q1;
  if (r == 6 && s.charaType == WeaponFirework) return Turn::M;
  return Turn::None;
}

}  // namespace

void TurnByRotation(Weapon& w, const Cell& base) {
  const Status& s = *w.status;
  const int W = w.sheetInfo.bmWidth;
  const int H = w.sheetInfo.bmHeight;
  switch (s.charaType) {
    case WeaponDoorPlank:
    case WeaponBucket:
    case WeaponRock:
    case WeaponStump:
    case WeaponBomb:
    case WeaponFirework: {
      const Turn t = roundTurn(s);
      // The unturned cell stays at hand while a quarter turn is worked out.
      if (t == Turn::Q1 || t == Turn::Q3) {
        w.baseX = base.x;
        w.baseY = base.y;
        w.baseWidth = base.w;
        w.baseHeight = base.h;
      }
      SetSprite(w, Turned(base, t, W, H));
      return;
    }
    case WeaponIronDart:
      if (s.objectFrame == 1) SetSprite(w, {});
      return;
    case WeaponLongSword:
    case WeaponBambooSpear: SetSprite(w, bladeFrame(s, base, W, H)); return;
    case WeaponChainWeight: SetSprite(w, chainFrame(s.objectFrame, base, W, H)); return;
    default: return;  // the cart's wheel and the pebble need no turn
  }
}

}  // namespace WeaponPose
