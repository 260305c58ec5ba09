// The eight pad values a town building or the betting house reads in one frame: directions
// pressed and held (-1, 0, 1 once reduced to signs) and the four buttons (pressed at 1 or more).
#pragma once

struct FacilityPad {
  short pushX = 0;
  short pushY = 0;
  short holdX = 0;
  short holdY = 0;
  short buttonA = 0;  // confirm
  short buttonB = 0;  // cancel
  short select = 0;   // turns the status panel page
  short start = 0;
};
