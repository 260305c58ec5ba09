// The pictures the technique flights show in place of the object: blurs, the giant
// swing, smoke and stars, the crocodile, squeezed objects, nuts, ki balls, a whirlwind,
// the canary, the piranha and the osprey.
#include <algorithm>
#include <cmath>

#include "common/palette.h"
#include "gen_graphics/weapon_sheet.h"

namespace gen {
namespace {

// A thing spun too fast to see: an oval with streaks along its path.
void blur(Indexed& img, const CellDesc& d, uint8_t body, uint8_t streak, int phase) {
  WeaponOval(img, d.x + 3, d.y + 1, d.w - 6, d.h - 2, body, kLine);
  for (int k = phase; k < d.h; k += 3) img.line(d.x, d.y + k, d.x + 3, d.y + k, streak);
  for (int k = 1 + phase; k < d.h; k += 3) img.line(d.x + d.w - 3, d.y + k, d.x + d.w - 1, d.y + k, streak);
}

// A four-pointed throwing star, upright or turned an eighth.
void star(Indexed& img, const CellDesc& d, bool turned) {
  const int cx = d.x + d.w / 2, cy = d.y + d.h / 2, r = d.w / 2 - 1;
  const uint8_t steel = Pal(184, 184, 184);
  if (turned) {
    img.line(cx - r + 1, cy - r + 1, cx + r - 1, cy + r - 1, steel, 2);
    img.line(cx + r - 1, cy - r + 1, cx - r + 1, cy + r - 1, steel, 2);
  } else {
    img.line(cx - r, cy, cx + r, cy, steel, 2);
    img.line(cx, cy - r, cx, cy + r, steel, 2);
  }
  img.disc(cx, cy, 2, Pal(96, 96, 96));
  img.set(cx, cy, kLine);
}

// A bird seen from the side with its wings up (0), level (1) or down (2).
void bird(Indexed& img, const CellDesc& d, uint8_t body, uint8_t wing, int pose) {
  const int cx = d.x + d.w / 2, cy = d.y + d.h / 2;
  WeaponOval(img, cx - 5, cy - 2, 10, 5, body, body);
  img.disc(cx + 4, cy - 2, 2, body);
  img.set(cx + 5, cy - 3, kLine);
  img.set(cx + 7, cy - 2, Pal(240, 150, 40));  // the beak
  const int tipY = pose == 0 ? d.y : pose == 1 ? cy - 1 : d.y + d.h - 1;
  img.line(cx - 1, cy - 1, cx - 6, tipY, wing, 2);
  img.line(cx - 6, tipY, cx - d.w / 2 + 1, tipY + (pose == 1 ? 0 : 1), wing);
}

// A fish: a body, a tail and an open mouth full of teeth.
void fish(Indexed& img, const CellDesc& d, bool flat) {
  const uint8_t body = Pal(150, 72, 90), belly = Pal(222, 90, 60);
  const int h = flat ? d.h - 2 : d.h / 2;
  const int y = flat ? d.y + 1 : d.y + d.h / 4;
  WeaponOval(img, d.x + 3, y, d.w - 5, h, body, kLine);
  img.fill(d.x + 5, y + h - 2, d.w - 9, 1, belly);
  img.line(d.x, y, d.x + 3, y + h / 2, body);
  img.line(d.x, y + h - 1, d.x + 3, y + h / 2, body);
  img.set(d.x + d.w - 4, y + 1, kWhite);
  img.set(d.x + d.w - 2, y + h / 2, kLine);
}

void squeezed(Indexed& img) {
  const uint8_t wood = Pal(166, 118, 70), dark = Pal(92, 58, 34), stone = Pal(128, 128, 128);
  const uint8_t steel = Pal(184, 184, 184), iron = Pal(96, 96, 96);
  auto box = [&](const char* n, uint8_t fill) {
    const CellDesc& d = WeaponCell(n);
    img.fill(d.x, d.y + 1, d.w, d.h - 2, fill);
    img.frame(d.x, d.y + 1, d.w, d.h - 2, kLine);
  };
  box("Shot42Plank", wood);
  box("Shot42Bucket", wood);
  box("Shot42Stump", dark);
  box("Shot42Cart", wood);
  for (const char* n : {"Shot42Rock", "Shot42Pebble", "Shot42Chain", "Shot42Bomb"}) {
    const CellDesc& d = WeaponCell(n);
    WeaponOval(img, d.x, d.y, d.w, d.h, n[6] == 'B' ? Pal(34, 34, 34) : n[6] == 'C' ? iron : stone, kLine);
  }
  for (const char* n : {"Shot42Sword", "Shot42Spear", "Shot42Dart"}) {
    const CellDesc& d = WeaponCell(n);
    img.line(d.x + d.w / 2, d.y, d.x + d.w / 2, d.y + d.h - 1, n[6] == 'S' && n[7] == 'p' ? Pal(110, 150, 80) : steel,
             2);
  }
  const CellDesc& f = WeaponCell("Shot42Firework");
  img.fill(f.x + 1, f.y + 1, 4, f.h - 1, Pal(176, 40, 36));
  img.set(f.x + 3, f.y, dark);
}

}  // namespace

void PaintWeaponFlights(Indexed& img) {
  const uint8_t wood = Pal(166, 118, 70), air = Pal(204, 204, 255), gold = Pal(240, 200, 60);
  blur(img, WeaponCell("Shot27A"), wood, air, 0);
  blur(img, WeaponCell("Shot27B"), wood, air, 1);
  // The giant swing: the object grown huge, whirling.
  const char* giants[3] = {"Shot28A", "Shot28B", "Shot28C"};
  for (int k = 0; k < 3; ++k) {
    const CellDesc& d = WeaponCell(giants[k]);
    WeaponOval(img, d.x + 2, d.y + 2, d.w - 4, d.h - 4, Pal(128, 128, 128), kLine);
    WeaponRays(img, d.x + d.w / 2, d.y + d.h / 2, 3, 9, 3, Pal(92, 58, 34));
    img.line(d.x + 4 + 4 * k, d.y, d.x + d.w - 1, d.y + 8 + 4 * k, air);
  }
  // Smoke of the vanishing trick and the stars that fly out of it.
  const CellDesc& smoke = WeaponCell("Shot29Smoke");
  for (int k = 0; k < 5; ++k)
    img.disc(smoke.x + 6 + (k * 5) % 13, smoke.y + 7 + (k * 7) % 11, 5,
             k % 2 ? Pal(236, 236, 236) : Pal(188, 188, 188));
  star(img, WeaponCell("Shot29StarA"), false);
  star(img, WeaponCell("Shot29StarB"), true);
  // The crocodile: a long green head with open jaws and teeth.
  const CellDesc& croc = WeaponCell("Shot39");
  const uint8_t green = Pal(62, 110, 60);
  img.fill(croc.x, croc.y + 3, croc.w - 2, 3, green);
  img.fill(croc.x, croc.y + 8, croc.w - 1, 3, green);
  for (int x = 4; x < croc.w - 2; x += 3)
    img.set(croc.x + x, croc.y + 6, kWhite), img.set(croc.x + x + 1, croc.y + 7, kWhite);
  img.set(croc.x + 2, croc.y + 3, gold);
  squeezed(img);
  // The nut, whole and cracked.
  for (const char* n : {"Shot55A", "Shot55B"}) {
    const CellDesc& d = WeaponCell(n);
    WeaponOval(img, d.x + 2, d.y + 4, d.w - 4, d.h - 4, Pal(150, 100, 50), kLine);
    img.fill(d.x + 3, d.y + 2, d.w - 6, 3, Pal(92, 58, 34));
    if (n[6] == 'B') img.line(d.x + 5, d.y + 6, d.x + 9, d.y + 12, kLine);
  }
  // The ki ball pulses.
  for (const char* n : {"Shot73A", "Shot73B", "Shot73C", "Shot73D"}) {
    const CellDesc& d = WeaponCell(n);
    WeaponOval(img, d.x, d.y, d.w, d.h, Pal(236, 240, 255), Pal(120, 170, 220));
    img.disc(d.x + d.w / 2, d.y + d.h / 2, 2, kWhite);
  }
  // The whirlwind of the horseman's throw, turning.
  const char* whirl[4] = {"Shot79A", "Shot79B", "Shot79C", "Shot79D"};
  for (int k = 0; k < 4; ++k) {
    const CellDesc& d = WeaponCell(whirl[k]);
    WeaponOval(img, d.x, d.y, d.w, d.h, Pal(222, 196, 150), Pal(166, 118, 70));
    WeaponRays(img, d.x + d.w / 2, d.y + d.h / 2, 1, std::min(d.w, d.h) / 2 - 1, 3 + k, kLine);
  }
  bird(img, WeaponCell("Shot80P"), gold, Pal(255, 204, 51), 0);
  bird(img, WeaponCell("Shot80Q"), gold, Pal(255, 204, 51), 1);
  bird(img, WeaponCell("Shot80R"), gold, Pal(255, 204, 51), 2);
  fish(img, WeaponCell("Shot81A"), false);
  fish(img, WeaponCell("Shot81B"), false);
  fish(img, WeaponCell("Shot81C"), true);
  fish(img, WeaponCell("Shot81D"), true);
  // The osprey, wings spread and talons out.
  const CellDesc& o = WeaponCell("Shot82");
  const uint8_t brown = Pal(92, 58, 34);
  img.line(o.x, o.y + 6, o.x + o.w / 2, o.y + 10, brown, 2);
  img.line(o.x + o.w - 1, o.y + 6, o.x + o.w / 2, o.y + 10, brown, 2);
  WeaponOval(img, o.x + 7, o.y + 7, 8, 11, Pal(236, 236, 236), brown);
  img.disc(o.x + 11, o.y + 5, 2, Pal(236, 236, 236));
  img.set(o.x + 12, o.y + 4, kLine);
  img.line(o.x + 9, o.y + 18, o.x + 8, o.y + 21, gold);
  img.line(o.x + 13, o.y + 18, o.x + 14, o.y + 21, gold);
}

}  // namespace gen
