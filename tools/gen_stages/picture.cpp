#include "gen_stages/picture.h"

#include <algorithm>
#include <cmath>

#include "gen_stages/scene_parts.h"
#include "gen_stages/scenes.h"

namespace gen {

namespace {

// The colour of a floor type's top face; frame moves the water shimmer and the conveyor belts.
Rgb FloorColour(int f, Rgb ground, int c, int r, int u, int frame) {
  if ((f >= 1 && f <= 20) || f == 22) {
    Rgb water = f == 22 ? Rgb{36, 48, 132} : Mix({70, 120, 200}, {30, 60, 150}, ((f - 1) % 4) / 4.0);
    return (u + 5 * frame + 3 * r) % 11 == 0 ? Mix(water, {255, 255, 255}, 0.35) : water;
  }
  switch (f) {
    case 21: return (c + r) % 2 ? Rgb{190, 230, 245} : Rgb{170, 215, 235};
    case 23: return (u + r) % 7 ? Rgb{244, 244, 250} : Rgb{214, 220, 236};
    case 24: return (u * 3 + r) % 5 ? Rgb{226, 196, 120} : Rgb{200, 170, 100};
    case 25: return {130, 130, 136};
    case 26:
    case 27:
    case 28: return (u + r) % 4 ? Rgb{170, 40, 30} : Rgb{240, 200, 60};
    case 33: return (u + r) % 3 ? Rgb{110, 60, 130} : Rgb{60, 30, 70};
    case 29:
    case 30:
    case 31:
    case 32: {
      int phase = f == 29 ? u - 2 * frame : f == 30 ? u + 2 * frame : u + r + 2 * frame;
      return ((phase % 4) + 4) % 4 == 0 ? Rgb{60, 60, 60} : Rgb{110, 110, 110};
    }
    default: return (c + r) % 2 ? ground : Mix(ground, {0, 0, 0}, 0.08);
  }
}

// One frame at full size: the place's own scene, the ground far rows first, then the slabs.
Truecolor Frame(const AreaDesc& a, const Terrain& t, int frame) {
  const int W = a.width * 16, H = 400, D = a.depth;
  const Rgb themes[4][3] = {{{150, 190, 220}, {110, 150, 80}, {198, 160, 110}},
                            {{230, 180, 150}, {150, 120, 80}, {208, 188, 128}},
                            {{170, 170, 200}, {80, 110, 70}, {176, 150, 96}},
                            {{60, 60, 100}, {60, 80, 60}, {120, 100, 80}}};
  const Rgb* th = themes[a.theme % 4];
  Truecolor img(W, H, th[0]);
  auto rowNear = [&](int r) { return 406 - (D - r - 1) * 4; };
  PaintScene(img, a, rowNear(0) - 4, frame);
  // Each cell's top face from its near edge (d 0) to its far edge (d 4), and the wall below the near edge.
  for (int r = 0; r < D; ++r)
    for (int c = 0; c < a.width; ++c)
      for (int u = 0; u < 16; ++u) {
        int x = c * 16 + u;
        if (t.height.get(c, r) < -10) {  // a pit: dark from its far edge down
          img.fill(x, rowNear(r) - 4, 1, H, {20, 16, 12});
          continue;
        }
        // The closed near rows are painted as the street they continue, or as the canal along
        // the front of a town on the water, with its stone edge.
        auto surface = [&](int row, double d) {
          return t.height.get(c, row) >= kClosedHeight ? 0.0 : Surface(t, c, row, u + 0.5, d);
        };
        const bool closed = t.height.get(c, r) >= kClosedHeight, canal = closed && a.canal;
        Rgb col = FloorColour(canal ? 1 : closed ? 0 : t.floor.get(c, r), th[2], c, r, u, frame);
        if (t.height.get(c, r) > 0 && !closed) col = Mix(col, {255, 255, 255}, 0.15);
        double zNear = surface(r, 0), zFar = surface(r, 4);
        int top = int(rowNear(r) - 4 - zFar), bottom = int(rowNear(r) - zNear);
        img.fill(x, top, 1, std::max(1, bottom - top), col);
        if (canal && r == LastOpenRow(a) + 1) img.fill(x, top, 1, 3, {176, 170, 158});
        double zNext = r + 1 < D ? surface(r + 1, 4) : 0;
        if (zNear > zNext) img.fill(x, bottom, 1, int(zNear - zNext), Mix(col, {0, 0, 0}, 0.35));
      }
  // The slabs: a wooden deck with posts, or a tiled roof whose two halves show its two undersides.
  for (const AirSlab& s : t.air) {
    const int w = s.height.w, d = s.height.d, top0 = 2 * (s.base + 2);
    bool roof = s.base > 20;
    for (int r = s.row; r < s.row + d; ++r) {
      int top = rowNear(r) - 4 - top0, bottom = rowNear(r) - top0;
      for (int c = 0; c < w; ++c) {
        Rgb deck = (r % 2) ? Rgb{166, 118, 70} : Rgb{128, 84, 48};
        if (roof) deck = s.floor.get(c, r - s.row) == 36 ? Rgb{120, 50, 40} : Rgb{70, 74, 90};
        img.fill((s.col + c) * 16, top, 16, bottom - top, deck);
      }
    }
    int nearY = rowNear(s.row + d - 1) - top0;
    img.fill(s.col * 16, nearY, w * 16, 4, {92, 58, 34});
    for (int c = s.col; c <= s.col + w; c += std::max(1, w / 2))
      img.fill(c * 16 - 2, nearY, 4, 2 * s.base, {92, 58, 34});
  }
  InkBand(img, a);
  return img;
}

void Halve(const Truecolor& full, Truecolor& out, int top) {
  for (int y = 0; y < full.height / 2; ++y)
    for (int x = 0; x < full.width / 2; ++x) out.at(x, top + y) = full.get(2 * x, 2 * y);
}

}  // namespace

Truecolor BackgroundPicture(const AreaDesc& a, const Terrain& t) {
  const int frames = a.aniType <= -2 && a.aniType >= -6 ? 3 : 1;
  Truecolor out(a.width * 8, 200 * frames, {0, 0, 0});
  for (int f = 0; f < frames; ++f) Halve(Frame(a, t, f), out, 200 * f);
  return out;
}

}  // namespace gen
