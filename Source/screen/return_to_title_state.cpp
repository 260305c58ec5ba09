// The values a game changes, back to those of a fresh start when F1 returns to the title
// (the weapon limit to 6, not the 8 of program start).
#include <algorithm>
#include <iterator>

#include "chara/status.h"
#include "screen/free_once.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screens/title.h"
#include "screens/versus/duel_defaults.h"

namespace {

template <class... Lists>
void clearAll(Lists&... lists) {
  (lists.clear(), ...);
}

}  // namespace

void CScreenStage::SetDefaultStorySettings() {
  waterCurrent = 2;
  waterInfluence = 1;
  g_difficulty = 3;
  stageNo = areaNo = 0;
  messageSpeed = 2;
  enemyAppearance = 4;
  henchmenTotal = 1;
  g_enemyHits = false;
}

void CScreenStage::ResetStoryState() { ResetStoryValues(false); }

// The ending runs the same reset on the cleared game, less the clear record, the main
// characters (its cast reads them) and the versus, betting and load state.
void CScreenStage::ResetStoryValues(bool forEnding) {
  // 8. Settings and story state, with the versus values of 13. to 17.: the fighters, imports,
  // slot choices, balances and series, which the ending keeps.
  SetVersusDefaults(*this, {true, !forEnding, forEnding ? DuelSeriesReset::Kept : DuelSeriesReset::CountersAndClocks});
  comNum = 0;
  std::fill(std::begin(wizardSteps), std::end(wizardSteps), 0);
  if (!forEnding) mainCharas = {0, 2, 4, 5};
  objectStartZ = 0.0;
  exitStage = exitArea = exitPoint = 0;
  sequenceCount = 0;
  stageStartStep = 0;
  pauseColumn = 0;
  pauseLine = 0;
  whiteOutCount = flickerCount = 0;
  hudPage = 0;
  hudPageX = 0;
  blinkCount = pageNo = pageCursor = subCursor = 0;

  // 10. and 11. Event and fight state; the play values of the last tick go too.
  animCount = 0;
  familyBattle = battleStarted = loseState = 0;
  familyProgress = loseCountdown = 0;
  choiceAnswer = 1;
  justOpened = 1;
  saveSlot = 0;
  gameLoaded = 0;
  warpLock = 0;
  clearAll(familyMapX, familyMapY, familyMapX2, familyMapY2, familyMapMove);
  namePos = nameChara = 0;
  membersRevived = 0;
  enemyCount = 0;
  enemyPresence = fightOver = false;

  // 12. Scenario state.
  clearAll(eventFlags, processDone, timedProcesses);
  eventProcess = eventTalkNo = processTimer = 0;
  gamblingSwitch = homeSwitch = storyCleared = endingDelay = 0;
  endingCount = 0;
  g_medicineTimer = 0;
  repeatX = repeatY = 0;
  if (forEnding) {
    clearAll(extraMapX, extraMapY, figureTurned, memberGestures, slotFigureX);
    return;
  }
  endingHard = 0;
  g_lowestDifficulty = 6;
  g_soloPlay = 1;
  g_limitRelease = 0;

  // 13. Versus state: no match is on.
  duelStageCursor = 0;
  FreeOne(importGearStatus);
  g_duelActive = 0;
  g_duelKind = DuelKindBattle;

  // 14. Play settings.
  g_techniqueLearnTimer = 0;
  g_techniqueAcquisition = true;

  // 15. Lists of the screens, the save slots and the load buffers.
  clearAll(amountDigits, extraMapX, extraMapY, extraMapState);
  ClearLoadBuffers();

  // 16. The betting house.
  clearAll(betEntrants, winOdds, betTicketCodes, betTicketAmounts, pairOdds);
  betCandidateNum = betStageIndex = 0;
  betStageHasHoles = 0;
  tipsterNum = 4;
  tipsterIndex = tipsterExtra = 0;
  g_arenaMatch = 0;
  duelDraw = 0;

  // 17. Working members of the other screens.
  keyConfigAssigning = 0;
  clearAll(wizardPicks, memberGestures, figureTurned, slotFigureX, slotChoices, carryChoices, entryCarryTypes,
           selectRepeatCount);
  clearAll(fieldedMembers, talkStates, firstLinePos, choiceLinePos, secondLinePos, yesLinePos, noLinePos,
           victoryLinePos, membersPresent, familyMapFacesRight);
  loseTalkDone = choiceActive = 0;
  hostChara = 0;
  clearAll(gamblers, betPlaced, betChips, guessOdd, betSpot);
  nameNextChara = nameFigureX = nameFigureCount = 0;
  nameFigurePose = 0;
  clearAll(targetChoices, styleChoices, speedChoices, weaponChoices, reviveList);
  duelCharaRoulette = 0;
  clearAll(duelMainCharas, duelMainCharaOn, duelFamilies, duelFamilyOn, importCharaOn);
  clearAll(betEntrantIsStoryChara, tipsterKinds, tipsterPicks, betTicketWins);
}
