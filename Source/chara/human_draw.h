// The steps of drawing a fighter, shared by the files of Human::Draw: the screen x,
// the masked pair, the passes of the effect-sprite list, the body parts and the fills
// that put effect sprites into the list.
#pragma once

#include "chara/human.h"
#include "platform/win32.h"

class HitSphere;

namespace HumanDraw {

// How a pass of the effect-sprite list places its entries.
enum class Pass { Behind, Front, Projectile, WaterLine };

// screenX rounded half up to a whole pixel: 2.5 gives 3, -2.5 gives -2, -2.6 gives -3.
double RoundedX(double screenX);

// A double coordinate cut toward zero; NaN and far values stay far off the screen.
int Whole(double v);

// One picture as a mask (SRCPAINT) then an image (SRCAND) to the same rectangle.
void MaskedPair(HDC dest, int x, int y, int w, int h, HDC image, HDC mask, int sx, int sy);

// Appends one whole entry to the six vectors of the list (2-pixel units).
void AddEffect(Human& h, int ox, int oy, int sx, int sy, int w, int h2);

// Draws the list as the given pass and empties it. The projectile pass places its
// entries at the sphere.
void DrainEffects(Human& h, HDC dest, Pass pass, const HitSphere* sphere = nullptr);

// The shadow, the water-line cuts, the four parts and the third flying copy.
void Shadow(Human& h, HDC dest);
void CutAtWater(Human& h);
void Parts(Human& h, HDC dest);
void FlyingCopy(Human& h, HDC dest);

// The screen row of the water surface under the fighter.
double WaterRow(const Status& s);

// Width in pixels of the action sheet.
int ActionWidth(const Human& h);

}  // namespace HumanDraw

namespace HumanEffects {

// A screen guard: the entry is kept only when drawX + left >= 0 and y - z >= top.
struct Guard {
  int left;
  int top;
};
inline constexpr Guard G12{12, 42};
inline constexpr Guard G20{20, 44};

// Whether the fighter's ground point passes a guard.
bool Passes(const Human& h, Guard g);

// The fills of the list: behind the body, one projectile, in front of the body and the
// splash drops at the water line.
void FillBehind(Human& h);
void FillProjectile(Human& h, const HitSphere& sphere);
void FillFront(Human& h);
void FillSplash(Human& h);

// The wading ripple, drawn straight from the action sheet.
void DrawRipple(Human& h, HDC dest);

}  // namespace HumanEffects
