// F1: the game in progress is thrown away and the title comes back. Everything a game
// built goes, each object once; the tables, the key placement, the versus settings, the
// totals, the fonts and sheets, the pads and the function-key latches stay.
#include "chara/back.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "engine/audio.h"
#include "engine/sound.h"
#include "platform/dsound.h"
#include "platform/files.h"
#include "screen/free_once.h"
#include "screen/screen_stage.h"
#include "screens/save/save_file.h"
#include "sphere/hold_sphere.h"
#include "stage/stage.h"
#include "story/family.h"
#include "story/party.h"

namespace {

void dropMusic(Sound*& track) {
  if (track) track->Pause();
  FreeOne(track);
}

// A take zone lets go of its holder when it goes: every hold is cut before any
// character is freed, so no zone writes into a holder already gone.
void cutHolds(const std::vector<Chara*>& list) {
  for (Chara* c : list)
    if (c && c->holdSphere) c->holdSphere->taker = nullptr;
}

}  // namespace

void CScreenStage::FreePlayObjects() { FreeGameObjects(false); }

// The ending keeps the scenery and what the betting house set aside.
void CScreenStage::FreeGameObjects(bool forEnding) {
  std::vector<COMAction*> noComActions;
  std::vector<Chara*> noCharas;
  std::vector<COMAction*>& asideComActions = forEnding ? noComActions : savedComActions;
  std::vector<Chara*>& asideCharas = forEnding ? noCharas : savedCharas;
  FreeOnce<Family>(families);
  // Controllers before their characters: a controller clears its fighter's pad.
  FreeOnce<COMAction>(comActions, asideComActions, partyComActions, outComActions);
  for (auto* list : {&charas, &asideCharas, &partyCharas, &outCharas, &sceneCharas}) cutHolds(*list);
  FreeOnce<Chara>(charas, asideCharas, partyCharas, outCharas, sceneCharas);
  FreeOnce<Party>(parties);
  if (!forEnding) {
    FreeOne(scenery);
    FreeOne(savedBack);
  }
  currentChara = nullptr;
  passerByChara = 0;
  // The stages kept across the reset name moving objects that are gone now.
  if (stage) stage->moveObjects.clear();
  if (savedStage) savedStage->moveObjects.clear();
}

void CScreenStage::ReturnToTitle() {
  if (functionKeyLatches[LatchFreeze]) return;

  // 1. and 2. The title, without the game's music.
  screenMode = ScreenModeTitle;
  blinkCount = subCursor = cursor = 0;
  dropMusic(music);
  dropMusic(battleMusic);

  // 3. to 7. Families, controllers, characters, parties, scene characters and scenery.
  FreePlayObjects();

  // 8. and 10. to 17.
  ResetStoryState();

  // 9. A saved game puts the title's cursor on its second entry.
  PointCursorAtSaves();

  // 18. to 22. Voices, speech, body sheets, the text font and the pictures of a game.
  ReleaseLoadedMedia();

  // 23. The listener back at the origin, standing still.
  g_listenerX = g_listenerY = g_listenerZ = 0.0;
  if (g_pListener) {
    g_pListener->SetPosition(0.0f, 0.0f, 0.0f, DS3D_IMMEDIATE);
    g_pListener->SetVelocity(0.0f, 0.0f, 0.0f, DS3D_IMMEDIATE);
  }
}

void CScreenStage::PointCursorAtSaves() {
  for (int slot = 0; slot < SaveSlotCount; ++slot) {
    pathBuffer = SaveSlotPath(slot);
    // Only a regular file counts: a pipe or folder in a slot's place is no saved game.
    if (plat::CanReadFile(pathBuffer)) cursor = 1;
  }
}

void CScreenStage::ResetStoryForEnding() {
  blinkCount = subCursor = cursor = 0;
  dropMusic(music);
  dropMusic(battleMusic);
  FreeGameObjects(true);
  ResetStoryValues(true);
  PointCursorAtSaves();
  ReleaseSpeechAndSheets();
}
