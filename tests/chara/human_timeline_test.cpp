/*
 * Checks that timeline hit boxes record the attack type and facing current when they were made,
 * that clearing one kind of box leaves the other alone, and that forward speed takes its sign from
 * the facing.
 */
#include <gtest/gtest.h>

#include <memory>

#include "chara/human.h"
#include "chara/human_construct_fixture.h"
#include "chara/human_timeline.h"
#include "chara/status.h"
#include "sphere/guard_sphere.h"
#include "sphere/hit_sphere.h"

namespace {

TEST(HumanTimeline, BoxesAreMadeForTheMoveAndClearedByKind) {
  std::unique_ptr<Human> h(MakeFighter());
  Status& s = *h->status;
  s.attackType = 101;
  s.facing = 0;
  TimelineHit(*h);
  TimelineHit(*h);
  TimelineGuard(*h, 3);
  ASSERT_EQ(h->hitSpheres.size(), 2u);
  EXPECT_EQ(h->hitSpheres[0]->createdAttackType, 101);
  EXPECT_EQ(h->hitSpheres[0]->createdFacing, 0);
  ASSERT_EQ(h->guardSpheres.size(), 1u);
  TimelineClearHits(*h);
  EXPECT_TRUE(h->hitSpheres.empty());
  EXPECT_EQ(h->guardSpheres.size(), 1u);
  TimelineClearGuards(*h);
  EXPECT_TRUE(h->guardSpheres.empty());
  TimelineClearGuards(*h);  // nothing left is no fault
}

// Facing 1 keeps the sign and facing 0 flips it, so 2.5 becomes -2.5.
TEST(HumanTimeline, ForwardFollowsTheFacing) {
  Status s;
  s.facing = 1;
  EXPECT_EQ(TimelineForward(s, 2.5), 2.5);
  s.facing = 0;
  EXPECT_EQ(TimelineForward(s, 2.5), -2.5);
}

}  // namespace
