/*
 * Paints the backdrop of a versus area, choosing one of three scenes by area number: 0, 1, and a
 * last branch for the rest. Heights are offsets from hz and sideways positions are shares or fixed
 * steps of W, so a scene follows both values. The calls share one image, so where shapes overlap
 * their order matters.
 */
#include "gen_stages/scene_context.h"

namespace gen {

void VersusScene(Ctx& c) {
  const int hz = c.hz, W = c.W;
  if (c.a.area == 0) {  // the riverbank: willows, reeds and a far bridge
    Ridge(c.img, hz - 60, 60, 180, 12, Far({110, 140, 110}, c.sky, 0.5));
    Water(c.img, 0, W, hz - 60, hz - 14, {70, 120, 170}, c.frame);
    ArchBridge(c.img, W / 2 - 200, W / 2 + 200, hz - 80, 30, {120, 90, 60});
    // The same noise value raises the top and lengthens the strip, so each one ends at hz: a value
    // of 10 starts at hz - 34 and is 34 tall.
    for (int x = 0; x < W; x += 5)
      c.img.fill(x, hz - 24 - int(Noise(x, 3) * 20), 2, 24 + int(Noise(x, 3) * 20), {100, 130, 60});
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
      // x / 120 counts the poles: 40, 160 and 280 give 0, 1 and 2, so light and red cloths
      // alternate.
      c.img.fill(x + 3, hz - 148, 22, 60, (x / 120) % 2 ? Rgb{200, 40, 40} : Rgb{240, 240, 230});
    }
  }
}

}  // namespace gen
