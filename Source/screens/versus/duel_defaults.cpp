// The values versus mode has on a fresh start.
#include "screens/versus/duel_defaults.h"

#include "screen/game_state.h"
#include "screen/screen_stage.h"

void ClearDuelImports(CScreenStage& s) {
  s.importCharaNumbers.clear();
  s.importCharaNames.clear();
  s.importCharaTechniques.clear();
  s.importPlayerNumbers.clear();
  s.importPlayerItems.clear();
  s.importPlayerEquipped.clear();
}

void ClearDuelSeries(CScreenStage& s, bool clocks) {
  s.duelMatchNum = s.duelRoundFamily = s.duelRoundNo = 0;
  s.duelScores.clear();
  if (!clocks) return;
  s.matchClockFrames = s.matchClockSeconds = s.totalClockFrames = s.totalClockSeconds = 0;
  s.matchClockMinutes = s.totalClockMinutes = 0;
}

void SetVersusDefaults(CScreenStage& s, VersusDefaults what) {
  // 1. The settings of a fresh start.
  s.playerNum = 1;
  s.panelX = s.slideX = 0;
  s.cameraX = 0.0;
  s.SetDefaultStorySettings();
  s.waterCurrentCount = 0;
  if (what.weaponLimit) g_weaponLimit = 6;
  g_versusMode = 0;
  s.enemyStatusOn = 0;
  s.cursor = 0;

  // 2. No match set up: no fighters, no countdown, even balances, no imports, no slots.
  if (what.versusState) {
    s.duelFighterNum = 0;
    s.duelCountdown = 0;
    s.duelStageIsDuel = 0;
    g_attackBalance = g_defenceBalance = g_hardnessBalance = 2;
    ClearDuelImports(s);
    s.duelTeamSizes.clear();
    s.duelCharaChoice.clear();
    s.duelWeaponChoice.clear();
    s.duelFighterPlayers.clear();
  }

  // 3. The series.
  if (what.series != DuelSeriesReset::Kept) ClearDuelSeries(s, what.series == DuelSeriesReset::CountersAndClocks);
}
