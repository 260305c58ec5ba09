#include "gen_graphics/action_sheet.h"

#include <cmath>
#include <sstream>
#include <string>

#include "common/palette.h"
#include "common/text.h"
#include "gen_graphics/body_poses.h"
#include "gen_graphics/cells.h"
#include "gen_graphics/puppet.h"

namespace gen {
namespace {

const CellDesc& ActionCell(const char* name) { return Cell("charaaction.bmp", name); }

// Where a head of the face sheet meets its neck: the bottom middle of a profile head, the
// middle of a round head seen from above (it sits on the neck whichever way it turns).
struct FaceAnchor {
  const char* cell;
  CellPoint at;
};
const FaceAnchor kFaceAnchors[] = {{"FaceFront", {8, 8}},
                                   {"FacePained", {8, 8}},
                                   {"FaceShout", {8, 8}},
                                   {"FaceTop", {4, 4}},
                                   {"FacePainedFront", {4, 4}}};

void Star(Indexed& img, const CellDesc& c, uint8_t color) {
  int cx = c.x + c.w / 2, cy = c.y + c.h / 2;
  img.line(c.x, cy, c.x + c.w - 1, cy, color);
  img.line(cx, c.y, cx, c.y + c.h - 1, color);
  if (c.w >= 5) {
    img.line(c.x + 1, c.y + 1, c.x + c.w - 2, c.y + c.h - 2, color);
    img.line(c.x + c.w - 2, c.y + 1, c.x + 1, c.y + c.h - 2, color);
  }
  img.set(cx, cy, kEye);
}

void Ellipse(Indexed& img, const CellDesc& c, uint8_t fill, uint8_t rim) {
  double rx = c.w / 2.0, ry = c.h / 2.0;
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      double dx = (x + 0.5 - rx) / rx, dy = (y + 0.5 - ry) / ry, d = dx * dx + dy * dy;
      if (d <= 1) img.set(c.x + x, c.y + y, d > 0.55 && rim != kKey ? rim : fill);
    }
}

// A curved streak across the cell: the arc of a swing or a rolling wheel.
void Arc(Indexed& img, const CellDesc& c, uint8_t color, bool vertical) {
  int n = vertical ? c.h : c.w;
  for (int k = 0; k < n; ++k) {
    double t = (k + 0.5) / n, bulge = std::sin(t * 3.14159265) * ((vertical ? c.w : c.h) - 2);
    int a = k, b = int(bulge);
    for (int j = 0; j <= 1; ++j) {
      if (vertical)
        img.set(c.x + std::min(c.w - 1, b + j), c.y + a, j ? kEye : color);
      else
        img.set(c.x + a, c.y + c.h - 1 - std::min(c.h - 1, b + j), j ? kEye : color);
    }
  }
}

void Effects(Indexed& img) {
  uint8_t gold = Pal(255, 204, 51), light = Pal(204, 204, 255), fire = Pal(240, 120, 40), water = Pal(120, 170, 220);
  uint8_t dust = Pal(222, 196, 150), blade = Pal(153, 204, 255);
  Star(img, ActionCell("SparkLarge"), gold);
  Star(img, ActionCell("SparkMid"), gold);
  Star(img, ActionCell("SparkSmall"), gold);
  Ellipse(img, ActionCell("SparkPulse"), light, gold);
  Ellipse(img, ActionCell("BurstCell"), fire, gold);
  Ellipse(img, ActionCell("BurstCore"), gold, fire);
  Ellipse(img, ActionCell("ShoutRing"), kKey, light);
  for (const char* wave : {"ShoutWaveTop", "ShoutWaveBottom"}) {
    const CellDesc& c = ActionCell(wave);
    for (int x = 0; x < c.w; ++x) img.set(c.x + x, c.y + 1 + (x / 3) % 2, (x % 4) ? light : kEye);
  }
  for (const char* slash : {"SlashLarge", "SlashMid", "SlashSmall"}) Arc(img, ActionCell(slash), light, false);
  for (const char* d : {"WheelDustA", "WheelDustB", "WheelDustC", "WheelDustD"})
    Ellipse(img, ActionCell(d), dust, kKey);
  for (const char* a : {"WheelArcA", "WheelArcB", "WheelArcC", "WheelArcD"}) Arc(img, ActionCell(a), light, true);
  Ellipse(img, ActionCell("KiWave"), light, gold);
  Ellipse(img, ActionCell("HeatTrail"), fire, gold);
  for (const char* b : {"VacuumBladeA", "VacuumBladeB"}) Arc(img, ActionCell(b), blade, true);
  // Water: drops thrown up by a fall, the ripple round a wading body and the shadow.
  const CellDesc& drop = ActionCell("SplashDrop");
  for (int k = 0; k < 3; ++k) img.fill(drop.x + 1 + 2 * k, drop.y + (k % 2), 1, 3 - (k % 2), water);
  Ellipse(img, ActionCell("SplashSpray"), water, kKey);
  for (const char* r : {"RippleWide", "RippleWide2", "RippleSmall"}) {
    const CellDesc& c = ActionCell(r);
    for (int x = 0; x < c.w; ++x) img.set(c.x + x, c.y + c.h - 1 - (x + (r[6] == '2')) % 2, (x % 3) ? water : kEye);
  }
  Ellipse(img, ActionCell("Shadow"), Pal(34, 34, 34), kKey);
  // The coin a vanishing fighter turns into: face on and edge on.
  Ellipse(img, ActionCell("Coin"), gold, Pal(176, 120, 30));
  const CellDesc& edge = ActionCell("CoinEdge");
  img.fill(edge.x + 3, edge.y + 1, 2, 6, Pal(176, 120, 30));
}

void LooseParts(Indexed& img) {
  // The loose arms of the finishers and uppercuts: raised fists, the shoulder end at the bottom.
  {
    const CellDesc& c = ActionCell("ArmReach");
    img.fill(c.x + 2, c.y + 5, 4, c.h - 6, kClothes);
    img.fill(c.x + 2, c.y + 1, 4, 4, kSkin);
    img.frame(c.x + 1, c.y, 6, c.h, kLine);
    img.set(c.x + 2, c.y + 2, kLine);
  }
  {
    const CellDesc& c = ActionCell("ArmSwing");
    img.line(c.x + 6, c.y + 12, c.x + 3, c.y + 5, kLine, 4);
    img.line(c.x + 6, c.y + 12, c.x + 3, c.y + 5, kClothes, 2);
    img.disc(c.x + 3, c.y + 3, 2, kSkin);
    img.set(c.x + 2, c.y + 2, kLine);
  }
  for (const char* badge : {"BodyNamedBadge", "BodyNamedBadgeWide"}) {
    const CellDesc& c = ActionCell(badge);
    img.fill(c.x, c.y + 1, c.w, c.h - 2, kMarker);
    img.frame(c.x, c.y + 1, c.w, c.h - 2, kLine);
  }
  const CellDesc& trail = ActionCell("TrailLong");
  for (int y = trail.y; y < 325; ++y)
    for (int x = 96; x < 128; ++x)
      if ((x + y) % 3 != 0 && y > trail.y) img.set(x, y, (y % 2) ? kEye : Pal(204, 204, 255));
  const CellDesc& dust = ActionCell("Dust");
  img.fill(dust.x + 1, dust.y + 1, dust.w - 2, dust.h - 2, Pal(222, 196, 150));
  const CellDesc& spark = ActionCell("Spark");
  img.line(spark.x, spark.y + 4, spark.x + 7, spark.y + 4, Pal(255, 255, 102));
  img.line(spark.x + 4, spark.y, spark.x + 4, spark.y + 7, Pal(255, 255, 102));
  img.set(spark.x + 4, spark.y + 4, kEye);
}

// The map's small figures, facing left. The marker head is a whole head, its face on the
// left; the player's figure takes only its right six columns (hair and the back of the
// head) and adds the face of its own face sheet.
void MapPieces(Indexed& img) {
  const uint8_t hair = Pal(24, 16, 12);
  const CellDesc& head = ActionCell("MapHead");
  img.fill(head.x + 2, head.y + 1, 12, 7, kSkin);
  img.fill(head.x + 10, head.y, 6, 8, hair);
  img.fill(head.x + 3, head.y, 8, 2, hair);
  img.frame(head.x + 1, head.y, 15, 8, kLine);
  img.set(head.x + 4, head.y + 3, kLine);
  img.set(head.x + 7, head.y + 3, kLine);
  img.fill(head.x + 5, head.y + 5, 2, 1, kLine);
  // Torso in the clothes, arms swinging and legs apart by step; the feet on the bottom row.
  const char* bodies[3] = {"MapBodyA", "MapBodyB", "MapBodyC"};
  const int stride[3] = {3, 5, 1};
  for (int k = 0; k < 3; ++k) {
    const CellDesc& c = ActionCell(bodies[k]);
    const int mid = c.w / 2;
    img.fill(c.x + mid - 4, c.y, 8, 5, kClothes);
    img.frame(c.x + mid - 4, c.y, 8, 5, kLine);
    img.fill(c.x + mid - 5 - stride[k] / 2, c.y + 1, 2, 3, kSkin);
    img.fill(c.x + mid + 3 + stride[k] / 2, c.y + 1, 2, 3, kSkin);
    img.fill(c.x + mid - 2 - stride[k], c.y + 5, 2, 3, kLine);
    img.fill(c.x + mid + stride[k], c.y + 5, 2, 3, kLine);
  }
}

// The companion figures carrying something big overhead: arms up, hands empty (the object
// is drawn over them), with their own small heads as the selection screen draws no face.
void CarryOverhead(Indexed& img) {
  const uint8_t hair = Pal(24, 16, 12);
  const struct {
    const char* cell;
    PuppetPose pose;
  } figures[4] = {{"CarryOverheadStand", {5, 165, 30, 155, 30, 10, 5, -10, 5}},
                  {"CarryOverheadStep1", {5, 165, 30, 155, 30, 25, 5, -20, 10}},
                  {"CarryOverheadStep2", {5, 165, 30, 155, 30, 5, 15, -5, 5}},
                  {"CarryOverheadWide", {8, 165, 30, 155, 30, 40, 10, -35, 20}}};
  for (const auto& f : figures) {
    const CellDesc& c = ActionCell(f.cell);
    const CellPoint neck = DrawPuppet(img, c.x, c.y + 8, c.w, c.h - 8, f.pose);
    DrawSmallHead(img, c.x + neck.x - 4, c.y + 8 + neck.y - 4, hair);
  }
}

// The party's figures inside a building, whole bodies facing left with their own heads: the
// buildings draw no face part over them.
void FacilityFigures(Indexed& img) {
  const uint8_t hair = Pal(24, 16, 12), bowl = Pal(150, 60, 40), rice = Pal(246, 242, 230);
  const struct {
    const char* cell;
    PuppetPose pose;
  } figures[] = {{"FacilityStand", {0, 10, 10, -10, 10, 0, 0, 0, 0}},
                 {"FacilityPonder1", {5, 60, 120, -10, 10, 0, 0, 0, 0}},
                 {"FacilityPonder2", {5, 40, 140, -10, 10, 5, 0, -5, 0}},
                 {"FacilityBackOff", {-10, -20, 20, -30, 20, -10, 10, 10, 10}},
                 {"FacilityEat", {10, 80, 110, 60, 100, 0, 0, 0, 0}},
                 {"FacilityPay2", {25, 50, 30, 30, 30, 5, 10, -5, 10}},
                 {"FacilityPay1", {15, 70, 20, 50, 20, 0, 5, 0, 5}},
                 {"FacilityPay3", {40, 30, 10, 10, 10, 10, 20, -10, 20}},
                 {"FacilityHold", {0, 80, 60, 60, 60, 0, 0, 0, 0}},
                 {"FacilityJump", {-5, 160, 20, 150, 20, 30, 60, -20, 50}},
                 {"FacilityHop", {0, 120, 40, 110, 40, 20, 30, -10, 30}}};
  for (const auto& f : figures) {
    const CellDesc& c = ActionCell(f.cell);
    const CellPoint neck = DrawPuppet(img, c.x, c.y + 8, c.w, c.h - 8, f.pose);
    HeadLook look;
    look.hairColor = hair;
    DrawHead(img, c.x + neck.x - 8, c.y + 8 + neck.y - 8, look, 0);
    const std::string name = f.cell;
    if (name == "FacilityEat" || name == "FacilityHold") {
      // The bowl in both hands before the face.
      const int bx = c.x + neck.x - 9, by = c.y + 8 + neck.y + (name == "FacilityEat" ? -2 : 6);
      img.fill(bx, by, 6, 3, bowl);
      img.fill(bx + 1, by - 1, 4, 1, rice);
    }
  }
}

}  // namespace

Indexed CharaAction(std::string& report) {
  const SheetDesc& s = Sheet("charaaction.bmp");
  Indexed img(s.width, s.height, kKey);
  std::ostringstream necks;
  const uint8_t hair = Pal(24, 16, 12);
  for (const BodyPose& b : BodyPoses()) {
    const CellDesc& c = ActionCell(b.cell);
    CellPoint neck = DrawPuppet(img, c.x, c.y, c.w, c.h, b.pose, b.neck.x >= 0 ? &b.neck : nullptr);
    if (b.ownHead) DrawSmallHead(img, c.x + neck.x - 4, c.y + neck.y - 4, hair);
    necks << "body " << c.x << ' ' << c.y << ' ' << c.w << ' ' << c.h << ' ' << neck.x << ' ' << neck.y << "\r\n";
  }
  {
    // Tossed in the air, seen with its own head (the scene draws no face part).
    const CellDesc& c = ActionCell("EndingTossed");
    DrawPuppet(img, c.x, c.y + 8, c.w, c.h - 8, {0, 170, 20, 160, 20, 30, 40, -30, 40});
    DrawSmallHead(img, c.x + 4, c.y + 1, hair);
  }
  LooseParts(img);
  MapPieces(img);
  CarryOverhead(img);
  FacilityFigures(img);
  Effects(img);
  for (const FaceAnchor& f : kFaceAnchors) {
    const CellDesc& c = Cell("face.bmp", f.cell);
    necks << "face " << c.x << ' ' << c.y << ' ' << c.w << ' ' << c.h << ' ' << f.at.x << ' ' << f.at.y << "\r\n";
  }
  report += necks.str();
  return img;
}

}  // namespace gen
