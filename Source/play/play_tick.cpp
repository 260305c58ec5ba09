// One tick of play in a stage: the steps in their fixed order. A step that changes the
// screen mode does not end the tick; every later step still runs.
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "stage/stage.h"

void CScreenStage::RunPlay() {
  RemoveDeadCharacters();
  if (g_duelActive) HandleDuelEdgeObjects();
  if (!g_duelActive) RunScenarioProcesses();
  RunFamilyEncounters();
  RefillContinuousRound();
  if (!enemyPresence && stage && stage->passersBy && !familyBattle && !g_duelActive && !storyCleared)
    SpawnPassersBy();
  if (familyBattle && !g_duelActive) EndFamilyBattle();
  EraseFinishedFamilies();
  if (processTimer == 0 && !g_duelActive) RunTimedProcesses();
  UpdateLooseObjects();
  RunComputerFighters();
  DeleteFrameSpheres();
  ApplyTerrain();
  RunActionsAndHits();
  MoveCharacters();
  UpdateMatchState();
  if (fightOver || duelDraw) DecideFightEnd();
  CheckFallZones();
  PostUpdateCharacters();
  CheckAreaExit();
  UpdateCamera();
  TickPlayTimers();
}

void CScreenStage::RemoveDeadCharacters() {}
void CScreenStage::HandleDuelEdgeObjects() {}
void CScreenStage::RunComputerFighters() {}
void CScreenStage::DeleteFrameSpheres() {}
void CScreenStage::ApplyTerrain() {}
void CScreenStage::RunActionsAndHits() {}
void CScreenStage::MoveCharacters() {}
void CScreenStage::TickPlayTimers() {}
