// The frames of the facility picture: each host's by building and animation, the cards of the
// gambling table and the members' gestures. Rectangles are in pixels of the sheet files.
#pragma once

struct FacilityFrame {
  int sx = 0, sy = 0, w = 0, h = 0, ox = 0, oy = 0;
};

// The host of one frame and what the animation does after it.
struct HostPose {
  FacilityFrame frame;
  bool drawn = true;  // false: the counter stands empty
  int cards = 0;      // cards on the gambling table, drawn before the host
  bool betSound = false;
  int nextStep = -1;  // the animation kind and counter the frame leaves behind (-1: unchanged)
  int nextTimer = -1;
};

// The host of building `facility` in kind `kind` with the counter at `t`.
HostPose FacilityHostPose(int facility, int kind, int t, bool homeSwitch);
// Card k of the gambling table.
FacilityFrame FacilityCardFrame(int k);
// A member's figure: the standing frame, or gesture `gesture` with `t` frames left.
FacilityFrame FacilityGestureFrame(int gesture, int t);
