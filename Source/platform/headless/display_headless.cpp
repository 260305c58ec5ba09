// The headless display: a window that exists only as a size, and a store of the last
// presented pictures.
#include <png.h>

#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/display.h"
#include "platform/headless/headless.h"

namespace plat::headless {
namespace {

// Also the value that reset() puts back, so a run that sets no answer sees each message box
// answered with 1.
constexpr int kIdOk = 1;

// A presented picture as it came, at its own size; the frame the window showed is made
// from it only when someone looks (most frames of a long run are never looked at).
struct Kept {
  Frame frame;  // pixels empty until made
  // Rows packed without padding, width * 4 bytes each, whatever pitch the caller used.
  std::vector<std::uint32_t> picture;
  int width = 0;
  int height = 0;
};

// The window's frame from the picture, enlarged.
void makeFrame(Kept& k) {
  Frame& f = k.frame;
  // Non-empty pixels mean the frame was made by an earlier look, so the work is done at most once
  // per picture. Both callers hold the store's mutex, because this fills in a shared entry.
  if (!f.pixels.empty() || f.width <= 0 || f.height <= 0) return;
  f.pixels.resize(static_cast<std::size_t>(f.width) * f.height);
  // The source pitch is width * 4 because presentEnlarged() has already packed the rows.
  EnlargeNearest(k.picture.data(), k.width, k.height, k.width * 4, f.pixels.data(), f.width, f.height, f.width * 4,
                 0x00FFFFFF, 0);
}

// State shared by the free functions and the display object; the mutex guards every other field.
// `count` also grows while `keeping` is false, so it can run ahead of the newest frame's number.
struct Store {
  std::mutex mutex;
  std::deque<Kept> frames;
  std::uint64_t count = 0;
  std::vector<RecordedMessageBox> boxes;
  int answer = kIdOk;
  int desktopWidth = 1920;
  int desktopHeight = 1080;
  bool keeping = true;
};

Store& store() {
  static Store* s = new Store();  // outlives every static that might still present
  return *s;
}

struct FileCloser {
  void operator()(std::FILE* f) const {
    if (f) std::fclose(f);
  }
};

}  // namespace

// Includes pictures presented while keeping was off, so it may exceed the number of the last kept
// frame.
std::uint64_t presentedCount() {
  std::lock_guard<std::mutex> lock(store().mutex);
  return store().count;
}

// The pointer outlives the lock: adding or removing at the ends of a deque does not move its other
// elements. With keeping off, this goes on returning the last picture kept before.
const Frame* lastFrame() {
  std::lock_guard<std::mutex> lock(store().mutex);
  if (store().frames.empty()) return nullptr;
  makeFrame(store().frames.back());
  return &store().frames.back().frame;
}

// Returns copies, so later presents cannot change what the caller holds. Making a frame here also
// leaves it ready for lastFrame().
std::vector<Frame> keptFrames() {
  std::lock_guard<std::mutex> lock(store().mutex);
  std::vector<Frame> out;
  for (Kept& k : store().frames) {
    makeFrame(k);
    out.push_back(k.frame);
  }
  return out;
}

bool writePng(const Frame& frame, const std::string& path) {
  if (frame.width <= 0 || frame.height <= 0) return false;
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // Allocated before setjmp, so that a jump back from libpng does not skip the vector's
  // construction or destruction.
  std::vector<png_byte> row(static_cast<std::size_t>(frame.width) * 3);
  // With no error handler given, libpng reports a failure by jumping back here, where setjmp then
  // returns non-zero. The file closes through its owner on return.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, static_cast<png_uint_32>(frame.width), static_cast<png_uint_32>(frame.height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      const std::uint32_t p = frame.at(x, y);
      // PNG wants red first: 0x00123456 becomes the bytes 12 34 56.
      row[x * 3 + 0] = static_cast<png_byte>(p >> 16);
      row[x * 3 + 1] = static_cast<png_byte>(p >> 8);
      row[x * 3 + 2] = static_cast<png_byte>(p);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Buffered data may fail to reach the file only now, so the flush decides the result; the closer
  // ignores what fclose returns.
  return std::fflush(file.get()) == 0;
}

bool writeBmp(const Frame& frame, const std::string& path) {
  if (frame.width <= 0 || frame.height <= 0) return false;
  // BMP rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes, and (15 + 3) & ~3 gives
  // 16.
  const std::uint32_t rowBytes = (static_cast<std::uint32_t>(frame.width) * 3 + 3) & ~3u;
  const std::uint32_t imageBytes = rowBytes * static_cast<std::uint32_t>(frame.height);
  // 54 is the 14-byte file header plus the 40-byte info header. The zero fill supplies the row
  // padding and the header fields not set below.
  std::string out(54 + static_cast<std::size_t>(imageBytes), '\0');
  // BMP fields are little-endian; writing byte by byte keeps that independent of the machine's own
  // order.
  auto put16 = [&](std::size_t at, std::uint32_t v) {
    out[at] = static_cast<char>(v & 0xFF);
    out[at + 1] = static_cast<char>((v >> 8) & 0xFF);
  };
  auto put32 = [&](std::size_t at, std::uint32_t v) {
    put16(at, v & 0xFFFF);
    put16(at + 2, v >> 16);
  };
  out[0] = 'B';
  out[1] = 'M';
  put32(2, static_cast<std::uint32_t>(out.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<std::uint32_t>(frame.width));
  put32(22, static_cast<std::uint32_t>(frame.height));  // bottom-up rows
  put16(26, 1);
  put16(28, 24);
  put32(34, imageBytes);
  for (int y = 0; y < frame.height; ++y) {
    // The top row goes last in the file: with height 3, y = 0 lands in row 2 and y = 2 directly
    // after the headers.
    std::size_t at = 54 + static_cast<std::size_t>(frame.height - 1 - y) * rowBytes;
    for (int x = 0; x < frame.width; ++x) {
      const std::uint32_t p = frame.at(x, y);
      // BMP stores blue first, the reverse of the PNG writer.
      out[at++] = static_cast<char>(p & 0xFF);
      out[at++] = static_cast<char>((p >> 8) & 0xFF);
      out[at++] = static_cast<char>((p >> 16) & 0xFF);
    }
  }
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) return false;
  if (std::fwrite(out.data(), 1, out.size(), file.get()) != out.size()) return false;
  return std::fflush(file.get()) == 0;
}

std::vector<RecordedMessageBox> messageBoxes() {
  std::lock_guard<std::mutex> lock(store().mutex);
  return store().boxes;
}

void setMessageBoxAnswer(int answer) {
  std::lock_guard<std::mutex> lock(store().mutex);
  store().answer = answer;
}

void setDesktopSize(int width, int height) {
  std::lock_guard<std::mutex> lock(store().mutex);
  store().desktopWidth = width;
  store().desktopHeight = height;
}

// The values repeat the defaults in Store and must change with them. Clearing the frames ends the
// life of pointers from lastFrame(), and the next picture is number 1 again.
void reset() {
  std::lock_guard<std::mutex> lock(store().mutex);
  store().frames.clear();
  store().count = 0;
  store().boxes.clear();
  store().answer = kIdOk;
  store().desktopWidth = 1920;
  store().desktopHeight = 1080;
  store().keeping = true;
}

// Turning this off leaves the frames already kept in place.
void setKeepingFrames(bool keep) {
  std::lock_guard<std::mutex> lock(store().mutex);
  store().keeping = keep;
}

}  // namespace plat::headless

namespace plat::detail {
namespace {

// The window's state lives in the object without a lock, while pictures, message boxes and desktop
// size go to the shared store under its mutex.
class HeadlessDisplay final : public Display {
 public:
  bool open(const std::string&, int, int, int width, int height, bool fullscreen) override {
    open_ = true;
    fullscreen_ = fullscreen;
    setSize(width, height);
    return true;
  }
  void close() override { open_ = false; }
  bool isOpen() const override { return open_; }
  void setFullscreen(bool fullscreen, int width, int height) override {
    fullscreen_ = fullscreen;
    setSize(width, height);
  }
  void resize(int width, int height) override { setSize(width, height); }
  // A closed window reports 0 x 0 although its size is remembered; GetWindowDC() then falls back
  // to the desktop size.
  void clientSize(int& width, int& height) const override {
    width = open_ ? width_ : 0;
    height = open_ ? height_ : 0;
  }
  void desktopSize(int& width, int& height) const override {
    auto& s = headless::store();
    std::lock_guard<std::mutex> lock(s.mutex);
    width = s.desktopWidth;
    height = s.desktopHeight;
  }

  void present(const std::uint32_t* pixels, int width, int height, int pitch) override {
    presentEnlarged(pixels, width, height, pitch, 1, 1);
  }

  // The kept frame is the window's size (the picture's, enlarged, while no window is
  // open). The picture is kept as it came and enlarged when a frame is read.
  void presentEnlarged(const std::uint32_t* pixels, int width, int height, int pitch, int xScale, int yScale) override {
    // A picture refused here or by the scale test below is neither kept nor counted.
    if (!pixels || width <= 0 || height <= 0 || pitch < width * 4) return;
    if (xScale < 1 || xScale > 2 || yScale < 1 || yScale > 2) return;
    auto& s = headless::store();
    headless::Kept kept;
    {
      std::lock_guard<std::mutex> lock(s.mutex);
      if (!s.keeping) {
        ++s.count;
        return;
      }
      // The oldest kept frame gives up its storage; every pixel of it is written below.
      if (s.frames.size() >= static_cast<std::size_t>(headless::kKeptFrames)) {
        // Swapping takes over the old buffers, so pictures of a steady size need no new
        // allocation. The copying then happens outside the lock, and readers are not held up by
        // it.
        kept.picture.swap(s.frames.front().picture);
        kept.frame.pixels.swap(s.frames.front().frame.pixels);
        s.frames.pop_front();
      }
    }
    kept.width = width;
    kept.height = height;
    // An open window's size wins over the scale: a 320-wide picture with xScale 2 gives 640 with
    // no window, but 800 in an open window 800 wide.
    kept.frame.width = open_ && width_ > 0 ? width_ : width * xScale;
    kept.frame.height = open_ && height_ > 0 ? height_ : height * yScale;
    // Keeps the reused capacity but marks the frame as not made; otherwise makeFrame() would
    // return the old picture's pixels.
    kept.frame.pixels.clear();
    kept.picture.resize(static_cast<std::size_t>(width) * height);
    // The pitch counts bytes, so row starts are computed from a byte pointer.
    const auto* base = reinterpret_cast<const std::uint8_t*>(pixels);
    // The unused top byte is dropped when the frame is made.
    if (pitch == width * 4) {
      std::memcpy(kept.picture.data(), pixels, kept.picture.size() * 4);
    } else {
      for (int y = 0; y < height; ++y)
        std::memcpy(kept.picture.data() + static_cast<std::size_t>(y) * width,
                    base + static_cast<std::size_t>(y) * pitch, static_cast<std::size_t>(width) * 4);
    }
    // Number and position are given under one lock, so numbers rise along the deque. The size is
    // trimmed again because another present may have added a frame while the lock was free.
    std::lock_guard<std::mutex> lock(s.mutex);
    kept.frame.number = ++s.count;
    s.frames.push_back(std::move(kept));
    while (s.frames.size() > static_cast<std::size_t>(headless::kKeptFrames)) s.frames.pop_front();
  }

  int messageBox(const std::string& text, const std::string& caption, unsigned flags) override {
    auto& s = headless::store();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.boxes.push_back({text, caption, flags});
    return s.answer;
  }
  void showCursor(bool) override {}
  void* nativeWindow() override { return nullptr; }

 private:
  // Negative sizes become 0, which presentEnlarged() treats as no size and replaces with the
  // scaled picture's.
  void setSize(int width, int height) {
    width_ = width > 0 ? width : 0;
    height_ = height > 0 ? height : 0;
  }

  bool open_ = false;
  bool fullscreen_ = false;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace

std::unique_ptr<Display> MakeHeadlessDisplay() { return std::make_unique<HeadlessDisplay>(); }

}  // namespace plat::detail
