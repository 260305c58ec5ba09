// The change of stage: where the party goes when it leaves an area, the music it hears
// there, the new Stage, and the fight state of the old area cleared.
#include <cstdio>

#include "chara/chara.h"
#include "chara/status.h"
#include "engine/sound.h"
#include "platform/random.h"
#include "play/scenario.h"
#include "play/stage_start_facility.h"
#include "play/stage_start_shared.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screen/tables_codes.h"
#include "stage/stage.h"
#include "text/speak_chara.h"

// Carries the party from the area it leaves to its destination. BeginStageChange copies the
// destination from the status of the leaving character, picks the music and the next step, frees
// the old speech and then swaps the Stage. The choice of music reads loseState and familyBattle,
// so ClearAreaFight, which zeroes both, has to run last. ChooseAreaVariant settles the layout just
// before the new Stage is built.
void ReplaceStageMusic(CScreenStage& s, Sound*& slot, const char* kind, int number) {
  delete slot;
  slot = nullptr;
  char wave[64];
  char loop[64];
  std::snprintf(wave, sizeof wave, "Bgms/%s%d.wav", kind, number);
  std::snprintf(loop, sizeof loop, "Bgms/%s%d.txt", kind, number);
  s.pathBuffer = wave;
  s.pathBuffer2 = loop;
  // The paths come from the screen's own strings, which outlive this call, not from the local
  // arrays.
  slot = new Sound(s.pathBuffer.c_str(), s.pathBuffer2.c_str());
}

int FirstRunnableProcess(CScreenStage& s, int kind) {
  const int n = static_cast<int>(s.processKinds.size());
  // The lowest index wins. Kind is tested first, so Runnable, which may grow the flag list, is
  // asked only about processes of this kind.
  for (int i = 0; i < n; ++i)
    if (Scenario::Kind(s, i) == kind && Scenario::Runnable(s, i)) return i;
  return -1;
}

bool ChooseAreaVariant(CScreenStage& s, int stage, int area) {
  bool variant = false;
  for (std::size_t k = 0; k < s.extraMapX.size() && k < s.extraMapY.size() && k < s.extraMapState.size(); ++k) {
    if (s.extraMapX[k] != stage || s.extraMapY[k] != area) continue;
    if (s.extraMapState[k] == 0) variant = true;
    if (s.extraMapState[k] == 2) {
      // Each matching entry of state 2 tosses again and one 0 is enough, so two such entries give
      // the changed layout three times in four.
      s.randomIndex = plat::RandBelow(2);
      if (s.randomIndex == 0) variant = true;
    }
  }
  return variant;
}

// Not everything goes to zero: choiceAnswer and warpLock start a new area at 1.
void ClearAreaFight(CScreenStage& s) {
  s.familyBattle = 0;
  s.familyProgress = 0;
  s.battleStarted = 0;
  s.loseState = 0;
  s.loseCountdown = 0;
  s.fieldedMembers.clear();
  s.talkStates.clear();
  s.firstLinePos.clear();
  s.choiceLinePos.clear();
  s.secondLinePos.clear();
  s.yesLinePos.clear();
  s.noLinePos.clear();
  s.victoryLinePos.clear();
  s.choiceAnswer = 1;
  s.loseTalkDone = 0;
  s.panelX = 0;
  s.warpLock = 1;
  s.membersPresent.clear();
  s.membersRevived = 0;
}

namespace {

void TakeDestination(CScreenStage& s) {
  const bool known = s.exitChara >= 0 && static_cast<std::size_t>(s.exitChara) < s.charas.size();
  if (!known) {
    // Nobody to follow: the start of the story, not the home base.
    s.exitStage = s.exitArea = s.exitPoint = 0;
    // A facility of -1 sends the caller down the stage branch instead of into EnterFacility.
    s.facilityId = s.facilityParam = -1;
    return;
  }
  const Status& st = *s.charas[static_cast<std::size_t>(s.exitChara)]->status;
  s.exitStage = st.exitStage;
  s.exitArea = st.exitArea;
  s.exitPoint = st.exitPoint;
  s.facilityId = st.exitFacility;
  s.facilityParam = st.exitFacilityParam;
}

void DropBattleMusic(CScreenStage& s) {
  delete s.battleMusic;
  s.battleMusic = nullptr;
}

}  // namespace

void CScreenStage::BeginStageChange(int player) {
  for (std::size_t i = 0; i < charas.size(); ++i)
    if (charas[i]->status->playerNumber == player) exitChara = static_cast<int>(i);
  // Only paused, because a move within the same stage without a family battle keeps this very
  // track.
  if (music) music->Pause();
  TakeDestination(*this);

  // A lost fight is tested first, so it overrides even a facility destination.
  if (loseState) {
    ReplaceStageMusic(*this, music, "Stage", exitStage);
    DropBattleMusic(*this);
    stageStartStep = 2;
  } else if (facilityId < 0) {
    // Another stage (no stage at all counts as another) brings its card.
    if (!stage || exitStage != stage->stageNo) {
      ReplaceStageMusic(*this, music, "Stage", exitStage);
      DropBattleMusic(*this);
      stageStartStep = 1;
    } else {
      if (familyBattle) {
        ReplaceStageMusic(*this, music, "Stage", exitStage);
        DropBattleMusic(*this);
      }
      stageStartStep = 2;
    }
  } else {
    EnterFacility(*this);
  }

  for (SpeakChara*& slot : speechSlots) {
    delete slot;
    slot = nullptr;
  }
  for (SpeakChara* w : messageWindows) delete w;
  messageWindows.clear();

  if (exitStage < 0) return;
  // The old Stage has to live until here: its number is compared above, and EnterFacility sets the
  // party down through it.
  delete stage;
  stage = nullptr;
  const bool variant = ChooseAreaVariant(*this, exitStage, exitArea);
  stage = new Stage(exitStage, exitArea, false, variant);
  ClearAreaFight(*this);
}
