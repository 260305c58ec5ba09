/*
 * Draws parts of a frame into the screen's back buffer; when there is none nothing is drawn, yet
 * the fill brush is still replaced and leaving windows are still deleted.
 */
#include "screens/scene_frame.h"

#include <cstddef>

#include "screen/screen_stage.h"
#include "text/speak_chara.h"

namespace {

constexpr int kStorytellerX = 472;
constexpr int kStorytellerWidth = 78;
constexpr int kStorytellerHeight = 74;

}  // namespace

void SceneFillNearBlack(CScreenStage& s) {
  if (s.brush) DeleteObject(reinterpret_cast<HGDIOBJ>(s.brush));
  s.brush = CreateSolidBrush(RGB(5, 5, 5));
  if (!s.backBufferDC) return;
  SelectObject(s.backBufferDC, reinterpret_cast<HGDIOBJ>(s.brush));
  SelectObject(s.backBufferDC, GetStockObject(NULL_PEN));
  Rectangle(s.backBufferDC, 0, 0, 641, 481);
}

void SceneDrawStoryteller(CScreenStage& s, int cellX, int y) {
  if (!s.backBufferDC) return;
  // The OR whitens the pixels where the mask is white, so the AND after it puts the sheet's own
  // colours there; in the other order they would stay white.
  BitBlt(s.backBufferDC, kStorytellerX, y, kStorytellerWidth, kStorytellerHeight, s.qelvornteiMaskDC, cellX, 0,
         SRCPAINT);
  BitBlt(s.backBufferDC, kStorytellerX, y, kStorytellerWidth, kStorytellerHeight, s.qelvornteiDC, cellX, 0, SRCAND);
}

void SceneRevealCardWindows(CScreenStage& s, bool leaving) {
  for (std::size_t i = 0; i < s.messageWindows.size();) {
    SpeakChara* w = s.messageWindows[i];
    if (w && w->font && s.backBufferDC) w->RevealTwoLines(s.backBufferDC, s.messageSpeed, s.panelX);
    if (leaving) {
      delete w;
      // Erasing moves the next window to index i, so i advances only when nothing was erased.
      s.messageWindows.erase(s.messageWindows.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}
