// Technique actions 140-199: the rows given by numbers. Techniques 44 and 51 have no row
// (the threat reactions press them); the rest are told in com_technique_40_99_rows.cpp.
#include "com/com_technique.h"

namespace ComTechnique {

namespace {

// Keeps the plainer technique actions as constant data, so tuning one means changing numbers and
// not code. In each row the technique is the id minus 100, so 161 enters technique 61. RunRow in
// com_technique_row.cpp works such a row: it predicts the distance, tests windows and conditions,
// then presses. An id without a row falls through to the handwritten actions of RunDetailed40To99.
// The rows pressing with kThrow also carry a give-up rule about what is held, so a fighter whose
// hands have emptied ends the action. The extra PressIntent3 bit cuts intentTimer to a third on a
// press, for example from 90 to 30.
constexpr unsigned kThrow = kPress | PressIntent3;

// Each row: id, technique, lead frames (target x, target depth, own) and own lead, then the
// windows, the conditions, the press and the notes. One row to a line or two.
// clang-format off
constexpr Row kRows[] = {
    Aim(140, 40, 6, 6, 0, LeadNone).Alike(50).Depth(-16, 16).If(CondGround | CondFree).Press(kPress).Keep(),
    Aim(141, 41, 10, 10, 16, LeadX02).Alike(64).Depth(-16, 16).Height(-64, 88).If(CondFree).Press(kPress).Keep(),
    At(143, 43).If(CondFree).Press(kPress).Unless(GiveUpPerson),
    At(145, 45).If(CondAir | CondFree).Press(kPress).Unless(GiveUpPerson).JumpAfter(),
    Aim(146, 46, 8, 8, 8).X(-16, 56).Depth(-16, 16).If(CondAir | CondFree).Press(kPress).Jump(JumpInFull, 2, 160, 240),
    Aim(147, 47, 8, 8, 8).X(-20, 48).Depth(-16, 16).If(CondAir | CondRising2 | CondFree).Press(kPress)
        .Jump(JumpInFull, 3, 160, 240),
    Aim(148, 48, 8, 8, 8).X(-20, 48).Depth(-16, 16).If(CondAir | CondRising2 | CondFree).Press(kPress)
        .Jump(JumpInFull, 3, 160, 240),
    Aim(150, 50, 8, 8, 8).X(-16, 154).Depth(-16, 16).If(CondAir | CondFree).Press(kPress).Jump(JumpInFull, 2, 160, 240),
    Aim(152, 52, 6, 6, 6).Alike(56).Depth(-30, 30).Height(-48, 64).If(CondFree).Press(kPress),
    At(153, 53).If(CondFree).Press(kPress).Unless(GiveUpLegGround),
    Aim(156, 56, 6, 6, 0, LeadNone).X(-16, Grow(44, 60, VarSpeedAhead)).Height(-64, 48)
        .If(CondAir | CondAirTechniqueFree | CondFree).Press(kPress).Jump(JumpInFull, 2, 160, 240),
    Aim(157, 57, 9, 9, 9, LeadXY24).X(-50, Grow(50, 27, VarSpeedAhead)).Height(-48, 52).If(CondRun | CondFree)
        .Press(kPress).RunIn(),
    Aim(158, 58, 6, 6, 6, LeadX02).Alike(56).Depth(-16, 16).Height(-64, 64).If(CondFree | CondCarrying).Press(kPress),
    Aim(159, 59, 8, 8, 8).X(-16, Grow(0, 2, VarJumpReach)).Depth(-16, 16).If(CondGround | CondFree)
        .Press(PressJumpFull | PressDone),
    Aim(160, 60, 8, 8, 8, LeadX10Still).X(Grow(-32, 16, VarFacingLeft), 218).Depth(-16, 16).If(CondGround | CondFree)
        .Press(kPress),
    Aim(161, 61, 10, 10, 10, LeadX24).X(-32, kNoLimit).If(CondGround | CondFree).Press(kThrow).Unless(GiveUpThrower),
    Aim(162, 62, 12, 10, 10, LeadX24).X(0, kNoLimit).Depth(-16, 16).If(CondAir | CondFree).Press(kThrow)
        .Unless(GiveUpEmpty).Jump(JumpInDepth, 2, 160, 240),
    At(163, 63).If(CondAir | CondFree).Press(kThrow).Unless(GiveUpEmpty).Jump(JumpInDepth, 2, 160, 240),
    Aim(164, 64, 12, 12, 10, LeadX24).X(0, kNoLimit).Height(-64, 64).If(CondFree).Press(kThrow).Unless(GiveUpEmpty),
    Aim(165, 65, 6, 6, 6).X(-16, 70).Depth(-16, 16).Height(-52, 64).If(CondFree | CondLongSword).Press(kPress).Keep(),
    Aim(166, 66, 10, 10, 10, LeadX24).X(-32, kNoLimit).Depth(-16, 16).Height(-64, 94).OnlyMid()
        .If(CondGround | CondFree).Press(kThrow).Unless(GiveUpThrower),
    Aim(167, 67, 8, 8, 8, LeadX02).X(-6, kNoLimit).Depth(-30, 30).Height(-48, 64).ByGround()
        .If(CondAir | CondFree | CondLongSword).Press(kPress).Jump(JumpInFull, 3, 32, 32),
    Aim(168, 68, 8, 8, 8).X(-22, 50).Depth(-16, 16).Height(-48, 60).If(CondGround | CondFree).Press(kPress).Keep(),
    At(169, 69).If(CondGround | CondFree).Press(kPress).Unless(GiveUpPerson),
    Aim(170, 70, 6, 6, 0, LeadNone).X(-76, 108).Depth(-16, 16).If(CondAir | CondFree).Press(kPress)
        .Jump(JumpInFull, 3, 32, 32),
    Aim(171, 71, 8, 8, 8).X(-24, 42).Depth(-16, 16).If(CondAir | CondFree).Press(kPress).Jump(JumpInFull, 2, 160, 240),
    Aim(172, 72, 6, 6, 6, LeadX02).Alike(66).Depth(-16, 16).Height(-20, 88).If(CondFree).Press(kPress),
    Aim(173, 73, 6, 6, 0, LeadNone).X(-16, Grow(38, 60, VarSpeedAhead)).Depth(-16, 16).Height(-64, 48)
        .If(CondAir | CondAirTechniqueFree | CondFree).Press(kPress).Jump(JumpInFull, 2, 32, 32),
    Aim(174, 74, 8, 8, 0, LeadNone).X(-16, 192).Depth(-64, 64).If(CondGround | CondFree).Press(kPress),
    Aim(175, 75, 8, 8, 8).X(-16, 320).Depth(-16, 16).If(CondAir | CondFree).Press(kPress).Jump(JumpInWide, 2, 160, 240),
    Aim(177, 77, 8, 8, 8).X(8, 88).Depth(-16, 16).Height(-60, 48).If(CondGround | CondFree).Press(kPress),
    Aim(178, 78, 8, 8, 8).X(-16, 52).Depth(-16, 16).Height(-44, 64).If(CondRunOrRunJump | CondFree).Press(kPress)
        .RunIn(2),
    Aim(179, 79, 8, 8, 8).X(-32, 40).Depth(-16, 16).Height(-48, 60).If(CondGround | CondFree).Press(kPress).Keep(),
    Aim(180, 80, 6, 6, 0, LeadNone).X(-44, 370).Depth(-16, 16).If(CondAir | CondFree).Press(kPress)
        .Jump(JumpInFull, 2, 32, 32),
    Aim(181, 81, 8, 8, 8).X(-16, 58).Depth(-16, 16).Height(-48, 60).If(CondFree).Press(kPress),
    Aim(182, 82, 6, 6, 6).X(-16, 56).Depth(-16, 16).Height(-48, 60).If(CondFree).Press(kPress).Keep(),
    Aim(183, 83, 10, 10, 10, LeadX24).X(0, Grow(144, 16, VarThrowStats)).Depth(-30, 30).Height(-160, 240).If(CondFree)
        .Press(kThrow).Unless(GiveUpThrower),
    Aim(184, 84, 6, 6, 0, LeadNone).X(-16, Grow(64, 1, VarTargetRise)).Depth(-16, 16).If(CondGround | CondFree)
        .Press(kPress).Keep(),
    Aim(185, 85, 10, 10, 10, LeadX02).X(-16, 66).Depth(-16, 16).Height(-48, 60).If(CondGround | CondFree).Press(kPress)
        .Keep(),
    Aim(186, 86, 6, 6, 0, LeadNone).X(-26, 48).Depth(-16, 16).If(CondGround | CondFree).Press(kPress).Keep(),
    Aim(187, 87, 8, 8, 4).X(-20, 78).Depth(-16, 16).If(CondAir | CondFree).Press(kPress).Unless(GiveUpSpear)
        .Jump(JumpInFull, 2, 160, 240),
    Aim(188, 88, 8, 8, 0, LeadNone).X(-20, Grow(36, 2, VarReach)).Depth(-16, 16).If(CondGround | CondFree).Press(kPress)
        .Unless(GiveUpThrower),
    At(189, 89).If(CondAir | CondFree).Press(kThrow).Unless(GiveUpThrower).JumpFirst(),
    Aim(190, 90, 10, 10, 10, LeadX24).X(-32, kNoLimit).Height(-160, 240).If(CondGround | CondFree).Press(kThrow)
        .Unless(GiveUpThrower),
    Aim(191, 91, 10, 10, 10, LeadX24).X(-32, kNoLimit).Depth(-16, 16).If(CondAir | CondFree).Press(kThrow)
        .Unless(GiveUpThrower).JumpFirst(),
    At(192, 92).If(CondAir | CondFree).Press(kThrow).Unless(GiveUpThrower).JumpFirst(),
    At(193, 93).If(CondAir | CondFree).Press(kPress).Unless(GiveUpPerson).JumpAfter(),
    At(194, 94).If(CondAir | CondFree).Press(kPress).Unless(GiveUpLegGrab).JumpAfter(),
    Aim(195, 95, 8, 8, 8).X(-22, Grow(48, 30, VarSlide)).Depth(-16, 16).Height(-64, 42).If(CondGround | CondFree)
        .Press(kPress),
    Aim(196, 96, 10, 10, 10, LeadX24).X(-32, kNoLimit).Depth(-16, 16).Height(-64, 64).If(CondRun | CondFree)
        .Press(kThrow).Unless(GiveUpThrower).RunIn().NoJump(),
    Aim(197, 97, 10, 10, 10, LeadX24).X(-32, kNoLimit).Depth(-16, 16).If(CondAir | CondFree).Press(kThrow)
        .Unless(GiveUpThrower).JumpFirst(),
    Aim(198, 98, 8, 8, 6).X(-48, 52).If(CondGround | CondFree).Press(kPress),
    Aim(199, 99, 10, 10, 10, LeadX24).X(-32, kNoLimit).Depth(-16, Grow(46, 0.25, VarHolderPunch)).Height(-64, 64)
        .If(CondFree).Press(kThrow).Unless(GiveUpThrower),
};
// clang-format on

}  // namespace

// The table is asked first, and the handwritten switch runs only when the table returns false.
// That switch covers 142, 149, 154, 155 and 176, none of which has a row above. Ids 144 and 151
// are in neither place, so the switch answers false for them, and a caller must be ready for a
// false result. When moving an action from one place to the other, remove it from the old one: a
// row that is found hides a case with the same id. A new case belongs in RunDetailed40To99, since
// this line needs no change for it.
bool RunTechniques40To99(Step& s, int id) { return RunFromTable(s, kRows, id) || RunDetailed40To99(s, id); }

}  // namespace ComTechnique
