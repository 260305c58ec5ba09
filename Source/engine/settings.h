// The start-up settings of "system.txt": screen mode, window size, drawing path,
// frame pacing and rate, 3D sound.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/display.h"

extern int g_windowMode;   // 0: full screen; other: a window
extern int g_screenWidth;  // client area or full-screen display size
extern int g_screenHeight;
extern std::vector<int> g_windowSize;  // the WINDOWSIZE values in file order
extern unsigned char g_drawMode;       // 1: plain GDI window; other: Direct3D through the engine
extern unsigned char g_drawScaling;    // full-screen size choice (0 and 2: desktop size)
extern int g_pacingMode;               // 1: Sleep; other: the engine's wait
extern int g_fps;
extern bool g_sound3D;

// The largest "system.txt" read (the shipped one is under 1 KiB); a larger file is
// named on standard error and the game starts with its defaults.
constexpr std::size_t SystemSettingsMaxBytes = std::size_t{64} << 10;

// The settings as read from one file (the globals above take them).
struct SystemSettings {
  int windowMode = 0;
  int screenWidth = 0;
  int screenHeight = 0;
  std::vector<int> windowSize;
  unsigned char drawMode = 0;
  unsigned char drawScaling = 0;
  int pacingMode = 0;
  int fps = 0;
  bool sound3D = false;
};

// Reads the settings from the bytes of "system.txt" (nothing: the file is missing);
// the desktop size serves full screen with the scaling choices 0 and 2.
SystemSettings ParseSystemSettings(const std::optional<std::string>& file, int desktopWidth, int desktopHeight);

// The off-screen surface of the Direct3D path for a screen of `screenWidth` x
// `screenHeight`: 640 x 480 for an exact 4:3 size; with the scaling choice 2 the screen's
// shape at 480 lines; else the screen's own size. Each side stays within 1 and
// plat::kMaxSurfaceSide, so a screen far wider or taller than the picture still gets its surface
// (a screen without a size gets 640 x 480).
struct ScreenSurface {
  int width = 0;
  int height = 0;
};
ScreenSurface OffscreenSurfaceSize(int screenWidth, int screenHeight, unsigned char drawScaling);

// Reads "system.txt" of the working directory into the globals above.
void LoadSystemSettings();
