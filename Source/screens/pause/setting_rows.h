// The twelve story settings in the order of the settings screen (and of the saved games).
#pragma once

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
