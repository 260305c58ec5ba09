// The object picture every area shares: scenery, the cart and the stage's traps and hazards.
#include <cmath>

#include "gen_stages/picture.h"

namespace gen {

namespace {

const Rgb kLine{34, 34, 34}, kWood{92, 58, 34}, kPlank{166, 118, 70};

// A filled disc, 2r + 1 pixels across with its centre pixel. For r = 2, offset (2, 0) is inside,
// while (2, 1) gives 5 > 4 and is not.
void Disc(Truecolor& img, int cx, int cy, int r, Rgb c) {
  for (int y = -r; y <= r; ++y)
    for (int x = -r; x <= r; ++x)
      if (x * x + y * y <= r * r) img.set(cx + x, cy + y, c);
}

// Tree, Lantern and Cart are placed by fixed sheet coordinates instead of their cell constants, so
// moving one of those cells means changing the numbers here as well.
void Tree(Truecolor& img) {
  img.fill(13, 28, 6, 20, kWood);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 32; ++x)
      if ((x - 16) * (x - 16) + (y - 14) * (y - 14) * 2 < 220)
        img.at(x, y) = (x + y) % 5 ? Rgb{62, 110, 60} : Rgb{30, 70, 40};
}

void Lantern(Truecolor& img) {
  img.fill(34, 0, 4, 2, kLine);
  img.fill(33, 2, 6, 9, {214, 80, 60});
  img.fill(34, 4, 4, 2, {240, 200, 60});
  img.fill(35, 11, 2, 5, kLine);
}

void Cart(Truecolor& img) {
  img.fill(48, 2, 32, 8, kPlank);
  img.fill(48, 2, 32, 1, kLine);
  // The wheels cover rows 9 to 15 and come after the bed, so that they overlap its lowest row.
  for (int wx : {54, 73}) Disc(img, wx, 12, 3, {60, 40, 28});
}

// A castle on a far hill, pale with distance.
void Castle(Truecolor& img) {
  const Cell c = kCastle;
  // What the top loses, the height loses too, so the hill has a level foot: column 16 starts at 18
  // and is 6 high, column 0 starts at 22 and is 2 high.
  for (int x = 0; x < c.w; ++x)
    img.fill(c.x + x, c.y + 18 + std::abs(x - 16) / 4, 1, 6 - std::abs(x - 16) / 4, {150, 160, 180});
  img.fill(c.x + 10, c.y + 8, 12, 10, {230, 230, 236});
  img.fill(c.x + 7, c.y + 5, 18, 3, {110, 120, 150});
  img.fill(c.x + 12, c.y + 1, 8, 4, {110, 120, 150});
}

// Three frames of a banner on its pole, the cloth waving.
void Flag(Truecolor& img) {
  for (int f = 0; f < 3; ++f) {
    int x0 = kFlag.x + f * kFlag.w;
    img.fill(x0 + 1, 0, 2, 24, kWood);
    for (int x = 3; x < 12; ++x) {
      // Each frame moves the wave three columns towards the pole: column 3 of frame 1 has the
      // shift of column 6 in frame 0. The stripes depend on x alone and stay in place.
      int wave = int(std::lround(1.5 * std::sin((x + 3 * f) * 0.9)));
      img.fill(x0 + x, 2 + wave, 1, 10, x % 3 ? Rgb{200, 40, 40} : Rgb{240, 240, 240});
    }
  }
}

// Three frames of a stone lantern whose flame flickers.
void Brazier(Truecolor& img) {
  const Rgb flames[3] = {{250, 200, 60}, {250, 140, 40}, {255, 230, 120}};
  for (int f = 0; f < 3; ++f) {
    int x0 = kBrazier.x + f * kBrazier.w;
    img.fill(x0, 6, 8, 2, {140, 140, 140});
    img.fill(x0 + 2, 8, 4, 8, {120, 120, 120});
    // In frame 1 the flame starts a row lower and is a row shorter, so its foot stays on row 5,
    // just above the bowl.
    img.fill(x0 + 2, 2 + (f == 1), 4, 4 - (f == 1), flames[f]);
  }
}

// Three frames of reeds leaning with the current, and of a water wheel turning.
void Reeds(Truecolor& img) {
  // The lean grows with the height above the root: in frame 2 the top row moves 32 / 10 = 3
  // columns and the bottom row 2 / 10 = 0.
  for (int f = 0; f < 3; ++f)
    for (int k = 0; k < 3; ++k)
      for (int y = 0; y < 16; ++y)
        img.set(kReeds.x + f * kReeds.w + 1 + 3 * k + (16 - y) * f / 10, kReeds.y + y, {70, 120, 50});
}

void Wheel(Truecolor& img) {
  for (int f = 0; f < 3; ++f) {
    int cx = kWheel.x + f * kWheel.w + 12, cy = kWheel.y + 12;
    Disc(img, cx, cy, 11, kWood);
    // This is the colour ObjectSheet fills the sheet with, so the disc hollows out the wheel and
    // leaves a rim. The spokes and hub must come after it.
    Disc(img, cx, cy, 8, {0, 200, 200});
    for (int k = 0; k < 4; ++k) {
      // Dividing by 90 doubles the degrees: spokes stand 90 apart and a frame turns them by 30. A
      // fourth frame would equal the first, so the three loop without a jump.
      double a = (k * 45 + f * 15) * 3.14159265 / 90;
      for (int s = 0; s <= 11; ++s) img.set(cx + int(s * std::cos(a)), cy + int(s * std::sin(a)), kPlank);
    }
    Disc(img, cx, cy, 2, kLine);
  }
}

void Fire(Truecolor& img) {
  img.fill(kFire.x + 2, kFire.y + 10, 12, 6, {60, 60, 60});
  // Row y is y + 1 pixels wide, from a single pixel at the top to columns 4 to 13 in row 9.
  for (int y = 0; y < 10; ++y)
    img.fill(kFire.x + 8 - y / 2, kFire.y + y, y + 1, 1, y < 4 ? Rgb{255, 220, 80} : Rgb{240, 100, 30});
}

void Whirl(Truecolor& img) {
  for (int y = 0; y < kWhirl.h; ++y)
    for (int x = 0; x < kWhirl.w; ++x) {
      double dx = (x - 12) / 12.0, dy = (y - 4) / 4.0;
      double r = dx * dx + dy * dy;
      // r is the squared distance, below 1 inside the oval. The x / 4 term shifts the bands every
      // four columns, so they don't close into plain rings.
      if (r < 1) img.at(kWhirl.x + x, kWhirl.y + y) = int(r * 6 + x / 4) % 2 ? Rgb{40, 60, 140} : Rgb{140, 180, 230};
    }
}

void Gate(Truecolor& img) {
  const Rgb red{200, 50, 30};
  img.fill(kGate.x, kGate.y + 2, 32, 3, red);
  img.fill(kGate.x + 3, kGate.y + 8, 26, 2, red);
  img.fill(kGate.x + 6, kGate.y + 5, 3, 27, red);
  img.fill(kGate.x + 23, kGate.y + 5, 3, 27, red);
  // Has to follow the upper beam, whose top row it darkens.
  img.fill(kGate.x, kGate.y + 2, 32, 1, kLine);
}

// The trap: open jaws (frame 0), then closing over four frames.
void Trap(Truecolor& img) {
  for (int f = 0; f < 5; ++f) {
    int x0 = kTrap.x + f * kTrap.w;
    img.fill(x0 + 1, kTrap.y + 6, 14, 2, {90, 90, 96});
    int rise = f == 0 ? 0 : f;  // the jaws lift toward each other
    for (int k = 0; k < 4; ++k) {
      // Teeth grow by one pixel a frame but move inwards only in frames 2 and 4, since rise / 2 is
      // a whole number. Odd teeth stand one row higher.
      img.fill(x0 + 1 + k * 2 + rise / 2, kTrap.y + 6 - rise - (k % 2), 1, rise + 1, {160, 160, 170});
      img.fill(x0 + 14 - k * 2 - rise / 2, kTrap.y + 6 - rise - (k % 2), 1, rise + 1, {160, 160, 170});
    }
  }
}

}  // namespace

Truecolor ObjectSheet() {
  Truecolor img(kObjectSheetWidth, kObjectSheetHeight, {0, 200, 200});
  Tree(img);
  Lantern(img);
  Cart(img);
  Castle(img);
  Flag(img);
  Brazier(img);
  Reeds(img);
  Wheel(img);
  Fire(img);
  Whirl(img);
  Gate(img);
  Trap(img);
  return img;
}

}  // namespace gen
