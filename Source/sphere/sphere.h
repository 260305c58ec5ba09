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

// One box in world pixels: x from left to right, depth from nearY to farY, height from
// bottom to top.
struct BoxSpan {
  double left = 0;
  double right = 0;
  double nearY = 0;
  double farY = 0;
  double bottom = 0;
  double top = 0;
};

// Extents meet only when each upper end lies strictly above the other's lower end:
// boxes that merely touch do not meet.
inline bool SpansMeet(double lo1, double hi1, double lo2, double hi2) { return hi1 > lo2 && hi2 > lo1; }
bool BoxesMeet(const BoxSpan& a, const BoxSpan& b);

// A character's body box: x - 2·boxX .. x + 2·(boxWidth - boxX), y ± boxDepth, z .. z + 2·boxHeight.
BoxSpan BodySpan(const Status& s);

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

  // The whole box by the shared rule: x from worldX over 2·halfX, depth worldY ± halfY,
  // height from worldZ over 2·halfZ.
  BoxSpan Span() const;
  // worldY and worldZ from the owner's position and the box offsets (units of two pixels).
  void PlaceDepthAndHeight();
  // Screen rows of the height outline: bottom = worldY - worldZ, top 2·halfZ above it.
  double OutlineBottom() const { return worldY - worldZ; }
  double OutlineTop() const { return OutlineBottom() - 2 * halfZ; }
  // One debug outline in colour c: world x from xStart over width, rows top..bottom,
  // shifted into the owner's screen frame. Nothing is drawn when its right edge or its
  // bottom lies above or left of the screen.
  void DrawOutline(HDC dest, COLORREF c, double xStart, double width, double top, double bottom);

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
