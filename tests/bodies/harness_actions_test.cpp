// A player's fighter driven by its pad through the real action: it walks, runs on a double
// tap, jumps and lands, jabs and kicks; a second fighter knocked back flies, lands and stumbles.
#include <cmath>

#include "engine/inputconvert.h"
#include "harness_fixture.h"

namespace {

void ClearPad(Inputconvert& p) {
  p.xHold = p.xPush = p.yHold = p.yPush = 0;
  p.punchHold = p.punchPush = p.kickHold = p.kickPush = 0;
}

// Counts the pixels of a rectangle that differ between two pictures of the same size.
int Differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, int x0, int y0, int w,
              int hgt) {
  int n = 0;
  for (int y = std::max(0, y0); y < std::min(480, y0 + hgt); ++y)
    for (int x = std::max(0, x0); x < std::min(640, x0 + w); ++x) n += a[y * 640 + x] != b[y * 640 + x];
  return n;
}

class ActionScenario : public HarnessTest {
 protected:
  void SetUp() override {
    HarnessTest::SetUp();
    ASSERT_TRUE(h->LoadStage(0, 0, true, "Stages/DuelStage0"));
    harness::FighterSetup one, two;
    one.side = 1;
    two.side = 2;
    for (int k = 0; k < 3; ++k) one.clothes[k] = kRed[k], two.clothes[k] = kBlue[k];
    p1 = h->AddFighter(one);
    p2 = h->AddFighter(two);
    ASSERT_TRUE(p1 && p2);
    pad = p1->inputconvert;
    h->beforeAction = [this](harness::BodyHarness&, int) {
      if (script) script(*pad);
    };
  }

  // Runs frames with the pad written by `s` (cleared first each frame).
  void Play(int frames, const std::function<void(Inputconvert&, int)>& s) {
    for (int i = 0; i < frames; ++i) {
      script = [&](Inputconvert& p) {
        ClearPad(p);
        s(p, i);
      };
      h->Step(1);
    }
    script = nullptr;
  }
  void Idle(int frames) {
    Play(frames, [](Inputconvert&, int) {});
  }

  Human* p1 = nullptr;
  Human* p2 = nullptr;
  Inputconvert* pad = nullptr;
  std::function<void(Inputconvert&)> script;
};

TEST_F(ActionScenario, WalksRunsJumpsAndLands) {
  Status& s = *p1->status;
  Idle(10);
  const double startX = s.x;
  const short facing = s.facing;
  const short toward = facing > 0 ? 1 : -1;
  Play(20, [&](Inputconvert& p, int i) {
    p.xHold = toward;
    p.xPush = i == 0 ? toward : 0;
  });
  EXPECT_EQ(s.movestate, MoveWalk);
  EXPECT_GT((s.x - startX) * toward, 10);
  Idle(20);
  EXPECT_EQ(s.movestate, MoveStand);

  // Two presses toward the facing within the window: a run, faster than the walk.
  Play(3, [&](Inputconvert& p, int i) { p.xPush = p.xHold = i != 1 ? toward : 0; });
  Play(10, [&](Inputconvert& p, int) { p.xHold = toward; });
  EXPECT_EQ(s.movestate, MoveRun);
  EXPECT_GT(std::fabs(s.moveX), p1->walkSpeed);

  // Both buttons together jump; the fighter rises, comes down and lands.
  // A press against the facing ends the run.
  Play(1, [&](Inputconvert& p, int) { p.xPush = p.xHold = static_cast<short>(-toward); });
  Idle(40);
  ASSERT_EQ(s.movestate, MoveStand);
  Play(1, [](Inputconvert& p, int) { p.punchHold = p.kickHold = p.punchPush = p.kickPush = 1; });
  EXPECT_EQ(s.movestate, MoveJump);
  double top = s.z - s.topographyZ;
  int landedAt = -1;
  for (int f = 0; f < 120 && landedAt < 0; ++f) {
    Idle(1);
    top = std::max(top, s.z - s.topographyZ);
    if (s.movestate == MoveLand) landedAt = f;
  }
  EXPECT_GT(top, 12);
  ASSERT_GE(landedAt, 0);
  EXPECT_NEAR(s.z, s.topographyZ, 0.001);
  Idle(30);
  EXPECT_EQ(s.movestate, MoveStand);
}

TEST_F(ActionScenario, JabReachesOutAndKickFollows) {
  Status& s = *p1->status;
  Idle(10);
  const double cam = s.x - 300;
  h->Draw(cam);
  const std::vector<std::uint32_t> standing = Picture();

  Play(1, [](Inputconvert& p, int) { p.punchHold = p.punchPush = 1; });
  // A single press waits two frames for a second button before the jab starts.
  Idle(2);
  const short jab = s.attackType;
  EXPECT_GT(jab, 0);
  bool boxed = false;
  int armPixels = 0;
  for (int f = 0; f < 12 && s.attackType == jab; ++f) {
    boxed = boxed || !p1->hitSpheres.empty();
    h->Draw(cam);
    // In front of the body, at shoulder height: the arm covers what the standing pose left empty.
    const int front = s.facing > 0 ? p1->bodyScreenX + 2 * p1->bodyWidth - 8 : p1->bodyScreenX - 24;
    armPixels = std::max(armPixels, Differing(standing, Picture(), front, p1->bodyScreenY, 32, p1->bodyHeight));
    if (f == 3) Snapshot("action_jab");
    Idle(1);
  }
  EXPECT_TRUE(boxed) << "the jab makes an attack box";
  EXPECT_GT(armPixels, 6);

  Idle(40);
  ASSERT_EQ(s.attackType, 0);
  Play(1, [](Inputconvert& p, int) { p.kickHold = p.kickPush = 1; });
  Idle(2);
  EXPECT_GT(s.attackType, 0);
  EXPECT_NE(s.attackType, jab);
}

TEST_F(ActionScenario, KnockedBackFighterFliesLandsAndStumbles) {
  Status& t = *p2->status;
  Idle(10);
  const double x0 = t.x;
  // What a strong hit from the left writes into its target, within the frame as the hit pass does.
  h->beforeAction = [&t](harness::BodyHarness&, int) {
    t.hitType = HitStrong;
    t.hitDirection = 0;
    t.actionStart = true;
    t.count = 0;
  };
  h->Step(1);
  h->beforeAction = nullptr;
  double top = 0;
  bool stumbled = false;
  for (int f = 0; f < 90 && !stumbled; ++f) {
    Idle(1);
    top = std::max(top, t.z - t.topographyZ);
    stumbled = t.hitType == HitStumble;
  }
  EXPECT_GT(top, 4) << "the knock lifts the body";
  EXPECT_TRUE(stumbled);
  EXPECT_GT(t.x, x0) << "pushed away from the attacker's side";
  EXPECT_NEAR(t.z, t.topographyZ, 0.001);
  // Whatever follows the stumble, the fighter is back on its feet in the end.
  for (int f = 0; f < 600 && t.hitType != 0; ++f) Idle(1);
  EXPECT_EQ(t.hitType, 0);
}

}  // namespace
