// The fighter itself: the ground shadow, the cuts at the water line, the four parts
// (faces turned by quarter turns) and the copy that flies off with the coins.
#include <cmath>

#include "chara/human_draw.h"
#include "chara/status.h"

namespace {

constexpr int kShadowX = 178, kShadowY = 384, kShadowW = 32, kShadowH = 8;
constexpr double kNudge = 0.000001;  // keeps a shadow on an exact row from falling one row short
constexpr int kCoinFlight = 27;      // hitType of a fighter vanishing in flying coins

// Pixels of a part's bottom below the water surface, from 0 to the part's full height.
int cutOf(double d, double bottom, int height) {
  if (d <= 0) return 0;
  const double depth = d + 2.0 * bottom;
  if (depth <= 0) return 0;
  if (depth <= 2.0 * height) return HumanDraw::Whole(depth);
  return 2 * height;
}

// The face sheet in use: the first while the accessory is on, else the second.
struct FaceSheet {
  HDC image;
  HDC mask;
  int width;
  int height;
  int turned;  // first entry of its turned copies
};

FaceSheet faceSheet(const Human& h) {
  if (h.status->accessoryOn)
    return {h.faceDC, h.faceMaskDC, static_cast<int>(h.faceInfo.bmWidth), static_cast<int>(h.faceInfo.bmHeight), 0};
  return {h.altFaceDC, h.altFaceMaskDC, static_cast<int>(h.altFaceInfo.bmWidth),
          static_cast<int>(h.altFaceInfo.bmHeight), 3};
}

// Left edge of a part: facing right it mirrors about drawX + boxWidth - 2 boxX.
int partX(const Human& h, int offsetX, int width) {
  const Status& s = *h.status;
  if (s.facing > 0) return HumanDraw::Whole(h.drawX + 2.0 * (offsetX - s.boxX));
  return HumanDraw::Whole(h.drawX + 2.0 * (s.boxWidth - s.boxX - width - offsetX));
}

bool onScreen(int x, int y, int w, int h, int cut) { return w > 0 && x + 2 * w >= 0 && y + 2 * h - cut >= 0; }

void drawFace(Human& h, HDC dest, int a) {
  const FaceSheet f = faceSheet(h);
  const int fx = h.faceSourceX, fy = h.faceSourceY, w = h.faceWidth, ht = h.faceHeight;
  const bool right = h.status->facing > 0;
  HDC image = f.image, mask = f.mask;
  int sx = 0, sy = 0;
  switch (h.faceTurn) {
    case 0:
      sx = right ? f.width - 2 * fx - 2 * w : 2 * fx;
      sy = 2 * fy + a;
      break;
    case 1:
      sx = right ? 2 * f.height - a - 2 * fy - 2 * w : 2 * fy + a;
      sy = f.width / 2 - 2 * fx - 2 * ht;
      break;
    case 2:
      sx = right ? f.width / 2 + 2 * fx : f.width / 2 - 2 * fx - 2 * w;
      sy = f.height - a - 2 * fy - 2 * ht;
      break;
    case 3:
      sx = right ? f.height + a + 2 * fy : f.height - a - 2 * fy - 2 * w;
      sy = 2 * fx;
      break;
    default: return;  // a face turned some other way is not drawn
  }
  if (h.faceTurn != 0) {
    const SpriteSet& copy = h.turnedSheets[f.turned + h.faceTurn - 1];
    image = copy.imageDC;
    mask = copy.maskDC;
  }
  if (!onScreen(h.faceScreenX, h.faceScreenY, w, ht, h.faceClip)) return;
  HumanDraw::MaskedPair(dest, h.faceScreenX, h.faceScreenY, 2 * w, 2 * ht - h.faceClip, image, mask, sx, sy);
}

void drawFace2(Human& h, HDC dest, int a) {
  const FaceSheet f = faceSheet(h);
  const int w = h.face2Width, ht = h.face2Height;
  if (!onScreen(h.face2ScreenX, h.face2ScreenY, w, ht, h.face2Clip)) return;
  const int sx = h.status->facing > 0 ? f.width - 2 * (h.face2SourceX + w) : 2 * h.face2SourceX;
  HumanDraw::MaskedPair(dest, h.face2ScreenX, h.face2ScreenY, 2 * w, 2 * ht - h.face2Clip, f.image, f.mask, sx,
                        2 * h.face2SourceY + a);
}

void drawBodyPart(Human& h, HDC dest, int x, int y, int w, int ht, int cut, int srcX, int srcY) {
  if (!onScreen(x, y, w, ht, cut)) return;
  const int sx = h.status->facing > 0 ? HumanDraw::ActionWidth(h) - 2 * (srcX + w) : 2 * srcX;
  HumanDraw::MaskedPair(dest, x, y, 2 * w, 2 * ht - cut, h.actionDC, h.actionMaskDC, sx, 2 * srcY);
}

}  // namespace

namespace HumanDraw {

void Shadow(Human& h, HDC dest) {
  Status& s = *h.status;
  if (!s.shadowOn) return;
  const double sY = WaterRow(s);
  const bool placeable = s.holdType == TakeNone && h.drawX + kShadowW >= 0 && (sY - 4) + kShadowH >= 0;
  double row = 0;
  if (s.waterDepth > 0) {
    // On water the shadow shows in every other call.
    const bool blink = s.shadowBlink;
    s.shadowBlink = !blink;
    if (!blink || !(placeable && s.z - s.topographyZ - s.waterDepth > 0)) return;
    row = sY - 4 + kNudge;
  } else {
    if (!(placeable && s.z - s.topographyZ > 0)) return;
    row = s.y - s.topographyZ - 4 + kNudge;
  }
  MaskedPair(dest, Whole(h.drawX), Whole(row), kShadowW, kShadowH, h.actionDC, h.actionMaskDC, kShadowX, kShadowY);
}

void CutAtWater(Human& h) {
  const Status& s = *h.status;
  const double d = s.topographyZ + s.waterDepth - s.z;
  h.faceClip = cutOf(d, h.faceOffsetY - h.bodyHeight, h.faceHeight);
  h.face2Clip = cutOf(d, h.face2OffsetY - h.bodyHeight, h.face2Height);
  h.bodyClip = cutOf(d, h.bodyOffsetY, h.bodyHeight);
  h.body2Clip = cutOf(d, h.body2OffsetY, h.body2Height);
}

void Parts(Human& h, HDC dest) {
  const Status& s = *h.status;
  const double g = s.y - s.z;
  const int a = 16 * s.accessory;
  h.faceScreenX = partX(h, h.faceOffsetX, h.faceWidth);
  h.faceScreenY = Whole(g + 2.0 * (h.faceOffsetY - h.bodyHeight - h.faceHeight));
  h.face2ScreenX = partX(h, h.face2OffsetX, h.face2Width);
  h.face2ScreenY = Whole(g + 2.0 * (h.face2OffsetY - h.bodyHeight - h.face2Height));
  h.bodyScreenX = partX(h, h.bodyOffsetX, h.bodyWidth);
  h.bodyScreenY = Whole(g + 2.0 * (h.bodyOffsetY - h.bodyHeight));
  h.body2ScreenX = partX(h, h.body2OffsetX, h.body2Width);
  h.body2ScreenY = Whole(g + 2.0 * (h.body2OffsetY - h.body2Height));

  // Face, second body, second face, body: the body part covers the rest.
  drawFace(h, dest, a);
  drawBodyPart(h, dest, h.body2ScreenX, h.body2ScreenY, h.body2Width, h.body2Height, h.body2Clip, h.body2SourceX,
               h.body2SourceY);
  drawFace2(h, dest, a);
  drawBodyPart(h, dest, h.bodyScreenX, h.bodyScreenY, h.bodyWidth, h.bodyHeight, h.bodyClip, h.bodySourceX,
               h.bodySourceY);
}

void FlyingCopy(Human& h, HDC dest) {
  const Status& s = *h.status;
  if (s.hitType != kCoinFlight || !s.named) return;
  // Always the plain cell, whatever the facing, at the third coin's height.
  const int w = h.body2Width, ht = h.body2Height;
  const double c = h.coinHeight3;
  const int x = Whole(h.drawX + 2.0 * (s.boxWidth - s.boxX - w - h.body2OffsetX + 16));
  const int y = Whole((s.y - s.z) + 2.0 * (c - ht));
  const int cut = cutOf(s.topographyZ + s.waterDepth - s.z, c, ht);
  if (!onScreen(x, y, w, ht, cut)) return;
  MaskedPair(dest, x, y, 2 * w, 2 * ht - cut, h.actionDC, h.actionMaskDC, 2 * h.body2SourceX, 2 * h.body2SourceY);
}

}  // namespace HumanDraw
