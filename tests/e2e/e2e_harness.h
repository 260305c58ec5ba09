// Runs the real program in the test's process, headless: static start-up, WinMain with
// the engine library and the frame loop under a script called once per frame, then the
// static exit. Each run has a game folder of its own over the game's data.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <system_error>

#include "WinMain.h"
#include "engine/application.h"
#include "platform/headless/headless.h"
#include "platform/headless/script.h"
#include "platform/timing.h"
#include "support/game_tables.h"

namespace e2e {

namespace fs = std::filesystem;

// The script of the running program and the number of the frame it is in.
inline std::function<void(int)> g_script;
inline int g_frame = 0;

inline void OnFrame() {
  ++g_frame;
  if (g_script) g_script(g_frame);
}

// One run of the program; the script gets the frame number, from 1. The clock is a
// virtual one that starts at 100000 unless another is given.
inline int RunProgram(std::function<void(int)> script, plat::Clock* clock = nullptr) {
  // The scripted keys exist only in the headless backend.
  ::setenv("VANTORILE_BACKEND", "headless", 1);
  g_script = std::move(script);
  g_frame = 0;
  plat::VirtualClock virtualClock(100000);
  plat::SetClock(clock ? clock : &virtualClock);
  SetFrameHook(&OnFrame);
  ConstructGlobals();
  int result = WinMain(nullptr, nullptr, nullptr, 1);
  DestroyGlobals();
  SetFrameHook(nullptr);
  plat::SetClock(nullptr);
  plat::ResetWindowSystem();
  plat::headless::ResetInput();
  g_script = nullptr;
  return result;
}

// The start-up settings of "system.txt": window mode, 640 x 480, draw mode, 60 frames a
// second, no 3D sound.
inline std::string SystemText(int windowMode, int drawMode) {
  return "#SCREENMODESTART#\r\nmode," + std::to_string(windowMode) +
         ",\r\n#SCREENMODEEND#\r\n#WINDOWSIZESTART#\r\nsize,640,480,\r\n#WINDOWSIZEEND#\r\n"
         "#DRAWSTART#\r\ndraw," +
         std::to_string(drawMode) +
         ",0,\r\n#DRAWEND#\r\n"
         "#FPSSTART#\r\nfps,1,60,\r\n#FPSEND#\r\n#3DSOUNDSTART#\r\nsound,0,\r\n#3DSOUNDEND#\r\n";
}

// The folder `dir`, made afresh and the current one while the object lives, and removed
// with it: it sees the game's data and engine through links, has a copy of the tables (the
// game writes into Datas), as far as `copyTable` keeps them (all when not given), and its
// own "system.txt".
class GameFolder {
 public:
  GameFolder(const fs::path& dir, const std::string& systemText,
             std::function<bool(const std::string&)> copyTable = nullptr) {
    old_ = fs::current_path();
    dir_ = dir;
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "Datas");
    for (const char* entry : {"Bgms", "Data", "Graphics", "Pelurian", "Sounds", "Speech", "Stages"}) {
      fs::path target = fs::path(VANTORILE_GAME_DIR) / entry;
      if (fs::exists(target)) fs::create_directory_symlink(target, dir_ / entry);
    }
    fs::path datas = fs::path(VANTORILE_GAME_DIR) / "Datas";
    if (fs::exists(datas)) GameTables::Copy(datas, dir_ / "Datas", copyTable);
    std::ofstream(dir_ / "system.txt", std::ios::binary) << systemText;
    fs::current_path(dir_);
  }
  ~GameFolder() {
    fs::current_path(old_);
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  GameFolder(const GameFolder&) = delete;
  GameFolder& operator=(const GameFolder&) = delete;
  fs::path dir() const { return dir_; }

 private:
  fs::path old_;
  fs::path dir_;
};

inline std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Pixels of the rectangle [x0, x1) x [y0, y1) with the colour 0xRRGGBB.
inline int CountColour(const plat::headless::Frame& f, int x0, int y0, int x1, int y1, std::uint32_t colour) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += (f.at(x, y) & 0xFFFFFFu) == colour ? 1 : 0;
  return n;
}

}  // namespace e2e
