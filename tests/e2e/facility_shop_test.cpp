// A shop in the real program, headless: player 1 walks from the start of the story through a
// shop's door (mode 50 to the map track), buys a takeout item and a meal with the punch
// button, is seen off with the kick button and is back in play to the stage track. A frame
// of the list is kept as a PNG and compared with the room and the host, the price's "文",
// the "1P" tag and the panel's money, drawn anew with the game's sheets and font.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "WinMain.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "e2e_harness.h"
#include "facility_probe.h"
#include "platform/dinput.h"
#include "platform/headless/headless.h"
#include "platform/headless/script.h"
#include "platform/random.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screens/facility/shop_states.h"
#include "setup_walk.h"
#include "stage/stage.h"
#include "story/item_list.h"
#include "story/party.h"
#include "story/shop_list.h"
#include "text/string_chara.h"

namespace hl = plat::headless;

namespace {

constexpr int kPunch = DIK_RETURN;
constexpr int kKick = DIK_RSHIFT;

Chara* PlayerOne(CScreenStage* s) {
  for (Chara* c : s->charas)
    if (c->status->playerNumber == 1) return c;
  return nullptr;
}

// A shop's door in the area with a goods variant that has a takeout item and a meal: the
// entrance and the two goods lines.
struct Visit {
  int entrance = -1, facility = -1, variant = -1, takeoutLine = -1, mealLine = -1;
};

Visit FindVisit(const CScreenStage& s) {
  const ItemList& items = *s.itemList;
  const Stage& stage = *s.stage;
  for (std::size_t e = 0; e < stage.shopFacility.size() && e < stage.shopFacilityParam.size(); ++e) {
    const int f = stage.shopFacility[e], v = stage.shopFacilityParam[e];
    if (f < FacilityUdonShop || f > FacilityGeneralStore) continue;
    Visit visit{static_cast<int>(e), f, v, -1, -1};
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

// The column of おみつ's frame in the shops by animation kind and the counter she was drawn with.
int ShopHostX(int kind, int t) {
  if (kind == 1) {
    if (t >= 57 || t <= 0) return 0;
    if (t >= 53 || t <= 4) return 16;
    if (t >= 49 || t <= 8) return 32;
    if (t >= 45 || t <= 12) return 48;
    return 64;
  }
  if (kind == 2) {
    if (t >= 83 || t <= 0) return 0;
    if (t >= 29) return (82 - t) / 6 % 2 == 0 ? 80 : 0;
    if (t >= 13) return 0;
    return t >= 9 || t <= 4 ? 16 : 32;
  }
  return 0;
}

// What the probes of the goods list found: pixels unlike the expected picture, and pixels of
// the host unlike the bare room.
struct ListProbes {
  bool taken = false;
  int room = -1, hostShown = 0, price = -1, priceInk = 0, tag = -1, money = -1, moneyInk = 0;
};

// Compares the list frame with the room, おみつ drawn with the counter `t`, the first
// price with "文", player 1's tag at the cursor and the panel's first row, each drawn anew
// with the game's sheets and font.
ListProbes ProbeList(CScreenStage& s, const hl::Frame& f, int t) {
  ListProbes p;
  p.taken = true;
  e2e::ScratchPicture pic;
  BitBlt(pic.dc(), 96, 144, 128, s.indoorInfo.bmHeight, s.indoorDC, 128, 0, SRCCOPY);  // the shops' room
  p.hostShown = pic.Differences(f, 144, 170, 176, 214);
  e2e::DrawWindowFrame(pic.dc(), s.subCharacterDC, s.subCharacterMaskDC, ShopHostX(s.animStep, t), 68, 16, 36, 24, 13);
  // Above the members' figures, which reach up to y 214 with the received item.
  p.room = pic.Differences(f, 96, 144, 224, 214);

  StringChara& font = *s.fonts[FontWhite];
  pic.Fill(416, 144, 560, 160, e2e::kMenuBand);
  font.DrawString(pic.dc(), e2e::DigitCells(s.ShopPrice(0), 8) + "文", 416, 144);
  p.price = pic.Differences(f, 416, 144, 560, 160);
  p.priceInk = pic.Ink(544, 144, 560, 160, e2e::kMenuBand);

  const int y = 144 + 32 * s.cursor;
  pic.Fill(272, y, 288, y + 16, e2e::kMenuBand);
  font.DrawString(pic.dc(), "1P", 272, y);
  p.tag = pic.Differences(f, 272, y, 288, y + 16) + (pic.Ink(272, y, 288, y + 16, e2e::kMenuBand) > 0 ? 0 : 1);

  const Status& st = *PlayerOne(&s)->status;
  pic.Fill(0, 16, 320, 32, e2e::kMenuBlack);
  font.DrawString(pic.dc(), st.name, 8, 16);
  font.DrawString(pic.dc(), e2e::DigitCells(*st.purse, 7) + "文", 104, 16);
  p.money = pic.Differences(f, 0, 16, 320, 32);
  p.moneyInk = pic.Ink(104, 16, 216, 32, e2e::kMenuBlack);
  return p;
}

}  // namespace

TEST(FacilityShopE2E, PlayerOneWalksInBuysATakeoutItemAndAMealAndIsSeenOff) {
  e2e::GameFolder folder(VANTORILE_TEST_TMP_DIR "/e2e_facility_shop", e2e::SystemText(1, 0));
  hl::reset();
  int phase = 0, phaseFrame = 0, facilityFrames = 0, resultFrames = 0, lastTimer = 0;
  Visit visit;
  int moneyBefore = 0, moneyAfter = -1, takeoutPrice = 0, mealPrice = 0, takeoutId = -1, stageNo = -1;
  std::string trackIn, trackOut;
  int modeIn = -1, modeOut = -1, facility = -1, variant = -1;
  bool bought = false, ate = false, leaving = false, png = false;
  ListProbes probes;
  std::vector<std::int16_t> bag;
  std::vector<bool> worn;

  const int result = e2e::RunProgram([&](int frame) {
    CScreenStage* s = g_pScreen;
    if (!s) return;
    if (frame == 5) plat::SeedRand(4);
    if (frame == 10) hl::TapKey(kPunch);  // "はじめから"
    e2e::WalkSetUp(s, frame);
    if (s->screenMode == ScreenModeStageStart && s->stageStartStep == 1 && frame % 30 == 0) hl::TapKey(kPunch);
    if (frame > 12000) return hl::RequestClose();
    Chara* p1 = PlayerOne(s);
    const int t = frame - phaseFrame;
    auto next = [&] {
      ++phase;
      phaseFrame = frame;
    };
    switch (phase) {
      case 0:  // in play at the start of the story: walk right to the shop's door
        if (s->screenMode != ScreenModePlay || !p1 || s->stageNo != 0 || s->areaNo != 0) return;
        visit = FindVisit(*s);
        if (visit.entrance < 0) return hl::RequestClose();
        s->parties[0]->money = moneyBefore = 100000;
        hl::PressKey(DIK_RIGHT);
        return next();
      case 1:
        if (p1 && p1->status->areaXMA >= s->stage->shopCol1[static_cast<std::size_t>(visit.entrance)] + 1) {
          hl::ReleaseKey(DIK_RIGHT);
          hl::PressKey(DIK_UP);
          next();
        } else if (t > 1500) {
          hl::RequestClose();
        }
        return;
      case 2:  // up to the back wall and in
        if (s->screenMode == ScreenModeFacility) {
          hl::ReleaseKey(DIK_UP);
          modeIn = s->screenMode;
          trackIn = s->pathBuffer;
          facility = s->facilityId;
          variant = s->facilityParam;
          next();
          break;
        }
        if (t > 900) hl::RequestClose();
        return;
      default: break;
    }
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
    // The list as it was last presented; the host was drawn with the counter before its
    // lowering at the end of that frame.
    const int drawnAt = s->animTimer >= 1 ? s->animTimer + 1 : lastTimer;
    lastTimer = s->animTimer;
    if ((s->step == ShopStateList || s->step == ShopStateListAgain) && !png && facilityFrames > 20) {
      if (const hl::Frame* f = hl::lastFrame(); f && f->width == 640 && f->height == 480) {
        probes = ProbeList(*s, *f, drawnAt);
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
  ASSERT_GE(visit.entrance, 0) << "a shop's door in the first area sells a takeout item and a meal";
  ASSERT_GE(phase, 3) << "player 1 walked through the shop's door (phase " << phase << ")";
  EXPECT_EQ(modeIn, ScreenModeFacility);
  EXPECT_EQ(facility, visit.facility);
  EXPECT_EQ(variant, visit.variant);
  EXPECT_EQ(trackIn, "Bgms/Map.wav");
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
  ASSERT_TRUE(probes.taken);
  EXPECT_EQ(probes.room, 0) << "the shops' room with おみつ behind the counter";
  EXPECT_GT(probes.hostShown, 0) << "おみつ stands out from the bare room";
  EXPECT_EQ(probes.price, 0) << "the first price in eight cells, then \"文\"";
  EXPECT_GT(probes.priceInk, 0);
  EXPECT_EQ(probes.tag, 0) << "\"1P\" at the cursor";
  EXPECT_EQ(probes.money, 0) << "player 1's name and money in the panel";
  EXPECT_GT(probes.moneyInk, 0);
}
