// The stage objects' behaviour: hazards keep a hit box, senders renew theirs, the trap's
// cycle and its five pictures.
#include <gtest/gtest.h>

#include <memory>

#include "chara/back.h"
#include "chara/status.h"
#include "sphere/hit_sphere.h"

namespace {

// The tests call only Action, CountDown and ChoosePose on these objects, so the pictures can stay
// null.
std::unique_ptr<Back> Object(short kind, double x = 100, double y = 300, double z = 0) {
  // Width 32 gives the trap a box of 16: it reaches over x to x + 32.
  return std::make_unique<Back>(nullptr, nullptr, nullptr, nullptr, 10, kind, 0, x, y, z, 32, 4, 8,
                                std::vector<short>{0, 3, 4, 0, 0, 0, 0, 0});
}

// The play tick's answer to the trap's mark: the nearest fighter's position.
void Aim(Back& b, double x, double y, double z) {
  // Action sets a trap's target back to 0, so aim again before each call that should see the
  // fighter.
  b.status->targetX = x;
  b.status->targetY = y;
  b.status->targetZ = z;
}

}  // namespace

TEST(BackAction, HazardKeepsOneBoxAndGetsANewOneWhenItsBoxIsTaken) {
  auto b = Object(BackKindHazard);
  b->Action();
  ASSERT_EQ(b->hitSpheres.size(), 1u);
  HitSphere* first = b->hitSpheres[0];
  b->Action();
  ASSERT_EQ(b->hitSpheres.size(), 1u);
  EXPECT_EQ(b->hitSpheres[0], first);
  delete first;  // other code removes it
  b->hitSpheres.clear();
  b->Action();
  // Only the number is checked: the new box may get the address just freed, so comparing pointers
  // would prove nothing.
  EXPECT_EQ(b->hitSpheres.size(), 1u);
}

TEST(BackAction, SendersRenewTheirBoxEveryFrameAndOtherKindsMakeNone) {
  for (short kind : {BackKindSender, BackKindRandomSender}) {
    auto b = Object(kind);
    // Facing changes on every pass, so a box kept from the frame before would show the wrong
    // createdFacing.
    for (short facing : {1, 0, 1}) {
      b->status->facing = facing;
      b->Action();
      ASSERT_EQ(b->hitSpheres.size(), 1u) << kind;
      EXPECT_EQ(b->hitSpheres[0]->createdFacing, facing) << "made afresh this frame";
    }
  }
  for (short kind : {BackKindNone, BackKindPlain, BackKindSolid, short(6)}) {
    auto b = Object(kind);
    b->Action();
    EXPECT_TRUE(b->hitSpheres.empty()) << kind;
    EXPECT_FALSE(b->status->sceneryMark);
  }
}

TEST(BackAction, TrapSpringsOnlyOnAFighterOverItWhileIdle) {
  // Both edges count as over the trap: x from 84 to 116, which is 100 with the halved width 16 to
  // each side, and y from 300 to 332. A z below 0 does not spring it, and the last two rows show
  // that count must be exactly 0.
  const struct {
    double px, py, pz;
    int count;
    bool sprung;
  } cases[] = {
      {84, 300, 0, 0, true},      {116, 332, 5, 0, true},    {117, 310, 0, 0, false},
      {83.9, 310, 0, 0, false},   {100, 299.5, 0, 0, false}, {100, 332.5, 0, 0, false},
      {100, 310, -0.1, 0, false}, {100, 310, 0, 5, false},   {100, 310, 0, -1, false},
  };
  for (const auto& c : cases) {
    auto b = Object(BackKindTrap);
    b->status->count = c.count;
    Aim(*b, c.px, c.py, c.pz);
    b->Action();
    EXPECT_EQ(b->status->count, c.sprung ? 54 : c.count) << c.px << "," << c.py << "," << c.pz << " count " << c.count;
    EXPECT_TRUE(b->status->sceneryMark);
    // The target is used up whether or not the trap sprang, so an old position cannot spring it
    // later.
    EXPECT_EQ(b->status->targetX, 0);
    EXPECT_EQ(b->status->targetY, 0);
    EXPECT_EQ(b->status->targetZ, 0);
  }
}

TEST(BackAction, SprungTrapHoldsItsBoxForThreeFramesAndRestsBeforeSpringingAgain) {
  auto b = Object(BackKindTrap);
  std::vector<int> framesWithBox;
  for (int frame = 0; frame <= 60; ++frame) {
    // Counting down comes before Action: frame 0 stays at 0 and springs to 54, so frame n then
    // reads 54 - n.
    b->CountDown();
    Aim(*b, 100, 310, 0);  // the fighter stays on the trap throughout
    b->Action();
    if (!b->hitSpheres.empty()) framesWithBox.push_back(frame);
    if (frame >= 1 && frame <= 53) {
      EXPECT_EQ(b->status->count, 54 - frame) << "not sprung again at " << frame;
    }
  }
  // These frames are counts 27 to 25. Nothing in the loop removes the box, so the object must drop
  // it itself.
  EXPECT_EQ(framesWithBox, (std::vector<int>{27, 28, 29}));
  // Frame 54 counts 1 down to 0 and springs at once; six more frames give 54 - 6 = 48.
  EXPECT_EQ(b->status->count, 48) << "sprung anew at frame 54, when it came to rest";
}

TEST(BackPose, TrapShowsFiveFramesByItsCountAndSinksWhileShut) {
  const int B = 40, w = 16, none = -1;
  // The rows take both ends of each stretch of six counts. Count 42 shows frame 2: source 40 + 2 *
  // 16 = 72, offset 5 + 32 = 37.
  const struct {
    int count, frame;
    bool lowered;
  } cases[] = {{54, 1, false},   {49, 1, false}, {48, none, false}, {43, none, false}, {42, 2, true},
               {37, 2, true},    {36, 3, true},  {31, 3, true},     {30, 4, true},     {25, 4, true},
               {24, 3, true},    {19, 3, true},  {18, 2, true},     {13, 2, true},     {12, none, false},
               {7, none, false}, {6, 1, false},  {1, 1, false},     {0, 0, false}};
  for (const auto& c : cases) {
    auto b = Object(BackKindTrap);
    b->bodyBaseSourceX = B;
    b->bodyWidth = w;
    b->bodyOffsetY = 5;
    b->status->count = c.count;
    b->ChoosePose();
    // The blank stretches keep a cell inside the picture; the drawing leaves them out.
    EXPECT_EQ(b->bodySourceX, B + (c.frame == none ? 0 : c.frame) * w) << c.count;
    EXPECT_EQ(b->bodyOffsetY, c.lowered ? 37 : 5) << c.count;
  }
  auto waiting = Object(BackKindTrap);
  // A value no frame would give, to show that a negative count leaves the cell alone.
  waiting->bodySourceX = 999;
  waiting->status->count = -2;
  waiting->ChoosePose();
  EXPECT_EQ(waiting->bodySourceX, 999);
  auto plain = Object(BackKindHazard);
  plain->bodySourceX = 7;
  plain->status->count = 30;
  plain->ChoosePose();
  EXPECT_EQ(plain->bodySourceX, 7);
  EXPECT_EQ(plain->bodyOffsetY, 0);
}
