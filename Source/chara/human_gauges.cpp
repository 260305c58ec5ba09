// The fighter's status panel (life and spirit gauges), the debug outline of its body box,
// and the handing over of its gauge and damage-number sheets.
#include "chara/human.h"
#include "chara/human_draw.h"
#include "chara/status.h"
#include "screen/render_globals.h"

namespace {

constexpr int kSegment = 6;
constexpr int kPerRow = 8;

// One gauge row: its screen row and height, and the row of its cell in the sheet.
struct GaugeRow {
  int y;
  int height;
  int cellY;
};

// The sheet and the two rows of a gauge of n segments.
struct GaugeRows {
  HDC sheet;
  GaugeRow upper;
  int upperCount;
  GaugeRow lower;
  int lowerCount;
};

// Where a gauge's rows stand (below the panel row's top) and which cells they take.
struct GaugeCells {
  GaugeRow single;  // up to 8 segments
  GaugeRow upper;   // 9 or more: two rows of shorter cells
  GaugeRow lower;
};
constexpr GaugeCells kLife{{14, 12, 0}, {4, 10, 18}, {16, 10, 18}};
constexpr GaugeCells kSpirit{{28, 6, 12}, {28, 4, 28}, {34, 4, 28}};

GaugeRow below(const GaugeRow& r, int y) { return {y + r.y, r.height, r.cellY}; }

// Beyond 16 segments both rows come full from the second sheet.
GaugeRows rowsOf(const Human& h, const GaugeCells& c, int n, int y) {
  if (n <= kPerRow) return {h.gaugeDC, below(c.single, y), n, {}, 0};
  const bool fits = n <= 2 * kPerRow;
  return {fits ? h.gaugeDC : h.gaugeOverDC, below(c.upper, y), kPerRow, below(c.lower, y),
          fits ? n - kPerRow : kPerRow};
}

// One segment per 16 points, rounded up; none for 0 or less.
int segments(int value) { return value > 0 ? (value + 15) / 16 : 0; }

template <class Blit>
void drawRows(const GaugeRows& g, int x, Blit blit) {
  for (int i = 0; i < g.upperCount; ++i) blit(g.sheet, x + 8 * i, g.upper);
  for (int i = 0; i < g.lowerCount; ++i) blit(g.sheet, x + 8 * i, g.lower);
}

}  // namespace

void Human::SetGaugeGraphics(HDC* gauge, HDC* gaugeOver, BITMAP* gaugeRecord, HDC* damage, HDC* damageMask,
                             BITMAP* damageRecord) {
  gaugeDC = gauge ? *gauge : nullptr;
  gaugeOverDC = gaugeOver ? *gaugeOver : nullptr;
  if (gaugeRecord) gaugeInfo = *gaugeRecord;
  damageDC = damage ? *damage : nullptr;
  damageMaskDC = damageMask ? *damageMask : nullptr;
  if (damageRecord) damageInfo = *damageRecord;
}

void Human::DrawGauges(HDC dest, int panelX) {
  const Status& s = *status;
  if (s.panelIndex < 0) return;
  const int x = panelX + 160 * (s.panelIndex / 2) + 88;
  const int y = s.panelIndex % 2 == 0 ? 0 : 40;
  auto copy = [dest](HDC sheet, int sx, const GaugeRow& r) {
    BitBlt(dest, sx, r.y, kSegment, r.height, sheet, 0, r.cellY, SRCCOPY);
  };
  // Life before spirit, the upper row first.
  drawRows(rowsOf(*this, kLife, segments(s.life), y), x, copy);
  drawRows(rowsOf(*this, kSpirit, segments(s.spirit), y), x, copy);
}

void Human::DrawGaugesTransparent(HDC dest, int panelX) {
  const Status& s = *status;
  if (s.panelIndex < 0) return;  // no panel, as for the plain gauges
  const int x = panelX + 160 * (s.panelIndex / 2) + 88;
  const int y = s.panelIndex % 2 == 0 ? 0 : 40;
  auto keyed = [dest](HDC sheet, int sx, const GaugeRow& r) {
    TransparentBlt(dest, sx, r.y, kSegment, r.height, sheet, 0, r.cellY, kSegment, r.height, SpriteKeyColor);
  };
  // This variant has no sheet for gauges beyond 16 segments and leaves them out.
  const int life = segments(s.life), spirit = segments(s.spirit);
  if (life <= 2 * kPerRow) drawRows(rowsOf(*this, kLife, life, y), x, keyed);
  if (spirit <= 2 * kPerRow) drawRows(rowsOf(*this, kSpirit, spirit, y), x, keyed);
}

void Human::DrawBodyBox(HDC dest) {
  const Status& s = *status;
  const double g = s.y - s.z;
  const int left = HumanDraw::Whole(drawX - 2.0 * s.boxX + 1);
  const int right = HumanDraw::Whole(drawX + 2.0 * (s.boxWidth - s.boxX));
  const int top = HumanDraw::Whole(g - 2.0 * s.boxHeight + 1);
  const int bottom = HumanDraw::Whole(g);
  // The pen lives for this call only.
  boxPen = CreatePen(PS_SOLID, 2, RGB(127, 127, 127));
  HGDIOBJ oldPen = SelectObject(dest, reinterpret_cast<HGDIOBJ>(boxPen));
  HGDIOBJ oldBrush = SelectObject(dest, GetStockObject(NULL_BRUSH));
  // Only while the box's centre is not left of or above the screen.
  if (static_cast<long long>(left) + right >= 0 && static_cast<long long>(top) + bottom >= 0)
    Rectangle(dest, left, top, right, bottom);
  SelectObject(dest, oldBrush);
  SelectObject(dest, oldPen);
  DeleteObject(reinterpret_cast<HGDIOBJ>(boxPen));
  boxPen = nullptr;
}

void Human::DrawAlternate(HDC) {}
