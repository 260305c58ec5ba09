// The story world and the versus stages: terrain, zones and pictures of every stage file.
#pragma once
#include <string>
#include <vector>

namespace gen {

struct AreaDesc {
  int stage = 0, area = 0;   // stage -1: a versus stage numbered by area
  int width = 48, depth = 24;
  std::string name, intro;   // UTF-8
  int connect[4] = {-1, -1, -1, -1};  // up, down, left, right (area 0 only)
  int areaCount = 1;
  int theme = 0;             // picture colours
  bool variant = false;     // the "s" layout of the area, chosen through the map change entries
  bool water = false, pit = false, bridge = false, cart = false, shopHome = false, shop = false, warp = false;
};

std::vector<AreaDesc> World();
// Writes "Stages/<name>.txt", ".bmp" and "_Object.bmp" for one area under dir.
void WriteArea(const std::string& dir, const AreaDesc& a);

}  // namespace gen
