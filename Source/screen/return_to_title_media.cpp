// What a game loaded as it went, let go on the return to the title: the voice lines read
// on demand, the speech on screen, the body sheets, the text font and the pictures of the
// stage, map, ending and edit screens.
#include <algorithm>
#include <cstddef>

#include "engine/sound_globals.h"
#include "screen/free_once.h"
#include "screen/screen_stage.h"
#include "text/chara_graphic.h"
#include "text/speak_chara.h"

namespace {

// Construction loads the voices before `from`; the others came with the lines that used
// them. The list keeps its length.
void releaseVoicesFrom(std::vector<EffectSound*>& voices, std::size_t from) {
  for (std::size_t i = from; i < voices.size(); ++i) ReplaceVoiceSound(voices[i], nullptr);
}

void freePicture(HDC& dc, HBITMAP& bitmap) {
  if (dc) DeleteDC(dc);
  if (bitmap) DeleteObject(reinterpret_cast<HGDIOBJ>(bitmap));
  dc = nullptr;
  bitmap = nullptr;
}

}  // namespace

// Speech: the slots keep their length, the windows and talk lines go; then the body sheets.
void CScreenStage::ReleaseSpeechAndSheets() {
  std::vector<SpeakChara*> slots(speechSlots);
  FreeOnce<SpeakChara>(slots, messageWindows, talkLines);
  std::fill(speechSlots.begin(), speechSlots.end(), nullptr);
  FreeOnce<BodyGraphic>(bodyGraphicsA, bodyGraphicsC, bodyGraphics, bodyGraphicsB);
}

void CScreenStage::ReleaseLoadedMedia() {
  // 18. Voices loaded on demand.
  releaseVoicesFrom(g_qelvornteiVoices, 2);
  FreeFamilyVoices();
  releaseVoicesFrom(g_talkVoices, 36);
  releaseVoicesFrom(g_eventVoices, 0);

  // 19. and 20.
  ReleaseSpeechAndSheets();

  // 21. The GDI text font, made again.
  if (font) DeleteObject(reinterpret_cast<HGDIOBJ>(font));
  font = CreateFontA(0, 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                     PROOF_QUALITY, FIXED_PITCH | FF_MODERN, nullptr);
  if (backBufferDC) {
    SelectObject(backBufferDC, reinterpret_cast<HGDIOBJ>(font));
    SetBkMode(backBufferDC, TRANSPARENT);
  }

  // 22. Pictures loaded on demand, with their size records.
  freePicture(stageBackDC, stageBackBitmap);
  freePicture(stageObjectDC, stageObjectBitmap);
  freePicture(stageObjectMaskDC, stageObjectMaskBitmap);
  freePicture(mapWorkDC, mapWorkBitmap);
  freePicture(endingSceneDC, endingSceneBitmap);
  freePicture(editWorkDC, editWorkBitmap);
  freePicture(savedStageBackDC, savedStageBackBitmap);
  freePicture(savedStageObjectDC, savedStageObjectBitmap);
  freePicture(savedStageObjectMaskDC, savedStageObjectMaskBitmap);
  freePicture(loadDC, loadBitmap);
  for (BITMAP* info : {&stageBackInfo, &stageObjectInfo, &endingSceneInfo, &mapWorkInfo, &editWorkInfo,
                       &savedStageBackInfo, &savedStageObjectInfo, &loadInfo})
    *info = BITMAP{};
}
