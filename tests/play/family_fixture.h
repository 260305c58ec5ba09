// A story area in play for the family and party-join tests: the screen with every table,
// stage 0 area 0 loaded, four party records, and a teardown that frees the party lists
// once beside the characters the harness frees.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "com/com_action.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "story/family.h"
#include "story/party.h"
#include "support/body_harness.h"

class FamilyPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_duelActive = 0;
    h = new harness::BodyHarness();
    s = h->screen;
    ASSERT_TRUE(h->LoadStage(0, 0, false, ""));
    for (int i = 0; i < 4; ++i) s->parties.push_back(new Party());
    s->playerNum = 1;
  }

  void TearDown() override {
    // Controllers go before their characters; the harness frees what `charas` holds.
    std::set<COMAction*> controllers(s->comActions.begin(), s->comActions.end());
    controllers.insert(s->partyComActions.begin(), s->partyComActions.end());
    for (COMAction* c : controllers) delete c;
    s->comActions.clear();
    s->partyComActions.clear();
    auto& party = s->partyCharas;
    party.erase(std::remove_if(party.begin(), party.end(),
                               [&](Chara* c) { return std::count(s->charas.begin(), s->charas.end(), c) > 0; }),
                party.end());
    s->FreeFamilyVoices();
    g_duelActive = 0;
    delete h;
  }

  harness::BodyHarness* h = nullptr;
  CScreenStage* s = nullptr;
};

// A family of the given members standing at (stage, area), with no talk.
inline Family* MakeTestFamily(std::vector<std::int16_t> members, int stage, int area, int moveMode = 0,
                              int periodLevel = 6) {
  auto* f = new Family(0, std::move(members), {}, periodLevel, -1, {}, "", {}, moveMode, {}, {}, {}, {}, {}, {}, 0, {},
                       {}, {}, nullptr, nullptr, 0, -1);
  f->stage = stage;
  f->area = area;
  return f;
}
