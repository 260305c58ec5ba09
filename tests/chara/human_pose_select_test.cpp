#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "chara/human_pose_rules.h"
#include "chara/human_pose_select.h"
#include "chara/status.h"

namespace {

// Flag settings a technique row may read, from all clear to all set.
void applyProfile(Status& s, int profile) {
  s.attackConnected = profile == 1;
  s.attackLanded = profile == 1;
  s.chargeReleased = profile == 1;
  s.skillKungFu = profile == 1;
  s.skillIronCutter = profile == 1;
  s.preserveCount = profile == 0 ? 0 : profile == 1 ? -1 : 1;
  s.z = profile == 2 ? 10 : 0;
  s.moveZ = profile == 2 ? 1 : -1;
}

void collect(std::set<int>& seen, const Status& s, bool hitSpheresEmpty) {
  PosePicks picks = PosePickFor(s, hitSpheresEmpty);
  for (int i = 0; i < picks.count; ++i) seen.insert(picks.poses[i]);
}

}  // namespace

// Sweeping the state space through the choice shows exactly the listed poses: the
// list the data-set checks rely on misses nothing and names nothing unreachable.
TEST(SelectablePoses, MatchWhatTheChoiceSets) {
  std::set<int> seen;
  // Techniques, bare and with each take group.
  for (int take : {0, 1, 53, 12, 6, 83, 13}) {
    for (int carry : {0, 11, 12}) {
      for (int profile = 0; profile < 3; ++profile) {
        Status s;
        s.takeType = static_cast<short>(take);
        s.carryType = static_cast<short>(carry);
        applyProfile(s, profile);
        for (int attack = -300; attack <= 300; ++attack) {
          s.attackType = static_cast<short>(attack);
          for (int count = -66; count <= 92; ++count) {
            s.count = count;
            collect(seen, s, profile != 1);
          }
        }
      }
    }
  }
  // Movement with every carry kind.
  for (int take : {0, 1, 2, 6, 12, 31, 32, 33, 35, 36, 72, 142}) {
    for (int carry : {0, 1, 2, 11}) {
      for (int attack : {0, 9, 19, 20}) {
        for (int move = -1; move <= 12; ++move) {
          for (int count = -2; count <= 26; ++count) {
            for (int run : {0, 1}) {
              Status s;
              s.takeType = static_cast<short>(take);
              s.carryType = static_cast<short>(carry);
              s.attackType = static_cast<short>(attack);
              s.movestate = static_cast<short>(move);
              s.count = count;
              s.runTime = run;
              collect(seen, s, true);
            }
          }
        }
      }
    }
  }
  // Reactions, with every hold kind and both blow directions.
  std::vector<int> holds = {0, 168};
  for (int h = 50; h <= 200; ++h) holds.push_back(h);
  for (int hit = -3; hit <= 100; ++hit) {
    for (int hold : holds) {
      if (hit != 12 && hit != 11 && hold > 0) continue;
      for (int dir : {0, 1}) {
        for (int count = -70; count <= 80; ++count) {
          Status s;
          s.hitType = static_cast<short>(hit);
          s.holdType = static_cast<short>(hold);
          s.facing = 1;
          s.hitDirection = static_cast<short>(dir);
          s.moveZ = dir ? 1 : -1;
          s.count = count;
          collect(seen, s, true);
        }
      }
    }
  }
  // The scripted states.
  for (int count : {9, 8}) {
    Status s;
    s.movestate = 9;
    s.count = count;
    collect(seen, s, true);
  }
  const std::vector<int>& list = SelectablePoses();
  EXPECT_EQ(std::vector<int>(seen.begin(), seen.end()), list);
}
