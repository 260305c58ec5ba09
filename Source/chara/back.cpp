// Scenery and trap objects: their two constructors, the picture hand-over and the
// operations they keep simple or leave empty.
#include "chara/back.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "chara/debug_text.h"
#include "chara/status.h"

namespace {

constexpr COLORREF kFillColor = RGB(5, 5, 5);

// Half a size, truncated toward zero. A size from a file may lie beyond a short or be no
// number at all: it is held at the limit of its sign, or 0.
short halfSize(double size) {
  double half = std::trunc(size * 0.5);
  if (std::isnan(half)) return 0;
  return static_cast<short>(std::clamp(half, static_cast<double>(std::numeric_limits<short>::min()),
                                       static_cast<double>(std::numeric_limits<short>::max())));
}

HDC handleAt(HDC* p) { return p ? *p : nullptr; }
BITMAP recordAt(const BITMAP* p) { return p ? *p : BITMAP{}; }

// What both forms share: the borrowed pictures, the index, no stats and the fill brush.
void setUpCommon(Back& b, HDC* picture, HDC* mask, BITMAP* record, int index) {
  b.pictureDC = handleAt(picture);
  b.maskDC = handleAt(mask);
  b.pictureInfo = recordAt(record);
  Status& s = *b.status;
  s.charaIndex = index;
  s.punch = s.kick = s.weapon = s.weaponThrow = s.speed = s.spring = 0;
  s.defense = s.toughness = s.spirit = s.spiritMax = s.life = s.lifeMax = 0;
  b.currentCycle = 0;
  b.animCount = 0;
  s.scenery = 1;
  b.fillBrush = CreateSolidBrush(kFillColor);
}

}  // namespace

Back::Back(HDC*, HDC* picture, HDC* mask, BITMAP* record, int index, short sourceX, short sourceY, short width,
           short height, short drawType, double x, double y, double z, double boxWidth, double boxDepth,
           double boxHeight) {
  setUpCommon(*this, picture, mask, record, index);
  this->sourceX = sourceX;
  this->sourceY = sourceY;
  this->width = width;
  this->height = height;
  Status& s = *status;
  s.backDrawType = drawType;
  s.x = x;
  s.y = y;
  s.z = z;
  s.boxWidth = halfSize(boxWidth);
  s.boxDepth = halfSize(boxDepth);
  s.boxHeight = halfSize(boxHeight);
  // The odd draw types 1-7 block; a layer keeps the 0 it was made with.
  if (drawType >= 0) s.solid = drawType <= BackDrawSpriteLongSolid && drawType % 2 == 1 ? 1 : 0;
}

Back::Back(HDC*, HDC* picture, HDC* mask, BITMAP* record, int index, short kind, short param, double x, double y,
           double z, short sizeX, short sizeY, short sizeZ, std::vector<short> kindData) {
  setUpCommon(*this, picture, mask, record, index);
  Status& s = *status;
  s.backKind = kind;
  s.backKindParam = param;
  s.x = x;
  s.y = y;
  s.z = z;
  s.boxWidth = halfSize(sizeX);
  s.footWidth = s.boxWidth;
  s.boxDepth = halfSize(sizeY);
  s.boxHeight = halfSize(sizeZ);
  s.backKindData = std::move(kindData);
  s.backDrawType = BackDrawSprite;
  if (kind == BackKindSolid || kind == BackKindHazard) s.solid = 1;
  // The scenery cell stays empty: only the second renderer would read it for this form.
}

// The brush is ours; the pictures belong to the screen and stay.
Back::~Back() {
  DeleteObject(reinterpret_cast<HGDIOBJ>(fillBrush));
  fillBrush = nullptr;
}

void Back::SetImage(HDC picture, BITMAP record) {
  pictureDC = picture;
  pictureInfo = record;
}

void Back::Touch(Status*) {}
void Back::SetBodyBox() {}

void Back::ApplyForces() {
  status->x += status->moveX;
  status->y += status->moveY;
  status->z += status->moveZ;
}

void Back::Move() {}
void Back::EnterStage(int, int) {}
void Back::ChangeArea(int, int) {}
void Back::ResetState() {}

void Back::CountDown() {
  if (status->count > 0)
    --status->count;
  else if (status->count < 0)
    ++status->count;
}

// Opens and closes the text batch; a piece of scenery has nothing to say.
void Back::DrawDebugText(PelurianDll::CText2D* text) {
  DebugTextBegin(text);
  DebugTextEnd(text);
}

void Back::SetWaterCurrent(short current, int currentCycle, short) {
  status->currentStrength = current;
  this->currentCycle = currentCycle;
}

void Back::DrawGauges(HDC, int) {}
void Back::DrawGaugesTransparent(HDC, int) {}
void Back::SetGaugeGraphics(HDC*, HDC*, BITMAP*, HDC*, HDC*, BITMAP*) {}
void Back::Recolor() {}
