// Tiny hand-made stages for the probes and the route planner, read from
// tests/fixtures/com/<name>.txt, and a fighter placed on them cell by cell.
//
// Fixture lines: "SIZE w d", "HEIGHT" or "FLOOR" followed by d rows of w numbers,
// "AIR col row base w d" followed by d rows of w numbers, "DELETE c1 r1 h1 c2 r2 h2".
// Lines starting with '#' are comments.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "chara/status.h"
#include "stage/stage.h"

namespace TerrainGrid {

inline void ReadRows(std::istream& in, Grid16& g, int w, int d) {
  g.Assign(static_cast<std::size_t>(d), static_cast<std::size_t>(w));
  for (std::int16_t& v : g.Cells()) in >> v;
}

// A stage whose file does not exist, filled from the fixture; null when it cannot be read.
inline Stage* Load(const std::string& name) {
  std::ifstream in(std::string(VANTORILE_TEST_DATA_DIR) + "/com/" + name + ".txt");
  if (!in) return nullptr;
  auto* st = new Stage(97, 0, true, false);
  st->loadError = 0;
  std::string word;
  int w = 0, d = 0;
  while (in >> word) {
    if (word[0] == '#') {
      std::getline(in, word);
    } else if (word == "SIZE") {
      in >> w >> d;
      st->mapWidth = w, st->mapDepth = d;
      Stage::TerrainEdit edit = st->EditTerrain();
      edit.heights.Assign(static_cast<std::size_t>(d), static_cast<std::size_t>(w));
      edit.slopes = edit.floors = edit.heights;
    } else if (word == "HEIGHT") {
      ReadRows(in, st->EditTerrain().heights, w, d);
    } else if (word == "FLOOR") {
      ReadRows(in, st->EditTerrain().floors, w, d);
    } else if (word == "AIR") {
      int c = 0, r = 0, base = 0, aw = 0, ad = 0;
      in >> c >> r >> base >> aw >> ad;
      st->airObjectCol.push_back(static_cast<std::int16_t>(c));
      st->airObjectRow.push_back(static_cast<std::int16_t>(r));
      st->airObjectBase.push_back(static_cast<std::int16_t>(base));
      Stage::TerrainEdit edit = st->EditTerrain();
      edit.airHeights.emplace_back();
      ReadRows(in, edit.airHeights.back(), aw, ad);
      edit.airSlopes.emplace_back(static_cast<std::size_t>(ad), static_cast<std::size_t>(aw));
      edit.airFloors.push_back(edit.airSlopes.back());
    } else if (word == "DELETE") {
      int v[6] = {};
      for (int& x : v) in >> x;
      st->deleteAreaCol1.push_back(static_cast<std::int16_t>(v[0]));
      st->deleteAreaRow1.push_back(static_cast<std::int16_t>(v[1]));
      st->deleteAreaHeight1.push_back(static_cast<std::int16_t>(v[2]));
      st->deleteAreaCol2.push_back(static_cast<std::int16_t>(v[3]));
      st->deleteAreaRow2.push_back(static_cast<std::int16_t>(v[4]));
      st->deleteAreaHeight2.push_back(static_cast<std::int16_t>(v[5]));
    }
  }
  return st;
}

// World x of a column's left edge and world y of a row, as the cell rule reads them back.
inline double CellX(const Stage& st, int col) { return (col - st.outsideLeft) * 16.0; }
inline double CellY(const Stage& st, int row) { return 406 - (st.mapDepth - 1 - row) * 4.0 - 2; }

// Stands a fighter one column wide (footWidth 8) in cell (col, row) at height z.
inline void Place(Status& s, const Stage& st, int col, int row, double z) {
  s.footWidth = 8, s.boxWidth = 8, s.boxDepth = 4, s.boxHeight = 20;
  s.x = CellX(st, col), s.y = CellY(st, row), s.z = z;
  s.areaXLA = col, s.areaXOA = col, s.areaXMA = col, s.areaXRA = col + 1, s.areaYA = row;
  s.topographyZ = z, s.floatZ = 0;
  s.moveX = s.moveY = s.moveZ = 0;
  s.movestate = MoveStand, s.hitType = 0, s.groundFloor = 0, s.speed = 0, s.gravity = 0.5;
  s.facing = 1;
}

// The column of world x as the terrain reads it: trunc(x / 16) + outsideLeft, one less
// left of 0.
inline int ColumnOfX(const Stage& st, double x) {
  return static_cast<int>(std::trunc(x / 16)) + st.outsideLeft - (x < 0 ? 1 : 0);
}

// Stands a fighter whose footprint is 2 × footWidth wide from x, in the row of y, at
// height z over what lies under it (topographyZ, below z while it is in the air): its
// columns as the terrain move sets them, the left end's, the middle's and the last one
// the footprint reaches into, standing on the middle one. The rest as Place leaves it.
inline void PlaceBody(Status& s, const Stage& st, double x, double y, double z, double topographyZ, short footWidth,
                      short boxWidth) {
  const int row = 406 - y > 4.0 * st.mapDepth ? -1 : st.mapDepth - static_cast<int>(std::trunc((406 - y) / 4)) - 1;
  Place(s, st, 0, row, z);
  s.footWidth = footWidth, s.boxWidth = boxWidth;
  s.x = x, s.y = y, s.topographyZ = topographyZ;
  s.areaXLA = ColumnOfX(st, x);
  s.areaXMA = s.areaXOA = ColumnOfX(st, x + footWidth);
  s.areaXRA = ColumnOfX(st, x + 2.0 * footWidth - 0.0001);
}

}  // namespace TerrainGrid
