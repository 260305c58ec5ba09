// A bystander's construction, its animation clock, its plain motion and its debug output.
#include "chara/neutral_human.h"

#include <cstdint>

#include "chara/debug_text.h"
#include "chara/real_convert.h"
#include "chara/status.h"
#include "engine/pelurian_dll.h"
#include "sphere/base_sphere.h"

namespace {

// Builds a bystander from sheets and colour rows and runs its simple frame. Action reloads the
// count of a looping movestate, CountDown steps it towards zero, and ApplyForces alone moves the
// body, since Move is empty here. The count in Status links the clock to the pose choice, and the
// constructor's charaIndex and accessory steer pose and drawing. Two debug methods show position
// and body box.
constexpr std::uint32_t kDebugColor = 0xFFFF00FF;

// A null pointer becomes a null handle; recordAt and rowAt likewise give an empty record or row,
// so the constructor can take missing sheets.
HDC handleAt(HDC* p) { return p ? *p : nullptr; }
BITMAP recordAt(const BITMAP* p) { return p ? *p : BITMAP{}; }
std::vector<unsigned char> rowAt(const std::vector<unsigned char>* p) { return p ? *p : std::vector<unsigned char>{}; }

// The length of one animation cycle of a movestate; 0 for the states that keep their count.
int cycleOf(short movestate) {
  switch (movestate) {
    case MoveWalk: return 32;
    case MoveRun: return 18;
    case 9: return 14;
    case 11: return 136;
    default: return 0;
  }
}

}  // namespace

// Handles, size records and colour rows are copied out of the pointers, so these need to last only
// for the call; MakeBystander passes addresses of its locals. The device contexts behind the
// handles are not copied and must outlive the drawing.
NeutralHuman::NeutralHuman(HDC* drawDC, HDC* faceImage, HDC* faceMask, HDC* girlFaceImage, HDC* girlFaceMask,
                           HDC* actionImage, HDC* actionMask, const BITMAP* faceRecord, const BITMAP* girlFaceRecord,
                           const BITMAP* actionRecord, HDC* turned1Image, HDC* turned1Mask, const BITMAP* turned1Record,
                           HDC* turned2Image, HDC* turned2Mask, const BITMAP* turned2Record, HDC* turned3Image,
                           HDC* turned3Mask, const BITMAP* turned3Record, const std::string& name, int headRow,
                           int layout, int storyCharaId, double x, double y, double z, double topographyZ,
                           const std::vector<unsigned char>* clothes, const std::vector<unsigned char>* skin,
                           const std::vector<unsigned char>* line, const std::vector<unsigned char>* eye, int facing)
    : clothesColor(rowAt(clothes)), skinColor(rowAt(skin)), lineColor(rowAt(line)), eyeColor(rowAt(eye)) {
  Status& s = *status;
  s.drawDC = handleAt(drawDC);
  faceDC = handleAt(faceImage);
  faceMaskDC = handleAt(faceMask);
  // The girl-face sheet lives in the extra slots; Draw takes the head from there for
  // BystanderLayoutGirl.
  extraDC = handleAt(girlFaceImage);
  extraMaskDC = handleAt(girlFaceMask);
  actionDC = handleAt(actionImage);
  actionMaskDC = handleAt(actionMask);
  faceInfo = recordAt(faceRecord);
  extraInfo = recordAt(girlFaceRecord);
  actionInfo = recordAt(actionRecord);
  turnedSheets[0] = SpriteSet{handleAt(turned1Image), handleAt(turned1Mask), recordAt(turned1Record)};
  turnedSheets[1] = SpriteSet{handleAt(turned2Image), handleAt(turned2Mask), recordAt(turned2Record)};
  turnedSheets[2] = SpriteSet{handleAt(turned3Image), handleAt(turned3Mask), recordAt(turned3Record)};

  s.name = name;
  // The head row, which Draw multiplies by the row height: row 2 starts 48 pixels down the
  // girl-face sheet but 32 down the face sheet.
  s.accessory = headRow;
  // Holds the layout here, 0 or 1 for the two known ones. SetPose picks its table by it and Draw
  // the head sheet.
  s.charaIndex = layout;
  s.storyCharaId = storyCharaId;
  s.x = x;
  s.y = y;
  s.z = z;
  s.topographyZ = topographyZ;
  s.facing = static_cast<short>(facing);

  // A fixed body box; no movement, speed or pose: the creator sets them.
  s.boxX = 0;
  // Widths and heights are doubled in use: 16 and 32 make a box 32 wide and 64 high.
  s.boxWidth = 16;
  s.footWidth = 16;
  s.boxDepth = 8;
  s.boxHeight = 32;
  s.removed = false;
  s.bystander = true;
  s.neutral = true;
  s.gravity = 0.5;
  s.scenery = 0;
  s.solid = 0;
  baseSphere = new BaseSphere(status);
}

NeutralHuman::~NeutralHuman() = default;

void NeutralHuman::Action() {
  Status& s = *status;
  const int cycle = cycleOf(s.movestate);
  // Reloads only at zero or below, so a running cycle is not cut short. A walk at count 0 goes
  // back to 32; a movestate without a cycle keeps its 0.
  if (cycle > 0 && s.count <= 0) s.count = cycle;
}

void NeutralHuman::CountDown() {
  Status& s = *status;
  // The two tests cannot undo each other: 1 drops to 0, which is not negative, so the second
  // leaves it.
  if (s.count > 0) --s.count;
  if (s.count < 0) ++s.count;
}

// No gravity, ground or friction: the bystander goes where its speed takes it.
void NeutralHuman::ApplyForces() {
  Status& s = *status;
  // Adding the speed in Move as well would move the bystander twice a frame if both are called.
  s.x += s.moveX;
  s.y += s.moveY;
  s.z += s.moveZ;
}

// Keeps the strength but drops the influence, which Human stores too.
void NeutralHuman::SetWaterCurrent(short current, int, short) { status->currentStrength = current; }

void NeutralHuman::Touch(Status*) {}
void NeutralHuman::SetBodyBox() {}
void NeutralHuman::Move() {}
void NeutralHuman::EnterStage(int, int) {}
void NeutralHuman::ChangeArea(int, int) {}
void NeutralHuman::ResetState() {}
void NeutralHuman::DrawAlternate(HDC) {}
void NeutralHuman::DrawGauges(HDC, int) {}
void NeutralHuman::DrawGaugesTransparent(HDC, int) {}
void NeutralHuman::SetGaugeGraphics(HDC*, HDC*, BITMAP*, HDC*, HDC*, BITMAP*) {}

void NeutralHuman::DrawDebugText(PelurianDll::CText2D* text) {
  if (!text) return;
  const Status& s = *status;
  // The row follows the layout: 0 writes at height 0, 1 at height 10.
  const int row = 10 * s.charaIndex;
  DebugTextBegin(text);
  text->Draw(0, row, kDebugColor, "x[%d] = %fd", s.charaIndex, s.x);
  text->Draw(100, row, kDebugColor, "y[%d] = %fd", s.charaIndex, s.y);
  text->Draw(200, row, kDebugColor, "z[%d] = %fd", s.charaIndex, s.z);
  DebugTextEnd(text);
}

void NeutralHuman::DrawBodyBox(HDC dest) {
  const Status& s = *status;
  // Ground line on the screen: a higher z lifts the box. With y 200 and z 0, extent 32 puts the
  // top at 137, extent 8 at 185.
  const double g = s.y - s.z;
  const double right = s.screenX + 2.0 * (s.boxWidth - s.boxX);
  // The height in grey, then the depth in white.
  const struct {
    COLORREF color;
    short extent;
  } boxes[2] = {{RGB(127, 127, 127), s.boxHeight}, {RGB(255, 255, 255), s.boxDepth}};
  for (const auto& box : boxes) {
    boxPen = CreatePen(PS_SOLID, 2, box.color);
    HGDIOBJ oldPen = SelectObject(dest, reinterpret_cast<HGDIOBJ>(boxPen));
    // The hollow brush keeps Rectangle from filling the box over the picture.
    HGDIOBJ oldBrush = SelectObject(dest, GetStockObject(NULL_BRUSH));
    // Skips a box wholly off the left or top edge; the clean-up below still runs.
    if (right >= 0 && g >= 0) {
      Rectangle(dest, RealToInt(s.screenX - 2.0 * s.boxX + 1), RealToInt(g - 2.0 * box.extent + 1), RealToInt(right),
                RealToInt(g));
    }
    // The old objects go back first, because a pen must not be deleted while it is selected into a
    // device context.
    SelectObject(dest, oldBrush);
    SelectObject(dest, oldPen);
    DeleteObject(reinterpret_cast<HGDIOBJ>(boxPen));
    boxPen = nullptr;
  }
}
