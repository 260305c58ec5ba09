// The picture of the belongings screen: a page per party member sliding sideways, the
// command row or the receivers, the blinking marks, the message line and the windows.
#include <string>

#include "chara/chara.h"
#include "chara/status.h"
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/pause/items.h"
#include "story/item_list.h"
#include "story/party.h"
#include "text/string_chara.h"

namespace {

constexpr const char* kPlayerLabels[] = {"１Ｐ", "２Ｐ", "３Ｐ", "４Ｐ"};
constexpr const char* kComLabels[] = {"１Ｃ", "２Ｃ", "３Ｃ", "４Ｃ"};
constexpr const char* kCursorGlyphs[] = {"1P", "2P", "3P", "4P"};

void text(CScreenStage& s, int font, const std::string& t, int x, int y) {
  if (font < static_cast<int>(s.fonts.size()) && s.fonts[static_cast<std::size_t>(font)] && s.backBufferDC)
    s.fonts[static_cast<std::size_t>(font)]->DrawString(s.backBufferDC, t, x, y);
}

// Rows 0-7 stand in the left column from y 144, rows 8-15 in the right one.
void rowPlace(int row, int X, int* x, int* y) {
  *x = row < 8 ? X + 160 : X + 352;
  *y = row < 8 ? 144 + 32 * row : 32 * row - 112;
}

bool cursorShown(const CScreenStage& s) {
  return (s.step == ItemsStepBrowse || s.step == ItemsStepReceiver) && s.blinkCount >= 16;
}

void drawPage(CScreenStage& s, const Chara* c, int page) {
  const int X = s.slideX + 640 * page;
  if (X <= -640 || X >= 640) return;  // off the screen
  text(s, FontWhite, "心　　　　　　の　もちもの　りすと　心", X + 160, 96);
  text(s, FontWhite, c->status->name, X + 192, 96);
  const Party* p = ItemsParty(s, c);
  const int size = p ? static_cast<int>(p->items.size()) : 0;
  if (size == 0) text(s, FontWhite, "なにもない", X + 160, 144);
  for (int k = 0; k < size; ++k) {
    int x = 0, y = 0;
    rowPlace(k, X, &x, &y);
    const int id = p->items[static_cast<std::size_t>(k)];
    if (s.itemList && ItemList::IsValidId(id))
      text(s, FontWhite, s.itemList->names[static_cast<std::size_t>(id)], x, y);
    if (static_cast<std::size_t>(k) < p->equipped.size() && p->equipped[static_cast<std::size_t>(k)])
      text(s, FontWhite, "心", x - 16, y);
  }
  if (size == 0 || page != s.pageNo || page > 3 || !cursorShown(s)) return;
  int x = 0, y = 0;
  rowPlace(s.cursor, X, &x, &y);
  text(s, FontWhite, page < s.playerNum ? kCursorGlyphs[page] : "Co", x - 32, y);
}

// The other members as receivers, in list order, grey when their bag is full.
void drawReceivers(CScreenStage& s) {
  const int giver = s.currentChara ? s.currentChara->status->side - 1 : -1;
  int n = 0;
  for (const Chara* c : s.charas) {
    const int page = c->status->side - 1;
    if (c->status->charaType != CharaTypeHuman || page < 0 || page == giver) continue;
    const Party* p = ItemsParty(s, c);
    const int font = p && p->items.size() >= static_cast<std::size_t>(PartyItemLimit) ? FontGrey : FontWhite;
    const char* label = page < s.playerNum && page < 4                  ? kPlayerLabels[page]
                        : page >= s.playerNum && page < s.playerNum + 4 ? kComLabels[page - s.playerNum]
                                                                        : "";
    text(s, font, label, 112 + 128 * n++, 448);
  }
}

}  // namespace

void ItemsDraw(CScreenStage& s) {
  MenuOpenFrame(s, 0xFFC80000u, false);
  MenuBackdrop(s);

  // Side s above 0 has page s - 1; members without a slot follow from page 4.
  int extraPage = 4;
  for (const Chara* c : s.charas) {
    if (c->status->charaType != CharaTypeHuman || c->status->side < 0) continue;
    drawPage(s, c, c->status->side > 0 ? c->status->side - 1 : extraPage++);
  }

  if (s.step == ItemsStepReceiver || s.step == ItemsStepGiven)
    drawReceivers(s);
  else
    text(s, FontWhite, "つかう　　　　　はずす　　　　　わたす　　　　　すてる", 112, 448);
  if (cursorShown(s)) MenuText(s, "＞", 96 + 128 * s.subCursor, 448);

  MenuMessageLine(s);
  MenuDrawMessageWindows(s);
  MenuBlinkAdvance(s);
  MenuCloseFrame(s, false);
}
