// What an entrant of the combined list brings to its fighter: the values the fighter is
// made with, and the skills it gets once it is made.
#pragma once

#include <vector>

class CScreenStage;
class Status;
struct DuelEntrant;
struct StoryHumanSetup;

// The name, fighting style, accessory, character id, money, stats, techniques and colour
// rows of entrant `d`'s fighter. False when a row the entrant needs is missing.
bool DuelFighterSetup(const CScreenStage& s, const DuelEntrant& d, StoryHumanSetup& u);

// The skill flags of entrant `d`'s fighter: the handicap skills switched on for a
// first-table versus character or an underling (the others cleared), a second-table
// character's own list, nothing for an imported character.
void GiveDuelSkills(const CScreenStage& s, const DuelEntrant& d, Status& st);

// The team of slot `n`: teams take the slots in order. A slot the team sizes do not reach
// fights on a team of its own after them.
int DuelTeamOf(const std::vector<int>& sizes, int n);
