// What the steps of the stage start share: the music of a destination, the look-up of
// the scenario process a stage start runs, and the camera and clearing of a new area.
#pragma once

class CScreenStage;
class Chara;
class Sound;

// Replaces `slot` by the track "Bgms/<kind><number>.wav" with its loop text; the old
// track is deleted first. The new one is kept even when it cannot be read, and is not
// started.
void ReplaceStageMusic(CScreenStage& s, Sound*& slot, const char* kind, int number);

// The first process of `kind` that may run now: not done, past its gate, every
// condition flag set (the flag list grows to cover every flag named). -1 when none.
int FirstRunnableProcess(CScreenStage& s, int kind);

// The characters of the old area that do not travel with the party go; nothing keeps a
// pointer to them. A character a party or saved list holds leaves the stage but lives on.
void DropOldArea(CScreenStage& s);
// The same for every character of the stage, the party's included.
void DropStageCharacters(CScreenStage& s);

// Whether the area takes its changed layout: a map change entry of state 0 always gives
// it, one of state 2 on a coin toss (kept in randomIndex).
bool ChooseAreaVariant(CScreenStage& s, int stage, int area);
// The fight of the area that is left is over for good.
void ClearAreaFight(CScreenStage& s);
// Everyone enters the new stage; the party stands at STANDPOINT `row` (a row the stage
// lacks counts as its first).
void EnterAreaParty(CScreenStage& s, int row);
// The story character whose clothes the passers-by of this area wear: the first member of
// a family drawn at random, as the players' side shows it.
void ChoosePasserByColour(CScreenStage& s);
// A family standing in the area brings its battle music, ready for when its battle
// starts; the last one there decides.
void PrepareAreaBattleMusic(CScreenStage& s, int stage, int area);

// The first camera of a new area: the rule of play with plain rounding.
void PlaceAreaCamera(CScreenStage& s);

// The gauge sheets of the stage's field type; a field type without a panel of its own
// takes the first one.
void GiveStageGauges(CScreenStage& s, Chara& c);

// The sound listener stands in the middle of the stage's screen, still.
void PlaceStageListener(const CScreenStage& s);
