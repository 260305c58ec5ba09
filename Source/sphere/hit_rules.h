// The rules a hit shares with a throw: learning a technique by use, the spirit that buys
// back lost life, the credit for a defeat, the lowest difficulty played and the copy of
// a defeated fighter's techniques.
#pragma once

class Status;

namespace HitRules {
// True when c has learned technique n (an entry out of the table counts as not learned).
bool HasLearned(const Status& c, int n);
// c learns technique n: both tables at 2, the overlay announces it, SoundUp plays at c.
void LearnTechnique(Status& c, int n);
// For c whose life has fallen to 0 or below: spirit pays for the lost life, four for one,
// then two for one at half value. Gives the life bought back; c is defeated when life and
// spirit both end at 0.
int SpiritRule(Status& c);
// The experience a defeated fighter d is worth: (sum of its stat levels + 4) / 10.
int DefeatCredit(const Status& d);
// The lowest difficulty a defeat was earned at follows the current one down.
void NoteLowestDifficulty();
// A defeat in a duel: c gains 10 points, shown for 32 frames.
void AwardDuelDefeat(Status& c);
// c copies every technique d has learned and c has not: 1 outside a duel, 2 in one.
void CopyTechniques(Status& c, const Status& d);
}  // namespace HitRules
