// One tick of play in a stage: the steps in their fixed order, and the steps that get the
// characters ready for the passes: the computer fighters' think, the countdowns, the boxes of
// characters out of play, and the floors and stage scripts. A step that changes the screen
// mode does not end the tick; every later step still runs.
#include <cstddef>
#include <cstdint>

#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "sphere/guard_sphere.h"
#include "sphere/hit_sphere.h"
#include "stage/stage.h"

namespace {

// The water current's cycle length for the settings 0 to 4; other settings never wrap it.
constexpr int kCurrentPeriods[5] = {66, 30, 24, 18, 12};
constexpr int kRegenPeriod = 960;

bool thinks(const COMAction* a) { return a->active && a->chara && !a->chara->status->defeated; }

// Boxes are taken from the back of each list, so a box's destructor never sees a gap.
void dropAttackBoxes(Chara* c) {
  while (!c->guardSpheres.empty()) {
    delete c->guardSpheres.back();
    c->guardSpheres.pop_back();
  }
  while (!c->hitSpheres.empty()) {
    delete c->hitSpheres.back();
    c->hitSpheres.pop_back();
  }
}

}  // namespace

void CScreenStage::RunPlay() {
  RemoveDeadCharacters();
  if (g_duelActive) HandleDuelEdgeObjects();
  if (!g_duelActive) RunScenarioProcesses();
  RunFamilyEncounters();
  RefillContinuousRound();
  if (!enemyPresence && stage && stage->passersBy && !familyBattle && !g_duelActive && !storyCleared) SpawnPassersBy();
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

void CScreenStage::RunComputerFighters() {
  // 1-2. Every working controller sees the whole stage afresh and where the screen stands.
  PlayTickMarkAt(TickThinkBegin);
  for (std::size_t k = 0; k < comActions.size(); ++k)
    if (thinks(comActions[k])) comActions[k]->candidates.clear();
  for (std::size_t k = 0; k < comActions.size(); ++k) {
    COMAction* a = comActions[k];
    if (!thinks(a)) continue;
    for (std::size_t i = 0; i < charas.size(); ++i) a->AddCandidate(charas[i]);
    a->SetScroll(cameraX);
  }
  // 3-4. Those still in the fight think (not those leaving it or standing by out of it); a
  // controller made during this tick waits for the next.
  for (std::size_t k = 0; k < comActions.size(); ++k) {
    const Status& st = *comActions[k]->chara->status;
    if (thinks(comActions[k]) && !st.suspended && !st.invulnerable) comActions[k]->Think();
  }
  PlayTickMarkAt(TickThinkEnd);
  for (std::size_t k = 0; k < comActions.size(); ++k) comActions[k]->active = true;
  // 5. No regeneration comes due while no enemy is about, outside duels.
  if (!enemyPresence && !g_duelActive)
    for (std::size_t i = 0; i < charas.size(); ++i)
      if (charas[i]->status->skillMagic) charas[i]->status->regenTimer = kRegenPeriod;
  // 6.
  for (std::size_t i = 0; i < charas.size(); ++i) charas[i]->CountDown();
}

void CScreenStage::DeleteFrameSpheres() {
  ++waterCurrentCount;
  if (waterCurrent >= 0 && waterCurrent <= 4 && waterCurrentCount >= kCurrentPeriods[waterCurrent])
    waterCurrentCount = 0;
  if (loseCountdown >= 1) --loseCountdown;
  for (std::size_t i = 0; i < charas.size(); ++i) {
    const Status& s = *charas[i]->status;
    if (s.defeated || s.fellOut || s.suspended) dropAttackBoxes(charas[i]);
  }
}

void CScreenStage::ApplyTerrain() {
  if (!stage) return;
  for (std::size_t i = 0; i < charas.size(); ++i) {
    Status* s = charas[i]->status;
    if (s->scenery == 0 && !s->defeated) stage->ApplyFloorHazards(s);
    s->outsideLeft = stage->outsideLeft;
  }
  // The MOVE rows name the moving objects by their place in this list.
  stage->moveObjects.clear();
  for (std::size_t i = 0; i < charas.size(); ++i)
    if (charas[i]->status->backKind >= 0) stage->AddMoveObject(charas[i]->status);
  stage->RunMoveScripts();
  if (stage->moveGraphicSrcX.empty()) return;
  // Each moving object shows the MOVEGRAPHIC row it names; a negative row shows nothing, and
  // a row the stage lacks leaves the picture as it is.
  const std::size_t rows = stage->moveGraphicSrcX.size();
  for (std::size_t i = 0; i < charas.size(); ++i) {
    Chara* c = charas[i];
    if (c->status->backKind < 0) continue;
    const int r = c->status->backKindParam;
    if (r >= 0 && static_cast<std::size_t>(r) >= rows) continue;
    const bool none = r < 0;
    const auto row = static_cast<std::size_t>(none ? 0 : r);
    c->bodySourceX = none ? 0 : stage->moveGraphicSrcX[row];
    c->bodySourceY = none ? 0 : stage->moveGraphicSrcY[row];
    c->bodyWidth = none ? 0 : stage->moveGraphicWidth[row];
    c->bodyHeight = none ? 0 : stage->moveGraphicHeight[row];
    c->bodyOffsetX = none ? 0 : static_cast<int>(stage->moveGraphicOffsetX[row]);
    c->bodyOffsetY = none ? 0 : static_cast<int>(stage->moveGraphicOffsetY[row]);
    c->bodyOffsetZ = none ? 0 : static_cast<int>(stage->moveGraphicOffsetZ[row]);
  }
}
