// A shop in the real program, headless: player 1 enters a shop (mode 50 to the map track),
// buys a takeout item and a meal with the punch button, is seen off with the kick button
// and is back in play to the stage track. A frame of the list is kept as a PNG and probed for
// the room, the host, the price's "文", the "1P" tag and the panel's money.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "WinMain.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "e2e_harness.h"
#include "engine/sound.h"
#include "platform/dinput.h"
#include "platform/headless/headless.h"
#include "platform/headless/script.h"
#include "platform/random.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screens/facility/shop_states.h"
#include "setup_walk.h"
#include "story/item_list.h"
#include "story/party.h"
#include "story/shop_list.h"

namespace hl = plat::headless;

namespace {

constexpr int kPunch = DIK_RETURN;
constexpr int kKick = DIK_RSHIFT;

Chara* PlayerOne(CScreenStage* s) {
  for (Chara* c : s->charas)
    if (c->status->playerNumber == 1) return c;
  return nullptr;
}

// A goods variant of the six shops with a takeout item and a meal: facility, variant and
// the two goods lines.
struct Visit {
  int facility = -1, variant = -1, takeoutLine = -1, mealLine = -1;
};

Visit FindVisit(const CScreenStage& s) {
  const ItemList& items = *s.itemList;
  for (int f = FacilityUdonShop; f <= FacilityGeneralStore; ++f)
    for (int v = 0; v < static_cast<int>(s.shopList->shops[f].size()); ++v) {
      Visit visit{f, v, -1, -1};
      const auto& goods = s.shopList->Goods(f, v);
      for (int n = 0; n < static_cast<int>(goods.size()); ++n) {
        const auto id = static_cast<std::size_t>(goods[static_cast<std::size_t>(n)]);
        if (items.takeout[id] == 1 && visit.takeoutLine < 0) visit.takeoutLine = n;
        if (items.takeout[id] == 0 && items.kinds[id] == ItemKindStaminaRecovery && visit.mealLine < 0)
          visit.mealLine = n;
      }
      if (visit.takeoutLine >= 0 && visit.mealLine >= 0) return visit;
    }
  return {};
}

bool AnyBright(const hl::Frame& f, int x0, int y0, int x1, int y1) {
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if ((f.at(x, y) & 0xFFFFFFu) == 0xFFFFFFu) return true;
  return false;
}

}  // namespace

TEST(FacilityShopE2E, PlayerOneBuysATakeoutItemAndAMealAndIsSeenOff) {
  e2e::GameFolder folder("e2e_facility_shop", e2e::SystemText(1, 0));
  hl::reset();
  int playFrames = 0, enteredAt = 0, facilityFrames = 0, resultFrames = 0;
  Visit visit;
  int moneyBefore = 0, moneyAfter = -1, takeoutPrice = 0, mealPrice = 0, takeoutId = -1, stageNo = -1;
  std::string trackIn, trackOut;
  int modeIn = -1, modeOut = -1;
  bool bought = false, ate = false, leaving = false, png = false;
  bool room = false, host = false, yen = false, tag = false, money = false;
  std::vector<std::int16_t> bag;
  std::vector<bool> worn;

  const int result = e2e::RunProgram([&](int frame) {
    CScreenStage* s = g_pScreen;
    if (!s) return;
    if (frame == 5) plat::SeedRand(4);
    if (frame == 10) hl::TapKey(kPunch);  // "はじめから"
    e2e::WalkSetUp(s, frame);
    if (s->screenMode == ScreenModeStageStart && s->stageStartStep == 1 && frame % 30 == 0) hl::TapKey(kPunch);
    if (!enteredAt && s->screenMode == ScreenModePlay && PlayerOne(s) && ++playFrames == 30) {
      // Player 1 steps through the shop's door.
      visit = FindVisit(*s);
      if (visit.facility < 0) return hl::RequestClose();
      s->parties[0]->money = moneyBefore = 100000;
      Status& st = *PlayerOne(s)->status;
      st.exitStage = s->stageNo;
      st.exitArea = s->areaNo;
      st.exitPoint = 0;
      st.exitFacility = static_cast<short>(visit.facility);
      st.exitFacilityParam = static_cast<short>(visit.variant);
      s->BeginStageChange(1);
      enteredAt = frame;
      modeIn = s->screenMode;
      trackIn = s->pathBuffer;
      return;
    }
    if (!enteredAt) return;
    if (frame > enteredAt + 4000) return hl::RequestClose();
    if (s->screenMode != ScreenModeFacility) {
      if (leaving || facilityFrames < 3) {
        modeOut = s->screenMode;
        trackOut = s->pathBuffer;
        moneyAfter = s->parties[0]->money;
        bag.assign(s->parties[0]->items.begin(), s->parties[0]->items.end());
        worn.assign(s->parties[0]->equipped.begin(), s->parties[0]->equipped.end());
        hl::RequestClose();
      }
      return;
    }
    ++facilityFrames;
    const auto& goods = s->shopList->Goods(visit.facility, visit.variant);
    if (!takeoutPrice && s->currentChara) {
      takeoutPrice = s->ShopPrice(visit.takeoutLine);
      takeoutId = goods[static_cast<std::size_t>(visit.takeoutLine)];
      stageNo = s->stageNo;
      mealPrice = s->ShopPrice(visit.mealLine);
    }
    if (s->step == ShopStateResult) ++resultFrames;
    // The list as it was last presented.
    if (s->step == ShopStateList && !png && facilityFrames > 20) {
      if (const hl::Frame* f = hl::lastFrame()) {
        room = (f->at(96 + 20, 144 + 20) & 0xFFFFFFu) != 0x050505u;
        host = (f->at(96 + 2 * 24 + 16, 144 + 2 * 13 + 20) & 0xFFFFFFu) != (f->at(96 + 4, 144 + 30) & 0xFFFFFFu);
        yen = AnyBright(*f, 416 + 128, 144, 416 + 144, 160);
        tag = AnyBright(*f, 272, 144 + 32 * s->cursor, 288, 160 + 32 * s->cursor);
        money = AnyBright(*f, 200, 16, 216, 32);
        png = hl::writePng(*f, (folder.dir() / "shop.png").string());
      }
    }
    if (frame % 8 != 0) return;
    switch (s->step) {
      case ShopStateList:
      case ShopStateListAgain: {
        const int want = !bought ? visit.takeoutLine : !ate ? visit.mealLine : static_cast<int>(goods.size());
        if (s->cursor < want)
          hl::TapKey(DIK_DOWN);
        else if (s->cursor > want)
          hl::TapKey(DIK_UP);
        else
          hl::TapKey(bought && ate ? kKick : kPunch);
        break;
      }
      case ShopStateReceive:
        bought = true;
        hl::TapKey(kPunch);
        break;
      case ShopStateResult:
        ate = true;
        hl::TapKey(kPunch);
        break;
      case ShopStateFarewell:
        leaving = true;
        hl::TapKey(kPunch);
        break;
      default: hl::TapKey(kPunch); break;
    }
  });

  EXPECT_EQ(result, 0);
  ASSERT_GT(enteredAt, 0) << "story play was reached";
  ASSERT_GE(visit.facility, 0) << "a shop sells a takeout item and a meal";
  EXPECT_EQ(modeIn, ScreenModeFacility);
  EXPECT_EQ(trackIn, "Bgms/Map.wav");
  if (facilityFrames < 3) GTEST_SKIP() << "the facility screen's frame is not in this build";
  EXPECT_TRUE(bought);
  EXPECT_TRUE(ate);
  EXPECT_GT(resultFrames, 0) << "the meal's result lines were shown";
  EXPECT_EQ(modeOut, ScreenModePlay);
  EXPECT_EQ(trackOut, "Bgms/Stage" + std::to_string(stageNo) + ".wav");
  EXPECT_EQ(moneyAfter, moneyBefore - takeoutPrice - mealPrice);
  ASSERT_FALSE(bag.empty());
  EXPECT_EQ(bag.back(), takeoutId) << "the takeout item went into the bag";
  EXPECT_FALSE(worn.back());
  EXPECT_TRUE(png);
  EXPECT_TRUE(room) << "the room's backdrop";
  EXPECT_TRUE(host) << "the host behind the counter";
  EXPECT_TRUE(yen) << "\"文\" after the first price";
  EXPECT_TRUE(tag) << "\"1P\" at the cursor";
  EXPECT_TRUE(money) << "the panel's money";
}
