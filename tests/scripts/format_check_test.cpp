// The format check run where git cannot list the files: it says so, with git's own reason,
// and does not blame the formatter.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

struct ShellRun {
  int status = -1;
  std::string output;
};

// Runs the command through the shell and keeps what it wrote on both streams.
ShellRun runShell(const std::string& command) {
  ShellRun run;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, n);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// A folder holding a copy of the format script and one C++ file. Git looks no higher than
// the folder itself, and reads no configuration of this machine that could trust a clone.
fs::path copyOfTheScript(const std::string& name) {
  const fs::path dir = fs::path(VANTORILE_TEST_TMP_DIR) / name;
  fs::remove_all(dir);
  fs::create_directories(dir / "scripts");
  fs::copy_file(fs::path(VANTORILE_SOURCE_DIR) / "scripts/format.sh", dir / "scripts/format.sh");
  fs::copy_file(fs::path(VANTORILE_SOURCE_DIR) / ".clang-format", dir / ".clang-format");
  FILE* file = fopen((dir / "a.cpp").c_str(), "w");
  if (file) {
    fputs("int a;\n", file);
    fclose(file);
  }
  return dir;
}

std::string checkIn(const fs::path& dir) {
  return "GIT_CONFIG_NOSYSTEM=1 GIT_CONFIG_GLOBAL=/dev/null GIT_CEILING_DIRECTORIES='" + dir.parent_path().string() +
         "' bash '" + (dir / "scripts/format.sh").string() + "' --check";
}

}  // namespace

TEST(FormatCheck, AFolderGitCannotListIsNamedWithGitsReason) {
  struct Case {
    const char* name;
    bool ownedByAnother;  // the clone belongs to another user, as after "su -"
    const char* reason;
  };
  const Case cases[] = {
      {"format_check_no_repository", false, "not a git repository"},
      {"format_check_other_owner", true, "dubious ownership"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.ownedByAnother && geteuid() != 0) continue;  // only root can give the clone away
    const fs::path dir = copyOfTheScript(c.name);
    if (c.ownedByAnother) {
      ASSERT_EQ(runShell("git init -q '" + dir.string() + "'").status, 0);
      ASSERT_EQ(runShell("chown -R 65534:65534 '" + dir.string() + "'").status, 0);
    }
    const ShellRun run = runShell(checkIn(dir));
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("git could not list the C++ files of " + dir.string() + ":"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find(c.reason), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("clang-format failed"), std::string::npos) << run.output;
    fs::remove_all(dir);
  }
}

// In a repository it can list, the check passes a well-shaped file and names a badly shaped one.
TEST(FormatCheck, AListedFileOutOfShapeIsNamed) {
  const fs::path dir = copyOfTheScript("format_check_listed");
  ASSERT_EQ(runShell("cd '" + dir.string() + "' && git init -q && git add a.cpp").status, 0);
  const ShellRun good = runShell(checkIn(dir));
  EXPECT_EQ(good.status, 0) << good.output;
  FILE* file = fopen((dir / "a.cpp").c_str(), "w");
  ASSERT_NE(file, nullptr);
  fputs("int    a;\n", file);
  fclose(file);
  const ShellRun bad = runShell(checkIn(dir));
  EXPECT_EQ(bad.status, 1) << bad.output;
  EXPECT_NE(bad.output.find("Not formatted (run scripts/format.sh):\n  a.cpp"), std::string::npos) << bad.output;
  fs::remove_all(dir);
}
