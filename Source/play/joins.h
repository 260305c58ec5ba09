// What a companion who steps into a fight needs besides its own making: its worn gear
// taken off and put on again, and the follower area it comes in by.
#pragma once

class CScreenStage;

// Takes the bonuses of the worn gear off every character of `side` (the doubling last, so
// the others come off doubled), or puts them on again (the doubling first).
void JoinRemoveGear(CScreenStage& s, short side);
void JoinWearGear(CScreenStage& s, short side);

// The FOLLOWERAREA row a newcomer is placed in: a random one off screen; with every row on
// screen, in a one-player game the one whose middle lies farthest from player 1's
// character, else a random row. -1 when the stage has none.
int JoinFollowerArea(CScreenStage& s);
