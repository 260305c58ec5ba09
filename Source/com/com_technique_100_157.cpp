// Technique actions 200-257, mostly thrown or swung with what the fighter carries: the rows
// given by numbers. Techniques 108 and 110-143 have no row; the rest are told in
// com_technique_100_157_rows.cpp.
#include "com/com_technique.h"

namespace ComTechnique {

namespace {

constexpr unsigned kThrow = kPress | PressIntent3;

// Each row: id, technique, lead frames (target x, target depth, own) and own lead, then the
// windows, the conditions, the press and the notes. One row to a line or two.
// clang-format off
constexpr Row kRows[] = {
    Aim(201, 101, 6, 6, 0, LeadNone).X(-4, Grow(212, 2, VarReach)).Depth(-16, 16).Height(-64, 44)
        .If(CondGround | CondFree).Press(kPress).Unless(GiveUpThrower),
    Aim(202, 102, 12, 10, 10, LeadX24).X(0, kNoLimit).Depth(-16, 16).If(CondAir | CondFree).Press(kThrow)
        .Unless(GiveUpEmpty).Jump(JumpInDepth, 2, 160, 240),
    Aim(203, 103, 12, 12, 10, LeadX24).X(0, kNoLimit).If(CondAir | CondFree).Press(kThrow).Unless(GiveUpEmpty)
        .Jump(JumpInDepth, 2, 160, 240),
    Aim(204, 104, 12, 12, 10, LeadX24).X(0, kNoLimit).If(CondAir | CondFree).Press(kThrow).Unless(GiveUpEmpty)
        .Jump(JumpInDepth, 2, 160, 240),
    Aim(205, 105, 12, 12, 10, LeadX24).X(0, kNoLimit).If(CondAir | CondFree).Press(kThrow).Unless(GiveUpEmpty)
        .Jump(JumpInDepth, 2, 160, 240),
    Aim(206, 106, 24, 24, 8).X(-16, Grow(38, 2, VarReach)).Depth(-16, 16).Height(-48, 60).Press(kPress).DoneWhenEmpty(),
    Aim(207, 107, 10, 10, 10, LeadX24).X(-32, kNoLimit).Depth(-16, 16).If(CondFree).Press(kThrow).Unless(GiveUpThrower),
    Aim(244, 144, 10, 10, 10, LeadX24).X(-32, kNoLimit).Depth(-16, 16).If(CondAir | CondFree).Press(kThrow)
        .Unless(GiveUpThrower).JumpFirst(),
    Aim(245, 145, 10, 10, 10, LeadX24).X(-32, kNoLimit).Depth(-16, 16).Height(-160, 240).If(CondRun | CondFree)
        .Press(kThrow).Unless(GiveUpThrower).RunIn().NoJump(),
    Aim(246, 146, 10, 10, 10, LeadX24).X(-32, kNoLimit).If(CondRun | CondFree).Press(kThrow).Unless(GiveUpThrower)
        .RunIn().NoJump(),
    Aim(247, 147, 10, 10, 10, LeadX24).X(-32, kNoLimit).If(CondFree).Press(kThrow).Unless(GiveUpThrower),
    Aim(248, 148, 10, 10, 10, LeadX24).X(-32, kNoLimit).Height(-160, 240).If(CondGround | CondFree).Press(kThrow)
        .Unless(GiveUpThrower).NoJump(),
    Aim(253, 153, 10, 10, 10, LeadX24).X(-32, kNoLimit).Depth(-16, 16).Height(-64, 64).If(CondStandOrWalk | CondFree)
        .Press(kThrow).Unless(GiveUpThrower).StopRun().NoJump(),
    Aim(254, 154, 10, 10, 10, LeadX24).X(-32, kNoLimit).Depth(-16, 16).Height(-160, 240).If(CondRun | CondFree)
        .Press(kThrow).Unless(GiveUpThrower).RunIn().NoJump(),
    Aim(256, 156, 10, 10, 0, LeadNone).X(-16, Grow(56, 8, VarGlide)).Depth(-16, 16).Height(-64, 48)
        .If(CondAir | CondFree).Press(kPress).Jump(JumpInDepth, 3, 160, 240),
};
// clang-format on

}  // namespace

bool RunTechniques100To157(Step& s, int id) { return RunFromTable(s, kRows, id) || RunDetailed100To157(s, id); }

}  // namespace ComTechnique
