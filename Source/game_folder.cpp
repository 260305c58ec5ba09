#include "game_folder.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "platform/files.h"

namespace {

constexpr const char* kSettingsFile = "system.txt";

// What stands in `folder` under the settings file's name: a regular file makes it the
// game folder; anything else (a folder, a pipe) is said, not taken for a missing file.
plat::FileFault settingsIn(const std::filesystem::path& folder) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(folder / kSettingsFile, error);
  if (std::filesystem::is_regular_file(status)) return plat::FileFault::kNone;
  if (status.type() == std::filesystem::file_type::not_found) return plat::FileFault::kMissing;
  return error ? plat::FileFault::kUnreadable : plat::FileFault::kNotAFile;
}

std::string describe(const std::filesystem::path& folder, plat::FileFault fault) {
  return fault == plat::FileFault::kMissing
             ? "cannot find " + std::string(kSettingsFile) + " in " + folder.string()
             : std::string(kSettingsFile) + " in " + folder.string() + " " + plat::FileFaultText(fault);
}

}  // namespace

bool EnterGameFolder(const std::string& executableFolder) {
  std::error_code error;
  const std::filesystem::path current = std::filesystem::current_path(error);
  const plat::FileFault here = settingsIn(".");
  if (here == plat::FileFault::kNone) return true;
  plat::FileFault beside = plat::FileFault::kMissing;
  if (!executableFolder.empty()) {
    beside = settingsIn(executableFolder);
    if (beside == plat::FileFault::kNone && ::chdir(executableFolder.c_str()) == 0) return true;
  }
  std::string said = describe(error ? std::filesystem::path(".") : current, here);
  if (!executableFolder.empty()) {
    said +=
        beside == plat::FileFault::kMissing ? " or in " + executableFolder : "; " + describe(executableFolder, beside);
  }
  plat::LogOnce(said + ": start the game from its game folder (build/release/game)");
  return false;
}
