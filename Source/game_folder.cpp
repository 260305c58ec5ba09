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

// A folder as the log names it: without the separator at its end.
std::string shown(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

}  // namespace

bool EnterGameFolder(const std::string& executableFolder) {
  std::error_code error;
  const std::filesystem::path current = std::filesystem::current_path(error);
  const plat::FileFault here = settingsIn(".");
  if (here == plat::FileFault::kNone) return true;
  // The executable's folder is the game folder; started from it, it is looked in once.
  std::error_code unknown;  // a folder that cannot be compared is another one
  const bool besideToo = !executableFolder.empty() && !std::filesystem::equivalent(".", executableFolder, unknown);
  plat::FileFault inGameFolder = here;
  std::string said = describe(error ? std::filesystem::path(".") : current, here);
  if (besideToo) {
    inGameFolder = settingsIn(executableFolder);
    if (inGameFolder == plat::FileFault::kNone && ::chdir(executableFolder.c_str()) == 0) return true;
    said += here == plat::FileFault::kMissing && inGameFolder == plat::FileFault::kMissing
                ? " or in " + shown(executableFolder)
                : "; " + describe(shown(executableFolder), inGameFolder);
  }
  // What to do: without the file the game was started from elsewhere than its game folder;
  // something else in the game folder under its name takes the place of the built one.
  said += inGameFolder == plat::FileFault::kMissing
              ? ": start the game from its game folder (build/release/game)"
              : ": remove it and run scripts/play.sh, which writes the game's own system.txt again";
  plat::LogOnce(said);
  return false;
}
