// The versus set-up's entrant pages on a screen built from the game's data set: page logic
// run with a hand-made menu input, the cursor sounds it starts counted, and save files
// copied from the versus fixtures or written by hand into the test's "Datas".
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/headless/script.h"
#include "screens/menu_frame.h"
#include "screens/title_screen_fixture.h"
#include "screens/versus/duel_lists.h"
#include "screens/versus/duel_setup.h"

namespace duelimport {

using Update = void (CScreenStage::*)(const MenuInput&);

inline MenuInput Down() { return MenuInput{.yPush = 1, .yHold = 1}; }
inline MenuInput Up() { return MenuInput{.yPush = -1, .yHold = -1}; }
inline MenuInput Right() { return MenuInput{.xPush = 1, .xHold = 1}; }
inline MenuInput Left() { return MenuInput{.xPush = -1, .xHold = -1}; }
inline MenuInput A() { return MenuInput{.confirm = 1}; }
inline MenuInput B() { return MenuInput{.back = 1}; }
inline MenuInput Select() { return MenuInput{.select = 1}; }
inline MenuInput Start() { return MenuInput{.start = 1}; }

// A party row with its 30 numbers: story id, side, ten levels, then the rest zero.
inline std::string CharaRow(const std::string& name, int id, int side, int level) {
  std::string row = "," + name + ", " + std::to_string(id) + ", " + std::to_string(side);
  for (int k = 0; k < 10; ++k) row += ", " + std::to_string(level);
  for (int k = 0; k < 14; ++k) row += ", 0";
  return row + ",-,-, 0, 0, 0, 0,";
}

inline std::string SaveText(const std::vector<std::string>& rows) {
  std::string text = "1-2-3-4\r\n#CHARADATASTART#\r\n";
  for (const std::string& row : rows) text += row + "\r\n";
  return text + "#CHARADATAEND#\r\n\r\n#PLAYERDATASTART#\r\n, 1, 2,-,-, 3,-,\r\n#PLAYERDATAEND#\r\n";
}

class DuelPageTest : public menutest::MenuScreenTest {
 protected:
  // One page frame; gives the number of cursor sounds it started.
  int Run(Update update, const MenuInput& in) {
    const int before = plat::headless::VirtualSoundStarts();
    CScreenStage* s = screen;
    (s->*update)(in);
    const int sounds = plat::headless::VirtualSoundStarts() - before;
    plat::headless::AdvanceAudioClock(5000);
    return sounds;
  }
  void WriteSlot(int slot, const std::string& bytes) {
    std::ofstream("Datas/Save" + std::to_string(slot) + ".txt", std::ios::binary) << bytes;
  }
  void CopySlot(int slot, const std::string& fixture) {
    WriteSlot(slot, menutest::ReadFile(menutest::fs::path(VANTORILE_TEST_DATA_DIR) / "versus" / fixture));
  }
  // The lists as the first entry leaves them.
  void FirstEntry() {
    screen->importCharaOn.assign(8, {});
    screen->slotNames.assign(8, {});
    screen->slotNumbers.assign(8, {});
    screen->slotNumbers2.assign(8, {});
    screen->ProbeSaveSlots();
  }
  // "つぎへ": the six import lists sized to 8 empty entries, then every slot imported.
  void ImportAll() {
    screen->importCharaNumbers.assign(8, {});
    screen->importCharaNames.assign(8, {});
    screen->importCharaTechniques.assign(8, {});
    screen->importPlayerNumbers.assign(8, {});
    screen->importPlayerItems.assign(8, {});
    screen->importPlayerEquipped.assign(8, {});
    for (int slot = 0; slot < 8; ++slot) screen->ImportSlotCharacters(slot);
  }
  // The page drawn on a fresh backdrop with the probe font.
  void Draw(void (CScreenStage::*draw)()) {
    CScreenStage* s = screen;
    MenuFrameBegin(*s);
    (s->*draw)();
  }
};

}  // namespace duelimport
