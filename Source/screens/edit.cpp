// The edit screen: the main character of each player in the story mode and the status
// tendency of the growth tables, both open once the story has been cleared.
#include <algorithm>

#include "WinMain.h"
#include "screen/game_state.h"
#include "screen/render_globals.h"
#include "screen/screen_stage.h"
#include "screens/title.h"
#include "text/chara_graphic.h"
#include "text/speak_chara.h"

namespace {

// Runs one frame of a small menu for each RunEdit() call: the input goes to the handler of the
// current step, then the step is drawn, then the messages over it. A handler may change the step,
// and the drawing follows the new one in the same frame. Choices are written straight into
// mainCharas and g_statusTendency as the player pushes, so going back does not undo them.
// blinkCount runs from 0 to 31 and times both the "＞" mark and the characters' cells.
enum EditStep : int { EditStepMenu = 0, EditStepCharaChange = 1, EditStepTendency = 2 };

// Columns of a story character row as kept in charaData.
constexpr std::size_t kFaceColumn = 0;
constexpr std::size_t kClothesColumn = 7;
constexpr std::size_t kSkinColumn = 8;
constexpr std::size_t kLineColumn = 9;
// The highest column read here: drawChara() checks the row length against it, so a column added
// beyond it must move that check too.
constexpr std::size_t kEyeColumn = 10;

constexpr int kPlayers = 4;

// Leaves `step` alone, so a caller in another step has to set EditStepMenu first. RunEdit() still
// draws the current frame to its end.
void leaveEdit(CScreenStage& s, int titleCursor) {
  s.screenMode = ScreenModeTitle;
  s.saveSlot = 0;
  MenuDeleteWindows(s.messageWindows);
  s.cursor = titleCursor;
  MenuDropMusic(s);
}

void runMenu(CScreenStage& s, const MenuInput& p) {
  s.cursor += StepWithRepeat(s.repeatY, p.yPush, p.yHold);
  // A step past either end is taken back, and only a push that stays inside the two rows makes the
  // sound.
  if (s.cursor < 0) {
    ++s.cursor;
  } else if (s.cursor >= 2) {
    --s.cursor;
  } else if (p.yPush != 0) {
    MenuSelectSound();
  }

  if (p.back) {
    leaveEdit(s, 3);
  } else if (p.confirm && g_gameCleared) {
    if (s.cursor == 0) {
      s.step = EditStepCharaChange;
      s.cursor = 0;
      MenuShowMessage(s, "すとーりーもーどの　めいんきゃらを", "へんこうします心");
    } else {
      // The cursor stays at 1 here, so the menu comes back with this row still marked.
      s.step = EditStepTendency;
      MenuShowMessage(s, "すてーたすの　けいこうを", "へんこうします心");
    }
    MenuSelectSound();
  }
}

void runCharaChange(CScreenStage& s, const MenuInput& p) {
  s.subCursor += StepWithRepeat(s.repeatX, p.xPush, p.xHold);
  if (s.subCursor < 0) {
    ++s.subCursor;
  } else if (s.subCursor >= kPlayers) {
    --s.subCursor;
  } else if (p.xPush != 0) {
    MenuSelectSound();
  }
  // Must hold before the cast to an index below, where a negative value would turn into a huge
  // one.
  s.subCursor = std::clamp(s.subCursor, 0, kPlayers - 1);

  int change = StepWithRepeat(s.repeatY, p.yPush, p.yHold);
  int rows = static_cast<int>(s.charaNames.size());
  std::size_t column = static_cast<std::size_t>(s.subCursor);
  if (column < s.mainCharas.size() && rows > 0) {
    int& chara = s.mainCharas[column];
    // Wraps round at both ends: with 5 rows, 4 + 1 gives 0 and 0 - 1 gives 4. With no names loaded
    // the entry is left as it is.
    chara += change;
    if (chara < 0) {
      chara = rows - 1;
    } else if (chara >= rows) {
      chara = 0;
    }
  }
  if (p.yPush != 0) MenuSelectSound();

  if (p.back) {
    s.subCursor = 0;
    s.step = EditStepMenu;
    s.cursor = 0;
  } else if (p.start || p.confirm) {
    // Start or punch closes the whole edit screen, while back only returns to its menu.
    s.subCursor = 0;
    s.step = EditStepMenu;
    leaveEdit(s, 0);
  }
}

void runTendency(CScreenStage& s, const MenuInput& p) {
  if (p.xPush > 0) g_statusTendency = 1;
  if (p.xPush < 0) g_statusTendency = 0;
  if (p.xPush != 0) MenuSelectSound();
  if (p.back || p.start || p.confirm) s.step = EditStepMenu;
}

// Sets one palette entry from a colour row (red, green, blue first).
void setEntry(RGBQUAD* table, unsigned char index, const std::vector<std::vector<std::uint8_t>>& rows, int row) {
  // A row that is missing or too short leaves the entry as it was read from the sheet.
  if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) return;
  const std::vector<std::uint8_t>& c = rows[static_cast<std::size_t>(row)];
  if (c.size() < 3) return;
  // RGBQUAD holds blue first, so the row 255, 128, 0 is stored as 0, 128, 255.
  table[index] = RGBQUAD{c[2], c[1], c[0], 0};
}

// Changes only the entries a character owns and writes the table back. The table is read anew from
// each sheet, so the shared buffer carries nothing from one sheet to the next. `row` must reach
// kEyeColumn.
void recolor(CScreenStage& s, HDC sheet, const std::vector<std::int16_t>& row, bool outlineTwice) {
  if (!sheet) return;
  GetDIBColorTable(sheet, 0, 256, s.colorTable);
  setEntry(s.colorTable, g_clothesColorIndex, s.clothesColors, row[kClothesColumn]);
  setEntry(s.colorTable, g_skinColorIndex, s.skinColors, row[kSkinColumn]);
  setEntry(s.colorTable, g_lineColorIndex, s.lineColors, row[kLineColumn]);
  setEntry(s.colorTable, g_eyeColorIndex, s.eyeColors, row[kEyeColumn]);
  if (outlineTwice) setEntry(s.colorTable, g_markerColorIndex, s.lineColors, row[kLineColumn]);
  SetDIBColorTable(sheet, 0, 256, s.colorTable);
}

void drawChara(CScreenStage& s, int chara, int x) {
  if (chara < 0 || static_cast<std::size_t>(chara) >= s.charaData.size()) return;
  const std::vector<std::int16_t>& row = s.charaData[static_cast<std::size_t>(chara)];
  if (row.size() <= kEyeColumn) return;
  HDC faceSheet = !s.faceGraphics.empty() && s.faceGraphics[0] ? s.faceGraphics[0]->sheetDC : nullptr;
  // All characters share these sheets, so the colours are set again for each one and its blits
  // must come before the next recolouring.
  recolor(s, s.charaActionDC, row, true);
  recolor(s, faceSheet, row, false);

  int phase = s.blinkCount;
  int faceY = 256, bodyY = 272, cellX = 0;
  // Frames 0-7 and 16-23 keep the first cell; 8-15 and 24-31 show the second and third, with face
  // and body 2 pixels higher.
  if (phase >= 8 && phase <= 15) {
    faceY = 254;
    bodyY = 270;
    cellX = 34;
  } else if (phase >= 24) {
    faceY = 254;
    bodyY = 270;
    cellX = 68;
  }
  int faceRow = 16 * row[kFaceColumn];
  HDC dest = s.backBufferDC;
  // The OR with the mask whitens the shape and the AND then lays the sheet's colours into it. The
  // order matters, and the background survives only where the mask is black and the sheet white.
  BitBlt(dest, x, faceY, 32, 16, s.faceMaskDC, 0, faceRow, SRCPAINT);
  BitBlt(dest, x, faceY, 32, 16, faceSheet, 0, faceRow, SRCAND);
  BitBlt(dest, x, bodyY, 34, 48, s.charaActionMaskDC, cellX, 0, SRCPAINT);
  BitBlt(dest, x, bodyY, 34, 48, s.charaActionDC, cellX, 0, SRCAND);
}

void drawStep(CScreenStage& s) {
  MenuText(s, "心　かくしゅ　えでぃっと　心", 216, 96);
  bool mark = s.blinkCount >= 16;
  switch (s.step) {
    case EditStepMenu:
      MenuText(s, "きゃらちぇんじ", 272, 208);
      MenuText(s, "すてーたすけいこう", 272, 240);
      if (mark) MenuText(s, "＞", 256, 208 + 32 * s.cursor);
      break;
    case EditStepCharaChange:
      MenuText(s, "１Ｐ　　　　２Ｐ　　　　３Ｐ　　　　４Ｐ", 152, 160);
      // 16 pixels left of the name: cursor 2 puts the mark at 328 and the name at 344.
      if (mark) MenuText(s, "＞", 136 + 96 * s.subCursor, 192);
      for (std::size_t i = 0; i < s.mainCharas.size(); ++i) {
        int chara = s.mainCharas[i];
        int x = 152 + 96 * static_cast<int>(i);
        if (chara >= 0 && static_cast<std::size_t>(chara) < s.charaNames.size()) {
          MenuText(s, s.charaNames[static_cast<std::size_t>(chara)].c_str(), x, 192);
        }
        drawChara(s, chara, x);
      }
      break;
    case EditStepTendency:
      MenuText(s, "こじんたいぷのえいきょう↑　　いっかたいぷのえいきょう↑", 104, 192);
      if (mark) MenuText(s, "＞", 88 + 240 * g_statusTendency, 192);
      break;
    default: break;
  }
}

void drawMessages(CScreenStage& s) {
  bool timeUp = s.countdowns.empty() || s.countdowns[0] == 0;
  if (!s.speechSlots.empty() && s.speechSlots[0]) {
    SpeakChara* bubble = s.speechSlots[0];
    if (bubble->font && s.backBufferDC) bubble->RevealLine(s.backBufferDC, s.messageSpeed, false, 0);
    // The bubble is drawn once more before it goes; the slot owns it and is nulled so that no
    // later frame touches it.
    if (timeUp) {
      delete bubble;
      s.speechSlots[0] = nullptr;
    }
  }
  MenuDrawMessageWindows(s);
  // Cleared each frame, then set by each line drawn, so the last one decides.
  s.talkShown = 0;
  for (SpeakChara* line : s.talkLines) {
    if (line && line->font && s.backBufferDC) s.talkShown = line->RevealTwoLines(s.backBufferDC, s.messageSpeed, 0);
  }
}

}  // namespace

void CScreenStage::RunEdit() {
  // 1. The first pad with any press or hold; Select only ends the search.
  const MenuInput pad = MenuReadEveryPad(*this);

  // 2. The greeting.
  if (firstFrame) {
    MenuDeleteWindows(talkLines);
    MenuShowMessage(*this, "もーどを　えらんでください心", "");
    firstFrame = 0;
  }

  // 3. and 4.
  MenuOpenFrame(*this, 0xFFC80000u, false);
  MenuBackground(*this, 401);

  // 5. The step.
  switch (step) {
    case EditStepMenu: runMenu(*this, pad); break;
    case EditStepCharaChange: runCharaChange(*this, pad); break;
    case EditStepTendency: runTendency(*this, pad); break;
    // An unknown step falls back to the menu, which is drawn in this same frame.
    default: step = EditStepMenu; break;
  }

  // 6. and 7.
  drawStep(*this);
  drawMessages(*this);

  // 8. and 9.
  if (++blinkCount >= 32) blinkCount = 0;
  MenuCloseFrame(*this, false);
}
