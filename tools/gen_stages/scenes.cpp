#include "gen_stages/scenes.h"

#include <algorithm>

#include "gen_stages/scene_parts.h"

namespace gen {

namespace {

enum class Light { Day, Afternoon, Dusk, Night };

struct Sky3 {
  Rgb top, low, sun;
};

Sky3 SkyOf(Light l) {
  switch (l) {
    case Light::Afternoon: return {{120, 160, 214}, {236, 214, 170}, {255, 236, 180}};
    case Light::Dusk: return {{70, 60, 120}, {240, 130, 80}, {255, 190, 110}};
    case Light::Night: return {{10, 14, 40}, {40, 50, 96}, {240, 236, 200}};
    default: return {{84, 150, 222}, {200, 226, 244}, {255, 250, 226}};
  }
}

// Distance haze: far things fade into the lower sky.
Rgb Far(Rgb c, const Sky3& s, double t) { return Mix(c, s.low, t); }

struct Ctx {
  Truecolor& img;
  const AreaDesc& a;
  int W, hz, frame;
  Light light;
  Sky3 sky;
  bool lit() const { return light == Light::Dusk || light == Light::Night; }
  // A place along the area, turned by the area so that neighbouring areas differ.
  int At(double t) const { return int(W * (a.area % 2 ? 1.0 - t : t)); }
};

void Street(Ctx& c, int y, int from, int to, int seed, Rgb curtain) {
  const Rgb walls[3] = {{214, 200, 170}, {150, 104, 66}, {232, 228, 214}};
  for (int x = from; x < to;) {
    int w = 60 + int(Noise(seed, x) * 50), h = 60 + int(Noise(x, seed) * 30);
    House(c.img, x, y, w, h, walls[(x / 7 + seed) % 3], {72, 74, 84}, curtain, c.lit());
    if (c.lit() || c.a.stage == 1) Lantern(c.img, x + 10, y - h / 2 - 8, {210, 50, 40}, c.lit());
    x += w + 6 + int(Noise(x, 9) * 12);
  }
}

void Trees(Ctx& c, int y, int n, TreeKind k, Rgb leaf, int h, int seed) {
  for (int i = 0; i < n; ++i) {
    int x = int((i + 0.2 + 0.6 * Noise(seed, i)) * c.W / n);
    Tree(c.img, x, y + int(Noise(i, seed) * 8), h + int(Noise(seed + 1, i) * h / 3), k, leaf, c.frame);
  }
}

void Petals(Ctx& c, Rgb col) {
  for (int i = 0; i < c.W / 12; ++i) {
    int x = int(Noise(i, 1) * c.W) - c.frame * 9, y = int(Noise(1, i) * c.hz) + c.frame * 14;
    c.img.set(((x % c.W) + c.W) % c.W, y % c.hz, col);
    c.img.set(((x % c.W) + c.W + 1) % c.W, y % c.hz, col);
  }
}

void Scene(Ctx& c) {
  const int hz = c.hz, W = c.W;
  const Sky3& s = c.sky;
  switch (c.a.stage) {
    case 0:  // the busy bridge in the middle of town
      Fuji(c.img, c.At(0.78), hz - 70, 150, 120, Far({96, 110, 150}, s, 0.35), Far({250, 250, 255}, s, 0.15));
      Street(c, hz - 40, 0, W, 11 + c.a.area, {40, 60, 120});
      Water(c.img, 0, W, hz - 40, hz, {60, 110, 170}, c.frame);
      ArchBridge(c.img, c.At(0.15) - 150, c.At(0.15) + 150, hz - 60, 50, {150, 110, 70});
      if (c.a.area == 1) {  // the fire-watch tower over the roofs
        int x = c.At(0.6);
        c.img.fill(x - 20, hz - 230, 4, 190, {60, 44, 30});
        c.img.fill(x + 16, hz - 230, 4, 190, {60, 44, 30});
        for (int y = hz - 220; y < hz - 40; y += 14) c.img.fill(x - 20, y, 40, 3, {60, 44, 30});
        Roof(c.img, x, hz - 226, 56, 8, 16, {70, 70, 80});
        Disc(c.img, x, hz - 216, 6, {200, 160, 60});
      }
      if (c.a.area == 2) Ship(c.img, c.At(0.5), hz - 6, 70, {230, 220, 200});
      break;
    case 1:  // temple street: the pagoda over the shops
      Ridge(c.img, hz - 40, 70, 120, 3, Far({90, 120, 90}, s, 0.5));
      Pagoda(c.img, c.At(0.3), hz - 50, 5, {170, 50, 40}, {60, 60, 70});
      Hall(c.img, c.At(0.7), hz - 50, 150, 50, {190, 60, 40}, {70, 70, 80});
      Street(c, hz, 0, W, 21 + c.a.area, {170, 40, 40});
      break;
    case 2:  // cherry trees on the hill
      Ridge(c.img, hz - 30, 90, 200, 5, Far({120, 170, 100}, s, 0.4));
      Ridge(c.img, hz, 50, 90, 8, {96, 150, 80});
      if (c.a.variant) Disc(c.img, W * 3 / 4, 70, 26, s.sun);
      Trees(c, hz, W / 110, TreeKind::Cherry, c.a.variant ? Rgb{200, 150, 190} : Rgb{250, 190, 210}, 90, 2);
      Petals(c, {255, 220, 236});
      break;
    case 3:  // waterfall on a country road
      Ridge(c.img, hz - 60, 150, 150, 1, Far({70, 110, 80}, s, 0.35));
      c.img.fill(c.At(0.55) - 70, 40, 140, hz - 60, {96, 92, 86});  // the cliff
      Waterfall(c.img, c.At(0.55) - 30, 60, 60, hz - 30, c.frame);
      Water(c.img, 0, W, hz - 30, hz, {90, 150, 200}, c.frame);
      Trees(c, hz - 30, W / 140, TreeKind::Maple, {206, 84, 40}, 70, 3);
      break;
    case 4:  // the scholars' quarter: white storehouses and a hall of learning
      Ridge(c.img, hz - 50, 60, 160, 4, Far({110, 120, 110}, s, 0.5));
      Hall(c.img, c.At(0.5), hz - 30, 220, 60, {60, 50, 44}, {50, 60, 70});
      for (int x = 20; x < W; x += 130)
        if (std::abs(x - c.At(0.5)) > 160) House(c.img, x, hz, 70, 100, {244, 242, 236}, {50, 52, 60}, {30, 30, 34}, c.lit());
      Trees(c, hz, W / 200, TreeKind::Pine, {50, 100, 60}, 80, 4);
      break;
    case 5:  // the merchants' high street, Fuji at its end
      Fuji(c.img, c.At(0.5), hz - 60, 220, 180, Far({90, 100, 150}, s, 0.3), {250, 250, 255});
      Street(c, hz - 10, 0, W, 51 + c.a.area, {30, 50, 110});
      Street(c, hz, 40, W, 57, {140, 90, 40});
      break;
    case 6:  // an old shrine in a deep cedar wood, its path lined with gates
      Trees(c, hz - 20, W / 30, TreeKind::Cedar, Far({40, 80, 50}, s, 0.45), 200, 6);
      if (c.a.area == 0) {
        Hall(c.img, c.At(0.6), hz - 10, 140, 44, {120, 90, 60}, {80, 66, 50});
        Torii(c.img, c.At(0.3), hz, 110, 120, {200, 60, 36});
      } else {
        for (int k = 0; k < 9; ++k) Torii(c.img, W / 10 + k * 64, hz - 40 + k * 4, 80 + k * 4, 90 + k * 8, {214, 70, 40});
      }
      for (int x = c.a.area ? W - 10 : 10; x > 0 && x < W; x += c.a.area ? -330 : 230) Tree(c.img, x, hz, 300, TreeKind::Cedar, {30, 70, 40}, c.frame);
      break;
    case 7:  // the post town on the highway: inns and distant mountains
      Ridge(c.img, hz - 30, 170, 140, 7, Far({90, 100, 130}, s, 0.3));
      Ridge(c.img, hz - 30, 90, 70, 2, Far({70, 100, 80}, s, 0.2));
      Street(c, hz, 0, W, 71 + c.a.area, {120, 40, 30});
      Trees(c, hz, W / 240, TreeKind::Pine, {40, 90, 50}, 110, 8);
      break;
    case 8:  // the harbour: the bay, ships and a lighthouse lantern
      Water(c.img, 0, W, hz - 140, hz, {40, 90, 150}, c.frame);
      for (int k = 0; k < W / 200; ++k) Ship(c.img, 60 + k * 200 + (k % 2) * 40, hz - 100 + (k % 3) * 30, 60 + (k % 2) * 20, {240, 232, 210});
      Ridge(c.img, hz - 140, 30, 100, 9, Far({80, 110, 90}, s, 0.5));
      Tree(c.img, c.At(0.1), hz, 120, TreeKind::Pine, {40, 90, 50}, c.frame);
      Lantern(c.img, c.At(0.9), hz - 90, {230, 220, 200}, true);
      break;
    case 9:  // the gang's stronghold under a red sky
      Ridge(c.img, hz - 40, 110, 110, 6, {50, 30, 40});
      Castle(c.img, c.At(0.55), hz - 30, 150, {40, 36, 40}, {24, 22, 30});
      for (int x = 0; x < W; x += 12) c.img.fill(x, hz - 40, 10, 40, {60, 44, 34});  // the palisade
      for (int x = 30; x < W; x += 180) Lantern(c.img, x, hz - 56, {230, 90, 40}, true);
      break;
    default: break;
  }
}

void VersusScene(Ctx& c) {
  const int hz = c.hz, W = c.W;
  if (c.a.area == 0) {  // the riverbank: willows, reeds and a far bridge
    Ridge(c.img, hz - 60, 60, 180, 12, Far({110, 140, 110}, c.sky, 0.5));
    Water(c.img, 0, W, hz - 60, hz - 14, {70, 120, 170}, c.frame);
    ArchBridge(c.img, W / 2 - 200, W / 2 + 200, hz - 80, 30, {120, 90, 60});
    for (int x = 0; x < W; x += 5) c.img.fill(x, hz - 24 - int(Noise(x, 3) * 20), 2, 24 + int(Noise(x, 3) * 20), {100, 130, 60});
    Trees(c, hz, 3, TreeKind::Willow, {120, 170, 80}, 130, 13);
  } else if (c.a.area == 1) {  // the quiet shrine grounds
    Trees(c, hz - 10, W / 40, TreeKind::Cedar, Far({40, 80, 50}, c.sky, 0.3), 180, 14);
    Hall(c.img, W / 2, hz, 220, 60, {140, 100, 60}, {60, 60, 70});
    Torii(c.img, W / 5, hz, 120, 130, {210, 64, 40});
    for (int x : {W * 2 / 5 - 40, W * 3 / 5 + 40}) {
      c.img.fill(x - 6, hz - 40, 12, 40, {150, 146, 140});
      c.img.fill(x - 12, hz - 52, 24, 12, {140, 136, 130});
    }
  } else {  // the trial ground: a fenced yard, banners and the training hall
    Ridge(c.img, hz - 50, 80, 90, 15, Far({120, 110, 140}, c.sky, 0.4));
    Hall(c.img, W * 2 / 3, hz - 20, 260, 60, {200, 180, 140}, {50, 50, 60});
    for (int x = 0; x < W; x += 10) c.img.fill(x, hz - 50, 8, 50, {170, 140, 96});
    for (int x = 40; x < W; x += 120) {
      c.img.fill(x, hz - 150, 3, 100, {60, 40, 30});
      c.img.fill(x + 3, hz - 148, 22, 60, (x / 120) % 2 ? Rgb{200, 40, 40} : Rgb{240, 240, 230});
    }
  }
}

}  // namespace

void PaintScene(Truecolor& img, const AreaDesc& a, int horizon, int frame) {
  Light l = a.variant ? Light::Night : a.stage == 7 || a.stage == 9 ? Light::Dusk
            : a.stage < 0 ? (a.area == 0 ? Light::Afternoon : Light::Day) : Light(a.area % 3);
  Ctx c{img, a, img.width, horizon, frame, l, SkyOf(l)};
  Sky(img, horizon, c.sky.top, c.sky.low);
  if (l == Light::Night)
    for (int i = 0; i < c.W / 8; ++i) img.set(int(Noise(i, 7) * c.W), int(Noise(7, i) * horizon * 0.6), {230, 230, 255});
  else if (a.stage != 0 && a.stage != 5 && !a.variant)
    Disc(img, c.At(0.85), 50 + 30 * int(l), 18, c.sky.sun);
  for (int k = 0; k < c.W / 220 + 1; ++k)
    Cloud(img, (k * 220 + 60 + frame * 12 + a.stage * 37) % c.W, 24 + int(Noise(k, a.stage) * 60), 90,
          Mix(c.sky.low, {255, 255, 255}, l == Light::Night ? 0.1 : 0.6));
  if (a.stage >= 0) Scene(c);
  else VersusScene(c);
}

}  // namespace gen
