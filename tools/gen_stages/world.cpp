#include "gen_stages/world.h"

#include <algorithm>
#include <iterator>

#include "common/map_graph.h"

namespace gen {

namespace {

// The versus stage page lists every area by its name (a story area's with its number after it)
// in a column of nine glyphs: a name takes at most eight, so that a glyph's room stays
// between it and its introduction.
const char* const kNames[10] = {"えどばし",   "あさくさ",   "うえの",   "おうじ",   "かんだ",
                                "にほんばし", "いけぶくろ", "いたばし", "しながわ", "しんじゅく"};
const char* const kIntros[10] = {"まちの　まんなかの　にぎやかな　はし",
                                 "おてらと　みせの　ならぶ　まち",
                                 "さくらの　きれいな　おかの　うえ",
                                 "たきの　ある　いなかみち",
                                 "ものしりの　あつまる　まち",
                                 "あきんどの　いきかう　おおどおり",
                                 "ふるい　やしろの　ある　もり",
                                 "なかせんどうの　しゅくばまち",
                                 "うみの　みえる　みなと",
                                 "おにびしいっかの　ねじろ"};
const int kAreas[10] = {3, 2, 1, 2, 1, 1, 2, 1, 1, 1};
// The road the party walks from the first town, each step along a road of the map: the last
// area of a stage leads on to the next stage's first area, and back.
const int kRoad[8] = {0, 1, 4, 6, 7, 9, 5, 8};
// What each stage adds to the common layout: its background layer, the current of its
// water, the piece of ground in its patch, and its roof.
const int kAniType[10] = {-1, -5, -2, -3, -1, -6, -4, -1, -3, -6};
const int kCurrent[10] = {6, 2, 14, 10, 18, 2, 7, 2, 9, 2};
const Patch kPatch[10] = {Patch::None, Patch::DepthHill, Patch::Snow, Patch::Ice,  Patch::Conveyors,
                          Patch::Sand, Patch::DepthHill, Patch::None, Patch::Sand, Patch::Hazards};

// The town buildings by area: the home, an udon shop with something to take along and the
// gambling house in the first area, the arena next door, the rest along the road.
std::vector<Entrance> EntrancesOf(int s, int a) {
  if (s == 0 && a == 0) return {{0, 0, 20}, {1, 3, 28}, {9, 0, 34}};
  if (s == 0 && a == 1) return {{11, 0, 28}, {6, 0, 34}};
  if (a != 0) return {};
  if (s == 1) return {{2, 0, 28}, {7, 0, 34}};
  if (s == 3) return {{10, 0, 28}};
  if (s == 4) return {{3, 4, 28}, {4, 1, 34}};
  if (s == 8) return {{5, 3, 28}, {8, 2, 34}};
  return {};
}

// Scenery and moving objects of stage s in an area of width W.
void AddPieces(AreaDesc& x, int s, int W) {
  if (s == 1) x.props.push_back({2, 1, 0});
  if (s == 3 || s == 8) {
    x.props.push_back({4, 17, 13});
    x.props.push_back({5, 25, 13});
  }
  if (s == 4) x.props.push_back({6, 6, 7});
  if (s == 5) x.props.push_back({3, 2, 2});
  if (s == 9) x.props.push_back({7, 8, 8});
  if (s == 6) x.movers.push_back({2, 22, 9, {}});
  if (s == 8 && x.water) x.movers.push_back({3, 21, 15, {1, W - 6, 12, 0, 0, 0, 0, 0}});
  if (s == 3) x.movers.push_back({4, 30, 6, {1, 4, 10, 0, 0, W - 6, 16, 0}});
  if (s == 7 || s == 9) x.movers.push_back({5, 22, 11, {}});
}

// The versus stage that holds every floor type, slope, layer, scenery type and object kind.
AreaDesc Sampler() {
  AreaDesc x;
  x.stage = -1;
  x.area = 2;
  x.name = "よろずの　しれん";
  x.intro = "あらゆる　しかけで　ちからを　ためせ";
  x.width = 64;
  x.theme = 1;
  x.sampler = x.water = x.pit = x.bridge = x.cart = x.awning = true;
  x.aniType = -5;
  x.props = {{2, 1, 0}, {3, 57, 2}, {4, 17, 15}, {5, 34, 16}, {6, 56, 4}, {7, 48, 4}};
  x.movers = {{2, 46, 7, {}},
              {3, 28, 15, {0, 60, 12, 0, 0, 0, 0, 0}},
              {4, 60, 3, {1, 4, 10, 0, 0, 20, 10, 0}},
              {5, 20, 12, {}}};
  return x;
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
      for (int k = 0; k < 4; ++k) x.connect[k] = kStageConnect[s][k];
      x.theme = s % 3 == 2 ? 2 : (s == 9 ? 3 : s % 2);
      // The home area is as wide as the opening and the ending show it (896 pixels).
      x.width = s == 0 && a == 0 ? 56 : 40 + 8 * ((s + a) % 3);
      x.water = (s + a) % 2 == 0;
      x.pit = s == 0 ? a == 1 : (s + a) % 3 == 1;
      x.bridge = true;
      x.canal = s == 0;
      x.cart = (s + a) % 2 == 1 || s == 0;
      x.entrances = EntrancesOf(s, a);
      const int* road = std::find(std::begin(kRoad), std::end(kRoad), s);
      if (road != std::end(kRoad) && road != std::begin(kRoad)) {
        x.roadBack = road[-1];
        x.roadBackArea = kAreas[road[-1]] - 1;
      }
      if (road != std::end(kRoad) && road + 1 != std::end(kRoad)) x.roadOn = road[1];
      x.warp = s == 0 && a == 2;
      x.aniType = kAniType[s];
      x.currentFloor = kCurrent[s];
      // A hill fills most of the ground's depth: not in an area whose doors let the party out
      // onto the street in front of them.
      x.patch = kPatch[s] == Patch::DepthHill && !x.entrances.empty() ? Patch::None : kPatch[s];
      x.awning = s == 7 || s == 9;
      AddPieces(x, s, x.width);
      w.push_back(x);
    }
  // The changed layout of Uenohara (stage 2): the same hill at night, its yard turned to water.
  AreaDesc night =
      w[size_t(std::find_if(w.begin(), w.end(), [](const AreaDesc& x) { return x.stage == 2; }) - w.begin())];
  night.variant = true;
  night.theme = 3;
  night.intro = "よるの　おかに　あやしい　かげ";
  night.water = true;
  night.aniType = -4;
  w.push_back(night);
  for (int d = 0; d < 2; ++d) {
    AreaDesc x;
    x.stage = -1;
    x.area = d;
    x.name = d == 0 ? "かわらの　しあい" : "やしろの　にわ";
    x.intro = d == 0 ? "かわらで　いざ　しょうぶ" : "しずかな　やしろで　たたかえ";
    x.width = 40;
    x.theme = d == 0 ? 0 : 2;
    x.water = d == 0;
    x.bridge = d == 1;
    x.cart = d == 0;
    x.aniType = d == 0 ? -3 : -1;
    x.currentFloor = d == 0 ? 6 : 2;
    w.push_back(x);
  }
  w.push_back(Sampler());
  return w;
}

}  // namespace gen
