// The kinds a computer fighter wants, from its style masks and from the techniques and
// skills it has, and the two edge tests of its tactics: the stage's outer columns and an
// open way off screen.
#include <cmath>
#include <cstddef>

#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "com/com_lists.h"
#include "com/com_tactic.h"
#include "sphere/hold_sphere.h"
#include "stage/stage.h"

namespace {

constexpr int kWallHeight = 500;  // a cell this high or higher closes the way
constexpr double kScreenWidth = 640;

// Kinds by mask bit, from bit 11 down to bit 0.
constexpr int kObjectKinds[] = {WeaponPebble,      WeaponCart,      WeaponRock,        WeaponStump,
                                WeaponBucket,      WeaponDoorPlank, WeaponFirework,    WeaponBomb,
                                WeaponChainWeight, WeaponIronDart,  WeaponBambooSpear, WeaponLongSword};

// Peels the mask by size, not by bit test, while k walks the kinds forward as the bit goes down.
// With topBit 5, a mask of 33 takes 32 for kinds[0], leaves 1, and that gives kinds[5]. A mask of
// 0 or below adds nothing.
void addMask(int mask, int topBit, const int* kinds, std::vector<int>& list) {
  for (int bit = topBit, k = 0; bit >= 0; --bit, ++k) {
    const int power = 1 << bit;
    if (mask < power) continue;
    list.push_back(kinds[k]);
    // Without the remainder, a high bit would also pass the size test of each bit below it.
    mask %= power;
  }
}

// The technique wishes both lists share, in their order; the knuckle skill sits between
// techniques 65 and 67.
struct TechniqueWish {
  int technique;
  int kind;
};
constexpr TechniqueWish kBeforeKnuckle[] = {{19, WeaponLongSword},
                                            {31, WeaponLongSword},
                                            {35, WeaponChainWeight},
                                            {41, WeaponLongSword},
                                            {65, WeaponLongSword}};
constexpr TechniqueWish kAfterKnuckle[] = {
    {67, WeaponLongSword}, {72, WeaponChainWeight}, {80, WeaponChainWeight}, {87, WeaponBambooSpear}};

// Appends one entry for each usable technique and keeps duplicates, so a kind wished for by three
// techniques fills three places in the list that is drawn from later.
template <std::size_t N>
void addTechniqueWishes(const Status& self, const TechniqueWish (&wishes)[N], std::vector<int>& list) {
  for (const TechniqueWish& w : wishes)
    if (ComLists::Usable(self, w.technique)) list.push_back(w.kind);
}

bool open(const Stage& stage, int col, int row) {
  // Cells outside the map count as closed. The row and column are also checked against the height
  // map's own sizes, so a short row is not read past its end.
  if (col < 0 || col >= stage.mapWidth || row < 0 || static_cast<std::size_t>(row) >= stage.heightMap.size())
    return false;
  const auto& line = stage.heightMap[static_cast<std::size_t>(row)];
  if (static_cast<std::size_t>(col) >= line.size()) return false;
  return line[static_cast<std::size_t>(col)] < kWallHeight;
}

}  // namespace

namespace ComPlan {

void AddObjectMask(int mask, std::vector<int>& list) { addMask(mask, 11, kObjectKinds, list); }

// Skipping six kinds puts bit 5 on WeaponFirework and bit 0 on WeaponLongSword, the same kinds
// those bits have in the object mask.
void AddWeaponMask(int mask, std::vector<int>& list) { addMask(mask, 5, kObjectKinds + 6, list); }

// Adds to the list without clearing it, so mask kinds already there stay. Each skill is tested
// before its draw, so a missing skill uses up no draw.
void AddObjectWishes(COMAction& com, const Status& self, std::vector<int>& list) {
  addTechniqueWishes(self, kBeforeKnuckle, list);
  if (self.skillKnuckle && com.Draw(4) == 0) list.push_back(WeaponIronDart);
  addTechniqueWishes(self, kAfterKnuckle, list);
  if (self.skillBomber && com.Draw(4) == 0) list.push_back(WeaponFirework);
  if (self.skillIronCutter && com.Draw(4) == 0) list.push_back(WeaponLongSword);
  if (self.skillFireFighter && com.Draw(2) == 0) list.push_back(WeaponFirework);
}

void AddWeaponWishes(COMAction& com, const Status& self, std::vector<int>& list) {
  addTechniqueWishes(self, kBeforeKnuckle, list);
  if (self.skillKnuckle && com.Draw(2) == 0) list.push_back(WeaponIronDart);
  addTechniqueWishes(self, kAfterKnuckle, list);
  // The bomber's draw of one always comes out 0; it is taken all the same.
  if (self.skillBomber && com.Draw(1) == 0) list.push_back(WeaponFirework);
  if (self.skillIronCutter && com.Draw(2) == 0) list.push_back(WeaponLongSword);
}

// Null counts as not taken; RunFetch relies on this when it has no object target.
bool Taken(const Chara* c) { return c != nullptr && c->holdSphere != nullptr && c->holdSphere->taker != nullptr; }

void StageEdgeRule(COMAction& com, const Status& self) {
  if (com.stage == nullptr) return;
  const int c = com.stage->outsideLeft;
  const int w = com.stage->mapWidth;
  const int s = com.sideStep;
  if (self.areaXRA < c) {
    // A step that already leads inward is kept while its timer runs; otherwise a new one would be
    // drawn each frame.
    if ((s == 1 || s == 2 || s == 8) && com.sideStepTimer != 0) return;
    const int steps[] = {1, 2, 8};
    com.sideStep = steps[com.Draw(3)];
    com.sideStepTimer = com.Draw(60);
  } else if (self.areaXLA >= w - c) {
    if ((s == 4 || s == 5 || s == 6) && com.sideStepTimer != 0) return;
    com.sideStep = 4 + com.Draw(3);
    com.sideStepTimer = com.Draw(60);
  }
}

bool ScreenExitOpen(const COMAction& com) {
  if (com.stage == nullptr) return false;
  const Stage& stage = *com.stage;
  // Turns screen edges into grid columns of 16 pixels. With scrollX at -160, the left edge is
  // column 10 and the right edge column 50, each plus outsideLeft.
  const int left = static_cast<int>(std::trunc(-com.scrollX / 16)) + stage.outsideLeft;
  const int right = static_cast<int>(std::trunc((kScreenWidth - com.scrollX) / 16)) + stage.outsideLeft;
  for (int row = 0; row < stage.mapDepth; ++row) {
    // All three cells must be open in the same row. Near the map's border the outer ones fall
    // outside it and close that side.
    if (open(stage, left, row) && open(stage, left - 1, row) && open(stage, left - 2, row)) return true;
    if (open(stage, right, row) && open(stage, right + 1, row) && open(stage, right + 2, row)) return true;
  }
  return false;
}

}  // namespace ComPlan
