// The benchmark programs stopped by SIGINT, SIGTERM or SIGHUP while they work: the
// processes they started are gone, so is their temporary folder, and their exit status
// names the signal. A run that ends by itself leaves nothing either.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The processes whose parent is `parent`, read from /proc.
std::vector<pid_t> ChildrenOf(pid_t parent) {
  std::vector<pid_t> found;
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator("/proc", ec)) {
    const std::string name = e.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::string stat;
    std::getline(std::ifstream(e.path() / "stat"), stat);
    // "pid (name) state ppid ...", where the name may hold spaces and brackets.
    const std::size_t nameEnd = stat.rfind(')');
    char state = 0;
    int ppid = 0;
    if (nameEnd != std::string::npos && std::sscanf(stat.c_str() + nameEnd + 1, " %c %d", &state, &ppid) == 2 &&
        ppid == parent)
      found.push_back(std::atoi(name.c_str()));
  }
  return found;
}

// What `dir` holds.
std::vector<std::string> Entries(const fs::path& dir) {
  std::vector<std::string> found;
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(dir, ec)) found.push_back(e.path().filename().string());
  return found;
}

// Whether a folder in `dir` (the run's temporary folder) holds `inside`.
bool RunFolderHolds(const fs::path& dir, const char* inside) {
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(dir, ec))
    if (fs::exists(e.path() / inside, ec)) return true;
  return false;
}

// Starts `argv` with `tmp` as its TMPDIR and what it prints thrown away. The benchmarks
// keep their scenes to the end, so the sanitizer does not look for leaks there.
pid_t Start(const std::vector<std::string>& argv, const fs::path& tmp) {
  std::vector<std::string> env = {"TMPDIR=" + tmp.string()};
  std::string asan = "ASAN_OPTIONS=detect_leaks=0";
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    if (entry.rfind("ASAN_OPTIONS=", 0) == 0) {
      asan = entry + ":detect_leaks=0";
    } else if (entry.rfind("TMPDIR=", 0) != 0) {
      env.push_back(entry);
    }
  }
  env.push_back(asan);
  std::vector<char*> args, envp;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  args.push_back(nullptr);
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  // The run starts with the stop signals as a run from a terminal has them, however this
  // test was started (nohup, or a script's background job, ignores some).
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t stops, none;
  sigemptyset(&stops);
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stops, sig);
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attributes, &stops);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  pid_t pid = -1;
  if (posix_spawn(&pid, args[0], &actions, &attributes, args.data(), envp.data()) != 0) pid = -1;
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// Waits up to `seconds` for `pid` to end; its wait status, or -1 when it did not end.
int WaitFor(pid_t pid, int seconds) {
  for (int tick = 0; tick < seconds * 50; ++tick) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return status;
    usleep(20000);
  }
  return -1;
}

void KillAndReap(pid_t pid) {
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

struct Case {
  const char* what;
  std::vector<std::string> argv;
  int sig;  // 0: the run ends by itself
  // Whether the run `pid`, with `tmp` as its TMPDIR, is at work.
  std::function<bool(const fs::path& tmp, pid_t pid)> busy;
};

TEST(StoppedRun, LeavesNothing) {
  // A process the runs leave behind comes to this one, where it is seen.
  ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  const fs::path home = fs::temp_directory_path();
  const Case cases[] = {
      {"the benchmarks, the ending's folder made",
       {VANTORILE_BENCH_PROGRAM, "--benchmark_filter=BM_EndingRollFrame", "--benchmark_repetitions=1000"},
       SIGINT,
       [](const fs::path& tmp, pid_t) { return RunFolderHolds(tmp, "vantorile_ending_bench/Datas"); }},
      {"the slot list, its saves written and a run of it started",
       {VANTORILE_TITLE_RUN_PROGRAM, "slot-list", "1000"},
       SIGTERM,
       // Its processes: the folder's remover and the run of the slot list.
       [](const fs::path& tmp, pid_t pid) {
         return RunFolderHolds(tmp, "slot_list_near_limit/Datas") && ChildrenOf(pid).size() >= 2;
       }},
      {"the soak, two matches under way",
       {VANTORILE_SOAK_PROGRAM, "--matches", "1000", "--jobs", "2"},
       SIGHUP,
       [](const fs::path&, pid_t pid) { return ChildrenOf(pid).size() >= 2; }},
      {"the benchmarks run to their end",
       {VANTORILE_BENCH_PROGRAM, "--benchmark_filter=BM_EndingSceneCopy", "--benchmark_repetitions=1",
        "--benchmark_min_time=0.01"},
       0,
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string made = (home / "stopped_run.XXXXXX").string();
    ASSERT_NE(mkdtemp(made.data()), nullptr);
    const fs::path tmp = made;
    const pid_t run = Start(c.argv, tmp);
    ASSERT_GT(run, 0);
    int status = -1;
    if (c.sig) {
      bool busy = false;
      for (int tick = 0; tick < 120 * 50 && !busy && status == -1; ++tick) {
        usleep(20000);
        busy = c.busy(tmp, run);
        if (!busy && waitpid(run, &status, WNOHANG) != run) status = -1;
      }
      EXPECT_TRUE(busy) << "wait status " << status;
      if (busy) kill(run, c.sig);
    }
    if (status == -1) status = WaitFor(run, c.sig ? 60 : 300);
    if (status == -1) {
      ADD_FAILURE() << "the run did not end";
      KillAndReap(run);
    } else if (c.sig) {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.sig) << "wait status " << status;
    } else {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;
    }
    EXPECT_EQ(Entries(tmp), std::vector<std::string>{});
    const std::vector<pid_t> left = ChildrenOf(getpid());
    EXPECT_TRUE(left.empty()) << left.size() << " of its processes left";
    for (pid_t pid : left) KillAndReap(pid);
    std::error_code ignored;
    fs::remove_all(tmp, ignored);
  }
}

}  // namespace
