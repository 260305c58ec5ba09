// Starts the real program in this process, headless: WinMain with the engine library,
// the frame loop on the title, scripted keys, then the close.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "WinMain.h"
#include "e2e_harness.h"
#include "engine/application.h"
#include "engine/inputconvert.h"
#include "engine/settings.h"
#include "platform/dinput.h"
#include "platform/headless/headless.h"
#include "platform/headless/script.h"
#include "platform/timing.h"
#include "platform/user32.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"

namespace fs = std::filesystem;

namespace {

// Message boxes are recorded in UTF-8; narrow literals here are CP932.
std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

using e2e::GameFolder;
using e2e::RunProgram;
using e2e::SystemText;

// TitleScript's callback fills this in while frames run, and the tests read it after RunProgram
// returns, when g_pScreen is already null. The flags latch: once set, no later frame clears them.
struct Observed {
  int framesRun = 0;
  bool sizeChanged = false;
  bool punchHeldSeen = false;
  bool fpsLatchSeen = false;
  // Overwritten on each frame that has a screen, so it ends up with the mode of the last such
  // frame.
  int modeAtEnd = 0;
};

// A few hundred frames on the title: Enter held for a while (1P's punch) on "つづきから",
// whose screen 1P's kick leaves again; F12 tapped, then the close.
std::function<void(int)> TitleScript(Observed& seen, int closeFrame) {
  // The returned callback keeps a reference to `seen` but a copy of closeFrame, so the caller's
  // Observed must outlive the run. closeFrame has to lie beyond frame 80 for all the scripted keys
  // to be played.
  return [&seen, closeFrame](int frame) {
    seen.framesRun = frame;
    if (frame == 5) plat::headless::TapKey(DIK_DOWN);
    if (frame == 10) plat::headless::PressKey(DIK_RETURN);
    if (frame == 40) plat::headless::ReleaseKey(DIK_RETURN);
    // Without this step back the run would not end on the title, and the Direct3D test's check of
    // modeAtEnd would fail.
    if (frame == 45) plat::headless::TapKey(DIK_RSHIFT);
    if (frame == 60) plat::headless::TapKey(DIK_F12);
    if (frame == 70) {
      plat::headless::PressKey(DIK_LCONTROL);
      plat::headless::TapKey(DIK_F9);  // screen capture
    }
    // Ctrl goes up before Tab is tapped at frame 80, so Tab arrives as a plain key and not as a
    // Ctrl combination.
    if (frame == 72) plat::headless::ReleaseKey(DIK_LCONTROL);
    if (frame == 80) plat::headless::TapKey(DIK_TAB);  // switches only the plain window
    // Looked at only from frame 81, after the Tab, and only with drawMode 0. The GDI run gets the
    // same Tab, but there a change of size is expected and is not recorded.
    if (frame > 80 && g_drawMode == 0 && (g_fullScreenNow || g_screenWidth != 640)) seen.sizeChanged = true;
    if (g_pScreen) {
      if (!g_pScreen->inputs.empty() && g_pScreen->inputs[0]->punchHold == 1) seen.punchHeldSeen = true;
      if (g_pScreen->functionKeyLatches[LatchFps]) seen.fpsLatchSeen = true;
      seen.modeAtEnd = g_pScreen->screenMode;
    }
    if (frame == closeFrame) plat::headless::RequestClose();
  };
}

// The title's picture: its band across the middle of the screen.
void ExpectTitlePicture() {
  // The middle is worked out from the frame's own size, not from 640 x 480. The width is checked
  // first so that no pixel of an empty picture is read, and the mask leaves out the top byte. A
  // failed ASSERT here returns from this helper only; the calling test goes on.
  const plat::headless::Frame* frame = plat::headless::lastFrame();
  ASSERT_NE(frame, nullptr);
  ASSERT_GT(frame->width, 0);
  EXPECT_EQ(frame->at(frame->width / 2, frame->height / 2) & 0xFFFFFFu, 0x1B3F5Fu);
}

}  // namespace

TEST(GameStart, Direct3DPathRunsTheTitleAndClosesCleanly) {
  GameFolder folder(VANTORILE_TEST_TMP_DIR "/e2e_direct3d", SystemText(1, 0));
  plat::headless::reset();
  Observed seen;
  int result = RunProgram(TitleScript(seen, 300));
  EXPECT_EQ(result, 0);
  EXPECT_GE(seen.framesRun, 300);
  EXPECT_LT(seen.framesRun, 320);  // the close ends the loop within a few passes
  EXPECT_TRUE(seen.punchHeldSeen);
  EXPECT_TRUE(seen.fpsLatchSeen);
  EXPECT_EQ(seen.modeAtEnd, ScreenModeTitle);
  EXPECT_FALSE(seen.sizeChanged);
  EXPECT_EQ(g_pScreen, nullptr);
  EXPECT_EQ(g_pFormat, nullptr);  // the binding is gone after the static exit
  ExpectTitlePicture();
  EXPECT_TRUE(plat::headless::messageBoxes().empty());
  // The key placement was written with its defaults.
  EXPECT_TRUE(fs::exists(folder.dir() / "Datas" / "config.txt"));
  // The capture holds the 640 x 480 picture as a 24-bit BMP.
  ASSERT_TRUE(fs::exists(folder.dir() / "Capture000.bmp"));
  // 54 bytes are the two BMP headers (14 + 40). A row takes 640 * 3 = 1920 bytes, a multiple of 4,
  // so no padding is added: 54 + 921600 = 921654 bytes.
  EXPECT_EQ(fs::file_size(folder.dir() / "Capture000.bmp"), 54u + 640u * 480u * 3u);
}

TEST(GameStart, GdiPathPaintsTheBackBufferIntoTheWindow) {
  GameFolder folder(VANTORILE_TEST_TMP_DIR "/e2e_gdi", SystemText(1, 1));
  plat::headless::reset();
  Observed seen;
  // Frame 120 still leaves room for every key of the script, the last being the Tab at frame 80.
  int result = RunProgram(TitleScript(seen, 120));
  EXPECT_EQ(result, 0);  // WM_QUIT of the window's destruction
  EXPECT_GE(seen.framesRun, 120);
  EXPECT_TRUE(seen.punchHeldSeen);
  ExpectTitlePicture();
  EXPECT_TRUE(fs::exists(folder.dir() / "Capture000.bmp"));
}

TEST(GameStart, EscapeOrTheCloseCommandEndsEveryKindOfWindow) {
  struct Case {
    const char* name;
    // Passed to SystemText in this order: windowMode 1 is a window and 0 full screen, drawMode 0
    // is Direct3D and 1 the plain GDI path.
    int windowMode, drawMode;
    bool command;  // Ctrl+F7 (close through the screen) instead of ESC
  } cases[] = {
      {"Direct3D window, ESC", 1, 0, false},          {"Direct3D full screen, ESC", 0, 0, false},
      {"plain full screen, ESC", 0, 1, false},        {"plain window, close command", 1, 1, true},
      {"Direct3D window, close command", 1, 0, true},
  };
  for (const auto& c : cases) {
    GameFolder folder(VANTORILE_TEST_TMP_DIR "/e2e_close", SystemText(c.windowMode, c.drawMode));
    plat::headless::reset();
    int frames = 0;
    bool command = c.command;
    int result = RunProgram([&frames, command](int frame) {
      frames = frame;
      // The keys of frame 5 are the whole script. RequestClose is not called, so only the
      // program's own handling of them can end the run, and it has to do so before frame 20.
      if (frame != 5) return;
      if (command) {
        plat::headless::PressKey(DIK_LCONTROL);
        plat::headless::TapKey(DIK_F7);
      } else {
        plat::headless::TapKey(DIK_ESCAPE);
      }
    });
    EXPECT_EQ(result, 0) << c.name;
    EXPECT_GE(frames, 5) << c.name;
    EXPECT_LT(frames, 20) << c.name;
  }
}

TEST(GameStart, EngineErrorEndsTheLoopAndIsShownAfterTheScreenIsGone) {
  GameFolder folder(VANTORILE_TEST_TMP_DIR "/e2e_engine_error", SystemText(1, 0));
  plat::headless::reset();
  int frames = 0;
  int result = RunProgram([&frames](int frame) {
    frames = frame;
    // The message is formatted as printf does it, giving "broken 7". No close is requested: the
    // error alone must stop the loop, and a count of exactly 3 shows that no further frame ran.
    if (frame == 3) g_pError->SetErrMsg("broken %d", 7);
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(frames, 3);
  auto boxes = plat::headless::messageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  // Searched for, not compared whole, so the box may hold other text around the message.
  EXPECT_NE(boxes[0].text.find("broken 7"), std::string::npos);
  EXPECT_TRUE(fs::exists(folder.dir() / "Error.log"));
}

// Another running copy holds the lock of the game folder.
class OtherCopy {
 public:
  // An flock belongs to the open file description, not to the process. The program's own open of
  // the same file therefore conflicts with this one although both run in one process. LOCK_NB
  // makes the call return at once instead of waiting.
  OtherCopy() {
    fd_ = ::open(plat::kInstanceLockFile, O_RDWR | O_CREAT, 0644);
    ::flock(fd_, LOCK_EX | LOCK_NB);
  }
  // Closing the descriptor releases the lock, so the next case can start with the file free.
  ~OtherCopy() { ::close(fd_); }

 private:
  int fd_;
};

TEST(GameStart, SecondCopyIsRefused) {
  struct Case {
    int drawMode;
    // The exit code of a refused start depends on the drawing path: -2 with Direct3D, 0 with GDI.
    int expected;
  } cases[] = {{0, -2}, {1, 0}};
  for (const auto& c : cases) {
    GameFolder folder(VANTORILE_TEST_TMP_DIR "/e2e_second_copy", SystemText(1, c.drawMode));
    plat::headless::reset();
    // Declared after the folder, so it is destroyed first: the lock is given up before the folder
    // object goes. It must exist before RunProgram for the start to be refused.
    OtherCopy other;
    int frames = 0;
    int result = RunProgram([&frames](int frame) { frames = frame; });
    EXPECT_EQ(result, c.expected) << c.drawMode;
    // The callback is never called, so the count keeps its initial 0: the refusal comes before the
    // first frame.
    EXPECT_EQ(frames, 0);
    auto boxes = plat::headless::messageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, Utf8(u8"すでに同じプログラムが実行されています。"));
    EXPECT_EQ(boxes[0].caption, Utf8(u8"エラー"));
  }
}

TEST(GameStart, LibraryWithoutOneExportLeavesTheGameWithoutItsEngine) {
  GameFolder folder(VANTORILE_TEST_TMP_DIR "/e2e_incomplete", SystemText(1, 0));
  plat::headless::reset();
  plat::ClearShownMessageBoxes();
  // The override must be in place before ConstructGlobals, since the exports are already resolved
  // when that returns. The steps are called one by one here, without RunProgram, so that the
  // globals can be looked at before WinMain.
  SetEngineLibraryOverride(VANTORILE_INCOMPLETE_ENGINE);
  ConstructGlobals();
  ASSERT_TRUE(g_Application.has_value());
  // It is all or nothing: even with 393 exports resolved, g_pFormat and g_pError stay null.
  EXPECT_EQ(g_Application->resolvedCount, 393);
  EXPECT_EQ(g_pFormat, nullptr);
  EXPECT_EQ(g_pError, nullptr);
  int result = WinMain(nullptr, nullptr, nullptr, 1);
  DestroyGlobals();
  SetEngineLibraryOverride("");
  plat::ResetWindowSystem();
  EXPECT_EQ(result, -1);
  EXPECT_TRUE(plat::ShownMessageBoxes().empty());  // silent
}

TEST(GameStart, MissingLibraryIsReportedOnce) {
  GameFolder folder(VANTORILE_TEST_TMP_DIR "/e2e_nolibrary", SystemText(1, 0));
  plat::headless::reset();
  plat::ClearShownMessageBoxes();
  SetEngineLibraryOverride("./NoSuchFolder/NoSuchEngine.so");
  ConstructGlobals();
  int result = WinMain(nullptr, nullptr, nullptr, 1);
  DestroyGlobals();
  SetEngineLibraryOverride("");
  plat::ResetWindowSystem();
  EXPECT_EQ(result, -1);
  // The list was cleared before ConstructGlobals, so the single box covers the whole run from
  // construction to destruction.
  ASSERT_EQ(plat::ShownMessageBoxes().size(), 1u);
  EXPECT_EQ(plat::ShownMessageBoxes()[0].text, "LoadLibrary FAILED");
}

TEST(GameStart, TabSwitchesThePlainWindowAndCtrlF8Closes) {
  GameFolder folder(VANTORILE_TEST_TMP_DIR "/e2e_tab", SystemText(1, 1));
  plat::headless::reset();
  bool fullSeen = false;
  bool windowAgain = false;
  int widthFull = 0;
  int frames = 0;
  int result = RunProgram([&](int frame) {
    frames = frame;
    if (frame == 5) plat::headless::TapKey(DIK_TAB);
    // The second Tab is sent only if the first one worked. Otherwise fullSeen stays false, and the
    // close at frame 15 still ends the run.
    if (frame == 10 && g_fullScreenNow) {
      fullSeen = true;
      widthFull = g_screenWidth;
      plat::headless::TapKey(DIK_TAB);
    }
    if (frame == 15) {
      windowAgain = !g_fullScreenNow && g_screenWidth == 640 && g_screenHeight == 480;
      plat::headless::PressKey(DIK_LCONTROL);
      plat::headless::TapKey(DIK_F8);
    }
  });
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(fullSeen);
  EXPECT_EQ(widthFull, 1920);  // the headless desktop
  EXPECT_TRUE(windowAgain);
  EXPECT_LT(frames, 30);
}

TEST(GameStart, KeysPressedWhileThePlainWindowIsInactiveNeverArrive) {
  GameFolder folder(VANTORILE_TEST_TMP_DIR "/e2e_focus", SystemText(1, 1));
  plat::headless::reset();
  bool punchSeen = false;
  bool wasInactive = false;
  int result = RunProgram([&](int frame) {
    if (frame == 5) {
      // Delivered together: the window loses the focus, Enter goes down, the focus
      // comes back (which drains what was buffered meanwhile).
      plat::headless::QueueFocusLost();
      plat::headless::PressKey(DIK_RETURN);
      plat::headless::QueueFocusGained();
    }
    // Set by reaching frame 6, the first frame after the three queued events.
    if (frame == 6) wasInactive = true;
    // Enter stays down until frame 20, so these frames also show that a key still held after the
    // focus returns does not count as a punch.
    if (frame > 5 && g_pScreen && g_pScreen->inputs[0]->punchHold) punchSeen = true;
    if (frame == 20) {
      plat::headless::ReleaseKey(DIK_RETURN);
      plat::headless::RequestClose();
    }
  });
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(wasInactive);  // the loop came back to frames after the reactivation
  EXPECT_FALSE(punchSeen);
  EXPECT_TRUE(g_active);
}
