// One fighter stepped frame by frame through a technique: the counter moves toward 0 and
// the one-frame flags drop as at the start of a frame, then the move's timeline runs.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "chara/human.h"
#include "chara/human_action.h"
#include "chara/human_construct_fixture.h"
#include "chara/status.h"
#include "engine/inputconvert.h"

class TechniqueFrameTest : public ::testing::Test {
 protected:
  Inputconvert pad;
  std::unique_ptr<Human> h{MakeFighter(FighterArgs().Player(1, &pad))};
  Status& s = *h->status;

  // The start frame: start row, the attackType stored, then the timeline's first row.
  void Start(int attackType) {
    ASSERT_TRUE(WeaponShotStartRow(*h, attackType) || TechniqueStartRow88to157(*h, attackType));
    s.attackType = static_cast<short>(attackType);
    Timeline();
  }
  void Timeline() {
    if (!WeaponShotFrame(*h)) TechniqueFrame88to157(*h);
  }
  void Frame() {
    if (s.count > 0)
      --s.count;
    else if (s.count < 0)
      ++s.count;
    s.actionStart = false;
    s.aimRequest = false;
    s.aimLinkRequest = false;
    Timeline();
  }
  // Frames until the move ends (attackType 0), at most `limit`.
  int FramesToEnd(int limit = 200) {
    int frames = 0;
    while (s.attackType != 0 && frames < limit) {
      Frame();
      ++frames;
    }
    return frames;
  }
  // A fresh record for the next case; the fighter stays a player on the fixture's pad.
  void Reset() {
    s = Status();
    s.playerNumber = 1;
  }
  void Air() { s.z = 20; }
  void Ground() { s.z = s.topographyZ; }
};
