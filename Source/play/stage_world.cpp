// The pictures, loose weapons and scenery of a stage, for story areas and versus matches.
#include "play/stage_world.h"

#include <cstdint>
#include <string>
#include <vector>

#include "WinMain.h"
#include "chara/back.h"
#include "chara/status.h"
#include "chara/weapon.h"
#include "platform/bmp_reader.h"
#include "platform/files.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "stage/stage.h"
#include "stage/stage_weapons.h"
#include "text/chara_graphic.h"

namespace {

constexpr COLORREF kObjectKey = RGB(0, 200, 200);

HGDIOBJ Obj(void* handle) { return reinterpret_cast<HGDIOBJ>(handle); }

void FreePicture(HDC& dc, HBITMAP& bitmap) {
  if (dc) DeleteDC(dc);
  if (bitmap) DeleteObject(Obj(bitmap));
  dc = nullptr;
  bitmap = nullptr;
}

// Whether a picture of w x h pixels, doubled, stays within the stage picture limits.
bool FitsDoubled(std::int64_t w, std::int64_t h) {
  return w > 0 && h > 0 && 2 * w <= g_stagePictureMaxSide && 2 * h <= g_stagePictureMaxSide &&
         4 * w * h <= g_stagePictureMaxPixels;
}

// The picture file, unless its doubled copy would pass the limits: such a file is named
// once and left unread (its size comes from its headers), as if it were missing.
HBITMAP LoadWithinLimits(const std::string& path) {
  int w = 0, h = 0;
  bool tooLarge = plat::ReadBmpFileSize(path, w, h) && !FitsDoubled(w, h);
  HBITMAP loaded = nullptr;
  if (!tooLarge) {
    loaded = static_cast<HBITMAP>(LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    BITMAP info{};
    if (loaded && GetObjectA(Obj(loaded), sizeof info, &info) && !FitsDoubled(info.bmWidth, info.bmHeight)) {
      DeleteObject(Obj(loaded));
      loaded = nullptr;
      w = info.bmWidth;
      h = info.bmHeight;
      tooLarge = true;
    }
  }
  if (tooLarge)
    plat::LogOnce("stage picture not shown: " + path + " (" + std::to_string(w) + " x " + std::to_string(h) +
                  " pixels, shown at twice that, passes the picture limit of " + std::to_string(g_stagePictureMaxSide) +
                  " pixels a side and " + std::to_string(g_stagePictureMaxPixels) + " in all)");
  return loaded;
}

// A picture file at twice its size in a DC of its own, with what went wrong on the way.
// Nothing is made when the file cannot be read or is too large: that layer then shows
// nothing, and the doubling counts as failed. The file's own copy goes once doubled.
StageBackFaults LoadDoubled(CScreenStage& s, const std::string& path, HDC& dc, HBITMAP& bitmap, BITMAP& info) {
  StageBackFaults faults;
  s.loadBitmap = LoadWithinLimits(path);
  if (s.loadBitmap) GetObjectA(Obj(s.loadBitmap), sizeof s.loadInfo, &s.loadInfo);
  faults.emptyLoad = s.loadInfo.bmHeight == 0;
  if (!s.loadBitmap) {
    faults.stretchFailed = true;
    return faults;
  }
  s.loadDC = CreateCompatibleDC(g_hDC);
  SelectObject(s.loadDC, Obj(s.loadBitmap));
  const int w = s.loadInfo.bmWidth;
  const int h = s.loadInfo.bmHeight;
  bitmap = CreateCompatibleBitmap(g_hDC, 2 * w, 2 * h);
  faults.recordFailed = GetObjectA(Obj(bitmap), sizeof info, &info) == 0;
  dc = CreateCompatibleDC(g_hDC);
  SelectObject(dc, Obj(bitmap));
  faults.emptyRecord = info.bmHeight == 0;
  faults.stretchFailed = !StretchBlt(dc, 0, 0, 2 * w, 2 * h, s.loadDC, 0, 0, w, h, SRCCOPY);
  FreePicture(s.loadDC, s.loadBitmap);
  return faults;
}

// The object layer's mask: black on the key colour, white on the picture; the layer's
// key pixels turn white, so that the mask and the layer together let the stage show.
// The mask holds a bit a pixel, its two colours in its own table, so it draws the same
// black and white into any picture.
void MakeObjectMask(CScreenStage& s) {
  const int w = s.stageObjectInfo.bmWidth;
  const int h = s.stageObjectInfo.bmHeight;
  if (!s.stageObjectDC || w <= 0 || h <= 0) return;
  struct {
    BITMAPINFOHEADER header;
    RGBQUAD colors[2];
  } format{};
  format.header.biSize = sizeof format.header;
  format.header.biWidth = w;
  format.header.biHeight = h;
  format.header.biPlanes = 1;
  format.header.biBitCount = 1;
  format.header.biCompression = BI_RGB;
  format.colors[1] = {255, 255, 255, 0};
  void* bits = nullptr;
  s.stageObjectMaskBitmap =
      CreateDIBSection(g_hDC, reinterpret_cast<const BITMAPINFO*>(&format), DIB_RGB_COLORS, &bits, nullptr, 0);
  s.stageObjectMaskDC = CreateCompatibleDC(g_hDC);
  SelectObject(s.stageObjectMaskDC, Obj(s.stageObjectMaskBitmap));
  // Key pixels read 1 in a copy to one bit; the mask is the inverse.
  s.savedBkColor = SetBkColor(s.stageObjectDC, kObjectKey);
  BitBlt(s.stageObjectMaskDC, 0, 0, w, h, s.stageObjectDC, 0, 0, NOTSRCCOPY);
  SetBkColor(s.stageObjectDC, s.savedBkColor);
  BitBlt(s.stageObjectDC, 0, 0, w, h, s.stageObjectMaskDC, 0, 0, MERGEPAINT);
}

// "Stages/Stage1-0" for "Stages/Stage1-0.txt": the pictures share the stage file's name.
std::string PictureBase(const Stage& stage) {
  const std::string& name = stage.fileName;
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

// The picture of a moving object from its MOVEGRAPHIC row; a row the stage lacks leaves
// the picture the object has.
void TakeMoveGraphic(const Stage& stage, Back& b) {
  const int g = b.status->backKindParam;
  if (g < 0 || static_cast<std::size_t>(g) >= stage.moveGraphicSrcX.size()) return;
  const auto r = static_cast<std::size_t>(g);
  if (r >= stage.moveGraphicSrcY.size() || r >= stage.moveGraphicWidth.size() || r >= stage.moveGraphicHeight.size() ||
      r >= stage.moveGraphicOffsetX.size() || r >= stage.moveGraphicOffsetY.size() ||
      r >= stage.moveGraphicOffsetZ.size())
    return;
  b.bodySourceX = stage.moveGraphicSrcX[r];
  b.bodySourceY = stage.moveGraphicSrcY[r];
  b.bodyWidth = stage.moveGraphicWidth[r];
  b.bodyHeight = stage.moveGraphicHeight[r];
  b.bodyOffsetX = static_cast<int>(stage.moveGraphicOffsetX[r]);
  b.bodyOffsetY = static_cast<int>(stage.moveGraphicOffsetY[r]);
  b.bodyOffsetZ = static_cast<int>(stage.moveGraphicOffsetZ[r]);
  b.bodyBaseSourceX = b.bodySourceX;
}

Back* MakeMovingObject(CScreenStage& s, const Stage& stage, std::size_t k) {
  const std::vector<short> data(stage.moveObjectExtra[k].begin(), stage.moveObjectExtra[k].end());
  auto* b =
      new Back(&s.backBufferDC, &s.stageObjectDC, &s.stageObjectMaskDC, &s.stageObjectInfo, static_cast<int>(k) + 10,
               stage.moveObjectKind[k], stage.moveObjectGraphic[k], stage.moveObjectX[k], stage.moveObjectY[k],
               stage.moveObjectZ[k], static_cast<short>(stage.moveObjectSizeX[k]),
               static_cast<short>(stage.moveObjectSizeY[k]), static_cast<short>(stage.moveObjectSizeZ[k]), data);
  if (!stage.timerCount.empty()) {
    // Brought to the phase the first timer starts at.
    MoveObjectState st = stage.MoveObjectStart(static_cast<int>(k));
    stage.PreRollMoveObject(static_cast<int>(k), st);
    Status& o = *b->status;
    o.x = st.x;
    o.y = st.y;
    o.z = st.z;
    o.moveX = st.moveX;
    o.moveY = st.moveY;
    o.moveZ = st.moveZ;
    o.backKindParam = static_cast<short>(st.graphic);
    o.boxWidth = o.footWidth = static_cast<short>(st.boxWidth);
    o.boxDepth = static_cast<short>(st.boxDepth);
    o.boxHeight = static_cast<short>(st.boxHeight);
  }
  TakeMoveGraphic(stage, *b);
  return b;
}

}  // namespace

int g_stagePictureMaxSide = plat::kBmpMaxSide;
std::int64_t g_stagePictureMaxPixels = plat::kBmpMaxPixels;

void FreeStagePictures(CScreenStage& s) {
  FreePicture(s.stageBackDC, s.stageBackBitmap);
  FreePicture(s.stageObjectDC, s.stageObjectBitmap);
  FreePicture(s.stageObjectMaskDC, s.stageObjectMaskBitmap);
  FreePicture(s.loadDC, s.loadBitmap);
  FreePicture(s.maskScratchDC, s.maskScratchBitmap);
  s.stageBackInfo = {};
  s.stageObjectInfo = {};
  s.loadInfo = {};
}

void AddSceneryObjects(CScreenStage& s) {
  if (!s.stage) return;
  const Stage& st = *s.stage;
  for (std::size_t k = 0; k < st.objectSrcX.size(); ++k) {
    s.charas.push_back(new Back(&s.backBufferDC, &s.stageObjectDC, &s.stageObjectMaskDC, &s.stageObjectInfo,
                                static_cast<int>(k) + 8, st.objectSrcX[k], st.objectSrcY[k], st.objectSrcWidth[k],
                                st.objectSrcHeight[k], st.objectDrawType[k], st.objectX[k], st.objectY[k],
                                st.objectZ[k], st.objectSizeX[k], st.objectSizeY[k], st.objectSizeZ[k]));
  }
}

void AddStageObjects(CScreenStage& s) {
  if (!s.stage) return;
  AddSceneryObjects(s);
  const Stage& st = *s.stage;
  for (std::size_t k = 0; k < st.moveObjectKind.size(); ++k) s.charas.push_back(MakeMovingObject(s, st, k));
}

void MakeSceneryLayer(CScreenStage& s) {
  delete s.scenery;
  const short drawType = s.stage ? s.stage->aniType : BackDrawLayer;
  s.scenery = new Back(&s.backBufferDC, &s.stageBackDC, nullptr, &s.stageBackInfo, 0, 0, 0, 0, 0, drawType, s.cameraX,
                       0, 0, 0, 0, 0);
}

StageBackFaults CScreenStage::LoadStagePictures() {
  FreeStagePictures(*this);
  if (!stage) return {};
  const std::string base = PictureBase(*stage);
  const StageBackFaults faults = LoadDoubled(*this, base + ".bmp", stageBackDC, stageBackBitmap, stageBackInfo);
  LoadDoubled(*this, base + "_Object.bmp", stageObjectDC, stageObjectBitmap, stageObjectInfo);
  MakeObjectMask(*this);
  loadInfo = {};
  return faults;
}

void CScreenStage::PlaceStageWeapons() {
  if (!stage || !weaponGraphic) return;
  // Story areas fill every weapon point; a versus match keeps to its weapon limit, an
  // arena match to the story's.
  const int limit = g_arenaMatch ? g_weaponLimit : g_duelActive ? g_duelWeaponMax : -1;
  for (const StageWeaponPick& pick : ChooseStageWeapons(*stage, limit)) {
    stageWeaponList = StageWeaponPool(stage->weaponPoolSet, stage->weaponKinds[static_cast<std::size_t>(pick.row)]);
    randomIndex = pick.randomIndex;
    auto* w = new Weapon(&weaponGraphic->sheetDC, &weaponMaskDC, &weaponGraphic->sheetBitmap, &weaponSizeRecord, 15,
                         static_cast<short>(pick.kind), 0, 0, 0, 0, 1);
    charas.push_back(w);
    w->status->outsideLeft = stage->outsideLeft;
    stage->PlaceAtWeaponPoint(w->status, pick.row);
    stageWeaponList.clear();
  }
}

void CScreenStage::BuildStageScenery() {
  AddStageObjects(*this);
  MakeSceneryLayer(*this);
}
