// The way into story play: a new game from its first area, the screen left ready for the
// dispatcher's next frame.
#pragma once

#include <vector>

class CScreenStage;

// Starts story play with one fighter per entry of `mainCharas` (story character ids),
// played by players 1, 2, ... on sides 1, 2, ... with the pads of `inputs` and the money
// of their `parties`. Every fighter heads for stage 0, area 0, entry row 0; the stage start
// follows on the next frame, from no stage, so with the first stage's intro card. False, with nothing changed, when
// a character's rows are missing or there is no fighter.
bool StartStoryPlay(CScreenStage& s, const std::vector<int>& mainCharas);
