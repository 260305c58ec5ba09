// The stages of a fighter's action and the groups of moves and reactions it runs. The
// action frame calls each group in turn; a group answers true when the move or reaction
// is one of its own and it ran it, false to leave it to the next group.
#pragma once

class Human;

// Basic moves (attackTypes 1 to 34 and their negative forms)
bool BasicMoveStartRow(Human& h, int attackType);
bool BasicMoveFrame(Human& h);

// Techniques 0 to 25
bool TechniqueStartRow0to25(Human& h, int attackType);
bool TechniqueFrame0to25(Human& h);

// Techniques 26 to 57
bool TechniqueStartRow26to57(Human& h, int attackType);
bool TechniqueFrame26to57(Human& h);

// Techniques 58 to 87
bool TechniqueStartRow58to87(Human& h, int attackType);
bool TechniqueFrame58to87(Human& h);

// Weapon shots among techniques 88 to 157
bool WeaponShotStartRow(Human& h, int attackType);
bool WeaponShotFrame(Human& h);

// Strikes, throws and jumps among techniques 88 to 157
bool TechniqueStartRow88to157(Human& h, int attackType);
bool TechniqueFrame88to157(Human& h);

// Hit reactions on and near the ground, flights and the throw landing (hitTypes 1 to 44)
bool ReactionFrameI(Human& h);

// Hit reactions 45 to 89
bool ReactionFrameII(Human& h);

// Reaction gate: a stunned fighter breaks free with technique 23, a downed or carried one
// mashes its knock-down shorter, a dazed one stands on any input.
bool ReactionGateStunBreak(Human& h);
void ReactionGateMash(Human& h);
void ReactionGateDaze(Human& h);
