// A benchmark run's temporary folder and the processes it starts. When SIGINT, SIGTERM or
// SIGHUP stops the run, the processes it started through these calls are ended, then its
// folder is removed, and the run ends by that signal: nothing of it is left behind, and
// nothing writes into the folder once it is gone.
#pragma once

#include <spawn.h>
#include <sys/types.h>

#include <string>

namespace bench {

// Makes <TMPDIR>/<prefix>.XXXXXX (a whole path) and makes it the TMPDIR of the run and of
// the processes it starts; the folder goes with the object, or when a signal stops the run.
// A small process of its own removes it, once the run's processes have let it go. One a run.
class RunFolder {
 public:
  explicit RunFolder(const char* prefix);
  ~RunFolder();
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;
  // False when it could not be made (said on the error stream).
  bool ok() const { return !path_.empty(); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// From here on SIGINT, SIGTERM and SIGHUP end the run's processes (and remove its folder,
// if it made one) before they end the run; RunFolder does it for itself. A signal
// ignored at the start stays ignored.
void EndChildrenOnSignals();

// posix_spawn of one of the run's processes, with the environment of the run.
int SpawnChild(pid_t* pid, const char* path, const posix_spawn_file_actions_t* actions, char* const argv[]);
// fork() of one of the run's processes; -1 with EAGAIN when the run already has 1,024.
pid_t ForkChild();
// waitpid() for one of the run's processes (`pid` -1: whichever ends first).
pid_t WaitChild(pid_t pid, int* status);

}  // namespace bench
