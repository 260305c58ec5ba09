/*
 * Drives a scripted keyboard and joysticks through the headless platform and checks what reaches
 * Keyinput. A scripted action is queued, PumpEvents delivers it, window events go to the sink, and
 * FeedBufferedInput passes the device records on to Keyinput, where the tests read holds and
 * edges. The devices and axis states are globals, so each test begins with Start and TearDown
 * releases them again. Other tests cover losing the focus, the number of joysticks taken and the
 * size of the record buffer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/input_devices.h"
#include "engine/keyinput.h"
#include "platform/events.h"
#include "platform/headless/script.h"

namespace {

// At file scope because the sink is a plain function with no fixture to write into; Start empties
// it for each test.
std::vector<plat::WindowEvent> g_events;
void Record(const plat::WindowEvent& e) { g_events.push_back(e); }

class InputDevices : public ::testing::Test {
 protected:
  // Called by each test, not from SetUp, because the number of pads differs. The counts must be
  // set before SetUpInputDevices looks for controllers, and Keyinput is sized from the
  // g_joystickCount that results. Until then keyinput is null.
  void Start(int pads, int numDevs = 16) {
    plat::headless::ResetInput();
    plat::headless::SetJoystickCount(pads);
    plat::headless::SetJoyNumDevs(numDevs);
    SetUpInputDevices(nullptr, nullptr);
    keyinput = std::make_unique<Keyinput>(g_joystickCount);
    g_events.clear();
    plat::SetWindowEventSink(Record);
  }
  void TearDown() override {
    // The sink goes first, so nothing that happens during the release is recorded.
    plat::SetWindowEventSink(nullptr);
    ReleaseInputDevices();
    plat::headless::ResetInput();
  }
  // One frame as the loop runs it: pump, clear the edges, feed.
  void Frame(bool active = true) {
    // Edges are cleared before the feed: they then describe this frame's records, while clearing
    // afterwards would wipe them before a test could read them.
    plat::PumpEvents();
    keyinput->ClearEdges();
    FeedBufferedInput(keyinput.get(), active);
  }
  int Key(int dik, int kind = InputHold) { return keyinput->KeyboardInput(dik, kind); }

  std::unique_ptr<Keyinput> keyinput;
};

TEST_F(InputDevices, KeysArriveAsRecordsAndWindowEvents) {
  Start(0);
  ASSERT_NE(g_pKeyboard, nullptr);
  plat::headless::PressKey(DIK_Z);
  Frame();
  EXPECT_EQ(Key(DIK_Z), 1);
  EXPECT_EQ(Key(DIK_Z, InputPush), 1);
  // No new record arrives in this frame, so the hold stays and the push edge is gone.
  Frame();
  EXPECT_EQ(Key(DIK_Z), 1);
  EXPECT_EQ(Key(DIK_Z, InputPush), 0);
  plat::headless::ReleaseKey(DIK_Z);
  Frame();
  EXPECT_EQ(Key(DIK_Z), 0);
  EXPECT_EQ(Key(DIK_Z, InputPull), 1);

  // Three frames yield just two events: holding the key over the second frame adds none.
  ASSERT_EQ(g_events.size(), 2u);
  EXPECT_EQ(g_events[0].kind, plat::WindowEventKind::KeyDown);
  EXPECT_EQ(g_events[0].virtualKey, 'Z');
  EXPECT_EQ(g_events[1].kind, plat::WindowEventKind::KeyUp);
}

TEST_F(InputDevices, TapBetweenTwoFramesGivesBothEdges) {
  Start(0);
  // Both records arrive in one feed: the hold goes 0, 1, 0 while push and pull are both left set.
  plat::headless::TapKey(DIK_ESCAPE);
  Frame();
  EXPECT_EQ(Key(DIK_ESCAPE), 0);
  EXPECT_EQ(Key(DIK_ESCAPE, InputPush), 1);
  EXPECT_EQ(Key(DIK_ESCAPE, InputPull), 1);
  ASSERT_EQ(g_events.size(), 2u);
  EXPECT_EQ(g_events[1].virtualKey, 0x1B);
}

TEST_F(InputDevices, InactiveFramesDiscardRecords) {
  Start(0);
  plat::headless::PressKey(DIK_A);
  Frame(false);
  EXPECT_EQ(Key(DIK_A), 0);
  plat::headless::ReleaseKey(DIK_A);
  plat::headless::PressKey(DIK_S);
  plat::PumpEvents();
  // The drain empties the buffer between pump and feed, so the active frame that follows finds no
  // press of S.
  DrainInputBuffers();
  Frame();
  EXPECT_EQ(Key(DIK_S), 0);
}

TEST_F(InputDevices, FocusLossReleasesWhatIsHeld) {
  Start(1);
  plat::headless::PressKey(DIK_RIGHT);
  plat::headless::QueueJoystickButton(0, 3, true);
  plat::headless::QueueJoystickAxis(0, 0, -1000);
  Frame();
  // These assertions make sure that something is held; without them the zeros after the focus loss
  // would prove nothing.
  ASSERT_EQ(Key(DIK_RIGHT), 1);
  ASSERT_EQ(keyinput->JoystickInput(3, InputHold, 0), 1);
  ASSERT_EQ(keyinput->JoystickInput(JoyCodeLeft, InputHold, 0), 1);

  // The window goes inactive: whatever reads the buffers afterwards discards records,
  // yet nothing stays held.
  plat::headless::QueueFocusLost();
  // The steps of an inactive frame without clearing the edges. The feed discards records, so the
  // releases have to come from the handling of the focus loss.
  plat::PumpEvents();
  FeedBufferedInput(keyinput.get(), false);
  EXPECT_EQ(Key(DIK_RIGHT), 0);
  EXPECT_EQ(keyinput->JoystickInput(3, InputHold, 0), 0);
  EXPECT_EQ(keyinput->JoystickInput(JoyCodeLeft, InputHold, 0), 0);
  // The stored axis state must return to centre too. Left at -1, the next centre record would
  // toggle the already released left input back to held.
  EXPECT_EQ(g_joystickAxisX[0], 0);
  ASSERT_FALSE(g_events.empty());
  EXPECT_EQ(g_events.back().kind, plat::WindowEventKind::Deactivate);

  // A release that arrives after the focus came back is not passed on twice.
  plat::headless::QueueFocusGained();
  plat::headless::ReleaseKey(DIK_RIGHT);
  Frame();
  // Records toggle, so passing the release on again would turn the key to held.
  EXPECT_EQ(Key(DIK_RIGHT), 0);
  EXPECT_EQ(Key(DIK_RIGHT, InputPull), 0);
  EXPECT_EQ(g_events.back().kind, plat::WindowEventKind::Activate);
}

TEST_F(InputDevices, JoystickAxesAreScaledToPlusMinus1000) {
  Start(2);
  ASSERT_EQ(g_joystickCount, 2);
  // The limits are inclusive: 500 already counts as right, while -499 is still centre and -500,
  // sent below, is up.
  plat::headless::QueueJoystickAxis(1, 0, 500);
  plat::headless::QueueJoystickAxis(1, 1, -499);
  Frame();
  EXPECT_EQ(keyinput->JoystickInput(JoyCodeRight, InputPush, 1), 1);
  EXPECT_EQ(keyinput->JoystickInput(JoyCodeUp, InputHold, 1), 0);
  EXPECT_EQ(keyinput->JoystickInput(JoyCodeRight, InputHold, 0), 0);

  plat::headless::QueueJoystickAxis(1, 1, -500);
  plat::headless::QueueJoystickHat(1, 9000);
  plat::headless::QueueJoystickButton(1, 20, true);
  Frame();
  EXPECT_EQ(keyinput->JoystickInput(JoyCodeUp, InputHold, 1), 1);
  // Button 20 lies beyond the 16 that Keyinput knows and must not land on one of them; the hat is
  // ignored as well.
  for (int b = 0; b < 16; ++b) EXPECT_EQ(keyinput->JoystickInput(b, InputHold, 1), 0);
}

TEST_F(InputDevices, OnlyAsManyJoysticksAsTheSystemSupports) {
  // Three pads are attached but the system supports two, so the third gets no device.
  Start(3, 2);
  EXPECT_EQ(g_maxJoysticks, 2);
  EXPECT_EQ(g_joystickCount, 2);
  EXPECT_NE(g_pJoysticks[1], nullptr);
  EXPECT_EQ(g_pJoysticks[2], nullptr);
  EXPECT_EQ(keyinput->joystickCount, 2);
}

TEST_F(InputDevices, NoSupportedCountTakesEveryAttachedController) {
  // A supported count of 0 means no limit here, not that no pad may be used.
  Start(3, 0);
  EXPECT_EQ(g_maxJoysticks, 0);
  EXPECT_EQ(g_joystickCount, 3);
  EXPECT_NE(g_pJoysticks[2], nullptr);
  EXPECT_EQ(keyinput->joystickCount, 3);
}

TEST_F(InputDevices, BufferHoldsAThousandRecords) {
  Start(0);
  for (int i = 0; i < 501; ++i) plat::headless::TapKey(DIK_X);  // 1002 records
  plat::PumpEvents();
  // count goes in as the room in the array and comes out as the number of records read. With room
  // for 2000, the 1000 that comes back is the device's own limit.
  DWORD count = 2000;
  std::vector<DIDEVICEOBJECTDATA> records(2000);
  EXPECT_EQ(g_pKeyboard->GetDeviceData(sizeof(DIDEVICEOBJECTDATA), records.data(), &count, 0), DI_BUFFEROVERFLOW);
  EXPECT_EQ(count, 1000u);
  EXPECT_EQ(records[0].dwOfs, static_cast<DWORD>(DIK_X));
  EXPECT_EQ(records[0].dwData, 0x80u);
  EXPECT_EQ(records[1].dwData, 0u);
  // The sequence numbers rise, so a press can be told to come before its release.
  EXPECT_LT(records[0].dwSequence, records[1].dwSequence);
}

}  // namespace
