// Drawing the background layer, the scenery and the stage's moving objects onto the back
// buffer, and the second renderer that copies layers stretched and keys the sprites.
#include "chara/back.h"
#include "chara/back_frames.h"
#include "chara/status.h"
#include "screen/render_globals.h"

namespace {

// A sprite cell: through its mask (the mask whitens the cell's shape, the picture, white
// where it is transparent, then paints into it), or keyed on the sprite key colour.
void spriteCell(const Back& b, HDC dest, bool keyed, int x, int y, int w, int h, int sx, int sy) {
  if (keyed) {
    TransparentBlt(dest, x, y, w, h, b.pictureDC, sx, sy, w, h, SpriteKeyColor);
    return;
  }
  BitBlt(dest, x, y, w, h, b.maskDC, sx, sy, SRCPAINT);
  BitBlt(dest, x, y, w, h, b.pictureDC, sx, sy, SRCAND);
}

// A sprite whose left edge may lie off the screen: only the part right of x 0 is drawn.
void clippedSprite(const Back& b, HDC dest, bool keyed, double realLeft, int left, int top, int w, int h, int sx,
                   int sy) {
  if (realLeft >= 0) {
    spriteCell(b, dest, keyed, left, top, w, h, sx, sy);
  } else if (left + w > 0) {
    spriteCell(b, dest, keyed, 0, top, w + left, h, sx - left, sy);
  }
}

// Whole screen in the 0x050505 fill; the old brush and pen go back afterwards.
void fillScreen(const Back& b, HDC dest) {
  HGDIOBJ oldBrush = SelectObject(dest, reinterpret_cast<HGDIOBJ>(b.fillBrush));
  HGDIOBJ oldPen = SelectObject(dest, GetStockObject(NULL_PEN));
  Rectangle(dest, 0, 0, 641, 481);
  SelectObject(dest, oldPen);
  SelectObject(dest, oldBrush);
}

void drawMover(Back& b, HDC dest) {
  const Status& s = *b.status;
  b.screenGround = static_cast<int>(s.y - s.z);
  // A sprung trap is between two pictures for six frames at a time.
  if (s.backKind == BackKindTrap && BackTrapHidden(s.count)) return;
  int top = b.screenGround + b.bodyOffsetY - b.bodyOffsetZ - 2 * b.bodyHeight - 2;
  clippedSprite(b, dest, false, s.screenX + b.bodyOffsetX, b.screenLeft + b.bodyOffsetX, top, 2 * b.bodyWidth,
                2 * b.bodyHeight, 2 * b.bodySourceX, 2 * b.bodySourceY);
}

// The layer copied with its bottom at y 400, or (the second renderer) stretched at the
// same size with its top at y 80. No clipping at the right edge.
void drawLayer(Back& b, HDC dest, short type, bool alternate) {
  if (type < (alternate ? BackDrawLayerMedium : BackDrawLayerFast)) return;
  fillScreen(b, dest);
  const int w = b.pictureInfo.bmWidth, h = b.pictureInfo.bmHeight, sx = b.screenLeft;
  int rows = h, sourceY = 0;
  if (type != BackDrawLayer) {
    int frame = BackLayerFrame(b, type);
    rows = h / 3;
    sourceY = h * frame / 3;
  }
  int x = sx, sourceX = 0, cols = w;
  if (b.status->screenX < 0) {
    x = 0;
    sourceX = -sx;
    cols = w + sx;
    if (cols <= 0) return;
  }
  if (alternate)
    StretchBlt(dest, x, 80, cols, rows, b.pictureDC, sourceX, sourceY, cols, rows, SRCCOPY);
  else
    BitBlt(dest, x, 400 - rows, cols, rows, b.pictureDC, sourceX, sourceY, SRCCOPY);
}

void drawScenery(Back& b, HDC dest, short type, bool keyed) {
  if (type == BackDrawHidden || type > BackDrawSpriteLongSolid) return;
  const Status& s = *b.status;
  double realLeft = s.screenX;
  if (type == BackDrawSpriteFar) {
    realLeft = s.screenX * 0.125;
    b.screenLeft = static_cast<int>(realLeft);
  }
  int frame = BackSpriteFrame(b, type);
  int top = static_cast<int>(s.y - s.z - 2 * b.height - 2);
  clippedSprite(b, dest, keyed, realLeft, b.screenLeft, top, 2 * b.width, 2 * b.height,
                2 * b.sourceX + 2 * b.width * frame, 2 * b.sourceY);
}

}  // namespace

void Back::Draw(HDC dest) {
  screenLeft = static_cast<int>(status->screenX);
  const short type = status->backDrawType;
  if (status->backKind >= 0)
    drawMover(*this, dest);
  else if (type < 0)
    drawLayer(*this, dest, type, false);
  else
    drawScenery(*this, dest, type, false);
}

// Moving objects have no branch here: they draw as their draw type from the scenery cell,
// which their form leaves empty.
void Back::DrawAlternate(HDC dest) {
  screenLeft = static_cast<int>(status->screenX);
  const short type = status->backDrawType;
  if (type < 0)
    drawLayer(*this, dest, type, true);
  else
    drawScenery(*this, dest, type, true);
}
