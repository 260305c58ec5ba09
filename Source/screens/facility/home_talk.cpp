// One line of the story's home talk: spoken by its character (a player's hero in the form
// of the default hero it replaced), or by nobody on a flagged line.
#include <algorithm>
#include <cstddef>
#include <string>

#include "chara/chara.h"
#include "chara/status.h"
#include "screen/screen_stage.h"
#include "screen/tables_codes.h"
#include "screens/menu_frame.h"
#include "text/speak_chara.h"
#include "text/speech.h"
#include "text/speech_format.h"

namespace {

void ReplaceFirst(std::string& line, const std::string& mark, const std::string& with) {
  const std::size_t at = line.find(mark);
  if (at != std::string::npos) line.replace(at, mark.size(), with);
}

}  // namespace

std::string CScreenStage::HomeTalkSpeakerName() const {
  if (eventTalkNo < 0 || static_cast<std::size_t>(eventTalkNo) >= homeTalkData.size()) return "とらきち";
  const int speaker = SubstituteMainChara(homeTalkData[static_cast<std::size_t>(eventTalkNo)], mainCharas);
  // とらきち speaks for a negative number, and for one the character table lacks.
  if (speaker < 0 || static_cast<std::size_t>(speaker) >= charaNames.size()) return "とらきち";
  return charaNames[static_cast<std::size_t>(speaker)];
}

void CScreenStage::MakeHomeTalkLine() {
  const int n = homeTalkLists[static_cast<std::size_t>(eventTalkNo)][static_cast<std::size_t>(familyProgress)];
  const Speech* talk = speeches.size() > SpeechTalk ? speeches[SpeechTalk] : nullptr;
  std::string text;
  bool flagged = false;
  if (talk) {
    if (n >= 0 && static_cast<std::size_t>(n) < talk->texts.size()) text = talk->texts[static_cast<std::size_t>(n)];
    flagged = std::find(talk->flaggedLines.begin(), talk->flaggedLines.end(), n) != talk->flaggedLines.end();
  }
  const std::string name = HomeTalkSpeakerName();
  std::string line = flagged ? text : name + "「" + text;
  ReplaceFirst(line, "○○○○○", name);
  std::string leader;
  for (const Chara* c : charas)
    if (c && c->status->side == 1) {
      leader = c->status->name;
      break;
    }
  ReplaceFirst(line, "△△△△△", leader);
  std::string first;
  std::string second;
  if (flagged) {
    // Nobody speaks: the second row stands at the left edge.
    const std::size_t dash = line.find('-');
    first = line.substr(0, dash);
    if (dash != std::string::npos) second = line.substr(dash + 1);
  } else {
    SplitSpeechLine(line, name.size(), first, second);
  }
  messageWindows.push_back(new SpeakChara(MenuWhiteFont(*this), first, second));
}
