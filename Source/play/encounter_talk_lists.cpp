// The line lists of a family battle's talk and the positions that walk them.
#include <algorithm>
#include <cstddef>

#include "play/encounter_talk.h"
#include "screen/screen_stage.h"
#include "screen/tables_codes.h"
#include "story/family.h"

// Walks a member through its talk: the state selects a line list and the position list paired with
// it, the picks gather that slot's entries, and the stored position steps along them until it
// becomes -1. Positions and picks are both indices into the line list, so the two state switches
// must stay matched. When the lines run out, the choice screen can take over.
const std::vector<int>* TalkStateLines(const Family& f, int state) {
  switch (state) {
    case TalkStateFirst: return &f.typeColumn8;
    case TalkStateSecond: return &f.typeColumn10;
    case TalkStateYes: return &f.typeColumn13;
    case TalkStateNo: return &f.typeColumn14;
    default: return nullptr;
  }
}

std::vector<int>* TalkStatePositions(CScreenStage& s, int state) {
  switch (state) {
    case TalkStateFirst: return &s.firstLinePos;
    case TalkStateSecond: return &s.secondLinePos;
    case TalkStateYes: return &s.yesLinePos;
    case TalkStateNo: return &s.noLinePos;
    default: return nullptr;
  }
}

// Appends without clearing, which lets leaderClosingLines merge several leaders; callers empty the
// list first.
void TalkCollectPicks(const std::vector<int>& list, int slot, std::vector<int>& picks) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i] >= 0 && TalkCode{list[i]}.slot() == slot) picks.push_back(static_cast<int>(i));
}

// The -1 from TalkNextPick fails here, which ends the walk.
bool TalkPickDue(const std::vector<int>& picks, int p) { return !picks.empty() && p <= picks.back() && p >= 0; }

int TalkNextPick(const std::vector<int>& picks, int p) {
  // Searched backwards, so the entry before the match is the following pick: with picks 2, 5, 9,
  // position 5 gives 9 and 9 gives -1.
  auto at = std::find(picks.rbegin(), picks.rend(), p);
  if (at == picks.rend() || at == picks.rbegin()) return -1;
  return *(at - 1);
}

int TalkLastQuestion(const Family& f, int slot) {
  for (std::size_t i = f.typeColumn9.size(); i-- > 0;)
    if (f.typeColumn9[i] >= 0 && TalkCode{f.typeColumn9[i]}.slot() == slot) return static_cast<int>(i);
  return -1;
}

bool TalkBoxFree(const CScreenStage& s) {
  return s.messageWindows.empty() &&
         std::all_of(s.speechSlots.begin(), s.speechSlots.end(), [](const SpeakChara* b) { return b == nullptr; });
}

void TalkSay(CScreenStage& s, Family& f, int slot, const std::vector<int>& list, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return;
  s.SayFamilyLine(&f, slot, list[static_cast<std::size_t>(index)]);
}

void TalkOpenChoice(CScreenStage& s, const Family& f, int slot) {
  s.screenMode = ScreenModeEventChoice;
  const int question = TalkLastQuestion(f, slot);
  // Without a question familyProgress keeps its value, yet the choice screen still opens.
  if (question >= 0) s.familyProgress = question;
  s.choiceNo = slot;
  s.subCursor = 0;
}
