// One frame of a technique row given by numbers: the own lead and the prediction, the
// preparations (jump, run), what the fighter must hold, the windows and the press.
#include <cmath>

#include "chara/status.h"
#include "com/com_action.h"
#include "com/com_codes.h"
#include "com/com_technique.h"

namespace ComTechnique {

namespace {

// Plays one frame of a table row and supplies the aiming helpers that the handwritten technique
// actions share. Data passes through Step: OwnLead writes the fighter's own lead into lx, ly and
// lz, Predict turns it into the distances dx, dy and dz, and the window tests read those. The
// order therefore matters, because a distance taken before the lead is set would use a stale one.
// RunRow keeps this order and leaves its results in the pad entries and in COMAction, mainly
// actionDone, jumpPlan, tactic and runMode.
constexpr unsigned kKeptConds = CondFree | CondLongSword;  // a failure here keeps actionDone

bool isRunOrJump(short m) { return m == MoveRun || m == MoveJump || m == MoveRunJump; }

// Supplies the live number that a window limit grows with, read afresh on each call, so a window
// can widen or shrink from frame to frame.
double variable(const Step& s, LimitVar var) {
  const Status& f = s.f;
  switch (var) {
    case VarReach: return CarryReach(f.carryType);
    // A run takes the second reach because ThinkSetup counts double walking speed for it; a
    // standing start takes the first.
    case VarJumpReach: return f.movestate == MoveRun ? s.com.jumpReach[1] : s.com.jumpReach[0];
    case VarSpeedAhead: return SpeedAhead(f);
    case VarWalk: return f.speed / 60.0 + 1.75;
    // A weaponThrow of 300 and a spiritMax of 600 give 10 + 10 = 20.
    case VarThrowStats: return f.weaponThrow / 30.0 + f.spiritMax / 60.0;
    // The target's height six frames ahead at its present speed, without gravity: z 10 and moveZ 4
    // give 34.
    case VarTargetRise: return s.t.z + 6 * s.t.moveZ;
    // Outside a run or jump this is 1 and not 0, so the scale still counts once: the upper x limit
    // of action 195 is then 48 + 30 = 78.
    case VarSlide: return isRunOrJump(f.movestate) ? std::fabs(f.moveX) : 1.0;
    case VarGlide: return f.z - s.t.topographyZ;
    case VarHolderPunch: return f.throwerStats[StatPunch];
    // Works as a switch between two limits: value -32 with scale 16 stays -32 when facing is 1 and
    // becomes -16 otherwise.
    case VarFacingLeft: return f.facing == 1 ? 0.0 : 1.0;
    case VarNone: break;
  }
  return 0;
}

// A limit is a constant plus a scaled variable: value 144, scale 16 and a variable of 20 give 144
// + 320 = 464.
double value(const Step& s, const Limit& l) {
  if (l.var == VarNone || l.scale == 0) return l.value;
  return l.value + l.scale * variable(s, l.var);
}

bool inWindow(const Step& s, const Window& w, double v) {
  const double lo = value(s, w.lo), hi = value(s, w.hi);
  // Both bounds belong to the window unless it is strict: with a limit of 16, a distance of
  // exactly 16 passes only the non-strict test.
  return w.strict ? v > lo && v < hi : v >= lo && v <= hi;
}

// True means the fighter no longer holds what the technique needs; RunRow then marks the action
// done and presses nothing.
bool givesUp(const Status& f, GiveUp rule) {
  switch (rule) {
    case GiveUpThrower: return !HoldsObject(f);
    case GiveUpPerson: return !HoldsPerson(f);
    case GiveUpLegGrab: return !(f.carryType == 1 && f.takeType == TakeLegGrab);
    // Same hold as the rule above, but leaving the ground also ends the action.
    case GiveUpLegGround: return !(f.carryType == 1 && f.takeType == TakeLegGrab && !IsAir(f));
    case GiveUpEmpty: return f.takeType == TakeNone;
    case GiveUpSpear: return !(f.carryType == 13 && f.takeType == TakeCarry);
    case GiveUpNever: break;
  }
  return false;
}

// Every bit set in the mask must hold, and an empty mask passes. That lets RunRow test the mask in
// two separate parts.
bool condsHold(const Step& s, unsigned cond) {
  const Status& f = s.f;
  const short m = f.movestate;
  if ((cond & CondFree) && !IsFree(f)) return false;
  if ((cond & CondBare) && !IsBare(f)) return false;
  if ((cond & CondEmpty) && !IsEmpty(f)) return false;
  if ((cond & CondGround) && IsAir(f)) return false;
  if ((cond & CondAir) && !IsAir(f)) return false;
  if ((cond & CondRun) && m != MoveRun) return false;
  if ((cond & CondRunOrRunJump) && m != MoveRun && m != MoveRunJump) return false;
  if ((cond & CondStandOrWalk) && m != MoveStand && m != MoveWalk) return false;
  if ((cond & CondLongSword) && f.carryType != 12) return false;
  if ((cond & CondCarrying) && f.carryType <= 1) return false;
  // Passes once moveZ is 2 or less, so the top of a jump and the fall count, while a moveZ of 3
  // still fails.
  if ((cond & CondRising2) && f.moveZ > 2) return false;
  // Frames 4 to 8 of the jump, both included, the same span jumpUpper tests.
  if ((cond & CondAirFrames) && (f.airTime < 4 || f.airTime > 8)) return false;
  if ((cond & CondAirTechniqueFree) && f.airTechniqueUsed) return false;
  if ((cond & CondHandStrike) && (f.takeType < 1 || f.takeType == TakeLegGrab || f.takeType == TakeStraddle))
    return false;
  return true;
}

bool windowsHold(const Step& s, const Row& row) {
  if (row.xKind != XOff) {
    const double lo = value(s, row.xLo), hi = value(s, row.xHi);
    // XFacing leaves the handling of direction to InFacingWindow; the other kind compares the
    // signed distance, whichever way the fighter faces.
    const bool in = row.xKind == XFacing ? InFacingWindow(s.f, s.dx, lo, hi) : s.dx >= lo && s.dx <= hi;
    if (!in) return false;
  }
  // With depthOnlyMid the depth counts only while bandMid is set; otherwise the row may press at
  // any depth.
  if (row.depth.on && (!row.depthOnlyMid || s.com.bandMid) && !inWindow(s, row.depth, s.dy)) return false;
  if (row.height.on) {
    // Comparing the ground under both fighters keeps a jump by either one from moving the height
    // out of the window.
    const double h = row.heightByGround ? s.t.topographyZ - s.f.topographyZ : s.dz;
    if (!inWindow(s, row.height, h)) return false;
  }
  return true;
}

void press(Step& s, const Row& row) {
  PushEntry(s, row.technique);
  if (row.press & PressClear) ClearButtons(s);
  if (row.press & PressJumpFull) s.com.jumpPlan = ComJumpFull;
  if (row.press & PressDone) s.com.actionDone = true;
  // Each press divides what is left, so presses in two frames take 90 to 30 and then to 10.
  if (row.press & PressIntent3) s.com.intentTimer /= 3;
  if (row.press & PressIntent2) s.com.intentTimer /= 2;
  if (row.press & PressSpeech) SpeakThrow(s);
}

}  // namespace

// Estimates how far the fighter itself travels before the technique lands; 8 frames at moveX 4
// give a lead of 32. The lead is cleared first, so a state the chosen kind does not cover counts
// as standing still, and lz stays 0 throughout.
void OwnLead(Step& s, Lead lead, double frames) {
  const Status& f = s.f;
  const short m = f.movestate;
  const bool air = IsAir(f);
  s.lx = s.ly = s.lz = 0;
  switch (lead) {
    case LeadStandard:
      if (m == MoveRun || air) s.lx = frames * f.moveX;
      if (air) s.ly = frames * f.moveY;
      break;
    case LeadX24:
      if (isRunOrJump(m)) s.lx = frames * f.moveX;
      break;
    case LeadX02:
      // A range test on the move states, so it depends on the order of their values; a state
      // inserted between these two would join it.
      if (m >= MoveStand && m <= MoveRunJump) s.lx = frames * f.moveX;
      if (air) s.ly = frames * f.moveY;
      break;
    case LeadXY24:
      if (isRunOrJump(m)) s.lx = frames * f.moveX, s.ly = frames * f.moveY;
      break;
    case LeadX10Still:
      // Standing or walking uses a fixed 10 frames and ignores the argument; other states take the
      // standard lead.
      if (m == MoveStand || m == MoveWalk)
        s.lx = 10 * f.moveX;
      else
        OwnLead(s, LeadStandard, frames);
      break;
    case LeadNone: break;
  }
}

// Call it after the lead is set. Target x 300 with moveX 2 over 8 frames, own x 250 and lead 32
// give dx = 300 + 16 - 250 - 32 = 34. Height uses the target's present z, with no frames ahead.
void Predict(Step& s, double kx, double ky) {
  s.dx = s.t.x + kx * s.t.moveX - s.f.x - s.lx;
  s.dy = s.t.y + ky * s.t.moveY - s.f.y - s.ly;
  s.dz = s.t.z - s.f.z - s.lz;
}

// A jump toward a target near enough, asked for before the windows of an air technique.
void JumpInTest(Step& s, const JumpIn& j, bool withLx) {
  if (j.test == JumpInOff || !IsFree(s.f)) return;
  const short m = s.f.movestate;
  const bool still = m == MoveStand || m == MoveWalk;
  // Only standing, walking and running may start the jump, so a fighter in the air or landing
  // leaves the plan alone.
  if (!still && m != MoveRun) return;
  const double lx = withLx && j.test != JumpInNoLx ? s.lx : 0;
  // A standing reach of 100 accepts targets up to 160 away; the wide test replaces this with a
  // flat 320.
  const double reach = j.test == JumpInWide ? 320 : (still ? s.com.jumpReach[0] : s.com.jumpReach[1]) + 60;
  const bool xIn = j.test == JumpInDepth || std::fabs(s.t.x - s.f.x - lx) <= reach;
  if (xIn && std::fabs(s.t.y - s.f.y - s.ly) <= (still ? j.still : j.running)) s.com.jumpPlan = j.plan;
}

// Runs once per frame for the chosen row. The preparations come before the windows because they
// serve to bring the fighter into them, so they must also work while the target is still out of
// range.
void RunRow(Step& s, const Row& row) {
  COMAction& com = s.com;
  // 1-2. Own lead; most rows start over on entry.
  if (row.predict) OwnLead(s, row.lead, row.own);
  if (!row.keepDone) com.actionDone = false;
  // Preparations that run in every frame, before the give-up test.
  JumpInTest(s, row.jumpIn, true);
  const bool free = IsFree(s.f);
  if (row.runIn != 0 && free) {
    com.tactic = ComTacticApproach;
    const short m = s.f.movestate;
    // With runIn 2 a running jump also counts as running, so no new run is asked for in mid-jump.
    if (m != MoveRun && !(row.runIn == 2 && m == MoveRunJump)) com.runMode = 1;
  }
  if (row.stopRun && free) com.runMode = 0;
  // Drops a jump planned so far, including one from JumpInTest; the jump flags tested below can
  // still set a new one.
  if (row.noJump) com.jumpPlan = ComJumpNone;
  // Comes before the give-up test, so this jump is planned even in the frame the action ends;
  // jumpAfter comes behind it and needs the hold to be intact.
  if (row.jumpFirst && free && !IsAir(s.f)) com.jumpPlan = ComJumpFull;
  if (givesUp(s.f, row.giveUp)) {
    com.actionDone = true;
    return;
  }
  const short m = s.f.movestate;
  if (row.jumpAfter && free && (m == MoveStand || m == MoveWalk || m == MoveRun)) com.jumpPlan = ComJumpFull;
  // 3-7. Prediction, windows, state, then the conditions a kept flag survives.
  if (row.predict) Predict(s, row.kx, row.ky);
  // The kept conditions are masked out here so that being busy, as during the technique itself,
  // does not count as leaving the window.
  const bool inside = windowsHold(s, row) && condsHold(s, row.cond & ~kKeptConds);
  // A row with keepDone loses its flag only when the target or the state falls outside, not when
  // CondFree or CondLongSword fails.
  if (!inside && row.keepDone) com.actionDone = false;
  if (inside && condsHold(s, row.cond & kKeptConds)) press(s, row);
  // 106: a swing that dropped what it held is over.
  if (row.doneWhenEmpty && s.f.takeType == TakeNone) com.actionDone = true;
}

}  // namespace ComTechnique
