/*
 * Paints one frame of an area's backdrop from back to front: sky, stars or sun, clouds, then the
 * scene chosen by the stage number. The light follows from the area alone and sets the colours of
 * both the scene and the ink. InkBand blends over what is already in the image, so it has to run
 * after PaintScene.
 */
#include "gen_stages/scenes.h"

#include "gen_stages/scene_context.h"

namespace gen {

void Street(Ctx& c, int y, int from, int to, int seed, Rgb curtain) {
  const Rgb walls[3] = {{214, 200, 170}, {150, 104, 66}, {232, 228, 214}};
  for (int x = from; x < to;) {
    int w = 60 + int(Noise(seed, x) * 50), h = 60 + int(Noise(x, seed) * 30);
    House(c.img, x, y, w, h, walls[(x / 7 + seed) % 3], {72, 74, 84}, curtain, c.lit());
    if (c.lit() || c.a.stage == 1) Lantern(c.img, x + 10, y - h / 2 - 8, {210, 50, 40}, c.lit());
    // Houses are 60 to 109 wide with gaps of 6 to 17, and the last may run past to.
    x += w + 6 + int(Noise(x, 9) * 12);
  }
}

void Trees(Ctx& c, int y, int n, TreeKind k, Rgb leaf, int h, int seed) {
  for (int i = 0; i < n; ++i) {
    // Each tree keeps to the middle of its own W / n slot, so neighbours never share a place.
    int x = int((i + 0.2 + 0.6 * Noise(seed, i)) * c.W / n);
    Tree(c.img, x, y + int(Noise(i, seed) * 8), h + int(Noise(seed + 1, i) * h / 3), k, leaf, c.frame);
  }
}

void Petals(Ctx& c, Rgb col) {
  // They drift down below the players' panels.
  const int span = c.hz - kPanelBand;
  for (int i = 0; i < c.W / 12; ++i) {
    int x = int(Noise(i, 1) * c.W) - c.frame * 9, y = kPanelBand + (int(Noise(1, i) * span) + c.frame * 14) % span;
    // Drifting left makes x negative; adding W after the first remainder brings it back into the
    // picture.
    c.img.set(((x % c.W) + c.W) % c.W, y, col);
    c.img.set(((x % c.W) + c.W + 1) % c.W, y, col);
  }
}

Light LightOf(const AreaDesc& a) {
  // A variant outranks the stage. The last case relies on the order of Light and yields Day,
  // Afternoon or Dusk, so only variants are night.
  return a.variant                      ? Light::Night
         : a.stage == 7 || a.stage == 9 ? Light::Dusk
         : a.stage < 0                  ? (a.area == 0 ? Light::Afternoon : Light::Day)
                                        : Light(a.area % 3);
}

void InkBand(Truecolor& img, const AreaDesc& a) {
  // Behind the panels the ink leaves a twelfth of what lies under it; below them it fades
  // out smoothly.
  constexpr double kCover = 0.92;
  const Rgb ink = SkyOf(LightOf(a)).ink;
  for (int y = 0; y < kPanelBand && y < img.height; ++y) {
    double t = kCover;
    if (y >= kPanelRows) {
      const double u = double(y - kPanelRows) / (kPanelBand - kPanelRows);
      // A smooth step: full cover at row 80, half of it (0.46) at row 88, almost none at row 95.
      t = kCover * (1 - u * u * (3 - 2 * u));
    }
    for (int x = 0; x < img.width; ++x) img.at(x, y) = Mix(img.get(x, y), ink, t);
  }
}

void PaintScene(Truecolor& img, const AreaDesc& a, int horizon, int frame) {
  const Light l = LightOf(a);
  Ctx c{img, a, img.width, horizon, frame, l, SkyOf(l)};
  Sky(img, horizon, c.sky.top, c.sky.low);
  // The sun, the clouds and the brighter stars keep below the players' panels; the stars behind
  // the panels are faint.
  if (l == Light::Night)
    for (int i = 0; i < c.W / 8; ++i) {
      const int y = int(Noise(7, i) * horizon * 0.6);
      img.set(int(Noise(i, 7) * c.W), y, y < kPanelBand ? Mix(c.sky.top, {230, 230, 255}, 0.4) : Rgb{230, 230, 255});
    }
  else if (a.stage != 0 && a.stage != 5 && !a.variant)
    Disc(img, c.At(0.85), kPanelBand + 20 + 30 * int(l), 18, c.sky.sun);
  // A cloud 90 wide reaches 16 rows above its centre, so the offset of 16 keeps it out of the
  // panel band.
  for (int k = 0; k < c.W / 220 + 1; ++k)
    Cloud(img, (k * 220 + 60 + frame * 12 + a.stage * 37) % c.W,
          kPanelBand + 16 + int(Noise(k, a.stage * 3 + a.area) * 60), 90,
          Mix(c.sky.low, {255, 255, 255}, l == Light::Night ? 0.1 : 0.6));
  if (a.stage >= 0)
    StoryScene(c);
  else
    VersusScene(c);
}

}  // namespace gen
