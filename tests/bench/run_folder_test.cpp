// A run's temporary folder when a stop signal comes while the folder is being made: the
// signal is raised as soon as mkdtemp has made the folder, or from inside the pipe2 call
// that follows it (both are wrapped at link time in this program), and the run ends by it
// with nothing left behind.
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

// Where the armed signal is raised: right after mkdtemp has made the folder, or inside
// the pipe2 call that follows.
enum class RaiseAt { MadeFolder, Pipe };

int g_raise = 0;  // the signal to raise, or 0
RaiseAt g_raiseAt = RaiseAt::MadeFolder;

void RaiseArmed(RaiseAt at) {
  if (g_raise && g_raiseAt == at) raise(g_raise);
}

}  // namespace

extern "C" char* __real_mkdtemp(char* pattern);
extern "C" int __real_pipe2(int fds[2], int flags);

// RunFolder's mkdtemp, which raises the armed signal once the folder is there.
extern "C" char* __wrap_mkdtemp(char* pattern) {
  char* made = __real_mkdtemp(pattern);
  if (made) RaiseArmed(RaiseAt::MadeFolder);
  return made;
}

// RunFolder's pipe2, which raises the armed signal first.
extern "C" int __wrap_pipe2(int fds[2], int flags) {
  RaiseArmed(RaiseAt::Pipe);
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
  const sigset_t none = [] {
    sigset_t set;
    sigemptyset(&set);
    return set;
  }();
  for (RaiseAt at : {RaiseAt::MadeFolder, RaiseAt::Pipe}) {
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
      SCOPED_TRACE(std::string(at == RaiseAt::MadeFolder ? "after mkdtemp: " : "in pipe2: ") + strsignal(sig));
      std::string made = (fs::temp_directory_path() / "run_folder.XXXXXX").string();
      ASSERT_NE(mkdtemp(made.data()), nullptr);
      const fs::path tmp = made;
      const pid_t run = fork();
      ASSERT_GE(run, 0);
      if (run == 0) {
        // The run starts with the stop signals as a run from a terminal has them, however
        // this test was started (nohup, or a script's background job, ignores some).
        for (int stop : {SIGINT, SIGTERM, SIGHUP}) signal(stop, SIG_DFL);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        setenv("TMPDIR", made.c_str(), 1);
        g_raiseAt = at;
        g_raise = sig;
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
}

}  // namespace
