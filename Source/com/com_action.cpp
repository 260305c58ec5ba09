// The controller's life: construction, the per-tick feeding, reset and destruction,
// and the two helpers every think stage shares: the random draw and the speech bubble.
#include "com/com_action.h"

#include <algorithm>

#include <cstdint>

#include "chara/chara.h"
#include "chara/status.h"
#include "engine/effect_sound.h"
#include "engine/inputconvert.h"
#include "engine/sound_globals.h"
#include "platform/random.h"
#include "text/speak_chara.h"
#include "text/speech.h"

// Sets up, clears and tears down a computer fighter's controller, and supplies the draw, style
// lookup and speech that its decision code calls. Construction only stores the pointers and copies
// the style row, so opponents have to be added afterwards, and again after each Reset, which
// empties the list. Speech runs from a line number through the text table to a bubble held here,
// and from the same number to a voice.
COMAction::COMAction(Chara* chara, Stage* stage, StringChara* font, Speech* lines, const std::string& styleName,
                     const std::vector<short>& style)
    : chara(chara), styleName(styleName), style(style), stage(stage), font(font), lines(lines) {}

// The pad belongs to the character, so keys left down here would stay down after the controller is
// gone. The character must still exist at this point.
COMAction::~COMAction() {
  if (chara != nullptr && chara->inputconvert != nullptr) {
    Inputconvert& pad = *chara->inputconvert;
    for (short* v : {&pad.xHold,     &pad.xPush,     &pad.xPull,     &pad.yHold,      &pad.yPush,      &pad.yPull,
                     &pad.backXHold, &pad.backXPush, &pad.backXPull, &pad.backYHold,  &pad.backYPush,  &pad.backYPull,
                     &pad.punchHold, &pad.punchPush, &pad.punchPull, &pad.kickHold,   &pad.kickPush,   &pad.kickPull,
                     &pad.startHold, &pad.startPush, &pad.startPull, &pad.selectHold, &pad.selectPush, &pad.selectPull})
      *v = 0;
    std::fill(pad.techniqueHold.begin(), pad.techniqueHold.end(), 0);
    std::fill(pad.techniquePush.begin(), pad.techniquePush.end(), 0);
    std::fill(pad.techniquePull.begin(), pad.techniquePull.end(), 0);
  }
  delete bubble;
}

// Duplicates are not filtered: a character added twice is weighed twice.
void COMAction::AddCandidate(Chara* other) {
  if (other != chara) candidates.push_back(other);
}

void COMAction::SetScroll(double scroll) { scrollX = scroll; }

void COMAction::Reset(Stage* newStage) {
  candidates.clear();
  target = nullptr;
  objectTarget = nullptr;
  stage = newStage;
  inReach = bandNear = bandMid = bandFar = inJumpReach = jumpAhead = false;
  tacticTimer = actionTimer = 0;
  runMode = tactic = 0;
  depthDetour = xDetour = 0;
  voiceCooldown = bubbleTimer = intent = intentTimer = jumpPlan = jumpHoldTimer = 0;
  sideStep = sideStepTimer = threatReaction = 0;
  retreatSide = 0;
  calledWeapon = wantedObject = 0;
  moodTimer = retargetTimer = 0;
  replanTimer = 0;
  mood = 0;
  active = rethink = jumpStarted = actionDone = hasWaypoint = false;
  // The pointer is cleared as well, or the destructor would delete the same bubble again.
  delete bubble;
  bubble = nullptr;
}

int COMAction::Draw(int n) {
  const std::int64_t r = plat::Rand();
  // With n = 5, r = 6553 gives 32765 / 32768 = 0 and r = 6554 gives 1. Each call overwrites the
  // previous draw.
  draw = static_cast<int>(r * n / 32768);
  return draw;
}

int COMAction::StyleValue(int column) const {
  // In mood 2, column 4 reads index 6, while column 3 stays at 3.
  const int index = column < 4 ? column : mood + column;
  if (index < 0 || static_cast<std::size_t>(index) >= style.size()) return 0;
  return style[static_cast<std::size_t>(index)];
}

void COMAction::Speak(int line) {
  if (chara == nullptr || chara->status == nullptr) return;
  Status& st = *chara->status;
  // Returning here leaves a bubble already on show untouched.
  if (line < 0 || lines == nullptr || static_cast<std::size_t>(line) >= lines->texts.size()) return;
  bubbleText = st.name + "「" + lines->texts[static_cast<std::size_t>(line)];
  delete bubble;
  bubble = new SpeakChara(font, bubbleText);
  bubbleTimer = 300;
  // The voice table may be shorter than the text table or have gaps; the bubble then appears
  // silently.
  if (static_cast<std::size_t>(line) < g_talkVoices.size() && g_talkVoices[static_cast<std::size_t>(line)] != nullptr)
    g_talkVoices[static_cast<std::size_t>(line)]->PlayAt(st.screenX + st.boxWidth, st.y, st.z, st.moveX, st.moveY,
                                                         st.moveZ, false);
}
