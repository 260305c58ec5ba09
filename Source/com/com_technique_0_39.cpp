// Technique actions 100-139: the rows given by numbers. Technique 8 has no row; the rest
// are told as functions (com_technique_0_39_rows.cpp, com_technique_0_39_charge.cpp).
#include "com/com_technique.h"

namespace ComTechnique {

namespace {

// Each row: id, technique, lead frames (target x, target depth, own) and own lead, then the
// windows, the conditions, the press and the notes. One row to a line or two.
// clang-format off
constexpr Row kRows[] = {
    Aim(100, 0, 6, 6, 6).X(-16, 56).Depth(-16, 16).Height(-48, 60).If(CondFree | CondBare).Press(kPress),
    Aim(101, 1, 6, 6, 6).X(-16, 58).Depth(-16, 16).Height(-64, 42).If(CondFree | CondEmpty).Press(kPress),
    Aim(102, 2, 6, 6, 6).X(-16, Grow(38, 2, VarReach)).Depth(-16, 16).Height(-48, 60).If(CondFree | CondHandStrike)
        .Press(kPress),
    At(103, 3).Press(kPress),
    Aim(106, 6, 8, 8, 8).X(-16, Grow(0, 2, VarJumpReach)).Depth(-16, 16).If(CondGround | CondFree)
        .Press(PressJumpFull | PressDone),
    Aim(107, 7, 10, 10, 10).X(-32, kNoLimit).Depth(-48, 48).If(CondGround | CondFree).Press(kPress).Keep(),
    Aim(109, 9, 8, 10, 10, LeadX24).X(-50, Grow(76, 32, VarSpeedAhead)).Depth(-30, 30)
        .If(CondAir | CondFree | CondEmpty).Press(kPress).Jump(JumpInNoLx, 2, 160, 240),
    Aim(110, 10, 10, 10, 10, LeadX24).X(-32, kNoLimit).Depth(-48, 48).Height(-160, 240).If(CondGround | CondFree)
        .Press(kPress | PressIntent3).Unless(GiveUpThrower),
    Aim(111, 11, 18, 18, 6).X(-16, 56).DepthStrict(-30, 30).Height(-56, 56).If(CondFree).Press(kPress).Keep(),
    At(112, 12).If(CondFree).Press(kPress).Unless(GiveUpPerson),
    At(113, 13).If(CondFree).Press(kPress | PressSpeech).Unless(GiveUpPerson),
    Aim(115, 15, 6, 6, 6).X(-16, 56).Depth(-16, 16).Height(-48, 60).If(CondFree | CondBare).Press(kPress),
    Aim(116, 16, 6, 6, 6).X(-16, 58).Depth(-16, 16).Height(-64, 42).If(CondFree | CondEmpty).Press(kPress),
    Aim(118, 18, 6, 6, 6).X(-16, 56).Depth(-30, 30).Height(-48, 60).If(CondFree).Press(kPress).Keep(),
    Aim(119, 19, 6, 6, 6, LeadX02).Alike(72).Depth(-30, 30).Height(-48, 56).If(CondFree | CondLongSword).Press(kPress),
    Aim(120, 20, 10, 10, 10, LeadX02).X(-16, 66).Depth(-16, 16).Height(-56, 60).If(CondFree | CondEmpty).Press(kPress),
    At(121, 21).Press(kPress),
    At(123, 23).Press(PressDone),
    Aim(125, 25, 8, 8, 0, LeadNone).X(-16, 240).Depth(-16, 16).If(CondGround | CondFree | CondEmpty).Press(kPress),
    Aim(126, 26, 8, 8, 0, LeadNone).X(-24, 192).Depth(-16, 16).If(CondGround | CondFree | CondEmpty).Press(kPress),
    Aim(127, 27, 8, 8, 0, LeadNone).X(-16, 192).Depth(-16, 16).If(CondGround | CondFree | CondBare).Press(kPress),
    Aim(128, 28, 8, 8, 8).X(-16, 58).Depth(-16, 16).If(CondAir | CondFree | CondEmpty).Press(kPress)
        .Jump(JumpInFull, 2, 160, 240),
    Aim(129, 29, 8, 8, 0, LeadNone).X(-16, 192).Depth(-16, 16).If(CondGround | CondFree | CondEmpty).Press(kPress),
    Aim(130, 30, 8, 8, 0, LeadNone).X(-16, 92).Depth(-16, 16).If(CondGround | CondFree | CondEmpty).Press(kPress),
    Aim(131, 31, 8, 8, 0, LeadNone).X(-16, 154).Depth(-16, 16).If(CondGround | CondFree | CondLongSword).Press(kPress),
    Aim(132, 32, 8, 8, 0, LeadNone).X(-16, Grow(48, 40, VarWalk)).Depth(Grow(-16, -20, VarWalk), Grow(16, 20, VarWalk))
        .If(CondGround | CondFree | CondEmpty).Press(kPress),
    At(133, 33).If(CondFree).Press(kPress).Unless(GiveUpLegGrab),
    Aim(134, 34, 6, 6, 6).X(-16, 56).Depth(-16, 16).Height(-48, 60).If(CondFree | CondEmpty).Press(kPress),
    Aim(135, 35, 12, 12, 10, LeadX24).X(0, kNoLimit).If(CondFree).Press(kPress | PressIntent2).Keep()
        .Unless(GiveUpEmpty),
    Aim(137, 37, 10, 10, 10, LeadX24).X(-320, kNoLimit).Height(-160, 240).If(CondGround | CondFree)
        .Press(kPress | PressIntent3).Unless(GiveUpThrower),
    Aim(138, 38, 10, 10, 0, LeadNone).X(-16, 192).Depth(-16, 16).If(CondGround | CondFree).Press(kPress).Keep(),
};
// clang-format on

}  // namespace

// Takes the signed action id, not the technique number, and returns whether some handler knows it.
// True does not mean that a command was pressed: action 105, for instance, returns true in a frame
// where the stomp finds no take zone and only clears actionDone. False comes back for an id no
// handler has, such as 108, and then nothing has been written to the pad or the action. The
// negative id -114 matches no row and no case of the detailed rows, so it reaches the charge
// functions, while 114 is answered earlier by the self torpedo.
bool RunTechniques0To39(Step& s, int id) {
  // The || stops at the first handler that knows the id, so a single one acts on the pad in a
  // frame. Action 106 is found in kRows and ends there; 104 misses the table and runs the swing;
  // 136 misses both and runs the charged punch. The three sets of ids do not overlap now, so their
  // order does not change the result. If an id were given both a row and a function, the row would
  // win and the function would not run, so moving an action from numbers to a function means
  // removing its row as well.
  return RunFromTable(s, kRows, id) || RunDetailed0To39(s, id) || RunCharged0To39(s, id);
}

}  // namespace ComTechnique
