// Tells an object that was there before a step from one the step made, without comparing
// addresses: an optimised build gives a freed object's address to the next one at once.
// The mark sits in a field that every constructor sets afresh and the game never reads
// afterwards, so marking changes nothing the step does.
#pragma once

#include <string>

#include "engine/sound.h"
#include "stage/stage.h"
#include "text/speak_chara.h"

namespace harness {

// A track: the result of its construction, read only while it is made.
inline constexpr HRESULT kOldTrack = 0x0A1D0001;
inline void MarkOld(Sound& track) { track.lastResult = kOldTrack; }
inline bool IsOld(const Sound& track) { return track.lastResult == kOldTrack; }

// A stage: the loader's lines, emptied once its file is read.
inline const char* const kOldStage = "(the stage before)";
inline void MarkOld(Stage& stage) { stage.fileLines = {kOldStage}; }
inline bool IsOld(const Stage& stage) { return stage.fileLines.size() == 1 && stage.fileLines[0] == kOldStage; }

// A two-line window: the one-line text, which its reveal never reads. A one-line
// window cannot be marked this way.
inline const char* const kOldWindow = "(a window before)";
inline bool MarkOld(SpeakChara& window) {
  if (!window.text.empty() && window.text != kOldWindow) return false;
  window.text = kOldWindow;
  return true;
}
inline bool IsOld(const SpeakChara& window) { return window.text == kOldWindow; }

}  // namespace harness
