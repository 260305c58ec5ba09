// A continuous versus round keeps eight of the family's underlings on the field.
#include <algorithm>
#include <set>

#include "requests_fixture.h"
#include "story/calculate_status.h"

namespace {
// Refills a continuous versus round on a loaded stage and checks who arrives, with which stats and
// in which columns. Enemies() reads the arrivals from the screen's character list, and
// ClearField() empties the field so that the next refill has places to fill. Members already sent
// stay recorded in screen->fieldedMembers across ClearField(), so a test that wants the family
// from its start must clear that list too.
class RoundsTest : public RequestsTest {
 protected:
  void SetUp() override {
    // The base comes first: it builds the screen used below and sets g_duelKind to DuelKindBattle,
    // which would undo the kind chosen here.
    RequestsTest::SetUp();
    g_duelKind = DuelKindContinuous;
    screen->duelRoundFamily = 0;
    screen->fieldedMembers.clear();
    screen->warpLock = 0;
    screen->cameraX = 0;
    screen->familyBattle = 0;
  }

  // The order is that of screen->charas, which the tests rely on to match arrival k with
  // fieldedMembers[k]. ClearField() deletes these fighters, so fetch the pointers again after it.
  std::vector<Status*> Enemies() const {
    std::vector<Status*> out;
    for (Chara* c : screen->charas)
      if (c->status->charaType == CharaTypeHuman && c->status->side <= 0) out.push_back(c->status);
    return out;
  }

  // The round's underlings leave the field, controllers first.
  void ClearField() {
    for (COMAction* c : screen->comActions) delete c;
    screen->comActions.clear();
    auto& charas = screen->charas;
    // Backwards, so that an erase shifts just the entries already visited.
    for (std::size_t i = charas.size(); i-- > 0;) {
      const Status& s = *charas[i]->status;
      if (s.charaType != CharaTypeHuman || s.side > 0) continue;
      delete charas[i];
      charas.erase(charas.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }

  // Each pair is a first and last map column, both included. The five lists run in parallel, one
  // entry per area, and their columns carry the outsideLeft offset, which InColumns() does
  // without.
  void Areas(std::vector<std::pair<int, int>> columns) {
    Stage& st = *screen->stage;
    st.followerAreaCol1.clear();
    st.followerAreaCol2.clear();
    st.followerAreaRow1.assign(columns.size(), static_cast<std::int16_t>(st.mapDepth / 2));
    st.followerAreaRow2.assign(columns.size(), static_cast<std::int16_t>(st.mapDepth / 2));
    st.followerAreaHeight.assign(columns.size(), 0);
    for (auto [first, last] : columns) {
      st.followerAreaCol1.push_back(static_cast<std::int16_t>(first + st.outsideLeft));
      st.followerAreaCol2.push_back(static_cast<std::int16_t>(last + st.outsideLeft));
    }
  }

  // Whether x lies in the columns first to last of the map.
  static bool InColumns(double x, int first, int last) { return x >= first * 16 && x < (last + 1) * 16; }
};
}  // namespace

// The first refill draws eight of members 0 to 9; the second brings the two left of those and six
// from 10 on; the third has 20 - 16 = 4 to send, and the fourth none.
TEST_F(RoundsTest, MembersComeTenAtATimeAndStopAfterTwenty) {
  screen->RefillContinuousRound();
  EXPECT_TRUE(screen->enemyPresence);
  ASSERT_EQ(Enemies().size(), 8u);
  EXPECT_EQ(screen->comActions.size(), 8u);
  ASSERT_EQ(screen->fieldedMembers.size(), 8u);
  for (std::int16_t m : screen->fieldedMembers) EXPECT_LT(m, 10);
  const auto& names = screen->familyMemberNames[0];
  for (std::size_t k = 0; k < 8; ++k) {
    const Status& s = *Enemies()[k];
    const auto m = static_cast<std::size_t>(screen->fieldedMembers[k]);
    EXPECT_EQ(s.side, -1);
    EXPECT_FALSE(s.named);
    EXPECT_EQ(s.accessory, static_cast<int>(m));
    EXPECT_FALSE(s.accessoryOn);
    EXPECT_EQ(s.name, names[m]);
    EXPECT_EQ(s.money, screen->familyBytes[0][3]);
    EXPECT_EQ(s.comStyle, screen->familyBytes[0][2]);
    EXPECT_EQ(screen->comActions[k]->chara->status, &s);
  }

  // A full field, or one of defeated enemies, brings nobody more.
  Enemies()[0]->defeated = true;
  // The defeated enemy still takes up a place, so the count stays at eight.
  screen->RefillContinuousRound();
  EXPECT_EQ(screen->enemyCount, 8);
  EXPECT_EQ(Enemies().size(), 8u);

  ClearField();
  screen->RefillContinuousRound();
  ASSERT_EQ(screen->fieldedMembers.size(), 16u);
  // These are the first eight arrivals and the first two of the second refill. Ten different
  // numbers with 9 as the largest mean that nobody was sent twice.
  std::set<int> firstTen(screen->fieldedMembers.begin(), screen->fieldedMembers.begin() + 10);
  EXPECT_EQ(firstTen.size(), 10u);
  EXPECT_EQ(*firstTen.rbegin(), 9);
  for (std::size_t k = 10; k < 16; ++k) EXPECT_GE(screen->fieldedMembers[k], 10);

  ClearField();
  screen->RefillContinuousRound();
  EXPECT_EQ(Enemies().size(), 4u);
  std::set<int> all(screen->fieldedMembers.begin(), screen->fieldedMembers.end());
  EXPECT_EQ(all.size(), 20u);

  ClearField();
  screen->enemyPresence = false;
  screen->RefillContinuousRound();
  EXPECT_TRUE(Enemies().empty());
  EXPECT_TRUE(screen->enemyPresence);
}

// In another kind of duel the refill still counts the enemies, one here, but leaves enemyPresence
// as it was.
TEST_F(RoundsTest, NothingComesOutsideAContinuousRound) {
  Fighter(-1, 300, 300);
  Fighter(1, 200, 300);
  g_duelKind = DuelKindBattle;
  screen->enemyPresence = false;
  screen->RefillContinuousRound();
  EXPECT_EQ(screen->enemyCount, 1);
  EXPECT_FALSE(screen->enemyPresence);
  EXPECT_EQ(Enemies().size(), 1u);
  EXPECT_TRUE(screen->fieldedMembers.empty());
}

// No spawn area, a family battle, or a family row that is missing: nobody comes and no
// member is used up.
TEST_F(RoundsTest, NoSpawnAreaOrFamilySendsNobody) {
  screen->stage->followerAreaCol1.clear();
  screen->RefillContinuousRound();
  EXPECT_TRUE(screen->enemyPresence);
  EXPECT_TRUE(Enemies().empty());
  EXPECT_TRUE(screen->fieldedMembers.empty());

  // An area is available again, so from here on the family settings alone keep the fighters away.
  Areas({{2, 10}});
  screen->familyBattle = 1;
  screen->RefillContinuousRound();
  EXPECT_TRUE(Enemies().empty());
  screen->familyBattle = 0;
  screen->duelRoundFamily = 999;
  screen->RefillContinuousRound();
  EXPECT_TRUE(Enemies().empty());
  EXPECT_TRUE(screen->fieldedMembers.empty());
}

TEST_F(RoundsTest, VersusDifficultyShiftsTheStats) {
  const auto& row = screen->familyBytes[0];
  auto base = [&](int m, int stat) { return screen->calculateStatus->GetStatus(row[0], m, row[1], stat); };
  g_duelDifficulty = 3;
  screen->RefillContinuousRound();
  Status* s = Enemies()[0];
  EXPECT_EQ(s->punch, base(screen->fieldedMembers[0], 0));

  ClearField();
  screen->fieldedMembers.clear();
  g_duelDifficulty = 0;
  screen->RefillContinuousRound();
  for (Status* e : Enemies()) {
    // The lowest setting takes off at least all that these members have; the result stops at 0, or
    // at 1 for life and lifeMax.
    EXPECT_EQ(e->punch, 0);
    EXPECT_EQ(e->toughness, 0);
    EXPECT_EQ(e->spirit, 0);
    EXPECT_EQ(e->spiritMax, 0);
    EXPECT_EQ(e->life, 1);
    EXPECT_EQ(e->lifeMax, 1);
  }

  // At the hardest setting everything rises by 64, and some come knowing one technique,
  // usable at once.
  g_duelDifficulty = 6;
  int gifted = 0;
  for (int round = 0; round < 10; ++round) {
    ClearField();
    // Without this the twenty members would run out in the second pass, which would bring four
    // instead of eight.
    screen->fieldedMembers.clear();
    screen->RefillContinuousRound();
    const std::vector<Status*> enemies = Enemies();
    ASSERT_EQ(enemies.size(), 8u);
    for (std::size_t k = 0; k < enemies.size(); ++k) {
      const Status& e = *enemies[k];
      EXPECT_EQ(e.punch, base(screen->fieldedMembers[k], 0) + 64);
      const auto known = std::count(e.learnedTechniques.begin(), e.learnedTechniques.end(), 2);
      EXPECT_LE(known, 1);
      gifted += static_cast<int>(known);
      EXPECT_EQ(e.techniques, e.learnedTechniques);
    }
  }
  // Ten rounds of eight make 80 fighters; the wide limits accept 5 to 39 gifted ones.
  EXPECT_GT(gifted, 4);
  EXPECT_LT(gifted, 40);
}

// Later ticks send fighters to areas out of sight; the first tick of an area to any area
// within the map.
TEST_F(RoundsTest, PlacementPrefersAreasOutOfSight) {
  // Column 0 spans x from 0 to below 16, columns 20 to 30 from 320 to below 496.
  Areas({{0, 0}, {20, 30}});
  screen->RefillContinuousRound();
  for (Status* e : Enemies()) EXPECT_TRUE(InColumns(e->x, 0, 0)) << e->x;

  ClearField();
  screen->warpLock = 1;
  screen->RefillContinuousRound();
  for (Status* e : Enemies()) EXPECT_TRUE(InColumns(e->x, 20, 30)) << e->x;
}

// Every area in sight: with one player the one farthest from player 1's column.
TEST_F(RoundsTest, AllInSightGoesFarthestFromPlayerOne) {
  Status& p = Fighter(1, 80, 300, true);
  screen->playerNum = 1;
  Areas({{2, 6}, {30, 36}});
  // areaXOA includes outsideLeft, like the area lists. Column 5 lies inside 2 to 6, so 30 to 36 is
  // the farther area.
  p.areaXOA = 5 + screen->stage->outsideLeft;
  screen->RefillContinuousRound();
  for (Status* e : Enemies()) EXPECT_TRUE(InColumns(e->x, 30, 36)) << e->x;

  ClearField();
  // Just areaXOA changes while p.x stays at 80, which is column 5. The fighters now go to columns
  // 2 to 6, so the distance is taken from areaXOA and not from x.
  p.areaXOA = 35 + screen->stage->outsideLeft;
  screen->RefillContinuousRound();
  for (Status* e : Enemies()) EXPECT_TRUE(InColumns(e->x, 2, 6)) << e->x;
}
