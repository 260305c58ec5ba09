// The sheet cell a loose object shows: the kind's base cell, the firework's fuse spark,
// then the turn, the special pictures of some flights and the cut or blinking objects.
#include "chara/weapon_pose.h"

#include "chara/real_convert.h"
#include "chara/status.h"
#include "stage/stage.h"

namespace WeaponPose {
namespace {

// The six fields of the main sprite and of the spark, in the order of a Cell.
using CellFields = int Weapon::*const[6];
constexpr CellFields kSpriteFields = {&Weapon::spriteX,      &Weapon::spriteY,       &Weapon::spriteWidth,
                                      &Weapon::spriteHeight, &Weapon::spriteOffsetX, &Weapon::spriteOffsetY};
constexpr CellFields kSparkFields = {&Weapon::sparkX,      &Weapon::sparkY,       &Weapon::sparkWidth,
                                     &Weapon::sparkHeight, &Weapon::sparkOffsetX, &Weapon::sparkOffsetY};

Cell cellOf(const Weapon& w, const CellFields& f) { return {w.*f[0], w.*f[1], w.*f[2], w.*f[3], w.*f[4], w.*f[5]}; }

void putCell(Weapon& w, const CellFields& f, const Cell& c) {
  const int values[6] = {c.x, c.y, c.w, c.h, c.ox, c.oy};
  for (int i = 0; i < 6; ++i) w.*f[i] = values[i];
}

Cell baseCell(const Status& s) {
  switch (s.charaType) {
    case WeaponDoorPlank: return {0, 0, 24, 8, 0, 4};
    case WeaponBucket: return {24, 0, 16, 16, 0, 0};
    case WeaponStump:
      if (s.stumpFlag || s.objectFrame == 4) return {40, 0, 16, 16, 0, 0};
      return {0, 8, 16, 8, 0, 0};
    case WeaponRock: return {56, 0, 16, 16, 0, 0};
    case WeaponCart:
      // The wheel turns between the two pictures.
      if (s.objectFrame == 0 || s.objectFrame == 2) return {72, 0, 24, 14, 0, 0};
      return {96, 0, 24, 14, 0, 0};
    case WeaponPebble: return {16, 8, 8, 8, 0, 4};
    case WeaponLongSword: return {0, 16, 9, 16, 0, 8};
    case WeaponBambooSpear: return {25, 16, 12, 22, 0, 11};
    case WeaponIronDart: return {0, 55, 8, 8, 0, 4};
    case WeaponChainWeight: return {0, 38, 15, 16, 0, 8};
    case WeaponBomb: return {8, 55, 8, 8, 0, 4};
    case WeaponFirework: return {74, 30, 8, 8, 0, 4};
    default: return {};
  }
}

// The firework's burning fuse: its picture shrinks as the fuse burns down.
void chooseSpark(Weapon& w, const Status& s) {
  if (s.charaType != WeaponFirework) {
    SetSpark(w, {});
    return;
  }
  enum Band { A, C, B };
  Band band = A;
  if (s.fuseLit() && s.regenTimer <= 168) {
    if (s.regenTimer < 57) {
      SetSpark(w, {});
      return;
    }
    band = s.regenTimer >= 113 ? C : B;
  }
  const Cell cells[3] = {{82, 20, 4, 6, 0, 0}, {86, 20, 4, 4, 0, 0}, {86, 24, 3, 2, 0, 0}};
  struct Row {
    Turn turn;
    int ox;
    int oy[3];  // with A, C and B
  };
  static const Row rows[7] = {
      {Turn::None, 2, {-4, -4, -4}}, {Turn::M, -3, {0, 0, 0}},      {Turn::RM, 2, {10, 8, 6}},
      {Turn::RM, 7, {6, 4, 2}},      {Turn::None, 6, {-1, -1, -1}}, {Turn::None, 6, {-2, -2, -2}},
      {Turn::M, -1, {-3, -3, -3}},
  };
  if (s.objectFrame > 6) return;  // keeps what it held
  const Row& r = rows[s.objectFrame];
  Cell c = Turned(cells[band], r.turn, w.sheetInfo.bmWidth, w.sheetInfo.bmHeight);
  c.ox = r.ox;
  c.oy = r.oy[band];
  SetSpark(w, c);
}

}  // namespace

Cell Turned(const Cell& c, Turn turn, int W, int H) {
  Cell t = c;
  switch (turn) {
    case Turn::None: break;
    case Turn::M: t.x = W - c.w - c.x; break;
    case Turn::R:
      t.x = W / 2 - c.x - c.w;
      t.y = 3 * H / 2 - c.y - c.h;
      break;
    case Turn::RM:
      t.x = W / 2 + c.x;
      t.y = 3 * H / 2 - c.y - c.h;
      break;
    case Turn::Q1: t = {c.y, H - c.x - c.w, c.h, c.w, c.ox, c.oy}; break;
    case Turn::Q3: t = {W / 2 - c.y - c.h, 3 * H / 2 + c.x, c.h, c.w, c.ox, c.oy}; break;
    case Turn::Q1M: t = {W - c.h - c.y, H - c.x - c.w, c.h, c.w, c.ox, c.oy}; break;
  }
  return t;
}

Cell Sprite(const Weapon& w) { return cellOf(w, kSpriteFields); }
Cell Spark(const Weapon& w) { return cellOf(w, kSparkFields); }
void SetSprite(Weapon& w, const Cell& c) { putCell(w, kSpriteFields, c); }
void SetSpark(Weapon& w, const Cell& c) { putCell(w, kSparkFields, c); }

double AboveGround(const Status& s) { return s.z - s.topographyZ - s.floatZ; }

}  // namespace WeaponPose

void Weapon::ChoosePose() {
  using namespace WeaponPose;
  Status& s = *status;
  // 1-3. The kind's cell and its spark, turned by the rotation frame.
  const Cell base = baseCell(s);
  SetSprite(*this, base);
  chooseSpark(*this, s);
  TurnByRotation(*this, base);
  // 4-5. Pictures of their own for some states, then the split or blinking ones.
  SpecialPicture(*this);
  CutAndBlink(*this);
  // 6. The hold code moves these while the object is carried; the drawing reads them back.
  s.poseFaceOffsetY = ClampShort(sparkOffsetY);
  s.poseBodyOffsetY = ClampShort(spriteOffsetY);
}
