// The home storage on screen: とらきち's line of each step, the menus with the member's
// label as cursor, the amounts being moved, the two item lists and the item description.
#include <cstddef>
#include <cstdint>
#include <string>

#include "chara/chara.h"
#include "chara/status.h"
#include "screen/screen_stage.h"
#include "screens/facility/home_states.h"
#include "screens/menu_frame.h"
#include "screens/text_convert.h"
#include "story/item_list.h"
#include "story/party.h"
#include "text/speak_chara.h"
#include "text/string_chara.h"

namespace {

// Draws the storage steps and makes their spoken lines and item descriptions, changing neither
// money nor items. DrawStorage picks a layout from `step` and reads the same `cursor`, `subCursor`
// and digits that the storage update moves. DescribeItem is called by the item steps with an id
// and replaces the description window. The page size and the two-column layout here have to agree
// with the paging in the update, or the label would point at another item.
constexpr int kStorePage = 16;

// Gives null for a font index outside the list, and callers then draw nothing.
StringChara* Font(CScreenStage& s, int font) {
  return font >= 0 && static_cast<std::size_t>(font) < s.fonts.size() ? s.fonts[static_cast<std::size_t>(font)]
                                                                      : nullptr;
}

// A sum with its "文": green when it grows, pink when it shrinks.
void DrawSum(CScreenStage& s, std::int64_t value, int change, int y) {
  StringChara* font = Font(s, change > 0 ? FontGreen : change < 0 ? FontPink : FontWhite);
  if (!font || !s.backBufferDC) return;
  font->DrawNumber(s.backBufferDC, static_cast<int>(value), 448, y);
  font->DrawString(s.backBufferDC, "文", 448, y);
}

std::string ItemName(const CScreenStage& s, int id) {
  // An unknown id gives an empty name, so its row stays blank while the other rows keep their
  // places.
  return s.itemList && ItemList::IsValidId(id) ? s.itemList->names[static_cast<std::size_t>(id)] : std::string();
}

}  // namespace

void CScreenStage::MakeStorageLine() {
  // Lines of the steps 7-13.
  static const int lines[7] = {135, 136, 138, 139, 137, 138, 139};
  if (!homeSwitch && step >= HomeStateStorage && step <= HomeStateItemWithdraw)
    MakeHostLine("とらきち", lines[step - HomeStateStorage]);
}

std::string CScreenStage::StorageLabel() const {
  // Companions follow the players in the numbering. Unlike the shop's label there is no cap at
  // four, so index 4 reads "5P" if it is a player.
  if (operatingPlayer >= playerNum) return "Co";
  return std::to_string(operatingPlayer + 1) + "P";
}

void CScreenStage::DescribeItem(int id) {
  if (!speechSlots.empty()) {
    delete speechSlots[0];
    // Cleared after the delete so that the slot does not keep a pointer to a freed object.
    speechSlots[0] = nullptr;
  }
  MenuDeleteWindows(messageWindows);
  token = itemList ? itemList->GetEffectText(id) : std::string();
  if (token.find("ひっさつわざのしょ") != std::string::npos && textConvert)
    token += "　　" + textConvert->GetTechniqueCommand(id - ItemIdTechniqueBase);
  messageWindows.push_back(new SpeakChara(MenuWhiteFont(*this), token, ""));
  // The countdown entry is created if missing, whereas the shop's description leaves an empty list
  // alone.
  if (countdowns.empty()) countdowns.resize(1, 0);
  countdowns[0] = MessageFrames(messageSpeed);
}

void CScreenStage::DrawStorage() {
  const std::string label = StorageLabel();
  const bool blinkOn = blinkCount >= 16;
  const Party* party = StorageParty();
  if (step == HomeStateStorage) {
    MenuText(*this, "おかね", 288, 144);
    MenuText(*this, "もちもの", 288, 176);
    MenuText(*this, "おわる", 288, 208);
    MenuText(*this, label.c_str(), 272, 144 + 32 * cursor);
    return;
  }
  if (step >= HomeStateMoney && step <= HomeStateMoneyWithdraw) {
    MenuText(*this, "おかねあずける", 288, 144);
    MenuText(*this, "おかねひきだす", 288, 176);
    MenuText(*this, label.c_str(), 272, 144 + 32 * cursor);
    const std::int64_t a = step == HomeStateMoney ? 0 : StorageAmount();
    // A preview of the transfer: with 1000 deposited, 500 in the purse and 200 entered, a deposit
    // shows 1200 in green and 300 in pink. A withdrawal flips the sign and with it the colours.
    // With nothing entered both sums are white.
    const std::int64_t change = step == HomeStateMoneyWithdraw ? -a : a;
    const int sign = change > 0 ? 1 : change < 0 ? -1 : 0;
    MenuText(*this, "よきん", 288, 240);
    MenuText(*this, "しょじきん", 288, 336);
    if (party) {
      DrawSum(*this, party->deposit + change, sign, 272);
      DrawSum(*this, party->money - change, -sign, 368);
    }
    if (step == HomeStateMoney) return;
    if (StringChara* white = Font(*this, FontWhite); white && backBufferDC) {
      for (std::size_t i = 0; i < amountDigits.size() && i < 7; ++i)
        white->DrawNumber(backBufferDC, amountDigits[i], 448 - 16 * static_cast<int>(i), 304);
    }
    MenuText(*this, "文", 448, 304);
    // Each higher digit lies 16 further left, and the mark follows it: digit 2 is drawn with x 416
    // and its mark with x 400.
    if (blinkOn) MenuText(*this, "￣", 432 - 16 * amountDigitCursor, 320);
    return;
  }
  if (step == HomeStateItems) {
    MenuText(*this, "もちものあずける", 288, 144);
    MenuText(*this, "もちものひきだす", 288, 176);
    MenuText(*this, label.c_str(), 272, 144 + 32 * cursor);
    return;
  }
  // The menus above draw without a party, but the lists below read from it.
  if (!party) return;
  const bool bag = step == HomeStateItemDeposit;
  const std::vector<std::int16_t>& list = bag ? party->items : party->storedItems;
  // Page 1 of the store starts at item 16. The bag has no pages, so it starts at 0 and i can index
  // `equipped` directly.
  const std::size_t first = bag ? 0 : static_cast<std::size_t>(kStorePage * subCursor);
  if (list.empty()) {
    MenuText(*this, "なにもない", 304, 144);
    return;
  }
  for (std::size_t i = 0; i < kStorePage && first + i < list.size(); ++i) {
    // Eight rows fill the left column before the right one begins: i = 10 lands at x 496, y 208.
    const int x = i < 8 ? 304 : 496;
    const int y = 144 + 32 * static_cast<int>(i % 8);
    MenuText(*this, ItemName(*this, list[first + i]).c_str(), x, y);
    if (bag && i < party->equipped.size() && party->equipped[i]) MenuText(*this, "心", x - 16, y);
  }
  // Uses the same split as the names, 32 to their left: cursor 10 puts the label at x 464, y 208.
  if (blinkOn) MenuText(*this, label.c_str(), cursor < 8 ? 272 : 464, 144 + 32 * (cursor % 8));
  if (bag) return;
  // Rounded up, so 17 items make two pages; each arrow appears only if there is a page on its
  // side.
  const int pages = (static_cast<int>(list.size()) + kStorePage - 1) / kStorePage;
  if (subCursor + 1 < pages) MenuText(*this, "→", 576, 384);
  if (subCursor >= 1) MenuText(*this, "←", 256, 384);
}
