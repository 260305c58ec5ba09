// A screen object holding a small story game to save: two party characters (one carrying a
// person, one with a name holding "^2"), a companion outside the party, four possession
// records, effects, settings, map points, flags and families. `kSavedBody` is the text the
// game writes after its check line.
#pragma once

#include <string>

#include "chara/back.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "engine/inputconvert.h"
#include "screen/game_state.h"
#include "screens/save/save_file.h"
#include "screens/title_screen_fixture.h"
#include "story/family.h"
#include "story/party.h"
#include "story/special_effects.h"

namespace savefiletest {

// Must agree with BuildGame value for value, so a change to one needs the same change in the
// other. Numbers have a space before them, while names and most lists follow the comma directly. A
// list is written between dashes: "-3-5-" holds 3 and 5, and a lone "-" is empty. An empty line
// separates the sections, with none after the last.
inline const char kSavedBody[] =
    "#CHARADATASTART#\r\n"
    ",あ^2いうえ, 0, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 30, 120, 0, 1, 2, 3, 4, 5, 6, 7, 8, 200, 1234, 0,"
    "-3-5-,-7-, 1, 2, 3, 4,\r\n"
    ",かきくけこ, 2, -1, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, -3, 80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3,-,-, 0, 0, 0, 0,\r\n"
    "#CHARADATAEND#\r\n\r\n#OUTDATASTART#\r\n"
    ",さしすせそ, 7, 1, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 40, 90, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 77, 0,-179-,-, 5, 6, 7, "
    "8,\r\n"
    "#OUTDATAEND#\r\n\r\n#PLAYERDATASTART#\r\n"
    ", 200, 12,-13-50-300-,-0-2-, 400,-2-8-,\r\n"
    ", 0, 0,-,-, 0,-,\r\n"
    ", 0, 0,-,-, 0,-,\r\n"
    ", 0, 0,-,-, 0,-,\r\n"
    "#PLAYERDATAEND#\r\n\r\n#EFFICACYDATASTART#\r\n"
    ",-0-4-,-1-,\r\n"
    "#EFFICACYDATAEND#\r\n\r\n#ESTABLISHDATASTART#\r\n"
    ", 3, 2, 1, 0, 6, 2, 1, 1, 2, 3, 4, 1,\r\n"
    "#ESTABLISHDATAEND#\r\n\r\n#CHANGEDATASTART#\r\n"
    ", 0, 2, 4, 5,\r\n"
    "#CHANGEDATAEND#\r\n\r\n#AREADATASTART#\r\n"
    ", 3, 1,\r\n"
    "#AREADATAEND#\r\n\r\n#EVENTDATASTART#\r\n"
    ", 1, 0, 0, 6, 1, -10-20-, -30-40-, -1-2-, -2-5-, -1-2-, -4-0-, -6-,\r\n"
    "#EVENTDATAEND#\r\n\r\n#EXPANDEVENTDATASTART#\r\n"
    ", 1,\r\n"
    "#EXPANDEVENTDATAEND#\r\n";

// Tests derive from this class and call BuildGame when they want the sample game. BuildGame writes
// globals that other tests share, so SetUp remembers them and TearDown puts them back.
class SaveFileTest : public menutest::MenuScreenTest {
 protected:
  void SetUp() override {
    menutest::MenuScreenTest::SetUp();
    // The order here is the order of the indexes in TearDown, so a new global has to be added in
    // both places. The two switches are kept as 0 or 1.
    saved_ = {g_difficulty,      g_weaponLimit,      g_attackBalance,        g_defenceBalance,
              g_hardnessBalance, g_lowestDifficulty, g_techniqueAcquisition, g_enemyHits};
    savedSolo_ = g_soloPlay;
  }
  void TearDown() override {
    g_difficulty = saved_[0];
    g_weaponLimit = saved_[1];
    g_attackBalance = saved_[2];
    g_defenceBalance = saved_[3];
    g_hardnessBalance = saved_[4];
    g_lowestDifficulty = saved_[5];
    g_techniqueAcquisition = saved_[6] != 0;
    g_enemyHits = saved_[7] != 0;
    g_soloPlay = savedSolo_;
    // These two are not remembered in SetUp, so they return to 0 whatever a test left in them.
    g_bestClearDifficulty = g_bestSoloClearDifficulty = 0;
    menutest::MenuScreenTest::TearDown();
  }

  // A character with its controller, stats `level` each, the given toggles of techniques.
  Status& AddChara(std::vector<Chara*>& charas, std::vector<COMAction*>& coms, const char* name, int id, short side,
                   short level) {
    // The character and its controller are added together, so the same index finds both in their
    // lists. The returned status belongs to the character object and not to the list, and it stays
    // valid when more characters are added.
    auto* c = new Back(nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0, 0, BackDrawSprite, 0, 0, 0, 8, 8, 8);
    Status& st = *c->status;
    st.name = name;
    st.storyCharaId = id;
    st.side = side;
    for (short& v : st.statLevel) v = level;
    // A technique set to ToggleNone appears in neither written list, so an untouched character
    // gives "-,-". The list needs its full size first, because BuildGame sets entries by index.
    st.learnedTechniques.assign(TechniqueCount, ToggleNone);
    charas.push_back(c);
    coms.push_back(new COMAction(c, screen->stage, nullptr, nullptr, "", {}));
    return st;
  }

  // Target, style, speed and weapon: `first` and the three numbers after it.
  static void SetTactics(COMAction& com, unsigned char first) {
    com.tacticTarget = first;
    com.tacticStyle = static_cast<unsigned char>(first + 1);
    com.tacticSpeed = static_cast<unsigned char>(first + 2);
    com.tacticWeapon = static_cast<unsigned char>(first + 3);
  }

  // The game whose save text is kSavedBody.
  void BuildGame() {
    CScreenStage& s = *screen;
    Status& a = AddChara(s.partyCharas, s.partyComActions, "あ^2いうえ", 0, 1, 0);
    // Replaces the level 0 given above with 1 to 10, so that two stats written in the wrong order
    // would show.
    for (int k = 0; k < 10; ++k) a.statLevel[k] = static_cast<short>(k + 1);
    a.spirit = 30;
    a.life = 120;
    for (int k = 0; k < 9; ++k) a.statGrowth[k] = static_cast<unsigned char>(k);
    // A growth point is an unsigned byte. 200 is above 127, so reading it as signed would write
    // -56.
    a.statGrowth[9] = 200;
    a.experience = 1234;
    a.carryType = CharaTypeHuman;  // carries a person
    a.learnedTechniques[3] = a.learnedTechniques[5] = ToggleOn;
    a.learnedTechniques[7] = ToggleOff;
    SetTactics(*s.partyComActions[0], 1);

    // Side -1 and spirit -3 put negative numbers into the row. This character's tactics are left
    // as the controller made them, and the row shows four zeros.
    Status& b = AddChara(s.partyCharas, s.partyComActions, "かきくけこ", 2, -1, 5);
    b.spirit = -3;
    b.life = 80;
    b.carryType = 3;  // a weapon kind

    Status& o = AddChara(s.outCharas, s.outComActions, "さしすせそ", 7, 1, 9);
    o.spirit = 40;
    o.life = 90;
    for (unsigned char& g : o.statGrowth) g = 1;
    o.experience = 77;
    o.learnedTechniques[179] = ToggleOn;
    SetTactics(*s.outComActions[0], 5);

    // Only the first record is filled. The others still get a row each, with zeros and empty
    // lists.
    for (int i = 0; i < PartyCount; ++i) s.parties.push_back(new Party());
    Party& p = *s.parties[0];
    p.money = 200;
    p.chips = 12;
    p.items = {13, 50, 300};
    // One entry for each item above. The text lists the worn positions, "-0-2-", and not the ids
    // 13 and 300.
    p.equipped = {true, false, true};
    p.deposit = 400;
    p.storedItems = {2, 8};

    s.effects.assign(EffectSlotCount, ToggleNone);
    s.effects[0] = s.effects[4] = ToggleOn;
    s.effects[1] = ToggleOff;
    g_difficulty = 3;
    s.messageSpeed = 2;
    s.waterCurrent = 1;
    s.waterInfluence = 0;
    g_weaponLimit = 6;
    s.enemyAppearance = 2;
    s.henchmenTotal = 1;
    g_techniqueAcquisition = true;
    g_attackBalance = 2;
    g_defenceBalance = 3;
    g_hardnessBalance = 4;
    g_enemyHits = true;
    s.mainCharas = {0, 2, 4, 5};
    s.stageNo = 3;
    s.areaNo = 1;

    s.gamblingSwitch = 1;
    s.homeSwitch = 0;
    s.storyCleared = 0;
    g_lowestDifficulty = 6;
    g_soloPlay = 1;
    s.extraMapX = {10, 20};
    s.extraMapY = {30, 40};
    s.extraMapState = {1, 2};
    // Eight flags exist, but only the numbers of those set are written: "-2-5-". The finished
    // processes below follow the same rule and give "-1-2-".
    s.eventFlags.assign(8, false);
    s.eventFlags[2] = s.eventFlags[5] = true;
    s.processDone = {false, true, true};
    // The family with process -1 is left out of the text, so three families give "-4-0-", in list
    // order.
    for (int process : {4, -1, 0})
      s.families.push_back(new Family(0, {0}, {}, 0, -1, {}, "", {}, 0, {}, {}, {}, {}, {}, {}, 0, {}, {}, {}, nullptr,
                                      nullptr, 0, process));
    s.timedProcesses = {6};
    s.tipsterExtra = 1;
  }

  std::vector<int> saved_;
  unsigned char savedSolo_ = 0;
};

}  // namespace savefiletest
