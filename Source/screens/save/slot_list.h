// The slot list the save and load screens share: what each of the eight save files shows
// of itself, the list drawn in two columns of four, and the slot cursor with its question.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CScreenStage;
struct MenuInput;

// The steps of the save and load screens (CScreenStage::step): the slot list, the question.
constexpr int SaveStepChooseSlot = 0;
constexpr int SaveStepConfirm = 1;

// What the list shows of one save file: the name and strength figure (the sum of the ten
// stat levels) of each party row, and the rows shown (indices into both): those of side 1,
// then those of side 2; a side without rows shows the first row of side 0 in its place.
// At most `shownLimit` rows are shown. A party the game writes has a few dozen rows; past
// SlotRowsKept rows only the shown ones join the names and figures, after the kept ones in
// row order, so that a damaged file of a million rows takes no more memory than a party.
struct SlotSummary {
  std::vector<std::string> names;
  std::vector<int> figures;
  std::vector<int> shown;
};
constexpr std::size_t SlotRowsKept = 256;
SlotSummary SummarizeSaveText(std::string_view bytes, std::size_t shownLimit = SIZE_MAX);

// Reads the eight slots' summaries into the slot lists (each slot's entries replaced).
void ReadSlotSummaries(CScreenStage& s);
// Reads one slot's summary again; false, with its entries kept, when its file does not open.
bool ReadSlotSummary(CScreenStage& s, int slot);
// Empties the four summary lists; every way out of either screen does it.
void ClearSlotSummaries(CScreenStage& s);

// The column base x and the header y of a slot; each shown row is SlotRowStep further right.
int SlotX(int slot);
int SlotY(int slot);
constexpr int SlotRowStep = 144;
// How many shown rows of a slot start inside the 640-pixel screen.
int SlotRowsShown(int slot);

// The frame's move of the slot cursor: `yMove` slots down (a press, or the load screen's
// held-key repeat), then a column toward `xPress`, each undone silently past the eight
// slots; a press that moves sounds.
void MoveSlotCursor(CScreenStage& s, int yMove, int yPress, int xPress);
// Decide on the list: the question opens on "やっぱりやめる", the message line goes.
void OpenSlotQuestion(CScreenStage& s);
// One frame of the question: true when the first answer is decided; Back, or decide on
// "やっぱりやめる", returns to the list.
bool AnswerSlotQuestion(CScreenStage& s, const MenuInput& in);

// The backdrop, the title line and every slot with its header and shown rows.
void DrawSlotList(CScreenStage& s, const char* title);
// The question and its answers (step 1), then the blinking slot cursor, then the frame's end.
void DrawSlotFrameEnd(CScreenStage& s, const char* question, const char* answers);
