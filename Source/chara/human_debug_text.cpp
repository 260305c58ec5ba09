// A fighter's debug dump through the engine's text lines. No screen calls it.
#include "chara/debug_text.h"
#include "chara/human.h"
#include "chara/status.h"
#include "engine/pelurian_dll.h"

namespace {
// The colours are packed as alpha, red, green, blue from the top byte down; a leading FF is full
// alpha.
constexpr std::uint32_t kMagenta = 0xFFFF00FF;
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kCyan = 0xFF00FFFF;
constexpr std::uint32_t kTeal = 0xFF005555;
}  // namespace

// The null test comes before DebugTextBegin, so an early return leaves no text block open.
void Human::DrawDebugText(PelurianDll::CText2D* text) {
  if (!text) return;
  const Status& s = *status;
  const int r = s.charaIndex;
  const int row = 10 * r;
  // attackType and movestate are spaced and labelled by side instead of index: side 1 puts them at
  // rows 60 and 360.
  const int sideRow = 10 * s.side;
  DebugTextBegin(text);
  // In "%fd" the conversion is %f and the d is printed as a letter, so 12.5 shows as 12.500000d.
  text->Draw(0, row, kMagenta, "x[%d] = %fd", r, s.x);
  text->Draw(100, row, kMagenta, "y[%d] = %fd", r, s.y);
  text->Draw(200, row, kMagenta, "z[%d] = %fd", r, s.z);
  text->Draw(380, row, kMagenta, "screenX[%d] = %fd", r, s.screenX);
  text->Draw(0, row + 120, kRed, "moveX[%d] = %fd", r, s.moveX);
  text->Draw(110, row + 120, kRed, "moveY[%d] = %fd", r, s.moveY);
  text->Draw(220, row + 120, kRed, "moveZ[%d] = %fd", r, s.moveZ);
  text->Draw(400, row + 40, kRed, "count[%d] = %d", r, s.count);
  text->Draw(100, row + 30, kRed, "downCount[%d] = %d", r, s.downCount);
  text->Draw(530, sideRow + 50, kRed, "attackType[%d] = %d", s.side, s.attackType);
  text->Draw(0, sideRow + 350, kRed, "movestate[%d] = %d", s.side, s.movestate);
  text->Draw(300, row - 30, kRed, "takeType[%d] = %d", r, s.takeType);
  text->Draw(300, row, kRed, "holdType[%d] = %d", r, s.holdType);
  text->Draw(500, row + 300, kRed, "topographyZ[%d] = %fd", r, s.topographyZ);
  text->Draw(350, row + 300, kRed, "floatZ[%d] = %fd", r, s.floatZ);
  text->Draw(150, row + 250, kRed, "areaXOA[%d] = %d", r, s.areaXOA);
  text->Draw(50, row + 250, kRed, "areaXLA[%d] = %d", r, s.areaXLA);
  text->Draw(250, row + 250, kRed, "areaXRA[%d] = %d", r, s.areaXRA);
  text->Draw(150, row + 300, kRed, "areaA[%d] = %d", r, s.areaA);
  text->Draw(150, row + 200, kRed, "areaYA[%d] = %d", r, s.areaYA);
  text->Draw(450, row + 150, kRed, "smoothOn[%d] = %d", r, static_cast<int>(s.smoothOn));
  text->Draw(0, row + 80, kRed, "angryCount[%d] = %d", r, s.angryCount);
  text->Draw(440, row + 5, kRed, "preserveCount[%d] = %d", r, s.preserveCount);
  text->Draw(60, row + 210, kCyan, "specialPoint[%d] = ", r);
  // The links are addresses: printed as such, not squeezed into an int.
  text->Draw(150, row - 30, kTeal, "takeStatus[%d] = %p", r, static_cast<const void*>(s.takeStatus));
  // The cast matches %p, which expects a void pointer; the linked record is not read, so a null
  // link can be printed too.
  text->Draw(150, row, kTeal, "holdStatus[%d] = %p", r, static_cast<const void*>(s.holdStatus));
  text->Draw(370, row + 20, kTeal, "hitType[%d] = %d", r, s.hitType);
  // The values follow their label on the same row, 15 pixels apart from x 150, so entry 4 stands
  // at 210. An empty list leaves just the label.
  for (std::size_t i = 0; i < s.specialPoint.size(); ++i) {
    text->Draw(150 + 15 * static_cast<int>(i), row + 210, kCyan, "%d,", s.specialPoint[i]);
  }
  // Closes what DebugTextBegin opened, so new lines belong above this call.
  DebugTextEnd(text);
}
