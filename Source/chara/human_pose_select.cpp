// The list of pose numbers the fighter's pose choice can set.
#include "chara/human_pose_select.h"

namespace {
// The reactions, takes, techniques and movement between them name every pose of
// these ranges and no other.
constexpr int kRanges[][2] = {{-1, 15}, {20, 28}, {30, 37}, {40, 84}, {100, 289}};

std::vector<int> listPoses() {
  std::vector<int> poses;
  for (const auto& r : kRanges)
    for (int p = r[0]; p <= r[1]; ++p) poses.push_back(p);
  return poses;
}
}  // namespace

const std::vector<int>& SelectablePoses() {
  static const std::vector<int> poses = listPoses();
  return poses;
}
