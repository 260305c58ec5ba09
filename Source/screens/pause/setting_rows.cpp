// The variables behind the twelve settings rows.
#include "screens/pause/setting_rows.h"

#include "screen/game_state.h"
#include "screen/screen_stage.h"

// Gives the settings one integer interface by row number, whether the variable behind a row is a
// global or a member of the stage. The reader and the writer must name the same variable for each
// row, or a change would show up in another setting. Neither checks a range, so limits are the
// caller's task.
int SettingValue(const CScreenStage& s, int row) {
  switch (row) {
    case SettingRowDifficulty: return g_difficulty;
    case SettingRowMessageSpeed: return s.messageSpeed;
    case SettingRowCurrent: return s.waterCurrent;
    case SettingRowCurrentInfluence: return s.waterInfluence;
    case SettingRowWeaponLimit: return g_weaponLimit;
    case SettingRowEnemyAppearance: return s.enemyAppearance;
    case SettingRowHenchmen: return s.henchmenTotal;
    case SettingRowTechniqueAcquisition: return g_techniqueAcquisition ? 1 : 0;
    case SettingRowAttackBalance: return g_attackBalance;
    case SettingRowDefenceBalance: return g_defenceBalance;
    case SettingRowHardnessBalance: return g_hardnessBalance;
    // Takes row 11 and also any number outside the enum, so callers must keep row within 0 to 11.
    default: return g_enemyHits ? 1 : 0;
  }
}

void SetSettingValue(CScreenStage& s, int row, int v) {
  switch (row) {
    case SettingRowDifficulty: g_difficulty = v; break;
    case SettingRowMessageSpeed: s.messageSpeed = v; break;
    case SettingRowCurrent: s.waterCurrent = v; break;
    case SettingRowCurrentInfluence: s.waterInfluence = v; break;
    case SettingRowWeaponLimit: g_weaponLimit = v; break;
    // The stored value can differ from v: -1 is kept as 255, so read it back after writing.
    case SettingRowEnemyAppearance: s.enemyAppearance = static_cast<unsigned char>(v); break;
    case SettingRowHenchmen: s.henchmenTotal = v; break;
    case SettingRowTechniqueAcquisition: g_techniqueAcquisition = v != 0; break;
    case SettingRowAttackBalance: g_attackBalance = v; break;
    case SettingRowDefenceBalance: g_defenceBalance = v; break;
    case SettingRowHardnessBalance: g_hardnessBalance = v; break;
    default: g_enemyHits = v != 0; break;
  }
}
