// The play screen built from the game folder with its scenario record emptied, so that a
// test writes the processes it needs: conditions, kind, parameter and the two flag lists.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/settings.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "story/family.h"

class ScenarioTest : public ::testing::Test {
 protected:
  using Flags = std::vector<std::int16_t>;

  void SetUp() override {
    g_drawMode = 1;
    s = new CScreenStage();
    Reset();
  }
  void TearDown() override {
    delete s;
    s = nullptr;
    Reset();
  }

  // Empties the scenario record and the story state it writes, for the next case of a table.
  void Reset() {
    g_duelActive = 0;
    g_gameCleared = false;
    g_bestClearDifficulty = 0;
    if (!s) return;
    for (auto* list : {&s->processConditions, &s->processSetFlags, &s->processSecondFlags}) list->clear();
    for (auto* list : {&s->processKinds, &s->processParams}) list->clear();
    s->processGates.clear();
    s->eventFlags.clear();
    s->processDone.clear();
    s->extraMapX.clear();
    s->extraMapY.clear();
    s->extraMapState.clear();
    s->timedProcesses.clear();
    s->processTimer = 0;
    s->gamblingSwitch = s->homeSwitch = s->storyCleared = s->tipsterExtra = 0;
    for (Family* f : s->families) delete f;
    s->families.clear();
  }

  // Appends a process and gives its number.
  int Add(Flags conditions, int kind, int param, Flags set, Flags second = {}) {
    s->processConditions.push_back(conditions);
    s->processKinds.push_back(static_cast<std::int16_t>(kind));
    s->processParams.push_back(static_cast<std::int16_t>(param));
    s->processSetFlags.push_back(set);
    s->processSecondFlags.push_back(second);
    s->processDone.push_back(false);
    return static_cast<int>(s->processKinds.size()) - 1;
  }

  bool Flag(int f) const { return f < static_cast<int>(s->eventFlags.size()) && s->eventFlags[f]; }
  bool Done(int p) const { return p < static_cast<int>(s->processDone.size()) && s->processDone[p]; }
  int FlagsSet() const {
    int n = 0;
    for (bool b : s->eventFlags) n += b;
    return n;
  }

  static Family* MakeFamily(int id) {
    return new Family(id, {}, {}, 0, -1, {}, "", {}, 0, {}, {}, {}, {}, {}, {}, 0, {}, {}, {}, nullptr, nullptr, 0, -1);
  }

  CScreenStage* s = nullptr;  // owned
};
