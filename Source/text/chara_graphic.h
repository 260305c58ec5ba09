// Sprite-sheet holders: each turns a loaded picture into the prepared double-size sheet
// (mirrored, recoloured, turned or masked as its kind needs) once at start-up, so that
// drawing a frame is a plain copy of a rectangle.
#pragma once

#include "platform/win32.h"

class CharaGraphic {
 public:
  CharaGraphic() = default;
  ~CharaGraphic() = default;
  CharaGraphic(const CharaGraphic&) = delete;
  CharaGraphic& operator=(const CharaGraphic&) = delete;

  HBRUSH brush = nullptr;
  HDC scratchDC = nullptr;
  HBITMAP scratchBitmap = nullptr;
  void* bits = nullptr;
  COLORREF savedBkColor = 0;

 protected:
  // The key mask of the picture in `pictureDC` (width x height) for `key`, made into the
  // bitmap held by `maskDC`: black where the picture had the key, white elsewhere. The
  // picture's key pixels turn white.
  void MakeKeyMask(HDC pictureDC, int width, int height, COLORREF key, HDC maskDC);
  // A DIB section of the game palette (8 bits) or of 32 bits, made on g_hDC.
  HBITMAP MakePaletteSection(int width, int height);
  HBITMAP Make32BitSection(int width, int height);
  // A memory DC holding a compatible bitmap filled with `color`.
  HDC MakeFilled(COLORREF color, int width, int height, HBITMAP* bitmap);
};

class BodyGraphic : public CharaGraphic {
 public:
  BodyGraphic() = default;
  ~BodyGraphic();
  HDC sheetDC = nullptr;
  HBITMAP sheetBitmap = nullptr;
};

// A face sheet at double size in the left half and its mirror image in the right half.
class FaceGraphic : public CharaGraphic {
 public:
  FaceGraphic(HDC* sourceDC, const BITMAP* sourceInfo);
  ~FaceGraphic();
  HDC sheetDC = nullptr;
  HBITMAP sheetBitmap = nullptr;  // 8 bits, 4w x 2h
  BITMAP sheetInfo = {};
};

// A gauge panel at double size with PanelKeyColor shown as `first` and then
// SpriteKeyColor shown as `second`.
class ConsumptionGraphic : public CharaGraphic {
 public:
  ConsumptionGraphic(COLORREF first, COLORREF second, HDC* sourceDC, const BITMAP* sourceInfo);
  ~ConsumptionGraphic();
  HDC sheetDC = nullptr;
  HBITMAP sheetBitmap = nullptr;  // 32 bits, 2w x 2h
  HDC workDC = nullptr;
  HBITMAP workBitmap = nullptr;
  BITMAP workInfo = {};
};

// The damage digits of "Graphics/damagepoint.bmp" at double size with their key mask.
class DamageGraphic : public CharaGraphic {
 public:
  DamageGraphic();
  ~DamageGraphic();
  HDC sheetDC = nullptr;
  HDC maskDC = nullptr;
  HBITMAP sheetBitmap = nullptr;  // 32 bits, 2w x 2h
  HBITMAP maskBitmap = nullptr;   // 32 bits, 2w x 2h
  BITMAP sheetInfo = {};
};

// A weapon picture in a grid of 2 x 4 double-size cells: column 0 upright, turned a
// quarter counter-clockwise, a half and a quarter clockwise; column 1 their mirrors.
class WeaponGraphic : public CharaGraphic {
 public:
  WeaponGraphic(HDC* sourceDC, const BITMAP* sourceInfo);
  ~WeaponGraphic();
  HDC sheetDC = nullptr;
  HBITMAP sheetBitmap = nullptr;  // 8 bits, 4w x 8h
  BITMAP cellInfo = {};           // one double-size cell: 2w x 2h, 32 bits
};
