// A story party standing in a building of the facility screen: the members' records and
// characters, the building entered as the area change leaves it, and the pad values of one
// frame made from a key letter.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio.h"
#include "engine/effect_sound.h"
#include "screens/facility/facility_pad.h"
#include "screens/setup/change_fixture.h"
#include "story/item_list.h"
#include "story/party.h"
#include "story/shop_list.h"
#include "text/speak_chara.h"

namespace shoptest {

class FacilityShopTest : public changetest::ChangeScreenTest {
 protected:
  void SetUp() override {
    changetest::ChangeScreenTest::SetUp();
    g_effectSounds[SoundBet] = new EffectSound(g_effectSoundFiles[SoundBet]);
    if (screen->countdowns.empty()) screen->countdowns.resize(2, 0);
    screen->countdowns[0] = 100;  // a line is showing: talk steps wait for a key
  }
  void TearDown() override {
    delete g_effectSounds[SoundBet];
    g_effectSounds[SoundBet] = nullptr;
    changetest::ChangeScreenTest::TearDown();
  }

  // The building as the area change opens it, for the members added so far.
  void Enter(int facility, int param = 0) {
    screen->screenMode = ScreenModeFacility;
    screen->facilityId = facility;
    screen->facilityParam = param;
    screen->step = 0;
    screen->cursor = screen->subCursor = 0;
    screen->operatingPlayer = 0;
    screen->justOpened = 1;
    screen->animStep = screen->animTimer = 0;
    const auto members = static_cast<std::size_t>(screen->playerNum + screen->comNum);
    screen->memberGestures.assign(members, 0);
    screen->memberGestureTimers.assign(members, 0);
    screen->gamblers.clear();
    Serve();
  }
  // The served member's character, as the frame picks it.
  void Serve() {
    for (Chara* c : screen->charas)
      if (c->status->side == screen->operatingPlayer + 1) screen->currentChara = c;
  }
  Party& PartyAt(int slot) { return *screen->parties[static_cast<std::size_t>(slot)]; }

  // 'A', 'B', 'S' Start, 'E' Select, 'L'/'R'/'U'/'D' pressed, 'd'/'u' held, '.' nothing.
  static FacilityPad Key(char k) {
    FacilityPad p;
    if (k == 'A') p.buttonA = 1;
    if (k == 'B') p.buttonB = 1;
    if (k == 'S') p.start = 1;
    if (k == 'E') p.select = 1;
    if (k == 'L') p.pushX = -1;
    if (k == 'R') p.pushX = 1;
    if (k == 'U') p.pushY = -1;
    if (k == 'D') p.pushY = 1;
    if (k == 'd') p.holdY = 1;
    if (k == 'u') p.holdY = -1;
    return p;
  }
  // One shop frame of the update on a key (the frame re-picks the member first); gives the
  // cursor sounds it started.
  int Shop(char k) {
    Serve();
    const int before = plat::headless::VirtualSoundStarts();
    screen->StepShop(Key(k));
    const int sounds = plat::headless::VirtualSoundStarts() - before;
    plat::headless::AdvanceAudioClock(5000);
    return sounds;
  }
  void Shops(const char* keys) {
    for (const char* k = keys; *k; ++k) Shop(*k);
  }
  int Arena(char k) {
    Serve();
    const int before = plat::headless::VirtualSoundStarts();
    screen->StepArena(Key(k));
    const int sounds = plat::headless::VirtualSoundStarts() - before;
    plat::headless::AdvanceAudioClock(5000);
    return sounds;
  }
  void Arenas(const char* keys) {
    for (const char* k = keys; *k; ++k) Arena(*k);
  }

  // The first item of the table that satisfies `pick`, or -1.
  template <class Pick>
  int FindItem(Pick pick) const {
    const ItemList& items = *screen->itemList;
    for (int id = 0; id < ItemSlotCount; ++id)
      if (items.IsFilled(id) && items.prices[static_cast<std::size_t>(id)] > 0 && pick(id)) return id;
    return -1;
  }
  int TakeoutItem() const {
    return FindItem([&](int id) { return screen->itemList->takeout[static_cast<std::size_t>(id)] == 1; });
  }
  int FoodItem() const {
    const ItemList& items = *screen->itemList;
    return FindItem([&](int id) {
      return items.takeout[static_cast<std::size_t>(id)] == 0 &&
             items.kinds[static_cast<std::size_t>(id)] == ItemKindStaminaRecovery;
    });
  }
  // The goods of shop `facility`, variant 0, replaced by `ids`.
  void Stock(int facility, std::vector<std::int32_t> ids) { screen->shopList->shops[facility][0] = std::move(ids); }

  // The text of the newest bubble of a list, or "".
  static std::string Newest(const std::vector<SpeakChara*>& list) { return list.empty() ? "" : list.back()->line1; }
};

}  // namespace shoptest
