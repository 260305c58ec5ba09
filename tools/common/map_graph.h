// The story map's graph, shared by the stage files and the map picture: the map point of
// each stage (screen pixels, the top-left corner of the figure standing there) and the
// CONNECT row of each stage: its neighbour up, down, left and right, -1 for none.
#pragma once

namespace gen {

constexpr int kMapStages = 10;
constexpr int kMapPoints[kMapStages][2] = {{352, 352}, {432, 256}, {496, 160}, {464, 64},  {336, 192},
                                           {256, 288}, {242, 128}, {144, 96},  {160, 320}, {112, 224}};
constexpr int kStageConnect[kMapStages][4] = {{1, -1, 5, -1},  {2, 0, 4, -1}, {3, 1, -1, -1}, {-1, 2, -1, -1},
                                              {6, 5, -1, 1},   {4, 8, 9, 0},  {-1, 4, 7, -1}, {-1, 9, -1, 6},
                                              {5, -1, -1, -1}, {7, -1, -1, 5}};

}  // namespace gen
