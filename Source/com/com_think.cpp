// The order of one think: set-up, moods, tactics, hits by others, the target, then
// either the fight (bands, tactic, action, movement, timers, the action itself, threats)
// or the quiet branch (following, waiting, leaving), the final pad and the end.
#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "engine/inputconvert.h"
#include "screen/game_state.h"
#include "screen/tables_codes.h"

namespace {

constexpr int kMoodFrames = 2700;
constexpr int kCounterDrop = 14;
// A jump rises at most this many frames; a fighter without gravity would rise forever.
constexpr int kJumpStepCap = 600;
constexpr double kJumpFactors[3] = {1.0, 1.2, 1.44};

// Whether each personality follows the tactics in the normal, angry and pressed mood.
constexpr bool kObeys[8][3] = {
    {false, false, false}, {false, false, true}, {true, false, false}, {false, true, false},
    {true, true, false},   {false, true, true},  {true, false, true},  {true, true, true},
};

bool fights(const Status& self, const Chara* target) {
  if (target == nullptr || target->status == nullptr) return false;
  const Status& t = *target->status;
  if (t.hitType == HitDefeated || t.hitType == HitDefeatedWait) return false;
  if (t.neutral || self.neutral) return false;
  if (self.hitType == HitDefeated || self.hitType == HitDefeatedWait || self.hitType == HitVanish) return false;
  return !self.suspended;
}

void enterMood(COMAction& com, int mood) {
  com.mood = static_cast<unsigned char>(mood);
  com.moodTimer = kMoodFrames;
  com.intentTimer = 0;
  com.retargetTimer = 0;
}

void setJumpButtons(Inputconvert& pad, short punchPush, short punchHold, short kickPush, short kickHold) {
  pad.punchPush = punchPush;
  pad.punchHold = punchHold;
  pad.kickPush = kickPush;
  pad.kickHold = kickHold;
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

void COMAction::ThinkSetup() {
  Status& st = *chara->status;
  // Whatever this think does not press stays released.
  static const Inputconvert released;
  *chara->inputconvert = released;

  const double walk = st.speed / 60.0 + 1.75;
  for (int k = 0; k < 3; ++k) {
    double v = (st.spring / 60.0 + 8) * kJumpFactors[k];
    jumpRise[k] = 0;
    jumpReach[k] = 0;
    for (int step = 0; v > 0 && step < kJumpStepCap; ++step) {
      jumpRise[k] += v;
      jumpReach[k] += k == 0 ? walk : 2 * walk;
      v -= st.gravity;
    }
  }

  blockedAhead = blockedDepth = hazardStop = false;
  if (st.z == st.topographyZ + st.floatZ) probeJumped = false;
  if (voiceCooldown >= 1) --voiceCooldown;
  if (bubbleTimer >= 1) --bubbleTimer;
  if (backOff > 0)
    --backOff;
  else if (backOff < 0)
    ++backOff;
}

void COMAction::UpdateMood() {
  Status& st = *chara->status;
  if (st.pressCount >= 10 - 2 * StyleValue(ComStylePressLimit)) {
    enterMood(*this, ComMoodPressed);
    st.pressCount -= kCounterDrop;
  }
  if (st.angryCount >= 9 - 2 * StyleValue(ComStyleAngerLimit)) {
    enterMood(*this, ComMoodAngry);
    st.angryCount -= kCounterDrop;
  }
  if (st.angerTrigger) {
    enterMood(*this, ComMoodAngry);
    st.angerTrigger = false;
  }
}

void COMAction::DecideObey() {
  const int personality = StyleValue(ComStylePersonality);
  const int block = mood == ComMoodAngry ? 1 : mood == ComMoodPressed ? 2 : 0;
  if (personality >= 0 && personality < 8) obeyTactics = kObeys[personality][block];
  if (obeyTactics) return;
  if (!g_duelActive) {
    obeyTactics = Draw(5) == 0;
    return;
  }
  switch (StyleValue(ComStyleDuelObey)) {
    case 0: obeyTactics = Draw(3) == 0; break;
    case 1: obeyTactics = Draw(3) >= 1; break;
    case 2: obeyTactics = Draw(5) >= 1; break;
    default: break;
  }
}

void COMAction::ReactToHitBy() {
  Status& st = *chara->status;
  if (st.hitBy == nullptr || target == nullptr || st.hitBy == target->status) {
    st.hitBy = nullptr;
    return;
  }
  Speak(28 + Draw(4));
  // A quick-tempered style may let the blow go; otherwise it looks for a new target now.
  const int rate = StyleValue(ComStyleRetargetRate);
  const int forget = StyleValue(ComStyleTargetPolicy) == 5 ? Draw(2 * rate + 1) : Draw(4 * rate + 3);
  if (forget >= 1 && retargetTimer != 0) st.hitBy = nullptr;
}

void COMAction::RunMoodTimer() {
  --moodTimer;
  if (moodTimer < 1) {
    moodTimer = 0;
    mood = ComMoodNormal;
  }
}

void COMAction::EndOfThink() {
  const Status& st = *chara->status;
  Inputconvert& pad = *chara->inputconvert;
  // Keep the buttons of a committed technique as it needs them, whatever this think chose.
  const int at = st.attackType;
  if ((at == 114 && actionId != 114 && actionId != -114) || (at == -114 && actionId != -114) ||
      (at == 117 && actionId != 117))
    setJumpButtons(pad, 1, 1, 1, 1);
  else if (at == 123)
    setJumpButtons(pad, 0, 0, 0, 0);
  else if (at == 124 && actionId != 124)
    setJumpButtons(pad, 1, 0, 0, 0);
  if (hazardStop) setJumpButtons(pad, 0, 0, 0, 0);

  if (st.hitType == HitDown || st.hitType == HitCarried) {
    if (st.named && st.downCount >= 2) {
      pad.punchPush = 1;  // a story fighter taps to get up sooner
    } else {
      pad.punchPush = 0;
      pad.kickPush = 0;
    }
  }
  // The count passes 32 once per defeat, so the line is said once.
  if (st.hitType == HitDefeated && st.count == 32 && !st.named) Speak(4 + Draw(4));
}
