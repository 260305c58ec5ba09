// The settings page and its file.
#include "screens/versus/duel_settings.h"

#include <cstdio>

#include "platform/files.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/versus/duel_setup.h"

namespace {

constexpr const char* kSettingFile = "Datas/duelsetting.txt";
// Difficulty 3, speed 2, current 2, influence 1, limit 8, 10 underlings, team hits, no mirror
// matches, even balances, and a fall into a hole loses.
constexpr int kDefaults[DuelSettingRows] = {3, 2, 2, 1, 8, 0, 1, 0, 2, 2, 2, 1};

}  // namespace

// An empty field, as an unknown row gives, reads 0.
int DuelSettingField::Get() const { return number ? *number : flag ? *flag : 0; }

// A flag is stored as 1 for any value but 0. A number is stored as given, so the caller keeps it
// within 0 to count - 1.
void DuelSettingField::Set(int value) const {
  if (number) *number = value;
  if (flag) *flag = value != 0 ? 1 : 0;
}

// The field points at the live variables, so a write through it takes effect at once. The row
// order is shared with kDefaults, the page's texts and the written file; a new row has to be added
// in all of them.
DuelSettingField DuelSettingFieldOf(CScreenStage& s, int row) {
  switch (row) {
    case 0: return {&g_duelDifficulty, nullptr, 7};
    case 1: return {&s.duelSpeakSpeed, nullptr, 5};
    case 2: return {&s.duelAccelType, nullptr, 5};
    case 3: return {&s.duelInfluence, nullptr, 3};
    case 4: return {&g_duelWeaponMax, nullptr, 9};
    case 5: return {nullptr, &s.duelUnderlingNum, 2};
    case 6: return {nullptr, &g_duelPartyHit, 2};
    case 7: return {nullptr, &s.duelSameChara, 2};
    case 8: return {&g_duelAttackBalance, nullptr, 5};
    case 9: return {&g_duelDefenseBalance, nullptr, 5};
    case 10: return {&g_duelHardnessBalance, nullptr, 5};
    case 11: return {nullptr, &g_duelHoleLose, 2};
    default: return {};
  }
}

int DuelSettingDefault(int row) { return row >= 0 && row < DuelSettingRows ? kDefaults[row] : 0; }

void CScreenStage::UpdateDuelSettings(const MenuInput& in) {
  cursor += StepWithRepeat(repeatY, in.yPush, in.yHold);
  MenuClampCursor(cursor, 0, DuelSettingRows - 1, 1, in.yPush);
  // The panel follows the cursor: with 4 rows to a panel, row 6 lies on panel 1.
  pageNo = cursor / DuelSettingPanelRows;

  // The value of the row moves by presses only; nothing wraps.
  const DuelSettingField field = DuelSettingFieldOf(*this, cursor);
  if (field.flag) {
    // Only a real change writes and sounds; pressing right on a flag that is already on does
    // nothing.
    if ((in.xPush > 0 && *field.flag == 0) || (in.xPush < 0 && *field.flag != 0)) {
      *field.flag = in.xPush > 0 ? 1 : 0;
      MenuSelectSound();
    }
  } else if (field.number) {
    *field.number += in.xPush;
    MenuClampCursor(*field.number, 0, field.count - 1, 1, in.xPush);
  }

  // A, B and Start all keep the changes.
  if (in.confirm || in.back || in.start) {
    // Leaving comes after the value step, so a change made in this same frame is saved too.
    // RunDuelSetup looks the page up again before drawing, so the hub is already drawn this frame.
    step = DuelPageHub;
    cursor = 1;
    WriteDuelSettings();
    ClearMessageWindows();
    MenuSelectSound();
  }
}

void CScreenStage::WriteDuelSettings() {
  fileText = "/Difficulty/SpeakSpeed/AccelType/Influence/WeaponMaxNum/PartyHit\r\n\r\n#SETTINGDATASTART#\r\n";
  char value[16];
  for (int row = 0; row < DuelSettingRows; ++row) {
    // Each value brings its own leading comma; the defaults give ", 3, 2, 2, 1, 8, 0, 1, 0, 2, 2,
    // 2, 1" before the closing comma.
    std::snprintf(value, sizeof value, ", %d", DuelSettingFieldOf(*this, row).Get());
    fileText += value;
  }
  fileText += ",\r\n#SETTINGDATAEND#\r\n";
  pathBuffer = kSettingFile;
  // Unwritten settings stay in force for this run.
  if (!plat::WriteFileAtomic(pathBuffer, fileText)) plat::LogOnce("Datas/duelsetting.txt could not be written");
  fileText.clear();
}
