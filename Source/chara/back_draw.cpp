// Drawing the background layer, the scenery and the stage's moving objects onto the back
// buffer, and the second renderer that copies layers stretched and keys the sprites.
#include <algorithm>

#include "chara/back.h"
#include "chara/back_frames.h"
#include "chara/status.h"
#include "screen/graphics_mask.h"
#include "screen/render_globals.h"

namespace {

// A sprite cell: through its mask (the mask whitens the cell's shape, the picture, white
// where it is transparent, then paints into it), or keyed on the sprite key colour.
void spriteCell(const Back& b, HDC dest, bool keyed, int x, int y, int w, int h, int sx, int sy) {
  if (keyed) {
    TransparentBlt(dest, x, y, w, h, b.pictureDC, sx, sy, w, h, SpriteKeyColor);
    return;
  }
  DrawMaskedSprite(dest, x, y, w, h, b.pictureDC, b.maskDC, sx, sy);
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

// The 0x050505 fill over the screen (640 x 480) outside `covered`, as up to four bands;
// the old brush and pen go back afterwards. With the null pen a rectangle fills one pixel
// short of its right and bottom edges.
void fillAround(const Back& b, HDC dest, const RECT& covered) {
  HGDIOBJ oldBrush = SelectObject(dest, reinterpret_cast<HGDIOBJ>(b.fillBrush));
  HGDIOBJ oldPen = SelectObject(dest, GetStockObject(NULL_PEN));
  const auto fill = [dest](int l, int t, int r, int b) {
    if (l < r && t < b) Rectangle(dest, l, t, r + 1, b + 1);
  };
  const int l = covered.left, t = covered.top, r = covered.right, bottom = covered.bottom;
  if (l >= r || t >= bottom) {
    fill(0, 0, 640, 480);
  } else {
    fill(0, 0, 640, t);
    fill(0, bottom, 640, 480);
    fill(0, t, l, bottom);
    fill(r, t, 640, bottom);
  }
  SelectObject(dest, oldPen);
  SelectObject(dest, oldBrush);
}

// The part of the screen a copy of the layer at (x, y) of cols x rows from (sourceX,
// sourceY) writes: inside the screen and inside the picture.
RECT layerCover(const Back& b, int x, int y, int cols, int rows, int sourceX, int sourceY) {
  const int w = b.pictureInfo.bmWidth, h = b.pictureInfo.bmHeight;
  if (!b.pictureDC) return RECT{0, 0, 0, 0};
  const int l = std::max({x, 0, x - sourceX}), t = std::max({y, 0, y - sourceY});
  const int r = std::min({x + cols, 640, x + w - sourceX}), bottom = std::min({y + rows, 480, y + h - sourceY});
  if (l >= r || t >= bottom) return RECT{0, 0, 0, 0};
  return RECT{l, t, r, bottom};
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
    if (cols <= 0) return fillAround(b, dest, RECT{0, 0, 0, 0});
  }
  // The fill goes only where the layer leaves the screen uncovered.
  const int y = alternate ? 80 : 400 - rows;
  fillAround(b, dest, layerCover(b, x, y, cols, rows, sourceX, sourceY));
  if (alternate)
    StretchBlt(dest, x, y, cols, rows, b.pictureDC, sourceX, sourceY, cols, rows, SRCCOPY);
  else
    BitBlt(dest, x, y, cols, rows, b.pictureDC, sourceX, sourceY, SRCCOPY);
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
