// The card shown when the party reaches another stage: the storyteller rises into the
// corner, names the place, and slides away after a while or at a key.
#include <string>

#include "engine/effect_sound.h"
#include "engine/inputconvert.h"
#include "engine/sound_globals.h"
#include "screen/screen_stage.h"
#include "screens/scene_frame.h"
#include "screens/title.h"
#include "stage/stage.h"
#include "text/speak_chara.h"
#include "text/speech.h"

namespace {

// These values depend on each other: rising 4 pixels a frame for 22 frames from 480 ends at 480 -
// 88 = 392, which is kNarratorY. The slide out uses the same frame count.
constexpr int kRiseFrames = 22;
constexpr int kTalkFrames = 420;
constexpr int kNarratorY = 392;
constexpr int kCellWidth = 78;

// The storyteller's cell while talking: a nod, then the mouth opening and closing.
int TalkCell(int count) {
  // Returns the x offset of a cell, a multiple of kCellWidth. After count 70 it alternates every 6
  // frames: 72 gives 2, so cell 0; 77 gives 7, so 78.
  if (count <= 32) return 156;
  if (count <= 42) return 0;
  if (count <= 52) return 156;
  if (count <= 62) return 0;
  if (count <= 70) return 78;
  return (count - 70) % 12 < 6 ? 0 : 78;
}

// Tests held keys, not fresh presses, so a key kept down since before the card counts as well.
bool KeyHeld(const CScreenStage& s) {
  for (int i = 0; i < s.playerNum && static_cast<std::size_t>(i) < s.inputs.size(); ++i) {
    const Inputconvert* p = s.inputs[static_cast<std::size_t>(i)];
    if (p && (p->xHold || p->yHold || p->punchHold || p->kickHold)) return true;
  }
  return false;
}

// The storyteller's first line with the place's name in it.
std::string PlaceLine(const CScreenStage& s, const Speech& lines) {
  // Replaces just the first placeholder; without one, or without a stage, the line stays as
  // written.
  std::string text = lines.texts.empty() ? std::string() : lines.texts[0];
  static const std::string kToken = "△△△△△△";
  const std::size_t at = text.find(kToken);
  if (at != std::string::npos && s.stage) text.replace(at, kToken.size(), s.stage->countryName);
  return text;
}

}  // namespace

void CScreenStage::RunStageIntro() {
  MenuOpenFrame(*this, 0xFFC80000u, false);
  SceneFillNearBlack(*this);

  // Keys count only once the rise is over. Until then the flag is cleared each frame, which also
  // wipes what an earlier card left.
  if (sequenceCount > kRiseFrames && KeyHeld(*this)) introLeaving = 1;
  if (sequenceCount <= kRiseFrames) introLeaving = 0;

  if (sequenceCount <= kRiseFrames) {
    introExitCount = 0;
    introLineShown = 0;
    SceneDrawStoryteller(*this, kCellWidth, 480 - 4 * sequenceCount);
  } else if (sequenceCount <= kTalkFrames && !introLeaving) {
    SceneDrawStoryteller(*this, TalkCell(sequenceCount), kNarratorY);
  } else {
    // Reached by a key or once the count passes kTalkFrames; setting the flag here covers the
    // second case and keeps the line below from opening.
    introLeaving = 1;
    SceneDrawStoryteller(*this, 0, kNarratorY + 4 * introExitCount);
    ++introExitCount;
  }

  const Speech* narrator = speeches.size() > SpeechNarrator ? speeches[SpeechNarrator] : nullptr;
  // Opens the speech window once per card. A key already held on frame 23 sets introLeaving first,
  // so the line is then never shown.
  if (sequenceCount > kRiseFrames && !introLeaving && !introLineShown && narrator) {
    StringChara* font = fonts.size() > FontWhite ? fonts[FontWhite] : nullptr;
    const std::string second = narrator->texts.size() > 1 ? narrator->texts[1] : std::string();
    messageWindows.push_back(new SpeakChara(font, PlaceLine(*this, *narrator), second));
    if (!g_qelvornteiVoices.empty() && g_qelvornteiVoices[0]) g_qelvornteiVoices[0]->Play(false);
    introLineShown = 1;
  }

  SceneRevealCardWindows(*this, introLeaving);

  MenuCloseFrame(*this, false);
  ++sequenceCount;
  // The last slide frame draws at 392 + 4 * 22 = 480, just below the screen, before the count
  // reaches 23 and ends the card. The zeroed sequenceCount lets the next card start with its rise.
  if (introExitCount > kRiseFrames) {
    stageStartStep = 2;
    sequenceCount = 0;
  }
}
