// The pause-menu test object for the save and load screens: both menu sounds, two players,
// the stage music, and save files written by hand into the folder's "Datas".
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "screens/pause/pause_fixture.h"
#include "text/speak_chara.h"

namespace slottest {

// A party row as the save screen writes it: name, story id, side, ten stat levels, then
// the rest of the columns, closed by its comma.
inline std::string CharaRow(const std::string& name, int side, std::initializer_list<int> stats) {
  std::string row = "," + name + ", 0, " + std::to_string(side);
  for (int v : stats) row += ", " + std::to_string(v);
  return row + ", 50, 60, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,-,-, 0, 0, 0, 0,";
}

// A save file's text with these party rows, each line ended by CR LF.
inline std::string SaveText(const std::vector<std::string>& rows) {
  std::string text = "123-4\r\n#CHARADATASTART#\r\n";
  for (const std::string& row : rows) text += row + "\r\n";
  return text + "#CHARADATAEND#\r\n\r\n#OUTDATASTART#\r\n#OUTDATAEND#\r\n";
}

inline std::string SlotPath(int slot) { return "Datas/Save" + std::to_string(slot) + ".txt"; }
inline std::string ReadBack(int slot) { return menutest::ReadFile(SlotPath(slot)); }

class SlotScreensTest : public pausetest::PauseScreenTest {
 protected:
  void WriteSlot(int slot, const std::string& bytes) { std::ofstream(SlotPath(slot), std::ios::binary) << bytes; }
  // The save screen as the pause menu opens it.
  void OpenSave() {
    screen->screenMode = ScreenModeSave;
    screen->step = 0;
    screen->justOpened = 1;
  }
  // The load screen as the title opens it.
  void OpenLoad() {
    screen->screenMode = ScreenModeLoad;
    screen->step = 0;
    screen->subCursor = 0;
    screen->blinkCount = 0;
    screen->justOpened = 1;
  }
  int Save(const std::function<void()>& press = {}) { return Frame(&CScreenStage::RunSave, press); }
  int Load(const std::function<void()>& press = {}) { return Frame(&CScreenStage::RunLoad, press); }
  // One frame of a screen with a countdown lowered first, as the frame loop does.
  void Tick(void (CScreenStage::*run)()) {
    for (int& c : screen->countdowns)
      if (c > 0) --c;
    Frame(run);
  }
  std::string Line() const {
    return !screen->speechSlots.empty() && screen->speechSlots[0] ? screen->speechSlots[0]->text : std::string();
  }
};

}  // namespace slottest
