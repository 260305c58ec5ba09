// The palette, the sprite sheets and the bitmap fonts made at construction.
#include <string>

#include "WinMain.h"
#include "platform/numbers.h"
#include "screen/graphics_mask.h"
#include "screen/render_globals.h"
#include "screen/screen_stage.h"
#include "screen/section_file.h"
#include "screen/tables_load.h"
#include "story/calculate_status.h"
#include "text/chara_graphic.h"
#include "text/string_chara.h"

namespace {

template <typename T>
HGDIOBJ Obj(T* handle) {
  return reinterpret_cast<HGDIOBJ>(handle);
}

// The header blocks behind g_paletteBitmapInfo and g_maskBitmapInfo, made once and kept
// for the whole run.
PaletteBitmapInfoBlock g_paletteBlock;
PaletteBitmapInfoBlock g_maskBlock;

void MakeMaskBitmapInfo() {
  if (g_maskBitmapInfo) return;
  g_maskBlock = {};
  g_maskBlock.bmiHeader.biSize = 40;
  g_maskBlock.bmiHeader.biPlanes = 1;
  g_maskBlock.bmiHeader.biBitCount = 1;
  g_maskBlock.bmiHeader.biCompression = BI_RGB;
  g_maskBlock.bmiColors[0] = {0, 0, 0, 0};
  g_maskBlock.bmiColors[1] = {255, 255, 255, 0};
  g_maskBitmapInfo = reinterpret_cast<BITMAPINFO*>(&g_maskBlock);
}

// The size record of a bitmap; all zero when there is none (a picture that did not load).
BITMAP RecordOf(HBITMAP bitmap) {
  BITMAP info = {};
  if (bitmap) GetObjectA(Obj(bitmap), sizeof(BITMAP), &info);
  return info;
}

// An 8-bit DIB section of the game palette; none for an empty size.
HBITMAP PaletteSection(int width, int height, void** bits) {
  if (width <= 0 || height <= 0 || !g_paletteBitmapInfo) return nullptr;
  g_paletteBitmapInfo->bmiHeader.biWidth = width;
  g_paletteBitmapInfo->bmiHeader.biHeight = height;
  return CreateDIBSection(g_hDC, g_paletteBitmapInfo, DIB_RGB_COLORS, bits, nullptr, 0);
}

// A memory DC holding `bitmap` (the DC is made even without a bitmap, so that drawing
// from a missing picture draws nothing).
HDC DCFor(HBITMAP bitmap) {
  HDC dc = CreateCompatibleDC(nullptr);
  if (bitmap) SelectObject(dc, Obj(bitmap));
  return dc;
}

// A picture file as it is, in the display's format.
void LoadPicture(const char* file, HDC& dc, HBITMAP& bitmap, BITMAP& info) {
  bitmap = static_cast<HBITMAP>(LoadImageA(nullptr, file, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
  dc = DCFor(bitmap);
  info = RecordOf(bitmap);
}

}  // namespace

void CScreenStage::LoadPalette() {
  if (!Tables::ReadTableLines(*this, "Datas/palette.txt", "the sprite colours stay as they were")) return;
  FindSection("PALETTEDATA");
  const int rows = SectionRowCount();
  g_palette.assign(static_cast<std::size_t>(rows), std::vector<int>());
  for (int k = 0; k < rows; ++k) {
    const std::string* row = SectionRow(k);
    if (!row) continue;
    for (const std::string& field : SectionFile::SplitRow(*row)) {
      token = field;
      if (!token.empty()) g_palette[static_cast<std::size_t>(k)].push_back(plat::ParseDecimal(token));
    }
  }
  ReleaseLines();
}

void CScreenStage::BuildPaletteTable() {
  g_paletteBlock = {};
  g_paletteBlock.bmiHeader.biSize = 40;
  g_paletteBlock.bmiHeader.biPlanes = 1;
  g_paletteBlock.bmiHeader.biBitCount = 8;
  g_paletteBlock.bmiHeader.biCompression = BI_RGB;
  MakePaletteColors(g_palette, g_paletteBlock.bmiColors);
  g_paletteBitmapInfo = reinterpret_cast<BITMAPINFO*>(&g_paletteBlock);
  g_keyColorIndex = 253;
  g_clothesColorIndex = 252;
  g_skinColorIndex = 251;
  g_lineColorIndex = 250;
  g_eyeColorIndex = 249;
  g_markerColorIndex = 248;
}

void CScreenStage::MakeMask(HDC sheetDC, int width, int height, HDC& maskDC, HBITMAP& maskBitmap) {
  MakeMaskBitmapInfo();
  maskScratchBitmap = width > 0 && height > 0 ? CreateBitmap(width, height, 1, 1, nullptr) : nullptr;
  maskScratchDC = DCFor(maskScratchBitmap);
  // Monochrome from colour: the pixels of the background colour become 1.
  savedBkColor = SetBkColor(sheetDC, SpriteKeyColor);
  BitBlt(maskScratchDC, 0, 0, width, height, sheetDC, 0, 0, SRCCOPY);
  SetBkColor(sheetDC, savedBkColor);

  maskBitmap = nullptr;
  if (width > 0 && height > 0) {
    g_maskBitmapInfo->bmiHeader.biWidth = width;
    g_maskBitmapInfo->bmiHeader.biHeight = height;
    maskBitmap = CreateDIBSection(g_hDC, g_maskBitmapInfo, DIB_RGB_COLORS, &dibBits, nullptr, 0);
  }
  maskDC = DCFor(maskBitmap);
  BitBlt(maskDC, 0, 0, width, height, maskScratchDC, 0, 0, NOTSRCCOPY);

  // From now on the key pixels of the sheet show white.
  if (GetDIBColorTable(sheetDC, 0, 256, colorTable) == 256) {
    colorTable[g_keyColorIndex] = {255, 255, 255, 0};
    SetDIBColorTable(sheetDC, 0, 256, colorTable);
  }

  DeleteDC(maskScratchDC);
  maskScratchDC = nullptr;
  if (maskScratchBitmap) DeleteObject(Obj(maskScratchBitmap));
  maskScratchBitmap = nullptr;
}

void CScreenStage::LoadSpriteSheets() {
  // The palette of every 8-bit sheet comes first.
  BuildPaletteTable();

  // A picture through the scratch members, doubled into a sheet of the game palette
  // (8 bits) or of the display's format.
  auto doubled = [this](const char* file, bool palette, HDC& dc, HBITMAP& bitmap, BITMAP& info) {
    LoadPicture(file, loadDC, loadBitmap, loadInfo);
    const int w = 2 * loadInfo.bmWidth;
    const int h = 2 * loadInfo.bmHeight;
    bitmap = nullptr;
    if (w > 0 && h > 0) bitmap = palette ? PaletteSection(w, h, &dibBits) : CreateCompatibleBitmap(g_hDC, w, h);
    dc = DCFor(bitmap);
    info = RecordOf(bitmap);
    StretchBlt(dc, 0, 0, w, h, loadDC, 0, 0, loadInfo.bmWidth, loadInfo.bmHeight, SRCCOPY);
    DeleteDC(loadDC);
    loadDC = nullptr;
    if (loadBitmap) DeleteObject(Obj(loadBitmap));
    loadBitmap = nullptr;
  };

  // The three turned copies of a face sheet (quarter, half and three quarters of a turn
  // counter-clockwise).
  auto turned = [this](HDC faceSheetDC, const BITMAP& face, HDC* dcs[3], HBITMAP* bitmaps[3], BITMAP* infos[3]) {
    const int W = face.bmWidth;
    const int H = face.bmHeight;
    const int sizes[3][2] = {{H, W}, {W, H}, {H, W}};
    for (int t = 0; t < 3; ++t) {
      const int w = sizes[t][0];
      const int h = sizes[t][1];
      const POINT points[3][3] = {
          {{0, h}, {0, 0}, {w, h}},
          {{w - 1, h - 1}, {-1, h - 1}, {w - 1, -1}},
          {{w, 0}, {w, h}, {0, 0}},
      };
      *bitmaps[t] = PaletteSection(w, h, &dibBits);
      *dcs[t] = DCFor(*bitmaps[t]);
      *infos[t] = RecordOf(*bitmaps[t]);
      if (*bitmaps[t]) PlgBlt(*dcs[t], points[t], faceSheetDC, 0, 0, W, H, nullptr, 0, 0);
    }
  };

  // 1. The face sheet and its turned copies.
  LoadPicture("Graphics/face.bmp", faceDC, faceBitmap, faceInfo);
  {
    HDC* dcs[3] = {&faceTurn90DC, &faceTurn180DC, &faceTurn270DC};
    HBITMAP* bitmaps[3] = {&faceTurn90Bitmap, &faceTurn180Bitmap, &faceTurn270Bitmap};
    BITMAP* infos[3] = {&faceTurn90Info, &faceTurn180Info, &faceTurn270Info};
    turned(faceDC, faceInfo, dcs, bitmaps, infos);
  }
  // 2. The follower face sheet and its turned copies.
  LoadPicture("Graphics/followerface.bmp", followerFaceDC, followerFaceBitmap, followerFaceInfo);
  {
    HDC* dcs[3] = {&followerFaceTurn90DC, &followerFaceTurn180DC, &followerFaceTurn270DC};
    HBITMAP* bitmaps[3] = {&followerFaceTurn90Bitmap, &followerFaceTurn180Bitmap, &followerFaceTurn270Bitmap};
    BITMAP* infos[3] = {&followerFaceTurn90Info, &followerFaceTurn180Info, &followerFaceTurn270Info};
    turned(followerFaceDC, followerFaceInfo, dcs, bitmaps, infos);
  }
  // 3. The two girl faces.
  LoadPicture("Graphics/girlface.bmp", girlFaceDC, girlFaceBitmap, girlFaceInfo);
  LoadPicture("Graphics/generalgirlface.bmp", generalGirlFaceDC, generalGirlFaceBitmap, generalGirlFaceInfo);

  // 4. The character action sheet: doubled in the left half, mirrored in the right half.
  LoadPicture("Graphics/charaaction.bmp", loadDC, loadBitmap, loadInfo);
  {
    const int W = loadInfo.bmWidth;
    const int H = loadInfo.bmHeight;
    charaActionBitmap = PaletteSection(4 * W, 2 * H, &dibBits);
    charaActionDC = DCFor(charaActionBitmap);
    charaActionInfo = RecordOf(charaActionBitmap);
    if (charaActionBitmap) {
      StretchBlt(charaActionDC, 0, 0, 2 * W, 2 * H, loadDC, 0, 0, W, H, SRCCOPY);
      StretchBlt(charaActionDC, 2 * W, 0, 2 * W, 2 * H, charaActionDC, 2 * W - 1, 0, -2 * W, 2 * H, SRCCOPY);
    }
    DeleteDC(loadDC);
    loadDC = nullptr;
    if (loadBitmap) DeleteObject(Obj(loadBitmap));
    loadBitmap = nullptr;
  }

  // 5. The system panels and the weapons, as they are.
  LoadPicture("Graphics/system.bmp", systemDC, systemBitmap, systemInfo);
  LoadPicture("Graphics/weapon.bmp", weaponSheetDC, weaponSheetBitmap, weaponSheetInfo);

  // 6. to 11. The doubled sheets, with the masks of those drawn with transparency.
  doubled("Graphics/map.bmp", false, mapDC, mapBitmap, mapInfo);
  doubled("Graphics/qelvorntei.bmp", true, qelvornteiDC, qelvornteiBitmap, qelvornteiInfo);
  MakeMaskBitmapInfo();
  MakeMask(qelvornteiDC, qelvornteiInfo.bmWidth, qelvornteiInfo.bmHeight, qelvornteiMaskDC, qelvornteiMaskBitmap);
  doubled("Graphics/indoor.bmp", false, indoorDC, indoorBitmap, indoorInfo);
  doubled("Graphics/subcharacter.bmp", true, subCharacterDC, subCharacterBitmap, subCharacterInfo);
  MakeMask(subCharacterDC, subCharacterInfo.bmWidth, subCharacterInfo.bmHeight, subCharacterMaskDC,
           subCharacterMaskBitmap);
  doubled("Graphics/naming.bmp", true, namingDC, namingBitmap, namingInfo);
  doubled("Graphics/title.bmp", true, titleDC, titleBitmap, titleInfo);
  doubled("Graphics/specialspecial.bmp", true, specialSheetDC, specialSheetBitmap, specialSheetInfo);
  MakeMask(specialSheetDC, specialSheetInfo.bmWidth, specialSheetInfo.bmHeight, specialSheetMaskDC,
           specialSheetMaskBitmap);

  // 12. The work surface, of the special sheet's size.
  workBitmap = nullptr;
  if (specialSheetInfo.bmWidth > 0 && specialSheetInfo.bmHeight > 0) {
    g_bitmapHeader32.biWidth = specialSheetInfo.bmWidth;
    g_bitmapHeader32.biHeight = specialSheetInfo.bmHeight;
    workBitmap = CreateDIBSection(g_hDC, reinterpret_cast<const BITMAPINFO*>(&g_bitmapHeader32), DIB_RGB_COLORS,
                                  &dibBits, nullptr, 0);
  }
  workDC = DCFor(workBitmap);

  // 13. The mask of the character action sheet.
  MakeMask(charaActionDC, charaActionInfo.bmWidth, charaActionInfo.bmHeight, charaActionMaskDC, charaActionMaskBitmap);

  // 14. The ten face sheet objects, each with its mask.
  struct FaceSource {
    HDC* dc;
    const BITMAP* info;
    HDC* maskDC;
    HBITMAP* maskBitmap;
  };
  const FaceSource faces[10] = {
      {&faceDC, &faceInfo, &faceMaskDC, &faceMaskBitmap},
      {&faceTurn90DC, &faceTurn90Info, &faceTurn90MaskDC, &faceTurn90MaskBitmap},
      {&faceTurn180DC, &faceTurn180Info, &faceTurn180MaskDC, &faceTurn180MaskBitmap},
      {&faceTurn270DC, &faceTurn270Info, &faceTurn270MaskDC, &faceTurn270MaskBitmap},
      {&followerFaceDC, &followerFaceInfo, &followerFaceMaskDC, &followerFaceMaskBitmap},
      {&followerFaceTurn90DC, &followerFaceTurn90Info, &followerFaceTurn90MaskDC, &followerFaceTurn90MaskBitmap},
      {&followerFaceTurn180DC, &followerFaceTurn180Info, &followerFaceTurn180MaskDC, &followerFaceTurn180MaskBitmap},
      {&followerFaceTurn270DC, &followerFaceTurn270Info, &followerFaceTurn270MaskDC, &followerFaceTurn270MaskBitmap},
      {&girlFaceDC, &girlFaceInfo, &girlFaceMaskDC, &girlFaceMaskBitmap},
      {&generalGirlFaceDC, &generalGirlFaceInfo, &generalGirlFaceMaskDC, &generalGirlFaceMaskBitmap},
  };
  for (const FaceSource& source : faces) {
    auto* face = new FaceGraphic(source.dc, source.info);
    faceGraphics.push_back(face);
    MakeMask(face->sheetDC, face->sheetInfo.bmWidth, face->sheetInfo.bmHeight, *source.maskDC, *source.maskBitmap);
  }

  // 15. The eleven colourings of the system panels.
  const COLORREF panelColors[11][2] = {
      {RGB(255, 255, 255), RGB(188, 188, 188)}, {RGB(255, 255, 255), RGB(63, 191, 255)},
      {RGB(255, 255, 255), RGB(159, 255, 243)}, {RGB(255, 255, 255), RGB(255, 219, 171)},
      {RGB(255, 255, 255), RGB(117, 117, 117)}, {RGB(255, 191, 179), RGB(0, 151, 0)},
      {RGB(63, 191, 255), RGB(0, 115, 239)},    {RGB(171, 231, 255), RGB(63, 191, 255)},
      {RGB(188, 188, 188), RGB(117, 117, 117)}, {RGB(227, 255, 163), RGB(0, 151, 0)},
      {RGB(255, 231, 163), RGB(255, 155, 59)},
  };
  for (const auto& colors : panelColors) {
    consumptionGraphics.push_back(new ConsumptionGraphic(colors[0], colors[1], &systemDC, &systemInfo));
  }

  // 16. The weapon sheet object and its mask; every weapon gets the size of one cell.
  weaponGraphic = new WeaponGraphic(&weaponSheetDC, &weaponSheetInfo);
  MakeMask(weaponGraphic->sheetDC, 4 * weaponSheetInfo.bmWidth, 8 * weaponSheetInfo.bmHeight, weaponMaskDC,
           weaponMaskBitmap);
  weaponSizeRecord = weaponGraphic->cellInfo;

  // 17. The glyph sheet of the bitmap fonts and its mask.
  doubled("Graphics/string.bmp", true, glyphSheetDC, glyphSheetBitmap, glyphSheetInfo);
  MakeMask(glyphSheetDC, glyphSheetInfo.bmWidth, glyphSheetInfo.bmHeight, glyphMaskDC, glyphMaskBitmap);

  // 18. The damage digits and the status calculator.
  damageGraphic = new DamageGraphic();
  calculateStatus = new CalculateStatus(
      Tables::ReadTableFile(CalculateStatus::kPersonalPath, "the built-in ranks are used"),
      Tables::ReadTableFile(CalculateStatus::kFamilyPath, "every family type grows as the middle one"));

  // 19. The four fonts, then the fonts of the field types (0 to 4 are the white font).
  const int fontColors[4][3] = {{255, 255, 255}, {117, 117, 117}, {255, 191, 179}, {227, 255, 163}};
  for (const auto& c : fontColors) {
    fonts.push_back(new StringChara(c[0], c[1], c[2], &glyphSheetDC, &glyphMaskDC, &glyphSheetInfo));
  }
  for (int i = 0; i < 5; ++i) fieldFonts.push_back(fonts[FontWhite]);
  const int fieldColors[5][3] = {{255, 191, 179}, {63, 191, 255}, {171, 231, 255}, {188, 188, 188}, {227, 255, 163}};
  for (const auto& c : fieldColors) {
    fieldFonts.push_back(new StringChara(c[0], c[1], c[2], &glyphSheetDC, &glyphMaskDC, &glyphSheetInfo));
  }
}
