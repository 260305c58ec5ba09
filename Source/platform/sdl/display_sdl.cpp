// The SDL display: a real window whose own surface every presented picture is stretched
// into, nearest-neighbour; or, where the window has no surface, a renderer with one
// streaming texture that the picture is copied into and stretched from.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display.h"
#include "platform/files.h"

namespace plat::detail {
namespace {

// MessageBoxA flags and results (the low bits only: buttons and icon).
constexpr unsigned kMbTypeMask = 0x0F;
constexpr unsigned kMbOkCancel = 0x01;
constexpr unsigned kMbAbortRetryIgnore = 0x02;
constexpr unsigned kMbYesNoCancel = 0x03;
constexpr unsigned kMbYesNo = 0x04;
constexpr unsigned kMbRetryCancel = 0x05;
constexpr unsigned kMbIconMask = 0xF0;
constexpr unsigned kMbIconError = 0x10;
constexpr unsigned kMbIconWarning = 0x30;
constexpr unsigned kMbIconInformation = 0x40;
constexpr int kIdOk = 1, kIdCancel = 2, kIdAbort = 3, kIdRetry = 4, kIdIgnore = 5, kIdYes = 6, kIdNo = 7;

class SdlDisplay final : public Display {
 public:
  ~SdlDisplay() override { close(); }

  bool open(const std::string& title, int x, int y, int width, int height, bool fullscreen) override {
    close();
    if (width <= 0 || height <= 0) return false;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    window_ = SDL_CreateWindow(title.c_str(), x, y, width, height, SDL_WINDOW_SHOWN);
    if (!window_) {
      LogOnce(std::string("Cannot open the window: ") + SDL_GetError());
      return false;
    }
    // The pictures go straight into the window's own surface, enlarged row by row: a
    // renderer would copy each picture once more, and where its "accelerated" driver is a
    // software rasterizer it costs more than the whole frame. So the surface is the system's
    // own framebuffer, not a texture behind it; a renderer serves only when the window has
    // no surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Surface* surface = SDL_GetWindowSurface(window_)) {
      SDL_FillRect(surface, nullptr, 0);
      SDL_UpdateWindowSurface(window_);
    } else {
      renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
      if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
      if (!renderer_) {
        LogOnce(std::string("Cannot create the renderer: ") + SDL_GetError());
        close();
        return false;
      }
      SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
      SDL_RenderClear(renderer_);
      SDL_RenderPresent(renderer_);
    }
    if (fullscreen) setFullscreen(true, width, height);
    return true;
  }

  void close() override {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    textureWidth_ = textureHeight_ = 0;
  }

  bool isOpen() const override { return window_ != nullptr; }

  void setFullscreen(bool fullscreen, int width, int height) override {
    if (!window_) return;
    if (!fullscreen) {
      SDL_SetWindowFullscreen(window_, 0);
      if (width > 0 && height > 0) SDL_SetWindowSize(window_, width, height);
      return;
    }
    // A real mode switch when the display offers exactly the size asked for, else a
    // borderless window over the desktop.
    SDL_DisplayMode want{};
    want.w = width;
    want.h = height;
    SDL_DisplayMode got{};
    const int index = SDL_GetWindowDisplayIndex(window_);
    if (width > 0 && height > 0 && SDL_GetClosestDisplayMode(index < 0 ? 0 : index, &want, &got) && got.w == width &&
        got.h == height && SDL_SetWindowDisplayMode(window_, &got) == 0 &&
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN) == 0) {
      return;
    }
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  }

  void resize(int width, int height) override {
    if (window_ && width > 0 && height > 0) SDL_SetWindowSize(window_, width, height);
  }

  void clientSize(int& width, int& height) const override {
    width = height = 0;
    if (window_) SDL_GetWindowSize(window_, &width, &height);
  }

  void desktopSize(int& width, int& height) const override {
    SDL_DisplayMode mode{};
    const int index = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
    if (SDL_GetDesktopDisplayMode(index < 0 ? 0 : index, &mode) == 0) {
      width = mode.w;
      height = mode.h;
    } else {
      width = 640;
      height = 480;
    }
  }

  void present(const std::uint32_t* pixels, int width, int height, int pitch) override {
    show(pixels, width, height, pitch);
  }

  // The picture goes into the texture at its own size; the renderer enlarges it on the
  // way to the window (nearest-neighbour, so whole-number scales stay crisp).
  void presentEnlarged(const std::uint32_t* pixels, int width, int height, int pitch, int xScale, int yScale) override {
    if (xScale < 1 || xScale > 2 || yScale < 1 || yScale > 2) return;
    show(pixels, width, height, pitch);
  }

  int messageBox(const std::string& text, const std::string& caption, unsigned flags) override {
    struct Button {
      int id;
      const char* label;
    };
    Button buttons[3] = {{kIdOk, "OK"}, {0, nullptr}, {0, nullptr}};
    int count = 1;
    switch (flags & kMbTypeMask) {
      case kMbOkCancel: buttons[0] = {kIdOk, "OK"}, buttons[1] = {kIdCancel, "Cancel"}, count = 2; break;
      case kMbAbortRetryIgnore:
        buttons[0] = {kIdAbort, "Abort"}, buttons[1] = {kIdRetry, "Retry"}, buttons[2] = {kIdIgnore, "Ignore"};
        count = 3;
        break;
      case kMbYesNoCancel:
        buttons[0] = {kIdYes, "Yes"}, buttons[1] = {kIdNo, "No"}, buttons[2] = {kIdCancel, "Cancel"};
        count = 3;
        break;
      case kMbYesNo: buttons[0] = {kIdYes, "Yes"}, buttons[1] = {kIdNo, "No"}, count = 2; break;
      case kMbRetryCancel: buttons[0] = {kIdRetry, "Retry"}, buttons[1] = {kIdCancel, "Cancel"}, count = 2; break;
      default: break;
    }
    SDL_MessageBoxButtonData data[3] = {};
    for (int i = 0; i < count; ++i) {
      data[i].buttonid = buttons[i].id;
      data[i].text = buttons[i].label;
    }
    data[0].flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
    data[count - 1].flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    SDL_MessageBoxData box{};
    switch (flags & kMbIconMask) {
      case kMbIconError: box.flags = SDL_MESSAGEBOX_ERROR; break;
      case kMbIconWarning: box.flags = SDL_MESSAGEBOX_WARNING; break;
      case kMbIconInformation: box.flags = SDL_MESSAGEBOX_INFORMATION; break;
      default: box.flags = 0; break;
    }
    box.window = window_;
    box.title = caption.c_str();
    box.message = text.c_str();
    box.numbuttons = count;
    box.buttons = data;
    int pressed = -1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0 || pressed < 0) {
      // No box could be shown (or it was closed): the text goes to the log and the
      // answer is the box's default button.
      LogOnce(caption + ": " + text);
      return buttons[0].id;
    }
    return pressed;
  }

  void showCursor(bool show) override { SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE); }

  void* nativeWindow() override { return window_; }

 private:
  // The picture stretched over the whole client area.
  void show(const std::uint32_t* pixels, int width, int height, int pitch) {
    if (!window_ || !pixels || width <= 0 || height <= 0 || pitch < width * 4) return;
    if (!renderer_) return showOnSurface(pixels, width, height, pitch);
    if (!texture_ || width != textureWidth_ || height != textureHeight_) {
      if (texture_) SDL_DestroyTexture(texture_);
      texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height);
      if (!texture_) {
        LogOnce(std::string("Cannot create the frame texture: ") + SDL_GetError());
        textureWidth_ = textureHeight_ = 0;
        return;
      }
      textureWidth_ = width;
      textureHeight_ = height;
    }
    SDL_UpdateTexture(texture_, nullptr, pixels, pitch);
    // The copy covers the whole window: no clear first.
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
  }

  // Nearest-neighbour into the window's surface (EnlargeNearest). Surfaces of another pixel
  // format take SDL's blit.
  void showOnSurface(const std::uint32_t* pixels, int width, int height, int pitch) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface || surface->w <= 0 || surface->h <= 0) return;
    const Uint32 format = surface->format->format;
    if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888) {
      SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels), width, height, 32,
                                                                pitch, SDL_PIXELFORMAT_RGB888);
      if (picture) {
        SDL_BlitScaled(picture, nullptr, surface, nullptr);
        SDL_FreeSurface(picture);
      }
      SDL_UpdateWindowSurface(window_);
      return;
    }
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    EnlargeNearest(pixels, width, height, pitch, static_cast<std::uint32_t*>(surface->pixels), surface->w, surface->h,
                   surface->pitch, 0xFFFFFFFFu, 0xFF000000u);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    SDL_UpdateWindowSurface(window_);
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureWidth_ = 0;
  int textureHeight_ = 0;
};

// Whether the environment names a display to talk to (an X server or a Wayland
// compositor) or a video driver by name. Without one, the video system is not started:
// its drivers would only find nothing, some of them saying so on the terminal first.
bool DisplayNamed() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "SDL_VIDEODRIVER"}) {
    const char* value = SDL_getenv(name);
    if (value && *value) return true;
  }
  return false;
}

}  // namespace

std::unique_ptr<Display> MakeSdlDisplay() {
  if (!DisplayNamed()) return nullptr;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    LogOnce(std::string("SDL video: ") + SDL_GetError());
    return nullptr;
  }
  // With no display to talk to, SDL settles on a driver that shows nothing; that is
  // no window for the player, so it counts as a failed start unless asked for. The
  // caller says so in one line.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  return std::make_unique<SdlDisplay>();
}

}  // namespace plat::detail
