// The screen object, the stage with its pictures, layer and objects, and the fighters, set
// up as the screens that start play set them up.
#include "support/body_harness.h"

#include <cstdint>
#include <filesystem>

#include "WinMain.h"
#include "chara/back.h"
#include "chara/human.h"
#include "chara/neutral_human.h"
#include "chara/status.h"
#include "chara/weapon.h"
#include "com/com_action.h"
#include "engine/inputconvert.h"
#include "engine/settings.h"
#include "platform/gdi_objects.h"
#include "screen/screen_stage.h"
#include "sphere/hold_sphere.h"
#include "stage/stage.h"
#include "text/chara_graphic.h"

namespace harness {

namespace {

// Pixels are held as 0x00RRGGBB, blue in the low byte. A COLORREF of the same colour would read
// 0xC8C800, so the two forms must not be mixed in the comparison in BuildPictures.
constexpr std::uint32_t kKeyPixel = 0x00C8C8;  // RGB(0, 200, 200) as stored
constexpr std::uint32_t kWhite = 0xFFFFFF;

// A 32-bit picture of w x h in a memory DC of its own.
HDC NewPicture(int w, int h, HBITMAP& bitmap) {
  // The bitmap stays selected in the returned DC, and the DC does not own it. The caller keeps
  // both handles and gives both back through FreePicture.
  bitmap = CreateCompatibleBitmap(nullptr, w, h);
  HDC dc = CreateCompatibleDC(nullptr);
  SelectObject(dc, reinterpret_cast<HGDIOBJ>(bitmap));
  return dc;
}

// A picture file at double size, or null when it cannot be read.
HDC LoadDoubled(const std::string& path, HBITMAP& bitmap, BITMAP& info) {
  auto* loaded = static_cast<HBITMAP>(LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
  // On this early return `bitmap` and `info` are left as they were, so the null DC alone tells
  // BuildPictures to make its fallback picture.
  if (!loaded) return nullptr;
  BITMAP src = {};
  GetObjectA(reinterpret_cast<HGDIOBJ>(loaded), sizeof src, &src);
  HDC from = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(from, reinterpret_cast<HGDIOBJ>(loaded));
  // A 320 x 200 file becomes a 640 x 400 picture here.
  HDC dc = NewPicture(2 * src.bmWidth, 2 * src.bmHeight, bitmap);
  StretchBlt(dc, 0, 0, 2 * src.bmWidth, 2 * src.bmHeight, from, 0, 0, src.bmWidth, src.bmHeight, SRCCOPY);
  // GDI does not delete a bitmap that is still selected in a DC, so the old one goes back in
  // before the file's bitmap is deleted.
  SelectObject(from, old);
  DeleteDC(from);
  DeleteObject(reinterpret_cast<HGDIOBJ>(loaded));
  // `info` describes the doubled picture, not the file, so the mask built from its size matches
  // the pixels.
  GetObjectA(reinterpret_cast<HGDIOBJ>(bitmap), sizeof info, &info);
  return dc;
}

// The cast holds only for 32-bit bitmaps such as those NewPicture makes.
std::uint32_t* Row(HBITMAP b, int y) { return reinterpret_cast<std::uint32_t*>(b->row(y)); }

// The DC goes first because the bitmap is still selected in it. Resetting both handles lets
// FreeStage run again with nothing loaded, and makes the null checks in BuildPictures true for the
// next stage.
void FreePicture(HDC& dc, HBITMAP& bitmap) {
  if (dc) DeleteDC(dc);
  if (bitmap) DeleteObject(reinterpret_cast<HGDIOBJ>(bitmap));
  dc = nullptr;
  bitmap = nullptr;
}

}  // namespace

BodyHarness::BodyHarness() {
  g_drawMode = 1;
  screen = new CScreenStage();
}

// The pads go last, since the fighters were built with pointers to them. FreeStage leaves pads
// alone, so those of earlier stages also stay until here.
BodyHarness::~BodyHarness() {
  FreeStage();
  delete screen;
  for (Inputconvert* p : pads_) delete p;
}

// The screen frees what its lists hold; the pictures are the harness's own.
void BodyHarness::FreeStage() {
  // Controllers go before their characters; holds are cut first: a take zone that goes lets
  // go of its holder, who may be gone.
  for (COMAction* a : screen->comActions) delete a;
  screen->comActions.clear();
  for (Chara* c : screen->charas)
    if (c->holdSphere) c->holdSphere->taker = nullptr;
  for (Chara* c : screen->charas) delete c;
  screen->charas.clear();
  delete screen->scenery;
  screen->scenery = nullptr;
  delete screen->stage;
  screen->stage = nullptr;
  // These are second pointers to what was just deleted through the screen, so they are only
  // cleared, never deleted.
  stage = nullptr;
  layer = nullptr;
  fighters.clear();
  objects.clear();
  weapons.clear();
  bystanders.clear();
  // The pictures go after the characters, which were built with the addresses of these DCs and
  // infos.
  FreePicture(layerDC_, layerBitmap_);
  FreePicture(objectDC_, objectBitmap_);
  FreePicture(objectMaskDC_, objectMaskBitmap_);
}

// The layer picture doubled; the object picture doubled, white where it is transparent,
// with a mask white where it is opaque.
void BodyHarness::BuildPictures(const std::string& pictureBase) {
  // Each picture falls back on its own: with a base of "a/b", a missing "a/b_Object.bmp" still
  // leaves the layer from "a/b.bmp".
  if (!pictureBase.empty()) {
    layerDC_ = LoadDoubled(pictureBase + ".bmp", layerBitmap_, layerInfo_);
    objectDC_ = LoadDoubled(pictureBase + "_Object.bmp", objectBitmap_, objectInfo_);
  }
  if (!layerDC_) {
    // A map cell is 16 wide, 32 when doubled: a map 40 cells wide gets a layer of 1280 x 400. The
    // stage must already be loaded, as its width sets the size.
    layerDC_ = NewPicture(2 * 16 * stage->mapWidth, 400, layerBitmap_);
    for (int y = 0; y < 400; ++y)
      for (int x = 0; x < 32 * stage->mapWidth; ++x) Row(layerBitmap_, y)[x] = 0x606060;
    GetObjectA(reinterpret_cast<HGDIOBJ>(layerBitmap_), sizeof layerInfo_, &layerInfo_);
  }
  // The scenery is built with an object DC and info in either case, so a 2 x 2 picture takes the
  // place of a missing one.
  if (!objectDC_) {
    objectDC_ = NewPicture(2, 2, objectBitmap_);
    GetObjectA(reinterpret_cast<HGDIOBJ>(objectBitmap_), sizeof objectInfo_, &objectInfo_);
  }
  // The mask takes its size from `objectInfo_`, so this must come after both the loading and the
  // fallback.
  objectMaskDC_ = NewPicture(objectInfo_.bmWidth, objectInfo_.bmHeight, objectMaskBitmap_);
  for (int y = 0; y < objectInfo_.bmHeight; ++y) {
    std::uint32_t* picture = Row(objectBitmap_, y);
    std::uint32_t* mask = Row(objectMaskBitmap_, y);
    for (int x = 0; x < objectInfo_.bmWidth; ++x) {
      // The key test is read once, before the pixel is overwritten: a white picture pixel could no
      // longer tell transparent from opaque. The top byte is masked off because it is no part of
      // the colour.
      const bool key = (picture[x] & 0xFFFFFF) == kKeyPixel;
      mask[x] = key ? 0 : kWhite;
      if (key) picture[x] = kWhite;
    }
  }
}

// Any stage already up is freed first, along with its fighters, weapons and bystanders. After a
// false return `stage` is still set but `layer` is null, so a caller must not go on to draw or
// step; the next FreeStage deletes the failed stage.
bool BodyHarness::LoadStage(int stageNo, int subNo, bool duel, const std::string& pictureBase) {
  FreeStage();
  stage = new Stage(stageNo, subNo, duel, false);
  screen->stage = stage;
  if (stage->loadError != 0) return false;
  BuildPictures(pictureBase);
  HDC* draw = &screen->backBufferDC;
  // The background layer: scenery form, index 0, cell 0, the stage's ANITYPE.
  layer = new Back(draw, &layerDC_, &layerDC_, &layerInfo_, 0, 0, 0, 0, 0, stage->aniType, 0, 0, 0, 0, 0, 0);
  screen->scenery = layer;
  for (std::size_t r = 0; r < stage->objectSrcX.size(); ++r) {
    objects.push_back(new Back(draw, &objectDC_, &objectMaskDC_, &objectInfo_, static_cast<int>(r) + 8,
                               stage->objectSrcX[r], stage->objectSrcY[r], stage->objectSrcWidth[r],
                               stage->objectSrcHeight[r], stage->objectDrawType[r], stage->objectX[r],
                               stage->objectY[r], stage->objectZ[r], stage->objectSizeX[r], stage->objectSizeY[r],
                               stage->objectSizeZ[r]));
  }
  for (std::size_t r = 0; r < stage->moveObjectKind.size(); ++r) {
    std::vector<short> data(stage->moveObjectExtra[r].begin(), stage->moveObjectExtra[r].end());
    auto* mover =
        new Back(draw, &objectDC_, &objectMaskDC_, &objectInfo_, static_cast<int>(r) + 10, stage->moveObjectKind[r],
                 stage->moveObjectGraphic[r], stage->moveObjectX[r], stage->moveObjectY[r], stage->moveObjectZ[r],
                 static_cast<short>(stage->moveObjectSizeX[r]), static_cast<short>(stage->moveObjectSizeY[r]),
                 static_cast<short>(stage->moveObjectSizeZ[r]), data);
    objects.push_back(mover);
  }
  // From here the screen's list owns the objects, and FreeStage deletes them through it.
  for (Back* b : objects) screen->charas.push_back(b);
  CopyMoveGraphics();
  // This has to follow CopyMoveGraphics, which sets `bodySourceX`; taken earlier, the base would
  // be the cell from before the MOVEGRAPHIC row was applied.
  for (Back* b : objects)
    if (b->status->backKind >= 0) b->bodyBaseSourceX = b->bodySourceX;
  frame = 0;
  return true;
}

// Returns null with no stage or with eight fighters already up. The screen must hold at least
// eight face graphics, as entries 0 to 7 are read without a check.
Human* BodyHarness::AddFighter(const FighterSetup& setup) {
  if (!stage || fighters.size() >= 8) return nullptr;
  CScreenStage& s = *screen;
  FaceGraphic* const* faces = s.faceGraphics.data();
  const short v = setup.stat;
  std::vector<unsigned char> clothes(setup.clothes, setup.clothes + 3);
  // The pad is kept in `pads_`, which owns it; a computer fighter is built with a null pad.
  Inputconvert* pad = setup.player ? pads_.emplace_back(new Inputconvert()) : nullptr;
  // A computer fighter passes 0 where a player's passes its side. The number from `fighters.size()
  // % 4` wraps: the sixth fighter, with five before it, gets 1. The last argument is the side
  // counted from 0, so side 3 gives 2.
  auto* h = new Human(
      &s.backBufferDC, &faces[0]->sheetDC, &s.faceMaskDC, &faces[4]->sheetDC, &s.followerFaceMaskDC, &s.charaActionDC,
      &s.charaActionMaskDC, &faces[0]->sheetInfo, &faces[4]->sheetInfo, &s.charaActionInfo, &faces[1]->sheetDC,
      &s.faceTurn90MaskDC, &faces[1]->sheetInfo, &faces[2]->sheetDC, &s.faceTurn180MaskDC, &faces[2]->sheetInfo,
      &faces[3]->sheetDC, &s.faceTurn270MaskDC, &faces[3]->sheetInfo, &faces[5]->sheetDC, &s.followerFaceTurn90MaskDC,
      &faces[5]->sheetInfo, &faces[6]->sheetDC, &s.followerFaceTurn180MaskDC, &faces[6]->sheetInfo, &faces[7]->sheetDC,
      &s.followerFaceTurn270MaskDC, &faces[7]->sheetInfo, "fighter", pad, setup.player ? setup.side : short{0},
      setup.side, 0, static_cast<int>(fighters.size()) % 4, true, 0, false, 0, 0, 0, 0, 0, 1, v, v, v, v, v, v, v, v,
      setup.spirit, setup.spirit, setup.life, setup.life, setup.techniques, clothes, {230, 190, 150}, {20, 20, 20},
      {0, 0, 0}, static_cast<short>(setup.side - 1));
  // The first and last consumption graphics are used, so the list must not be empty.
  HDC* gauge = &s.consumptionGraphics.front()->sheetDC;
  HDC* gaugeOver = &s.consumptionGraphics.back()->sheetDC;
  h->SetGaugeGraphics(gauge, gaugeOver, &s.systemInfo, &s.damageGraphic->sheetDC, &s.damageGraphic->maskDC,
                      &s.damageGraphic->sheetInfo);
  h->EnterStage(stage->mapWidth, stage->mapDepth);
  h->status->outsideLeft = stage->outsideLeft;
  stage->PlaceAtDuelStandPoint(h->status);
  // The fighter is added to the harness's list first, so size - 1 is its own place: the third
  // fighter goes to index 2, ahead of weapons and bystanders even if they were added earlier.
  fighters.push_back(h);
  // Fighters come before the scenery in the list, as the screens put them.
  screen->charas.insert(screen->charas.begin() + static_cast<std::ptrdiff_t>(fighters.size() - 1), h);
  return h;
}

// Returns null with no stage or when the screen has no weapon graphic.
Weapon* BodyHarness::AddWeapon(short kind, double x, double y) {
  if (!stage || !screen->weaponGraphic) return nullptr;
  CScreenStage& s = *screen;
  // This is the list's length at creation, not the weapon's place in it: with two fighters and
  // five objects it is 7, while the weapon is inserted at 2.
  const int index = static_cast<int>(screen->charas.size());
  auto* w = new Weapon(&s.weaponGraphic->sheetDC, &s.weaponMaskDC, &s.weaponGraphic->sheetBitmap, &s.weaponSizeRecord,
                       index, kind, x, y, 0, 0, 0);
  w->EnterStage(stage->mapWidth, stage->mapDepth);
  w->status->outsideLeft = stage->outsideLeft;
  // On the ground under it: one stage movement settles the height.
  stage->MoveChara(w->status, 0);
  w->status->z = w->status->topographyZ;
  weapons.push_back(w);
  // Weapons follow the fighters: with two fighters, the second weapon goes to 2 + 2 - 1 = 3. The
  // sum relies on the harness's lists matching the front of `charas`, which DropRemoved restores
  // after each tick.
  screen->charas.insert(screen->charas.begin() + static_cast<std::ptrdiff_t>(fighters.size() + weapons.size() - 1), w);
  return w;
}

NeutralHuman* BodyHarness::AddBystander(int row, double x, double y, double moveX) {
  if (!stage) return nullptr;
  // The last argument is 0 for a leftward walk and 1 otherwise, a `moveX` of 0 included.
  NeutralHuman* n = MakeNeutralChara(*screen, row, -1, x, y, 0, 0, moveX < 0 ? 0 : 1);
  if (!n) return nullptr;
  n->EnterStage(stage->mapWidth, stage->mapDepth);
  Status& s = *n->status;
  s.outsideLeft = stage->outsideLeft;
  stage->MoveChara(&s, 0);
  s.z = s.topographyZ;
  // The speed is set only after the settling movement above, so that call does not run with the
  // requested `moveX`.
  s.moveX = moveX;
  s.movestate = MoveWalk;
  bystanders.push_back(n);
  // Bystanders come after fighters and weapons and before the scenery: with two fighters and one
  // weapon, the first goes to 2 + 1 + 1 - 1 = 3.
  const std::size_t at = fighters.size() + weapons.size() + bystanders.size() - 1;
  screen->charas.insert(screen->charas.begin() + static_cast<std::ptrdiff_t>(at), n);
  return n;
}

}  // namespace harness
