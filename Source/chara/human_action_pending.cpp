// Groups of the action not written yet: each answers that the move is not its own. A
// group's lines go as its own file takes them over.

#include "chara/human_action.h"

// basic-moves
bool BasicMoveStartRow(Human&, int) { return false; }
bool BasicMoveFrame(Human&) { return false; }

// techniques-0-25
bool TechniqueStartRow0to25(Human&, int) { return false; }
bool TechniqueFrame0to25(Human&) { return false; }

// techniques-26-57
bool TechniqueStartRow26to57(Human&, int) { return false; }
bool TechniqueFrame26to57(Human&) { return false; }

// techniques-88-157 (weapon shots and the rest)
bool WeaponShotStartRow(Human&, int) { return false; }
bool WeaponShotFrame(Human&) { return false; }
bool TechniqueStartRow88to157(Human&, int) { return false; }
bool TechniqueFrame88to157(Human&) { return false; }

// reactions
bool ReactionFrameI(Human&) { return false; }
bool ReactionFrameII(Human&) { return false; }
