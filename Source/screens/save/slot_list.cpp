// The slot list of the save and load screens: the cursor, the question and the picture.
#include <cstdio>

#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/save/slot_list.h"

namespace {

constexpr int kLastSlot = 7;
constexpr int kRowsPerColumn = 4;
constexpr int kFigureDigits = 5;
constexpr int kScreenWidth = 640;

// One digit as its glyph text "%d0".
void drawDigit(CScreenStage& s, int digit, int x, int y) {
  std::snprintf(s.numberText, sizeof s.numberText, "%d0", digit);
  MenuText(s, s.numberText, x, y);
}

// The lowest five digits of a figure, from x, without leading zeros; 0 is one digit.
void drawFigure(CScreenStage& s, int figure, int x, int y) {
  // Widened before the sign is dropped, as the smallest int has no positive counterpart in its own
  // type.
  long long rest = figure < 0 ? -static_cast<long long>(figure) : figure;
  int digits[kFigureDigits];
  int count = 0;
  // Digits come out lowest first and are drawn in reverse: 1234567 stops after 7, 6, 5, 4, 3 and
  // shows 34567.
  do {
    digits[count++] = static_cast<int>(rest % 10);
    rest /= 10;
  } while (rest > 0 && count < kFigureDigits);
  for (int i = 0; i < count; ++i) drawDigit(s, digits[count - 1 - i], x + 16 * i, y);
}

void drawSlot(CScreenStage& s, std::size_t slot) {
  const int x = SlotX(static_cast<int>(slot));
  const int y = SlotY(static_cast<int>(slot));
  // A file that is there but too large to read passes this test, and shows its header without
  // rows.
  if (!s.slotExists[slot]) {
    MenuText(s, "でーたはありません", x, y);
    return;
  }
  MenuText(s, "でーた", x, y);
  drawDigit(s, static_cast<int>(slot), x + 48, y);
  if (slot >= s.slotNumbers2.size() || slot >= s.slotNames.size() || slot >= s.slotNumbers.size()) return;
  const std::vector<int>& shown = s.slotNumbers2[slot];
  const auto room = static_cast<std::size_t>(SlotRowsShown(static_cast<int>(slot)));
  for (std::size_t e = 0; e < shown.size() && e < room; ++e) {
    // The entry is an index into both the names and the figures; one outside either is skipped and
    // its place on the screen stays blank.
    const auto row = static_cast<std::size_t>(shown[e]);
    if (shown[e] < 0 || row >= s.slotNames[slot].size() || row >= s.slotNumbers[slot].size()) continue;
    const int rowX = x + SlotRowStep * static_cast<int>(e);
    MenuText(s, s.slotNames[slot][row].c_str(), rowX, y + 32);
    drawFigure(s, s.slotNumbers[slot][row], rowX + 80, y + 32);
  }
}

}  // namespace

int SlotX(int slot) { return slot / kRowsPerColumn == 0 ? 32 : 352; }
int SlotY(int slot) { return 144 + 64 * (slot % kRowsPerColumn); }
// Division rounding up: slot 0 gives (608 + 143) / 144 = 5 rows and slot 4 gives (288 + 143) / 144
// = 2.
int SlotRowsShown(int slot) { return (kScreenWidth - SlotX(slot) + SlotRowStep - 1) / SlotRowStep; }

void MoveSlotCursor(CScreenStage& s, int yMove, int yPress, int xPress) {
  int slot = s.saveSlot + yMove;
  MenuClampCursor(slot, 0, kLastSlot, 1, yPress);
  const int column = xPress > 0 ? kRowsPerColumn : xPress < 0 ? -kRowsPerColumn : 0;
  slot += column;
  // The column move is limited apart from the row move: right from slot 6 reaches 10, past the
  // last slot, and is taken back by a whole column to 6.
  MenuClampCursor(slot, 0, kLastSlot, kRowsPerColumn, xPress);
  s.saveSlot = static_cast<std::int16_t>(slot);
}

void OpenSlotQuestion(CScreenStage& s) {
  s.step = SaveStepConfirm;
  // Answer 1 is the refusal, so confirming at once returns to the list.
  s.subCursor = 1;
  MenuPageSound();
  MenuDropLine(s);
}

bool AnswerSlotQuestion(CScreenStage& s, const MenuInput& in) {
  if (in.xPush != 0) {
    s.subCursor = in.xPush > 0 ? 1 : 0;
    MenuSelectSound();
  }
  // The sideways push is applied first, so a confirm in the same frame decides the newly chosen
  // answer. Back wins over confirm.
  if ((in.confirm && s.subCursor == 1) || in.back) {
    s.step = SaveStepChooseSlot;
    s.subCursor = 1;
    return false;
  }
  return in.confirm != 0;
}

void DrawSlotList(CScreenStage& s, const char* title) {
  MenuSlidePage(s);
  MenuFrameBegin(s);
  MenuTitle(s, title, 192);
  for (std::size_t slot = 0; slot < s.slotExists.size() && slot <= kLastSlot; ++slot) drawSlot(s, slot);
}

// Must follow DrawSlotList, which begins the frame that this ends.
void DrawSlotFrameEnd(CScreenStage& s, const char* question, const char* answers) {
  if (s.step == SaveStepConfirm) {
    MenuText(s, question, 96, 416);
    MenuText(s, answers, 112, 448);
    MenuBlinkCursor(s, 96 + 128 * s.subCursor, 448, true);
  }
  MenuBlinkCursor(s, SlotX(s.saveSlot) - 16, SlotY(s.saveSlot), true);
  MenuFrameEnd(s);
}
