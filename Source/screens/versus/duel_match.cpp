// The building of a versus match and the hand-over to play: the stage of the list entry,
// its fighters and world, the camera, the round family of a series and the countdown.
#include <cstddef>
#include <numeric>

#include "chara/chara.h"
#include "chara/status.h"
#include "platform/random.h"
#include "play/camera.h"
#include "play/stage_start_shared.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screens/betting/match_card.h"
#include "screens/menu_frame.h"
#include "screens/versus/duel_setup.h"
#include "screens/versus/duel_start.h"
#include "stage/stage.h"

void DuelStandFighters(CScreenStage& s) {
  for (Chara* c : s.charas) {
    if (c->status->charaType != CharaTypeHuman) continue;
    c->EnterStage(s.stage->mapWidth, s.stage->mapDepth);
    c->status->outsideLeft = s.stage->outsideLeft;
    s.stage->PlaceAtDuelStandPoint(c->status);
  }
  if (s.charas.empty()) return;
  double sum = 0;
  for (const Chara* c : s.charas) sum += c->status->x;
  s.cameraX = CentredScroll(sum / static_cast<double>(s.charas.size()), s.stageBackInfo.bmWidth);
}

void DuelHandToPlay(CScreenStage& s, bool clearHelp) {
  s.screenMode = ScreenModePlay;
  s.namingList.clear();
  s.blinkCount = 0;
  s.warpLock = 1;
  s.duelNextPlace = static_cast<unsigned char>(s.duelFighterNum);
  s.duelCountdown = MatchStartCountdown;
  if (clearHelp) s.ClearMessageWindows();
  s.StartDuelMusic();
}

bool CScreenStage::BuildDuelMatch() {
  // The stage: a random one for "らんだむ", else the entry's.
  const int entry = duelStageCursor;
  const int stages = static_cast<int>(countryNames.size());
  const int index = entry == 0 ? plat::RandBelow(stages) : entry - 1;
  const int areas = std::accumulate(areaCounts.begin(), areaCounts.end(), 0);
  if (index < areas) {
    duelStageIsDuel = 0;
    ArenaStoryArea(areaCounts, index, stageNo, areaNo);
  } else {
    duelStageIsDuel = 1;
    stageNo = index - areas;
  }
  auto* made = new Stage(stageNo, areaNo, duelStageIsDuel != 0, false);
  // A stage that cannot be read holds no match: the page stays where it was.
  if (made->loadError != 0) {
    delete made;
    return false;
  }
  duelStageCursor = index;
  // The screens that lead here free their stage; one left over goes now.
  delete stage;
  stage = made;

  // The fighters come with the gauges of the stage's field type, enter it and stand at
  // the duel stand point of their slot.
  BuildDuelFighters();
  LoadStagePictures();
  DuelStandFighters(*this);
  PlaceStageWeapons();
  BuildStageScenery();
  for (Chara* c : charas)
    if (c->status->charaType == CharaTypeHuman) c->status->screenX = 304.0;
  if (g_duelKind == DuelKindContinuous) PickDuelRoundFamily();

  // Play takes over on the next frame with the countdown running; the page's help goes.
  DuelHandToPlay(*this, true);
  PlaceStageListener(*this);
  return true;
}
