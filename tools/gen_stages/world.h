// The story world and the versus stages: terrain, zones and pictures of every stage file.
#pragma once
#include <string>
#include <vector>

namespace gen {

// One terrain piece laid into an area's patch of ground.
enum class Patch { None, Ice, Snow, Sand, Conveyors, Hazards, DepthHill };

// A moving object of the stage beside the cart: its kind (2 hazard, 3 sender, 4 random
// sender, 5 trap), its cell and, for the senders, where they send.
struct Mover {
  int kind = 0, col = 0, row = 0;
  int data[8] = {0, 0, 0, 0, 0, 0, 0, 0};
};

// The door of a town building in the back wall: which building, its variant, its first column.
struct Entrance {
  int facility = 0, variant = 0, col = 0;
};

// A scenery object of the object picture: its draw type and cell.
struct Prop {
  int drawType = 0, col = 0, row = 0;
};

struct AreaDesc {
  int stage = 0, area = 0;  // stage -1: a versus stage numbered by area
  int width = 48, depth = 24;
  std::string name, intro;            // UTF-8
  int connect[4] = {-1, -1, -1, -1};  // up, down, left, right (area 0 only)
  int areaCount = 1;
  // The stages before and after this one on the road (-1 none) and the area the way back enters.
  int roadBack = -1, roadBackArea = 0, roadOn = -1;
  int theme = 0;         // picture colours
  bool variant = false;  // the "s" layout of the area, chosen through the map change entries
  bool water = false, pit = false, bridge = false, cart = false, warp = false;
  bool canal = false;  // a canal runs along the front, over the closed near rows
  std::vector<Entrance> entrances;
  int aniType = -1;      // the background layer's draw type, -1 still to -6
  int currentFloor = 2;  // floor type of the shallow water
  bool sampler = false;  // the versus stage that carries every floor, layer and object kind
  Patch patch = Patch::None;
  bool awning = false;      // a low roof whose underside catches (35) and hurts (36)
  std::vector<Prop> props;  // scenery beside the tree and the lantern
  std::vector<Mover> movers;
};

std::vector<AreaDesc> World();
// Writes "Stages/<name>.txt", ".bmp" and "_Object.bmp" for one area under dir.
void WriteArea(const std::string& dir, const AreaDesc& a);

}  // namespace gen
