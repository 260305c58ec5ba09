// The map picture: every place's landmark lies wholly on it. The map screen shows the whole
// picture, doubled, below a black band; what a landmark paints beyond the picture's edge is
// lost under that band or off the screen.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "data/data_files.h"

using namespace datatest;

namespace {

struct Box {
  int x = 0, y = 0, w = 0, h = 0;
};

// Where gen_graphics painted the landmark of each stage's place, in pixels of the file, by stage.
std::map<int, Box> LoadLandmarks() {
  std::map<int, Box> out;
  std::ifstream in(VANTORILE_NECKS_FILE);
  std::string line, kind;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    int stage = 0;
    Box b;
    if (fields >> kind >> stage >> b.x >> b.y >> b.w >> b.h && kind == "landmark") out[stage] = b;
  }
  return out;
}

}  // namespace

TEST(DataMapPicture, EveryLandmarkLiesWhollyOnTheMap) {
  const Bmp map = ParseBmp(ReadAll("Graphics/map.bmp"));
  ASSERT_TRUE(map.ok);
  const std::map<int, Box> landmarks = LoadLandmarks();
  ASSERT_EQ(landmarks.size(), 10u);
  for (const auto& [stage, b] : landmarks) {
    EXPECT_GT(b.w * b.h, 0) << "stage " << stage;
    EXPECT_TRUE(b.x >= 0 && b.y >= 0 && b.x + b.w <= map.width && b.y + b.h <= map.height)
        << "stage " << stage << ": " << b.x << ", " << b.y << ", " << b.w << " x " << b.h << " on a " << map.width
        << " x " << map.height << " map";
  }
}
