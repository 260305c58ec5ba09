// The headless display: no window; every presented picture is kept in memory (the
// last few of them) so tests can look at what the player would have seen, and can
// write it out as PNG or BMP. Message boxes are recorded and answered at once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plat::headless {

// How many presented frames are kept; older ones are dropped, and the storage of the
// oldest is reused for the next one.
constexpr int kKeptFrames = 2;

// One presented picture, as the window showed it: scaled to the client size of the
// window (or as given, while no window is open). Pixels are 0x00RRGGBB, top-down,
// `width` per row.
struct Frame {
  std::uint64_t number = 0;  // 1 for the first picture presented in this run
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

struct RecordedMessageBox {
  std::string text;     // UTF-8
  std::string caption;  // UTF-8
  unsigned flags = 0;
};

// Number of pictures presented so far.
std::uint64_t presentedCount();
// The newest picture, or nullptr when none has been presented (since the last reset).
// The pointer stays valid until kKeptFrames more pictures are presented or reset().
const Frame* lastFrame();
// The kept pictures, oldest first.
std::vector<Frame> keptFrames();

// While off, presented pictures are counted but not kept, for long runs that look at few
// of them; on again after reset().
void setKeepingFrames(bool keep);

// Writes a picture as a 24-bit PNG or BMP file; false when the file cannot be written.
bool writePng(const Frame& frame, const std::string& path);
bool writeBmp(const Frame& frame, const std::string& path);

std::vector<RecordedMessageBox> messageBoxes();
// The answer the next message boxes give (IDOK unless set).
void setMessageBoxAnswer(int answer);

// The desktop size the headless display reports (1920 x 1080 unless set).
void setDesktopSize(int width, int height);

// Forgets the kept pictures, the count and the recorded message boxes, and restores
// the default desktop size and answer. The window's state is left alone.
void reset();

}  // namespace plat::headless
