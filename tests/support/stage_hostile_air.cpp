// The air-object layouts at the limits and the stage files that hold them.
#include "support/stage_hostile_air.h"

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "stage/stage.h"
#include "support/stage_bloat.h"

namespace HostileAir {

namespace {

// The grid of the shipped duel stage the layouts are added to, and what its own air
// objects hold; the layouts fit beside them.
constexpr int kGridCols = 64;
constexpr int kGridRows = 24;
constexpr int kObjects = StageMaxAirObjects;
constexpr std::int64_t kCells = std::int64_t{1} << 20;
// A stage file holds at most StageFileMaxBytes: the blocks of a mixed layout leave room
// for the stage's own rows.
constexpr std::size_t kBlockBytes = StageFileMaxBytes - (std::size_t{256} << 10);

using StageBloat::Hex;

// Section `name` with `rows` added after its own; a new section at the end when the file
// has none.
void addRows(std::vector<std::string>& lines, const std::string& name, const std::vector<std::string>& rows) {
  std::vector<std::string> all = StageBloat::RowsOf(lines, name);
  all.insert(all.end(), rows.begin(), rows.end());
  lines = StageBloat::WithSection(std::move(lines), name, all);
}

void addBlock(std::string& text, const char* kind, int width, int depth, const std::function<int(int, int)>& cell) {
  text += std::string("#") + kind + "START#\r\n";
  for (int r = 0; r < depth; ++r) {
    text += ',';
    for (int c = 0; c < width; ++c) text.append(Hex(cell(r, c))).push_back(',');
    text += "\r\n";
  }
  text += std::string("#") + kind + "END#\r\n";
}

// `count` objects of one shape, each placed by `place(k, object)`.
template <class Place>
std::vector<Object> objectsOf(int count, int width, int depth, Place place) {
  std::vector<Object> objects(static_cast<std::size_t>(count));
  for (int k = 0; k < count; ++k) {
    Object& o = objects[static_cast<std::size_t>(k)];
    o.width = width;
    o.depth = depth;
    place(k, o);
  }
  return objects;
}

Layout named(std::string name, std::string kind, std::vector<Object> objects, Motion motion = Motion::Still,
             int height = 1) {
  Layout l;
  l.name = std::move(name);
  l.kind = std::move(kind);
  l.objects = std::move(objects);
  l.motion = motion;
  l.height = height;
  return l;
}

// Every object steps by (dcol, drow, dbase).
std::vector<Object> stepping(std::vector<Object> objects, int dcol, int drow, int dbase) {
  for (Object& o : objects) o.dcol = dcol, o.drow = drow, o.dbase = dbase;
  return objects;
}

// A random mix of `count` objects within the cell and byte limits: mostly small ones over
// the grid, with strips, wide and deep ones, stacks at a few places, objects across the
// edges, beyond them and far off; bases from under the ground to high roofs.
Layout mixed(std::uint32_t seed, bool moving) {
  std::mt19937 rng(seed);
  const auto draw = [&](int lo, int hi) { return lo + static_cast<int>(rng() % static_cast<unsigned>(hi - lo + 1)); };
  Layout l;
  l.name = std::string("random mix, seed ") + std::to_string(seed) + (moving ? ", all shifting" : ", still");
  l.kind = moving ? "random mix, shifting" : "random mix, still";
  l.ownBlocks = true;
  l.seed = seed;
  l.motion = moving ? Motion::ThereAndBack : Motion::Still;
  std::int64_t cells = 0;
  std::size_t bytes = 0;
  const int hot[4][2] = {{8, 4}, {30, 10}, {50, 2}, {20, 18}};
  for (int k = 0; k < kObjects; ++k) {
    Object o;
    const int shape = draw(0, 19);
    if (shape < 10) {
      o.width = draw(1, 8), o.depth = draw(1, 8);
    } else if (shape < 13) {
      o.width = 1, o.depth = draw(16, 2048);
    } else if (shape < 16) {
      o.width = draw(16, 2048), o.depth = 1;
    } else if (shape < 18) {
      o.width = draw(16, 64), o.depth = draw(16, 64);
    } else {
      o.width = draw(64, 512), o.depth = draw(1, 4);
      if (draw(0, 1)) std::swap(o.width, o.depth);
    }
    // Within what is left of the cells and of the file (two bytes a cell, five a row).
    const std::int64_t leftCells = kCells - 4096 - cells;
    const auto leftBytes = static_cast<std::int64_t>(kBlockBytes) - static_cast<std::int64_t>(bytes) - 64;
    while (o.depth > 1 && (std::int64_t{o.width} * o.depth > leftCells ||
                           std::int64_t{o.width} * o.depth * 2 + o.depth * 5 > leftBytes))
      o.depth = (o.depth + 1) / 2;
    while (o.width > 1 && (std::int64_t{o.width} * o.depth > leftCells ||
                           std::int64_t{o.width} * o.depth * 2 + o.depth * 5 > leftBytes))
      o.width = (o.width + 1) / 2;
    if (std::int64_t{o.width} * o.depth > leftCells || std::int64_t{o.width} * o.depth * 2 + 5 > leftBytes) break;
    cells += std::int64_t{o.width} * o.depth;
    bytes += static_cast<std::size_t>(o.width) * o.depth * 2 + static_cast<std::size_t>(o.depth) * 5 + 64;
    const int place = draw(0, 19);
    if (place < 12) {  // over the grid
      o.col = draw(-o.width / 2, kGridCols - 1), o.row = draw(-o.depth / 2, kGridRows - 1);
    } else if (place < 15) {  // stacked at a few places
      const int* at = hot[draw(0, 3)];
      o.col = at[0], o.row = at[1];
    } else if (place < 17) {  // wholly left of, behind, or left of and behind the grid
      const int which = draw(0, 2);
      o.col = which == 1 ? draw(0, kGridCols - 1) : -o.width - draw(0, 40);
      o.row = which == 0 ? draw(0, kGridRows - 1) : -o.depth - draw(0, 20);
    } else if (place < 19) {  // across the right and near edges
      o.col = kGridCols - draw(0, o.width), o.row = kGridRows - draw(0, o.depth);
    } else {  // far off
      o.col = draw(0, 1) ? draw(20000, 30000) : draw(-30000, -20000), o.row = draw(-2000, 2000);
    }
    const int level = draw(0, 9);
    o.base = level < 6 ? draw(0, 60) : level < 9 ? draw(60, 240) : draw(-40, 0);
    if (moving) {
      do {
        o.dcol = draw(-3, 3), o.drow = draw(-3, 3), o.dbase = draw(-3, 3);
      } while (o.dcol == 0 && o.drow == 0 && o.dbase == 0);
    }
    l.objects.push_back(o);
  }
  return l;
}

}  // namespace

std::vector<Layout> Layouts(int seeds) {
  std::vector<Layout> all;
  // The layouts as many as a stage holds are named by that count.
  const std::string every = std::to_string(kObjects);
  const auto add = [&](Layout l) { all.push_back(std::move(l)); };
  // Strips one column wide and deep past the grid, side by side and stacked 16 high:
  // columns k % 64 from row 0, their undersides 40 and up, a level for every 64.
  const auto columns = [](int count, int depth) {
    return objectsOf(count, 1, depth, [](int k, Object& o) {
      o.col = k % kGridCols;
      o.base = 40 + k / kGridCols;
    });
  };
  if (kObjects > 256) add(named("256 strips 1 x 1024, still", "strips 1 x N", columns(256, 1024)));
  add(named(every + " strips 1 x 1024, still", "strips 1 x N", columns(kObjects, 1024)));
  add(named(std::to_string(std::min(kObjects, 256)) + " strips 1 x 65, still", "strips 1 x N",
            columns(std::min(kObjects, 256), 65)));
  add(named(every + " strips 1 x 1024, shifting", "strips 1 x N", stepping(columns(kObjects, 1024), 1, 0, 1),
            Motion::ThereAndBack));
  // Strips one row deep and as wide as the cells allow, over every row of the grid and
  // past both its sides; still, shifted there and back, or drifting a row a frame away.
  const auto rows = [](int count, int width) {
    return objectsOf(count, width, 1, [width](int k, Object& o) {
      o.col = std::max((kGridCols - width) / 2, -32000);  // a column is 16 bits
      o.row = k % kGridRows;
      o.base = 12 + 3 * (k % 16);
    });
  };
  add(named(every + " strips 1024 x 1, still", "strips N x 1", rows(kObjects, 1024)));
  add(named(every + " strips 1024 x 1, shifting", "strips N x 1", stepping(rows(kObjects, 1024), 1, 1, 1),
            Motion::ThereAndBack));
  add(named(every + " strips 1024 x 1, drifting off the grid", "strips N x 1", stepping(rows(kObjects, 1024), 0, 1, 0),
            Motion::Drift));
  // One object holding every cell, a row deep, moved a row there and back every frame.
  add(named("one object 1048575 x 1, shifting", "one object", stepping(rows(1, 1048575), 0, 1, 0),
            Motion::ThereAndBack));
  add(named("one object 1024 x 1024, still", "one object",
            objectsOf(1, 1024, 1024, [](int, Object& o) { o.col = -480, o.row = -500, o.base = 30; })));
  // Stacked: all in one place, or all within one square of 16 x 16 cells (four to a cell),
  // their undersides a level apart.
  const auto stacked = [](int width, int depth) {
    return objectsOf(kObjects, width, depth, [](int k, Object& o) {
      o.col = 16, o.row = 0;
      o.base = 12 + k % 64;
    });
  };
  add(named(every + " stacked 32 x 32, still", "stacked", stacked(32, 32)));
  add(named(every + " stacked 32 x 32, shifting", "stacked", stepping(stacked(32, 32), 1, 0, 0), Motion::ThereAndBack));
  add(named(every + " stacked 32 x 32, shifting up and down", "stacked", stepping(stacked(32, 32), 1, 1, 1),
            Motion::ThereAndBack));
  const auto inSquare = [](int k, Object& o) {
    o.col = 16 + k % 16, o.row = (k / 16) % 16;
    o.base = 12 + (k * 7) % 64;
  };
  add(named(every + " stacked 1 x 1 in one square, still", "stacked in one square",
            objectsOf(kObjects, 1, 1, inSquare)));
  add(named(every + " stacked 1 x 1 in one square, shifting", "stacked in one square",
            stepping(objectsOf(kObjects, 1, 1, inSquare), 1, 1, 1), Motion::ThereAndBack));
  add(named(every + " stacked 16 x 16 in one square, shifting", "stacked in one square",
            stepping(objectsOf(kObjects, 16, 16,
                               [](int k, Object& o) {
                                 o.col = 16, o.row = 0;
                                 o.base = 12 + k % 64;
                               }),
                     0, 0, 1),
            Motion::ThereAndBack));
  // Wider and deeper than the grid, over it at many levels.
  add(named(every + " wide 256 x 4, shifting", "wide and deep",
            stepping(objectsOf(kObjects, 256, 4,
                               [](int k, Object& o) {
                                 o.col = -96 + k % 7, o.row = k % kGridRows - 2;
                                 o.base = 20 + 4 * (k % 32);
                               }),
                     1, 1, 0),
            Motion::ThereAndBack));
  add(named(every + " deep 4 x 256, still", "wide and deep", objectsOf(kObjects, 4, 256, [](int k, Object& o) {
              o.col = k % kGridCols - 2, o.row = -116 + k % 5;
              o.base = 20 + 4 * (k % 32);
            })));
  // Wholly left of and behind the grid: each reaches every cell from column 0 and row 0.
  add(named(every + " beyond the grid 32 x 32, shifting", "beyond the grid",
            stepping(objectsOf(kObjects, 32, 32,
                               [](int k, Object& o) {
                                 o.col = -40 - k % 8, o.row = -40 - k % 5;
                                 o.base = 12 + k % 96;
                               }),
                     0, 0, 1),
            Motion::ThereAndBack));
  // Leaping across the grid's edges every frame, to negative cells and back.
  add(named(every + " across the edges 32 x 32, leaping", "beyond the grid",
            stepping(objectsOf(kObjects, 32, 32,
                               [](int k, Object& o) {
                                 o.col = -16 + k % 16, o.row = -16 + k % 8;
                                 o.base = 12 + k % 64;
                               }),
                     70, 40, 0),
            Motion::ThereAndBack));
  for (int s = 1; s <= seeds; ++s) add(mixed(static_cast<std::uint32_t>(s), false));
  for (int s = 1; s <= seeds; ++s) add(mixed(static_cast<std::uint32_t>(100 + s), true));
  return all;
}

std::int64_t Cells(const Layout& layout) {
  std::int64_t cells = 0;
  for (const Object& o : layout.objects) cells += std::int64_t{o.width} * o.depth;
  return cells;
}

std::string WithLayout(const std::string& shipped, const Layout& layout) {
  std::vector<std::string> lines = StageBloat::LinesOf(shipped);
  const int own = StageBloat::SectionRows(shipped, "AIROBJECTCOORDINATE");
  const int timer = StageBloat::SectionRows(shipped, "TIME");
  // Beside the stage's own, as many as a stage holds.
  const auto room = static_cast<std::size_t>(std::max(kObjects - own, 0));
  const std::vector<Object> objects(
      layout.objects.begin(),
      layout.objects.begin() + static_cast<std::ptrdiff_t>(std::min(layout.objects.size(), room)));
  std::vector<std::string> coords;
  for (const Object& o : objects) coords.push_back("air," + Hex(o.col) + "," + Hex(o.row) + "," + Hex(o.base) + ",");
  addRows(lines, "AIROBJECTCOORDINATE", coords);
  if (layout.motion != Motion::Still) {
    addRows(lines, "TIME", {layout.motion == Motion::Drift ? "t,1,0,1," : "t,2,0,1,"});
    std::vector<std::string> script;
    const int counts = layout.motion == Motion::Drift ? 1 : 2;
    for (int count = 0; count < counts; ++count) {
      const int sign = count == 0 ? 1 : -1;
      for (std::size_t k = 0; k < objects.size(); ++k) {
        const Object& o = objects[k];
        if (o.dcol == 0 && o.drow == 0 && o.dbase == 0) continue;
        script.push_back("m," + Hex(timer) + "," + Hex(count) + "," + Hex(own + static_cast<int>(k)) + ",5," +
                         Hex(sign * o.dcol) + "," + Hex(sign * o.drow) + "," + Hex(sign * o.dbase) + ",0,0,0,0,");
      }
    }
    addRows(lines, "MOVE", script);
  }
  std::string text = StageBloat::TextOf(lines);
  if (objects.empty()) return text;
  // The blocks last, in file order after the stage's own.
  if (!layout.ownBlocks) {
    // A block too large for three in the file is a height block alone: slope and floor
    // then take the stage's last blocks.
    const Object& o = objects.front();
    const int h = layout.height;
    addBlock(text, "AIROBJECTHEIGHT", o.width, o.depth, [h](int, int) { return h; });
    if (std::int64_t{o.width} * o.depth > (std::int64_t{1} << 18)) return text;
    addBlock(text, "AIROBJECTSLOPE", o.width, o.depth, [](int, int) { return 0; });
    addBlock(text, "AIROBJECTFLOOR", o.width, o.depth, [](int, int) { return 0; });
    return text;
  }
  // Height blocks of their own; slope and floor take the stage's last blocks.
  std::mt19937 rng(layout.seed);
  for (const Object& o : objects)
    addBlock(text, "AIROBJECTHEIGHT", o.width, o.depth, [&](int, int) { return static_cast<int>(rng() % 16); });
  return text;
}

}  // namespace HostileAir
