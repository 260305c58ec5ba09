// The pieces of the name-entry screen that its files share: the character being named,
// the reaction to a key, finishing a name and the picture.
#pragma once

class CScreenStage;
class Chara;

// The fields of a fresh start: party character 0 off the right edge, letter 0, cursor on
// the first cell, step 0 (the walk in).
void NameEntryReset(CScreenStage& s);
// The party character being named; null when the index has none.
Chara* NameEntryChara(CScreenStage& s);
// The figure's reaction to an entry or a delete, with its sound.
void NameEntryReact(CScreenStage& s);
// Finishes the name: the reserved names, the reward and the trimming, then either the next
// character (Select) or, with `leave`, back to the game-mode screen.
void NameEntryFinish(CScreenStage& s, bool leave);
// The whole picture of a frame, with the blink and figure counters' advance.
void NameEntryDraw(CScreenStage& s);
