// The run's temporary folder, its processes and the handler of the signals that stop it.
// The handler makes only async-signal-safe calls: it kills and reaps the processes the
// run started, lets go of the pipe that keeps the folder's remover waiting, waits for the
// remover, and raises the signal again.
#include "run_folder.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

extern char** environ;

namespace bench {

namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr std::size_t kMaxChildren = 1024;

// What the handler reads. A slot holds a process until it has been seen to end; it is
// reaped only after it leaves its slot, so its number cannot meanwhile go to another.
std::atomic<pid_t> g_children[kMaxChildren];
std::atomic<int> g_folderPipe{-1};  // the write end: the remover waits until nothing holds it
std::atomic<pid_t> g_remover{0};
pid_t g_owner = 0;       // the process that put the handler in place
long g_ownerThread = 0;  // its main thread, where the handler does its work

sigset_t stopSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : kStopSignals) sigaddset(&set, sig);
  return set;
}

// Signals held back while a process is started and put in its slot.
class HoldSignals {
 public:
  HoldSignals() {
    const sigset_t stop = stopSignals();
    pthread_sigmask(SIG_BLOCK, &stop, &old_);
  }
  ~HoldSignals() { pthread_sigmask(SIG_SETMASK, &old_, nullptr); }
  const sigset_t& old() const { return old_; }

 private:
  sigset_t old_;
};

std::atomic<pid_t>* freeSlot() {
  for (std::atomic<pid_t>& slot : g_children)
    if (slot.load() == 0) return &slot;
  return nullptr;
}

pid_t reap(pid_t pid, int* status = nullptr) {
  pid_t reaped;
  while ((reaped = waitpid(pid, status, 0)) < 0 && errno == EINTR) {
  }
  return reaped;
}

void releaseFolder() {
  const int pipeEnd = g_folderPipe.exchange(-1);
  const pid_t remover = g_remover.exchange(0);
  if (pipeEnd >= 0) close(pipeEnd);
  if (remover > 0) reap(remover);
}

void onStopSignal(int sig) {
  const int savedErrno = errno;
  if (getpid() != g_owner) {
    // A process forked from the run (and not yet past its own start): it just ends.
    signal(sig, SIG_DFL);
    raise(sig);
    errno = savedErrno;
    return;
  }
  if (syscall(SYS_gettid) != g_ownerThread) {
    // The main thread does the work, so that it is stopped while the folder goes.
    syscall(SYS_tgkill, g_owner, g_ownerThread, sig);
    errno = savedErrno;
    return;
  }
  for (std::atomic<pid_t>& slot : g_children) {
    const pid_t pid = slot.exchange(0);
    if (pid <= 0) continue;
    kill(pid, SIGKILL);
    reap(pid);
  }
  releaseFolder();
  // Delivered again once the handler returns, now to end the run; another of the signals
  // that came meanwhile is dropped, so the run ends by the first.
  for (int other : kStopSignals) signal(other, other == sig ? SIG_DFL : SIG_IGN);
  raise(sig);
}

}  // namespace

void EndChildrenOnSignals() {
  if (g_owner == getpid()) return;
  g_owner = getpid();
  g_ownerThread = syscall(SYS_gettid);
  struct sigaction action = {};
  action.sa_handler = onStopSignal;
  action.sa_mask = stopSignals();
  action.sa_flags = SA_RESTART;
  for (int sig : kStopSignals) {
    struct sigaction old = {};
    sigaction(sig, nullptr, &old);
    if (old.sa_handler != SIG_IGN) sigaction(sig, &action, nullptr);
  }
}

RunFolder::RunFolder(const char* prefix) {
  EndChildrenOnSignals();
  if (g_remover.load() != 0) {
    std::fprintf(stderr, "%s: the run has a temporary folder already\n", prefix);
    return;
  }
  std::error_code ec;
  const std::filesystem::path tmp = std::filesystem::absolute(std::filesystem::temp_directory_path(ec), ec);
  if (ec) {
    std::fprintf(stderr, "%s: no temporary folder: %s\n", prefix, ec.message().c_str());
    return;
  }
  // Held from before the folder is made until the handler can remove it: a signal that
  // comes meanwhile waits, and then finds the remover in place.
  const HoldSignals held;
  std::string dir = (tmp / (std::string(prefix) + ".XXXXXX")).string();
  if (mkdtemp(dir.data()) == nullptr) {
    std::perror(dir.c_str());
    return;
  }
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) {
    std::perror("pipe2");
    rmdir(dir.c_str());
    return;
  }
  const pid_t remover = fork();
  if (remover == 0) {
    // The remover outlives the signals that stop the run, and waits until every process
    // of the run has let go of the pipe; only async-signal-safe calls after the fork.
    for (int sig : kStopSignals) signal(sig, SIG_IGN);
    pthread_sigmask(SIG_SETMASK, &held.old(), nullptr);
    close(fds[1]);
    char byte = 0;
    for (ssize_t n; (n = read(fds[0], &byte, 1)) != 0;)
      if (n < 0 && errno != EINTR) break;
    execl("/bin/rm", "rm", "-rf", "--", dir.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[0]);
  if (remover < 0) {
    std::perror("fork");
    close(fds[1]);
    rmdir(dir.c_str());
    return;
  }
  g_remover.store(remover);
  g_folderPipe.store(fds[1]);
  setenv("TMPDIR", dir.c_str(), 1);
  path_ = dir;
}

RunFolder::~RunFolder() {
  if (!ok()) return;
  {
    const HoldSignals held;
    releaseFolder();
  }
  // Should the remover have failed to start, the folder goes here.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

int SpawnChild(pid_t* pid, const char* path, const posix_spawn_file_actions_t* actions, char* const argv[]) {
  const HoldSignals held;
  std::atomic<pid_t>* slot = freeSlot();
  if (!slot) return EAGAIN;
  // The child starts with the signals as they were before they were held here; the
  // handler does not pass the exec.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setsigmask(&attributes, &held.old());
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
  const int result = posix_spawn(pid, path, actions, &attributes, argv, environ);
  posix_spawnattr_destroy(&attributes);
  if (result == 0) slot->store(*pid);
  return result;
}

pid_t ForkChild() {
  const HoldSignals held;
  std::atomic<pid_t>* slot = freeSlot();
  if (!slot) {
    errno = EAGAIN;
    return -1;
  }
  const pid_t pid = fork();
  if (pid > 0) slot->store(pid);
  return pid;
}

pid_t WaitChild(pid_t pid, int* status) {
  siginfo_t info = {};
  // Seen to end but left unreaped, so that its number stays its own until it leaves its slot.
  while (waitid(pid < 0 ? P_ALL : P_PID, pid < 0 ? 0 : static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) != 0)
    if (errno != EINTR) return -1;
  const pid_t ended = info.si_pid;
  for (std::atomic<pid_t>& slot : g_children) {
    pid_t expected = ended;
    if (slot.compare_exchange_strong(expected, 0)) break;
  }
  return reap(ended, status);
}

}  // namespace bench
