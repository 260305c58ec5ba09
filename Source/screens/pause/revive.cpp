// The revive screen of the pause menu: the enemy families beaten so far, 18 to a page, one
// of which can be brought back onto the map after a yes/no question.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/effect_sound.h"
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/pause/revive_list.h"
#include "story/family_place.h"
#include "text/speak_chara.h"

namespace {

constexpr int kLastRow = ReviveRowsPerPage - 1;

int selected(const CScreenStage& s) { return s.cursor + s.pageNo * ReviveRowsPerPage; }

bool selectionValid(const CScreenStage& s) {
  return selected(s) >= 0 && static_cast<std::size_t>(selected(s)) < s.reviveList.size();
}

void leave(CScreenStage& s) {
  MenuLeave(s);
  s.step = 0;
  MenuDeleteWindows(s.talkLines);
  MenuDropLine(s);
  s.reviveList.clear();
}

void askQuestion(CScreenStage& s) {
  s.step = 1;
  s.subCursor = 0;
  MenuDropLine(s);
  s.talkLines.push_back(new SpeakChara(MenuWhiteFont(s), "ほんとうに　このいっかをふっかつさせますか？",
                                       "　　　　　　　はい　　　　　　　　　　いいえ"));
  MenuSelectSound();
}

// Within the limit the family comes back at a free place; either way the answer shows.
void revive(CScreenStage& s) {
  const bool room = selectionValid(s) && FamilyRoomLeft(s.families.size(), s.areaCounts);
  const bool done = room && ReviveFamily(s, s.reviveList[static_cast<std::size_t>(selected(s))]) != nullptr;
  MenuSayLine(s, done ? "ふっかつさせました心" : "これいじょう　ふっかつできません…");
  if (g_effectSounds[SoundUp]) g_effectSounds[SoundUp]->Play(false);
  s.step = 0;
  MenuDeleteWindows(s.talkLines);
}

// Rows 0-8 are the left column, 9-17 the right; left and right jump between them.
void browse(CScreenStage& s, const MenuInput& in) {
  s.cursor += in.yPush;
  MenuClampCursor(s.cursor, 0, kLastRow, 1, in.yPush);
  s.cursor += ReviveColumnRows * in.xPush;
  s.cursor += StepWithRepeat(s.repeatY, 0, in.yHold);
  MenuClampCursor(s.cursor, 0, kLastRow, ReviveColumnRows, in.xPush);
  if (in.back) {
    leave(s);
  } else if (in.confirm) {
    if (selectionValid(s)) askQuestion(s);
  } else if (in.select) {
    ++s.pageNo;
    MenuPageSound();
    if (static_cast<std::size_t>(s.pageNo) * ReviveRowsPerPage >= s.reviveList.size()) s.pageNo = 0;
  }
}

void question(CScreenStage& s, const MenuInput& in) {
  if (MenuAnswerYesNo(s, in)) revive(s);
}

void drawList(CScreenStage& s) {
  MenuTitle(s, "心　いままでにたおした　てきいっか　心", 160);
  const std::size_t first = static_cast<std::size_t>(s.pageNo) * ReviveRowsPerPage;
  for (std::size_t i = first; i < s.reviveList.size() && i < first + ReviveRowsPerPage; ++i) {
    const int row = static_cast<int>(i - first);
    const int x = row < ReviveColumnRows ? 48 : 368;
    const int y = 128 + 32 * (row % ReviveColumnRows);
    MenuText(s, ReviveLeaderName(s, s.reviveList[i]).c_str(), x, y);
    MenuText(s, ReviveFamilyName(s, s.reviveList[i]).c_str(), x + 112, y);
  }
  MenuBlinkCursor(s, s.cursor < ReviveColumnRows ? 32 : 352, 128 + 32 * (s.cursor % ReviveColumnRows), false);
  if (s.step == 1 && s.talkShown) MenuText(s, "＞", 192 + 192 * s.subCursor, 448);
  s.talkShown = 0;
  for (SpeakChara* line : s.talkLines)
    if (line && line->font && s.backBufferDC) s.talkShown = line->RevealTwoLines(s.backBufferDC, s.messageSpeed, 0);
}

}  // namespace

void CScreenStage::RunRevive() {
  // 1. The first pad with any value drives the screen; Start does not leave it.
  const MenuInput in = MenuReadInput(*this);
  // 2. First frame: the list from the families beaten so far, on page 0 at row 0.
  if (firstFrame) {
    ReviveBuildList(*this);
    pageNo = 0;
    cursor = 0;
    firstFrame = 0;
  }
  // 3. Browsing the list, or the question whether to revive the chosen family.
  if (step == 0)
    browse(*this, in);
  else
    question(*this, in);
  // 4. The list stands still while the page slides: a new page shows at once.
  MenuSlidePage(*this);
  MenuFrameBegin(*this);
  drawList(*this);
  MenuFrameEnd(*this);
}
