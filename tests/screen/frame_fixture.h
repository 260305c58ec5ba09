// A screen object built without an engine or a window (the plain GDI path), in a
// folder of its own, driven one frame at a time on a virtual clock.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <system_error>
#include <vector>

#include "WinMain.h"
#include "engine/keyinput.h"
#include "engine/settings.h"
#include "platform/timing.h"
#include "platform/win32.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"

template <class Screen>
class FrameFixture : public ::testing::Test {
 protected:
  explicit FrameFixture(std::string folder) : folder_(std::move(folder)) {}

  void SetUp() override {
    namespace fs = std::filesystem;
    old_ = fs::current_path();
    // One folder per test, removed when it ends: ctest runs the tests side by side.
    dir_ = fs::path(VANTORILE_TEST_TMP_DIR) /
           (folder_ + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "Datas");
    fs::current_path(dir_);
    plat::SetClock(&clock_);
    g_drawMode = 1;
    g_pKeyinput = new Keyinput(0);
    screen_ = new Screen();
  }
  void TearDown() override {
    delete screen_;
    delete g_pKeyinput;
    g_pKeyinput = nullptr;
    g_duelActive = 0;
    g_arenaMatch = 0;
    plat::SetClock(nullptr);
    std::filesystem::current_path(old_);
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  // One frame; `keys` go down in it and up again before the next.
  void Frame(std::initializer_list<int> keys = {}) {
    g_pKeyinput->ClearEdges();
    for (int k : keys) g_pKeyinput->ToggleKey(k);
    screen_->Update();
    g_pKeyinput->ClearEdges();
    for (int k : keys) g_pKeyinput->ToggleKey(k);
    clock_.advance(16);
  }

  // The back buffer's picture as 0xRRGGBB pixels, top-down rows, copied out through a DIB
  // section of the test's own (the screen's `dibBits` names whichever section it made last).
  std::vector<std::uint32_t> BackBufferPixels() const {
    const int w = screen_->backBufferInfo.bmWidth;
    const int h = screen_->backBufferInfo.bmHeight;
    std::vector<std::uint32_t> pixels;
    if (w <= 0 || h <= 0 || !screen_->backBufferDC) return pixels;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP copy = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(copy));
    BitBlt(dc, 0, 0, w, h, screen_->backBufferDC, 0, 0, SRCCOPY);
    const auto* p = static_cast<const std::uint32_t*>(bits);
    for (std::size_t i = 0; p && i < static_cast<std::size_t>(w) * h; ++i) pixels.push_back(p[i] & 0xFFFFFFu);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(reinterpret_cast<HGDIOBJ>(copy));
    return pixels;
  }

  plat::VirtualClock clock_{5000};
  Screen* screen_ = nullptr;
  std::filesystem::path old_, dir_;

 private:
  std::string folder_;
};
