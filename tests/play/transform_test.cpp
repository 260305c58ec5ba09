// Taking another fighter's form and turning back with the stats rebuilt.
#include "requests_fixture.h"

namespace {
void levels(Status& s, short v) {
  for (short& l : s.statLevel) l = v;
}

void transform(Status& s, bool on) {
  s.mimicking = on;
  s.formUpdate = true;
}
}  // namespace

// Without a controller the nearest fighter is copied, a team mate too, at its base levels.
TEST_F(RequestsTest, PlayerTakesTheNearestFightersBaseForm) {
  Status& a = Fighter(1, 300, 300);
  Status& mate = Fighter(2, 320, 300);
  Fighter(-1, 400, 300);
  levels(mate, 30);
  mate.punch = 77;
  mate.accessoryInit = 5;
  mate.accessoryOnInit = true;
  mate.learnedTechniques[40] = 2;
  a.life = 11;
  a.spirit = 9;
  transform(a, true);
  screen->PostUpdateCharacters();
  EXPECT_EQ(a.punch, 30);
  EXPECT_EQ(a.toughness, 30);
  EXPECT_EQ(a.spiritMax, 60);
  EXPECT_EQ(a.lifeMax, 60);
  EXPECT_EQ(a.accessory, 5);
  EXPECT_TRUE(a.accessoryOn);
  EXPECT_EQ(a.techniques[40], 2);
  EXPECT_EQ(a.life, 11);
  EXPECT_EQ(a.spirit, 9);
}

// A computer fighter copies its target as it stands, bonuses and all.
TEST_F(RequestsTest, ComputerTakesItsTargetsCurrentForm) {
  Status& a = Fighter(-1, 300, 300);
  Fighter(1, 310, 300);
  Status& t = Fighter(1, 500, 300);
  levels(t, 30);
  t.punch = 77;
  t.lifeMax = 123;
  Controller(0, 2);
  transform(a, true);
  screen->PostUpdateCharacters();
  EXPECT_EQ(a.punch, 77);
  EXPECT_EQ(a.lifeMax, 123);
}

TEST_F(RequestsTest, TurningBackRebuildsFromTheLevels) {
  struct Case {
    const char* name;
    short side;
    int difficulty;
    short level;
    short stat, spiritMax, lifeMax;
  } cases[] = {
      {"enemy, easiest", -1, 0, 100, 0, 0, 1},
      {"enemy, hardest", -1, 6, 10, 74, 148, 148},
      {"player, hardest", 1, 6, 10, 10, 20, 20},
      {"player, easiest", 1, 0, 10, 10, 20, 20},
  };
  Status& a = Fighter(1, 300, 300);
  for (const Case& c : cases) {
    a.side = c.side;
    g_difficulty = c.difficulty;
    levels(a, c.level);
    a.learnedTechniques[50] = 2;
    a.techniques[50] = 0;
    a.accessoryInit = 3;
    a.accessory = 9;
    transform(a, false);
    screen->PostUpdateCharacters();
    EXPECT_EQ(a.punch, c.stat) << c.name;
    EXPECT_EQ(a.defense, c.stat) << c.name;
    EXPECT_EQ(a.spiritMax, c.spiritMax) << c.name;
    EXPECT_EQ(a.lifeMax, c.lifeMax) << c.name;
    EXPECT_EQ(a.techniques[50], 2) << c.name;
    EXPECT_EQ(a.accessory, 3) << c.name;
  }
}

// A running boost stays through taking a form and turning back.
TEST_F(RequestsTest, BoostsOutlastTheForm) {
  Status& a = Fighter(1, 300, 300);
  Status& mate = Fighter(2, 320, 300);
  levels(a, 10);
  levels(mate, 30);
  a.boostActive[4] = true;
  a.boostActive[8] = true;
  transform(a, true);
  screen->PostUpdateCharacters();
  EXPECT_EQ(a.speed, 55);
  EXPECT_EQ(a.punch, 30);
  EXPECT_EQ(a.spiritMax, 60);
  transform(a, false);
  screen->PostUpdateCharacters();
  EXPECT_EQ(a.speed, 35);
  EXPECT_EQ(a.punch, 10);
  EXPECT_EQ(a.spiritMax, 20);
}

// Alone and without a target the form stays the fighter's own.
TEST_F(RequestsTest, NobodyToCopyChangesNothing) {
  Status& a = Fighter(1, 300, 300);
  Fighter(-1, 320, 300).defeated = true;
  a.punch = 44;
  a.accessory = 7;
  transform(a, true);
  screen->PostUpdateCharacters();
  EXPECT_EQ(a.punch, 44);
  EXPECT_EQ(a.accessory, 7);
  EXPECT_TRUE(a.mimicking);
}
