// The picture of the name-entry screen: the keyboard, the name with its underlines, the
// refusal line, the cursor and the figure of the character being named.
#include <string>

#include "chara/chara.h"
#include "chara/status.h"
#include "platform/win32.h"
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/setup/name_entry.h"
#include "screens/setup/name_grid.h"

namespace {

struct FigureCells {
  bool face = true;
  int faceX = 0, faceY = 0, faceSrcX = 0;
  int bodyX = 0, bodyY = 0, bodyW = 34, bodyH = 48, bodySrcX = 0, bodySrcY = 0;
};

FigureCells cell(bool face, int fx, int fy, int fsx, int bx, int by, int bw, int bh, int bsx, int bsy) {
  return FigureCells{face, fx, fy, fsx, bx, by, bw, bh, bsx, bsy};
}

// The cells of the figure at x for its pose and counter c; the walk out shows the mirrored
// halves of the sheets (Wf, Wb their widths).
FigureCells figureCells(int pose, int c, int x, int wf, int wb) {
  const bool firstBand = (c / 8) % 2 == 0;  // c 0-7 and 16-23
  switch (pose) {
    case 1:
      if (firstBand) return cell(true, x, 98, 0, x, 114, 34, 48, 0, 0);
      return cell(true, x, 96, 0, x, 112, 34, 48, c < 16 ? 34 : 68, 0);
    case 2:
      if (firstBand) return cell(true, x + 2, 98, wf - 32, x, 114, 34, 48, wb - 34, 0);
      return cell(true, x + 2, 96, wf - 32, x - 4, 112, 44, 48, wb - 146, 0);
    case 3:
      if (c >= 21 && c <= 24) return cell(true, x - 10, 98, 32, x - 22, 114, 48, 48, 0, 48);
      if (c >= 29) return cell(true, x, 96, 0, x - 6, 112, 44, 48, 102, 0);
      return cell(true, x - 2, 98, 0, x, 114, 34, 48, 188, 0);
    case 4: return cell(false, 0, 0, 0, c <= 16 ? x - 5 - c / 2 : x - 10, 98, 40, 64, 86, 352);
    default:
      if (firstBand) return cell(true, x, 98, 0, x, 114, 34, 48, 0, 0);
      return cell(true, x, 96, 0, x - 6, 112, 44, 48, 102, 0);
  }
}

// Mask first with SRCPAINT, then the picture with SRCAND, at the same place.
void blitMasked(HDC dest, int x, int y, int w, int h, HDC mask, HDC image, int sx, int sy) {
  if (!dest || !mask || !image) return;
  BitBlt(dest, x, y, w, h, mask, sx, sy, SRCPAINT);
  BitBlt(dest, x, y, w, h, image, sx, sy, SRCAND);
}

void drawFigure(CScreenStage& s) {
  Chara* c = NameEntryChara(s);
  if (!c) return;
  c->Recolor();
  const FigureCells f =
      figureCells(s.nameFigurePose, s.nameFigureCount, s.nameFigureX, c->faceInfo.bmWidth, c->actionInfo.bmWidth);
  if (f.face) {
    blitMasked(s.backBufferDC, f.faceX, f.faceY, 32, 16, c->faceMaskDC, c->faceDC, f.faceSrcX,
               c->status->accessory * 16);
  }
  blitMasked(s.backBufferDC, f.bodyX, f.bodyY, f.bodyW, f.bodyH, c->actionMaskDC, c->actionDC, f.bodySrcX, f.bodySrcY);
}

// The cursor stands just left of its cell; the four blocks of columns lie apart.
int cursorX(int column) {
  const int block = column < 5 ? 1 : column < 10 ? 2 : column < 15 ? 3 : 4;
  return 32 * column + 16 * block;
}

}  // namespace

void NameEntryDraw(CScreenStage& s) {
  // 1. and 2. The menu frame and its backdrop.
  MenuOpenFrame(s, 0xFFC80000u, false);
  MenuBackground(s, 401);

  // 3. The keyboard picture, doubled when it was loaded.
  if (s.backBufferDC && s.namingDC) {
    BitBlt(s.backBufferDC, 0, 80, s.namingInfo.bmWidth, s.namingInfo.bmHeight, s.namingDC, 0, 0, SRCCOPY);
  }

  // 4. and 5. The underlines, the current one blinking, and the name.
  for (int j = 0; j < NameLength; ++j) {
    if (j != s.namePos || s.blinkCount < 16) MenuText(s, "￣", 272 + 16 * j, 160);
  }
  if (Chara* c = NameEntryChara(s)) MenuText(s, c->status->name.c_str(), 272, 144);

  // 6. The refusal line, gone when its time is up.
  MenuMessageLine(s);

  // 7. The cursor blinks with the underline.
  MenuBlinkCursor(s, cursorX(s.subCursor), 32 * s.cursor + 176, false);

  // 8. and 9. A reaction or refusal ends when the counter comes round; then the figure.
  if ((s.nameFigurePose == 3 || s.nameFigurePose == 4) && s.nameFigureCount == 0) s.nameFigurePose = 1;
  drawFigure(s);

  // 10. and 11. The counters advance and the picture is handed over.
  MenuBlinkAdvance(s);
  if (++s.nameFigureCount >= 32) s.nameFigureCount = 0;
  MenuCloseFrame(s, false);
}
