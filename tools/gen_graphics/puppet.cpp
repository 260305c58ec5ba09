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

P Swing(P from, double len, double angleDeg) {
  // 0 = down; positive swings towards -x (the figure faces left).
  double a = angleDeg * kPi / 180.0;
  return {from.x - std::sin(a) * len, from.y + std::cos(a) * len};
}

P Rotate(P p, P c, double deg) {
  double a = deg * kPi / 180.0, s = std::sin(a), co = std::cos(a);
  double dx = p.x - c.x, dy = p.y - c.y;
  return {c.x + dx * co - dy * s, c.y + dx * s + dy * co};
}

P Lerp(P a, P b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// A capsule from a to b; r0 at a and r1 at b, so sleeves and hakama legs can flare.
struct Stroke {
  P a, b;
  double r0, r1;
  uint8_t color = kKey;  // the frame strokes that only size the figure keep the key
};

void Paint(Indexed& layer, const Stroke& st, double ox, double oy) {
  double ax = st.a.x + ox, ay = st.a.y + oy, bx = st.b.x + ox, by = st.b.y + oy;
  int steps = int(std::ceil(std::hypot(bx - ax, by - ay) * 2)) + 1;
  for (int k = 0; k <= steps; ++k) {
    double t = double(k) / steps, px = ax + (bx - ax) * t, py = ay + (by - ay) * t;
    double rr = st.r0 + (st.r1 - st.r0) * t;
    int r = int(std::ceil(rr));
    for (int j = -r; j <= r; ++j)
      for (int i = -r; i <= r; ++i) {
        int x = int(std::floor(px)) + i, y = int(std::floor(py)) + j;
        double dx = x + 0.5 - px, dy = y + 0.5 - py;
        if (dx * dx + dy * dy <= rr * rr) layer.set(x, y, st.color);
      }
  }
}

}  // namespace

void OutlineLayer(Indexed& layer) {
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

CellPoint DrawPuppet(Indexed& img, int cx, int cy, int w, int h, const PuppetPose& pose, const CellPoint* neckAt) {
  // A brawler in a kimono with wide sleeves, a sash and dark hakama over sandals. The figure is
  // sized by its bare frame (limbs and trunk), shrunk until that fits the cell with room for its
  // outline; sleeves and hems hang past the frame only a little and are clipped at the cell.
  const uint8_t hakama = Pal(52, 56, 78), sandal = Pal(166, 118, 70);
  std::vector<std::vector<Stroke>> parts;
  double minX = 0, maxX = 0, minY = 0, maxY = 0, ox = 0, oy = 0;
  P top{0, 0};
  for (double size = std::min(double(h), 24.0 * std::max(1.0, w / 17.0)); size > 4; size *= 0.93) {
    const double torso = size * 0.40, thigh = size * 0.25, shin = size * 0.24;
    const double upper = size * 0.21, fore = size * 0.20, k = size / 24.0;
    P hip{0, 0};
    P neck = Swing(hip, torso, 180 - pose.lean);  // upwards, leaning forward
    P shoulder = Swing(neck, 1.5 * k, -pose.lean);
    top = Swing(hip, torso + 3.6 * k, 180 - pose.lean);  // the head rests on the neck's top
    P kneeN = Swing(hip, thigh, pose.thighNear), kneeF = Swing(hip, thigh, pose.thighFar);
    P footN = Swing(kneeN, shin, pose.thighNear - pose.kneeNear);
    P footF = Swing(kneeF, shin, pose.thighFar - pose.kneeFar);
    P elbowN = Swing(shoulder, upper, pose.armNear), elbowF = Swing(shoulder, upper, pose.armFar);
    P handN = Swing(elbowN, fore, pose.armNear + pose.elbowNear);
    P handF = Swing(elbowF, fore, pose.armFar + pose.elbowFar);
    P belly = Swing(hip, torso * 0.45, 180 - pose.lean);
    P sash = Swing(hip, torso * 0.22, 180 - pose.lean);
    P sashA = Swing(sash, 3.2 * k, 90 - pose.lean), sashB = Swing(sash, -3.2 * k, 90 - pose.lean);
    P knotEnd = Swing(sashB, 2.6 * k, -pose.lean - 25);  // the knot's ends hang at the back
    // The kimono front crosses left over right: a dark fold from the collar down to the sash.
    P collar = Swing(neck, 1.8 * k, 90 - pose.lean);
    P chest = Swing(hip, torso - 1.2 * k, 180 - pose.lean);  // the kimono's shoulders, under the bare neck
    // A leg: hakama to mid-shin flaring at the hem, the bare ankle, a sandalled foot.
    auto leg = [&](P knee, P foot, double shinAngle) {
      P hem = Lerp(knee, foot, 0.72);
      P toe = Swing(foot, 2.2 * k, shinAngle + 90);
      P sole = Swing(foot, 0.9 * k, shinAngle);
      return std::vector<Stroke>{{hip, knee, 2.2 * k, 2.3 * k, hakama},
                                 {knee, hem, 2.3 * k, 2.6 * k, hakama},
                                 {hem, foot, 0.9 * k, 0.9 * k, kSkin},
                                 {foot, toe, 1.0 * k, 0.8 * k, kSkin},
                                 {sole, Swing(sole, 2.4 * k, shinAngle + 90), 0.5 * k, 0.5 * k, sandal}};
    };
    // An arm: the sleeve over the upper arm with its bag hanging below the elbow, the bare
    // forearm and the hand.
    auto arm = [&](P elbow, P hand, double upperAngle, double handR) {
      P cuff = Lerp(elbow, hand, 0.25);
      P bag = Lerp(shoulder, elbow, 0.75);
      bag.y += 2.2 * k;
      return std::vector<Stroke>{{shoulder, elbow, 1.8 * k, 2.1 * k, kClothes},
                                 {Lerp(shoulder, elbow, 0.5), bag, 1.6 * k, 1.4 * k, kClothes},
                                 {elbow, cuff, 2.1 * k, 1.8 * k, kClothes},
                                 {cuff, hand, 1.0 * k, 1.0 * k, kSkin},
                                 {hand, hand, handR * k, handR * k, kSkin}};
    };
    // Parts are drawn back to front, each with its own outline, so near limbs stand out.
    std::vector<Stroke> trunk = {{sash, hip, 3.3 * k, 3.4 * k, hakama},
                                 {belly, chest, 3.5 * k, 3.3 * k, kClothes},
                                 {sash, belly, 3.4 * k, 3.5 * k, kClothes},
                                 {chest, top, 1.2 * k, 1.1 * k, kSkin},
                                 {Lerp(neck, collar, 0.5), Lerp(neck, collar, 0.5), 1.0 * k, 1.0 * k, kSkin},
                                 {collar, Lerp(sash, sashA, 0.3), 0.45 * k, 0.45 * k, kLine},
                                 {sashA, sashB, 1.0 * k, 1.0 * k, kMarker},
                                 {sashB, knotEnd, 0.8 * k, 0.6 * k, kMarker}};
    parts = {arm(elbowF, handF, pose.armFar, 1.3), leg(kneeF, footF, pose.thighFar - pose.kneeFar), trunk,
             leg(kneeN, footN, pose.thighNear - pose.kneeNear),
             arm(elbowN, handN, pose.armNear, pose.fist ? 1.8 : 1.4)};
    // The frame the figure is sized by: the bare limbs and trunk.
    std::vector<Stroke> frame = {
        {shoulder, elbowF, 1.6 * k, 1.6 * k},
        {elbowF, handF, 1.4 * k, 1.4 * k},
        {hip, kneeF, 1.9 * k, 1.9 * k},
        {kneeF, footF, 1.2 * k, 1.2 * k},
        {belly, neck, 3.6 * k, 3.6 * k},
        {hip, belly, 3.2 * k, 3.2 * k},
        {hip, kneeN, 1.9 * k, 1.9 * k},
        {kneeN, footN, 1.2 * k, 1.2 * k},
        {shoulder, elbowN, 1.6 * k, 1.6 * k},
        {elbowN, handN, 1.1 * k, 1.1 * k},
        {handN, handN, (pose.fist ? 1.9 : 1.4) * k, 0},
        {footN, {footN.x - 2 * k, footN.y}, 1.0 * k, 0},
        {footF, {footF.x - 2 * k, footF.y}, 1.0 * k, 0},
        {Swing(sash, 3.0 * k, 90 - pose.lean), Swing(sash, -3.0 * k, 90 - pose.lean), 0.9 * k, 0}};
    // Turn the whole figure.
    P centre{0, -torso / 2};
    auto turn = [&](Stroke& st) {
      st.a = Rotate(st.a, centre, -pose.turn);
      st.b = Rotate(st.b, centre, -pose.turn);
    };
    for (auto& part : parts)
      for (auto& st : part) turn(st);
    for (auto& st : frame) turn(st);
    top = Rotate(top, centre, -pose.turn);
    minX = minY = 1e9;
    maxX = maxY = -1e9;
    for (auto& st : frame)
      for (P p : {st.a, st.b}) {
        minX = std::min(minX, p.x - st.r0);
        maxX = std::max(maxX, p.x + st.r0);
        minY = std::min(minY, p.y - st.r0);
        maxY = std::max(maxY, p.y + st.r0);
      }
    if (neckAt) {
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
    for (auto& st : part) Paint(layer, st, ox, oy);
    OutlineLayer(layer);
    body.blit(layer, 0, 0, kKey);
  }
  img.blit(body, cx, cy, kKey);
  return {int(std::lround(top.x + ox)), int(std::lround(top.y + oy))};
}

}  // namespace gen
