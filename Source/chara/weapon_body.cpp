// A loose object's body: its box each frame, its move and its debug views.
#include <cstdint>

#include "chara/chara_sound.h"
#include "chara/debug_text.h"
#include "chara/real_convert.h"
#include "chara/status.h"
#include "chara/weapon.h"
#include "chara/weapon_kinds.h"
#include "engine/audio.h"
#include "engine/pelurian_dll.h"
#include "stage/stage.h"

namespace {
// Ripples count down from this value and start over.
constexpr int kRippleCycle = 24;
constexpr int kSplashFrames = 26;

// Leaves footWidth alone; SetBodyBox needs it afterwards to mirror the box.
void setBox(Status& s, short x, short width, short depth, short height) {
  s.boxX = x;
  s.boxWidth = width;
  s.boxDepth = depth;
  s.boxHeight = height;
}
}  // namespace

// Chooses the box for facing 0 and mirrors it at the end. A shot with its own size wins over the
// kind's table row; Shot46 has one only while count is below 5 and then falls through to the
// table.
void Weapon::SetBodyBox() {
  Status& s = *status;
  // The flying shots with a body of their own come first.
  if (s.hitType == WeaponShot28)
    setBox(s, 0, 24, 15, 24);
  else if (s.hitType == WeaponShot42)
    setBox(s, 0, 12, 4, 12);
  else if (s.hitType == WeaponShot46 && s.count < 5)
    setBox(s, -4, 12, 4, 12);
  else if (s.hitType == WeaponShot73)
    setBox(s, 0, 15, 4, 13);
  else if (s.hitType == WeaponShot82)
    setBox(s, 0, 22, 15, 22);
  else if (const WeaponKindRow* row = WeaponKind(s.charaType)) {
    const bool upright = s.stumpFlag || s.objectFrame == 4;
    // Only a stump has two heights: 16 while upright, the table's frame height otherwise.
    const short height = s.charaType == WeaponStump && upright ? 16 : row->frameHeight;
    setBox(s, 0, row->frameWidth, row->frameDepth, height);
  }
  // Mirrors the box about the foot. With width 12, boxX -4 and a footWidth of 8, the new boxX is
  // 12 - 8 + 4 = 8.
  if (s.facing == 1) s.boxX = static_cast<short>(s.boxWidth - s.footWidth - s.boxX);
}

// Applies one frame of speed to the position, after the ripple and splash tests that need the old
// position. A held object leaves early, before both the splash and the move.
void Weapon::Move() {
  Status& s = *status;
  s.onBase = false;
  // Ripples while it floats still on the water.
  if (s.splashCount == 0 && s.floating && !s.flying && s.hitType != WeaponCarried) {
    // Runs 24, 23, down to 1 and then 24 again; a count of 0 also starts at 24.
    s.rippleCount = s.rippleCount <= 1 ? kRippleCycle : s.rippleCount - 1;
  } else {
    s.rippleCount = 0;
  }
  // Held: the holder carries it.
  if (s.holdType != TakeNone) {
    // The speeds are cleared and not just skipped, so what the object had before it was held does
    // not carry it off on release.
    s.moveX = s.moveY = s.moveZ = 0;
    return;
  }
  // Through the water surface, downward, this frame.
  const double surface = s.topographyZ + s.waterDepth;
  // With the surface at 10, previousZ 14, z 12 and moveZ -3, it was 4 above and will be 1 below,
  // so it enters now. This must come before z changes, or moveZ would count twice.
  if (s.waterDepth > 0 && s.flying && s.previousZ - surface > 0 && s.z + s.moveZ - surface <= 0) {
    if (s.resistType == ResistDeepWater) {
      CharaPlaySound(s, SoundDown0);
    } else {
      s.splashCount = kSplashFrames;
      CharaPlaySound(s, SoundWater);
    }
  }
  s.x += s.moveX;
  s.y += s.moveY;
  s.z += s.moveZ;
}

// Outlines the box at two screen pixels per unit, so a width of 24 spans 48. The old pen goes back
// into the DC before the new one is deleted, because GDI must not delete a selected pen.
void Weapon::DrawBodyBox(HDC dest) {
  const Status& s = *status;
  boxPen = CreatePen(PS_SOLID, 2, RGB(0x7F, 0x7F, 0x7F));
  HGDIOBJ oldBrush = SelectObject(dest, GetStockObject(NULL_BRUSH));
  HGDIOBJ oldPen = SelectObject(dest, reinterpret_cast<HGDIOBJ>(boxPen));
  const double bottom = s.y - s.z;
  const double right = s.screenX + 2.0 * (s.boxWidth - s.boxX);
  if (right >= 0 && bottom >= 0) {
    Rectangle(dest, RealToInt(s.screenX - 2.0 * s.boxX + 1), RealToInt(bottom - 2.0 * s.boxHeight + 1),
              RealToInt(right), RealToInt(bottom));
  }
  SelectObject(dest, oldPen);
  SelectObject(dest, oldBrush);
  DeleteObject(reinterpret_cast<HGDIOBJ>(boxPen));
  boxPen = nullptr;
}

void Weapon::DrawDebugText(PelurianDll::CText2D* text) {
  if (!text) return;
  constexpr std::uint32_t kRed = 0xFFFF0000;
  const Status& s = *status;
  const int k = s.charaType;
  // Rows are spaced by kind number, ten pixels apart, so kind 3 prints its position at 70. Two
  // objects of the same kind write over each other.
  const int row = 10 * k;
  DebugTextBegin(text);
  text->Draw(0, row + 40, kRed, "x[%d] = %fd", k, s.x);
  text->Draw(100, row + 40, kRed, "y[%d] = %fd", k, s.y);
  text->Draw(200, row + 40, kRed, "z[%d] = %fd", k, s.z);
  text->Draw(0, row + 180, kRed, "moveX[%d] = %fd", k, s.moveX);
  text->Draw(110, row + 180, kRed, "moveY[%d] = %fd", k, s.moveY);
  text->Draw(220, row + 180, kRed, "moveZ[%d] = %fd", k, s.moveZ);
  text->Draw(440, row + 280, kRed, "resistType[%d] = %d", k, s.resistType);
  text->Draw(550, row + 50, kRed, "smoothOn[%d] = %d", k, static_cast<int>(s.smoothOn));
  text->Draw(400, row + 50, kRed, "topographyZ[%d] = %fd", k, s.topographyZ);
  text->Draw(280, row + 50, kRed, "floatZ[%d] = %fd", k, s.floatZ);
  DebugTextEnd(text);
}
