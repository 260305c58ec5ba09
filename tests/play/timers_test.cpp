// The play timers at the end of a tick: the luxury medicine's money swap and the countdowns
// that stop at 0, and the first-tick warp lock.
#include <gtest/gtest.h>

#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "story/party.h"
#include "support/body_harness.h"

namespace {

TEST(PlayTimers, MedicineSwapAndCountdowns) {
  harness::BodyHarness h;
  CScreenStage& s = *h.screen;
  for (Party* p : s.parties) delete p;
  s.parties = {new Party(), new Party()};
  s.parties[0]->money = 120;
  s.parties[1]->money = 7;
  struct Case {
    int timer, before, after;  // every countdown starts at `before`
    int money0, saved0;
  } cases[] = {
      {481, 5, 4, LuxuryMoney, 120},  // the first tick of the medicine
      {480, 1, 0, LuxuryMoney, 120},
      {2, 0, 0, LuxuryMoney, 120},
      {1, 0, 0, 120, 0},  // the last tick: the money comes back
      {0, 0, 0, 120, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.timer);
    g_medicineTimer = k.timer;
    s.whiteOutCount = s.flickerCount = s.processTimer = g_techniqueLearnTimer = k.before;
    s.warpLock = 1;
    s.TickPlayTimers();
    EXPECT_EQ(g_medicineTimer, k.timer > 0 ? k.timer - 1 : 0);
    EXPECT_EQ(s.whiteOutCount, k.after);
    EXPECT_EQ(s.flickerCount, k.after);
    EXPECT_EQ(s.processTimer, k.after);
    EXPECT_EQ(g_techniqueLearnTimer, k.after);
    EXPECT_EQ(s.warpLock, 0);
    EXPECT_EQ(s.parties[0]->money, k.money0);
    EXPECT_EQ(s.parties[0]->savedMoney, k.saved0);
  }
  EXPECT_EQ(s.parties[1]->money, 7);
  g_medicineTimer = 0;
  g_techniqueLearnTimer = 0;
}

}  // namespace
