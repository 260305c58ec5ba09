// Computer fighters left to themselves for a long while: four against four on their
// versus stage, a new fight as soon as one ends. Nothing may crash or leak, between ticks
// every controller's target and object are on the stage and every position is a number,
// at least two fights end and none runs past the limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "platform/random.h"
#include "play/stage_start_shared.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "support/body_harness.h"
#include "support/versus_match.h"

namespace {

constexpr int kComStage = 2;
constexpr int kRunFrames = 20000;
// Four a side on this stage take about 6700 frames to settle (3100 to 14200 over 160
// seeded fights): spirit pays for life four to one and the last of a team must still be
// knocked down. One still going past the longest of those no longer settles.
constexpr int kFightLimit = 15000;

// Eight computer fighters of the versus characters, sides 1 and 2 four each.
bool StartTeamFight(CScreenStage& s, int round) {
  std::vector<int> fighters;
  const int kinds = std::max<int>(1, static_cast<int>(s.duelCharaData.size()));
  for (int k = 0; k < 8; ++k) fighters.push_back((k + round) % kinds);
  return harness::StartVersusBattle(s, kComStage, fighters, 0, {4, 4});
}

bool OnStage(const CScreenStage& s, const Chara* c) {
  return c == nullptr || std::find(s.charas.begin(), s.charas.end(), c) != s.charas.end();
}

// What must hold between any two ticks; the first breach is described.
std::string Breach(const CScreenStage& s) {
  for (const Chara* c : s.charas) {
    const Status& st = *c->status;
    if (!std::isfinite(st.x) || !std::isfinite(st.y) || !std::isfinite(st.z)) return "a position is not a number";
  }
  for (const COMAction* a : s.comActions) {
    if (!OnStage(s, a->target)) return "a target is not on the stage";
    if (!OnStage(s, a->objectTarget)) return "an object target is not on the stage";
  }
  return "";
}

TEST(ComSoak, FourAgainstFourFightAfterFightWithoutAFault) {
  setenv("VANTORILE_BACKEND", "headless", 0);
  harness::BodyHarness h;
  CScreenStage& s = *h.screen;
  plat::SeedRand(7);
  int round = 0, ended = 0, longest = 0, since = 0;
  ASSERT_TRUE(StartTeamFight(s, round));
  for (int frame = 0; frame < kRunFrames; ++frame) {
    h.Step(1);
    ++since;
    const std::string breach = Breach(s);
    ASSERT_EQ(breach, "") << "frame " << frame;
    ASSERT_LE(since, kFightLimit) << "fight " << round << " still goes on at frame " << frame;
    if (s.screenMode != ScreenModeDuelResult) continue;
    ++ended;
    longest = std::max(longest, since);
    since = 0;
    DropStageCharacters(s);
    ASSERT_TRUE(StartTeamFight(s, ++round));
  }
  RecordProperty("fights_ended", ended);
  RecordProperty("longest_ended_fight", longest);
  EXPECT_GE(ended, 2);
  DropStageCharacters(s);
  g_duelActive = false;
}

}  // namespace
