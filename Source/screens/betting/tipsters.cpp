// The talk of the betting house: the hostess's line of every step up to the match, the
// tipsters' lines one after the other, and the question whether to watch the match now.
#include <cstddef>
#include <string>

#include "screen/screen_stage.h"
#include "screen/tables_codes.h"
#include "screens/betting/betting_house.h"
#include "screens/betting/betting_steps.h"
#include "screens/betting/tipsters.h"
#include "screens/menu_frame.h"
#include "text/speak_chara.h"
#include "text/speech_format.h"

namespace {

constexpr int kNoLine = -1;
constexpr int kAskLine = -2;  // the quinella question: its amount stands in the first row

// The shop line of each step 0-18: a remark, a question, or none.
struct StepTalk {
  int line;
  bool question;
};
const StepTalk kStepTalk[BetStateBuildMatch + 1] = {
    {43, false},  {14, false},  {44, false},  {45, false},  {11, false},   {8, true},   {10, false},
    {46, false},  {47, false},  {kNoLine, 0}, {11, false},  {kAskLine, 1}, {10, false}, {46, false},
    {kNoLine, 0}, {kNoLine, 0}, {8, true},    {128, false}, {129, false},
};

void replaceAll(std::string& text, const std::string& mark, const std::string& by) {
  for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size()))
    text.replace(at, mark.size(), by);
}

}  // namespace

const char* const TipsterNames[TipsterCount] = {"おもん", "ぬるぺかてい", "ぜんべえ", "こうのすけ", "おこと"};

std::string BetEntrantName(const CScreenStage& s, int e) {
  if (e < 0 || static_cast<std::size_t>(e) >= s.betEntrants.size()) return std::string();
  const std::size_t i = static_cast<std::size_t>(e);
  int id = s.betEntrants[i];
  if (i < s.betEntrantIsStoryChara.size() && s.betEntrantIsStoryChara[i]) {
    id = SubstituteMainChara(id, s.mainCharas);
    return id >= 0 && static_cast<std::size_t>(id) < s.charaNames.size() ? s.charaNames[static_cast<std::size_t>(id)]
                                                                         : std::string();
  }
  const int k = id - s.betCandidateNum;
  if (k < 0) return std::string();
  const std::size_t family = static_cast<std::size_t>(k / 20), member = static_cast<std::size_t>(k % 20);
  if (family >= s.familyMemberNames.size() || member >= s.familyMemberNames[family].size()) return std::string();
  return s.familyMemberNames[family][member];
}

void CScreenStage::SetUpBettingTalk() {
  if (step == BetStateTipster) {
    const std::size_t t = tipsterIndex;
    if (t >= TipsterCount || t >= tipsterKinds.size() || t >= tipsterPicks.size()) return;
    const std::vector<std::uint8_t>& picks = tipsterPicks[t];
    const std::string a = picks.size() > 0 ? BetEntrantName(*this, picks[0]) : std::string();
    const std::string b = picks.size() > 1 ? BetEntrantName(*this, picks[1]) : std::string();
    std::string first =
        std::string(TipsterNames[t]) + "「" + BettingShopLine(*this, 48 + 16 * static_cast<int>(t) + tipsterKinds[t]);
    std::string second;
    replaceAll(first, "○○○○○", a);
    replaceAll(first, "△△△△△", b);
    FormatSpeechLine(first, second, TipsterNames[t], token);
    talkLines.push_back(new SpeakChara(MenuWhiteFont(*this), first, second));
    animTimer = 16;
    return;
  }
  if (step < 0 || step > BetStateBuildMatch) return;
  const StepTalk& talk = kStepTalk[step];
  if (talk.line == kAskLine)
    talkLines.push_back(new SpeakChara(MenuWhiteFont(*this), "", BetYesNoRow));
  else if (talk.line != kNoLine)
    BettingHostessLine(*this, talk.line, talk.question);
}

// Step 14: an advancing press hears the next tipster; after the last, or on cancel or Start,
// the menu comes back.
void CScreenStage::UpdateTipsters(const FacilityPad& pad) {
  if (pad.pushX || pad.pushY || pad.buttonA || pad.select) {
    ++tipsterIndex;
    BettingEnter(*this, BetStateTipster);
  }
  if (tipsterIndex >= tipsterNum || pad.buttonB || pad.start) BettingEnter(*this, BetStateMenu);
}

// Step 16: "はい" ends the member's turn, "いいえ" or cancel goes back to the menu.
void CScreenStage::UpdateWatchQuestion(const FacilityPad& pad) {
  subCursor += pad.pushX;
  if (subCursor > 1) --subCursor;
  if (subCursor < 0) ++subCursor;
  if (pad.buttonB > 0 || (pad.buttonA > 0 && subCursor == 1))
    BettingEnter(*this, BetStateMenu);
  else if (pad.buttonA > 0 && subCursor == 0)
    BettingEnter(*this, BetStateMemberDone);
}
