/*
 * Builds double-size sprite sheets with GDI, each inside a memory DC that its holder keeps and
 * frees in its destructor. The constructors stretch a source picture into a new bitmap and then
 * mirror, turn, recolour or mask it with raster operations. The base class supplies the shared
 * steps: creating sections, filling a bitmap and deriving a key mask. Those helpers work through
 * member fields such as bits and brush, so each call replaces what the previous one left there.
 */
#include "text/chara_graphic.h"

#include "WinMain.h"
#include "platform/files.h"
#include "screen/render_globals.h"

namespace {

// The game sees GDI objects as handles only.
template <typename T>
HGDIOBJ Obj(T* handle) {
  return reinterpret_cast<HGDIOBJ>(handle);
}

// The damage sheet made when its picture cannot be loaded: ten blank 16x16 digit cells
// (a white sheet under a black mask draws nothing).
constexpr int kBlankDamageWidth = 160;
constexpr int kBlankDamageHeight = 16;

void FillDC(HDC dc, COLORREF color, int width, int height) {
  HBRUSH brush = CreateSolidBrush(color);
  HGDIOBJ oldBrush = SelectObject(dc, Obj(brush));
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
  // With the null pen a rectangle comes out one pixel smaller each way, so the extra 1 is needed
  // to fill the last column and row.
  Rectangle(dc, 0, 0, width + 1, height + 1);
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  DeleteObject(Obj(brush));
}

// The DC goes first because a bitmap cannot be deleted while it is selected into one. Clearing
// both handles makes a second call harmless and lets the fields be used again.
void FreeDC(HDC& dc, HBITMAP& bitmap) {
  if (dc) DeleteDC(dc);
  if (bitmap) DeleteObject(Obj(bitmap));
  dc = nullptr;
  bitmap = nullptr;
}

}  // namespace

void CharaGraphic::MakeKeyMask(HDC pictureDC, int width, int height, COLORREF key, HDC maskDC) {
  HDC monoDC = CreateCompatibleDC(nullptr);
  HBITMAP mono = CreateBitmap(width, height, 1, 1, nullptr);
  HGDIOBJ old = SelectObject(monoDC, Obj(mono));
  savedBkColor = SetBkColor(pictureDC, key);
  // Copying colour to monochrome turns pixels equal to the source DC's background colour white and
  // the others black, which is why the key was set as background just before. The inverted copy
  // below then gives black for the key and white elsewhere.
  BitBlt(monoDC, 0, 0, width, height, pictureDC, 0, 0, SRCCOPY);
  SetBkColor(pictureDC, savedBkColor);
  BitBlt(maskDC, 0, 0, width, height, monoDC, 0, 0, NOTSRCCOPY);
  SelectObject(monoDC, old);
  DeleteObject(Obj(mono));
  DeleteDC(monoDC);
  // MERGEPAINT ORs the inverted mask into the picture: a black mask pixel becomes white and forces
  // the picture white, while a white one becomes black and leaves the picture as it was.
  BitBlt(pictureDC, 0, 0, width, height, maskDC, 0, 0, MERGEPAINT);
}

HBITMAP CharaGraphic::MakePaletteSection(int width, int height) {
  if (!g_paletteBitmapInfo) return nullptr;
  // Only the size changes in the shared header, so its colours carry over to the new section. The
  // positive height makes the rows run bottom-up.
  g_paletteBitmapInfo->bmiHeader.biWidth = width;
  g_paletteBitmapInfo->bmiHeader.biHeight = height;
  return CreateDIBSection(g_hDC, g_paletteBitmapInfo, DIB_RGB_COLORS, &bits, nullptr, 0);
}

HBITMAP CharaGraphic::Make32BitSection(int width, int height) {
  g_bitmapHeader32.biSize = sizeof(BITMAPINFOHEADER);
  g_bitmapHeader32.biPlanes = 1;
  g_bitmapHeader32.biBitCount = 32;
  g_bitmapHeader32.biCompression = BI_RGB;
  g_bitmapHeader32.biWidth = width;
  g_bitmapHeader32.biHeight = height;
  // bits is one field for all sections of this object, so it points at the pixels of the newest
  // one only.
  return CreateDIBSection(g_hDC, reinterpret_cast<const BITMAPINFO*>(&g_bitmapHeader32), DIB_RGB_COLORS, &bits, nullptr,
                          0);
}

// The caller owns both the DC and the bitmap. The bitmap is made from g_hDC because a fresh memory
// DC holds a monochrome one, and a bitmap compatible with that would have no colours.
HDC CharaGraphic::MakeFilled(COLORREF color, int width, int height, HBITMAP* bitmap) {
  HDC dc = CreateCompatibleDC(nullptr);
  *bitmap = CreateCompatibleBitmap(g_hDC, width, height);
  SelectObject(dc, Obj(*bitmap));
  brush = CreateSolidBrush(color);
  HGDIOBJ oldBrush = SelectObject(dc, Obj(brush));
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
  Rectangle(dc, 0, 0, width + 1, height + 1);
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  DeleteObject(Obj(brush));
  brush = nullptr;
  return dc;
}

BodyGraphic::~BodyGraphic() { FreeDC(sheetDC, sheetBitmap); }

FaceGraphic::FaceGraphic(HDC* sourceDC, const BITMAP* sourceInfo) {
  const int w = sourceInfo->bmWidth;
  const int h = sourceInfo->bmHeight;
  sheetDC = CreateCompatibleDC(nullptr);
  sheetBitmap = MakePaletteSection(4 * w, 2 * h);
  GetObjectA(Obj(sheetBitmap), sizeof(BITMAP), &sheetInfo);
  SelectObject(sheetDC, Obj(sheetBitmap));
  StretchBlt(sheetDC, 0, 0, 2 * w, 2 * h, *sourceDC, 0, 0, w, h, SRCCOPY);
  // A negative source width reads leftwards from the last column of the left half. With w = 16,
  // source columns 31 down to 0 land on columns 32 up to 63.
  StretchBlt(sheetDC, 2 * w, 0, 2 * w, 2 * h, sheetDC, 2 * w - 1, 0, -2 * w, 2 * h, SRCCOPY);
}

FaceGraphic::~FaceGraphic() { FreeDC(sheetDC, sheetBitmap); }

ConsumptionGraphic::ConsumptionGraphic(COLORREF first, COLORREF second, HDC* sourceDC, const BITMAP* sourceInfo) {
  const int w2 = 2 * sourceInfo->bmWidth;
  const int h2 = 2 * sourceInfo->bmHeight;

  // 1. The work picture, all of the first colour.
  workDC = MakeFilled(first, w2, h2, &workBitmap);
  GetObjectA(Obj(workBitmap), sizeof(BITMAP), &workInfo);

  // 2. The doubled source over it, its PanelKeyColor pixels letting the first colour show.
  HBITMAP tBitmap = CreateCompatibleBitmap(g_hDC, w2, h2);
  HDC tDC = CreateCompatibleDC(nullptr);
  SelectObject(tDC, Obj(tBitmap));
  StretchBlt(tDC, 0, 0, w2, h2, *sourceDC, 0, 0, sourceInfo->bmWidth, sourceInfo->bmHeight, SRCCOPY);
  scratchDC = CreateCompatibleDC(nullptr);
  scratchBitmap = CreateCompatibleBitmap(g_hDC, w2, h2);
  SelectObject(scratchDC, Obj(scratchBitmap));
  MakeKeyMask(tDC, w2, h2, PanelKeyColor, scratchDC);
  // OR with the mask whitens the places the picture will cover and leaves the key places alone;
  // AND with the picture then puts its colours on the white, while its own whitened key pixels
  // change nothing.
  BitBlt(workDC, 0, 0, w2, h2, scratchDC, 0, 0, SRCPAINT);
  BitBlt(workDC, 0, 0, w2, h2, tDC, 0, 0, SRCAND);
  FreeDC(tDC, tBitmap);
  // Step 3 stores new handles in the same two fields, so the old pair has to be released here.
  FreeDC(scratchDC, scratchBitmap);

  // 3. The same over the second colour for SpriteKeyColor.
  HBITMAP bBitmap = nullptr;
  HDC bDC = MakeFilled(second, w2, h2, &bBitmap);
  scratchDC = CreateCompatibleDC(nullptr);
  scratchBitmap = CreateCompatibleBitmap(g_hDC, w2, h2);
  SelectObject(scratchDC, Obj(scratchBitmap));
  // This works on the outcome of step 2, so a first colour equal to SpriteKeyColor would be
  // replaced by the second as well. It also whitens those pixels in the work picture, as the AND
  // below requires.
  MakeKeyMask(workDC, w2, h2, SpriteKeyColor, scratchDC);
  BitBlt(bDC, 0, 0, w2, h2, scratchDC, 0, 0, SRCPAINT);
  BitBlt(bDC, 0, 0, w2, h2, workDC, 0, 0, SRCAND);

  // 4. The result into the 32-bit sheet.
  sheetDC = CreateCompatibleDC(nullptr);
  sheetBitmap = Make32BitSection(w2, h2);
  SelectObject(sheetDC, Obj(sheetBitmap));
  BitBlt(sheetDC, 0, 0, w2, h2, bDC, 0, 0, SRCCOPY);

  // 5. Only the sheet stays.
  FreeDC(bDC, bBitmap);
  FreeDC(workDC, workBitmap);
  FreeDC(scratchDC, scratchBitmap);
}

ConsumptionGraphic::~ConsumptionGraphic() { FreeDC(sheetDC, sheetBitmap); }

DamageGraphic::DamageGraphic() {
  auto* loaded =
      static_cast<HBITMAP>(LoadImageA(nullptr, "Graphics/damagepoint.bmp", IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
  BITMAP info = {};
  if (loaded) GetObjectA(Obj(loaded), sizeof(BITMAP), &info);
  // A failed load leaves info zeroed, so the sizes below fall back to the blank sheet and both DCs
  // still get a bitmap.
  const bool ok = loaded && info.bmWidth > 0 && info.bmHeight > 0;
  const int w2 = ok ? 2 * info.bmWidth : kBlankDamageWidth;
  const int h2 = ok ? 2 * info.bmHeight : kBlankDamageHeight;

  sheetBitmap = Make32BitSection(w2, h2);
  GetObjectA(Obj(sheetBitmap), sizeof(BITMAP), &sheetInfo);
  sheetDC = CreateCompatibleDC(nullptr);
  SelectObject(sheetDC, Obj(sheetBitmap));
  maskBitmap = Make32BitSection(w2, h2);
  maskDC = CreateCompatibleDC(nullptr);
  SelectObject(maskDC, Obj(maskBitmap));

  if (ok) {
    HDC loadedDC = CreateCompatibleDC(nullptr);
    SelectObject(loadedDC, Obj(loaded));
    StretchBlt(sheetDC, 0, 0, w2, h2, loadedDC, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
    // The mask must be taken after the stretch, since it is built at the sheet's doubled size and
    // whitens the key pixels in the sheet itself.
    MakeKeyMask(sheetDC, w2, h2, SpriteKeyColor, maskDC);
    DeleteDC(loadedDC);
  } else {
    FillDC(sheetDC, RGB(255, 255, 255), w2, h2);
    FillDC(maskDC, RGB(0, 0, 0), w2, h2);
  }
  if (loaded) DeleteObject(Obj(loaded));
}

DamageGraphic::~DamageGraphic() {
  FreeDC(sheetDC, sheetBitmap);
  FreeDC(maskDC, maskBitmap);
}

WeaponGraphic::WeaponGraphic(HDC* sourceDC, const BITMAP* sourceInfo) {
  const int w = sourceInfo->bmWidth;
  const int h = sourceInfo->bmHeight;
  sheetDC = CreateCompatibleDC(nullptr);

  // This section exists only to have its measurements read into cellInfo and is deleted at once.
  HBITMAP cell = Make32BitSection(2 * w, 2 * h);
  GetObjectA(Obj(cell), sizeof(BITMAP), &cellInfo);
  DeleteObject(Obj(cell));

  sheetBitmap = MakePaletteSection(4 * w, 8 * h);
  SelectObject(sheetDC, Obj(sheetBitmap));
  StretchBlt(sheetDC, 0, 0, 2 * w, 2 * h, *sourceDC, 0, 0, w, h, SRCCOPY);

  // PlgBlt takes the targets of the source's upper-left, upper-right and lower-left corners. With
  // w = h = 16 the first set is (0,64), (0,32), (32,64): the top edge runs up the left side of the
  // second cell, a quarter turn counter-clockwise.
  const POINT quarterLeft[3] = {{0, 4 * h}, {0, 2 * h}, {2 * w, 4 * h}};
  const POINT half[3] = {{2 * w - 1, 6 * h - 1}, {-1, 6 * h - 1}, {2 * w - 1, 4 * h - 1}};
  const POINT quarterRight[3] = {{2 * w, 6 * h}, {2 * w, 8 * h}, {0, 6 * h}};
  PlgBlt(sheetDC, quarterLeft, sheetDC, 0, 0, 2 * w, 2 * h, nullptr, 0, 0);
  PlgBlt(sheetDC, half, sheetDC, 0, 0, 2 * w, 2 * h, nullptr, 0, 0);
  PlgBlt(sheetDC, quarterRight, sheetDC, 0, 0, 2 * w, 2 * h, nullptr, 0, 0);

  // Mirrors the whole left column in one go, so it has to follow the three turns.
  StretchBlt(sheetDC, 2 * w, 0, 2 * w, 8 * h, sheetDC, 2 * w - 1, 0, -2 * w, 8 * h, SRCCOPY);
}

WeaponGraphic::~WeaponGraphic() { FreeDC(sheetDC, sheetBitmap); }
