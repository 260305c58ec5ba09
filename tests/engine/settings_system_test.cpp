#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/settings.h"
#include "support/test_scratch.h"

namespace {

// A file of the five sections with the given data lines.
std::string File(const std::string& screen, const std::string& size, const std::string& draw, const std::string& fps,
                 const std::string& sound) {
  return "#SCREENMODESTART#\r\n" + screen + "\r\n#SCREENMODEEND#\r\n#WINDOWSIZESTART#\r\n" + size +
         "\r\n#WINDOWSIZEEND#\r\n#DRAWSTART#\r\n" + draw + "\r\n#DRAWEND#\r\n#FPSSTART#\r\n" + fps +
         "\r\n#FPSEND#\r\n#3DSOUNDSTART#\r\n" + sound + "\r\n#3DSOUNDEND#\r\n";
}

SystemSettings Parse(const std::optional<std::string>& file) { return ParseSystemSettings(file, 1920, 1080); }

}  // namespace

TEST(SettingsSystem, MissingFileGivesTheDefaults) {
  SystemSettings s = Parse(std::nullopt);
  EXPECT_EQ(s.windowMode, 0);
  EXPECT_EQ(s.screenWidth, 640);
  EXPECT_EQ(s.screenHeight, 480);
  EXPECT_EQ(s.pacingMode, 1);
  EXPECT_EQ(s.fps, 60);
  EXPECT_EQ(s.drawMode, 0);
  EXPECT_EQ(s.drawScaling, 0);
  EXPECT_FALSE(s.sound3D);
  EXPECT_TRUE(s.windowSize.empty());
}

TEST(SettingsSystem, DataLineValues) {
  struct Case {
    const char* name;
    std::string fps;
    int pacing, rate;
  } cases[] = {
      {"two values", "f,1,2,", 1, 2},
      {"the last rate counts", "f,1,2,30,", 1, 30},
      {"a value without its comma is not read", "f,1,2,30", 1, 2},
      {"an empty value counts as a position", "f,,45,", 0, 45},
      {"no digits give 0", "f,x,50,", 0, 50},
  };
  for (const auto& c : cases) {
    SystemSettings s = Parse(File("m,1,", "s,800,600,", "d,1,0,", c.fps, "t,0,"));
    EXPECT_EQ(s.pacingMode, c.pacing) << c.name;
    EXPECT_EQ(s.fps, c.rate) << c.name;
  }
}

TEST(SettingsSystem, ScreenModeSizeAndSound) {
  SystemSettings s = Parse(File("m,0,1,", "s,800,600,", "d,1,0,", "f,1,60,", "t,2,0,"));
  EXPECT_EQ(s.windowMode, 1);  // the last value counts
  EXPECT_EQ(s.screenWidth, 800);
  EXPECT_EQ(s.screenHeight, 600);
  EXPECT_EQ(s.drawMode, 1);
  EXPECT_TRUE(s.sound3D);  // 2 turns it on; only the first value counts
  EXPECT_FALSE(Parse(File("m,1,", "s,800,600,", "d,0,", "f,1,60,", "t,0,1,")).sound3D);
  EXPECT_EQ(Parse(File("m,256,", "s,800,600,", "d,0,", "f,1,60,", "t,0,")).windowMode, 0);
  EXPECT_EQ(Parse(File("m,-1,", "s,800,600,", "d,0,", "f,1,60,", "t,0,")).windowMode, 255);
  EXPECT_EQ(Parse(File("m,", "s,800,600,", "d,0,", "f,1,60,", "t,0,")).windowMode, 0);
}

// A drawing path other than the plain window is the Direct3D path, everywhere.
TEST(SettingsSystem, UnknownDrawingPathIsTheDirect3DPath) {
  struct Case {
    const char* draw;
    int mode;
  } cases[] = {{"d,0,", 0}, {"d,1,", 1}, {"d,2,", 0}, {"d,-1,", 0}, {"d,257,", 1}};
  for (const auto& c : cases)
    EXPECT_EQ(Parse(File("m,1,", "s,800,600,", c.draw, "f,1,60,", "t,0,")).drawMode, c.mode) << c.draw;
}

TEST(SettingsSystem, FullScreenSizeByScaling) {
  struct Case {
    const char* draw;
    int w, h;
  } cases[] = {{"d,0,0,", 1920, 1080}, {"d,0,2,", 1920, 1080}, {"d,0,1,", 800, 600}};
  for (const auto& c : cases) {
    SystemSettings s = Parse(File("m,0,", "s,800,600,", c.draw, "f,1,60,", "t,0,"));
    EXPECT_EQ(s.screenWidth, c.w) << c.draw;
    EXPECT_EQ(s.screenHeight, c.h) << c.draw;
  }
}

TEST(SettingsSystem, MarkersAndDamagedFiles) {
  // The later start line counts; end lines are not needed.
  std::string twice = "#FPSSTART#\nf,1,10,\n#FPSSTART#\nf,0,20,\n";
  SystemSettings s = Parse(twice);
  EXPECT_EQ(s.pacingMode, 0);
  EXPECT_EQ(s.fps, 20);
  // A frame rate of 0 or less, fewer than two sizes, a file of one line: usable values.
  SystemSettings bad = Parse(File("m,1,", "s,800,", "d,0,", "f,1,0,", "t,0,"));
  EXPECT_EQ(bad.fps, 60);
  EXPECT_EQ(bad.screenWidth, 640);
  EXPECT_EQ(bad.screenHeight, 480);
  EXPECT_EQ(Parse(File("m,1,", "s,-5,600,", "d,0,", "f,1,-3,", "t,0,")).screenWidth, 640);
  SystemSettings one = Parse(std::string("#FPSSTART#"));
  EXPECT_EQ(one.fps, 60);
  EXPECT_EQ(one.screenWidth, 1920);  // full screen at the desktop size
}

// A window or display larger than the desktop (1920 x 1080 here) is brought within it by
// one factor for both sides, so that its shape stays, and so are the window sizes kept for
// the return from full screen.
TEST(SettingsSystem, SizesBeyondTheDesktopAreBroughtWithinItKeepingTheirShape) {
  struct Case {
    const char* screen;
    const char* size;
    const char* draw;
    int w, h;          // the window or display
    int keptW, keptH;  // the window size kept
  } cases[] = {
      {"m,1,", "s,2560,1920,", "d,1,", 1440, 1080, 1440, 1080},    // 4:3 stays 4:3
      {"m,1,", "s,2560,1000,", "d,1,", 1920, 750, 1920, 750},      // the width limits
      {"m,1,", "s,800,2000,", "d,1,", 432, 1080, 432, 1080},       // the height limits
      {"m,1,", "s,3840,2160,", "d,1,", 1920, 1080, 1920, 1080},    // the desktop's own shape
      {"m,1,", "s,1920,1080,", "d,1,", 1920, 1080, 1920, 1080},    // as large as the desktop: kept
      {"m,1,", "s,1000,700,", "d,1,", 1000, 700, 1000, 700},       // smaller: kept
      {"m,0,", "s,2560,1920,", "d,0,0,", 1920, 1080, 1440, 1080},  // full screen at the desktop size
      {"m,0,", "s,2560,1920,", "d,0,1,", 1440, 1080, 1440, 1080},  // full screen at the window size
      {"m,1,", "s,4000000,100000,", "d,0,", 1920, 48, 1920, 48},
      {"m,0,", "s,4000000,600,", "d,0,1,", 1920, 1, 1920, 1},  // a side never shrinks below 1
      {"m,1,", "s,16384,16385,", "d,1,", 1079, 1080, 1079, 1080},
      {"m,1,", "s,2147483647,2147483647,", "d,1,", 1080, 1080, 1080, 1080},
      {"m,1,", "s,3000,-5,", "d,1,", 640, 480, 1920, -5},  // no shape to keep: cut alone
  };
  for (const auto& c : cases) {
    SystemSettings s = Parse(File(c.screen, c.size, c.draw, "f,1,60,", "t,0,"));
    EXPECT_EQ(s.screenWidth, c.w) << c.size << c.draw;
    EXPECT_EQ(s.screenHeight, c.h) << c.size << c.draw;
    ASSERT_EQ(s.windowSize.size(), 2u) << c.size;
    EXPECT_EQ(s.windowSize[0], c.keptW) << c.size << c.draw;
    EXPECT_EQ(s.windowSize[1], c.keptH) << c.size << c.draw;
  }
  // Without a desktop size the platform's largest side is the limit, the shape kept.
  SystemSettings unknown = ParseSystemSettings(File("m,1,", "s,32768,8192,", "d,1,", "f,1,60,", "t,0,"), 0, 0);
  EXPECT_EQ(unknown.screenWidth, 16384);
  EXPECT_EQ(unknown.screenHeight, 4096);
}

// Every window size the file can hold, in a window or full screen, by every drawing path
// and scaling choice, on a known desktop and an unknown one, gives a screen and a surface
// the platform makes: each side from 1 to its largest.
TEST(SettingsSystem, EveryWindowSizeGivesASurfaceThePlatformMakes) {
  const char* sizes[] = {
      "s,8000,200,",
      "s,200,8000,",
      "s,16384,1,",
      "s,1,16384,",
      "s,0,0,",
      "s,-640,-480,",
      "s,-1,600,",
      "s,2147483647,2147483647,",
      "s,2147483647,1,",
      "s,1,2147483647,",
      "s,-2147483648,-2147483648,",
      "s,",
  };
  const char* screens[] = {"m,0,", "m,1,"};
  const char* draws[] = {"d,0,0,", "d,0,1,", "d,0,2,", "d,1,2,"};
  const std::pair<int, int> desktops[] = {{1920, 1080}, {0, 0}, {1366, 768}};
  for (const char* size : sizes) {
    for (const char* screen : screens) {
      for (const char* draw : draws) {
        for (auto [dw, dh] : desktops) {
          SystemSettings s = ParseSystemSettings(File(screen, size, draw, "f,1,60,", "t,0,"), dw, dh);
          const std::string where = std::string(size) + " " + screen + " " + draw + " desktop " + std::to_string(dw);
          EXPECT_GE(s.screenWidth, 1) << where;
          EXPECT_GE(s.screenHeight, 1) << where;
          EXPECT_LE(s.screenWidth, plat::kMaxSurfaceSide) << where;
          EXPECT_LE(s.screenHeight, plat::kMaxSurfaceSide) << where;
          ScreenSurface surface = OffscreenSurfaceSize(s.screenWidth, s.screenHeight, s.drawScaling);
          EXPECT_GE(surface.width, 1) << where;
          EXPECT_GE(surface.height, 1) << where;
          EXPECT_LE(surface.width, plat::kMaxSurfaceSide) << where;
          EXPECT_LE(surface.height, plat::kMaxSurfaceSide) << where;
        }
      }
    }
  }
  // The case that stopped the start: a window cut to 1920 x 48 keeps its shape and takes
  // the widest surface at 480 lines.
  SystemSettings wide = Parse(File("m,1,", "s,8000,200,", "d,0,2,", "f,1,60,", "t,0,"));
  EXPECT_EQ(wide.screenWidth, 1920);
  EXPECT_EQ(wide.screenHeight, 48);
  ScreenSurface surface = OffscreenSurfaceSize(wide.screenWidth, wide.screenHeight, wide.drawScaling);
  EXPECT_EQ(surface.width, plat::kMaxSurfaceSide);
  EXPECT_EQ(surface.height, 480);
  // A screen without a size has the picture's.
  EXPECT_EQ(OffscreenSurfaceSize(0, 0, 2).width, 640);
}

// A "system.txt" as large as the game reads is read; one byte more and it is named once
// and the game starts with its defaults.
TEST(SettingsSystem, SizeLimit) {
  namespace fs = std::filesystem;
  const fs::path old = fs::current_path();
  const fs::path dir = fs::path(VANTORILE_TEST_TMP_DIR) / "settings_size_limit";
  fs::remove_all(dir);
  fs::create_directories(dir);
  testscratch::RemoveWhenTestEnds(dir);
  fs::current_path(dir);
  std::ofstream("system.txt", std::ios::binary) << File("m,1,", "s,800,600,", "d,1,0,", "f,1,30,", "t,0,");
  fs::resize_file("system.txt", SystemSettingsMaxBytes);
  LoadSystemSettings();
  EXPECT_EQ(g_windowMode, 1);
  EXPECT_EQ(g_fps, 30);
  fs::resize_file("system.txt", SystemSettingsMaxBytes + 1);
  ::testing::internal::CaptureStderr();
  LoadSystemSettings();
  LoadSystemSettings();
  const std::string log = ::testing::internal::GetCapturedStderr();
  fs::current_path(old);
  EXPECT_EQ(log, "vantorile: system.txt is larger than 64 KiB; the game starts with its defaults\n");
  EXPECT_EQ(g_windowMode, 0);
  EXPECT_EQ(g_screenWidth, 640);
  EXPECT_EQ(g_fps, 60);
}
