#include "engine/settings.h"

#include <algorithm>
#include <cstdint>

#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/user32.h"

int g_windowMode = 0;
int g_screenWidth = 0;
int g_screenHeight = 0;
std::vector<int> g_windowSize;
unsigned char g_drawMode = 0;
unsigned char g_drawScaling = 0;
int g_pacingMode = 0;
int g_fps = 0;
bool g_sound3D = false;

namespace {

constexpr std::size_t kMaxLine = 511;
constexpr int kDefaultWidth = 640;
constexpr int kDefaultHeight = 480;
constexpr int kDefaultFps = 60;

// Lines as a text-mode read gives them: cut at LF, a CR right before it dropped; a line
// longer than 511 characters ends the reading.
std::vector<std::string> textLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t lf = bytes.find('\n', pos);
    std::string line = bytes.substr(pos, lf == std::string::npos ? std::string::npos : lf - pos);
    if (!line.empty() && line.back() == '\r' && lf != std::string::npos) line.pop_back();
    if (line.size() > kMaxLine) break;
    lines.push_back(std::move(line));
    if (lf == std::string::npos) break;
    pos = lf + 1;
  }
  return lines;
}

// The values of a data line: every text between two commas, with its position
// (empty texts count as a position but give no value).
template <class Store>
void splitValues(const std::string& line, Store store) {
  std::size_t comma = line.find(',');
  int counter = 0;
  while (comma != std::string::npos) {
    std::size_t start = comma + 1;
    std::size_t next = line.find(',', start);
    if (next == std::string::npos) break;  // text after the last comma is not a value
    std::string text = line.substr(start, next - start);
    if (!text.empty()) store(counter, plat::ParseDecimal(text));
    ++counter;
    comma = next;
  }
}

// Brings a width and height larger than the room within it by one factor for both, so
// that the shape stays (the side that does not fill the room is rounded down, and kept
// at 1 or more). A side of 0 or less has no shape to keep: each is then cut alone.
void fitWithin(int& width, int& height, int roomWidth, int roomHeight) {
  const bool wide = width > roomWidth;
  const bool tall = height > roomHeight;
  if (!wide && !tall) return;
  if (width <= 0 || height <= 0) {
    if (wide) width = roomWidth;
    if (tall) height = roomHeight;
    return;
  }
  const std::int64_t w = width, h = height;
  // The width limits when width / roomWidth is the larger ratio.
  const bool byWidth = wide && (!tall || w * roomHeight >= h * roomWidth);
  if (byWidth) {
    height = static_cast<int>(std::max<std::int64_t>(1, h * roomWidth / w));
    width = roomWidth;
  } else {
    width = static_cast<int>(std::max<std::int64_t>(1, w * roomHeight / h));
    height = roomHeight;
  }
}

}  // namespace

SystemSettings ParseSystemSettings(const std::optional<std::string>& file, int desktopWidth, int desktopHeight) {
  SystemSettings s;
  if (!file) {
    s.windowMode = 0;
    s.screenWidth = kDefaultWidth;
    s.screenHeight = kDefaultHeight;
    s.pacingMode = 1;
    s.fps = kDefaultFps;
    s.drawMode = 0;
    return s;
  }
  std::vector<std::string> lines = textLines(*file);
  auto dataLine = [&](const char* startMarker) -> const std::string* {
    std::size_t start = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i] == startMarker) start = i;
    }
    // A file without the line after the start (or without a second line) gives nothing.
    return start + 1 < lines.size() ? &lines[start + 1] : nullptr;
  };

  bool screenModeGiven = false;
  if (const std::string* line = dataLine("#SCREENMODESTART#")) {
    splitValues(*line, [&](int, std::int32_t v) {
      s.windowMode = plat::Narrow8(v);
      screenModeGiven = true;
    });
  }
  if (!screenModeGiven) s.windowMode = 0;
  if (const std::string* line = dataLine("#WINDOWSIZESTART#")) {
    splitValues(*line, [&](int, std::int32_t v) { s.windowSize.push_back(v); });
  }
  if (const std::string* line = dataLine("#DRAWSTART#")) {
    splitValues(*line, [&](int counter, std::int32_t v) {
      // Only 1 chooses the plain window; every other value is the Direct3D path, which
      // start-up and the end of the frame must agree on.
      if (counter == 0) s.drawMode = plat::Narrow8(v) == 1 ? 1 : 0;
      if (counter == 1) s.drawScaling = plat::Narrow8(v);
    });
  }
  if (const std::string* line = dataLine("#FPSSTART#")) {
    splitValues(*line, [&](int counter, std::int32_t v) {
      if (counter == 0) {
        s.pacingMode = v;
      } else {
        s.fps = v;
      }
    });
  }
  if (const std::string* line = dataLine("#3DSOUNDSTART#")) {
    splitValues(*line, [&](int counter, std::int32_t v) {
      if (counter == 0) s.sound3D = v != 0;
    });
  }

  if (s.windowMode == 0 && (s.drawScaling == 0 || s.drawScaling == 2)) {
    s.screenWidth = desktopWidth;
    s.screenHeight = desktopHeight;
  } else if (s.windowSize.size() >= 2 && s.windowSize[0] > 0 && s.windowSize[1] > 0) {
    s.screenWidth = s.windowSize[0];
    s.screenHeight = s.windowSize[1];
  } else {
    // Without a usable width and height the game opens at its own size.
    s.screenWidth = kDefaultWidth;
    s.screenHeight = kDefaultHeight;
  }
  if (s.screenWidth <= 0 || s.screenHeight <= 0) {
    s.screenWidth = kDefaultWidth;
    s.screenHeight = kDefaultHeight;
  }
  // A window or display mode larger than the desktop, or than the platform's largest side
  // (sizes near the int limit would overflow the window's paint arithmetic), is brought
  // within them, its shape kept: nothing larger can be shown, and a huge back buffer only
  // slows the first frame.
  const int roomWidth = desktopWidth > 0 ? std::min(desktopWidth, plat::kMaxSurfaceSide) : plat::kMaxSurfaceSide;
  const int roomHeight = desktopHeight > 0 ? std::min(desktopHeight, plat::kMaxSurfaceSide) : plat::kMaxSurfaceSide;
  fitWithin(s.screenWidth, s.screenHeight, roomWidth, roomHeight);
  if (s.windowSize.size() >= 2) fitWithin(s.windowSize[0], s.windowSize[1], roomWidth, roomHeight);
  if (s.windowSize.size() == 1) s.windowSize[0] = std::min(s.windowSize[0], roomWidth);
  for (std::size_t i = 2; i < s.windowSize.size(); ++i)
    s.windowSize[i] = std::min(s.windowSize[i], plat::kMaxSurfaceSide);
  if (s.fps <= 0) s.fps = kDefaultFps;  // a rate of 0 or less would stop the game
  return s;
}

ScreenSurface OffscreenSurfaceSize(int screenWidth, int screenHeight, unsigned char drawScaling) {
  const std::int64_t w = screenWidth, h = screenHeight;
  if (w <= 0 || h <= 0) return {kDefaultWidth, kDefaultHeight};
  std::int64_t width = w, height = h;
  if (w * 3 == h * 4) {
    width = kDefaultWidth;
    height = kDefaultHeight;
  } else if (drawScaling == 2) {
    width = w * kDefaultHeight / h;
    height = kDefaultHeight;
  }
  // A screen of a shape far from the picture's (thousands of pixels by a few) would ask for
  // a surface wider than any the platform makes: it gets the widest there is, the picture
  // centred on it as on any other.
  const auto side = [](std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, 1, plat::kMaxSurfaceSide));
  };
  return {side(width), side(height)};
}

void LoadSystemSettings() {
  plat::FileFault fault = plat::FileFault::kNone;
  std::optional<std::string> file = plat::ReadFileBytes("system.txt", SystemSettingsMaxBytes, &fault);
  if (!file)
    plat::LogOnce(std::string("system.txt ") + plat::FileFaultText(fault, SystemSettingsMaxBytes) +
                  "; the game starts with its defaults");
  SystemSettings s = ParseSystemSettings(file, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  g_windowMode = s.windowMode;
  g_screenWidth = s.screenWidth;
  g_screenHeight = s.screenHeight;
  g_windowSize = s.windowSize;
  g_drawMode = s.drawMode;
  g_drawScaling = s.drawScaling;
  g_pacingMode = s.pacingMode;
  g_fps = s.fps;
  g_sound3D = s.sound3D;
}
