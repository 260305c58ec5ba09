#include "gen_graphics/map.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "common/map_graph.h"

namespace gen {

namespace {

// Where the figure standing at a stage's map point has its feet, in file pixels: the town.
std::pair<int, int> Town(int stage) { return {(kMapPoints[stage][0] + 16) / 2, (kMapPoints[stage][1] - 48) / 2}; }

const Rgb kSea{52, 96, 150}, kShallows{84, 132, 176}, kRiver{70, 120, 172}, kSand{222, 204, 150};
const Rgb kWood{150, 100, 56}, kDarkWood{92, 58, 34}, kRoof{68, 72, 84}, kWall{236, 230, 210};
const Rgb kRoad{196, 168, 116}, kRed{196, 52, 40}, kLine{34, 26, 20};

// The coast runs along the bottom, falling to the east; the river comes down from the north
// and meets the bay east of the bridge town.
double CoastY(double x) { return 148 + 0.18 * (x - 88) + 4 * std::sin(x / 11.0) + 2 * std::sin(x / 4.3); }
double RiverX(double y) { return 204 + 14 * std::sin((y + 24) / 30.0); }

bool IsSea(double x, double y) { return y >= CoastY(x); }
bool IsRiver(double x, double y) { return y > 24 && std::abs(x - RiverX(y)) < 3.2 + y / 80.0; }

void House(Truecolor& img, int x, int y, Rgb roof, Rgb wall) {
  // A town house, 7 wide, its door at (x, y).
  img.fill(x - 3, y - 3, 7, 3, wall);
  img.fill(x - 4, y - 5, 9, 2, roof);
  img.fill(x - 3, y - 6, 7, 1, roof);
  img.fill(x, y - 2, 1, 2, kDarkWood);
  img.fill(x - 4, y, 9, 1, kLine);
}

void Tree(Truecolor& img, int x, int y, Rgb leaves) {
  for (int j = -3; j <= 3; ++j)
    for (int i = -3; i <= 3; ++i)
      if (i * i + j * j <= 9)
        img.set(x + i, y + j - 3,
                (i + j > 2) ? Rgb{uint8_t(leaves.r * 3 / 4), uint8_t(leaves.g * 3 / 4), uint8_t(leaves.b * 3 / 4)}
                            : leaves);
  img.fill(x, y + 1, 1, 2, kDarkWood);
}

void Temple(Truecolor& img, int x, int y) {
  // A great hall with a sweeping roof and a red gate before it.
  img.fill(x - 7, y - 6, 15, 5, kRed);
  img.fill(x - 5, y - 5, 11, 3, Rgb{120, 40, 30});
  for (int k = 0; k < 4; ++k) img.fill(x - 10 + k, y - 8 - k, 21 - 2 * k, 1, kRoof);
  img.fill(x - 11, y - 7, 2, 1, kRoof);
  img.fill(x + 10, y - 7, 2, 1, kRoof);
  img.fill(x - 8, y - 1, 17, 1, Rgb{150, 150, 150});
}

void Torii(Truecolor& img, int x, int y) {
  img.fill(x - 5, y - 9, 11, 1, kRed);
  img.fill(x - 4, y - 7, 9, 1, kRed);
  img.fill(x - 3, y - 8, 1, 8, kRed);
  img.fill(x + 3, y - 8, 1, 8, kRed);
  img.fill(x - 5, y - 10, 11, 1, kLine);
}

void Waterfall(Truecolor& img, int x, int y) {
  for (int j = 0; j < 14; ++j) img.fill(x - 8 + j / 3, y - 14 + j, 17 - 2 * (j / 3) + 4, 1, Rgb{112, 104, 96});
  for (int j = 0; j < 12; ++j) img.fill(x - 1, y - 14 + j, 3, 1, (j % 3) ? Rgb{236, 244, 250} : Rgb{180, 210, 236});
  img.fill(x - 4, y - 2, 9, 3, Rgb{180, 210, 236});
}

void Boat(Truecolor& img, int x, int y) {
  img.fill(x - 4, y, 9, 1, kDarkWood);
  img.fill(x - 3, y + 1, 7, 1, kDarkWood);
  img.fill(x, y - 6, 1, 6, kDarkWood);
  img.fill(x + 1, y - 6, 3, 5, kWall);
}

// Where a place's landmark stands: just above its point, but the northernmost point lies
// so near the map's top edge that its waterfall stands beside it, right of the road.
std::pair<int, int> LandmarkAt(int stage) {
  auto [x, y] = Town(stage);
  if (stage == 3) return {x + 20, y + 16};
  return {x, y};
}

// The landmark of stage k's place, around (x, y).
void Landmark(Truecolor& img, int k, int x, int y) {
  switch (k) {
    case 0:  // the bridge town: houses crowding both ends
      for (int i = 0; i < 3; ++i) House(img, x - 8 + 8 * i, y - 2 - (i % 2) * 3, kRoof, kWall);
      break;
    case 1:  // the temple and its shops
      Temple(img, x, y - 2);
      House(img, x + 12, y + 4, kRoof, kWall);
      break;
    case 2:  // cherry trees on the hill
      for (int i = 0; i < 4; ++i) Tree(img, x - 9 + 6 * i, y - 1 - (i % 2) * 4, Rgb{246, 176, 196});
      break;
    case 3:  // the waterfall
      Waterfall(img, x, y - 1);
      break;
    case 4:  // the scholars' town: a hall among houses
      House(img, x - 6, y - 2, Rgb{52, 72, 132}, kWall);
      House(img, x + 6, y - 2, kRoof, kWall);
      House(img, x, y - 7, kRoof, Rgb{222, 196, 150});
      break;
    case 5: {  // the merchants' avenue: shop curtains in many colours
      const Rgb curtains[3] = {{52, 72, 132}, {196, 52, 40}, {62, 110, 60}};
      for (int i = 0; i < 3; ++i) {
        House(img, x - 9 + 9 * i, y - 2, kRoof, kWall);
        img.fill(x - 11 + 9 * i, y - 3, 5, 1, curtains[i]);
      }
      break;
    }
    case 6:  // the old shrine in its forest
      for (int i = 0; i < 5; ++i) Tree(img, x - 12 + 6 * i, y - 8 + (i % 2) * 3, Rgb{40, 96, 52});
      Torii(img, x, y);
      break;
    case 7:  // the post town: inns along the highway
      for (int i = 0; i < 2; ++i) House(img, x - 5 + 10 * i, y - 2, Rgb{100, 72, 50}, kWall);
      img.fill(x + 3, y - 10, 2, 3, kRed);  // a lantern sign
      break;
    case 8:  // the harbour: a pier and boats in the bay
      House(img, x - 6, y - 2, kRoof, kWall);
      img.fill(x + 2, y + 2, 3, 12, kWood);
      Boat(img, x + 12, y + 16);
      Boat(img, x - 6, y + 18);
      break;
    case 9:  // the gang's hideout: a dark walled yard
      img.fill(x - 8, y - 9, 17, 8, Rgb{60, 48, 40});
      img.fill(x - 6, y - 12, 13, 3, Rgb{34, 30, 30});
      for (int px = x - 9; px <= x + 9; px += 2) img.fill(px, y - 4, 1, 3, kDarkWood);
      break;
  }
}

}  // namespace

Truecolor Map(int width, int height) {
  Truecolor img(width, height, kSea);
  // 1. Land, sea, shallows and beach; grass with fields and a darker tint towards the hills.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      double coast = CoastY(x);
      if (y >= coast + 6) continue;
      if (y >= coast + 2)
        img.at(x, y) = kShallows;
      else if (y >= coast - 1)
        img.at(x, y) = kSand;
      else {
        // Grass, darker towards the northern hills, with a scatter of tufts.
        int shade = std::max(0, 70 - y) / 3, tuft = (x * 7 + y * 13 + (x * y) % 5) % 23 == 0 ? 14 : 0;
        img.at(x, y) = {uint8_t(104 - shade / 2 - tuft), uint8_t(152 - shade - tuft), uint8_t(78 - shade / 2)};
      }
    }
  // Rice paddies on the plains: flooded squares between green dikes.
  const int paddies[3][4] = {{26, 102, 36, 26}, {260, 88, 48, 30}, {92, 36, 24, 18}};
  for (auto& p : paddies)
    for (int y = p[1]; y < p[1] + p[3]; ++y)
      for (int x = p[0]; x < p[0] + p[2]; ++x)
        img.at(x, y) = (x - p[0]) % 8 == 0 || (y - p[1]) % 6 == 0 ? Rgb{120, 160, 80} : Rgb{150, 186, 150};
  // 2. Hills in the north-west behind the post town, snow on the highest.
  for (int k = 0; k < 7; ++k) {
    int mx = 16 + k * 21, my = 26 + (k % 3) * 6, hgt = 12 + (k * 5) % 7;
    for (int j = 0; j < hgt; ++j) {
      img.fill(mx - j, my + j, j + 1, 1, Rgb{128, 96, 66});
      img.fill(mx + 1, my + j, j, 1, Rgb{100, 72, 50});
    }
    if (hgt > 15) img.fill(mx - 1, my, 3, 2, Rgb{246, 242, 230});
  }
  // 3. The river from the northern hills to the bay.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (IsRiver(x, y) && !IsSea(x, y)) img.at(x, y) = kRiver;
  // 4. Roads, two pixels wide; where one meets water it crosses on a plank bridge with rails.
  for (int a = 0; a < kMapStages; ++a)
    for (int dir = 0; dir < 4; ++dir) {
      const int b = kStageConnect[a][dir];
      if (b <= a) continue;  // each road once, from its lower stage
      double x0 = Town(a).first, y0 = Town(a).second;
      double x1 = Town(b).first, y1 = Town(b).second;
      int steps = int(std::hypot(x1 - x0, y1 - y0) * 2) + 1;
      bool steep = std::abs(y1 - y0) > std::abs(x1 - x0);
      for (int i = 0; i <= steps; ++i) {
        int x = int(std::lround(x0 + (x1 - x0) * i / steps)), y = int(std::lround(y0 + (y1 - y0) * i / steps));
        for (int k = 0; k < 2; ++k) {
          int px = x + (steep ? k : 0), py = y + (steep ? 0 : k);
          if (IsRiver(px, py) || IsSea(px, py)) {
            img.set(px, py, (px + py) % 2 ? kWood : kDarkWood);
            img.set(px + (steep ? 2 - 4 * k : 0), py + (steep ? 0 : 2 - 4 * k), kLine);  // the rails
          } else {
            img.set(px, py, kRoad);
          }
        }
      }
    }
  // 5. The landmark of each stage's place.
  for (int k = 0; k < kMapStages; ++k) {
    auto [x, y] = LandmarkAt(k);
    Landmark(img, k, x, y);
  }
  // 6. The point markers: a red stone ringed in dark.
  for (int k = 0; k < kMapStages; ++k) {
    auto [x, y] = Town(k);
    img.fill(x - 2, y - 2, 5, 5, kLine);
    img.fill(x - 1, y - 1, 3, 3, Rgb{214, 80, 60});
  }
  return img;
}

std::array<int, 4> MapLandmarkBox(int stage) {
  // Painted alone on a canvas with a wide margin round the map, so that what would fall off
  // the map's edge is seen too; the box is of what the landmark changed.
  const int margin = 64, W = 320 + 2 * margin, H = 200 + 2 * margin;
  const Rgb key{0, 200, 200};
  Truecolor probe(W, H, key);
  auto [x, y] = LandmarkAt(stage);
  Landmark(probe, stage, x + margin, y + margin);
  int x0 = W, y0 = H, x1 = -1, y1 = -1;
  for (int py = 0; py < H; ++py)
    for (int px = 0; px < W; ++px)
      if (!(probe.get(px, py) == key)) {
        x0 = std::min(x0, px), y0 = std::min(y0, py), x1 = std::max(x1, px), y1 = std::max(y1, py);
      }
  if (x1 < 0) return {0, 0, 0, 0};
  return {x0 - margin, y0 - margin, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace gen
