// The boxes of carried, swung and thrown bodies by kind, and of reactions by hitType.
#include "sphere/attack_status_tables.h"

namespace {

// Looks up fixed attack boxes, by body kind for carried and swung bodies and by hitType for
// reactions. Each lookup scans its own table and returns a pointer to the static row, or null when
// the key has none; the attack code copies the row with AttackSetBox. The body and reaction boxes
// serve when a record is built, the swing boxes when Advance changes it later.
struct BodyRow {
  short charaType;
  AttackBoxRow setA;
  // Chosen when the hitType is 19; the other carried hitTypes take setA.
  AttackBoxRow column19;
};

// The two boxes of a row share one total width: kind 1 has front 0 and back 17 in setA, 5 and 12
// in column19.
const BodyRow kBodies[] = {
    {1, {0, 0, 0, 17, 8, 32}, {0, 0, 5, 12, 8, 32}},      {2, {0, -8, 0, 24, 8, 15}, {0, -8, 8, 16, 8, 15}},
    {3, {0, 0, 0, 16, 8, 19}, {0, 0, 4, 12, 8, 19}},      {4, {0, -4, 0, 16, 8, 15}, {0, -4, 4, 12, 8, 15}},
    {5, {0, 0, 0, 16, 8, 19}, {0, 0, 4, 12, 8, 17}},      {6, {0, 0, 0, 24, 8, 15}, {0, 0, 8, 16, 8, 15}},
    {11, {0, -4, 0, 8, 8, 12}, {0, -4, 2, 6, 8, 12}},     {12, {0, -8, 0, 12, 8, 20}, {0, -8, 3, 9, 8, 20}},
    {13, {0, -10, 0, 16, 8, 28}, {0, -10, 4, 12, 8, 28}}, {14, {0, -4, 0, 8, 8, 12}, {0, -4, 2, 6, 8, 12}},
    {15, {0, -10, 0, 16, 8, 24}, {0, -10, 4, 12, 8, 24}}, {16, {0, -4, 0, 8, 8, 12}, {0, -4, 2, 6, 8, 12}},
    {17, {0, -4, 0, 8, 8, 12}, {0, -4, 2, 6, 8, 12}},
};

struct ReactionRow {
  // In kSwings this field holds a charaType instead, which is what AttackSwingBox compares.
  short hitType;
  AttackBoxRow box;
};

const ReactionRow kReactions[] = {
    {28, {0, -4, 8, 16, 15, 28}}, {42, {0, 0, 0, 12, 8, 12}}, {44, {9, -1, 25, 9, 8, 18}},
    {62, {0, 0, 8, 8, 8, 32}},    {70, {3, 0, 8, 16, 8, 24}}, {72, {3, 0, 8, 16, 8, 24}},
    {73, {0, 0, 0, 15, 8, 13}},   {74, {0, 0, 0, 17, 8, 32}}, {83, {0, 0, 0, 17, 8, 32}},
    {82, {1, -1, 8, 16, 15, 28}}, {14, {7, 0, 8, 24, 8, 16}}, {15, {7, 0, 16, 16, 8, 16}},
    {16, {7, 0, 16, 16, 8, 16}},
};

// A swung body's box once it is under way (hitType 46, count above 4).
const ReactionRow kSwings[] = {
    {1, {0, 0, 9, 8, 8, 32}},   {2, {0, -8, 12, 12, 8, 16}},  {3, {0, 0, 8, 8, 8, 20}},
    {4, {0, -4, 8, 8, 8, 16}},  {5, {0, 0, 8, 8, 8, 20}},     {6, {0, 0, 12, 12, 8, 18}},
    {11, {0, -4, 0, 8, 8, 12}}, {12, {0, -8, 0, 12, 8, 20}},  {13, {0, -10, 0, 16, 8, 28}},
    {14, {0, -4, 0, 8, 8, 12}}, {15, {0, -10, 0, 16, 8, 24}}, {16, {0, -4, 0, 8, 8, 12}},
    {17, {0, -4, 0, 8, 8, 12}},
};

}  // namespace

const AttackBoxRow* AttackBodyBox(int charaType, bool column19) {
  for (const BodyRow& row : kBodies)
    if (row.charaType == charaType) return column19 ? &row.column19 : &row.setA;
  return nullptr;
}

const AttackBoxRow* AttackReactionBox(int hitType) {
  for (const ReactionRow& row : kReactions)
    if (row.hitType == hitType) return &row.box;
  return nullptr;
}

// On null, as for kind 7, Advance keeps the box it had and only clears takenOnly.
const AttackBoxRow* AttackSwingBox(int charaType) {
  for (const ReactionRow& row : kSwings)
    if (row.hitType == charaType) return &row.box;
  return nullptr;
}
