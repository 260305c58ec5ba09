// The goods list of the shops and the prize exchange: prices, the list cursor, the goods
// description and the list drawing, and the pieces the desks share.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "chara/chara.h"
#include "chara/status.h"
#include "screen/screen_stage.h"
#include "screens/facility/facility_pad.h"
#include "screens/facility/shop_states.h"
#include "screens/menu_frame.h"
#include "screens/text_convert.h"
#include "story/item_list.h"
#include "story/saturate.h"
#include "story/shop_list.h"
#include "text/speak_chara.h"
#include "text/speech.h"
#include "text/speech_format.h"

namespace {

// Turns the goods list of the current facility into prices, cursor moves, descriptions and rows on
// screen. ShopPrice serves both the drawn list and the payment in the shop's steps, so the member
// pays the amount shown. Drawing, cursor and pricing all count rows by position in the goods list,
// with the leave entry one past the last. The description text is kept in `token`, which the
// host's question later passes to the speech formatter.
const char kYesNoRow[] = "　　　　　　　はい　　　　　　　　　　いいえ";

// The item of a goods line, or -1 for a line the list does not have.
int goodsItem(const CScreenStage& s, int line) {
  // An id that ItemList rejects also gives -1, so callers index the item tables with the result
  // after testing only its sign.
  const std::vector<std::int32_t>& goods = s.shopList->Goods(s.facilityId, s.facilityParam);
  if (line < 0 || static_cast<std::size_t>(line) >= goods.size()) return -1;
  const int id = goods[static_cast<std::size_t>(line)];
  return ItemList::IsValidId(id) ? id : -1;
}

// The inn charges by the guest's build: the eight stats and half of each maximum, a third of it.
int innPrice(const Status& st) {
  // Each maximum is halved and rounded down by itself. Eight stats of 10 with maximums of 50 and
  // 51 give 80 + 25 + 25 = 130, and a price of 43.
  const int sum = st.punch + st.kick + st.weapon + st.weaponThrow + st.speed + st.spring + st.defense + st.toughness +
                  st.spiritMax / 2 + st.lifeMax / 2;
  return sum > 0 ? sum / 3 : 0;
}

}  // namespace

std::string ShopMemberLabel(const CScreenStage& s) {
  if (s.operatingPlayer >= s.playerNum || s.operatingPlayer < 0 || s.operatingPlayer > 3) return "Co";
  return std::to_string(s.operatingPlayer + 1) + "P";
}

void ShopSetGesture(CScreenStage& s, int gesture, int frames) {
  const auto m = static_cast<std::size_t>(s.operatingPlayer);
  // The sign is tested on the int, and both lists must hold the entry, so gesture and timer are
  // set together or not at all.
  if (s.operatingPlayer < 0 || m >= s.memberGestures.size() || m >= s.memberGestureTimers.size()) return;
  s.memberGestures[m] = gesture;
  s.memberGestureTimers[m] = frames;
}

int CScreenStage::ShopPrice(int goodsLine) {
  const int id = goodsItem(*this, goodsLine);
  if (id < 0) return 0;
  const Status* st = currentChara ? currentChara->status : nullptr;
  // At the inn the goods line only has to be valid; every such line costs the same for one guest,
  // and 0 without a guest.
  int price = facilityId == FacilityInn ? (st ? innPrice(*st) : 0) : itemList->prices[static_cast<std::size_t>(id)];
  // The surcharge is a tenth, so 200 becomes 220. Below 10 a tenth is less than one coin, so 1 is
  // added instead and 5 becomes 6. The product is formed as a double, which keeps the
  // multiplication by 11 from overflowing an int.
  if (st && st->priceUp) price = price / 10 >= 1 ? SaturatingInt(static_cast<double>(price) * 11 / 10) : price + 1;
  return price;
}

void CScreenStage::MoveGoodsCursor(const FacilityPad& pad, int n) {
  const int push = pad.pushY > 0 ? 1 : pad.pushY < 0 ? -1 : 0;
  cursor += StepWithRepeat(repeatY, push, pad.holdY);
  MenuClampCursor(cursor, 0, n, 1, push);
  if (push != 0 || repeatY == 28 || repeatY == -28) ShowGoodsDescription(n);
}

void CScreenStage::ShowGoodsDescription(int n) {
  // Deleted before the range check, so moving onto the leave entry also takes away the last item's
  // description.
  MenuDeleteWindows(messageWindows);
  if (cursor < 0 || cursor >= n) return;
  const int id = goodsItem(*this, cursor);
  if (id < 0) return;
  token = itemList->GetEffectText(id);
  // The effect text decides whether a command is added. Its index is the distance from
  // ItemIdTechniqueBase, so the base item itself asks for 0.
  if (token.find("ひっさつわざのしょ") != std::string::npos && textConvert)
    token += "　　" + textConvert->GetTechniqueCommand(id - ItemIdTechniqueBase);
  messageWindows.push_back(new SpeakChara(MenuWhiteFont(*this), token, ""));
  if (!countdowns.empty()) countdowns[0] = MessageFrames(messageSpeed);
}

void CScreenStage::MakeHostQuestion(const std::string& host, int line) {
  const Speech* table = speeches.size() > SpeechShop ? speeches[SpeechShop] : nullptr;
  std::string text = host + "「";
  // A line the table does not have reads as empty.
  if (table && line >= 0 && static_cast<std::size_t>(line) < table->texts.size())
    text += table->texts[static_cast<std::size_t>(line)];
  std::string second;
  FormatSpeechLine(text, second, host, token);
  talkLines.push_back(new SpeakChara(MenuWhiteFont(*this), text, kYesNoRow));
}

void CScreenStage::DrawShopList() {
  if (step == ShopStateGreeting) return;
  const std::vector<std::int32_t>& goods = shopList->Goods(facilityId, facilityParam);
  const int n = static_cast<int>(goods.size());
  for (int i = 0; i < n; ++i) {
    const int id = goods[static_cast<std::size_t>(i)];
    // A rejected id leaves its row blank. Later rows keep their places, because the height comes
    // from i and must agree with the cursor.
    if (!ItemList::IsValidId(id)) continue;
    MenuText(*this, itemList->names[static_cast<std::size_t>(id)].c_str(), 288, 144 + 32 * i);
    MenuText(*this, (FormatDigitCells(ShopPrice(i), 8) + "文").c_str(), 416, 144 + 32 * i);
  }
  MenuText(*this, facilityId == FacilityInn ? "とまらない" : "かわない", 288, 144 + 32 * n);
  MenuText(*this, ShopMemberLabel(*this).c_str(), 272, 144 + 32 * cursor);
  // The mark stands at x 192 for yes and 384 for no, matching subCursor 0 and 1 in the confirm
  // step.
  if (step == ShopStateConfirm && talkShown) MenuText(*this, "＞", 192 + 192 * subCursor, 448);
}
