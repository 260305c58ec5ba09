// A family member's yes/no offer: the question in the bottom box with "はい" and "いいえ"
// under it, left and right to choose, punch to answer, kick for no.
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "play/encounter_talk.h"
#include "play/family_line.h"
#include "screen/screen_stage.h"
#include "screen/tables_codes.h"
#include "screens/menu_frame.h"
#include "story/family.h"
#include "text/speak_chara.h"

namespace {

const std::string kAnswerRow = "　　　　　　　はい　　　　　　　　　　いいえ";

// The question list of an offer state: the first question, the one asked again, none.
const std::vector<int>* questionsOf(const Family& f, int state) {
  if (state == TalkStateFirst) return &f.typeColumn9;
  if (state == TalkStateSecond) return &f.typeColumn12;
  return nullptr;
}

// The offer state an answer leaves; a settled one stays.
int answered(int state, int offerMode, bool yes) {
  if (state == TalkStateFirst && offerMode == 0) return yes ? TalkStateYes : TalkStateSecond;
  if (state == TalkStateFirst) return yes ? TalkStateSecond : TalkStateNo;
  if (state == TalkStateSecond) return yes ? TalkStateYes : TalkStateNo;
  return state;
}

// The question of member `slot`: its line cut at the first "-", the answers under it.
void askQuestion(CScreenStage& s, const Family& f, int slot, int code) {
  const std::string name = FamilyMemberName(s, f, slot);
  const int line = code < 0 ? -1 : TalkCode{code}.line();
  const std::string* text = TalkLineText(s, line);
  std::string row = FamilyFillMarkers(name + "「" + (text ? *text : std::string()), name, FamilyPlayerOneName(s));
  row = row.substr(0, row.find('-'));
  s.talkLines.push_back(new SpeakChara(StageFieldFont(s), row, kAnswerRow));
  PlayTalkVoice(s, line);
}

}  // namespace

void CScreenStage::RunEventChoice() {
  // 1. The first player who pressed anything; only left, right, punch and kick count.
  const MenuInput in = MenuReadInput(*this, false);
  const bool member = choiceNo >= 0 && static_cast<std::size_t>(choiceNo) < talkStates.size();
  const int state = member ? talkStates[static_cast<std::size_t>(choiceNo)] : -1;

  // 2. The question, once the boxes are free; the asker's lines that follow it are passed.
  bool asking = !talkLines.empty();
  for (Family* f : families) {
    if (f->stage != stageNo || f->area != areaNo) continue;
    const std::vector<int>* list = questionsOf(*f, state);
    if (!list || familyProgress < 0 || static_cast<std::size_t>(familyProgress) >= list->size()) continue;
    asking = true;
    if (!messageWindows.empty() || !talkLines.empty()) continue;
    askQuestion(*this, *f, choiceNo, (*list)[static_cast<std::size_t>(familyProgress)]);
    ++familyProgress;
    while (static_cast<std::size_t>(familyProgress) < list->size() &&
           (*list)[static_cast<std::size_t>(familyProgress)] % 10 == choiceNo)
      ++familyProgress;
  }

  // 3. The answer, once the question stands in full; kick always answers no. With nothing
  // to ask (no family here, a settled offer, no line left) the screen goes back to play.
  const bool stuck = !asking && messageWindows.empty();
  if (talkShown && !stuck) subCursor = std::clamp(subCursor + in.xPush, 0, 1);
  if (stuck || (talkShown && (in.confirm || in.back))) {
    screenMode = ScreenModePlay;
    familyProgress = 0;
    if (!stuck) {
      choiceAnswer = in.confirm && subCursor == 0 ? 1 : 0;
      for (Family* f : families) {
        if (!member || f->stage != stageNo || f->area != areaNo) continue;
        int& offer = talkStates[static_cast<std::size_t>(choiceNo)];
        offer = answered(offer, f->typeColumn11, choiceAnswer == 1);
      }
    }
    MenuDeleteWindows(talkLines);
  }

  // 4. The blink of the marks.
  if (++blinkCount >= 32) blinkCount = 0;
}
