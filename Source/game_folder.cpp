#include "game_folder.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "platform/files.h"

namespace {

constexpr const char* kSettingsFile = "system.txt";

bool holdsSettings(const std::filesystem::path& folder) {
  std::error_code error;
  return std::filesystem::is_regular_file(folder / kSettingsFile, error);
}

}  // namespace

bool EnterGameFolder(const std::string& executableFolder) {
  std::error_code error;
  const std::filesystem::path current = std::filesystem::current_path(error);
  if (holdsSettings(".")) return true;
  if (!executableFolder.empty() && holdsSettings(executableFolder) && ::chdir(executableFolder.c_str()) == 0) {
    return true;
  }
  plat::LogOnce(std::string("cannot find ") + kSettingsFile + " in " + (error ? std::string(".") : current.string()) +
                (executableFolder.empty() ? std::string() : " or in " + executableFolder) +
                ": start the game from its game folder (build/release/game)");
  return false;
}
