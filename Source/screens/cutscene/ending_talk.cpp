// The ending's dialogue: the intro, the yes/no question and the first scene of each
// answer. A line is posted only while no speech window is left.
#include <string>

#include "chara/chara.h"
#include "chara/status.h"
#include "screen/screen_stage.h"
#include "screens/cutscene/ending_steps.h"
#include "screens/menu_frame.h"
#include "text/speak_chara.h"
#include "text/speech.h"
#include "text/speech_format.h"

namespace {

constexpr int kQuestionLine = 23;
constexpr std::size_t kSpeaker = 4;  // the first fixed companion
// DrawEndingScene puts the "＞" marker at x 192 for cursor 0 and x 384 for cursor 1, so the padding
// of this row has to keep both answers beside it.
constexpr char kAnswerRow[] = "　　　　　　　はい　　　　　　　　　　いいえ";

struct Cue {
  int speaker;  // figure number, or -1 for bystander 0
  int line;
};

// Figures 0-3 and the bystanders at rest before a line; step 5 rests every figure.
void prepareLine(CScreenStage& s, bool everyFigure) {
  for (std::size_t k = 0; k < s.namingList.size(); ++k) {
    SetEntry(s.memberGestureTimers, k, 0);
    SetEntry(s.memberGestures, k, 0);
  }
  for (Chara* c : s.sceneCharas) {
    if (!c) continue;
    c->status->count = 0;
    c->status->movestate = 0;
  }
  // Figure 4 lies outside the four naming entries. When step 5 passes the word from figure 4 back
  // to figure 0, only this loop stops figure 4 from talking on.
  if (everyFigure)
    for (int& state : s.memberGestures) state = 0;
}

void setPose(CScreenStage& s, std::size_t bystander, int movestate) {
  if (Chara* c = EndingBystander(s, bystander)) c->status->movestate = static_cast<short>(movestate);
}

void postLine(CScreenStage& s, const Cue& cue) {
  Chara* speaker = cue.speaker < 0 ? EndingBystander(s, 0) : EndingFigure(s, static_cast<std::size_t>(cue.speaker));
  s.PostSceneLine(speaker, cue.line, EndingHeroName(s), std::string());
  // Callers work out the line number from familyProgress before this increment, so each call moves
  // the dialogue on by one line.
  ++s.familyProgress;
}

void dropQuestion(CScreenStage& s) {
  MenuDeleteWindows(s.messageWindows);
  MenuDeleteWindows(s.talkLines);
  s.familyProgress = 0;
}

void runIntro(CScreenStage& s) {
  if (!s.messageWindows.empty()) return;
  if (s.familyProgress >= 6) {
    s.familyProgress = 0;
    s.step = EndingStepChoice;
    return;
  }
  prepareLine(s, false);
  if (s.familyProgress < 5) {
    SetEntry(s.memberGestures, kSpeaker, 1);
    // Poses come after prepareLine, which has just set every bystander's movestate to 0.
    setPose(s, 0, 11);
    postLine(s, {static_cast<int>(kSpeaker), 17 + s.familyProgress});
  } else {
    setPose(s, 0, 9);
    SetEntry(s.memberGestures, kSpeaker, 0);
    postLine(s, {-1, 22});
  }
}

// The question: line 23 up to its "-" over the fixed answer row, in the bottom rows.
void putQuestion(CScreenStage& s) {
  prepareLine(s, false);
  Chara* speaker = EndingFigure(s, kSpeaker);
  const std::string name = speaker ? speaker->status->name : std::string();
  const Speech* table = s.speeches.size() > SpeechEvent ? s.speeches[SpeechEvent] : nullptr;
  std::string row = name + "「";
  if (table && static_cast<std::size_t>(kQuestionLine) < table->texts.size()) row += table->texts[kQuestionLine];
  std::string rest;
  FormatSpeechLine(row, rest, name, EndingHeroName(s));
  SetEntry(s.memberGestures, kSpeaker, 1);
  // The question goes into talkLines, not messageWindows, because FinishEndingFrame reveals that
  // list by itself and sets talkShown, which lets the marker appear.
  s.talkLines.push_back(new SpeakChara(s.fieldFonts.empty() ? nullptr : s.fieldFonts[0], row, kAnswerRow));
  PlayEventVoice(kQuestionLine);
  if (!s.countdowns.empty()) s.countdowns[0] = 560 / (s.messageSpeed + 1);
  s.familyProgress = 1;
}

void runChoice(CScreenStage& s, bool punch, bool kick, int x) {
  if (s.familyProgress < 1 && s.talkLines.empty()) putQuestion(s);
  s.subCursor += x;
  // A step past either end is taken back, so the cursor stops there and does not wrap: 1 + 1 gives
  // 2 and returns to 1, 0 - 1 gives -1 and returns to 0.
  if (s.subCursor > 1) s.subCursor -= 1;
  if (s.subCursor < 0) s.subCursor += 1;
  // Kick answers no wherever the cursor stands, and wins when both buttons come in the same frame.
  if (kick) {
    dropQuestion(s);
    s.step = EndingStepNoScene;
  } else if (punch) {
    dropQuestion(s);
    s.step = s.subCursor == 0 ? EndingStepYesScene : EndingStepNoScene;
  }
}

void runYesScene(CScreenStage& s) {
  if (!s.messageWindows.empty()) return;
  if (s.familyProgress >= 2) {
    s.familyProgress = 0;
    s.step = EndingStepYesStaffRoll;
    s.gambleWait = EndingRollLeadIn;
    s.endingCount = 0;
    // prepareLine without its flag rests only figures 0-3, so this loop is what ends figure 4's
    // talking state before the roll.
    for (int& state : s.memberGestures) state = 0;
    prepareLine(s, false);
    return;
  }
  prepareLine(s, false);
  SetEntry(s.memberGestures, kSpeaker, 1);
  postLine(s, {static_cast<int>(kSpeaker), 24 + s.familyProgress});
}

void runNoScene(CScreenStage& s) {
  if (!s.messageWindows.empty()) return;
  if (s.familyProgress >= 6) {
    s.familyProgress = 0;
    s.step = EndingStepNoScene2;
    for (std::size_t k = 0; k < s.figureTurned.size(); ++k) {
      s.figureTurned[k] = 1;
      SetEntry(s.memberGestureTimers, k, 0);
      // State 2 is the walk: from this frame DrawEndingScene moves figures 0-3 to the right, while
      // the rest only turn.
      if (k < 4) SetEntry(s.memberGestures, k, 2);
    }
    return;
  }
  static const Cue kCues[6] = {{0, 26}, {0, 27}, {4, 28}, {4, 29}, {4, 30}, {0, 31}};
  // Together with the test for 6 above, this keeps the index within the table's six cues.
  if (s.familyProgress < 0) s.familyProgress = 0;
  const Cue& cue = kCues[s.familyProgress];
  prepareLine(s, true);
  // The cast needs a speaker of 0 or more; the table names only figures 0 and 4, never the -1 that
  // stands for bystander 0.
  SetEntry(s.memberGestures, static_cast<std::size_t>(cue.speaker), 1);
  postLine(s, cue);
}

}  // namespace

// Steps 4 and 6 to 12 fall through to RunEndingLaterStep. Only the choice uses x, and the scenes
// here advance when their windows close, not on a button.
void CScreenStage::RunEndingStep(bool punch, bool kick, int x) {
  switch (step) {
    case EndingStepIntro: runIntro(*this); break;
    case EndingStepChoice: runChoice(*this, punch, kick, x); break;
    case EndingStepYesScene: runYesScene(*this); break;
    case EndingStepNoScene: runNoScene(*this); break;
    default: RunEndingLaterStep(punch, kick); break;
  }
}
