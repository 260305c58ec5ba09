// A fighter's record and pad for the motion tests, with walking speed 2.75 (speed 60)
// and jump speed 9, standing on flat ground at height 0.
#pragma once

#include <gtest/gtest.h>

#include "chara/human_motion.h"
#include "chara/status.h"
#include "engine/inputconvert.h"

class MotionTest : public ::testing::Test {
 protected:
  Status s;
  Inputconvert pad;
  double w = 2.75;
  double jump = 9;
  bool guarded = false;

  BodyMotion Motion() { return BodyMotion{s, pad, w, jump, guarded}; }
  void Forces() { MotionForces(Motion()); }
  // One whole frame as the play tick sees it: the forces step, then the position moves.
  void Frame() {
    Forces();
    s.x += s.moveX;
    s.y += s.moveY;
    s.z += s.moveZ;
    s.actionStart = false;
  }
};
