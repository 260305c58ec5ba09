// The steps every duel start shares: the fighters on their stand points under the camera,
// and the hand-over to play with the countdown of a match start.
#pragma once

class CScreenStage;

// Every Human enters the stage and stands on the duel stand point of its panel; the camera
// then puts the mean x of all characters at the screen's x 304, within the picture.
void DuelStandFighters(CScreenStage& s);

// Play takes over on the next frame: countdown 64, the next fighter out takes the last
// place, and the match music waits for its tick. `clearHelp` takes a page's help away first.
void DuelHandToPlay(CScreenStage& s, bool clearHelp);
