// The talk of a family battle: which line list a member's talk state says, where the
// member's next line stands in it, and the free message box that every line waits for.
#pragma once

#include <vector>

class CScreenStage;
class Family;

// A member's talk state (CScreenStage::talkStates); the choice screen moves it on.
enum TalkState : int {
  TalkStateFirst = 0,   // the first lines, then the first question or leaving
  TalkStateSecond = 1,  // the second lines, then the second question
  TalkStateYes = 2,     // the lines after a yes, then leaving (or the fight, for a leader)
  TalkStateNo = 3,      // the lines after a no, likewise
};

// The line list a talk state says, and the position list that walks it; null for a state
// outside 0-3.
const std::vector<int>* TalkStateLines(const Family& family, int state);
std::vector<int>* TalkStatePositions(CScreenStage& s, int state);

// The indices of the entries of `list` whose speaker slot is `slot`, in list order.
void TalkCollectPicks(const std::vector<int>& list, int slot, std::vector<int>& picks);
// Whether position `p` still names a line among the picks.
bool TalkPickDue(const std::vector<int>& picks, int p);
// The pick after `p`, or -1 when `p` is the last (or none) of them.
int TalkNextPick(const std::vector<int>& picks, int p);
// The index of the last question line of `slot` in the family's question list, or -1.
int TalkLastQuestion(const Family& family, int slot);

// No bubble over a fighter and no window in the bottom message box.
bool TalkBoxFree(const CScreenStage& s);
// Says line `index` of `list` for `slot` through the family's line maker; an index outside
// the list says nothing.
void TalkSay(CScreenStage& s, Family& family, int slot, const std::vector<int>& list, int index);
// The question of member `slot`: the choice screen opens on its last question line.
void TalkOpenChoice(CScreenStage& s, const Family& family, int slot);
