// The game folder's tables copied into a folder of a test's own, as far as `keep` takes
// them. The tests run side by side in the game folder, where the first screen of a run
// writes the totals file through a file of its own renamed over it: a file that goes while
// the tables are copied is passed over.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

namespace GameTables {

inline void Copy(const std::filesystem::path& from, const std::filesystem::path& to,
                 const std::function<bool(const std::string&)>& keep = nullptr) {
  namespace fs = std::filesystem;
  for (const fs::directory_entry& e : fs::directory_iterator(from)) {
    const std::string name = e.path().filename().string();
    if (keep && !keep(name)) continue;
    std::error_code ec;
    fs::copy(e.path(), to / name, fs::copy_options::recursive, ec);
    if (ec && fs::exists(e.path())) throw fs::filesystem_error("cannot copy a table", e.path(), to / name, ec);
  }
}

}  // namespace GameTables
