// The two ways into play: a story game from its first area, and a versus duel on a duel
// stage. Both leave the screen ready for the dispatcher's next frame.
#pragma once

#include <vector>

class CScreenStage;

// Starts story play with one fighter per entry of `mainCharas` (story character ids),
// played by players 1, 2, ... on sides 1, 2, ... with the pads of `inputs` and the money
// of their `parties`. Every fighter heads for stage 0, area 0, entry row 0; the stage start
// follows on the next frame, from no stage, so with the first stage's intro card. False, with nothing changed, when
// a character's rows are missing or there is no fighter.
bool StartStoryPlay(CScreenStage& s, const std::vector<int>& mainCharas);

// Starts a duel on "Stages/DuelStage<duelStage>.txt" between the story characters of
// `fighters`, fighter k on side k + 1 at duel stand point k. The first `players` fighters
// are played by players 1, 2, ... with their pads, the others by the computer. Play starts
// on the next frame with the duel countdown at 64. False, with no fighter made, when a
// character's rows are missing or there are more than eight fighters.
bool StartDuelMatch(CScreenStage& s, int duelStage, const std::vector<int>& fighters, int players);
