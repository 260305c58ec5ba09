// Which effect sprites go into the list behind, in front of and at the water line, and
// the projectile and ripple pictures.
#include <gtest/gtest.h>

#include <vector>

#include "chara/human_draw.h"
#include "human_draw_fixture.h"
#include "sphere/hit_sphere.h"

namespace {

using drawtest::Fighter;

// One entry of the effect list: offset, source cell and size, all in units of two sheet pixels. It
// stays a plain aggregate so the tables below can spell expected entries in braces, in the order
// ox, oy, sx, sy, w, h.
struct E {
  int ox, oy, sx, sy, w, h;
  bool operator==(const E& o) const {
    return ox == o.ox && oy == o.oy && sx == o.sx && sy == o.sy && w == o.w && h == o.h;
  }
};

// Found by gtest through the type's own namespace, so a failed comparison prints the numbers of
// both lists instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const E& e) {
  return os << "(" << e.ox << "," << e.oy << "," << e.sx << "," << e.sy << "," << e.w << "," << e.h << ")";
}

// The list is kept as six parallel vectors, one per field, and entry i is made of element i of
// each. Equal lengths are checked first, since a fill that pushed to only some of them would shift
// every later entry.
std::vector<E> listOf(const Human& h) {
  std::vector<E> out;
  EXPECT_EQ(h.effectOffsetX.size(), h.effectSourceX.size());
  EXPECT_EQ(h.effectOffsetY.size(), h.effectSourceX.size());
  EXPECT_EQ(h.effectSourceY.size(), h.effectSourceX.size());
  EXPECT_EQ(h.effectWidth.size(), h.effectSourceX.size());
  EXPECT_EQ(h.effectHeight.size(), h.effectSourceX.size());
  for (std::size_t i = 0; i < h.effectSourceX.size(); ++i)
    out.push_back({h.effectOffsetX[i], h.effectOffsetY[i], h.effectSourceX[i], h.effectSourceY[i], h.effectWidth[i],
                   h.effectHeight[i]});
  return out;
}

// The fills are called here without the drain that empties the list after drawing, so the tests
// empty it themselves. All six vectors have to go together to stay in step.
void clearList(Human& h) {
  for (auto* v :
       {&h.effectOffsetX, &h.effectOffsetY, &h.effectSourceX, &h.effectSourceY, &h.effectWidth, &h.effectHeight})
    v->clear();
}

// A fighter well on screen: drawX 300, ground row 300.
struct EffectsTest : ::testing::Test {
  Fighter f;
  void SetUp() override {
    f.S().y = 300;
    f.S().z = 0;
    f.human->drawX = 300;
  }
  // The defaults put chargeReleased and preserveCount back on every call, so one case cannot leak
  // into the next. Position is not touched: a test that moves drawX or y has to set it again
  // itself.
  void state(int effectCount, int attackType, int count, bool released = false, int preserve = 0) {
    f.S().effectCount = static_cast<unsigned char>(effectCount);
    f.S().attackType = static_cast<short>(attackType);
    f.S().count = count;
    f.S().chargeReleased = released;
    f.S().preserveCount = preserve;
  }
  // Runs one fill on an empty list and copies the result. Nothing is drawn, so a test sees the
  // chosen cells and not their pixels.
  std::vector<E> front() {
    clearList(*f.human);
    HumanEffects::FillFront(*f.human);
    return listOf(*f.human);
  }
  std::vector<E> behind() {
    clearList(*f.human);
    HumanEffects::FillBehind(*f.human);
    return listOf(*f.human);
  }
};

const E kSmall{17, 14, 116, 337, 3, 3};

TEST_F(EffectsTest, EffectCounterAlternatesBetweenBehindAndFront) {
  // In each row one of the two lists is empty: the counter shows its cells either in front or
  // behind, never both at once. Neighbouring values such as 17 and 16, or 13 and 12, pin where the
  // side changes, and 255 is the most the unsigned char counter can hold.
  struct Case {
    int n;
    std::size_t front, behind;
  } cases[] = {{30, 2, 0}, {29, 2, 0}, {255, 2, 0}, {28, 1, 0}, {21, 3, 0}, {17, 3, 0}, {16, 0, 2},
               {15, 0, 2}, {14, 3, 0}, {13, 3, 0},  {12, 0, 1}, {11, 0, 1}, {10, 2, 0}, {8, 0, 1},
               {7, 0, 1},  {6, 1, 0},  {4, 0, 1},   {3, 0, 1},  {2, 1, 0},  {1, 1, 0}};
  for (const Case& c : cases) {
    // A technique with cells of its own shows none of them while the counter runs.
    state(c.n, 142, 30);
    EXPECT_EQ(front().size(), c.front) << c.n;
    EXPECT_EQ(behind().size(), c.behind) << c.n;
  }
  state(255, 0, 0);
  EXPECT_EQ(front(), (std::vector<E>{{1, 21, 116, 337, 3, 3}, {14, 6, 123, 325, 5, 5}}));
  state(1, 0, 0);
  EXPECT_EQ(front(), std::vector<E>{kSmall});
  state(16, 0, 0);
  EXPECT_EQ(behind(), (std::vector<E>{{9, 2, 116, 337, 3, 3}, {19, 23, 116, 325, 7, 7}}));
}

TEST_F(EffectsTest, GuardsDropOneEntryAndKeepTheRest) {
  // effectCount 16: the small cell needs drawX >= -12, the big one drawX >= -20.
  state(16, 0, 0);
  // The small cell has ox 9 and w 3, so facing left its left edge is at drawX + 2 (9 - 3) = drawX
  // + 12, which reaches column 0 at -12. One pixel further it drops out alone, and at -21 the big
  // one is gone too.
  f.human->drawX = -12;
  EXPECT_EQ(behind().size(), 2u);
  f.human->drawX = -13;
  EXPECT_EQ(behind(), (std::vector<E>{{19, 23, 116, 325, 7, 7}}));
  f.human->drawX = -21;
  EXPECT_TRUE(behind().empty());
  // Move 26 at count 0: tops 44 and 24 on the ground row.
  state(0, 26, 0);
  f.human->drawX = -20;
  f.S().y = 44;
  EXPECT_EQ(front().size(), 2u) << "a guard met exactly passes";
  // Half a pixel above row 44 fails the first cell's limit only. Rounded to a whole row, 43.5
  // would become 44 and pass.
  f.S().y = 43.5;
  EXPECT_EQ(front(), (std::vector<E>{{22, 24, 116, 340, 8, 8}}));
  // The fraction counts here as well: cut to -20, the position would still meet the limit of the
  // cell that is left.
  f.human->drawX = -20.5;
  EXPECT_TRUE(front().empty());
  // Technique 77's blast has no guard.
  state(0, 177, 12);
  f.human->drawX = -500;
  EXPECT_EQ(behind(), (std::vector<E>{{-20, 24, 16, 972, 8, 16}}));
}

TEST_F(EffectsTest, TechniqueCellsInFrontByCount) {
  // The sign of attackType matters by technique: -136 and -139 still show cells, while -26, -123,
  // -142 and -165 show none. For 136 and 139 a released charge empties the list. Rows next to each
  // other in count, such as 61 and 60 or 17 and 16 of 123, fix the edges of the bands.
  struct Case {
    int attackType, count;
    bool released;
    std::vector<E> want;
  } cases[] = {
      {26, 4, false, {}},
      {26, -3, false, {{0, 24, 116, 340, 8, 8}, {22, 24, 116, 340, 8, 8}}},
      {-26, 0, false, {}},
      {123, 62, false, {}},
      {123, 61, false, {}},
      {123, 60, false, {{20, 12, 116, 340, 8, 8}}},
      {123, 59, false, {{20, 12, 116, 340, 8, 8}}},
      {123, 42, false, {}},
      {123, 39, false, {}},
      {123, 36, false, {{20, 12, 116, 340, 8, 8}}},
      {123, 33, false, {}},
      {123, 31, false, {}},
      {123, 30, false, {{20, 12, 116, 340, 8, 8}}},
      {123, 28, false, {}},
      {123, 17, false, {{20, 12, 116, 340, 8, 8}}},
      {123, 16, false, {{20, 12, 120, 332, 8, 8}}},
      {123, 15, false, {{20, 12, 120, 332, 8, 8}}},
      {123, 0, false, {}},
      {-123, 60, false, {}},
      {136, 57, false, {{4, 29, 116, 325, 6, 7}, {4, 19, 116, 325, 6, 7}}},
      {-136, 200, false, {{4, 29, 116, 325, 6, 7}, {4, 19, 116, 325, 6, 7}}},
      {136, 31, false, {{4, 24, 116, 337, 2, 3}, {4, 18, 116, 337, 2, 3}}},
      {136, 5, false, {{7, 21, 116, 332, 4, 5}}},
      {136, 0, false, {}},
      {136, 57, true, {}},
      {139, 99, false, {{4, 33, 123, 325, 5, 5}}},
      {-139, 96, false, {{3, 32, 116, 337, 3, 3}, {-2, 28, 123, 325, 5, 5}}},
      {139, 11, false, {{-3, 14, 116, 337, 3, 3}}},
      {139, 30, false, {}},
      {139, 99, true, {}},
      {142, 36, false, {{16, 36, 110, 422, 15, 15}}},
      {142, 35, false, {{16, 36, 110, 422, 15, 15}}},
      {142, 34, false, {}},
      {142, 33, false, {}},
      {142, 25, false, {{16, 36, 110, 422, 15, 15}}},
      {142, 17, false, {{-1, 26, 110, 422, 8, 15}}},
      {142, 13, false, {{8, 28, 96, 453, 30, 4}, {8, 12, 96, 457, 30, 4}}},
      {142, 12, false, {}},
      {-142, 36, false, {}},
      {165, 12, false, {{22, 44, 82, 1026, 44, 28}}},
      {165, 7, false, {{-1, 23, 82, 155, 20, 20}}},
      {165, 6, false, {}},
      {-165, 12, false, {}},
  };
  for (const Case& c : cases) {
    // The effect counter is 0 here because a running counter hides the cells of the technique.
    state(0, c.attackType, c.count, c.released);
    EXPECT_EQ(front(), c.want) << c.attackType << " at " << c.count;
  }
  // The burst of technique 23 ends with nine cells, the fifth with its own top margin.
  state(0, 123, 1);
  // This row fails the limit of one cell and meets those of the other eight. A single limit shared
  // by the whole burst would leave nine or none.
  f.S().y = 59;
  EXPECT_EQ(front().size(), 8u);
}

TEST_F(EffectsTest, SpinningTechniquesBehindByPhase) {
  // The two rows of 170 at count 0 differ only in preserveCount, so there the phase comes from
  // that value, which may be negative: -3 shows nothing and -16 shows two cells. The four cells of
  // 182 step down by 8 in oy, their own height, so they stack without a gap.
  struct Case {
    int attackType, count, preserve;
    std::vector<E> want;
  } cases[] = {
      {169, 40, 0, {{-7, 22, 60, 774, 8, 16}, {27, 22, 51, 828, 8, 16}}},
      {169, 45, 0, {{8, 39, 0, 686, 16, 8}, {24, 1, 24, 797, 16, 8}}},
      {169, 32, 0, {}},
      {170, 49, 20, {}},
      {170, 48, 20, {{23, 38, 0, 694, 16, 9}, {10, 3, 64, 535, 16, 9}}},
      {170, 0, -3, {}},
      {170, 0, -16, {{-5, 22, 60, 774, 8, 16}, {29, 22, 51, 828, 8, 16}}},
      {177, 13, 0, {}},
      {182, 14, 0, {{14, 32, 30, 761, 8, 8}, {17, 24, 30, 761, 8, 8}, {18, 16, 30, 761, 8, 8}, {21, 8, 30, 761, 8, 8}}},
      {182, 10, 0, {}},
      {-169, 40, 0, {}},
  };
  for (const Case& c : cases) {
    state(0, c.attackType, c.count, false, c.preserve);
    EXPECT_EQ(behind(), c.want) << c.attackType << " at " << c.count;
  }
}

TEST_F(EffectsTest, ProjectileShowsTwoPicturesInRunsOfFour) {
  HitSphere sphere(f.human->status);
  // The picture depends on the attack type stored in the sphere when it was made; the fighter's
  // own attackType is not set in this test.
  sphere.createdAttackType = 167;
  // The rows fit a cycle of 16 in flightTime: remainders 15 to 12 give the first picture (63, 60),
  // 7 to 4 the second (55, 52), and the rest nothing (59 leaves 11, 51 leaves 3, 64 and 0 leave
  // 0).
  struct Case {
    int life;
    int sx;  // 0: nothing
  } cases[] = {{64, 0}, {63, 116}, {60, 116}, {59, 0}, {56, 0}, {55, 97}, {52, 97}, {51, 0}, {48, 0}, {0, 0}};
  for (const Case& c : cases) {
    sphere.flightTime = c.life;
    clearList(*f.human);
    HumanEffects::FillProjectile(*f.human, sphere);
    const auto got = listOf(*f.human);
    if (c.sx == 0) {
      EXPECT_TRUE(got.empty()) << c.life;
    } else {
      // Has to stop the test on a mismatch, because the lines after it index the first entry.
      ASSERT_EQ(got.size(), 1u) << c.life;
      EXPECT_EQ(got[0].sx, c.sx);
      EXPECT_EQ(got[0].sy, c.sx == 116 ? 520 : 875);
      EXPECT_EQ(got[0].w, 11);
      EXPECT_EQ(got[0].h, 24);
    }
  }
  sphere.createdAttackType = 166;
  // Technique 167 shows a picture at this flight time, so an empty list can only come from the
  // other attack type.
  sphere.flightTime = 63;
  clearList(*f.human);
  HumanEffects::FillProjectile(*f.human, sphere);
  EXPECT_TRUE(listOf(*f.human).empty());
}

TEST_F(EffectsTest, SplashDropsNameTheirMirrorCells) {
  const int half = Fighter::kActionW / 2;
  struct Case {
    int splash;
    std::vector<E> want;
  } cases[] = {
      {26,
       {{0, 17, 106, 176, 8, 4},
        {-2, 11, 106, 176, 8, 4},
        {8, 17, half - 114, 176, 8, 4},
        {10, 11, half - 114, 176, 8, 4}}},
      {3,
       {{-1, 18, 106, 180, 3, 3},
        {-4, 6, 106, 180, 3, 3},
        {14, 18, half - 109, 180, 3, 3},
        {17, 6, half - 109, 180, 3, 3}}},
      {0, {}},
  };
  for (const Case& c : cases) {
    f.S().splashCount = c.splash;
    clearList(*f.human);
    HumanEffects::FillSplash(*f.human);
    EXPECT_EQ(listOf(*f.human), c.want) << c.splash;
  }
  // Off the left edge only the drops whose right edge still shows stay.
  f.S().splashCount = 26;
  // The drop at ox 0 now spans columns -20 to -5 and is dropped. The one at ox 8 spans -4 to 11,
  // so part of it still shows and it stays.
  f.human->drawX = -20;
  clearList(*f.human);
  HumanEffects::FillSplash(*f.human);
  EXPECT_EQ(listOf(*f.human), (std::vector<E>{{8, 17, half - 114, 176, 8, 4}, {10, 11, half - 114, 176, 8, 4}}));
}

TEST_F(EffectsTest, RippleTrailsTheWader) {
  f.action.Paint(212, 366, 16, 12, drawtest::Asymmetric);
  f.action.MirrorHalves();
  f.action.BuildMask();
  // The ripple is placed from the body's screen position, which is set by hand because no full
  // draw runs first.
  f.human->bodyScreenX = 200;
  f.human->bodyWidth = 6;
  f.S().waterDepth = 10;  // water row 290
  // Movement decides the side before facing does: moving right leaves the ripple on the left even
  // when facing left. Facing counts only while moveX is 0, and a rippleCount of 0 draws nothing.
  struct Case {
    double moveX;
    short facing;
    int ripple;
    bool left;
  } cases[] = {{0, 0, 20, false}, {0, 1, 20, true}, {1.5, 0, 17, true}, {-1, 1, 24, false}, {0, 0, 0, false}};
  for (const Case& c : cases) {
    f.S().moveX = c.moveX;
    f.S().facing = c.facing;
    f.S().rippleCount = c.ripple;
    f.screen.Fill(drawtest::kBackground);
    HumanEffects::DrawRipple(*f.human, f.screen.dc);
    // Right of the body at b + 2 w_b - 2; left at b - 14 from the mirror cell.
    const std::uint32_t right = f.screen.At(210, 280), left = f.screen.At(186, 280);
    if (c.ripple == 0) {
      EXPECT_EQ(right, drawtest::kBackground);
      EXPECT_EQ(left, drawtest::kBackground);
    } else if (c.left) {
      // The left ripple comes from the mirrored half of the sheet, so its first column is column
      // 15 of the painted cell.
      EXPECT_EQ(left, drawtest::Colour(drawtest::Asymmetric(15, 0))) << c.moveX << "/" << c.facing;
      EXPECT_EQ(right, drawtest::kBackground);
    } else {
      EXPECT_EQ(right, drawtest::Colour(drawtest::Asymmetric(0, 0))) << c.moveX << "/" << c.facing;
      EXPECT_EQ(left, drawtest::kBackground);
    }
  }
}

}  // namespace
