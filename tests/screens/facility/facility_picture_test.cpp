// The facility picture: host frames by building, kind and counter, the card table, the
// members' gestures, the counters and the bubbles of one drawn frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/headless/script.h"
#include "screen/tables_codes.h"
#include "screens/facility/facility_picture.h"
#include "screens/facility/facility_shop_fixture.h"
#include "story/shop_list.h"
#include "text/speak_chara.h"

namespace {

using Rect = std::tuple<int, int, int, int, int, int>;
// Tests the picture on two levels. The plain tests ask the pose and gesture functions for a frame
// by kind and counter value, with no screen involved, and R flattens a frame into a tuple so that
// its six numbers are compared at once. The fixture tests enter a building and call
// DrawFacilityPicture, which runs the counters down, acts on the pose's next step, timer and
// sound, and leaves results in pixels and bubble lists. Counters fall towards 0, so the sequences
// read from high to low.
Rect R(const FacilityFrame& f) { return {f.sx, f.sy, f.w, f.h, f.ox, f.oy}; }

TEST(FacilityPictureFrames, ShopHostsBowAndNodByCounter) {
  struct Case {
    int facility, kind, t, x;
  };
  // Frames lie 16 pixels apart in the sheet. Kind 1 steps through x 0, 16, 32, 48, 64 as the
  // counter falls from 57 to 44, holds 64 at 13, and comes back the same way to 0. Kind 2 switches
  // between 0 and 80 down to 28, then goes through 16 and 32 and back to 16.
  for (Case c : {Case{1, 0, 40, 0}, {1, 1, 57, 0}, {1, 1, 55, 16}, {1, 1, 50, 32}, {1, 1, 45, 48}, {1, 1, 13, 64},
                 {1, 1, 44, 64},    {1, 1, 9, 48}, {1, 1, 6, 32},  {1, 1, 1, 16},  {1, 1, 0, 0},   {1, 2, 83, 0},
                 {1, 2, 82, 80},    {1, 2, 76, 0}, {1, 2, 65, 80}, {1, 2, 34, 80}, {1, 2, 29, 80}, {1, 2, 28, 0},
                 {1, 2, 10, 16},    {1, 2, 5, 32}, {1, 2, 2, 16},  {7, 1, 50, 32}, {8, 2, 70, 80}}) {
    const HostPose p = FacilityHostPose(c.facility, c.kind, c.t, false);
    // The inn's host sits in another row of the sheet and is 32 pixels high, where the other hosts
    // of this table are 36, so its vertical offset differs too.
    const bool inn = c.facility == FacilityInn;
    EXPECT_EQ(R(p.frame), Rect(c.x, inn ? 36 : 68, 16, inn ? 32 : 36, 24, inn ? 1 : 13))
        << c.facility << " " << c.kind << " " << c.t;
    // -1 asks for no change: these poses leave the step and its timer to the caller.
    EXPECT_EQ(p.nextStep, -1);
    EXPECT_EQ(p.nextTimer, -1);
  }
  // Checked apart because this host's frame has a size of its own, 24 by 31.
  EXPECT_EQ(R(FacilityHostPose(FacilityMysteryShop, 2, 50, false).frame), Rect(0, 232, 24, 31, 20, 3));
}

TEST(FacilityPictureFrames, HomeHostTalksAndHidesBehindTheSwitch) {
  EXPECT_EQ(R(FacilityHostPose(FacilityHome, 0, 20, false).frame), Rect(40, 0, 20, 28, 22, 8));
  // The counters 49 and 48, and 1 and 0, sit on either side of a frame change, so this and the
  // next three checks pin both edges of the talking range.
  EXPECT_EQ(FacilityHostPose(FacilityHome, 1, 48, false).frame.sx, 60);
  EXPECT_EQ(FacilityHostPose(FacilityHome, 1, 1, false).frame.sx, 60);
  EXPECT_EQ(FacilityHostPose(FacilityHome, 1, 49, false).frame.sx, 40);
  EXPECT_EQ(FacilityHostPose(FacilityHome, 1, 0, false).frame.sx, 40);
  // The last argument is the home switch; with it on, the pose is marked as not drawn.
  EXPECT_FALSE(FacilityHostPose(FacilityHome, 0, 0, true).drawn);
}

TEST(FacilityPictureFrames, ArenaHostessIdlesBlinksAndSpeaks) {
  struct Case {
    int kind, t, sx, sy, nextStep, nextTimer;
  };
  // At 0 kind 0 only reloads its timer with 116 and so repeats itself, while kind 1 also asks for
  // step 0 and so falls back to idling.
  for (Case c : {Case{0, 115, 0, 269, -1, -1},
                 {0, 114, 39, 269, -1, -1},
                 {0, 113, 39, 269, -1, -1},
                 {0, 50, 24, 232, -1, -1},
                 {0, 0, 24, 232, -1, 116},
                 {1, 17, 63, 232, -1, -1},
                 {1, 20, 63, 232, -1, -1},
                 {1, 21, 24, 232, -1, -1},
                 {1, 9, 24, 232, -1, -1},
                 {1, 0, 24, 232, 0, 116}}) {
    const HostPose p = FacilityHostPose(FacilityArena, c.kind, c.t, false);
    EXPECT_EQ(R(p.frame), Rect(c.sx, c.sy, 39, 37, 17, 1)) << c.kind << " " << c.t;
    EXPECT_EQ(p.nextStep, c.nextStep);
    EXPECT_EQ(p.nextTimer, c.nextTimer);
  }
}

TEST(FacilityPictureFrames, GamblingHostAtEveryListedCounter) {
  // Each name is a sheet row and its x: a is y 104, b is 136, d is 168 and e is 200. The cup
  // shares row b but is narrower, so its horizontal offset is larger.
  const Rect a0{0, 104, 19, 32, 21, 1}, a19{19, 104, 19, 32, 21, 1}, a38{38, 104, 19, 32, 21, 1},
      a57{57, 104, 19, 32, 21, 1}, b0{0, 136, 32, 32, 16, 1}, b32{32, 136, 32, 32, 16, 1}, cup{64, 136, 16, 32, 24, 1},
      d0{0, 168, 21, 32, 19, 1}, d21{21, 168, 21, 32, 19, 1}, d42{42, 168, 21, 32, 19, 1}, d63{63, 168, 21, 32, 19, 1},
      e0{0, 200, 21, 32, 19, 1}, e21{21, 200, 21, 32, 19, 1}, e42{42, 200, 21, 32, 19, 1};
  struct Case {
    int kind, t;
    Rect frame;
    int cards;
  };
  // In kind 4 the card count rises at 68, 48, 28 and 8, each time the e42 frame begins: 70 still
  // has none, 68 has one and 8 has four. Kinds 5 and 6 keep all four on the table, and kind 7
  // starts from none again.
  const std::vector<Case> cases = {
      {0, 115, a38, 0}, {0, 113, a57, 0}, {0, 60, a0, 0},  {1, 18, a19, 0}, {1, 23, a0, 0},   {1, 12, a0, 0},
      {2, 57, a0, 0},   {2, 56, a38, 0},  {2, 53, a57, 0}, {2, 52, b0, 0},  {2, 48, b32, 0},  {2, 44, b0, 0},
      {2, 40, b32, 0},  {2, 38, b0, 0},   {2, 34, b32, 0}, {2, 27, b32, 0}, {2, 26, b0, 0},   {2, 7, b0, 0},
      {2, 6, a0, 0},    {2, 3, a0, 0},    {2, 2, cup, 0},  {2, -5, cup, 0}, {3, 115, d42, 0}, {3, 114, d63, 0},
      {3, 90, d0, 0},   {4, 73, e0, 0},   {4, 70, e21, 0}, {4, 68, e42, 1}, {4, 61, e42, 1},  {4, 60, e0, 1},
      {4, 50, e21, 1},  {4, 48, e42, 2},  {4, 33, e0, 2},  {4, 29, e21, 2}, {4, 28, e42, 3},  {4, 13, e0, 3},
      {4, 9, e21, 3},   {4, 8, e42, 4},   {4, 1, e42, 4},  {4, 0, d0, 4},   {5, 115, d42, 4}, {5, 10, d0, 4},
      {6, 13, e0, 4},   {6, 12, e21, 4},  {6, 8, e42, 4},  {6, 0, d0, 4},   {7, 17, d21, 0},  {7, 16, d0, 0}};
  for (const Case& c : cases) {
    const HostPose p = FacilityHostPose(FacilityGamblingHouse, c.kind, c.t, false);
    EXPECT_EQ(R(p.frame), c.frame) << c.kind << " " << c.t;
    EXPECT_EQ(p.cards, c.cards) << c.kind << " " << c.t;
  }
  // Sweeps past both ends of the range to show that the sound belongs to single counter values. If
  // it held for a span, it would be asked for again on each frame. In kind 4 the values are those
  // at which a card is added.
  for (int t = -1; t < 120; ++t) {
    EXPECT_EQ(FacilityHostPose(FacilityGamblingHouse, 2, t, false).betSound, t == 2);
    EXPECT_EQ(FacilityHostPose(FacilityGamblingHouse, 4, t, false).betSound, t == 68 || t == 48 || t == 28 || t == 8);
    EXPECT_EQ(FacilityHostPose(FacilityGamblingHouse, 6, t, false).betSound, t == 8);
  }
  struct End {
    int kind, step, timer;
  };
  // All at counter 0. Kinds 0, 3 and 5 restart themselves, 1 returns to 0, 4 and 6 go on to 5, and
  // 7 to 3. Kind 2 asks for nothing, so it stays on its last frame until something else changes
  // the step.
  for (End e :
       {End{0, -1, 116}, {1, 0, 116}, {2, -1, -1}, {3, -1, 116}, {4, 5, 116}, {5, -1, 116}, {6, 5, 116}, {7, 3, 116}}) {
    const HostPose p = FacilityHostPose(FacilityGamblingHouse, e.kind, 0, false);
    EXPECT_EQ(p.nextStep, e.step) << e.kind;
    EXPECT_EQ(p.nextTimer, e.timer) << e.kind;
  }
  EXPECT_EQ(R(FacilityCardFrame(3)), Rect(63, 200, 3, 5, 37, 33));
}

TEST(FacilityPictureFrames, GesturesByCounter) {
  const Rect stand{0, 448, 23, 32, 4, 45};
  struct Case {
    int gesture, t;
    Rect frame;
  };
  // For gesture 3 the height and the vertical offset add up to 77 in each row (31 + 46, 30 + 47,
  // 28 + 49), the same as when standing (32 + 45): the lower edge stays put while the figure
  // shrinks. Gesture 5 keeps the height of 32 but moves the offset from 45 to 40 and 35, which
  // lifts the figure by 5 and 10 pixels. A counter below 0 gives the standing frame.
  const std::vector<Case> cases = {{0, 30, stand},
                                   {1, 33, {23, 448, 25, 32, 4, 45}},
                                   {1, 30, {48, 448, 25, 32, 4, 45}},
                                   {1, 20, {23, 448, 25, 32, 4, 45}},
                                   {1, 16, {48, 448, 25, 32, 4, 45}},
                                   {1, 0, stand},
                                   {2, 29, stand},
                                   {2, 25, {0, 480, 23, 32, 4, 45}},
                                   {2, 10, stand},
                                   {2, 3, {0, 480, 23, 32, 4, 45}},
                                   {3, 20, {73, 481, 23, 31, 4, 46}},
                                   {3, 14, {50, 480, 23, 30, 4, 47}},
                                   {3, 10, {73, 453, 23, 28, 4, 49}},
                                   {3, 6, {50, 480, 23, 30, 4, 47}},
                                   {3, 2, {73, 481, 23, 31, 4, 46}},
                                   {4, 46, {96, 480, 24, 32, 4, 45}},
                                   {4, 43, {23, 480, 27, 32, 2, 45}},
                                   {4, 38, {96, 480, 24, 32, 4, 45}},
                                   {4, 8, {96, 480, 24, 32, 4, 45}},
                                   {4, 3, {23, 480, 27, 32, 2, 45}},
                                   {5, 66, stand},
                                   {5, 63, {24, 512, 24, 32, 4, 40}},
                                   {5, 45, {0, 512, 24, 32, 4, 35}},
                                   {5, 35, {24, 512, 24, 32, 4, 40}},
                                   {5, 20, {96, 480, 24, 32, 4, 45}},
                                   {5, -3, stand}};
  for (const Case& c : cases) EXPECT_EQ(R(FacilityGestureFrame(c.gesture, c.t)), c.frame) << c.gesture << " " << c.t;
}

class FacilityPicture : public shoptest::FacilityShopTest {
 protected:
  // The held room picture (32 bits) as 0x00RRGGBB.
  std::uint32_t Room(int x, int y) const {
    // The top byte of the 32-bit pixel is no part of the colour, so it is masked off before
    // comparing with the screen.
    return reinterpret_cast<const std::uint32_t*>(screen->indoorBitmap->row(y))[x] & 0xFFFFFFu;
  }
};

TEST_F(FacilityPicture, TheDiceCupSoundsOnceAndCountersRunDown) {
  AddMember(0, 1, true);
  Enter(FacilityGamblingHouse);
  screen->animStep = 2;
  // From 60, the 70 frames pass the sounding value 2 once and then stay at 0. The gesture timer of
  // 5 likewise has to stop at 0.
  screen->animTimer = 60;
  screen->memberGestures[0] = 3;
  screen->memberGestureTimers[0] = 5;
  int sounds = 0;
  for (int frame = 0; frame < 70; ++frame) {
    // The start count is cumulative, so each frame adds just the difference it made.
    const int before = plat::headless::VirtualSoundStarts();
    screen->DrawFacilityPicture();
    sounds += plat::headless::VirtualSoundStarts() - before;
    plat::headless::AdvanceAudioClock(5000);
  }
  EXPECT_EQ(sounds, 1);
  EXPECT_EQ(screen->animStep, 2);
  EXPECT_EQ(screen->animTimer, 0);
  EXPECT_EQ(screen->memberGestureTimers[0], 0);
  // An idle kind starts its cycle again at once.
  screen->animStep = 1;
  screen->DrawFacilityPicture();
  EXPECT_EQ(screen->animStep, 0);
  // Kind 1 at counter 0 asks for step 0 with timer 116, and the same draw already counts one off,
  // leaving 115.
  EXPECT_EQ(screen->animTimer, 115);
}

TEST_F(FacilityPicture, BackdropColumnByBuilding) {
  struct Case {
    int facility, column;
  };
  // The room picture holds its backdrops side by side, 128 pixels wide each; column 2 begins at x
  // 256.
  for (Case c : {Case{FacilityHome, 0},
                 {FacilityInn, 0},
                 {FacilityMysteryShop, 0},
                 {FacilityUdonShop, 1},
                 {FacilityLevelShop, 1},
                 {FacilityGamblingHouse, 2},
                 {FacilityArena, 2}}) {
    Enter(c.facility);
    screen->DrawFacilityPicture();
    // The room is drawn with its corner at (96, 144). Column x 120 lies near the right edge, clear
    // of the counter area, so the backdrop alone is compared, at three heights.
    for (int y : {0, 40, 150})
      EXPECT_EQ(Pixel(96 + 120, 144 + y), Room(128 * c.column + 120, y)) << c.facility << " " << y;
  }
}

TEST_F(FacilityPicture, BubblesGoWhenTheMessageTimeRunsOutAndTalkLinesStay) {
  Enter(FacilityUdonShop);
  screen->messageWindows.push_back(new SpeakChara(screen->fonts[0], "あ", ""));
  screen->messageWindows.push_back(new SpeakChara(screen->fonts[0], "い", ""));
  // The fixture's countdown of 100 is still running, so both bubbles survive this draw.
  screen->DrawFacilityPicture();
  EXPECT_EQ(screen->messageWindows.size(), 2u);
  EXPECT_EQ(screen->talkShown, 0);  // no talk lines
  screen->countdowns[0] = 0;
  screen->talkLines.push_back(new SpeakChara(screen->fonts[0], "う", "え"));
  screen->DrawFacilityPicture();
  EXPECT_TRUE(screen->messageWindows.empty());
  EXPECT_EQ(screen->talkLines.size(), 1u);
  // The talk line needs some frames before it counts as shown; the cap of 200 ends the loop if
  // that never happens.
  for (int k = 0; k < 200 && !screen->talkShown; ++k) screen->DrawFacilityPicture();
  EXPECT_EQ(screen->talkShown, 1);
}

TEST_F(FacilityPicture, TheHomeSwitchEmptiesTheCounterButAHomeTalksSpeakerStillStands) {
  Enter(FacilityHome);
  screen->homeSwitch = 1;
  // Pixels of the counter that differ from the room behind them.
  auto changed = [&] {
    int n = 0;
    // The scanned box is 40 by 64 pixels, room x 44 to 83 and y 2 to 65. Shifting by 96 and 144
    // turns screen positions into room positions.
    for (int y = 146; y < 210; ++y)
      for (int x = 140; x < 180; ++x) n += Pixel(x, y) != Room(x - 96, y - 144);
    return n;
  };
  screen->DrawFacilityPicture();
  EXPECT_EQ(changed(), 0);
  // The speaker is found through several fields that must agree: eventProcess points at process 0,
  // which is a home talk not yet done, and eventTalkNo 0 picks the first entry of homeTalkData.
  // With these set, someone is drawn although the home switch is still on.
  screen->processKinds = {ProcessKindHomeTalk};
  screen->processDone = {false};
  screen->eventProcess = 0;
  screen->eventTalkNo = 0;
  screen->homeTalkData = {2};
  screen->DrawFacilityPicture();
  EXPECT_GT(changed(), 0);
  screen->processDone = {true};  // talked: the counter is empty again
  screen->DrawFacilityPicture();
  EXPECT_EQ(changed(), 0);
}

}  // namespace
