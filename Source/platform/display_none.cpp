// The display of a run that asked for a window where none can be made (no X server, no
// Wayland): every window fails to open, so the start-up takes its own failure path, and
// message boxes go to standard error, where the player who started the game can read them.
#include <cstdio>
#include <memory>
#include <string>

#include "platform/display.h"

namespace plat::detail {
namespace {

constexpr int kIdOk = 1;

class NoDisplay final : public Display {
 public:
  bool open(const std::string&, int, int, int, int, bool) override { return false; }
  void close() override {}
  bool isOpen() const override { return false; }
  void setFullscreen(bool, int, int) override {}
  void resize(int, int) override {}
  void clientSize(int& width, int& height) const override { width = height = 0; }
  void desktopSize(int& width, int& height) const override {
    width = 640;
    height = 480;
  }
  int monitorCount() const override { return 0; }
  void present(const std::uint32_t*, int, int, int) override {}
  int messageBox(const std::string& text, const std::string& caption, unsigned) override {
    std::fprintf(stderr, "vantorile: %s: %s\n", caption.c_str(), text.c_str());
    return kIdOk;
  }
  void showCursor(bool) override {}
  void* nativeWindow() override { return nullptr; }
};

}  // namespace

std::unique_ptr<Display> MakeNoDisplay() { return std::make_unique<NoDisplay>(); }

}  // namespace plat::detail
