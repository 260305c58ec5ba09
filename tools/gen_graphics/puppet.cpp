/*
 * Draws posed fighter bodies, separate heads and a fist into cells of an indexed sheet. A pose
 * becomes joint positions by chaining angles outwards from the hip; the joints become round-ended
 * strokes, which are turned, measured and retried at smaller sizes until they fit the cell. The
 * strokes are then painted part by part, outlined in separate layers and stacked back to front.
 * The body returns its neck point, so that a head can be placed there. Heads and fist are fixed
 * pixel drawings finished by the same outline helper.
 */
#include "gen_graphics/puppet.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/palette.h"

namespace gen {

namespace {

struct P {
  double x, y;
};

constexpr double kPi = 3.14159265358979323846;

// y grows downwards, so 180 - lean points up the torso: with lean 30 and len 10 the result lies 5
// left of and about 8.7 above the start. A negative len goes the opposite way, which gives the
// sash its second end.
P Swing(P from, double len, double angleDeg) {
  // 0 = down; positive swings towards -x (the figure faces left).
  double a = angleDeg * kPi / 180.0;
  return {from.x - std::sin(a) * len, from.y + std::cos(a) * len};
}

// A positive angle turns clockwise on screen because y grows downwards. DrawPuppet passes -turn,
// so at 90 a point straight above the centre ends up straight left of it.
P Rotate(P p, P c, double deg) {
  double a = deg * kPi / 180.0, s = std::sin(a), co = std::cos(a);
  double dx = p.x - c.x, dy = p.y - c.y;
  return {c.x + dx * co - dy * s, c.y + dx * s + dy * co};
}

// A disc of radius r swept from a to b. With a equal to b it is a single disc, as for the hands.
struct Stroke {
  P a, b;
  double r;
  uint8_t color;
};

// Turns key pixels that touch the shape on one of four sides into kLine. Neighbours that are
// already kLine don't count, so shoes and other dark details get no second rim.
void Outline(Indexed& layer) {
  Indexed copy = layer;
  for (int y = 0; y < layer.height; ++y)
    for (int x = 0; x < layer.width; ++x) {
      if (copy.get(x, y) != kKey) continue;
      bool edge = false;
      const int d[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
      for (auto& k : d) {
        int nx = x + k[0], ny = y + k[1];
        if (copy.inside(nx, ny) && copy.get(nx, ny) != kKey && copy.get(nx, ny) != kLine) edge = true;
      }
      if (edge) layer.at(x, y) = kLine;
    }
}

}  // namespace

CellPoint DrawPuppet(Indexed& img, int cx, int cy, int w, int h, const PuppetPose& pose, const CellPoint* neckAt) {
  // A stocky brawler in a short kimono. The figure is built at a nominal size and shrunk until
  // it fits the cell with room for its outline.
  std::vector<std::vector<Stroke>> parts;
  double minX = 0, maxX = 0, minY = 0, maxY = 0, ox = 0, oy = 0;
  P top{0, 0};
  // A cell up to 17 wide starts at 24 at most; one 34 wide and 32 high starts at 32. If no size
  // fits, the last one tried is drawn; with h of 4 or less the loop doesn't run, so nothing is
  // drawn and (0, 0) is returned.
  for (double size = std::min(double(h), 24.0 * std::max(1.0, w / 17.0)); size > 4; size *= 0.93) {
    const double torso = size * 0.40, thigh = size * 0.25, shin = size * 0.24;
    const double upper = size * 0.21, fore = size * 0.20, k = size / 24.0;
    P hip{0, 0};
    P neck = Swing(hip, torso, 180 - pose.lean);  // upwards, leaning forward
    P shoulder = Swing(neck, 1.5 * k, -pose.lean);
    // 3.6 * k equals the radius of the belly-to-neck stroke, so this point lies on its rounded
    // end; change both together.
    top = Swing(hip, torso + 3.6 * k, 180 - pose.lean);  // the head rests on the torso's top
    P kneeN = Swing(hip, thigh, pose.thighNear), kneeF = Swing(hip, thigh, pose.thighFar);
    // Joint angles add up along the limb: thigh 40 with knee 60 gives a shin at -20, pointing
    // backwards.
    P footN = Swing(kneeN, shin, pose.thighNear - pose.kneeNear);
    P footF = Swing(kneeF, shin, pose.thighFar - pose.kneeFar);
    P elbowN = Swing(shoulder, upper, pose.armNear), elbowF = Swing(shoulder, upper, pose.armFar);
    P handN = Swing(elbowN, fore, pose.armNear + pose.elbowNear);
    P handF = Swing(elbowF, fore, pose.armFar + pose.elbowFar);
    P belly = Swing(hip, torso * 0.45, 180 - pose.lean);
    P sash = Swing(hip, torso * 0.22, 180 - pose.lean);
    P sashA = Swing(sash, 3.0 * k, 90 - pose.lean), sashB = Swing(sash, -3.0 * k, 90 - pose.lean);
    // Parts are drawn back to front, each with its own outline, so near limbs stand out.
    parts = {
        {{shoulder, elbowF, 1.6 * k, kClothes}, {elbowF, handF, 1.1 * k, kSkin}, {handF, handF, 1.4 * k, kSkin}},
        {{hip, kneeF, 1.9 * k, kClothes}, {kneeF, footF, 1.2 * k, kSkin}, {footF, {footF.x - 2 * k, footF.y}, 1.0 * k, kLine}},
        {{belly, neck, 3.6 * k, kClothes}, {hip, belly, 3.2 * k, kClothes}, {sashA, sashB, 0.9 * k, kMarker}},
        {{hip, kneeN, 1.9 * k, kClothes}, {kneeN, footN, 1.2 * k, kSkin}, {footN, {footN.x - 2 * k, footN.y}, 1.0 * k, kLine}},
        {{shoulder, elbowN, 1.6 * k, kClothes}, {elbowN, handN, 1.1 * k, kSkin}, {handN, handN, (pose.fist ? 1.9 : 1.4) * k, kSkin}},
    };
    // Turn the whole figure.
    P centre{0, -torso / 2};
    for (auto& part : parts)
      for (auto& st : part) {
        // Turning comes before measuring, so the fit below is tested on the turned figure.
        st.a = Rotate(st.a, centre, -pose.turn);
        st.b = Rotate(st.b, centre, -pose.turn);
      }
    top = Rotate(top, centre, -pose.turn);
    minX = minY = 1e9;
    maxX = maxY = -1e9;
    for (auto& part : parts)
      for (auto& st : part)
        for (P p : {st.a, st.b}) {
          minX = std::min(minX, p.x - st.r);
          maxX = std::max(maxX, p.x + st.r);
          minY = std::min(minY, p.y - st.r);
          maxY = std::max(maxY, p.y + st.r);
        }
    if (neckAt) {
      // The offset is set before the test, so the neck stays on the given point even when the size
      // doesn't fit.
      ox = neckAt->x - top.x;
      oy = neckAt->y - top.y;
      if (minX + ox >= -0.5 && maxX + ox <= w + 0.5 && minY + oy >= -0.5 && maxY + oy <= h + 0.5) break;
    } else {
      ox = (w - 1) / 2.0 - (minX + maxX) / 2.0;
      oy = (h - 2) - maxY;
      if (maxX - minX <= w - 2 && maxY - minY <= h - 2) break;
    }
  }

  Indexed body(w, h, kKey);
  for (auto& part : parts) {
    Indexed layer(w, h, kKey);
    for (auto& st : part) {
      double ax = st.a.x + ox, ay = st.a.y + oy, bx = st.b.x + ox, by = st.b.y + oy;
      // Stamps lie less than half a pixel apart, so the stroke has no gaps: length 5 gives 11
      // steps. The added 1 also keeps the division by steps valid for a stroke of no length.
      int steps = int(std::ceil(std::hypot(bx - ax, by - ay) * 2)) + 1;
      for (int k = 0; k <= steps; ++k) {
        double t = double(k) / steps, px = ax + (bx - ax) * t, py = ay + (by - ay) * t;
        int r = int(std::ceil(st.r));
        for (int j = -r; j <= r; ++j)
          for (int i = -r; i <= r; ++i) {
            int x = int(std::floor(px)) + i, y = int(std::floor(py)) + j;
            double dx = x + 0.5 - px, dy = y + 0.5 - py;
            if (dx * dx + dy * dy <= st.r * st.r) layer.set(x, y, st.color);
          }
      }
    }
    // Outlining before merging keeps a rim where a limb crosses the torso; on the merged body that
    // edge would have no key pixels left to turn dark.
    Outline(layer);
    body.blit(layer, 0, 0, kKey);
  }
  img.blit(body, cx, cy, kKey);
  return {int(std::lround(top.x + ox)), int(std::lround(top.y + oy))};
}

// Hair is painted over the skin, so the order of the fills matters. Expressions other than 1 and 2
// give the plain face. The skin reaches the layer's last row, which leaves the neck without a line
// below it.
void DrawHead(Indexed& img, int x, int y, int hairStyle, int expression, uint8_t hairColor) {
  Indexed h(16, 8, kKey);
  // Face (skin) towards the left, hair behind and on top.
  h.fill(3, 2, 8, 6, kSkin);
  h.fill(2, 4, 1, 3, kSkin);  // nose and chin side
  h.fill(5, 0, 8, 3, hairColor);
  h.fill(10, 1, 4, 6, hairColor);
  switch (hairStyle % 4) {
    case 0: h.fill(12, 0, 3, 2, hairColor); break;        // topknot
    case 1: h.fill(6, 0, 9, 1, hairColor); h.fill(14, 2, 1, 4, hairColor); break;  // long hair
    case 2: h.fill(4, 1, 1, 1, hairColor); h.fill(8, 0, 2, 1, kMarker); break;     // headband
    default: h.fill(3, 1, 3, 1, hairColor); break;        // shaggy fringe
  }
  // Eye: white with a dark pupil.
  h.set(4, 3, kEye);
  h.set(5, 3, kEye);
  h.set(4, 3, kLine);
  if (expression == 1) {  // pained: shut eye
    h.set(5, 3, kLine);
    h.set(4, 6, kLine);
    h.set(5, 6, kLine);
  } else if (expression == 2) {  // shouting
    h.fill(3, 5, 2, 2, kLine);
  } else {
    h.set(4, 6, kLine);
  }
  h.set(11, 4, kSkin);  // ear
  Outline(h);
  img.blit(h, x, y, kKey);
}

// Here style changes just the hair ornament: odd values draw a long pin, even ones a single marker
// pixel.
void DrawGirlHead(Indexed& img, int x, int y, int style, int expression, uint8_t hairColor) {
  Indexed h(16, 12, kKey);
  h.fill(3, 5, 8, 6, kSkin);
  h.fill(2, 7, 1, 3, kSkin);
  h.fill(4, 2, 9, 4, hairColor);
  h.fill(10, 4, 4, 6, hairColor);
  h.disc(10, 2, 2, hairColor);  // the bun
  if (style % 2) h.line(7, 1, 13, 1, kMarker);  // a hairpin
  else h.set(12, 0, kMarker);
  h.set(4, 7, kLine);
  h.set(5, 7, kEye);
  if (expression == 1) h.set(5, 7, kLine);
  // The comparison adds 0 or 1, so the mouth is one pixel, or 2x2 when shouting.
  h.fill(4, 9, 1 + (expression == 2), 1 + (expression == 2), kLine);
  h.set(11, 7, kSkin);
  Outline(h);
  img.blit(h, x, y, kKey);
}

void DrawSmallHead(Indexed& img, int x, int y, uint8_t hairColor) {
  Indexed h(8, 8, kKey);
  h.disc(4, 4, 3, hairColor);
  h.fill(2, 4, 4, 2, kSkin);
  Outline(h);
  img.blit(h, x, y, kKey);
}

void DrawFist(Indexed& img, int x, int y) {
  Indexed h(8, 8, kKey);
  h.disc(4, 4, 2, kSkin);
  // Set before Outline, which changes key pixels only and so leaves this dark one alone.
  h.set(2, 3, kLine);
  Outline(h);
  img.blit(h, x, y, kKey);
}

}  // namespace gen
