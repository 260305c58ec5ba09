// The twelve versus settings, in the order of their page rows and of "Datas/duelsetting.txt".
#pragma once

class CScreenStage;

constexpr int DuelSettingRows = 12;
constexpr int DuelSettingPanelRows = 4;

// The variable behind one row: a number, or an on/off flag.
struct DuelSettingField {
  int* number = nullptr;
  unsigned char* flag = nullptr;
  int count = 2;  // values offered: 0 .. count - 1

  int Get() const;
  void Set(int value) const;
};

// The row's variable; rows outside 0-11 give an empty field (reads 0, writes nothing).
DuelSettingField DuelSettingFieldOf(CScreenStage& s, int row);
// The values a new installation plays with, also used while no file was ever written.
int DuelSettingDefault(int row);
