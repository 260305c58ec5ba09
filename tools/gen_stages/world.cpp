#include "gen_stages/world.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "common/bmp.h"
#include "common/text.h"

namespace gen {

namespace {

const char* const kNames[10] = {"えどばし", "あさくさ", "うえの", "おうじ", "かんだ",
                                "にほんばし", "いけぶくろ", "いたばし", "しながわ", "しんじゅく"};
const char* const kIntros[10] = {
    "まちの　まんなかの　にぎやかな　はし", "おてらと　みせの　ならぶ　まち", "さくらの　きれいな　おかの　うえ",
    "たきの　ある　いなかみち", "ものしりの　あつまる　まち", "あきんどの　いきかう　おおどおり",
    "ふるい　やしろの　ある　もり", "なかせんどうの　しゅくばまち", "うみの　みえる　みなと", "おにびしいっかの　ねじろ"};
const int kConnect[10][4] = {{1, -1, 5, -1}, {2, 0, 4, -1}, {3, 1, -1, -1}, {-1, 2, -1, -1}, {6, 5, -1, 1},
                             {4, 8, 9, 0},   {-1, 4, 7, -1}, {-1, 9, -1, 6}, {5, -1, -1, -1}, {7, -1, -1, 5}};
const int kAreas[10] = {3, 2, 1, 2, 1, 1, 2, 1, 1, 1};

struct Grid {
  int w, d;
  std::vector<int> v;
  Grid(int w_, int d_, int fill) : w(w_), d(d_), v(size_t(w_) * d_, fill) {}
  int& at(int c, int r) { return v[size_t(r) * w + c]; }
  int get(int c, int r) const { return v[size_t(r) * w + c]; }
  void box(int c0, int r0, int c1, int r1, int val) {
    for (int r = std::max(0, r0); r <= std::min(d - 1, r1); ++r)
      for (int c = std::max(0, c0); c <= std::min(w - 1, c1); ++c) at(c, r) = val;
  }
};

std::string Hex(int v) {
  char b[16];
  if (v < 0) std::snprintf(b, sizeof b, "-%X", -v);
  else std::snprintf(b, sizeof b, "%X", v);
  return b;
}

std::string Row(const std::string& label, const std::vector<int>& vals, bool hex = true) {
  std::string s = label + ",";
  for (int v : vals) s += (hex ? Hex(v) : std::to_string(v)) + ",";
  return s + "\n";
}

void Section(std::string& out, const std::string& name, const std::string& rows) {
  out += "#" + name + "START#\n" + rows + "#" + name + "END#\n";
}

struct Terrain {
  Grid height, slope, floor;
  Terrain(int w, int d) : height(w, d, 0), slope(w, d, 0), floor(w, d, 0) {}
};

Rgb Mix(Rgb a, Rgb b, double t) {
  return {uint8_t(a.r + (b.r - a.r) * t), uint8_t(a.g + (b.g - a.g) * t), uint8_t(a.b + (b.b - a.b) * t)};
}

// Surface z of a cell at horizontal position u (0..16).
double Surface(const Terrain& t, int c, int r, double u) {
  int h = t.height.get(c, r), s = t.slope.get(c, r);
  const int R[5] = {2, 4, 8, 16, 32};
  if (s >= 1 && s <= 5) return 2 * h + u * R[s - 1] / 16.0;
  if (s >= 6 && s <= 10) return 2 * h + R[s - 6] - u * R[s - 6] / 16.0;
  return 2 * h;
}

Truecolor Background(const AreaDesc& a, const Terrain& t, int airC0, int airR0, int airW, int airD, int airBase) {
  const int W = a.width * 16, H = 400;
  const Rgb themes[4][3] = {{{150, 190, 220}, {110, 150, 80}, {198, 160, 110}},
                            {{230, 180, 150}, {150, 120, 80}, {208, 188, 128}},
                            {{170, 170, 200}, {80, 110, 70}, {176, 150, 96}},
                            {{60, 60, 100}, {60, 80, 60}, {120, 100, 80}}};
  const Rgb* th = themes[a.theme % 4];
  Truecolor img(W, H, th[0]);
  const int D = a.depth;
  auto rowNear = [&](int r) { return 406 - (D - r - 1) * 4; };
  int horizon = rowNear(0) - 4;
  // Sky gradient, far hills and a row of houses behind the street.
  for (int y = 0; y < horizon; ++y) img.fill(0, y, W, 1, Mix(th[0], {246, 242, 230}, double(y) / horizon * 0.5));
  for (int x = 0; x < W; ++x) {
    int hill = 60 + int(25 * std::sin(x / 90.0 + a.stage) + 15 * std::sin(x / 37.0));
    img.fill(x, horizon - hill - 60, 1, hill, Mix(th[1], {88, 110, 170}, 0.5));
  }
  const int spacing = 80 + 16 * (std::max(a.stage, 0) % 3);
  for (int x = 0; x < W; x += spacing) {
    if ((x / spacing + a.stage) % 5 == 4) continue;  // a gap between the houses
    img.fill(x + 4, horizon - 70, 70, 70, {92, 58, 34});
    img.fill(x, horizon - 84, 78, 16, {68, 68, 68});
    img.fill(x + 20, horizon - 50, 30, 30, {222, 196, 150});
  }
  // The ground, far rows first; each cell's top face and the wall below its near edge.
  for (int r = 0; r < D; ++r)
    for (int c = 0; c < a.width; ++c)
      for (int u = 0; u < 16; ++u) {
        int x = c * 16 + u;
        int f = t.floor.get(c, r);
        double z = Surface(t, c, r, u + 0.5);
        int top = int(rowNear(r) - 4 - z), bottom = int(rowNear(r) - z);
        Rgb col = ((c + r) % 2) ? th[2] : Mix(th[2], {0, 0, 0}, 0.08);
        if (f >= 1 && f <= 20) col = {70, 120, 200};
        if (f == 22) col = {36, 48, 132};
        if (t.height.get(c, r) < -10) {  // a pit: dark from its far edge down
          img.fill(x, rowNear(r) - 4, 1, H, {20, 16, 12});
          continue;
        }
        if (t.height.get(c, r) > 0) col = Mix(col, {255, 255, 255}, 0.15);
        img.fill(x, top, 1, bottom - top, col);
        double zNext = r + 1 < D ? Surface(t, c, r + 1, u + 0.5) : 0;
        if (z > zNext) img.fill(x, bottom, 1, int(z - zNext), Mix(col, {0, 0, 0}, 0.35));
      }
  // The slab of the air object, drawn as a wooden bridge deck with its posts.
  if (airW > 0) {
    for (int r = airR0; r < airR0 + airD; ++r) {
      int top = int(rowNear(r) - 4 - 2 * (airBase + 2)), bottom = int(rowNear(r) - 2 * (airBase + 2));
      img.fill(airC0 * 16, top, airW * 16, bottom - top, (r % 2) ? Rgb{166, 118, 70} : Rgb{128, 84, 48});
    }
    int nearY = rowNear(airR0 + airD - 1) - 2 * (airBase + 2);
    img.fill(airC0 * 16, nearY, airW * 16, 2 * 2, {92, 58, 34});
    for (int c = airC0; c <= airC0 + airW; c += std::max(1, airW / 2)) img.fill(c * 16 - 2, nearY, 4, 2 * airBase, {92, 58, 34});
  }
  // Halve to the file size: the game doubles the picture again.
  Truecolor half(W / 2, H / 2, {0, 0, 0});
  for (int y = 0; y < H / 2; ++y)
    for (int x = 0; x < W / 2; ++x) half.at(x, y) = img.get(2 * x, 2 * y);
  return half;
}

Truecolor ObjectSheet() {
  const Rgb key{0, 200, 200}, line{34, 34, 34};
  Truecolor img(96, 64, key);
  // Tree (0,0) 32x48.
  img.fill(13, 28, 6, 20, {92, 58, 34});
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 32; ++x)
      if ((x - 16) * (x - 16) + (y - 14) * (y - 14) * 2 < 220) img.at(x, y) = (x + y) % 5 ? Rgb{62, 110, 60} : Rgb{30, 70, 40};
  // Lantern (32,0) 8x16.
  img.fill(34, 0, 4, 2, line);
  img.fill(33, 2, 6, 9, {214, 80, 60});
  img.fill(34, 4, 4, 2, {240, 200, 60});
  img.fill(35, 11, 2, 5, line);
  // Cart (48,0) 32x16.
  img.fill(48, 2, 32, 8, {166, 118, 70});
  img.fill(48, 2, 32, 1, line);
  for (int wx : {54, 73})
    for (int y = 0; y < 7; ++y)
      for (int x = 0; x < 7; ++x)
        if ((x - 3) * (x - 3) + (y - 3) * (y - 3) <= 9) img.at(wx - 3 + x, 9 + y) = {60, 40, 28};
  return img;
}

}  // namespace

std::vector<AreaDesc> World() {
  std::vector<AreaDesc> w;
  for (int s = 0; s < 10; ++s)
    for (int a = 0; a < kAreas[s]; ++a) {
      AreaDesc x;
      x.stage = s;
      x.area = a;
      x.areaCount = kAreas[s];
      x.name = kNames[s];
      x.intro = kIntros[s];
      for (int k = 0; k < 4; ++k) x.connect[k] = kConnect[s][k];
      x.theme = s % 3 == 2 ? 2 : (s == 9 ? 3 : s % 2);
      x.width = 40 + 8 * ((s + a) % 3);
      x.water = (s + a) % 2 == 0;
      x.pit = s == 0 ? a == 1 : (s + a) % 3 == 1;
      x.bridge = true;
      x.cart = (s + a) % 2 == 1 || s == 0;
      x.shopHome = s == 0 && a == 0;
      x.shop = a == 0 && (s == 1 || s == 4 || s == 8);
      x.warp = s == 0 && a == 2;
      w.push_back(x);
    }
  // The changed layout of Uenohara (stage 2): the same hill at night, its yard turned to water.
  AreaDesc night = w[size_t(std::find_if(w.begin(), w.end(), [](const AreaDesc& x) { return x.stage == 2; }) - w.begin())];
  night.variant = true;
  night.theme = 3;
  night.intro = "よるの　おかに　あやしい　かげ";
  night.water = true;
  w.push_back(night);
  for (int d = 0; d < 2; ++d) {
    AreaDesc x;
    x.stage = -1;
    x.area = d;
    x.name = d == 0 ? "かわらの　はたしあい" : "やしろの　けいだい";
    x.intro = d == 0 ? "かわらで　いざ　しょうぶ" : "しずかな　やしろで　たたかえ";
    x.width = 40;
    x.theme = d == 0 ? 0 : 2;
    x.water = d == 0;
    x.bridge = d == 1;
    x.cart = d == 0;
    w.push_back(x);
  }
  return w;
}

void WriteArea(const std::string& dir, const AreaDesc& a) {
  const int W = a.width, D = a.depth;
  Terrain t(W, D);
  // A raised yard reached by a ramp, water, a pit, and a slab above the ground. The yard, its deck
  // and the pit sit a little further right in some areas.
  const int dx = ((std::max(a.stage, 0) * 7 + a.area * 3) % 3) * 4;
  t.height.box(10 + dx, 1, 14 + dx, 5, 8);
  t.slope.box(9 + dx, 1, 9 + dx, 5, 4);  // rises 16 units (8 levels) toward +x onto the yard
  t.height.box(9 + dx, 1, 9 + dx, 5, 0);
  if (a.water) {
    t.floor.box(18, 14, 24, 23, 2);
    t.floor.box(20, 17, 22, 23, 22);
  }
  // The slab continues the yard at its level (base 6, two levels thick) over a pit or the street.
  int pitC0 = 15 + dx, pitC1 = 19 + dx;
  if (a.pit) t.height.box(pitC0, 1, pitC1, 5, -64);
  int airC0 = 0, airR0 = 0, airW = 0, airD = 0, airBase = 6;
  if (a.bridge) {
    airC0 = 15 + dx;
    airR0 = 2;
    airW = 5;
    airD = 3;
  }
  std::string s;
  s += "Stage area written by the generator.\n";
  if (a.stage >= 0 && a.area == 0)
    Section(s, "CONNECT", Row("connect", {a.connect[0], a.connect[1], a.connect[2], a.connect[3]}, false));
  Section(s, "COUNTRYNAME", "name," + a.name + ",\n");
  Section(s, "INTRODUCE", "intro," + a.intro + ",\n");
  // Field: weapon pool set, field type (font and gauge colour), boss area, passers-by.
  bool bossArea = a.stage >= 0 && a.area == a.areaCount - 1 && a.areaCount > 1;
  Section(s, "FIELDTYPE", Row("field", {a.stage >= 0 ? a.stage % 2 : 0, a.stage >= 0 ? a.stage : 0, bossArea ? 1 : 0, a.stage >= 0 ? 1 : 0}));
  Section(s, "OUTSIDELEFT", Row("left", {0}));
  Section(s, "ANITYPE", Row("background", {-1}));
  auto grid = [&](const char* name, const Grid& g) {
    std::string rows;
    for (int r = 0; r < g.d; ++r) {
      std::vector<int> v(g.v.begin() + r * g.w, g.v.begin() + (r + 1) * g.w);
      rows += Row("r" + std::to_string(r), v);
    }
    Section(s, name, rows);
  };
  grid("HEIGHT", t.height);
  grid("SLOPE", t.slope);
  grid("FLOOR", t.floor);
  if (airW > 0) {
    Section(s, "AIROBJECTCOORDINATE", Row("bridge", {airC0, airR0, airBase}));
    Grid ah(airW, airD, 2), as(airW, airD, 0), af(airW, airD, 0);
    grid("AIROBJECTHEIGHT", ah);
    grid("AIROBJECTSLOPE", as);
    grid("AIROBJECTFLOOR", af);
  }
  // Scenery: a tree in the back and a solid stone lantern.
  Section(s, "OBJECTDATA", Row("tree", {0, 0, 32, 48, 0, 3, 0, 0, 2, 1, 24}) + Row("lantern", {32, 0, 8, 16, 1, 27, 9, 0, 1, 1, 8}));
  // Exits: the left and right edges lead to the neighbouring areas.
  std::string exits;
  if (a.stage >= 0) {
    // Depth-edge zones are also entered sideways: walking into the screen edge leaves the area.
    if (a.area > 0) exits += Row("left", {0, 0, 0, 1, D - 1, 40, a.stage, a.area - 1, 2, 1});
    if (a.area + 1 < a.areaCount) exits += Row("right", {W - 2, 0, 0, W - 1, D - 1, 40, a.stage, a.area + 1, 1, 1});
  }
  Section(s, "AREACHANGE", exits);
  // Stand points: 0 the start, 1 entering from the left, 2 entering from the right.
  Section(s, "STANDPOINT", Row("start", {4, 10, 0, 4, 14, 0, 3, 18, 0, 3, 7, 0}) + Row("fromLeft", {4, 10, 0, 4, 14, 0, 3, 18, 0, 3, 7, 0}) +
                               Row("fromRight", {W - 5, 10, 0, W - 5, 14, 0, W - 4, 18, 0, W - 4, 7, 0}));
  Section(s, "BOSSPOINT", Row("boss", {W - 8, 12, 0, W - 7, 9, 0, W - 7, 15, 0, W - 6, 12, 0}));
  Section(s, "WEAPONTYPE", Row("w0", {0}) + Row("w1", {1}) + Row("w2", {2}));
  Section(s, "WEAPONPOINT", Row("w0", {6, 16, 0}) + Row("w1", {16, 11, 0}) + Row("w2", {12 + dx, 3, 8}));
  Section(s, "FOLLOWERAREA", Row("all", {0, 0, 0, W - 1, D - 1}));
  Section(s, "DELETEAREA", a.pit ? Row("pit", {pitC0, 1, -64, pitC1, 5, -20}) : std::string());
  std::string shops;
  if (a.shopHome) shops += Row("home", {20, 0, 0, 23, 1, 20, 0, 0, 1});
  if (a.shop) shops += Row("shop", {20, 0, 0, 23, 1, 20, 1, a.stage, 1});
  Section(s, "SHOP", shops);
  Section(s, "WARP", a.warp ? Row("warp", {36, 16, 0, 37, 17, 8, 0, 4, 14, 0}) : std::string());
  Section(s, "DUELSTANDPOINT", Row("duel", {8, 8, 0, W - 9, 8, 0, 8, 16, 0, W - 9, 16, 0, 12, 12, 0, W - 13, 12, 0, 26, 7, 0, W - 17, 11, 0}));
  if (a.cart) {
    // A cart rolls back and forth along the near street, timer 0 of 240 frames.
    Section(s, "TIME", "t0,240,0,1,\n");
    Section(s, "MOVEGRAPHIC", Row("cart", {48, 0, 32, 16, 0, 0, 0}));
    Section(s, "MOVESOUND", "rumble,Sounds/weapon05.wav,\n");
    Section(s, "MOVEOBJECT", Row("cart", {1, 0, 4, D - 2, 0, 2, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0}));
    Section(s, "MOVE", "go,0,0,0,0,100,0,0,0,0,0,0,\n" "back,0,120,0,0,-100,0,0,0,0,0,0,\n" "rumble,0,1,0,2,0,0,0,0,0,0,0,\n" "reset,0,239,0,3,0,0,0,0,0,0,0,\n");
  }
  std::string base = a.stage >= 0 ? "Stage" + std::to_string(a.stage) + "-" + std::to_string(a.area) + (a.variant ? "s" : "")
                                  : "DuelStage" + std::to_string(a.area);
  std::string path = dir + "/Stages/" + base;
  MakeParentDirs(path + ".txt");
  WriteText(path + ".txt", GameText(s, base));
  WriteBmp24(path + ".bmp", Background(a, t, airC0, airR0, airW, airD, airBase));
  WriteBmp24(path + "_Object.bmp", ObjectSheet());
}

}  // namespace gen
