// A headless stage in play for the whole-frame tests; the pictures they write go into the
// test folder of the build until the test ends.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "chara/human.h"
#include "chara/status.h"
#include "stage/stage.h"
#include "support/body_harness.h"
#include "support/test_scratch.h"

class HarnessTest : public ::testing::Test {
 protected:
  void SetUp() override { h = new harness::BodyHarness(); }
  void TearDown() override { delete h; }

  // Writes the back buffer as <test tmp>/bodies_<name>.png, removed when the test ends, and
  // checks it was written.
  void Snapshot(const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path path = fs::path(VANTORILE_TEST_TMP_DIR) / ("bodies_" + name + ".png");
    testscratch::RemoveWhenTestEnds(path);
    EXPECT_TRUE(h->WritePng(path.string()));
  }

  // Whether any pixel of the rectangle has the colour 0x00RRGGBB.
  bool Shows(int x, int y, int w, int hgt, std::uint32_t colour) const {
    for (int yy = y; yy < y + hgt; ++yy)
      for (int xx = x; xx < x + w; ++xx)
        if (xx >= 0 && yy >= 0 && xx < 640 && yy < 480 && h->Pixel(xx, yy) == colour) return true;
    return false;
  }

  // The whole back buffer, row by row, as 0x00RRGGBB.
  std::vector<std::uint32_t> Picture() const {
    std::vector<std::uint32_t> px(640 * 480);
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) px[y * 640 + x] = h->Pixel(x, y);
    return px;
  }

  // The highest ground under the fighter's footprint, world z.
  double GroundUnder(const Status& s) const {
    const Stage& st = *h->stage;
    auto col = [&](double v) { return static_cast<int>(v / 16) + st.outsideLeft - (v < 0 ? 1 : 0); };
    const int row = st.mapDepth - 1 - static_cast<int>((406 - s.y) / 4);
    double top = -1e9;
    for (int c : {col(s.x), col(s.x + s.footWidth), col(s.x + 2 * s.footWidth - 0.0001)})
      top = std::max(top, 2.0 * st.GroundHeightFor(c, row, &s));
    return top;
  }

  harness::BodyHarness* h = nullptr;
};

// The clothes of the two fighters the scenes tell apart by colour.
inline constexpr unsigned char kRed[3] = {250, 10, 10};
inline constexpr unsigned char kBlue[3] = {10, 10, 250};

inline std::uint32_t Rgb(const unsigned char c[3]) {
  return static_cast<std::uint32_t>(c[0]) << 16 | static_cast<std::uint32_t>(c[1]) << 8 | c[2];
}
