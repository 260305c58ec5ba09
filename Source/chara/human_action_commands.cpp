// The first stage of a fighter's action: the pad turned into technique commands. A
// player's three command vectors are rebuilt every frame; a computer fighter's are its
// controller's, and only the automatic guards are added to them.
#include <algorithm>
#include <vector>

#include "chara/human.h"
#include "chara/human_action_stages.h"
#include "chara/status.h"
#include "engine/inputconvert.h"

namespace {
// One frame's reading of the pad and the fighter, in the terms the command lists use.
struct Reading {
  // Bound by reference, so the lists see the record and pad as they are now, while the flags,
  // carry and take below are fixed when read() runs.
  const Status& s;
  const Inputconvert& pad;
  bool a, b, either, jumpPress, downDown, upUp, forwardTap, airborne, landing, run, runJump, person;
  short carry, take;
};

Reading read(const Status& s, const Inputconvert& pad) {
  Reading r{s, pad, false, false, false, false, false, false, false, false, false, false, false, false, 0, 0};
  r.a = pad.punchPush > 0;
  r.b = pad.kickPush > 0;
  r.either = r.a || r.b;
  // One button must go down this frame while both are held, so the two need not be pressed on the
  // same frame.
  r.jumpPress = r.either && pad.punchHold > 0 && pad.kickHold > 0;
  r.downDown = ActionDownDown(s, pad);
  r.upUp = ActionUpUp(s, pad);
  // A double tap toward the facing side. The sign of tapWindowX tells the direction of the earlier
  // tap and its size must be 1 to 15: facing 0 with a left push and -9 matches, while 9, 0 or -16
  // does not.
  r.forwardTap = (s.facing == 0 && pad.xPush < 0 && s.tapWindowX >= -15 && s.tapWindowX <= -1) ||
                 (s.facing > 0 && pad.xPush > 0 && s.tapWindowX >= 1 && s.tapWindowX <= 15);
  r.airborne = ActionAirborne(s);
  // The tail of a landing is shut out: of the 10 that SetMoveState gives MoveLand, counts 10 to 3
  // qualify, 2 and below do not.
  r.landing = (s.movestate == MoveLand || s.movestate == MoveRunLand) && s.count > 2;
  r.run = s.movestate == MoveRun;
  r.runJump = s.movestate == MoveRunJump;
  r.person = ActionHoldingPerson(s);
  r.carry = s.carryType;
  r.take = s.takeType;
  return r;
}

// Sets the technique's flag when the fighter may use it.
class Commands {
 public:
  Commands(const Status& s, Inputconvert& pad) : s_(s), pad_(pad) {}
  // Only the value 2 makes a technique usable, and a number beyond the list is unknown. Technique
  // 22 is also open to a fighter who is mimicking, whatever its list says.
  bool Known(int n) const {
    bool usable = n >= 0 && n < static_cast<int>(s_.techniques.size()) && s_.techniques[n] == 2;
    return usable || (n == 22 && s_.mimicking);
  }
  // Flags are set and never cleared here, so several calls for one number add up: any condition
  // that holds is enough.
  void Push(bool when, std::initializer_list<int> list) {
    for (int n : list) {
      if (when && Known(n)) ActionSetFlag(pad_.techniquePush, n);
    }
  }
  void Hold(bool when, int n) {
    if (when && Known(n)) ActionSetFlag(pad_.techniqueHold, n);
  }
  void Pull(bool when, int n) {
    if (when && Known(n)) ActionSetFlag(pad_.techniquePull, n);
  }
  // A button's own three states, each set apart.
  void Button(int n, short push, short hold, short pull) {
    Push(push > 0, {n});
    Hold(hold > 0, n);
    Pull(pull > 0, n);
  }

 private:
  const Status& s_;
  Inputconvert& pad_;
};

// One press may flag many techniques at once. These lists only say what the input and situation
// allow; which one starts is settled in the later stages.
void punchList(const Reading& r, Commands& c) {
  const Status& s = r.s;
  bool runOrRunJump = r.run || r.runJump;
  c.Push(!r.runJump, {0, 15, 34, 81});
  c.Push(!r.runJump && r.carry != 0, {2});
  c.Push(r.airborne, {14, 71, 75});
  c.Push(runOrRunJump, {18, 52, 78, 82});
  c.Push(r.landing, {25, 27, 30, 74});
  c.Push(r.airborne && s.moveX != 0, {28});
  c.Push(r.carry == 12, {41});
  c.Push(r.airborne && r.pad.xHold == 0, {46});
  c.Push(s.movestate == MoveJump && s.moveZ <= 0, {47});
  c.Push(!r.airborne && (r.take == 6 || s.guardSignal2), {53});
  // Open only early in a jump: airTime 12 still counts, 13 does not.
  c.Push(r.airborne && s.airTime <= 12, {54});
  c.Push(r.pad.xHold != 0 && !r.airborne, {60});
  c.Push(runOrRunJump && r.carry == 12, {65});
  c.Push(r.airborne && r.carry == 12, {67});
  c.Push(r.run, {68, 77});
  c.Push(runOrRunJump && r.take == 2 && r.carry == 15, {72});
  c.Push(r.airborne && !s.airTechniqueUsed, {73});
  c.Push(r.airborne && r.carry == 15, {80});
  c.Push(!r.airborne, {85});
  c.Push(r.airborne && r.carry == 13, {87});
  c.Push(r.landing && r.carry > 1, {88});
  c.Push(r.airborne && r.person, {93});
  c.Push(r.airborne && r.take == 6 && r.carry == 1, {94});
  c.Push(r.run && r.carry > 1, {101});
  c.Push(r.pad.xHold != 0 && r.carry > 1, {106});
  // Take 142 is enough by itself; the carry and run tests belong to the first alternative alone.
  c.Push((r.take == 2 && r.carry == 1 && r.run) || r.take == 142, {152});
  c.Push(r.carry > 0, {155});
}

// Reached only when punch was not pressed this frame, so none of these can be flagged here on a
// frame when both buttons go down.
void kickList(const Reading& r, Commands& c) {
  const Status& s = r.s;
  bool runOrRunJump = r.run || r.runJump;
  c.Push(!r.runJump, {1, 16});
  c.Push(r.take == 12, {3});
  c.Push(r.take == 0 && r.airborne, {9});
  c.Push(r.run && r.carry > 1, {10, 37, 90, 96, 145, 146, 148, 154});
  c.Push(r.person, {13});
  c.Push(runOrRunJump, {20});
  c.Push(r.landing, {26, 29, 32, 40, 76, 84, 86});
  c.Push(r.take == 6, {33});
  c.Push(s.movestate == MoveJump && s.moveZ <= 0, {48});
  c.Push(r.runJump && !s.airTechniqueUsed, {56});
  c.Push(r.run, {57, 79});
  c.Push(runOrRunJump && r.carry > 1, {61, 64});
  c.Push(r.airborne && r.carry > 1, {62, 63, 89, 91, 92, 97, 102, 103, 104, 105, 144});
  c.Push(r.landing && r.carry > 1, {66});
  c.Push(!r.airborne && r.person, {69});
  c.Push((r.run || r.airborne) && r.carry > 1, {83, 147});
  c.Push(!r.airborne, {95});
  c.Push(!r.runJump && r.carry > 1, {99});
  c.Push(r.pad.xHold != 0 && r.carry > 1, {107});
  c.Push(r.airborne, {109});
  c.Push(r.runJump && r.carry > 1, {149});
  // As with 152 in the punch list, take 142 needs no further condition, not even being airborne.
  c.Push((r.take == 12 && r.airborne) || r.take == 142, {151});
  c.Push(s.movestate == MoveStand && r.carry > 1, {153});
  c.Push(true, {157});
}

// Runs on frames without a button press too, since the double taps and held buttons must be caught
// then.
void thirdList(const Reading& r, Commands& c) {
  const Status& s = r.s;
  const Inputconvert& p = r.pad;
  c.Push(r.either && r.take == 6, {4});
  c.Push(r.jumpPress && s.takeOfferHigh == 3 && !r.airborne, {5});
  c.Push(r.jumpPress && r.run && r.take == 0, {6, 17});
  c.Push(r.forwardTap && r.run && r.take == 0, {7});
  c.Push(r.either && s.guardSignal && r.take == 0, {8});
  c.Push(r.downDown && r.take == 0, {11});
  c.Push(r.downDown && r.person, {12});
  c.Push(r.downDown && r.carry == 12, {19});
  c.Push(r.upUp && r.take == 6, {21});
  c.Push(r.jumpPress && p.yHold > 0 && r.airborne, {22});
  c.Push(r.upUp && s.hitType == HitStun, {23});
  c.Push(r.upUp, {24});
  c.Push(r.upUp && r.carry == 12 && !r.airborne, {31});
  c.Push(r.downDown && r.take == 2 && r.carry == 15, {35});
  // The same punch states feed 36, 39 and, with something carried, 42, so a fighter who knows
  // several gets all their flags.
  c.Button(36, p.punchPush, p.punchHold, p.punchPull);
  c.Push(r.downDown && (r.run || r.forwardTap), {38});
  c.Button(39, p.punchPush, p.punchHold, p.punchPull);
  if (r.carry != 0) c.Button(42, p.punchPush, p.punchHold, p.punchPull);
  c.Push(r.upUp && r.person, {43});
  c.Push(r.either && r.carry != 0 && s.guardSignal, {44});
  c.Push(r.upUp && r.airborne && r.person, {45});
  // ActionQueuedStart starts 49 on its flag alone, even in mid-move, so for a player the limits
  // lie here: a run jump, a direction held and one of these kicks already connected.
  c.Push(p.xHold != 0 && r.runJump && s.attackConnected &&
             ActionOneOf(s.attackType, AttackKick, AttackFinishKick, AttackFlyingKick, AttackTechniqueBase + 9,
                         AttackTechniqueBase + 56),
         {49});
  c.Push(p.yPush > 0 && r.runJump, {50});
  c.Push(r.either && s.strikeSignal && r.take == 0, {51});
  // The choice stage starts 55 only at moveZ 5 or less, so both tests meet between 3 and 5: 4
  // passes, 3 fails here and 6 is flagged but not started.
  bool soaring = r.airborne && r.take != 12 && s.moveZ > 3;
  c.Push(soaring, {55});
  c.Hold(soaring, 55);
  c.Push(r.downDown && r.carry > 1 && (r.run || r.runJump || r.forwardTap), {58});
  c.Push(r.jumpPress && r.take == 0, {59});
  c.Push(r.downDown && r.airborne, {70});
  c.Push(r.upUp && (r.run || r.forwardTap), {98});
  c.Button(100, p.kickPush, p.kickHold, p.kickPull);
  c.Push(r.either && r.take == 0 && s.rushThreat, {108});
  if (r.carry > 1) c.Button(150, p.kickPush, p.kickHold, p.kickPull);
  c.Push(r.upUp && r.airborne, {156});
}

// A won guard roll of a threatening zone acts as a button press.
void automaticGuards(const Reading& r, Commands& c) {
  const Status& s = r.s;
  // The same situations as 8, 44, 51 and 53 above without the button. Push still checks that the
  // fighter knows the technique.
  if (!s.autoGuard) return;
  c.Push(s.guardSignal && r.take == 0, {8});
  c.Push(r.carry != 0 && s.guardSignal, {44});
  c.Push(s.strikeSignal && r.take == 0, {51});
  c.Push(!r.airborne && (r.take == 6 || s.guardSignal2), {53});
}
}  // namespace

void ActionCommands(Human& h) {
  Status& s = *h.status;
  Inputconvert& pad = *h.inputconvert;
  // The detour through signed char keeps a negative direction as its byte pattern: -1 is stored
  // from 255.
  s.padX = static_cast<unsigned char>(static_cast<signed char>(pad.xHold));
  s.padY = static_cast<unsigned char>(static_cast<signed char>(pad.yHold));
  Reading r = read(s, pad);
  Commands c(s, pad);
  if (s.playerNumber > 0) {
    // The lists must be zeroed before the pushes below, which only set flags; otherwise last
    // frame's commands would still stand. A computer fighter's lists are left as its controller
    // filled them.
    for (std::vector<short>* list : {&pad.techniquePush, &pad.techniqueHold, &pad.techniquePull}) {
      std::fill(list->begin(), list->end(), 0);
    }
    // Punch wins when both buttons go down on the same frame.
    if (r.a)
      punchList(r, c);
    else if (r.b)
      kickList(r, c);
    thirdList(r, c);
  }
  // Outside the player test and after the clearing, so the guards reach both kinds of fighter and
  // are not wiped.
  automaticGuards(r, c);
}
