// The fighters of a versus match: team, facing and panel by slot, a player's pad or a
// computer controller, the values of each source of entrants, the difficulty, the gear of
// imported characters and the handicap skills.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "play/encounter_skills.h"
#include "screen/game_state.h"
#include "screens/title_screen_fixture.h"
#include "screens/versus/duel_gear.h"
#include "screens/versus/duel_setup.h"
#include "stage/stage.h"
#include "story/calculate_status.h"
#include "support/versus_match.h"

namespace {

// One number serves for the skill's place in handicapSkills, its flag in Status and the gear that
// grants it.
constexpr int kIron = 22;

// The tests pick entrants by number through Import, Versus, Versus2 and Underling, hand them to
// Build and look at the Status values and controllers that BuildDuelFighters made. Imports come
// first in the numbering, so Import has to be called before the other numbers are worked out.
// Build calls Free first, which lets one test try several line-ups on the same screen.
class DuelFightersTest : public menutest::MenuScreenTest {
 protected:
  void SetUp() override {
    MenuScreenTest::SetUp();
    g_duelActive = 1;
    g_duelDifficulty = 3;
    delete screen->stage;
    screen->stage = new Stage(0, 0, true, false);
    harness::OfferEveryVersusCharacter(*screen);
    screen->duelFamilies = {2};
    screen->duelFamilyOn = {true};
    screen->importCharaNumbers.assign(8, {});
    screen->importCharaNames.assign(8, {});
    screen->importCharaTechniques.assign(8, {});
    screen->importPlayerItems.assign(8, {});
    screen->importPlayerEquipped.assign(8, {});
    screen->handicapSkills.assign(HandicapFlagCount, false);
  }
  void TearDown() override {
    g_duelActive = 0;
    g_duelDifficulty = 3;
    MenuScreenTest::TearDown();
  }

  // An imported story character in save slot 0 (entrant I - 1 once added): saved stat
  // levels `level`, party `party`, tactics `tactic` + 256 (only the low byte counts).
  int Import(int chara, int party, int level = 40, int tactic = 0) {
    // A saved row has 30 values, among them the character, its party, ten stat levels at 2 to 11
    // and four tactics at 26 to 29. With tactic 5 the last four are 261 to 264, whose low bytes
    // are 5 to 8.
    std::vector<int> row(30, 0);
    row[0] = chara;
    row[1] = party;
    for (int k = 2; k < 12; ++k) row[static_cast<std::size_t>(k)] = level;
    for (int k = 26; k < 30; ++k) row[static_cast<std::size_t>(k)] = 256 + tactic + k - 26;
    screen->importCharaNumbers[0].push_back(row);
    screen->importCharaNames[0].push_back("あ");
    screen->importCharaTechniques[0].push_back({0, 1});
    return static_cast<int>(screen->importCharaNumbers[0].size()) - 1;
  }
  int Imported() const { return static_cast<int>(screen->importCharaNumbers[0].size()); }
  int Versus(int row) const { return Imported() + row; }
  int Versus2(int row) const { return Imported() + static_cast<int>(screen->duelCharaData.size()) + row; }
  // duelMainCharas holds the characters of both tables. The sum is right only while all of them
  // are on, as one that is off takes no number.
  int Underling(int u) const { return Imported() + static_cast<int>(screen->duelMainCharas.size()) + u; }

  // Builds one fighter per entrant; slot k is played by player `players[k]` (0 or missing:
  // the computer) with weapon choice `weapons[k]`.
  void Build(const std::vector<int>& entrants, std::vector<short> players = {}, std::vector<int> teams = {},
             std::vector<int> weapons = {}) {
    Free();
    screen->duelCharaChoice = entrants;
    screen->duelTeamSizes = teams.empty() ? std::vector<int>(entrants.size(), 1) : teams;
    players.resize(entrants.size(), 0);
    screen->duelFighterPlayers = players;
    weapons.resize(entrants.size(), 0);
    screen->duelWeaponChoice = weapons;
    screen->BuildDuelFighters();
  }
  // Controllers first: each one lets go of its fighter.
  void Free() {
    for (COMAction* a : screen->comActions) delete a;
    screen->comActions.clear();
    for (Chara* f : screen->charas) delete f;
    screen->charas.clear();
  }
  Status& Fighter(std::size_t n) { return *screen->charas.at(n)->status; }
  int Stat(int base, int personal, int family, int k) const {
    return screen->calculateStatus->GetStatus(base, personal, family, k);
  }
};

TEST_F(DuelFightersTest, SlotsTakeTheirTeamFacingAndPanelInOrder) {
  Build({Versus(0), Versus(1), Versus(2)}, {}, {2, 1});
  ASSERT_EQ(screen->charas.size(), 3u);
  // Facing alternates by slot and not by team: the two fighters of side 1 face opposite ways.
  const short sides[] = {1, 1, 2}, facings[] = {1, 0, 1};
  for (std::size_t n = 0; n < 3; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(Fighter(n).side, sides[n]);
    EXPECT_EQ(Fighter(n).facing, facings[n]);
    EXPECT_EQ(Fighter(n).panelIndex, static_cast<short>(n));
    ASSERT_LT(n, screen->comActions.size());
    EXPECT_EQ(screen->comActions[n]->chara, screen->charas[n]);
  }
  // Two slots of a team each: sides 1 and 2.
  Build({Versus(0), Versus(1)});
  EXPECT_EQ(Fighter(0).side, 1);
  EXPECT_EQ(Fighter(1).side, 2);
}

TEST_F(DuelFightersTest, APlayersSlotReadsItsPadAndWantsItsWeapon) {
  struct Case {
    int weapon;
    short wanted;
  } cases[] = {{3, WeaponIronDart}, {0, 0}, {1, WeaponLongSword}, {6, WeaponFirework}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weapon);
    // Slot 1 belongs to player 2, who reads inputs[1], one less than the player number. Slot 0 is
    // the computer's and gets the one controller, so with players in the match a place in
    // comActions need not equal the slot.
    Build({Versus(0), Versus(1)}, {0, 2}, {}, {5, c.weapon});
    ASSERT_EQ(screen->charas.size(), 2u);
    const Chara& h = *screen->charas[1];
    EXPECT_EQ(h.status->playerNumber, 2);
    EXPECT_EQ(h.inputconvert, screen->inputs[1]);
    EXPECT_EQ(h.status->wantedWeapon, c.wanted);
    ASSERT_EQ(screen->comActions.size(), 1u);  // the computer slot only
    EXPECT_EQ(screen->comActions[0]->chara, screen->charas[0]);
  }
}

TEST_F(DuelFightersTest, EachSourceGivesItsOwnValues) {
  const int imported = Import(3, 0, 40, 5);
  Build({imported, Versus(4), Versus2(1), Underling(7)});
  ASSERT_EQ(screen->charas.size(), 4u);

  const Status& im = Fighter(0);
  // Money and style are taken from the character's row in charaData, while the stat levels come
  // from the saved row.
  const auto& c = screen->charaData[3];
  EXPECT_EQ(im.storyCharaId, 3);
  EXPECT_EQ(im.name, "あ");
  EXPECT_EQ(im.punch, 40);
  EXPECT_EQ(im.lifeMax, 80);  // the saved life level, doubled
  EXPECT_EQ(im.life, im.lifeMax);
  EXPECT_EQ(im.money, c[6]);
  EXPECT_EQ(im.comStyle, c[4]);
  EXPECT_TRUE(im.accessoryOn);
  // Its saved tactics, low byte only; the others start at 0.
  EXPECT_EQ(screen->comActions[0]->tacticTarget, 5);
  EXPECT_EQ(screen->comActions[0]->tacticWeapon, 8);
  EXPECT_EQ(screen->comActions[1]->tacticTarget, 0);

  const Status& v = Fighter(1);
  // This table holds inputs for GetStatus and not finished levels. The last argument picks the
  // stat, 9 being life, which is doubled for lifeMax.
  const auto& V = screen->duelCharaData[4];
  EXPECT_EQ(v.storyCharaId, 4);
  EXPECT_EQ(v.name, screen->duelCharaNames[4]);
  EXPECT_EQ(v.money, V[6]);
  EXPECT_EQ(v.kick, Stat(V[1], V[2], V[3], 1));
  EXPECT_EQ(v.lifeMax, 2 * Stat(V[1], V[2], V[3], 9));

  const Status& w = Fighter(2);
  // The second table holds finished levels, so GetStatus is not needed: speed is W[5] as it stands
  // and spiritMax is W[9] doubled.
  const auto& W = screen->duelCharaData2[1];
  EXPECT_EQ(w.money, 0);
  EXPECT_EQ(w.storyCharaId, 1);
  EXPECT_EQ(w.speed, W[5]);
  EXPECT_EQ(w.spiritMax, 2 * W[9]);
  EXPECT_EQ(w.comStyle, W[11]);

  const Status& u = Fighter(3);
  const auto& B = screen->familyBytes[2];
  EXPECT_FALSE(u.accessoryOn);
  // For an underling this field holds its number in the family, 7, which also picks its name and
  // goes into GetStatus as the personal value.
  EXPECT_EQ(u.accessory, 7);
  EXPECT_EQ(u.storyCharaId, 2);
  EXPECT_EQ(u.money, B[3]);
  EXPECT_EQ(u.defense, Stat(B[0], 7, B[1], 6));
  EXPECT_EQ(u.name, screen->familyMemberNames[2][7]);
}

TEST_F(DuelFightersTest, TheDifficultyMovesComputerVersusFightersOnly) {
  const int imported = Import(1, 0, 40);
  const auto& V = screen->duelCharaData[0];
  const int punch = Stat(V[1], V[2], V[3], 0), spirit = Stat(V[1], V[2], V[3], 8), life = Stat(V[1], V[2], V[3], 9);
  struct Case {
    int difficulty, offset;
  } cases[] = {{3, 0}, {6, 64}, {0, -255}};
  // Life and spirit are doubled levels, so the offset counts twice for them. At difficulty 0 a
  // punch of 100 would become 100 - 255 and is held at 0; a life of 100 would become 200 - 510 and
  // is held at 1.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.difficulty);
    g_duelDifficulty = c.difficulty;
    // A computer versus character, a computer underling, a player's versus character and
    // a computer imported character.
    Build({Versus(0), Underling(0), Versus(0), imported}, {0, 0, 1, 0});
    const Status& com = Fighter(0);
    EXPECT_EQ(com.punch, std::max(0, punch + c.offset));
    EXPECT_EQ(com.spiritMax, std::max(0, 2 * spirit + 2 * c.offset));
    EXPECT_EQ(com.lifeMax, std::max(1, 2 * life + 2 * c.offset));
    EXPECT_EQ(com.spirit, com.spiritMax);
    EXPECT_EQ(com.life, com.lifeMax);
    EXPECT_EQ(com.statLevel[0], punch);
    if (c.difficulty == 0) {
      EXPECT_EQ(Fighter(1).toughness, 0);
    }
    EXPECT_EQ(Fighter(2).punch, punch);
    EXPECT_EQ(Fighter(3).punch, 40);
  }
}

TEST_F(DuelFightersTest, HandicapSkillsGoToVersusAndUnderlingFightersTheSecondTableKeepsItsOwn) {
  screen->handicapSkills[kIron] = true;
  // The flags from 40 up are switched on to show that they do not spill into the 40 skill flags
  // checked below.
  for (int k = 40; k < HandicapFlagCount; ++k) screen->handicapSkills[static_cast<std::size_t>(k)] = true;
  // The repeated number and 77, which is beyond the 40 skills, must change nothing: the fighter
  // ends with the iron skill alone.
  screen->duelCharaListB2[0] = {kIron, kIron, 77};
  screen->duelCharaListB2[1] = {};
  // Party 1 wears the gear of the iron skill; party 0 wears nothing.
  screen->importPlayerItems[0] = {{DuelGearItem(kIron)}};
  screen->importPlayerEquipped[0] = {{0}};
  const int geared = Import(0, 1), plain = Import(1, 1), bare = Import(2, 0);
  // Slot 0 is a player's and gets the skill all the same, unlike the difficulty, which passes
  // players by.
  Build({Versus(0), Underling(0), Versus2(0), Versus2(1), geared, plain, bare}, {1});
  ASSERT_EQ(screen->charas.size(), 7u);
  // The second table's rows follow their own lists, so only its first row has the skill. Both
  // imports of party 1 have it through the shared gear, and the one of party 0 does not.
  const bool iron[] = {true, true, true, false, true, true, false};
  for (std::size_t n = 0; n < 7; ++n) {
    SCOPED_TRACE(n);
    for (int k = 0; k < 40; ++k) EXPECT_EQ(Fighter(n).*HandicapSkillFlag(k), k == kIron && iron[n]) << k;
  }
  // With every skill switched on the second table still gets only its own list.
  for (std::size_t k = 0; k < 40; ++k) screen->handicapSkills[k] = true;
  // Free is not called before this build, so the new fighter is looked up as the last in charas.
  screen->duelCharaChoice = {Versus2(0)};
  screen->BuildDuelFighters();
  for (int k = 0; k < 40; ++k) EXPECT_EQ(screen->charas.back()->status->*HandicapSkillFlag(k), k == kIron) << k;
}

}  // namespace
