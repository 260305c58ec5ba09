// What the cut-scenes say: the storyteller's card with its lines, and the scene lines of the
// actors with their voices.
#include <string>

#include "chara/chara.h"
#include "chara/status.h"
#include "engine/inputconvert.h"
#include "engine/sound_globals.h"
#include "screen/screen_stage.h"
#include "screens/cutscene/cut_scene.h"
#include "screens/menu_frame.h"
#include "screens/scene_frame.h"
#include "text/speak_chara.h"
#include "text/speech.h"
#include "text/speech_format.h"

namespace {

constexpr int kCardRestY = 392;
constexpr int kArriveFrames = 22;  // the card rises until this count
constexpr int kLineEnd = 300;      // a line is spoken until this count

bool AnyHeld(const Inputconvert* p) {
  return p && (p->xHold || p->yHold || p->punchHold || p->kickHold || p->selectHold || p->startHold);
}

// The storyteller's mouth while a line is spoken.
int MouthCell(int c) {
  if ((c >= 23 && c <= 32) || (c >= 43 && c <= 52)) return 156;
  if (c <= 62) return 0;
  if (c <= 70) return 78;
  return (c - 70) % 12 < 6 ? 0 : 78;
}

StringChara* SceneFont(const CScreenStage& s, const std::vector<StringChara*>& fonts) {
  if (!fonts.empty() && fonts[0]) return fonts[0];
  return s.fonts.empty() ? nullptr : s.fonts[FontWhite];
}

}  // namespace

void CScreenStage::ShowNarratorCard(int firstLine, int lastCount, bool keysEnd) {
  unsigned char& leaving = introLeaving;
  unsigned char& posted = introLineShown;
  int& exitCount = introExitCount;

  // 1. A key held once the card has risen sends it away (the opening only).
  if (sequenceCount <= kArriveFrames) leaving = 0;
  if (keysEnd && sequenceCount > kArriveFrames)
    for (int i = 0; i < MenuPlayerPads(*this); ++i)
      if (AnyHeld(inputs[static_cast<std::size_t>(i)])) leaving = 1;

  // 2. The picture: rising, sinking, or speaking with its mouth moving.
  if (sequenceCount <= kArriveFrames) {
    exitCount = 0;
    posted = 0;
    SceneDrawStoryteller(*this, 78, 480 - 4 * sequenceCount);
  } else if (sequenceCount > kLineEnd || leaving) {
    if (familyProgress < lastCount && !leaving) {
      ++familyProgress;
      sequenceCount = kArriveFrames;
      posted = 0;
    } else {
      leaving = 1;
      ++exitCount;
    }
    SceneDrawStoryteller(*this, 0, kCardRestY + 4 * exitCount);
  } else {
    SceneDrawStoryteller(*this, MouthCell(sequenceCount), kCardRestY);
  }

  // 3. and 4. The line is put up once, with its voice.
  if (sequenceCount > kArriveFrames && !leaving && !posted) {
    const int n = firstLine + familyProgress;
    std::string row1 = SceneLineText(*this, SpeechNarrator, n), row2;
    const std::size_t dash = row1.find('-');
    if (dash != std::string::npos) {
      row2 = row1.substr(dash + 1);
      row1.erase(dash);
    }
    MenuDeleteWindows(messageWindows);
    messageWindows.push_back(new SpeakChara(fonts.empty() ? nullptr : fonts[FontWhite], row1, row2));
    PlaySceneVoice(g_qelvornteiVoices, n);
    posted = 1;
  }

  // 5. The window; a leaving card takes it down after this frame's reveal.
  SceneRevealCardWindows(*this, leaving);
}

void CScreenStage::PostSceneLine(Chara* speaker, int line, const std::string& nameA, const std::string& nameB) {
  // An empty second name is none: its marker stays as it stands.
  const std::string name = speaker && speaker->status ? speaker->status->name : std::string();
  PostSceneLineAs(*this, name, line, nameA, nameB.empty() ? nullptr : &nameB, 0);
}

void PostSceneLineAs(CScreenStage& s, const std::string& speaker, int n, const std::string& nameA,
                     const std::string* nameB, int indentSpaces) {
  std::string row1 = speaker + "「" + SceneLineText(s, SpeechEvent, n), row2;
  FormatSpeechLine(row1, row2, speaker, nameA, nameB, indentSpaces);
  s.messageWindows.push_back(new SpeakChara(SceneFont(s, s.fieldFonts), row1, row2));
  PlaySceneVoice(g_eventVoices, n);
  if (s.countdowns.empty()) s.countdowns.resize(1, 0);
  s.countdowns[0] = 560 / ((s.messageSpeed > 0 ? s.messageSpeed : 0) + 1);
}
