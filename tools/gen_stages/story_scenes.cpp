#include <algorithm>
#include <cstdlib>

#include "gen_stages/scene_context.h"

namespace gen {

void StoryScene(Ctx& c) {
  const int hz = c.hz, W = c.W;
  const Sky3& s = c.sky;
  switch (c.a.stage) {
    case 0:  // the busy bridge in the middle of town
      Fuji(c.img, c.At(0.78), hz - 70, 150, 120, Far({96, 110, 150}, s, 0.35), Far({250, 250, 255}, s, 0.15));
      Street(c, hz - 40, 0, W, 11 + c.a.area, {40, 60, 120});
      // The river runs behind a stone quay, so that nobody seems to stand in it.
      Water(c.img, 0, W, hz - 40, hz - 14, {60, 110, 170}, c.frame);
      Quay(c.img, 0, W, hz - 14, hz);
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
      if (c.a.variant) Disc(c.img, W * 3 / 4, kPanelBand + 28, 26, s.sun);
      Trees(c, hz, W / 110, TreeKind::Cherry, c.a.variant ? Rgb{200, 150, 190} : Rgb{250, 190, 210}, 90, 2);
      Petals(c, {255, 220, 236});
      break;
    case 3:  // waterfall on a country road
      Ridge(c.img, hz - 60, 150, 150, 1, Far({70, 110, 80}, s, 0.35));
      c.img.fill(c.At(0.55) - 70, kPanelBand, 140, hz - 20 - kPanelBand, {96, 92, 86});  // the cliff
      Waterfall(c.img, c.At(0.55) - 30, 60, kPanelBand + 12, hz - 30, c.frame);
      Water(c.img, 0, W, hz - 30, hz - 12, {90, 150, 200}, c.frame);
      Quay(c.img, 0, W, hz - 12, hz);
      Trees(c, hz - 30, W / 140, TreeKind::Maple, {206, 84, 40}, 70, 3);
      break;
    case 4:  // the scholars' quarter: white storehouses and a hall of learning
      Ridge(c.img, hz - 50, 60, 160, 4, Far({110, 120, 110}, s, 0.5));
      Hall(c.img, c.At(0.5), hz - 30, 220, 60, {60, 50, 44}, {50, 60, 70});
      for (int x = 20; x < W; x += 130)
        if (std::abs(x - c.At(0.5)) > 160)
          House(c.img, x, hz, 70, 100, {244, 242, 236}, {50, 52, 60}, {30, 30, 34}, c.lit());
      Trees(c, hz, W / 200, TreeKind::Pine, {50, 100, 60}, 80, 4);
      break;
    case 5:  // the merchants' high street, Fuji at its end
      Fuji(c.img, c.At(0.5), hz - 60, 220, hz - 60 - kPanelBand, Far({90, 100, 150}, s, 0.3), {250, 250, 255});
      Street(c, hz - 10, 0, W, 51 + c.a.area, {30, 50, 110});
      Street(c, hz, 40, W, 57, {140, 90, 40});
      break;
    case 6:  // an old shrine in a deep cedar wood, its path lined with gates
      Trees(c, hz - 20, W / 30, TreeKind::Cedar, Far({40, 80, 50}, s, 0.45), 200, 6);
      if (c.a.area == 0) {
        Hall(c.img, c.At(0.6), hz - 10, 140, 44, {120, 90, 60}, {80, 66, 50});
        Torii(c.img, c.At(0.3), hz, 110, 120, {200, 60, 36});
      } else {
        for (int k = 0; k < 9; ++k)
          Torii(c.img, W / 10 + k * 64, hz - 40 + k * 4, 80 + k * 4, 90 + k * 8, {214, 70, 40});
      }
      for (int x = c.a.area ? W - 10 : 10; x > 0 && x < W; x += c.a.area ? -330 : 230)
        Tree(c.img, x, hz, 300, TreeKind::Cedar, {30, 70, 40}, c.frame);
      break;
    case 7:  // the post town on the highway: inns and distant mountains
      Ridge(c.img, hz - 30, 170, 140, 7, Far({90, 100, 130}, s, 0.3));
      Ridge(c.img, hz - 30, 90, 70, 2, Far({70, 100, 80}, s, 0.2));
      Street(c, hz, 0, W, 71 + c.a.area, {120, 40, 30});
      Trees(c, hz, W / 240, TreeKind::Pine, {40, 90, 50}, 110, 8);
      break;
    case 8:  // the harbour: the bay, ships, storehouses and a lighthouse
      Water(c.img, 0, W, hz - 140, hz - 14, {40, 90, 150}, c.frame);
      Quay(c.img, 0, W, hz - 14, hz);
      for (int k = 0; k < W / 200; ++k)
        Ship(c.img, 60 + k * 200 + (k % 2) * 40, hz - 100 + (k % 3) * 30, 60 + (k % 2) * 20, {240, 232, 210});
      Ridge(c.img, hz - 140, 30, 100, 9, Far({80, 110, 90}, s, 0.5));
      for (int x = 0; x < W / 3; x += 84)  // storehouses along the quay
        House(c.img, x, hz, 76, 70, {238, 236, 228}, {50, 52, 60}, {40, 40, 44}, false);
      c.img.fill(c.At(0.88) - 14, hz - 70, 28, 70, {150, 146, 140});  // the stone lighthouse
      Roof(c.img, c.At(0.88), hz - 86, 40, 10, 8, {70, 70, 80});
      c.img.fill(c.At(0.88) - 10, hz - 84, 20, 14, {250, 220, 140});
      Tree(c.img, W / 3 + 30, hz, 120, TreeKind::Pine, {40, 90, 50}, c.frame);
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

}  // namespace gen
