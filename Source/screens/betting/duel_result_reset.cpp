// The versus reset: versus mode as a fresh start leaves it, with or without the counters
// of a series.
#include "play/stage_world.h"
#include "screen/free_once.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "text/chara_graphic.h"

void CScreenStage::ResetVersus(bool clearCounters) {
  // 1. The body sheets.
  FreeOnce<BodyGraphic>(bodyGraphicsA);

  // 2. The settings of a fresh start.
  duelFighterNum = 0;
  playerNum = 1;
  panelX = slideX = 0;
  cameraX = 0.0;
  waterCurrent = 2;
  waterCurrentCount = 0;
  waterInfluence = 1;
  g_difficulty = 3;
  stageNo = areaNo = 0;
  messageSpeed = 2;
  g_weaponLimit = 6;
  enemyAppearance = 4;
  henchmenTotal = 1;
  g_versusMode = 0;
  g_enemyHits = false;
  enemyStatusOn = 0;
  cursor = 0;
  duelCountdown = 0;
  duelStageIsDuel = 0;
  g_attackBalance = g_defenceBalance = g_hardnessBalance = 2;

  // 3. The imported characters, the teams and every slot's choices.
  importCharaNumbers.clear();
  importCharaNames.clear();
  importCharaTechniques.clear();
  importPlayerNumbers.clear();
  importPlayerItems.clear();
  importPlayerEquipped.clear();
  duelTeamSizes.clear();
  duelCharaChoice.clear();
  duelWeaponChoice.clear();
  duelFighterPlayers.clear();

  // 4. The stage pictures.
  FreeStagePictures(*this);

  // 5. A series' counters, at its end only.
  if (!clearCounters) return;
  duelMatchNum = 0;
  duelRoundFamily = 0;
  duelScores.clear();
  duelRoundNo = 0;
}
