// The controller's life: construction, the per-tick feeding, reset and destruction.
// Its decisions come with the computer fighters themselves; until then a controller
// stands idle and leaves its character's pad alone.
#include "com/com_action.h"

#include <algorithm>

#include "chara/chara.h"
#include "engine/inputconvert.h"
#include "text/speak_chara.h"

COMAction::COMAction(Chara* chara, Stage* stage, StringChara* font, Speech* lines, const std::string& styleName,
                     const std::vector<short>& style)
    : chara(chara), styleName(styleName), style(style), stage(stage), font(font), lines(lines) {}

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
  delete bubble;
  bubble = nullptr;
}

void COMAction::Think() {}
void COMAction::ChooseWeapon() {}
void COMAction::AvoidHazards() {}
