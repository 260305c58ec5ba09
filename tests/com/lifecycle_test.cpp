// A controller's life: built idle, fed, reset and destroyed with its character's pad clear.
#include "com_fixture.h"

namespace {

using ComLifecycle = ComTest;

TEST_F(ComLifecycle, StartsIdleAndSkipsItself) {
  ASSERT_TRUE(LoadDuelStage(0));
  COMAction* a = AddCom(1, Style());
  COMAction* b = AddCom(2, Style());
  ASSERT_TRUE(a && b);
  COMAction fresh(a->chara, h->stage, nullptr, nullptr, "x", Style());
  EXPECT_FALSE(fresh.active);
  EXPECT_EQ(fresh.leaveTimer, 1200);
  EXPECT_EQ(fresh.routeFirstCol, -1);
  EXPECT_EQ(fresh.routeLastRow, -1);
  fresh.AddCandidate(a->chara);
  EXPECT_TRUE(fresh.candidates.empty());
  fresh.AddCandidate(b->chara);
  fresh.AddCandidate(b->chara);
  EXPECT_EQ(fresh.candidates.size(), 2u);
}

}  // namespace
