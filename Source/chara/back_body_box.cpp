// The debug view of a scenery object's box: its height in grey, its depth in white.
#include "chara/back.h"
#include "chara/status.h"

namespace {

void boxOutline(Back& b, HDC dest, COLORREF colour, short extent) {
  const Status& s = *b.status;
  // boxWidth holds half a size, so it is doubled: screenX 100, boxX 0 and boxWidth 20 give left
  // 101 and right 140.
  double left = s.screenX - 2.0 * s.boxX + 1;
  double right = s.screenX + 2.0 * (s.boxWidth - s.boxX);
  double bottom = s.y - s.z;
  b.boxPen = CreatePen(PS_SOLID, 2, colour);
  HGDIOBJ oldBrush = SelectObject(dest, GetStockObject(NULL_BRUSH));
  HGDIOBJ oldPen = SelectObject(dest, reinterpret_cast<HGDIOBJ>(b.boxPen));
  if (right >= 0 && bottom >= 0) {
    Rectangle(dest, static_cast<int>(left), static_cast<int>(bottom - 2.0 * extent + 1), static_cast<int>(right),
              static_cast<int>(bottom));
  }
  // The pen must leave the device context before it is deleted.
  SelectObject(dest, oldPen);
  SelectObject(dest, oldBrush);
  DeleteObject(reinterpret_cast<HGDIOBJ>(b.boxPen));
  b.boxPen = nullptr;
}

}  // namespace

void Back::DrawBodyBox(HDC dest) {
  // Both outlines share their sides and bottom, so the white one, drawn last, covers the grey
  // there.
  boxOutline(*this, dest, RGB(0x7F, 0x7F, 0x7F), status->boxHeight);
  boxOutline(*this, dest, RGB(0xFF, 0xFF, 0xFF), status->boxDepth);
}
