// Making the fighters of play on the screen's sheets: a fighter from explicit values, a
// story character built from its CHARADATA row, and the computer controller of a fighter.
// Every maker returns an object nobody holds yet; the caller appends it to its lists.
#pragma once

#include <string>
#include <vector>

class CScreenStage;
class Chara;
class COMAction;
class Human;
class Inputconvert;
class Party;
class Status;

// Columns of a CHARADATA row as kept in CScreenStage::charaData.
enum StoryCharaColumn : int {
  StoryCharaFace = 0,
  StoryCharaStatusBase = 1,
  StoryCharaPersonalType = 2,
  StoryCharaFamilyType = 3,
  StoryCharaComStyle = 4,
  StoryCharaPeriodLevel = 5,
  StoryCharaMoney = 6,
  StoryCharaClothesColor = 7,
  StoryCharaSkinColor = 8,
  StoryCharaLineColor = 9,
  StoryCharaEyeColor = 10,
  StoryCharaBossMusic = 11,
  StoryCharaColumnCount = 12,
};

struct StoryHumanSetup {
  std::string name;
  Inputconvert* pad = nullptr;  // null: the fighter makes its own
  short playerNumber = 0;
  short side = 0;
  int comStyle = 0;
  int faceRow = 0;
  bool faceShown = true;
  int storyCharaId = -1;
  bool named = true;
  int money = 0;
  double x = 0.0, y = 0.0, z = 0.0, groundZ = 0.0;
  short facing = 1;
  short stats[8] = {};  // punch, kick, weapon, throw, speed, spring, defense, toughness
  short spirit = 0;
  short life = 0;
  std::vector<unsigned char> techniques;
  int clothesRow = 0, skinRow = 0, lineRow = 0, eyeRow = 0;
  short panelIndex = 0;
};

// A fighter on the story sheets with its gauge pictures set; null when a colour row is
// missing from the tables.
Human* MakeStoryHuman(CScreenStage& screen, const StoryHumanSetup& setup);

// Story character `storyChara` as it joins the party: the main-character substitution,
// status from the original row's base with the substitute's types, player number 0,
// facing right, techniques 144 and above cleared. Null when a row is missing.
Human* BuildStoryHuman(CScreenStage& screen, int storyChara, short side, short panelIndex);
// The set-up of story character `chara` from its row, its status from `baseRow`'s base with
// its own types; side and panel left as they are. False when a row is missing.
bool StoryCharaSetup(const CScreenStage& screen, int baseRow, int chara, StoryHumanSetup& setup);
// Story character `chara` with the status base of CHARADATA row `baseRow` (its own types),
// otherwise as BuildStoryHuman.
Human* BuildStoryHumanFrom(CScreenStage& screen, int baseRow, int chara, short side, short panelIndex);

// The status values of a story character: stat k (0-9) from `baseRow`'s status base and
// `typeRow`'s personal and family types. False when a row is missing.
bool StoryCharaStats(const CScreenStage& screen, int baseRow, int typeRow, short stats[10]);

// The controller of a computer fighter: the stage's field font, the talk table and the
// fighter's fighting style (an empty style when its row is missing).
COMAction* MakeController(CScreenStage& screen, Chara* chara);

// The player slot's record whose money a fighter's purse points at; null for none.
Party* PartyOf(const CScreenStage& screen, const Status& fighter);
