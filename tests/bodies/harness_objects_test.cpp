// The versus stage's moving objects in whole frames: the cart rolls as its move script
// says, and the trap springs on a fighter with a hit box that lives three frames.
#include "chara/back.h"
#include "harness_fixture.h"

namespace {

Back* FirstOfKind(harness::BodyHarness& hh, short kind) {
  for (Back* b : hh.objects)
    if (b->status->backKind == kind) return b;
  return nullptr;
}

}  // namespace

TEST_F(HarnessTest, CartFollowsItsMoveRows) {
  ASSERT_TRUE(h->LoadStage(2, 0, true, "Stages/DuelStage2"));
  ASSERT_GE(h->stage->moveObjectKind.size(), 1u);
  Back* cart = h->objects[h->stage->objectSrcX.size()];  // MOVEOBJECT row 0
  const double x0 = cart->status->x;
  std::vector<double> xs;
  for (int f = 0; f < 250; ++f) {
    h->Step(1);
    xs.push_back(cart->status->x);
  }
  // Out at 1 a frame for 120 frames, back at 1 a frame, then put back where it started.
  EXPECT_DOUBLE_EQ(xs[59] - x0, 60);
  EXPECT_DOUBLE_EQ(xs[119] - x0, 120);
  EXPECT_DOUBLE_EQ(xs[179] - x0, 60);
  EXPECT_NEAR(xs[240], x0, 2.0);
  h->Draw(std::max(0.0, cart->status->x - 320));
  Snapshot("cart");
}

TEST_F(HarnessTest, TrapSpringsOnAFighterWithAHitBoxOfThreeFrames) {
  ASSERT_TRUE(h->LoadStage(2, 0, true, "Stages/DuelStage2"));
  Back* trap = FirstOfKind(*h, BackKindTrap);
  ASSERT_NE(trap, nullptr);
  Human* f = h->AddFighter(harness::FighterSetup());
  ASSERT_NE(f, nullptr);
  // The fighter stands on the trap, at its left edge on its near boundary.
  f->status->x = trap->status->x;
  f->status->y = trap->status->y;
  f->status->z = trap->status->z;
  int sprungAt = -1, withBox = 0, firstBox = -1;
  for (int frame = 0; frame < 60; ++frame) {
    h->Step(1);
    if (sprungAt < 0 && trap->status->count > 0) sprungAt = frame;
    if (!trap->hitSpheres.empty()) {
      if (firstBox < 0) firstBox = frame;
      ++withBox;
    }
    if (frame == sprungAt + 30) {
      h->Draw(std::max(0.0, trap->status->x - 320));
      Snapshot("trap");
    }
  }
  ASSERT_GE(sprungAt, 0);
  EXPECT_EQ(withBox, 3);
  EXPECT_EQ(firstBox - sprungAt, 54 - 27);
}
