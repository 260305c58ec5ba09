// The host and figure frames of the facility picture, by building, kind and counter.
#include "screens/facility/facility_picture.h"
#include "story/shop_list.h"

namespace {

// Idle poses blink at counts 115 to 113 and then hold still down to 0, where the cycle starts
// over.
constexpr int kIdleCycle = 116;

// Speaking: the mouth opens for four frames in every eight while more than 16 are left.
bool mouthOpen(int t) { return t >= 17 && t % 8 >= 1 && t % 8 <= 4; }

int shopHostX(int kind, int t) {
  // Frames are 16 pixels wide. The host steps through them from 56, holds the one at 64 from 44 to
  // 13 and goes back the same way.
  if (kind == 1) {
    if (t >= 57 || t <= 0) return 0;
    if (t >= 53) return 16;
    if (t >= 49) return 32;
    if (t >= 45) return 48;
    if (t >= 13) return 64;
    if (t >= 9) return 48;
    return t >= 5 ? 32 : 16;
  }
  if (kind == 2) {
    if (t >= 83 || t <= 0) return 0;
    // Counts 82 to 77 give 80, 76 to 71 give 0, and so on. The 54 frames make nine phases, five of
    // them bowed.
    if (t >= 29) return (82 - t) / 6 % 2 == 0 ? 80 : 0;  // the bow, six frames down, six up
    if (t >= 13) return 0;
    if (t >= 9) return 16;
    return t >= 5 ? 32 : 16;
  }
  return 0;
}

HostPose arena(int kind, int t) {
  HostPose p;
  p.frame = {24, 232, 39, 37, 17, 1};
  if (kind == 1) {
    if (mouthOpen(t)) p.frame.sx = 63;
    // The comma keeps both assignments under the one if.
    if (t <= 0) p.nextStep = 0, p.nextTimer = kIdleCycle;
    return p;
  }
  if (t >= 115) p.frame.sx = 0, p.frame.sy = 269;
  if (t == 113 || t == 114) p.frame.sx = 39, p.frame.sy = 269;
  if (t <= 0) p.nextTimer = kIdleCycle;
  return p;
}

FacilityFrame seated(int x) { return {x, 104, 19, 32, 21, 1}; }      // A
FacilityFrame cupShaking(int x) { return {x, 136, 32, 32, 16, 1}; }  // B
FacilityFrame atCards(int x) { return {x, 168, 21, 32, 19, 1}; }     // D
FacilityFrame dealing(int x) { return {x, 200, 21, 32, 19, 1}; }     // E

// The pose comes in as a function, so the seated host and the one at the cards blink at the same
// counts.
FacilityFrame idleAt(int t, FacilityFrame (*shape)(int), int blink1, int blink2) {
  if (t >= 115) return shape(blink1);
  if (t == 113 || t == 114) return shape(blink2);
  return shape(0);
}

// One card dealt over twenty frames: reach, lay it down, sit back.
FacilityFrame dealStroke(int t) {
  // u falls as t does, so a stroke runs from u 19 to 0. At t 68 u is 7: the frame at 42 begins
  // just as case 4 counts the first card and plays its sound.
  const int u = (t - 1) % 20;
  return dealing(u < 8 ? 42 : u < 12 ? 21 : 0);
}

HostPose gamblingHouse(int kind, int t) {
  HostPose p;
  switch (kind) {
    case 1:
      p.frame = seated(mouthOpen(t) ? 19 : 0);
      if (t <= 0) p.nextStep = 0, p.nextTimer = kIdleCycle;
      break;
    case 2:
      // The order of the tests matters: the seated frames at 3 to 6 have to be taken out before
      // the shaking, which covers what is left from 52 to 7.
      if (t >= 57 || (t >= 3 && t <= 6))
        p.frame = seated(0);
      else if (t >= 55)
        p.frame = seated(38);
      else if (t >= 53)
        p.frame = seated(57);
      else if (t <= 2)
        p.frame = {64, 136, 16, 32, 24, 1};  // C: the cup set down
      else if ((t >= 45 && t <= 48) || t == 39 || t == 40 || (t >= 27 && t <= 34))
        p.frame = cupShaking(32);
      else
        p.frame = cupShaking(0);
      // The sound falls on the first frame with the cup down. No next step is set, so the cup
      // stays there until another step is chosen.
      p.betSound = t == 2;
      break;
    case 3:
    case 5:
      p.frame = idleAt(t, atCards, 42, 63);
      // Kinds 4 and 6 end in kind 5, which keeps the four cards on the table; kind 7 ends in kind
      // 3, which shows none.
      p.cards = kind == 5 ? 4 : 0;
      if (t <= 0) p.nextTimer = kIdleCycle;
      break;
    case 4:
      p.frame = t >= 73 ? dealing(0) : t <= 0 ? atCards(0) : dealStroke(t);
      p.cards = t >= 69 ? 0 : t >= 49 ? 1 : t >= 29 ? 2 : t >= 9 ? 3 : 4;
      p.betSound = t == 68 || t == 48 || t == 28 || t == 8;
      if (t <= 0) p.nextStep = 5, p.nextTimer = kIdleCycle;
      break;
    case 6:
      // One more stroke with four cards already down, so the count does not change.
      p.frame = t >= 13 ? dealing(0) : t <= 0 ? atCards(0) : dealStroke(t);
      p.cards = 4;
      p.betSound = t == 8;
      if (t <= 0) p.nextStep = 5, p.nextTimer = kIdleCycle;
      break;
    case 7:
      p.frame = atCards(mouthOpen(t) ? 21 : 0);
      if (t <= 0) p.nextStep = 3, p.nextTimer = kIdleCycle;
      break;
    default:
      p.frame = idleAt(t, seated, 38, 57);
      if (t <= 0) p.nextTimer = kIdleCycle;
      break;
  }
  return p;
}

}  // namespace

HostPose FacilityHostPose(int facility, int kind, int t, bool homeSwitch) {
  HostPose p;
  switch (facility) {
    case FacilityHome:
      p.drawn = !homeSwitch;
      p.frame = {kind == 1 && t >= 1 && t <= 48 ? 60 : 40, 0, 20, 28, 22, 8};
      return p;
    case FacilityInn: p.frame = {shopHostX(kind, t), 36, 16, 32, 24, 1}; return p;
    case FacilityMysteryShop: p.frame = {0, 232, 24, 31, 20, 3}; return p;
    case FacilityGamblingHouse: return gamblingHouse(kind, t);
    case FacilityArena: return arena(kind, t);
    // The remaining buildings share the inn's movements but read a lower row of the sheet, with
    // taller frames.
    default: p.frame = {shopHostX(kind, t), 68, 16, 36, 24, 13}; return p;
  }
}

// Cards are 3 wide and 5 apart, so card 3 sits at 37.
FacilityFrame FacilityCardFrame(int k) { return {63, 200, 3, 5, 22 + 5 * k, 33}; }

FacilityFrame FacilityGestureFrame(int gesture, int t) {
  const FacilityFrame stand{0, 448, 23, 32, 4, 45};
  // A timer that has run out means standing whatever the gesture, so a finished gesture needs no
  // clearing.
  if (t <= 0) return stand;
  switch (gesture) {
    case 1: return {(t >= 33 || (t >= 17 && t <= 24)) ? 23 : 48, 448, 25, 32, 4, 45};
    case 2: return (t >= 23 && t <= 28) || t <= 6 ? FacilityFrame{0, 480, 23, 32, 4, 45} : stand;
    case 3:
      // Height and offset add up to 77 in all three frames, as in the standing one (32 + 45),
      // which keeps the feet on the floor while the figure dips.
      if (t >= 17 || t <= 4) return {73, 481, 23, 31, 4, 46};
      if (t >= 9 && t <= 12) return {73, 453, 23, 28, 4, 49};
      return {50, 480, 23, 30, 4, 47};
    case 4:
      // Eating: the bowl up, then chewing in turns of five frames.
      if (t >= 46 || (t - 1) / 5 % 2 == 1) return {96, 480, 24, 32, 4, 45};
      // For example, counts 45 to 41 show this frame and 40 to 36 the bowl.
      return {23, 480, 27, 32, 2, 45};
    case 5:
      // A jump: the smaller offsets lift the figure 5 pixels, then 10 from 60 to 38, then 5 again.
      // It ends on the frame with the bowl up.
      if (t >= 66) return stand;
      if (t >= 61 || (t >= 33 && t <= 37)) return {24, 512, 24, 32, 4, 40};
      if (t >= 38) return {0, 512, 24, 32, 4, 35};
      return {96, 480, 24, 32, 4, 45};
    default: return stand;
  }
}
