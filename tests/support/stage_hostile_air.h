// Air-object layouts at the limits a stage file may hold (as many objects as a stage holds,
// a million cells of each kind of grid in all), added to a shipped stage after its own:
// stacked in one place or one square, strips one cell wide or deep, wider or deeper than
// the grid, beyond the grid's edges, mixed at random; still, shifted there and back every
// frame, or drifting away a step every frame. The hostile-stages run plays every layout
// and reports the worst; the play tests play one of each kind.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace HostileAir {

// How the added objects move: not at all, a step and back again every frame (a timer of
// two counts), or a step further every frame (a timer of one count).
enum class Motion { Still, ThereAndBack, Drift };

struct Object {
  int col = 0, row = 0, base = 0;
  int width = 1, depth = 1;
  int dcol = 0, drow = 0, dbase = 0;  // its step, when the layout moves
};

struct Layout {
  std::string name;
  // The kind the layout belongs to: the play tests play one layout of each kind.
  std::string kind;
  std::vector<Object> objects;
  // Each object a height block of its own (its cells drawn from `seed`, 0 to 15), or one
  // block of each kind shared by all (the first object's shape, every cell `height`).
  bool ownBlocks = false;
  int height = 0;
  std::uint32_t seed = 0;
  Motion motion = Motion::Still;
  // The frame's cost on it may be at most this many times the shipped stage's.
  double frameRatio = 16;
};

// The layouts: the named kinds at the limits, then random mixes, still and moving, with
// `seeds` seeds each.
std::vector<Layout> Layouts(int seeds = 3);

// The cells of every grid of one kind the layout's objects hold.
std::int64_t Cells(const Layout& layout);

// The stage file `shipped` (CR LF lines) with the layout's objects added after its own
// (which keep their blocks), and, for a moving layout, a timer of its own and the MOVE
// rows that step the objects.
std::string WithLayout(const std::string& shipped, const Layout& layout);

}  // namespace HostileAir
