// A game folder whose music folder holds only the boss music, so that no stage's music
// can be read and the fallbacks take over.
#pragma once

#include <filesystem>

namespace bettingtest {

inline void KeepOnlyBossMusic(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  fs::remove(folder / "Bgms");
  fs::create_directory(folder / "Bgms");
  for (const auto& e : fs::directory_iterator(fs::path(VANTORILE_GAME_DIR) / "Bgms"))
    if (e.path().filename().string().rfind("Boss", 0) == 0)
      fs::create_symlink(e.path(), folder / "Bgms" / e.path().filename());
}

}  // namespace bettingtest
