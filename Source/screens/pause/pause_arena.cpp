// The pause menu of an arena match: one quit entry and the hostess's question whether to
// go back to the betting house.
#include <algorithm>
#include <cstddef>
#include <string>

#include "platform/files.h"
#include "play/family_line.h"
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/pause/pause_entries.h"
#include "text/speak_chara.h"
#include "text/speech.h"
#include "text/speech_format.h"

namespace {
constexpr int kArenaQuestionLine = 132;
}  // namespace

// The hostess asks whether to leave the arena; the second row holds the two answers.
void PauseArenaQuestion(CScreenStage& s) {
  const Speech* table = s.speeches.size() > SpeechShop ? s.speeches[SpeechShop] : nullptr;
  std::string line = "ゆずね「";
  if (table && static_cast<std::size_t>(kArenaQuestionLine) < table->texts.size())
    line += table->texts[kArenaQuestionLine];
  else
    plat::LogOnce("pause: the shop lines lack the arena question");
  std::string second;
  FormatSpeechLine(line, second, "ゆずね", s.token);
  second = "　　　　　　　はい　　　　　　　　　　いいえ";
  s.talkLines.push_back(new SpeakChara(StageFieldFont(s), line, second));
}

// The arena shows only the quit entry; the cursor stays on it.
void PauseArena(CScreenStage& s, const MenuInput& in, int confirmer) {
  if (s.pauseColumn != 0 || s.pauseLine != 0) return;
  if (s.step == 0) {
    if (confirmer >= 0) s.operatingPlayer = confirmer;
    if (in.confirm) {
      s.justOpened = 1;
      s.step = 1;
      MenuSelectSound();
    }
    return;
  }
  if (s.step != 1) return;
  s.subCursor = std::clamp(s.subCursor + in.xPush, 0, 1);
  if (in.back || (in.confirm && s.subCursor == 1)) {
    s.justOpened = 1;
    s.step = 0;
    s.subCursor = 0;
  } else if (in.confirm) {
    s.screenMode = ScreenModeBetting;
    s.step = 20;
    s.justOpened = 1;
    PauseStopBattleMusic(s);
    MenuStartMusic(s, "Bgms/Opening.wav", "Bgms/Opening.txt");
    s.panelX = s.animStep = s.animTimer = 0;
    s.subCursor = s.cursor = s.operatingPlayer = 0;
  }
}
