// Effect sprites in front of the body: the front frames of the effect-counter animation
// and the cells of basic move 26 and techniques 23, 36, 39, 42 and 65.
#include <climits>

#include "chara/human_draw.h"
#include "chara/status.h"

namespace {

constexpr int kUp = INT_MAX;  // "and above"
constexpr int kNoGuard = INT_MIN;

// One entry shown for counts lo..hi (both ends included), kept while drawX + left >= 0
// and y - z >= top; a left of kNoGuard is appended without a test.
struct Row {
  int lo, hi;
  int ox, oy, sx, sy, w, h;
  int left, top;
};

// The effect counter runs from 30 down to 0; the frames missing here are drawn behind.
constexpr Row kCounter[] = {
    {1, 2, 17, 14, 116, 337, 3, 3, 12, 42},   {5, 6, 19, 15, 116, 325, 7, 7, 20, 44},
    {9, 10, 8, 15, 116, 325, 7, 7, 20, 44},   {9, 10, 18, 14, 123, 325, 5, 5, 12, 42},
    {13, 14, 7, 14, 123, 325, 5, 5, 12, 42},  {13, 14, 11, 5, 116, 325, 7, 7, 20, 44},
    {13, 14, 17, 13, 116, 337, 3, 3, 12, 42}, {17, 18, 6, 13, 116, 337, 3, 3, 12, 42},
    {17, 18, 10, 4, 123, 325, 5, 5, 12, 42},  {17, 18, 19, 23, 116, 325, 7, 7, 20, 44},
    {19, 20, 18, 21, 116, 337, 3, 3, 12, 42}, {21, 22, 3, 23, 116, 325, 7, 7, 20, 44},
    {21, 22, 9, 3, 116, 337, 3, 3, 12, 42},   {21, 22, 18, 22, 123, 325, 5, 5, 12, 42},
    {23, 24, 2, 22, 123, 325, 5, 5, 12, 42},  {25, 26, 2, 22, 123, 325, 5, 5, 12, 42},
    {25, 26, 15, 7, 116, 325, 7, 7, 20, 44},  {25, 26, 17, 21, 116, 337, 3, 3, 12, 42},
    {27, 28, 1, 21, 116, 337, 3, 3, 12, 42},  {29, kUp, 1, 21, 116, 337, 3, 3, 12, 42},
    {29, kUp, 14, 6, 123, 325, 5, 5, 12, 42},
};

// Basic move 26, in its last frames.
constexpr Row kMove26[] = {
    {INT_MIN, 3, 0, 24, 116, 340, 8, 8, 20, 44},
    {INT_MIN, 3, 22, 24, 116, 340, 8, 8, 20, 24},
};

// Technique 23: the burst after the blinking cell (the fifth cell of 1-4 keeps its top 60).
constexpr Row kBigBang[] = {
    {15, 16, 20, 12, 120, 332, 8, 8, 56, 8},  {13, 14, 20, 14, 116, 340, 8, 8, 56, 12},
    {13, 14, 25, 14, 116, 340, 8, 8, 66, 12}, {13, 14, 20, 10, 116, 340, 8, 8, 56, 4},
    {13, 14, 25, 10, 116, 340, 8, 8, 66, 4},  {9, 12, 18, 16, 116, 340, 8, 8, 52, 16},
    {9, 12, 27, 16, 116, 340, 8, 8, 70, 16},  {9, 12, 18, 8, 116, 340, 8, 8, 52, 0},
    {9, 12, 27, 8, 116, 340, 8, 8, 70, 0},    {5, 8, 17, 18, 116, 340, 8, 8, 50, 20},
    {5, 8, 29, 18, 116, 340, 8, 8, 74, 20},   {5, 8, 17, 6, 116, 340, 8, 8, 50, -4},
    {5, 8, 29, 6, 116, 340, 8, 8, 74, -4},    {1, 4, 20, 19, 116, 340, 8, 8, 56, 22},
    {1, 4, 9, 18, 116, 340, 8, 8, 34, 20},    {1, 4, 11, 26, 116, 340, 8, 8, 38, 36},
    {1, 4, 22, 31, 116, 340, 8, 8, 60, 46},   {1, 4, 34, 28, 116, 340, 8, 8, 84, 60},
    {1, 4, 37, 17, 116, 340, 8, 8, 90, 18},   {1, 4, 34, 6, 116, 340, 8, 8, 84, -4},
    {1, 4, 22, 1, 116, 340, 8, 8, 60, -14},   {1, 4, 10, 6, 116, 340, 8, 8, 36, -4},
};
constexpr Row kBigBangBlink{0, 0, 20, 12, 116, 340, 8, 8, 56, 8};

// Technique 36 while charging: each window of counts is its own row, in table order.
constexpr Row kChargePunch[] = {
    {51, kUp, 4, 29, 116, 325, 6, 7, 20, 44}, {21, 28, 4, 29, 116, 325, 6, 7, 20, 44},
    {51, kUp, 4, 19, 116, 325, 6, 7, 20, 24}, {21, 28, 4, 19, 116, 325, 6, 7, 20, 24},
    {45, 50, 4, 27, 116, 332, 4, 5, 16, 44},  {15, 20, 4, 27, 116, 332, 4, 5, 16, 44},
    {45, 50, 4, 19, 116, 332, 4, 5, 16, 28},  {15, 20, 4, 19, 116, 332, 4, 5, 16, 28},
    {39, 44, 4, 24, 116, 337, 2, 3, 12, 42},  {29, 32, 4, 24, 116, 337, 2, 3, 12, 42},
    {9, 14, 4, 24, 116, 337, 2, 3, 12, 42},   {1, 2, 4, 24, 116, 337, 2, 3, 12, 42},
    {39, 44, 4, 18, 116, 337, 2, 3, 12, 30},  {29, 32, 4, 18, 116, 337, 2, 3, 12, 30},
    {9, 14, 4, 18, 116, 337, 2, 3, 12, 30},   {1, 2, 4, 18, 116, 337, 2, 3, 12, 30},
    {33, 38, 7, 21, 116, 332, 4, 5, 22, 32},  {3, 8, 7, 21, 116, 332, 4, 5, 22, 32},
};

// Technique 39 while charging: six steps down, in three windows of twelve counts.
constexpr Row kAuraPunch[] = {
    {97, kUp, 4, 33, 123, 325, 5, 5, kNoGuard, 0}, {59, 60, 4, 33, 123, 325, 5, 5, kNoGuard, 0},
    {21, 22, 4, 33, 123, 325, 5, 5, kNoGuard, 0},  {95, 96, 3, 32, 116, 337, 3, 3, kNoGuard, 0},
    {57, 58, 3, 32, 116, 337, 3, 3, kNoGuard, 0},  {19, 20, 3, 32, 116, 337, 3, 3, kNoGuard, 0},
    {95, 96, -2, 28, 123, 325, 5, 5, kNoGuard, 0}, {57, 58, -2, 28, 123, 325, 5, 5, kNoGuard, 0},
    {19, 20, -2, 28, 123, 325, 5, 5, kNoGuard, 0}, {93, 94, -3, 27, 116, 337, 3, 3, kNoGuard, 0},
    {55, 56, -3, 27, 116, 337, 3, 3, kNoGuard, 0}, {17, 18, -3, 27, 116, 337, 3, 3, kNoGuard, 0},
    {91, 92, -2, 22, 123, 325, 5, 5, kNoGuard, 0}, {53, 54, -2, 22, 123, 325, 5, 5, kNoGuard, 0},
    {15, 16, -2, 22, 123, 325, 5, 5, kNoGuard, 0}, {89, 90, -2, 15, 123, 325, 5, 5, kNoGuard, 0},
    {51, 52, -2, 15, 123, 325, 5, 5, kNoGuard, 0}, {13, 14, -2, 15, 123, 325, 5, 5, kNoGuard, 0},
    {87, 88, -3, 14, 116, 337, 3, 3, kNoGuard, 0}, {49, 50, -3, 14, 116, 337, 3, 3, kNoGuard, 0},
    {11, 12, -3, 14, 116, 337, 3, 3, kNoGuard, 0},
};

// Technique 42: the big cell (blinking above 32), the narrow cell, then two flat ones.
constexpr Row kSpiritShout[] = {
    {25, kUp, 16, 36, 110, 422, 15, 15, kNoGuard, 0}, {21, 24, 0, 26, 110, 422, 8, 15, kNoGuard, 0},
    {17, 20, -1, 26, 110, 422, 8, 15, kNoGuard, 0},   {13, 16, 8, 28, 96, 453, 30, 4, kNoGuard, 0},
    {13, 16, 8, 12, 96, 457, 30, 4, kNoGuard, 0},
};

// Technique 65: three cells of falling size, two frames each.
constexpr Row kSoaringCut[] = {
    {11, 12, 22, 44, 82, 1026, 44, 28, kNoGuard, 0},
    {9, 10, 10, 36, 0, 1045, 32, 22, kNoGuard, 0},
    {7, 8, -1, 23, 82, 155, 20, 20, kNoGuard, 0},
};

void addRow(Human& f, const Row& r) {
  if (r.left != kNoGuard && !HumanEffects::Passes(f, {r.left, r.top})) return;
  HumanDraw::AddEffect(f, r.ox, r.oy, r.sx, r.sy, r.w, r.h);
}

template <std::size_t N>
void addRows(Human& f, const Row (&rows)[N], int n) {
  for (const Row& r : rows)
    if (n >= r.lo && n <= r.hi) addRow(f, r);
}

// The blinking cell of technique 23 above count 16, in two-frame beats.
bool bigBangBlinks(int c) {
  if (c >= 43) return c % 4 == 0 || c % 4 == 3;
  if (c >= 35 && c <= 38) return true;
  return c >= 17 && c <= 30 && (c % 4 == 1 || c % 4 == 2);
}

}  // namespace

namespace HumanEffects {

void FillFront(Human& h) {
  const Status& s = *h.status;
  const int c = s.count;
  if (s.effectCount != 0) {
    addRows(h, kCounter, s.effectCount);  // no technique cells while the counter runs
    return;
  }
  const bool charging = !s.chargeReleased;
  switch (s.attackType) {
    case AttackCancel: addRows(h, kMove26, c); break;
    case AttackTechniqueBase + 36:
    case -(AttackTechniqueBase + 36):
      if (charging) addRows(h, kChargePunch, c);
      break;
    case AttackTechniqueBase + 23:
      if (bigBangBlinks(c)) addRow(h, kBigBangBlink);
      addRows(h, kBigBang, c);
      break;
    case AttackTechniqueBase + 39:
    case -(AttackTechniqueBase + 39):
      if (charging) addRows(h, kAuraPunch, c);
      break;
    case AttackTechniqueBase + 42:
      // Above 32 the big cell shows only when count mod 4 is 0 or 3.
      if (c <= 32 || c % 4 == 0 || c % 4 == 3) addRows(h, kSpiritShout, c);
      break;
    case AttackTechniqueBase + 65: addRows(h, kSoaringCut, c); break;
    default: break;
  }
}

}  // namespace HumanEffects
