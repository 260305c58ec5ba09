// The start values of the game state that no table fills.
#include "engine/inputconvert.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screens/text_convert.h"
#include "screens/versus/duel_defaults.h"

void CScreenStage::SetStartupDefaults() {
  // 1. Scalars and globals.
  screenMode = ScreenModeTitle;
  justOpened = 1;
  step = 0;
  firstFrame = 0;
  comNum = 0;
  hostChara = 0;
  objectStartZ = 0.0;
  for (double& v : objectStartX) v = 0.0;
  for (double& v : objectStartY) v = 0.0;
  exitChara = exitStage = exitArea = exitPoint = 0;
  facilityId = facilityParam = 0;
  warpLock = 0;
  g_techniqueAcquisition = true;
  g_lowestDifficulty = 6;
  g_soloPlay = 1;
  g_limitRelease = 0;
  g_medicineTimer = 0;
  g_duelActive = 0;
  g_duelKind = 0;
  g_arenaMatch = 0;
  g_routePlannedThisFrame = false;
  g_statusTendency = 0;

  processTimer = eventTalkNo = eventProcess = 0;
  familyBattle = battleStarted = 0;
  familyProgress = 0;
  choiceActive = 0;
  loseState = loseTalkDone = 0;
  loseCountdown = 0;
  gamblingSwitch = homeSwitch = storyCleared = tipsterExtra = 0;
  gameLoaded = 0;

  sequenceCount = 0;
  stageStartStep = 0;
  endingDelay = 0;
  endingCount = 0;
  endingHard = 0;
  endingPrevBest = 0;

  pauseColumn = 0;
  pauseLine = 0;
  blinkCount = 0;
  pageNo = pageCursor = subCursor = animCount = 0;
  for (unsigned char& s : wizardSteps) s = 0;
  keyConfigAssigning = 0;
  animStep = animTimer = 0;
  hudPage = 0;
  hudPageX = 0;
  operatingPlayer = 0;
  talkShown = 0;
  repeatX = repeatY = 0;
  namePos = nameChara = nameNextChara = nameFigureX = nameFigureCount = 0;
  nameFigurePose = 0;
  saveSlot = 0;

  betCandidateNum = betStageIndex = 0;
  betStageHasHoles = 0;
  tipsterNum = 4;
  tipsterIndex = 0;
  duelDraw = 0;

  duelStageCursor = 0;
  importGearStatus = nullptr;
  duelCharaRoulette = 0;
  // The settings and the versus values of a fresh start; the weapon limit keeps its 8.
  SetVersusDefaults(*this, {false, true, DuelSeriesReset::CountersAndClocks});

  whiteOutCount = flickerCount = 0;

  // 2. The host's colours.
  hostClothesColor.assign(3, 0);
  hostSkinColor.assign(3, 0);
  hostLineColor.assign(3, 0);
  hostEyeColor.assign(3, 0);

  // 3. The text conversion object.
  if (!textConvert) textConvert = new TextConvert();

  // 4. The 40 cards: each value 1 to 10 four times.
  cardPack.clear();
  for (int v = 1; v <= 10; ++v) cardPack.insert(cardPack.end(), 4, v);

  // 5. Eight pad records.
  for (int i = 0; i < PlayerSlotCount; ++i) inputs.push_back(new Inputconvert());

  // 6.
  for (unsigned char& latch : functionKeyLatches) latch = 0;
  music = nullptr;
  battleMusic = nullptr;

  // 7. The default main characters of players 1 to 4.
  mainCharas = {0, 2, 4, 5};
}
