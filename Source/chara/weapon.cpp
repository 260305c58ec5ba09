// A loose object: construction, body box and the small operations.
#include "chara/weapon.h"

#include "chara/status.h"

Weapon::Weapon(HDC* image, HDC* mask, HBITMAP* handle, const BITMAP* info, int, short kind, double x, double y,
               double z, double topographyZ, short facing) {
  if (image) imageDC = *image;
  if (mask) maskDC = *mask;
  if (handle) sheetHandle = *handle;
  if (info) sheetInfo = *info;
  status->charaType = kind;
  status->x = x;
  status->y = y;
  status->z = z;
  status->topographyZ = topographyZ;
  status->facing = facing;
  status->hitType = WeaponLying;
}

Weapon::~Weapon() = default;

void Weapon::Action() {}
void Weapon::Touch(Status*) {}
void Weapon::SetBodyBox() {}
void Weapon::ApplyForces() {}
void Weapon::Move() {}
void Weapon::EnterStage(int, int) {}
void Weapon::ChangeArea(int, int) {}
void Weapon::ResetState() {}
void Weapon::CountDown() {}
void Weapon::DrawDebugText(PelurianDll::CText2D*) {}
void Weapon::SetWaterCurrent(short, int, short) {}
void Weapon::DrawAlternate(HDC) {}
void Weapon::DrawBodyBox(HDC) {}
void Weapon::DrawGauges(HDC, int) {}
void Weapon::DrawGaugesTransparent(HDC, int) {}
void Weapon::SetGaugeGraphics(HDC*, HDC*, BITMAP*, HDC*, HDC*, BITMAP*) {}
void Weapon::Recolor() {}
void Weapon::SetState(short state) { status->hitType = state; }
