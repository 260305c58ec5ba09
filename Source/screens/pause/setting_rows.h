// The twelve story settings in the order of the settings screen (and of the saved games).
#pragma once

class CScreenStage;

enum SettingRowNo : int {
  SettingRowDifficulty = 0,
  SettingRowMessageSpeed = 1,
  SettingRowCurrent = 2,
  SettingRowCurrentInfluence = 3,
  SettingRowWeaponLimit = 4,
  SettingRowEnemyAppearance = 5,
  SettingRowHenchmen = 6,
  SettingRowTechniqueAcquisition = 7,
  SettingRowAttackBalance = 8,
  SettingRowDefenceBalance = 9,
  SettingRowHardnessBalance = 10,
  SettingRowEnemyHits = 11,
  SettingRowCount = 12,
};

// The value of a row's variable (the two switches as 0 or 1).
int SettingValue(const CScreenStage& s, int row);
// Writes a row's variable; row 5's byte wraps as a byte does, the switches take v != 0.
void SetSettingValue(CScreenStage& s, int row, int v);
