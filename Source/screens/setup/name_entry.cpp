// The name entry of the game-mode screens: the party characters are renamed one after the
// other on the keyboard grid; Select goes on to the next one, Start or the finish cell leaves.
#include "screens/setup/name_entry.h"

#include <cstddef>
#include <string>

#include "chara/chara.h"
#include "chara/status.h"
#include "engine/audio.h"
#include "engine/effect_sound.h"
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/setup/name_grid.h"

namespace {

constexpr int kFigureOut = 640;  // just off the right edge
constexpr int kFigureIn = 384;
constexpr int kFigureStep = 16;

// Columns run on into the neighbouring rows, rows wrap round, and column 16 of rows 4-6,
// where the grid has no cell, is never left under the cursor.
void wrapCursor(CScreenStage& s, int xPush) {
  if (s.subCursor == 16 && s.cursor >= 4) s.subCursor = xPush > 0 ? 17 : 15;
  if (s.subCursor < 0) {
    s.subCursor = 16;
    --s.cursor;
  } else if (s.subCursor >= NameGridColumns) {
    s.subCursor = 0;
    ++s.cursor;
  }
  if (s.cursor < 0) s.cursor = NameGridRows - 1;
  if (s.cursor >= NameGridRows) s.cursor = 0;
  if (s.subCursor < 0) s.subCursor = 16;
  if (s.subCursor >= NameGridColumns) s.subCursor = 0;
  if (s.subCursor == 16 && s.cursor >= 4) s.subCursor = 15;
}

void moveCursor(CScreenStage& s, const MenuInput& in) {
  if (in.xPush) MenuSelectSound();
  if (in.yPush) MenuSelectSound();
  s.subCursor += StepWithRepeat(s.repeatX, in.xPush, in.xHold);
  s.cursor += StepWithRepeat(s.repeatY, in.yPush, in.yHold);
  wrapCursor(s, in.xPush);
}

// The figure walks out while another character is to be named, then the next one walks in;
// its name is filled up with blanks as its editing begins.
void walkFigure(CScreenStage& s) {
  if (s.nameNextChara != s.nameChara) {
    s.nameFigurePose = 2;
    if (s.nameFigureX < kFigureOut) s.nameFigureX += kFigureStep;
    if (s.nameFigureX >= kFigureOut) s.nameChara = s.nameNextChara;
    return;
  }
  s.nameFigurePose = 0;
  if (s.nameFigureX > kFigureIn) s.nameFigureX -= kFigureStep;
  if (s.nameFigureX <= kFigureIn) {
    s.step = 1;
    s.nameFigurePose = 1;
    if (Chara* c = NameEntryChara(s)) NamePad(c->status->name);
  }
}

void editName(CScreenStage& s, const MenuInput& in) {
  Chara* c = NameEntryChara(s);
  std::string none;
  std::string& name = c ? c->status->name : none;
  bool finish = false;
  if (in.confirm) {
    NameEntryResult entry = NameEnterCell(name, s.namePos, NameGridCell(s.subCursor, s.cursor), s.token);
    if (entry.advance) NameEntryReact(s);
    finish = entry.finish;
  } else if (in.back) {
    NameDelete(name, s.namePos);
    NameEntryReact(s);
  }
  if (in.start || in.select || finish) NameEntryFinish(s, in.start || finish);
}

}  // namespace

void NameEntryReset(CScreenStage& s) {
  s.namePos = s.nameChara = s.nameNextChara = 0;
  s.nameFigureX = kFigureOut;
  s.nameFigurePose = 0;
  s.nameFigureCount = 0;
  s.subCursor = s.cursor = 0;
  s.step = 0;
}

Chara* NameEntryChara(CScreenStage& s) {
  if (s.nameChara < 0 || static_cast<std::size_t>(s.nameChara) >= s.partyCharas.size()) return nullptr;
  Chara* c = s.partyCharas[static_cast<std::size_t>(s.nameChara)];
  return c && c->status ? c : nullptr;
}

void NameEntryReact(CScreenStage& s) {
  s.nameFigurePose = 3;
  s.nameFigureCount = 20;
  if (g_effectSounds[SoundHit3]) g_effectSounds[SoundHit3]->Play(false);
}

void CScreenStage::RunNameEntry() {
  // 1. The first player whose pad shows anything drives the frame.
  const MenuInput in = MenuReadInput(*this);

  // 2. The current character of the menu screens; nothing here reads it.
  for (Chara* c : charas) {
    if (c && c->status && c->status->side == pageNo + 1) currentChara = c;
  }

  // 3. Naming always begins with party character 0, whose figure walks in.
  if (justOpened) {
    NameEntryReset(*this);
    justOpened = 0;
  }

  // 4. The page slide of the menu screens.
  MenuSlidePage(*this);

  // 5. The grid cursor moves also while the figure walks.
  moveCursor(*this, in);

  // 6. and 7. The walk, or the editing with the buttons.
  if (step == 0) {
    walkFigure(*this);
  } else {
    editName(*this, in);
  }

  // 8. The letter position stays on the name's five glyphs.
  if (namePos < 0) namePos = 0;
  if (namePos >= NameLength) namePos = NameLength - 1;

  // 9. The picture.
  NameEntryDraw(*this);
}
