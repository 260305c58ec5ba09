// The pieces the companion and carried-object selections share.
#include "screens/party/selection_frame.h"

#include <cstddef>

#include "chara/chara.h"
#include "chara/status.h"
#include "platform/mask_blit.h"
#include "screen/screen_stage.h"
#include "screens/facility/home_states.h"
#include "screens/menu_frame.h"

// Gives both selection screens their common opening, exit and drawing steps, all acting on the
// shared screen state. A finished selection calls SelectionReturnHome and then SelectionResetHome;
// the face and body drawing both pass through SelectionBlitMasked.
int SelectionSlotCount(const CScreenStage& s) { return s.playerNum + s.comNum; }

void SelectionOpenLine(CScreenStage& s, const char* line) {
  MenuDeleteWindows(s.talkLines);
  MenuShowMessage(s, line, "");
}

void SelectionReturnHome(CScreenStage& s) {
  s.screenMode = ScreenModeFacility;
  s.step = HomeStateWelcomeBack;
  s.justOpened = 1;
  s.operatingPlayer = 0;
  // The caller's frame goes on after this, so it must check screenMode before drawing from these
  // lists. Results have to be applied before the lists are emptied.
  s.slotChoices.clear();
  s.slotFigureX.clear();
  s.carryChoices.clear();
  s.entryCarryTypes.clear();
  s.memberGestures.assign(static_cast<std::size_t>(SelectionSlotCount(s)), FigureChoosing);
  MenuStartMusic(s, "Bgms/Map.wav", "Bgms/Map.txt");
}

// Backing out of the companion selection's first slot skips this step, leaving these values as
// they were.
void SelectionResetHome(CScreenStage& s) {
  s.panelX = 0;
  s.animStep = 0;
  s.animTimer = 0;
  s.subCursor = 0;
  s.cursor = 0;
  s.operatingPlayer = 0;
  s.talkShown = 0;
  s.currentChara = nullptr;
}

Chara* SelectionPageChara(const CScreenStage& s) {
  for (Chara* c : s.charas)
    if (c && c->status->side == s.pageNo + 1) return c;
  return nullptr;
}

void SelectionBlitMasked(CScreenStage& s, HDC image, HDC mask, const FigurePart& part) {
  // The blit takes the mask before the image, the reverse of this function's parameters.
  if (!s.backBufferDC || !image || !mask) return;
  plat::MaskedBlt(s.backBufferDC, part.x, part.y, part.w, part.h, mask, image, part.sx, part.sy);
}

void SelectionDrawFace(CScreenStage& s, Chara& c, const FigurePart& part) {
  SelectionBlitMasked(s, c.faceDC, c.faceMaskDC, part);
}

void SelectionDrawBody(CScreenStage& s, Chara& c, const FigurePart& part) {
  SelectionBlitMasked(s, c.actionDC, c.actionMaskDC, part);
}
