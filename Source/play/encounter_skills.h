// The handicap skills 0-39 ("すのーすきる" to "とりけしすきる") as ability flags of a fighter.
#pragma once

class Status;

// The ability flag of skill `skill` (0-39), in handicap order; null outside 0-39. The
// versus set-up, the arena and play all read the skills through this one table.
bool Status::*HandicapSkillFlag(int skill);

// Switches on the ability flag of skill `skill`; a number outside 0-39 does nothing.
void GiveHandicapSkill(Status& s, int skill);
