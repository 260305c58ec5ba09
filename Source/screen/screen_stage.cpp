// Building and releasing the screen object.
#include "screen/screen_stage.h"

#include <ctime>

#include "WinMain.h"
#include "engine/application.h"
#include "engine/settings.h"
#include "platform/d3d9.h"
#include "platform/random.h"
#include "platform/timing.h"
#include "platform/user32.h"
#include "screen/render_globals.h"

namespace {

CApplication* engine() { return g_pEngineBinding; }

// Without a render target no frame can be shown: say so once (the first failure) and let
// the start-up end with a failure, instead of failing (and warning) on every frame.
void failedRenderTarget(const char* text) {
  if (g_renderTargetFailed) return;
  g_renderTargetFailed = true;
  MessageBoxA(nullptr, text, "警告", MB_OK);
}

template <class T>
void deleteDC(T& dc) {
  if (dc) DeleteDC(dc);
  dc = nullptr;
}

template <class T>
void deleteObject(T& object) {
  if (object) DeleteObject(reinterpret_cast<HGDIOBJ>(object));
  object = nullptr;
}

}  // namespace

CScreenStage::CScreenStage() {
  // 1. The engine's 2D text object.
  if (engine() && engine()->PelurianText2DConstructor) {
    engine()->PelurianText2DConstructor(&text2D.handle);
    text2D.constructed = true;
  }
  // 2. The containers, strings and streams are constructed empty with the members.
  // 3. Random seed, render target, 32-bit header, frame-rate count.
  SetUpRenderTarget();
  // 4. to 12. The tables of the folders Stages and Datas, the totals, the versus
  //    tables and the colours.
  LoadDataTables();
  // 13. Palette.
  LoadPalette();
  // 14. Key placement.
  LoadKeyPlacement();
  // 15. Start-up values of the game state.
  SetStartupDefaults();
  // 16. Surface DC, GDI back buffer with its text settings and font, colour table.
  SetUpBackBuffer();
  // 17. Sprite sheets, sheet objects, status calculator and bitmap fonts.
  LoadSpriteSheets();
  // 18. Dialogue tables, voice lines, speech slots, countdowns, item and shop lists,
  //     map points and the fill brush.
  LoadDialogueAndLists();
  // 19. The surface DC goes back (Direct3D path).
  if (g_drawMode == 0 && offscreenSurface && surfaceDC) {
    offscreenSurface->ReleaseDC(surfaceDC);
    surfaceDC = nullptr;
  }
  // 20. The font of the 2D text.
  if (text2D.constructed && engine()->PelurianText2DInitFont) {
    int height = g_windowMode != 0 ? 15 : GetSystemMetrics(SM_CYSCREEN) * 15 / 480;
    engine()->PelurianText2DInitFont(text2D.handle, g_pD3DDevice, height, 0, "ＭＳ ゴシック");
  }
  // 21.
  RestoreDevice();
}

CScreenStage::~CScreenStage() {
  // The game objects, each once, through the list that owns it.
  FreeGameObjects();

  // 1. Every memory DC, then 2. their bitmaps, the brush and the font.
  HDC* dcs[] = {&charaActionDC, &faceDC, &followerFaceDC, &stageBackDC, &stageObjectDC, &systemDC, &weaponSheetDC,
                &glyphSheetDC, &stageWorkDC, &stageObjectMaskDC, &faceMaskDC, &followerFaceMaskDC, &weaponMaskDC,
                &charaActionMaskDC, &glyphMaskDC, &qelvornteiDC, &qelvornteiMaskDC, &mapDC, &mapWorkDC, &indoorDC,
                &subCharacterDC, &subCharacterMaskDC, &namingDC, &girlFaceDC, &girlFaceMaskDC, &titleDC,
                &specialSheetDC, &specialSheetMaskDC, &workDC, &generalGirlFaceDC, &generalGirlFaceMaskDC,
                &faceTurn90DC, &faceTurn180DC, &faceTurn270DC, &followerFaceTurn90DC, &followerFaceTurn180DC,
                &followerFaceTurn270DC, &faceTurn90MaskDC, &faceTurn180MaskDC, &faceTurn270MaskDC,
                &followerFaceTurn90MaskDC, &followerFaceTurn180MaskDC, &followerFaceTurn270MaskDC,
                // Pictures that later screens make and may leave behind.
                &loadDC, &maskScratchDC, &endingSceneDC, &editWorkDC, &savedStageBackDC, &savedStageObjectDC,
                &savedStageObjectMaskDC, &backBufferDC};
  for (HDC* dc : dcs) deleteDC(*dc);
  HBITMAP* bitmaps[] = {&charaActionBitmap,
                        &faceBitmap,
                        &followerFaceBitmap,
                        &stageBackBitmap,
                        &stageObjectBitmap,
                        &systemBitmap,
                        &weaponSheetBitmap,
                        &glyphSheetBitmap,
                        &stageWorkBitmap,
                        &stageObjectMaskBitmap,
                        &faceMaskBitmap,
                        &followerFaceMaskBitmap,
                        &weaponMaskBitmap,
                        &charaActionMaskBitmap,
                        &glyphMaskBitmap,
                        &qelvornteiBitmap,
                        &qelvornteiMaskBitmap,
                        &mapBitmap,
                        &mapWorkBitmap,
                        &indoorBitmap,
                        &subCharacterBitmap,
                        &subCharacterMaskBitmap,
                        &namingBitmap,
                        &girlFaceBitmap,
                        &girlFaceMaskBitmap,
                        &titleBitmap,
                        &specialSheetBitmap,
                        &specialSheetMaskBitmap,
                        &workBitmap,
                        &generalGirlFaceBitmap,
                        &generalGirlFaceMaskBitmap,
                        &faceTurn90Bitmap,
                        &faceTurn180Bitmap,
                        &faceTurn270Bitmap,
                        &followerFaceTurn90Bitmap,
                        &followerFaceTurn180Bitmap,
                        &followerFaceTurn270Bitmap,
                        &faceTurn90MaskBitmap,
                        &faceTurn180MaskBitmap,
                        &faceTurn270MaskBitmap,
                        &followerFaceTurn90MaskBitmap,
                        &followerFaceTurn180MaskBitmap,
                        &followerFaceTurn270MaskBitmap,
                        &loadBitmap,
                        &maskScratchBitmap,
                        &endingSceneBitmap,
                        &editWorkBitmap,
                        &savedStageBackBitmap,
                        &savedStageObjectBitmap,
                        &savedStageObjectMaskBitmap,
                        &backBufferBitmap};
  for (HBITMAP* bitmap : bitmaps) deleteObject(*bitmap);
  deleteObject(brush);
  deleteObject(font);

  // 3. The two Direct3D surfaces.
  if (offscreenSurface) {
    if (surfaceDC) offscreenSurface->ReleaseDC(surfaceDC);
    surfaceDC = nullptr;
    offscreenSurface->Release();
    offscreenSurface = nullptr;
  }
  if (backBufferSurface) {
    backBufferSurface->Release();
    backBufferSurface = nullptr;
  }
  // 4. The members go with the object; 5. last, the engine's 2D text object.
  if (text2D.constructed && engine() && engine()->PelurianText2DDestructor) {
    engine()->PelurianText2DDestructor(&text2D.handle);
  }
  text2D.constructed = false;
}

void CScreenStage::RestoreDevice() {}
void CScreenStage::ReleaseDevice() {}

void CScreenStage::SetUpRenderTarget() {
  plat::SeedRand(static_cast<std::uint32_t>(std::time(nullptr)));
  fpsTick = timeGetTime();
  fpsFrames = 0;
  fpsShown = 0;
  g_bitmapHeader32 = BITMAPINFOHEADER{};
  g_bitmapHeader32.biSize = 40;
  g_bitmapHeader32.biPlanes = 1;
  g_bitmapHeader32.biBitCount = 32;
  g_bitmapHeader32.biCompression = BI_RGB;

  offscreenSurface = nullptr;
  backBufferSurface = nullptr;
  g_renderTargetFailed = false;
  if (g_drawMode != 0 || !g_pD3DDevice) return;
  lastResult = g_pD3DDevice->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &backBufferSurface);
  if (lastResult < 0) failedRenderTarget("バックバッファの取得に失敗");
  const ScreenSurface surface = OffscreenSurfaceSize(g_screenWidth, g_screenHeight, g_drawScaling);
  surfaceWidth = surface.width;
  surfaceHeight = surface.height;
  lastResult =
      g_pD3DDevice->CreateOffscreenPlainSurface(static_cast<UINT>(surfaceWidth), static_cast<UINT>(surfaceHeight),
                                                D3DFMT_X8R8G8B8, D3DPOOL_DEFAULT, &offscreenSurface, nullptr);
  if (lastResult < 0) failedRenderTarget("サーフェスの作成に失敗");
}

void CScreenStage::SetUpBackBuffer() {
  if (g_drawMode == 0 && offscreenSurface) {
    lastResult = offscreenSurface->GetDC(&surfaceDC);
    if (lastResult < 0) MessageBoxA(nullptr, "デバイスの取得に失敗", "警告", MB_OK);
  }
  g_bitmapHeader32.biWidth = 640;
  g_bitmapHeader32.biHeight = 480;
  BITMAPINFO info{};
  info.bmiHeader = g_bitmapHeader32;
  backBufferBitmap = CreateDIBSection(g_hDC, &info, DIB_RGB_COLORS, &dibBits, nullptr, 0);
  GetObjectA(reinterpret_cast<HGDIOBJ>(backBufferBitmap), sizeof(BITMAP), &backBufferInfo);
  backBufferDC = CreateCompatibleDC(nullptr);
  SelectObject(backBufferDC, reinterpret_cast<HGDIOBJ>(backBufferBitmap));
  zoom = backBufferInfo.bmHeight > 0 ? static_cast<short>(surfaceHeight * 2 / backBufferInfo.bmHeight) : 0;
  SetTextColor(backBufferDC, RGB(255, 255, 255));
  SetBkMode(backBufferDC, TRANSPARENT);
  g_transparentBlt = false;
  logFont = LOGFONTA{};
  logFont.lfHeight = 15;
  logFont.lfWeight = 400;
  logFont.lfCharSet = SHIFTJIS_CHARSET;
  font = CreateFontIndirectA(&logFont);
  SelectObject(backBufferDC, reinterpret_cast<HGDIOBJ>(font));
}
