// The collision box every contact in a fight goes through. A character owns its boxes
// in lists typed by kind.
#pragma once

#include "platform/win32.h"

struct AttackStatus;
class Status;
struct WeaponStatus;

// The flying blade of technique 67 (attackType 167) lives on after its owner's blow.
constexpr int FlyingBladeAttack = 167;
constexpr int FlyingBladeTime = 64;

class Sphere {
 public:
  Sphere(const Sphere&) = delete;
  Sphere& operator=(const Sphere&) = delete;
  virtual ~Sphere();

  // Tests the box against one character and applies the kind's effect.
  virtual void Collide(Status* other) = 0;
  // The step after every character has moved: follow the owner, advance, count down.
  virtual void Update() = 0;
  virtual void Draw(HDC dest) = 0;
  virtual void DrawTransparent(HDC dest) = 0;

  HPEN pen = nullptr;                    // made and freed inside one Draw
  Status* owner = nullptr;               // not owned
  AttackStatus* attackStatus = nullptr;  // owned
  WeaponStatus* weaponStatus = nullptr;  // owned
  double offsetX = 0;
  double offsetY = 0;
  double offsetZ = 0;
  double worldX = 0;
  double worldY = 0;
  double worldZ = 0;
  double halfX = 0;
  double halfY = 0;
  double halfZ = 0;

 protected:
  explicit Sphere(Status* o) : owner(o) {}
};
