// A run's temporary folder when a stop signal comes while the folder is being made: the
// signal is raised from inside the pipe2 call that follows mkdtemp (pipe2 is wrapped at
// link time in this program), and the run ends by it with nothing left behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "run_folder.h"

namespace {

int g_raiseOnPipe = 0;  // the signal the next pipe2 raises, or 0

}  // namespace

extern "C" int __real_pipe2(int fds[2], int flags);

// RunFolder's pipe2, which raises the armed signal first.
extern "C" int __wrap_pipe2(int fds[2], int flags) {
  if (g_raiseOnPipe) raise(g_raiseOnPipe);
  return __real_pipe2(fds, flags);
}

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Entries(const fs::path& dir) {
  std::vector<std::string> found;
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(dir, ec)) found.push_back(e.path().filename().string());
  return found;
}

TEST(RunFolder, StopSignalWhileTheFolderIsMadeLeavesNothing) {
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(strsignal(sig));
    std::string made = (fs::temp_directory_path() / "run_folder.XXXXXX").string();
    ASSERT_NE(mkdtemp(made.data()), nullptr);
    const fs::path tmp = made;
    const pid_t run = fork();
    ASSERT_GE(run, 0);
    if (run == 0) {
      setenv("TMPDIR", made.c_str(), 1);
      g_raiseOnPipe = sig;
      const bench::RunFolder folder("vantorile_run_folder_test");
      _exit(folder.ok() ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(run, &status, 0), run);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << "wait status " << status;
    EXPECT_EQ(Entries(tmp), std::vector<std::string>{});
    std::error_code ignored;
    fs::remove_all(tmp, ignored);
  }
}

}  // namespace
