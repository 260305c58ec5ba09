// The stage text of one area: its sections written from the area's terrain and description.
#include <algorithm>
#include <cstdio>

#include "common/text.h"
#include "gen_stages/picture.h"

namespace gen {

namespace {

std::string Hex(int v) {
  char b[16];
  if (v < 0)
    std::snprintf(b, sizeof b, "-%X", -v);
  else
    std::snprintf(b, sizeof b, "%X", v);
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

void GridSection(std::string& out, const char* name, const Grid& g) {
  std::string rows;
  for (int r = 0; r < g.d; ++r)
    rows += Row("r" + std::to_string(r), std::vector<int>(g.v.begin() + r * g.w, g.v.begin() + (r + 1) * g.w));
  Section(out, name, rows);
}

// OBJECTDATA row of a scenery object: its cell by draw type, its cell of the map and its box.
std::string PropRow(const Prop& p) {
  struct Look {
    const char* label;
    Cell cell;
    int sx, sy, sz;
  };
  static const Look looks[8] = {{"tree", kTree, 2, 1, 24},    {"lantern", kLantern, 1, 1, 8},
                                {"castle", kCastle, 1, 1, 8}, {"post", {0, 0, 0, 0}, 1, 2, 24},
                                {"reeds", kReeds, 1, 1, 8},   {"wheel", kWheel, 1, 2, 24},
                                {"banner", kFlag, 1, 1, 24},  {"stonelamp", kBrazier, 1, 1, 8}};
  const Look& l = looks[p.drawType & 7];
  return Row(l.label, {l.cell.x, l.cell.y, l.cell.w, l.cell.h, p.drawType, p.col, p.row, 0, l.sx, l.sy, l.sz});
}

// MOVEGRAPHIC rows: 0 the cart, then the picture of each mover kind 2-5 at row kind - 1.
const Cell kMoverCells[5] = {kCart, kFire, kWhirl, kGate, kTrap};
const char* const kMoverNames[5] = {"cart", "fire", "whirl", "gate", "trap"};
const int kMoverSize[5][3] = {{2, 1, 8}, {1, 2, 8}, {2, 2, 2}, {2, 2, 32}, {2, 1, 4}};

void MoverSections(std::string& s, const AreaDesc& a) {
  std::string graphics, objects;
  for (int k = 0; k < 5; ++k)
    graphics += Row(kMoverNames[k], {kMoverCells[k].x, kMoverCells[k].y, kMoverCells[k].w, kMoverCells[k].h, 0, 0, 0});
  // The cart comes first, so the move script's target 0 is always the cart.
  if (a.cart) objects += Row("cart", {1, 0, 4, LastOpenRow(a), 0, 2, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0});
  for (const Mover& m : a.movers) {
    int g = m.kind - 1;
    std::vector<int> v{m.kind, g, m.col, m.row, 0, kMoverSize[g][0], kMoverSize[g][1], kMoverSize[g][2]};
    v.insert(v.end(), m.data, m.data + 8);
    objects += Row(kMoverNames[g], v);
  }
  if (objects.empty()) return;
  Section(s, "MOVEGRAPHIC", graphics);
  if (a.cart) {
    // A cart rolls back and forth along the near street, timer 0 of 240 frames.
    Section(s, "TIME", "t0,240,0,1,\n");
    Section(s, "MOVESOUND", "rumble,Sounds/weapon05.wav,\n");
  }
  Section(s, "MOVEOBJECT", objects);
  if (a.cart)
    Section(s, "MOVE",
            "go,0,0,0,0,100,0,0,0,0,0,0,\n"
            "back,0,120,0,0,-100,0,0,0,0,0,0,\n"
            "rumble,0,1,0,2,0,0,0,0,0,0,0,\n"
            "reset,0,239,0,3,0,0,0,0,0,0,0,\n");
}

// The eight versus stand points on level ground: the even slots on the left, the odd ones
// on the right (the fifth clear of the patch of ground at columns 26-31).
bool SafeStand(const Terrain& t, int c, int r) {
  if (c < 0 || c >= t.floor.w || r < 0 || r >= t.floor.d) return false;
  const int f = t.floor.get(c, r);
  return t.slope.get(c, r) == 0 && f != 22 && (f < 25 || f > 33);
}

// Every fighter on a column of its own, about three apart so that no body hides another,
// moved along its row to the nearest level, harmless cell on its own side of the area.
std::vector<int> DuelPoints(const AreaDesc& a, const Terrain& t) {
  const int W = a.width;
  const std::vector<int> wanted =
      a.sampler ? std::vector<int>{4, 9, W - 4, 9, 7, 14, W - 7, 14, 10, 12, W - 10, 12, 13, 16, W - 13, 16}
                : std::vector<int>{7, 8, W - 8, 8, 10, 16, W - 11, 16, 13, 12, W - 14, 12, 4, 12, W - 5, 12};
  std::vector<int> points, columns;
  for (int k = 0; k < 8; ++k) {
    const int c0 = wanted[2 * k], r = wanted[2 * k + 1];
    const bool left = k % 2 == 0;
    int best = c0;
    for (int d = 0; d <= 3 * W; ++d) {
      const int c = c0 + (d % 2 == 0 ? d / 2 : -(d / 2 + 1));
      const bool ownSide = left ? c < W / 2 : c >= W / 2;
      if (ownSide && SafeStand(t, c, r) && std::find(columns.begin(), columns.end(), c) == columns.end()) {
        best = c;
        break;
      }
    }
    columns.push_back(best);
    points.insert(points.end(), {best, r, 0});
  }
  return points;
}

// The fall-out box of the pit: it reaches two columns past the pit's walls, so that a fighter
// standing on the pit floor against a wall still lies wholly inside it, while the rim stays
// above it.
std::vector<int> PitBox(const Terrain& t) { return {t.pitC0 - 2, 1, -64, t.pitC1 + 2, 5, -20}; }

std::string AreaText(const AreaDesc& a, const Terrain& t) {
  const int W = a.width, D = a.depth, last = LastOpenRow(a);
  std::string s;
  s += "Stage area written by the generator.\n";
  if (a.stage >= 0 && a.area == 0)
    Section(s, "CONNECT", Row("connect", {a.connect[0], a.connect[1], a.connect[2], a.connect[3]}, false));
  Section(s, "COUNTRYNAME", "name," + a.name + ",\n");
  Section(s, "INTRODUCE", "intro," + a.intro + ",\n");
  // Field: weapon pool set, field type (font and gauge colour), boss area, passers-by.
  bool bossArea = a.stage >= 0 && a.area == a.areaCount - 1 && a.areaCount > 1;
  Section(s, "FIELDTYPE",
          Row("field",
              {a.stage >= 0 ? a.stage % 2 : 0, a.stage >= 0 ? a.stage : 0, bossArea ? 1 : 0, a.stage >= 0 ? 1 : 0}));
  Section(s, "OUTSIDELEFT", Row("left", {0}));
  Section(s, "ANITYPE", Row("background", {a.aniType}));
  GridSection(s, "HEIGHT", t.height);
  GridSection(s, "SLOPE", t.slope);
  GridSection(s, "FLOOR", t.floor);
  if (!t.air.empty()) {
    std::string coords;
    for (const AirSlab& slab : t.air)
      coords += Row(slab.base > 20 ? "roof" : "bridge", {slab.col, slab.row, slab.base});
    Section(s, "AIROBJECTCOORDINATE", coords);
    // One block of each kind per air object, in the order of their coordinates.
    for (const AirSlab& slab : t.air) GridSection(s, "AIROBJECTHEIGHT", slab.height);
    for (const AirSlab& slab : t.air) GridSection(s, "AIROBJECTSLOPE", slab.slope);
    for (const AirSlab& slab : t.air) GridSection(s, "AIROBJECTFLOOR", slab.floor);
  }
  // Scenery: a tree in the back, a solid stone lantern, then the area's own pieces.
  std::string props = PropRow({0, 3, 0}) + PropRow({1, 27, 9});
  for (const Prop& p : a.props) props += PropRow(p);
  Section(s, "OBJECTDATA", props);
  // Exits: the left and right edges lead to the neighbouring areas; the outer edges of a stage
  // follow the road, the first area's left edge back to the stage before it, the last area's
  // right edge on to the next one. Depth-edge zones are also entered sideways: walking into
  // the screen edge leaves the area.
  std::string exits;
  if (a.stage >= 0) {
    if (a.area > 0)
      exits += Row("left", {0, 0, 0, 1, D - 1, 40, a.stage, a.area - 1, 2, 1});
    else if (a.roadBack >= 0)
      exits += Row("left", {0, 0, 0, 1, D - 1, 40, a.roadBack, a.roadBackArea, 2, 1});
    if (a.area + 1 < a.areaCount)
      exits += Row("right", {W - 2, 0, 0, W - 1, D - 1, 40, a.stage, a.area + 1, 1, 1});
    else if (a.roadOn >= 0)
      exits += Row("right", {W - 2, 0, 0, W - 1, D - 1, 40, a.roadOn, 0, 1, 1});
    // A fighter who falls into the pit climbs out at the area's start: its exit box is the
    // fall-out box.
    if (a.pit) {
      std::vector<int> fall = PitBox(t);
      fall.insert(fall.end(), {a.stage, a.area, 0, 0});
      exits += Row("pit", fall);
    }
  }
  Section(s, "AREACHANGE", exits);
  // Stand points: 0 the start, 1 entering from the left, 2 entering from the right; the party
  // members apart from each other and clear of the follower areas below, so that nobody is
  // put down on a party member (the passers-by of an area's first frame among them).
  const std::vector<int> fromLeft{7, 10, 0, 10, 14, 0, 6, last, 0, 9, 7, 0};
  const std::vector<int> fromRight{W - 10, 10, 0, W - 13, 12, 0, W - 11, last, 0, W - 15, 7, 0};
  Section(s, "STANDPOINT", Row("start", fromLeft) + Row("fromLeft", fromLeft) + Row("fromRight", fromRight));
  Section(s, "BOSSPOINT", Row("boss", {W - 8, 12, 0, W - 7, 9, 0, W - 7, 15, 0, W - 6, 12, 0}));
  Section(s, "WEAPONTYPE", Row("w0", {0}) + Row("w1", {1}) + Row("w2", {2}));
  Section(s, "WEAPONPOINT", Row("w0", {6, 16, 0}) + Row("w1", {16, 11, 0}) + Row("w2", {12 + YardShift(a), 3, 8}));
  // Newcomers enter at either end of a story area, off the screen where the area is wider
  // than it; the versus stages use the whole ground. Either way only on ground the fighters
  // can reach from where they stand: the boxes are cut around pits and walls.
  const std::vector<int> duelPoints = DuelPoints(a, t);
  std::vector<CellBox> starts;
  for (const std::vector<int>* points : {&fromLeft, &fromRight, &duelPoints})
    for (size_t k = 0; k + 1 < points->size(); k += 3)
      starts.push_back({(*points)[k], (*points)[k + 1], (*points)[k], (*points)[k + 1]});
  const std::vector<bool> reach = ReachableGround(t, starts);
  const std::vector<CellBox> wanted = a.stage >= 0 ? std::vector<CellBox>{{2, 6, 7, last}, {W - 8, 6, W - 3, last}}
                                                   : std::vector<CellBox>{{0, 0, W - 1, last}};
  std::string followers;
  for (const CellBox& want : wanted)
    for (const CellBox& b : ReachableBoxes(t, reach, want)) followers += Row("ground", {b.c0, b.r0, 0, b.c1, b.r1});
  Section(s, "FOLLOWERAREA", followers);
  Section(s, "DELETEAREA", a.pit ? Row("pit", PitBox(t)) : std::string());
  // A doorway in the back wall, entered by walking into it (a box zone); the party comes out
  // in front of it, on the open street, each member on a spot of its own two columns apart:
  // the first before the door, the second right of it, the others to its left, so that the
  // spots keep clear of the follower area on the right of a narrow area.
  std::string shops;
  for (const Entrance& e : a.entrances) {
    const int c = e.col;
    shops += Row("shop" + std::to_string(e.facility),
                 {c, 0, 0, c + 3, 1, 20, e.facility, e.variant, 0, c, 10, 0, c + 2, 10, 0, c - 2, 10, 0, c - 4, 10, 0});
  }
  Section(s, "SHOP", shops);
  Section(s, "WARP", a.warp ? Row("warp", {36, last - 1, 0, 37, last, 8, 0, 4, 14, 0}) : std::string());
  Section(s, "DUELSTANDPOINT", Row("duel", duelPoints));
  MoverSections(s, a);
  return s;
}

}  // namespace

void WriteArea(const std::string& dir, const AreaDesc& a) {
  Terrain t = BuildTerrain(a);
  std::string base = a.stage >= 0
                         ? "Stage" + std::to_string(a.stage) + "-" + std::to_string(a.area) + (a.variant ? "s" : "")
                         : "DuelStage" + std::to_string(a.area);
  std::string path = dir + "/Stages/" + base;
  MakeParentDirs(path + ".txt");
  WriteText(path + ".txt", GameText(AreaText(a, t), base));
  WriteBmp24(path + ".bmp", BackgroundPicture(a, t));
  WriteBmp24(path + "_Object.bmp", ObjectSheet());
}

}  // namespace gen
