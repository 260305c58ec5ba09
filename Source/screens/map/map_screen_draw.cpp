// The figures of the map: player 1's character walking between the towns and one small
// marker per family, both from the left-facing map pieces of the action sheet and their
// mirror copies.
#include <algorithm>
#include <cstddef>

#include "chara/chara.h"
#include "chara/status.h"
#include "play/story_human.h"
#include "screen/render_globals.h"
#include "screen/screen_stage.h"
#include "screen/tables_codes.h"
#include "screens/map/map_screen.h"
#include "story/family.h"

namespace {

enum MapPose : int { PoseA = 0, PoseB = 1, PoseC = 2 };
enum MapRoamMode : int { RoamChase = 0, RoamFlee = 1, RoamWander = 2 };

// The body of a pose: its width, where it sits in the figure, its left-facing cell x and
// the x the mirror copy is taken at (sheet width minus that), and the head's drop.
struct BodyPiece {
  int width, rightX, leftX, dy, cellX, mirrorX, headDy;
};
constexpr BodyPiece kBodies[3] = {
    {28, 4, 0, 16, 108, 136, 0},
    {30, 2, 0, 18, 136, 166, 2},
    {26, 4, 2, 18, 166, 192, 2},
};
constexpr int kMapPieceY = 634;

// Walking: A on every other quarter, B and C between them; standing: A half the time.
MapPose PoseOf(int ph, bool walking) {
  if (walking) return (ph / 4) % 2 == 0 ? PoseA : (ph < 16 ? PoseB : PoseC);
  return ph < 8 || (ph >= 16 && ph < 24) ? PoseA : (ph < 16 ? PoseB : PoseC);
}

// A masked piece: the mask brightens the sprite's place, the image lays it down.
void Piece(CScreenStage& s, HDC image, HDC mask, int x, int y, int w, int h, int sx, int sy) {
  if (!s.backBufferDC || !image || !mask) return;
  BitBlt(s.backBufferDC, x, y, w, h, mask, sx, sy, SRCPAINT);
  BitBlt(s.backBufferDC, x, y, w, h, image, sx, sy, SRCAND);
}

// Body and head of a figure at (x, y); the player's figure adds its face from `face`.
void Figure(CScreenStage& s, HDC image, HDC mask, int x, int y, MapPose pose, bool right, const Chara* face) {
  const BodyPiece& b = kBodies[pose];
  const int w = s.charaActionInfo.bmWidth;
  Piece(s, image, mask, x + (right ? b.rightX : b.leftX), y + b.dy, b.width, 16, right ? w - b.mirrorX : b.cellX,
        kMapPieceY);
  if (!face) {
    Piece(s, image, mask, x, y + b.headDy, 32, 16, right ? w - 110 : 78, kMapPieceY);
    return;
  }
  Piece(s, image, mask, x + (right ? 0 : 20), y + b.headDy, 12, 16, right ? w - 110 : 98, kMapPieceY);
  const int f = 4 * s.faceInfo.bmWidth;
  const int band = 16 * face->status->accessory;
  Piece(s, face->faceDC, face->faceMaskDC, x + (right ? 12 : 0), y + b.headDy, 20, 16, right ? f - 148 : 128, band);
}

// The family's leader in the colours it wears on the stage: a story character that is a
// player's main character shows as that player's default hero.
void ColourMarker(CScreenStage& s, const Family& f) {
  if (!s.charaActionDC || f.memberCharas.empty()) return;
  GetDIBColorTable(s.charaActionDC, 0, 256, s.colorTable);
  const int v = SubstituteMainChara(f.memberCharas.front(), s.mainCharas);
  auto put = [&](unsigned char index, const std::vector<std::vector<std::uint8_t>>& rows, std::size_t row) {
    if (row >= rows.size() || rows[row].size() < 3) return;
    s.colorTable[index] = {rows[row][2], rows[row][1], rows[row][0], 0};
  };
  if (v >= 0 && static_cast<std::size_t>(v) < s.charaData.size() &&
      s.charaData[static_cast<std::size_t>(v)].size() > StoryCharaClothesColor) {
    const int row = s.charaData[static_cast<std::size_t>(v)][StoryCharaClothesColor];
    if (row >= 0) put(g_clothesColorIndex, s.clothesColors, static_cast<std::size_t>(row));
  }
  put(g_skinColorIndex, s.skinColors, 0);
  put(g_lineColorIndex, s.lineColors, 0);
  put(g_eyeColorIndex, s.eyeColors, 0);
  SetDIBColorTable(s.charaActionDC, 0, 256, s.colorTable);
}

}  // namespace

void DrawMapFigure(CScreenStage& s) {
  double tx = 0, ty = 0;
  if (!MapPointOf(s, s.mapCursorStage, tx, ty)) return;
  const double cx = s.mapCursorX, cy = s.mapCursorY;
  const bool walking = tx != cx || ty != cy;
  const double x = walking ? cx : tx, y = walking ? cy : ty;
  const bool right = walking ? tx >= cx : tx <= 304;
  const MapPose pose = PoseOf(s.animCount, walking);
  for (Chara* c : s.charas) {
    if (c->status->playerNumber != 1) continue;
    c->Recolor();
    Figure(s, c->actionDC, c->actionMaskDC, static_cast<int>(x), static_cast<int>(y), pose, right, c);
  }
}

void DrawMapFamilies(CScreenStage& s) {
  const std::size_t n = std::min({s.families.size(), s.familyMapX.size(), s.familyMapX2.size(), s.familyMapMove.size(),
                                  s.familyMapFacesRight.size()});
  for (std::size_t i = 0; i < n; ++i) {
    const Family& f = *s.families[i];
    double mx = 0, my = 0;
    if (!MapPointOf(s, f.stage, mx, my)) continue;
    ColourMarker(s, f);
    const double tx = mx + s.familyMapMove[i], ty = my;
    const double dx = s.familyMapX2[i], dy = s.familyMapY2[i];
    const bool moving = tx != dx || ty != dy;
    bool right = true;
    if (moving) {
      if (tx > dx) s.familyMapFacesRight[i] = true;
      if (tx < dx) s.familyMapFacesRight[i] = false;
      right = tx > dx;
    } else if (f.moveMode == RoamChase) {
      right = !(tx > s.mapCursorTargetX);
    } else if (f.moveMode == RoamFlee) {
      right = !(tx < s.mapCursorTargetX);
    } else if (f.moveMode == RoamWander) {
      right = s.familyMapFacesRight[i];
    }
    const double x = moving ? dx : tx, y = moving ? dy : ty;
    Figure(s, s.charaActionDC, s.charaActionMaskDC, static_cast<int>(x), static_cast<int>(y),
           PoseOf(s.animCount, moving), right, nullptr);
  }
}
