// The handicap skills 0-39 ("すのーすきる" to "とりけしすきる") as ability flags of a fighter.
#pragma once

class Status;

// Switches on the ability flag of skill `skill`; a number outside 0-39 does nothing.
void GiveHandicapSkill(Status& s, int skill);
