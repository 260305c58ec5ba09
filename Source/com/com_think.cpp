// The order of one think: set-up, moods, tactics, hits by others, the target, then
// either the fight (bands, tactic, action, movement, timers, the action itself, threats)
// or the quiet branch (following, waiting, leaving), the final pad and the end.
#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"

namespace {

bool fights(const Status& self, const Chara* target) {
  if (target == nullptr || target->status == nullptr) return false;
  const Status& t = *target->status;
  if (t.hitType == HitDefeated || t.hitType == HitDefeatedWait) return false;
  if (t.neutral || self.neutral) return false;
  if (self.hitType == HitDefeated || self.hitType == HitDefeatedWait || self.hitType == HitVanish) return false;
  return !self.suspended;
}

}  // namespace

void COMAction::Think() {
  if (chara == nullptr || chara->status == nullptr || chara->inputconvert == nullptr) return;
  ThinkSetup();
  UpdateMood();
  if (tacticTimer == 0) DecideObey();
  ReactToHitBy();
  ChooseTarget();
  if (fights(*chara->status, target)) {
    MeasureBands();
    ChooseTactic();
    ChooseAction();
    MoveByTactic();
    CountTimers();
    RunMoodTimer();
    const int id = actionId < 0 ? -actionId : actionId;
    if (id < 100)
      RunBasicAction();
    else
      RunTechnique();
    ReactToThreats();
  } else {
    NoFight();
  }
  FinalAdjust();
  EndOfThink();
}

// Stage stubs until their owners fill them in.
void COMAction::ThinkSetup() {}
void COMAction::UpdateMood() {}
void COMAction::DecideObey() {}
void COMAction::ReactToHitBy() {}
void COMAction::RunMoodTimer() {}
void COMAction::EndOfThink() {}
