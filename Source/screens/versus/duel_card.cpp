// The character card: its headings by page, then the current slot's values on that page.
#include "screens/versus/duel_card.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "chara/human.h"
#include "screen/render_globals.h"
#include "screen/screen_stage.h"
#include "screen/tables_codes.h"
#include "screens/menu_frame.h"
#include "screens/text_convert.h"
#include "screens/versus/duel_gear.h"
#include "screens/versus/duel_profile.h"
#include "screens/versus/duel_setup.h"
#include "story/item_list.h"

namespace {

constexpr int kCardRows = 11;  // rows y 64 to 384
// The order has to match the values DuelCardValues fills in, since name k and value k are drawn on
// the same line by separate functions.
constexpr const char* kStatNames[StatCount] = {"ぱんち", "きっく",   "ぶき",         "ぶきなげ", "すばやさ",
                                               "ばね",   "ぼうぎょ", "うたれづよさ", "きりょく", "たいりょく"};

void drawStatus(CScreenStage& s, const DuelProfile& p) {
  MenuText(s, p.label.c_str(), 240, 64);
  int values[StatCount];
  DuelCardValues(s, p, values);
  for (int k = 0; k < StatCount; ++k)
    MenuText(s, CScreenStage::FormatDigitCells(values[k], 4).c_str(), 320, 96 + 32 * k);
}

// A number without an entry gives the empty text, so its line stays blank and the later ones do
// not move up.
void drawTechniques(CScreenStage& s, const DuelProfile& p) {
  if (!s.textConvert) return;
  const int rows = std::min<int>(kCardRows, static_cast<int>(p.techniques.size()));
  for (int i = 0; i < rows; ++i)
    MenuText(s, s.textConvert->GetTechniqueName(p.techniques[static_cast<std::size_t>(i)]).c_str(), 256, 64 + 32 * i);
}

void drawGear(CScreenStage& s, const DuelProfile& p) {
  // A second-table card lists its gear through the gear table laid out afresh.
  if (p.source == DuelEntrantVersus2) {
    // The list belongs to the stage and outlives this call, so it is emptied first; otherwise it
    // would grow by DuelGearCount entries with each drawing.
    s.duelGearItems.clear();
    for (int g = 0; g < DuelGearCount; ++g) s.duelGearItems.push_back(DuelGearItem(g));
  }
  if (!s.itemList) return;
  const int rows = std::min<int>(kCardRows, static_cast<int>(p.gear.size()));
  for (int i = 0; i < rows; ++i) {
    const int id = p.gear[static_cast<std::size_t>(i)];
    // The id is checked against the names actually loaded as well. One that fails leaves its line
    // blank.
    if (ItemList::IsValidId(id) && static_cast<std::size_t>(id) < s.itemList->names.size())
      MenuText(s, s.itemList->names[static_cast<std::size_t>(id)].c_str(), 256, 64 + 32 * i);
  }
}

// A negative style means none: no name is drawn, and both word functions get -1 without a lookup
// in the style values.
void drawStyle(CScreenStage& s, const DuelProfile& p) {
  if (p.style >= 0 && static_cast<std::size_t>(p.style) < s.comStyleNames.size())
    MenuText(s, s.comStyleNames[static_cast<std::size_t>(p.style)].c_str(), 256, 64);
  MenuText(s, DuelPersonalityWord(p.style < 0 ? -1 : DuelStyleValue(s, p.style, ComStylePersonality)), 256, 128);
  MenuText(s, DuelTrustWord(p.style < 0 ? -1 : DuelStyleValue(s, p.style, ComStyleDuelObey)), 256, 196);
}

}  // namespace

// Needs no profile, so the headings can be drawn on their own. The positions pair with those in
// the draw functions above, and both switches follow pageCursor; an unknown page draws nothing.
void DrawDuelCardHeadings(CScreenStage& s) {
  switch (s.pageCursor) {
    case DuelCardPageStatus:
      MenuText(s, "心　すてーたす　心", 240, 32);
      for (int k = 0; k < StatCount; ++k) MenuText(s, kStatNames[k], 240, 96 + 32 * k);
      break;
    case DuelCardPageTechniques: MenuText(s, "心　ひっさつわざ　心", 240, 32); break;
    case DuelCardPageGear: MenuText(s, "心　そうび　心", 256, 32); break;
    case DuelCardPageStyle:
      MenuText(s, "心　りゅうは　心", 256, 32);
      MenuText(s, "りゅう", 336, 64);
      MenuText(s, "心　せいかく　心", 256, 96);
      MenuText(s, "心　しんらいど　心", 256, 160);
      break;
    default: break;
  }
}

void DrawDuelCardContents(CScreenStage& s, const DuelProfile& p) {
  switch (s.pageCursor) {
    case DuelCardPageStatus: drawStatus(s, p); break;
    case DuelCardPageTechniques: drawTechniques(s, p); break;
    case DuelCardPageGear: drawGear(s, p); break;
    case DuelCardPageStyle: drawStyle(s, p); break;
    default: break;
  }
}

// Works on the palette of the bitmap selected into `sheet`, not on its pixels: the 256 entries are
// read into s.colorTable, a few are replaced and all are written back. A sheet that does not yield
// 256 entries is left unchanged.
void DuelRecolorSheet(CScreenStage& s, HDC sheet, const int colorRows[4], int marker) {
  if (!sheet || GetDIBColorTable(sheet, 0, 256, s.colorTable) != 256) return;
  const auto setEntry = [&](unsigned char index, const std::vector<std::vector<std::uint8_t>>& rows, int row) {
    // A row outside its table, such as -1, keeps the colour the sheet already has.
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) return;
    const std::vector<std::uint8_t>& c = rows[static_cast<std::size_t>(row)];
    // Rows hold red, green, blue while RGBQUAD starts with blue, so {200, 100, 50} is stored as
    // 50, 100, 200.
    if (c.size() >= 3) s.colorTable[index] = RGBQUAD{c[2], c[1], c[0], 0};
  };
  // The order of colorRows is fixed here: clothes, skin, line, eyes.
  setEntry(g_clothesColorIndex, s.clothesColors, colorRows[0]);
  setEntry(g_skinColorIndex, s.skinColors, colorRows[1]);
  setEntry(g_lineColorIndex, s.lineColors, colorRows[2]);
  setEntry(g_eyeColorIndex, s.eyeColors, colorRows[3]);
  // Set after the other colours, so the marker wins if it shares an index with one of them. A
  // negative marker leaves its entry alone.
  if (marker >= 0) SideMarkerColor(marker, s.colorTable[g_markerColorIndex]);
  // Until this call the changes exist only in s.colorTable.
  SetDIBColorTable(sheet, 0, 256, s.colorTable);
}
