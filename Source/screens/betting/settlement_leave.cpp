// The match cleared away after its settlement, and the farewell that empties the betting
// records and gives the story back its stage, people, pictures and music.
#include <algorithm>
#include <cstddef>
#include <string>

#include "chara/back.h"
#include "chara/chara.h"
#include "com/com_action.h"
#include "engine/sound.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screens/betting/betting_house.h"
#include "screens/menu_frame.h"
#include "stage/stage.h"

namespace {

constexpr int kClosedLine = 133;

// The match's controllers, then its characters through the stage's own removal.
void freeMatchObjects(CScreenStage& s) {
  // The controllers go first, while the characters of the match still exist.
  for (COMAction* a : s.comActions) delete a;
  s.comActions.clear();
  // Taken from the end, so the indexes of the remaining characters don't shift. The loop relies on
  // RemovalErase shrinking charas; without that it would not end.
  while (!s.charas.empty()) {
    const std::size_t last = s.charas.size() - 1;
    if (s.charas[last] && s.charas[last]->status) s.RemovalUnlink(s.charas[last]->status, 'A');
    s.RemovalErase(last);
  }
}

// The handle is nulled after release, so a repeated call does nothing.
void deleteDC(HDC& dc) {
  if (dc) DeleteDC(dc);
  dc = nullptr;
}

void deleteBitmap(HBITMAP& bitmap) {
  if (bitmap) DeleteObject(reinterpret_cast<HGDIOBJ>(bitmap));
  bitmap = nullptr;
}

}  // namespace

// Clears away only the match: the ticket records and the saved story objects stay until
// LeaveBettingHouse.
void CScreenStage::CloseArenaMatch() {
  settleFromFirst = 0;
  freeMatchObjects(*this);
  delete stage;
  // Nulled because LeaveBettingHouse deletes stage and scenery again, which does nothing on null.
  stage = nullptr;
  delete scenery;
  scenery = nullptr;
  BettingHostessLine(*this, kClosedLine, false);
  animStep = 2;
  animTimer = 32;
}

void CScreenStage::LeaveBettingHouse() {
  screenMode = ScreenModePlay;
  hudPage = 0;
  hudPageX = 0;

  // The betting records of the visit.
  memberGestures.clear();
  memberGestureTimers.clear();
  listedFamilyTypes.clear();
  betEntrants.clear();
  betEntrantIsStoryChara.clear();
  winOdds.clear();
  betCandidateNum = 0;
  betTicketCodes.clear();
  betTicketAmounts.clear();
  betStageIndex = 0;
  betStageHasHoles = 0;
  pairOdds.clear();
  tipsterIndex = 0;
  tipsterKinds.clear();
  tipsterPicks.clear();
  g_arenaMatch = 0;
  duelDraw = 0;
  betTicketWins.clear();
  gamblers.clear();
  duelStageIsDuel = 0;
  duelWeaponChoice.clear();
  settleFromFirst = 0;
  // The figure is deleted only if it is found in sceneCharas, and it leaves the list first so that
  // no dangling pointer stays there.
  const auto figure = std::find(sceneCharas.begin(), sceneCharas.end(), bookmakerFigure);
  if (bookmakerFigure && figure != sceneCharas.end()) {
    sceneCharas.erase(figure);
    delete bookmakerFigure;
  }
  bookmakerFigure = nullptr;
  g_duelActive = 0;
  g_duelKind = 0;
  matchClockFrames = matchClockSeconds = 0;
  matchClockMinutes = 0;
  MenuDeleteWindows(messageWindows);

  // The story comes back.
  delete stage;
  // Ownership passes back: the match's stage is gone before the pointer is overwritten, and
  // savedStage is nulled so that only one pointer owns the story's stage. The characters,
  // controllers and scenery below follow the same pattern.
  stage = savedStage;
  savedStage = nullptr;
  // Must come before charas and comActions are refilled, or it would destroy the story's own
  // characters and controllers.
  freeMatchObjects(*this);
  charas = savedCharas;
  savedCharas.clear();
  comActions = savedComActions;
  savedComActions.clear();
  delete scenery;
  scenery = savedBack;
  savedBack = nullptr;
  // Each device context goes before its bitmap, because GDI can't delete a bitmap still selected
  // into one.
  deleteDC(stageBackDC);
  deleteDC(stageObjectDC);
  stageBackInfo = {};
  stageObjectInfo = {};
  deleteBitmap(stageBackBitmap);
  deleteBitmap(stageObjectBitmap);
  deleteDC(stageObjectMaskDC);
  deleteBitmap(stageObjectMaskBitmap);
  BettingMoveStagePictures(*this, false);

  // The stage's music again, or the family battle's while one goes on.
  if (music) music->Pause();
  delete music;
  // For stageNo 3 the pair is "Bgms/Stage3.wav" and "Bgms/Stage3.txt".
  pathBuffer = "Bgms/Stage" + std::to_string(stageNo) + ".wav";
  pathBuffer2 = "Bgms/Stage" + std::to_string(stageNo) + ".txt";
  // The stage's music is created even when the battle music plays instead, so music doesn't keep
  // pointing at the deleted sound.
  music = new Sound(pathBuffer.c_str(), pathBuffer2.c_str());
  if (familyBattle && battleMusic)
    battleMusic->Play(true);
  else
    music->Play(true);
}
