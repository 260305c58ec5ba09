// What the modes of the title run share.
#include "title_run/title_run.h"

#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "WinMain.h"
#include "e2e/e2e_harness.h"
#include "platform/timing.h"
#include "run_folder.h"

namespace titlerun {

double NowMs(clockid_t id) {
  timespec t{};
  clock_gettime(id, &t);
  return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1.0e6;
}

// Sorts its own copy, so the caller's order stays. An even count gives the upper of the two middle
// values: 4, 1, 3, 2 gives 3. An empty list gives 0.
double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

int RunGame(plat::Clock* clock) {
  ::setenv("VANTORILE_BACKEND", "headless", 1);
  plat::SetClock(clock);
  ConstructGlobals();
  const int result = WinMain(nullptr, nullptr, nullptr, 1);
  DestroyGlobals();
  return result;
}

bool ChildOutput(const char* self, std::vector<const char*> args, std::string& out, int* status) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  std::vector<char*> argv{const_cast<char*>(self)};
  for (const char* arg : args) argv.push_back(const_cast<char*>(arg));
  argv.push_back(nullptr);
  pid_t child = 0;
  const int spawned = bench::SpawnChild(&child, self, &actions, argv.data());
  posix_spawn_file_actions_destroy(&actions);
  // The parent's write end must go before the loop below, or read would never see the end of the
  // pipe. After a failed spawn the loop then ends at once.
  close(fds[1]);
  char buffer[256];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<std::size_t>(n));
  close(fds[0]);
  if (spawned != 0) return false;
  int waited = 0;
  // Waiting comes after the pipe is drained: a child that fills the pipe blocks until someone
  // reads, and would never exit.
  bench::WaitChild(child, &waited);
  if (status) *status = waited;
  return true;
}

const char* LastLine(const std::string& out) {
  // The search starts before the final character, so a closing newline is not taken for the break:
  // "a\nb\n" searches back from index 2, finds index 1 and gives "b\n". The result points into out
  // and lasts only as long as out is unchanged.
  const std::size_t line = out.find_last_of('\n', out.size() >= 2 ? out.size() - 2 : 0);
  return out.c_str() + (line == std::string::npos ? 0 : line + 1);
}

std::unique_ptr<e2e::GameFolder> FreshGameFolder(const std::string& name) {
  const std::string systemText = e2e::ReadFile(std::filesystem::path(VANTORILE_GAME_DIR) / "system.txt");
  // rfind from position 0 is a prefix test.
  return std::make_unique<e2e::GameFolder>(
      std::filesystem::temp_directory_path() / name, systemText,
      [](const std::string& table) { return table.rfind("Save", 0) != 0 && table.rfind("TotalSave", 0) != 0; });
}

}  // namespace titlerun
