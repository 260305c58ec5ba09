// Starting the game from where a player starts it: another folder, a machine without a
// display, a window the drawing surfaces cannot be made for.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <system_error>

#include "e2e_harness.h"
#include "engine/settings.h"
#include "game_folder.h"
#include "platform/headless/headless.h"
#include "support/test_scratch.h"

namespace fs = std::filesystem;

namespace {

// Runs a shell command line; its exit code and what it wrote on both streams.
struct CommandResult {
  int exitCode = -1;
  std::string output;
};

CommandResult RunCommand(const std::string& command) {
  CommandResult run;
  std::FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
  int status = ::pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// A fresh empty folder under the tests' scratch folder, removed when the test ends.
fs::path EmptyFolder(const std::string& name) {
  fs::path dir = fs::path(VANTORILE_TEST_TMP_DIR) / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  testscratch::RemoveWhenTestEnds(dir);
  return dir;
}

// The game's executable and its library in `dir`, linked to the build's (a hard link: a
// symbolic one leads the game back to the build's folder), or copied where they cannot be.
void PutTheGameIn(const fs::path& dir) {
  for (const char* file : {"vantorile", "libvantorile_platform.so"}) {
    std::error_code linked;
    fs::create_hard_link(fs::path(VANTORILE_GAME_DIR) / file, dir / file, linked);
    if (linked) fs::copy_file(fs::path(VANTORILE_GAME_DIR) / file, dir / file);
  }
}

// The build's game folder over again, the executable in it: what the game writes beside
// its executable (its logs, its lock) stays there and goes with it.
class GameCopy : public e2e::GameFolder {
 public:
  explicit GameCopy(const std::string& name)
      : GameFolder(fs::path(VANTORILE_TEST_TMP_DIR) / name,
                   e2e::ReadFile(fs::path(VANTORILE_GAME_DIR) / "system.txt")) {
    PutTheGameIn(dir());
  }
  std::string Executable() const { return (dir() / "vantorile").string(); }
};

// The game as a player starts it: no backend asked for and no display to show on (nor the
// runtime folder a Wayland compositor's socket would be looked for in).
std::string WithoutDisplay(const std::string& command) {
  return "env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER "
         "-u VANTORILE_BACKEND timeout 120 " +
         command;
}

class CurrentFolder {
 public:
  explicit CurrentFolder(const fs::path& dir) : old_(fs::current_path()) { fs::current_path(dir); }
  ~CurrentFolder() { fs::current_path(old_); }

 private:
  fs::path old_;
};

}  // namespace

TEST(StartUp, GameFolderIsTheCurrentOneOrTheExecutables) {
  fs::path empty = EmptyFolder("start_up_empty");
  fs::path game = EmptyFolder("start_up_game");
  std::ofstream(game / "system.txt") << "#FPSSTART#\r\n";
  {
    CurrentFolder inGame(game);
    EXPECT_TRUE(EnterGameFolder(empty.string() + "/"));
    EXPECT_EQ(fs::current_path(), fs::canonical(game));  // the current folder has it: stay
  }
  {
    CurrentFolder inEmpty(empty);
    EXPECT_TRUE(EnterGameFolder(game.string() + "/"));
    EXPECT_EQ(fs::current_path(), fs::canonical(game));  // moved beside the executable
  }
  {
    CurrentFolder inEmpty(empty);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(EnterGameFolder(empty.string() + "/"));
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("system.txt"), std::string::npos) << said;
    EXPECT_NE(said.find(empty.string()), std::string::npos) << said;
    EXPECT_EQ(fs::current_path(), fs::canonical(empty));
  }
}

// A system.txt that is not a file says so, instead of calling it missing; one that cannot
// be read says so and the game starts with its defaults (the tests run as root, who reads
// any file, so a pipe stands for an unreadable one: it is not opened, nor waited on).
TEST(StartUp, ASettingsFileThatIsNoFileIsSaidToBeSo) {
  // One line: what stands where, and what to do. Started in the game folder itself, that
  // folder is named once, and the advice is not to start the game from there.
  fs::path game = EmptyFolder("start_up_settings_game");
  fs::create_directory(game / "system.txt");
  {
    CurrentFolder in(game);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(EnterGameFolder(game.string() + "/"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "vantorile: system.txt in " + fs::canonical(game).string() +
                  " is not a file: remove it and run scripts/play.sh, which writes the game's own system.txt again\n");
  }
  fs::path folder = EmptyFolder("start_up_settings_folder");
  fs::create_directory(folder / "system.txt");
  fs::path empty = EmptyFolder("start_up_settings_beside");
  {
    CurrentFolder in(folder);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(EnterGameFolder(empty.string() + "/"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "vantorile: system.txt in " + fs::canonical(folder).string() +
                  " is not a file; cannot find system.txt in " + empty.string() +
                  ": start the game from its game folder (build/release/game)\n");
  }
  fs::path piped = EmptyFolder("start_up_settings_pipe");
  ASSERT_EQ(::mkfifo((piped / "system.txt").c_str(), 0644), 0);
  {
    CurrentFolder in(piped);
    plat::headless::reset();
    ::setenv("VANTORILE_BACKEND", "headless", 1);
    testing::internal::CaptureStderr();
    // A read stuck in the open of the pipe is let go by opening its other end.
    std::future<void> job = std::async(std::launch::async, LoadSystemSettings);
    if (job.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
      ADD_FAILURE() << "the start-up waited on the pipe";
      int writer = ::open((piped / "system.txt").c_str(), O_WRONLY | O_NONBLOCK);
      if (writer >= 0) ::close(writer);
    }
    job.get();
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("system.txt is not a file; the game starts with its defaults"), std::string::npos) << said;
    EXPECT_EQ(g_screenWidth, 640);
    EXPECT_EQ(g_fps, 60);
  }
}

// Started from another folder, the game finds its data beside the executable and gets as
// far as its window, which no display can show here: a failed start, said on stderr.
TEST(StartUp, WithoutADisplayTheStartFailsWithAMessage) {
  const GameCopy game("start_up_game_copy");
  fs::path elsewhere = EmptyFolder("start_up_elsewhere");
  CommandResult run = RunCommand("cd '" + elsewhere.string() + "' && " + WithoutDisplay("'" + game.Executable() + "'"));
  EXPECT_NE(run.exitCode, 0) << run.output;
  EXPECT_NE(run.exitCode, 124) << "the game ran on without a window:\n" << run.output;
  EXPECT_NE(run.output.find("No display"), std::string::npos) << run.output;
  // That one line is all the game says: no advice about the screen resolution (UTF-8
  // "解像度"), which would send the player the wrong way.
  EXPECT_EQ(run.output.find("\xe8\xa7\xa3\xe5\x83\x8f\xe5\xba\xa6"), std::string::npos) << run.output;
  std::size_t said = 0;
  for (std::size_t at = run.output.find("vantorile: "); at != std::string::npos;
       at = run.output.find("vantorile: ", at + 1))
    ++said;
  EXPECT_EQ(said, 1u) << run.output;
  // Nothing of the libraries comes before or after it.
  // It says first where the window goes, then how the tests run without one.
  EXPECT_EQ(run.output,
            "vantorile: No display to open a window on: the game opens its window on the desktop named by DISPLAY "
            "or WAYLAND_DISPLAY, neither of which is set; start it from a desktop session "
            "(VANTORILE_BACKEND=headless runs it without a window, for tests)\n");
  EXPECT_EQ(run.output.find("cannot find system.txt"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("Sanitizer"), std::string::npos) << run.output;
  EXPECT_FALSE(fs::exists(elsewhere / "vantorile.lock"));  // nothing written where it was started
}

// With DISPLAY or WAYLAND_DISPLAY naming a desktop that is not there, the message names the
// ones the game tried, with their values.
TEST(StartUp, ADisplayThatCannotBeReachedIsNamed) {
  const GameCopy game("start_up_game_copy");
  fs::path elsewhere = EmptyFolder("start_up_unreachable");
  struct Case {
    const char* env;
    const char* named;
  } cases[] = {
      {"DISPLAY=:9797", "DISPLAY (:9797), which cannot be reached"},
      {"WAYLAND_DISPLAY=vantorile-none-9797", "WAYLAND_DISPLAY (vantorile-none-9797), which cannot be reached"},
      {"DISPLAY=:9797 WAYLAND_DISPLAY=vantorile-none-9797",
       "DISPLAY (:9797) or WAYLAND_DISPLAY (vantorile-none-9797), neither of which can be reached"},
  };
  for (const Case& c : cases) {
    CommandResult run = RunCommand("cd '" + elsewhere.string() + "' && " +
                                   WithoutDisplay(std::string("env ") + c.env + " '" + game.Executable() + "'"));
    EXPECT_NE(run.exitCode, 0) << c.env << "\n" << run.output;
    EXPECT_NE(run.exitCode, 124) << "the game ran on without a window:\n" << run.output;
    EXPECT_NE(run.output.find(std::string("vantorile: No display to open a window on: the game opens its window on "
                                          "the desktop named by ") +
                              c.named + "; start it from a desktop session"),
              std::string::npos)
        << c.env << "\n"
        << run.output;
  }
}

// A copy of the executable without its data beside it, started from an empty folder.
TEST(StartUp, WithoutTheDataTheGameSaysWhereItLookedAndFails) {
  fs::path lonely = EmptyFolder("start_up_lonely");
  PutTheGameIn(lonely);
  fs::path elsewhere = EmptyFolder("start_up_nowhere");
  CommandResult run =
      RunCommand("cd '" + elsewhere.string() + "' && " + WithoutDisplay("'" + (lonely / "vantorile").string() + "'"));
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("cannot find system.txt in " + elsewhere.string()), std::string::npos) << run.output;
  EXPECT_NE(run.output.find(lonely.string()), std::string::npos) << run.output;
}

// A window of a shape far from the picture's, wider or taller than the desktop: the game
// starts, without a warning, and shows its frames (a window cut to 1920 x 48 once asked
// for a surface wider than any the platform makes, and the start failed).
TEST(StartUp, WindowsOfAnyShapeStart) {
  for (const char* size : {"8000,200,", "16384,1,"}) {
    std::string systemText =
        std::string("#SCREENMODESTART#\r\nmode,1,\r\n#SCREENMODEEND#\r\n#WINDOWSIZESTART#\r\nsize,") + size +
        "\r\n#WINDOWSIZEEND#\r\n#DRAWSTART#\r\ndraw,0,2,\r\n#DRAWEND#\r\n#FPSSTART#\r\nfps,1,60,\r\n"
        "#FPSEND#\r\n#3DSOUNDSTART#\r\nsound,0,\r\n#3DSOUNDEND#\r\n";
    e2e::GameFolder folder(VANTORILE_TEST_TMP_DIR "/start_up_window_shape", systemText);
    plat::headless::reset();
    int frames = 0;
    bool shown = false;
    int result = e2e::RunProgram([&](int frame) {
      frames = frame;
      if (frame == 20) {
        shown = plat::headless::lastFrame() != nullptr;
        plat::headless::RequestClose();
      }
    });
    EXPECT_EQ(result, 0) << size;
    EXPECT_GE(frames, 20) << size;
    EXPECT_TRUE(shown) << size;
    EXPECT_TRUE(plat::headless::messageBoxes().empty()) << size << ": " << plat::headless::messageBoxes()[0].text;
  }
}
