// What the stage files give the terrain, hazards and scenery at run time, read through the
// game's own stage loader: rows that point into other tables, cells inside the pictures,
// terrain values the game knows, and the versus stage that carries every feature.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/data_files.h"
#include "platform/gdi_objects.h"
#include "stage/stage.h"

using namespace datatest;

namespace {

struct Area {
  std::string base;
  std::unique_ptr<Stage> stage;
};

// Every story area (with the changed layouts) and every versus stage of the data set.
std::vector<Area> AllAreas() {
  std::vector<Area> out;
  auto add = [&](int no, int sub, bool duel, bool s) {
    std::string name = StageFileName(no, sub, duel, s);
    if (!Exists(name)) return false;
    out.push_back({name.substr(7, name.size() - 11), std::make_unique<Stage>(no, sub, duel, s)});
    return true;
  };
  for (int no = 0; Exists(StageFileName(no, 0, false, false)); ++no)
    for (int sub = 0; add(no, sub, false, false); ++sub) add(no, sub, false, true);
  for (int no = 0; add(no, 0, true, false); ++no) {
  }
  return out;
}

const std::vector<Area>& Areas() {
  static const std::vector<Area> areas = AllAreas();
  return areas;
}

bool InGrid(const Stage& st, int col, int row) {
  return col >= 0 && col < st.mapWidth && row >= 0 && row < st.mapDepth;
}

// Floor types of the main grid and of every air object.
std::set<int> Floors(const Stage& st, bool air) {
  std::set<int> out;
  if (!air) out.insert(st.floorMap.Cells().begin(), st.floorMap.Cells().end());
  for (const Grid16& g : st.airObjectFloorMaps)
    if (air) out.insert(g.Cells().begin(), g.Cells().end());
  return out;
}

// Whether a cell of a picture holds any pixel but the transparent key colour.
bool Painted(const GdiBitmap& b, int x, int y, int w, int h) {
  for (int r = y; r < y + h && r < b.height; ++r)
    for (int c = x; c < x + w && c < b.width; ++c)
      if ((reinterpret_cast<const std::uint32_t*>(b.row(r))[c] & 0xFFFFFF) != 0x00C8C8) return true;
  return false;
}

}  // namespace

TEST(DataStages, EveryAreaLoadsWithItsPictures) {
  ASSERT_GE(Areas().size(), 15u);
  for (const Area& a : Areas()) {
    const Stage& st = *a.stage;
    EXPECT_EQ(st.loadError, 0) << a.base;
    EXPECT_TRUE(st.aniType >= -6 && st.aniType <= -1) << a.base;
    Bmp back = ParseBmp(ReadAll("Stages/" + a.base + ".bmp"));
    ASSERT_TRUE(back.ok) << a.base;
    // An animated layer stacks its three frames; the game doubles the picture to 400 a frame.
    EXPECT_EQ(back.height, st.aniType == -1 ? 200 : 600) << a.base;
  }
}

TEST(DataStages, RowsPointIntoTheirTables) {
  for (const Area& a : Areas()) {
    const Stage& st = *a.stage;
    const int objects = int(st.moveObjectKind.size());
    for (size_t i = 0; i < st.moveTimer.size(); ++i) {
      EXPECT_LT(st.moveTimer[i], int(st.timerPeriod.size())) << a.base << " MOVE " << i;
      if (st.moveAction[i] <= MoveActionReset) {
        EXPECT_LT(st.moveTarget[i], objects) << a.base << " MOVE " << i;
      }
      if (st.moveAction[i] == MoveActionSound) {
        EXPECT_LT(st.moveParams[0][i], int(st.ownSounds.size())) << a.base;
      }
    }
    for (int k = 0; k < objects; ++k) {
      const auto& extra = st.moveObjectExtra[size_t(k)];
      EXPECT_LE(st.moveObjectKind[size_t(k)], 5) << a.base;
      EXPECT_LT(st.moveObjectGraphic[size_t(k)], int(st.moveGraphicSrcX.size())) << a.base;
      // A sender's destinations (column, row) are cells of the stage.
      int kind = st.moveObjectKind[size_t(k)];
      if (kind == 3 || kind == 4) {
        EXPECT_TRUE(InGrid(st, extra[1], extra[2])) << a.base << " object " << k;
      }
      if (kind == 4) {
        EXPECT_TRUE(InGrid(st, extra[5], extra[6])) << a.base << " object " << k;
      }
    }
    for (size_t i = 0; i < st.objectDrawType.size(); ++i)
      EXPECT_TRUE(st.objectDrawType[i] >= 0 && st.objectDrawType[i] <= 7) << a.base << " OBJECTDATA " << i;
  }
}

TEST(DataStages, ObjectCellsLieInTheObjectPicture) {
  for (const Area& a : Areas()) {
    const Stage& st = *a.stage;
    Bmp sheet = ParseBmp(ReadAll("Stages/" + a.base + "_Object.bmp"));
    ASSERT_TRUE(sheet.ok) << a.base;
    auto inside = [&](int x, int y, int w, int h, int frames) {
      return x >= 0 && y >= 0 && w >= 0 && h >= 0 && x + w * frames <= sheet.width && y + h <= sheet.height;
    };
    // Scenery of types 4 to 7 has three frames side by side; a trap five.
    for (size_t i = 0; i < st.objectDrawType.size(); ++i) {
      int frames = st.objectDrawType[i] >= 4 ? 3 : 1;
      EXPECT_TRUE(inside(st.objectSrcX[i], st.objectSrcY[i], st.objectSrcWidth[i], st.objectSrcHeight[i], frames))
          << a.base << " OBJECTDATA " << i;
    }
    for (size_t k = 0; k < st.moveObjectKind.size(); ++k) {
      int g = st.moveObjectGraphic[k];
      if (g < 0 || g >= int(st.moveGraphicSrcX.size())) continue;
      size_t r = size_t(g);
      int frames = st.moveObjectKind[k] == 5 ? 5 : 1;
      EXPECT_TRUE(
          inside(st.moveGraphicSrcX[r], st.moveGraphicSrcY[r], st.moveGraphicWidth[r], st.moveGraphicHeight[r], frames))
          << a.base << " MOVEOBJECT " << k;
    }
  }
}

TEST(DataStages, EveryFrameAnObjectShowsIsPainted) {
  for (const Area& a : Areas()) {
    const Stage& st = *a.stage;
    HANDLE loaded =
        LoadImageA(nullptr, GamePath("Stages/" + a.base + "_Object.bmp").c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE);
    ASSERT_NE(loaded, nullptr) << a.base;
    const GdiBitmap& sheet = *static_cast<GdiBitmap*>(loaded);
    for (size_t i = 0; i < st.objectDrawType.size(); ++i) {
      int type = st.objectDrawType[i], frames = type >= 4 ? 3 : 1;
      if (type == 3) continue;  // never drawn
      for (int f = 0; f < frames; ++f)
        EXPECT_TRUE(Painted(sheet, st.objectSrcX[i] + f * st.objectSrcWidth[i], st.objectSrcY[i], st.objectSrcWidth[i],
                            st.objectSrcHeight[i]))
            << a.base << " OBJECTDATA " << i << " frame " << f;
    }
    for (size_t k = 0; k < st.moveObjectKind.size(); ++k) {
      size_t r = size_t(st.moveObjectGraphic[k]);
      int frames = st.moveObjectKind[k] == 5 ? 5 : 1;
      for (int f = 0; f < frames && r < st.moveGraphicSrcX.size(); ++f)
        EXPECT_TRUE(Painted(sheet, st.moveGraphicSrcX[r] + f * st.moveGraphicWidth[r], st.moveGraphicSrcY[r],
                            st.moveGraphicWidth[r], st.moveGraphicHeight[r]))
            << a.base << " MOVEOBJECT " << k << " frame " << f;
    }
    DeleteObject(static_cast<HGDIOBJ>(static_cast<GdiBitmap*>(loaded)));
  }
}

TEST(DataStages, TerrainHoldsOnlyKnownValuesAndFightersStartOnSafeGround) {
  for (const Area& a : Areas()) {
    const Stage& st = *a.stage;
    for (int s : st.slopeMap.Cells()) EXPECT_TRUE(s >= 0 && s <= 18) << a.base;
    for (int f : Floors(st, false)) EXPECT_TRUE(f >= 0 && f <= 34) << a.base << " floor " << f;
    for (int f : Floors(st, true)) EXPECT_TRUE(f == 0 || f == 35 || f == 36) << a.base << " air floor " << f;
    // Versus fighters start inside the stage on level ground that neither hurts nor drowns them.
    if (a.base.rfind("Duel", 0) != 0) continue;
    for (size_t k = 0; k < st.duelStandPointCol.size(); ++k) {
      int c = st.duelStandPointCol[k], r = st.duelStandPointRow[k];
      ASSERT_TRUE(InGrid(st, c, r)) << a.base << " point " << k;
      int f = st.floorMap[size_t(r)][size_t(c)];
      EXPECT_TRUE(f != 22 && (f < 25 || f > 33)) << a.base << " point " << k;
      EXPECT_EQ(st.slopeMap[size_t(r)][size_t(c)], 0) << a.base << " point " << k;
    }
  }
}

TEST(DataStages, OneVersusStageSamplesEveryFeatureAndTheLayersAreAllUsed) {
  const Stage* sampler = nullptr;
  std::set<int> layers;
  for (const Area& a : Areas()) {
    layers.insert(a.stage->aniType);
    if (a.base == "DuelStage2") sampler = a.stage.get();
  }
  EXPECT_EQ(layers, (std::set<int>{-6, -5, -4, -3, -2, -1}));
  ASSERT_NE(sampler, nullptr);
  std::set<int> floors = Floors(*sampler, false), air = Floors(*sampler, true), slopes, kinds, drawTypes;
  slopes.insert(sampler->slopeMap.Cells().begin(), sampler->slopeMap.Cells().end());
  kinds.insert(sampler->moveObjectKind.begin(), sampler->moveObjectKind.end());
  drawTypes.insert(sampler->objectDrawType.begin(), sampler->objectDrawType.end());
  for (int f = 5; f <= 33; ++f) EXPECT_TRUE(floors.count(f)) << "floor " << f;
  for (int f : {35, 36}) EXPECT_TRUE(air.count(f)) << "underside " << f;
  for (int s = 11; s <= 18; ++s) EXPECT_TRUE(slopes.count(s)) << "slope " << s;
  for (int k = 1; k <= 5; ++k) EXPECT_TRUE(kinds.count(k)) << "kind " << k;
  for (int t = 0; t <= 7; ++t) EXPECT_TRUE(drawTypes.count(t)) << "draw type " << t;
}

namespace {

// The spots where the party members are put down together, one per slot: every row of stand
// points, and the return points of every building's door.
std::vector<std::pair<std::string, std::vector<std::pair<int, int>>>> PartySpots(const Stage& st) {
  std::vector<std::pair<std::string, std::vector<std::pair<int, int>>>> out;
  auto add = [&](const std::string& what, auto cols, auto rows) {
    std::vector<std::pair<int, int>> spots;
    for (size_t i = 0; i < cols.size() && i < rows.size(); ++i) spots.emplace_back(cols[i], rows[i]);
    out.emplace_back(what, spots);
  };
  for (size_t row = 0; row < st.standPointCol.size(); ++row)
    add("stand points " + std::to_string(row), st.standPointCol[row], st.standPointRow[row]);
  for (size_t row = 0; row < st.shopPointCol.size(); ++row)
    add("return points of door " + std::to_string(row), st.shopPointCol[row], st.shopPointRow[row]);
  return out;
}

}  // namespace

// The play band ends at y 399, the message band lies below it. Whatever rests on the ground is
// drawn down to where it lies, and a spear lying toward the viewer 22 pixels further (its
// picture is 44 pixels high, centred there): in every area, story or versus, a row whose near
// edge (y = 410 - (depth - row) x 4) lies within that reach of the band is closed to
// everybody, passers-by included, and no air object stands over it.
TEST(DataStages, NothingRestsWithinReachOfTheMessageBand) {
  constexpr int kBandTop = 400, kLongestReach = 22;
  for (const Area& a : Areas()) {
    const Stage& st = *a.stage;
    int open = 0;
    for (int r = 0; r < st.mapDepth; ++r) {
      if (410 - (st.mapDepth - r) * 4 + kLongestReach <= kBandTop) {
        ++open;
        continue;
      }
      for (int h : st.heightMap[size_t(r)]) EXPECT_GE(h, OutsideHeight) << a.base << " row " << r;
    }
    for (size_t k = 0; k < st.airObjectRow.size(); ++k)
      EXPECT_LE(st.airObjectRow[k] + int(st.airObjectHeightMaps[k].size()), open) << a.base << " air object " << k;
  }
}

// In a story area deep water keeps back from the closed rows, and no two party members start
// on one spot or come out of a building on one, nor where newcomers are put down.
TEST(DataStages, StoryAreasKeepEveryoneApart) {
  for (const Area& a : Areas()) {
    const Stage& st = *a.stage;
    if (a.base.rfind("Stage", 0) != 0) continue;
    // Deep water, which hurts whoever stands in it, has two open rows in front of it: a fighter
    // who falls in is seen and can wade out toward the viewer.
    for (int r = 0; r < st.mapDepth; ++r)
      for (int c = 0; c < st.mapWidth; ++c) {
        if (st.floorMap[size_t(r)][size_t(c)] != 22) continue;
        for (int k = 1; k <= 2; ++k)
          EXPECT_TRUE(r + k < st.mapDepth && st.heightMap[size_t(r + k)][size_t(c)] < OutsideHeight)
              << a.base << " deep water at column " << c << ", row " << r;
      }
    const auto spots = PartySpots(st);
    for (const auto& [what, slots] : spots)
      for (size_t i = 0; i < slots.size(); ++i)
        for (size_t j = i + 1; j < slots.size(); ++j) {
          const int dc = std::abs(slots[i].first - slots[j].first), dr = std::abs(slots[i].second - slots[j].second);
          EXPECT_TRUE(dc >= 2 || dr >= 6) << a.base << " " << what << ": slots " << i << " and " << j;
        }
    // Newcomers (and the passers-by of an area's first frame) are put down in a follower area,
    // on its columns from the first to the last but three: never on a party member.
    for (size_t k = 0; k < st.followerAreaCol1.size(); ++k) {
      const int lo = st.followerAreaCol1[k], hi = std::max(lo, st.followerAreaCol2[k] - 3);
      for (const auto& [what, slots] : spots)
        for (size_t i = 0; i < slots.size(); ++i) {
          const auto [c, r] = slots[i];
          if (r < st.followerAreaRow1[k] || r > st.followerAreaRow2[k]) continue;
          EXPECT_TRUE(c >= hi + 2 || c <= lo - 2) << a.base << " " << what << ", slot " << i << ", follower area " << k;
        }
    }
  }
}

// A fighter who falls into a pit of the story lies in an exit box as well, so the party can
// go on; and the first town's edge leads along the road into another stage.
TEST(DataStages, EveryPitLeadsOutAndTheFirstTownLeadsOn) {
  std::map<std::string, const Stage*> story;
  for (const Area& a : Areas())
    if (a.base.rfind("Stage", 0) == 0) story[a.base] = a.stage.get();
  for (const auto& [base, st] : story) {
    for (size_t d = 0; d < st->deleteAreaCol1.size(); ++d) {
      bool out = false;
      for (size_t e = 0; e < st->areaChangeCol1.size(); ++e)
        out = out ||
              (st->areaChangeType[e] == 0 && st->areaChangeCol1[e] <= st->deleteAreaCol1[d] &&
               st->areaChangeCol2[e] >= st->deleteAreaCol2[d] && st->areaChangeRow1[e] <= st->deleteAreaRow1[d] &&
               st->areaChangeRow2[e] >= st->deleteAreaRow2[d] && st->areaChangeHeight1[e] <= st->deleteAreaHeight1[d] &&
               st->areaChangeHeight2[e] >= st->deleteAreaHeight2[d]);
      EXPECT_TRUE(out) << base << " pit " << d;
    }
  }
  std::set<std::string> seen{"Stage0-0"};
  std::vector<std::string> todo{"Stage0-0"};
  bool otherStage = false;
  while (!todo.empty()) {
    const Stage* st = story.at(todo.back());
    todo.pop_back();
    for (size_t e = 0; e < st->areaChangeStage.size(); ++e) {
      const std::string next =
          "Stage" + std::to_string(st->areaChangeStage[e]) + "-" + std::to_string(st->areaChangeSub[e]);
      ASSERT_TRUE(story.count(next)) << next;
      otherStage = otherStage || st->areaChangeStage[e] != 0;
      if (seen.insert(next).second) todo.push_back(next);
    }
  }
  EXPECT_TRUE(otherStage) << "the first town leads on to another stage on foot";
}

namespace {

// The ground of a cell as the raw grids give it: the main grid inside the map, then each
// air object over the cell whose underside lies below the body top, a strictly higher
// surface winning; and the lowest underside at or above the top.
struct RawGround {
  std::int32_t height, slope, floor, ceiling;
};

std::int16_t RawAt(const Grid16& g, int row, int col) {
  if (row < 0 || col < 0 || static_cast<std::size_t>(row) >= g.size() || static_cast<std::size_t>(col) >= g.Width())
    return 0;
  return g.Cells()[static_cast<std::size_t>(row) * g.Width() + static_cast<std::size_t>(col)];
}

RawGround RawGroundOf(const Stage& st, int col, int row, double z, int body) {
  const double top = z + 2.0 * body + st.verticalSlack;
  RawGround g{OutsideHeight, 0, 0, CeilingNone};
  if (InGrid(st, col, row))
    g = {RawAt(st.heightMap, row, col), RawAt(st.slopeMap, row, col), RawAt(st.floorMap, row, col), CeilingNone};
  for (std::size_t i = 0; i < st.airObjectHeightMaps.size(); ++i) {
    const Grid16& h = st.airObjectHeightMaps[i];
    if (h.empty()) continue;
    const int c0 = st.airObjectCol[i], r0 = st.airObjectRow[i], base = st.airObjectBase[i];
    const auto w = static_cast<std::int32_t>(h[0].size()), d = static_cast<std::int32_t>(h.size());
    if (col < c0 || static_cast<std::uint32_t>(col) >= static_cast<std::uint32_t>(c0 + w) || row < r0 ||
        static_cast<std::uint32_t>(row) >= static_cast<std::uint32_t>(r0 + d))
      continue;
    if (2.0 * base >= top) {
      g.ceiling = std::min<std::int32_t>(g.ceiling, base);
      continue;
    }
    const std::int32_t surface = RawAt(h, row - r0, col - c0) + base;
    if (surface > g.height)
      g = {surface, RawAt(st.airObjectSlopeMaps[i], row - r0, col - c0),
           RawAt(st.airObjectFloorMaps[i], row - r0, col - c0), g.ceiling};
  }
  return g;
}

// Every cell of a stage and a band of eight cells round it, at heights below, between and
// above its air objects; the count of differing answers.
int GroundDifferences(const Stage& st) {
  std::set<double> heights = {-50, 0, 40, 700, 2100};
  for (std::int16_t base : st.airObjectBase)
    for (int step : {-40, -1, 0, 1, 40}) heights.insert(2.0 * base + step - 2.0 * 32 - st.verticalSlack);
  int differ = 0;
  for (int row = -8; row < st.mapDepth + 8; ++row) {
    for (int col = -8; col < st.mapWidth + 8; ++col) {
      for (double z : heights) {
        const RawGround want = RawGroundOf(st, col, row, z, 32);
        const StageGround got = st.GroundAt(col, row, z, 32);
        differ += got.height != want.height || got.slope != want.slope || got.floor != want.floor ||
                  st.GroundHeight(col, row, z, 32) != want.height || st.GroundSlope(col, row, z, 32) != want.slope ||
                  st.GroundFloor(col, row, z, 32) != want.floor || st.CeilingHeight(col, row, z, 32) != want.ceiling;
      }
    }
  }
  return differ;
}

}  // namespace

TEST(DataStages, GroundQueriesGiveWhatTheRawGridsSayOnEveryCell) {
  for (const Area& a : Areas()) {
    Stage& st = *a.stage;
    EXPECT_EQ(GroundDifferences(st), 0) << a.base;
    if (st.airObjectCol.empty()) continue;
    // An air object moved (as the move scripts move them) is read where it now lies.
    st.airObjectCol[0] = static_cast<std::int16_t>(st.airObjectCol[0] + 3);
    st.airObjectRow[0] = static_cast<std::int16_t>(st.airObjectRow[0] - 1);
    st.TerrainChanged();
    EXPECT_EQ(GroundDifferences(st), 0) << a.base << " with its first air object moved";
    st.airObjectCol[0] = static_cast<std::int16_t>(st.airObjectCol[0] - 3);
    st.airObjectRow[0] = static_cast<std::int16_t>(st.airObjectRow[0] + 1);
    st.TerrainChanged();
  }
}

namespace {

bool Throwing(int floor) { return floor == 26 || floor == 27 || floor == 28 || floor == 33; }

// The flight of a body a throwing floor takes up, as its reaction launches it: moveZ on the
// first frame, gravity 0.5, and a speed along x (either way: the side of the screen decides)
// or toward the viewer. Floor 27 flies 2 instead of 6 once the fighter's own blow has
// connected; floor 28 launches 10 and flies 4 after a heavy blow.
struct Throw {
  int floor;
  double launch, speedX, speedY;
} const kThrows[] = {{26, 10, 8, 0}, {27, 8, 6, 0}, {27, 8, 2, 0}, {28, 8, 2, 0}, {28, 10, 4, 0}, {33, 8, 0, 2}};

constexpr double kFoot = 32;  // a fighter's footprint along x

// Ground a body meets at a cell: twice its level, the outside and closed cells as walls.
double WallAt(const Stage& st, int c, int r) {
  if (!InGrid(st, c, r)) return 1e9;
  const int h = st.heightMap[size_t(r)][size_t(c)];
  return h >= OutsideHeight ? 1e9 : 2.0 * h;
}

int ColumnOf(double x) { return int(std::floor(x / 16)); }

// The cells under a footprint that starts at x, on row r, once the thrown body is down: it
// flies from its ground, is stopped by an edge higher than its feet will be after the frame
// (or by a closed cell), and lands on the highest ground under it.
std::vector<std::pair<int, int>> LandingCells(const Stage& st, const Throw& t, double x, int r, int way) {
  const auto ground = [&](double left, int row) {
    double g = -1e9;
    for (int c = ColumnOf(left); c <= ColumnOf(left + kFoot - 0.0001); ++c) g = std::max(g, WallAt(st, c, row));
    return g;
  };
  double z = ground(x, r), moveZ = t.launch;
  for (int frame = 0; frame < 400; ++frame) {
    if (t.speedX != 0) {
      const double next = x + way * t.speedX;
      const int lead = way > 0 ? ColumnOf(next + kFoot - 0.0001) : ColumnOf(next);
      const int from = way > 0 ? ColumnOf(x + kFoot - 0.0001) : ColumnOf(x);
      bool stopped = false;
      for (int c = from + way; c != lead + way && !stopped; c += way)
        if (WallAt(st, c, r) > z + moveZ) {
          x = way > 0 ? 16.0 * c - kFoot : 16.0 * (c + 1);
          stopped = true;
        }
      if (!stopped) x = next;
    }
    if (t.speedY != 0 && frame % 2 == 1 && WallAt(st, ColumnOf(x), r + 1) <= z + moveZ &&
        WallAt(st, ColumnOf(x + kFoot - 0.0001), r + 1) <= z + moveZ)
      ++r;  // 2 a frame toward the viewer: a row every second frame
    z += moveZ;
    moveZ -= 0.5;
    if (moveZ < 0 && z <= ground(x, r)) break;
  }
  std::vector<std::pair<int, int>> out;
  for (int c = ColumnOf(x); c <= ColumnOf(x + kFoot - 0.0001); ++c) out.emplace_back(c, r);
  return out;
}

// World units a slope type rises over its cell.
int SlopeRise(int s) {
  static const int kAlongX[5] = {2, 4, 8, 16, 32};
  static const int kInDepth[4] = {2, 4, 8, 16};
  if (s >= 1 && s <= 10) return kAlongX[(s - 1) % 5];
  if (s >= 11 && s <= 18) return kInDepth[(s - 11) % 4];
  return 0;
}

int RowOf(const Stage& st, double y) { return st.mapDepth - 1 - int(std::floor((406 - y) / 4)); }

// The highest a fighter can stand at each cell, by what stands there: the ground with the
// tallest loose object it can climb onto (a bucket or an upright stump, 32 high), the top of
// every scenery object and of every moving object, over every cell its box covers, and for a
// moving object every cell its script can carry it to within a turn of its timer.
std::map<std::pair<int, int>, double> StandingTops(const Stage& st) {
  constexpr double kTallestSeat = 32;
  std::map<std::pair<int, int>, double> top;
  const auto raise = [&](int c, int r, double z) {
    if (!InGrid(st, c, r)) return;
    double& t = top[{c, r}];
    t = std::max(t, z);
  };
  for (int r = 0; r < st.mapDepth; ++r)
    for (int c = 0; c < st.mapWidth; ++c) {
      const int h = st.heightMap[size_t(r)][size_t(c)];
      if (h < OutsideHeight) raise(c, r, 2.0 * h + SlopeRise(st.slopeMap[size_t(r)][size_t(c)]) + kTallestSeat);
    }
  const auto box = [&](double x, double y, double z, double sx, double sy, double sz, double reachX, double reachY) {
    for (int r = RowOf(st, y - sy / 2 - reachY); r <= RowOf(st, y + sy / 2 + reachY); ++r)
      for (int c = ColumnOf(x - reachX) + st.outsideLeft; c <= ColumnOf(x + sx + reachX) + st.outsideLeft; ++c)
        raise(c, r, z + sz);
  };
  for (size_t k = 0; k < st.objectX.size(); ++k)
    box(st.objectX[k], st.objectY[k], st.objectZ[k], st.objectSizeX[k], st.objectSizeY[k], st.objectSizeZ[k], 0, 0);
  for (size_t k = 0; k < st.moveObjectX.size(); ++k) {
    double reachX = 0, reachY = 0;
    for (size_t m = 0; m < st.moveTarget.size(); ++m) {
      if (st.moveTarget[m] != int(k) || st.moveAction[m] != MoveActionVelocity) continue;
      const size_t timer = size_t(std::max<int>(0, st.moveTimer[m]));
      const double frames = timer < st.timerPeriod.size() ? st.timerPeriod[timer] : 0;
      reachX = std::max(reachX, std::abs(st.moveParams[0][m]) / 100.0 * frames);
      reachY = std::max(reachY, std::abs(st.moveParams[1][m]) / 100.0 * frames);
    }
    box(st.moveObjectX[k], st.moveObjectY[k], st.moveObjectZ[k], st.moveObjectSizeX[k], st.moveObjectSizeY[k],
        st.moveObjectSizeZ[k], reachX, reachY);
  }
  return top;
}

}  // namespace

// A fighter knocked out lies where it comes down and is defeated there, and one with life left
// is not taken up again and again, so no hazard of a stage may keep taking a body up. A floor
// that throws (26, 27, 28 along x either way, 33 toward the viewer) lets the body come down,
// at the end of its flight or where a wall or a closed row stops it, on cells that throw no
// one; the throw is followed from every footprint over the floor.
TEST(DataStages, ThrowsFromEveryThrowingFloorComeDownClearOfThem) {
  for (const Area& a : Areas()) {
    const Stage& st = *a.stage;
    for (int r = 0; r < st.mapDepth; ++r)
      for (int c = 0; c < st.mapWidth; ++c) {
        const int f = st.floorMap[size_t(r)][size_t(c)];
        if (!Throwing(f) || st.heightMap[size_t(r)][size_t(c)] >= OutsideHeight) continue;
        for (const Throw& t : kThrows) {
          if (t.floor != f) continue;
          for (int way : {-1, 1}) {
            if (t.speedX == 0 && way < 0) continue;
            for (double x = 16.0 * c - kFoot + 1; x < 16.0 * (c + 1); x += 8) {
              for (const auto& [lc, lr] : LandingCells(st, t, x, r, way)) {
                const int lf = InGrid(st, lc, lr) ? st.floorMap[size_t(lr)][size_t(lc)] : 0;
                EXPECT_FALSE(Throwing(lf))
                    << a.base << ": thrown by floor " << f << " from " << c << "," << r << (way < 0 ? " leftward" : "")
                    << " onto floor " << lf << " at " << lc << "," << lr;
              }
            }
          }
        }
      }
  }
}

// A hurting or catching underside (36, 35) lies above the head of a fighter standing on
// anything within reach of it (the ground, a loose object on it, scenery, a moving object),
// and no other air object stands in that reach, whose underside the head would meet instead.
TEST(DataStages, NothingToStandOnBringsAHeadToAnUnderside) {
  constexpr double kHeadRoom = 2 * 32 + 2.0002;  // a standing body, and the margin of its head
  constexpr int kReach = 5;  // from a body's own column to the last it looks ahead to (lying, 64 wide)
  for (const Area& a : Areas()) {
    const Stage& st = *a.stage;
    const std::map<std::pair<int, int>, double> tops = StandingTops(st);
    for (size_t j = 0; j < st.airObjectFloorMaps.size(); ++j) {
      const Grid16& under = st.airObjectFloorMaps[j];
      const double b = 2.0 * st.airObjectBase[j];
      for (size_t ar = 0; ar < under.size(); ++ar)
        for (size_t ac = 0; ac < under.Width(); ++ac) {
          if (under[ar][ac] != 35 && under[ar][ac] != 36) continue;
          const int r = st.airObjectRow[j] + int(ar), c0 = st.airObjectCol[j] + int(ac);
          for (int c = c0 - kReach; c <= c0 + kReach; ++c) {
            const auto top = tops.find({c, r});
            if (top == tops.end()) continue;
            EXPECT_GT(b - top->second, kHeadRoom) << a.base << ": underside of air object " << j << " over " << c0
                                                  << "," << r << ", a top of " << top->second << " at " << c;
            for (size_t i = 0; i < st.airObjectCol.size(); ++i) {
              const int ic = c - st.airObjectCol[i], ir = r - st.airObjectRow[i];
              const bool covers = ir >= 0 && ic >= 0 && ir < int(st.airObjectHeightMaps[i].size()) &&
                                  ic < int(st.airObjectHeightMaps[i].Width());
              EXPECT_FALSE(i != j && covers) << a.base << ": air object " << i << " at " << c << "," << r
                                             << " beside the underside of air object " << j;
            }
          }
        }
    }
  }
}
