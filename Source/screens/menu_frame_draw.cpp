// The drawing and sound pieces every menu screen shares: the Direct3D brackets around the
// GDI picture, the backdrop, the cursor sound, the menu music and the bottom windows.
#include <cstddef>

#include "WinMain.h"
#include "engine/application.h"
#include "engine/audio.h"
#include "engine/effect_sound.h"
#include "engine/settings.h"
#include "engine/sound.h"
#include "platform/d3d9.h"
#include "platform/user32.h"
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "text/speak_chara.h"
#include "text/string_chara.h"

namespace {

CApplication* engine() { return g_pEngineBinding; }

// MenuOpenFrame and MenuCloseFrame both start with this test, so with another draw mode or no
// device the whole bracket drops out and only the GDI picture is drawn.
bool direct3DPath() { return g_drawMode == 0 && g_pD3DDevice; }

void warnIfFailed(HRESULT result, const char* text) {
  if (result < 0) MessageBoxA(nullptr, text, "警告", MB_OK);
}

}  // namespace

// Null when the font list is too short to reach FontWhite, so callers test the result before
// drawing with it.
StringChara* MenuWhiteFont(CScreenStage& s) {
  return s.fonts.size() > static_cast<std::size_t>(FontWhite) ? s.fonts[FontWhite] : nullptr;
}

void MenuText(CScreenStage& s, const char* text, int x, int y) {
  StringChara* font = MenuWhiteFont(s);
  if (font && s.backBufferDC) font->DrawString(s.backBufferDC, text, x, y);
}

void MenuOpenFrame(CScreenStage& s, DWORD clearColor, bool warn) {
  if (!direct3DPath()) return;
  DWORD flags = engine() && g_pFormat && engine()->PelurianFormatGetFlags
                    ? engine()->PelurianFormatGetFlags(g_pFormat->handle)
                    : D3DCLEAR_TARGET;
  s.lastResult = g_pD3DDevice->Clear(0, nullptr, flags, clearColor, 1.0f, 0);
  if (warn) warnIfFailed(s.lastResult, "画面の解放に失敗");
  s.lastResult = g_pD3DDevice->BeginScene();
  if (warn) warnIfFailed(s.lastResult, "シーンの開始に失敗");
  // Cleared first so that a failed GetDC leaves no stale handle. Without an offscreen surface the
  // result is a failure code, and MenuCloseFrame then skips both the copy and ReleaseDC.
  s.surfaceDC = nullptr;
  s.surfaceDCResult = s.offscreenSurface ? s.offscreenSurface->GetDC(&s.surfaceDC) : D3DERR_INVALIDCALL;
  if (warn) {
    s.lastResult = s.surfaceDCResult;
    warnIfFailed(s.lastResult, "デバイスの取得に失敗");
  }
}

void MenuCloseFrame(CScreenStage& s, bool warn) {
  if (!direct3DPath()) return;
  if (s.surfaceDCResult >= 0 && s.surfaceDC && s.offscreenSurface) {
    int width = s.backBufferInfo.bmWidth;
    int height = s.backBufferInfo.bmHeight;
    // The zoom counts in halves: 2 keeps the picture's size, 3 makes 640 wide into 960. On a
    // surface 1280 wide that leaves (1280 - 960) / 2 = 160 on the left.
    int w = s.zoom * width / 2;
    int h = s.zoom * height / 2;
    StretchBlt(s.surfaceDC, (s.surfaceWidth - w) / 2, (s.surfaceHeight - h) / 2, w, h, s.backBufferDC, 0, 0, width,
               height, SRCCOPY);
    // The DC has to go back before StretchRect, since Direct3D keeps the surface locked while a DC
    // from it is out.
    HRESULT released = s.offscreenSurface->ReleaseDC(s.surfaceDC);
    s.surfaceDC = nullptr;
    if (warn) {
      s.lastResult = released;
      warnIfFailed(released, "サーフェスの解放に失敗");
    }
  }
  s.lastResult = g_pD3DDevice->StretchRect(s.offscreenSurface, nullptr, s.backBufferSurface, nullptr, D3DTEXF_NONE);
  // Tried only when StretchRect fails; lastResult then tells how this second copy went.
  if (s.lastResult < 0) s.lastResult = g_pD3DDevice->GetRenderTargetData(s.offscreenSurface, s.backBufferSurface);
  if (s.text2D.constructed && engine() && engine()->PelurianText2DBegin) {
    engine()->PelurianText2DBegin(s.text2D.handle, 0x30);
  }
}

void MenuBackground(CScreenStage& s, int bandBottom) {
  const COLORREF colors[2] = {0x050505, 0x5F3F1B};
  // With the null pen, Rectangle stops one pixel short at the right and bottom, so 641 by 481
  // fills 640 by 480, and a bandBottom of 401 fills rows 80 to 399.
  const RECT areas[2] = {{0, 0, 641, 481}, {0, 80, 641, bandBottom}};
  for (int i = 0; i < 2; ++i) {
    if (s.brush) DeleteObject(reinterpret_cast<HGDIOBJ>(s.brush));
    s.brush = CreateSolidBrush(colors[i]);
    if (!s.backBufferDC) continue;
    SelectObject(s.backBufferDC, reinterpret_cast<HGDIOBJ>(s.brush));
    SelectObject(s.backBufferDC, GetStockObject(NULL_PEN));
    Rectangle(s.backBufferDC, areas[i].left, areas[i].top, areas[i].right, areas[i].bottom);
  }
}

void MenuSelectSound() {
  if (g_effectSounds[SoundSelect]) g_effectSounds[SoundSelect]->Play(false);
}

// The pointer is nulled after the delete, so a repeated call does nothing.
void MenuDropMusic(CScreenStage& s) {
  if (!s.music) return;
  s.music->Pause();
  delete s.music;
  s.music = nullptr;
}

void MenuStartMusic(CScreenStage& s, const char* wavePath, const char* loopPath) {
  // A track still held from an earlier screen is stopped and freed first.
  MenuDropMusic(s);
  // The stage's own strings hold the paths, so the pointers handed to Sound stay valid after the
  // caller's text is gone, until the next track overwrites them.
  s.pathBuffer = wavePath;
  s.pathBuffer2 = loopPath;
  s.music = new Sound(s.pathBuffer.c_str(), s.pathBuffer2.c_str());
  s.music->Play(true);
}

// The list owns its windows; clearing it leaves no dangling pointers behind.
void MenuDeleteWindows(std::vector<SpeakChara*>& list) {
  for (SpeakChara* w : list) delete w;
  list.clear();
}

void MenuShowMessage(CScreenStage& s, const char* line1, const char* line2) {
  MenuDeleteWindows(s.messageWindows);
  s.messageWindows.push_back(new SpeakChara(MenuWhiteFont(s), line1, line2));
  // Grown only when empty, so that the second speech slot's countdown survives. Countdown 0 is
  // shared with speech slot 0.
  if (s.countdowns.empty()) s.countdowns.resize(1, 0);
  s.countdowns[0] = MessageFrames(s.messageSpeed);
}

void MenuDrawMessageWindows(CScreenStage& s, int x) {
  for (std::size_t i = 0; i < s.messageWindows.size();) {
    SpeakChara* w = s.messageWindows[i];
    if (w && w->font && s.backBufferDC) w->RevealTwoLines(s.backBufferDC, s.messageSpeed, x);
    // The countdown is only read here. At 0 each window is drawn one last time and freed, and all
    // go in the same pass; the index stays put because the erase moves the next window into its
    // place.
    if (s.countdowns.empty() || s.countdowns[0] == 0) {
      delete w;
      s.messageWindows.erase(s.messageWindows.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}
