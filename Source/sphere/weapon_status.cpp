// What a carried object adds to its carrier's attack, or a thrown object to its own.
#include "chara/status.h"
#include "sphere/attack_records.h"

namespace {

struct CarriedRow {
  short kind;
  double power;
  double offsetX;
  double offsetY;
  double offsetZ;
  double reach;
  double halfY;
  double halfZ;
};

// Carried rows by carryType; the own rows by charaType share every value but the power.
const CarriedRow kCarried[] = {
    {1, 1.5, 0, 0, 0, 26, 0, 0},  {2, 1.2, 0, 0, 2, 19, 0, -8},  {3, 1.2, 0, 0, 5, 11, 0, -6},
    {4, 1.5, 0, 0, 5, 11, 0, -6}, {5, 1.8, 0, 0, 5, 11, 0, -6},  {6, 1.5, 6, 0, -1, 16, 0, -10},
    {11, 1.1, 0, 0, 0, 5, 0, 0},  {12, 1.4, 2, 0, 0, 12, 0, 0},  {13, 1.3, 2, 0, 0, 17, 0, 0},
    {14, 1.7, 0, 0, 0, 5, 0, 0},  {15, 1.4, 2, 0, -7, 17, 0, 0}, {16, 1.8, 0, 0, 0, 7, 0, 0},
    {17, 1.4, 0, 0, 0, 7, 0, 0},
};

struct OwnRow {
  short kind;
  double power;
};

const OwnRow kOwn[] = {{2, 1.2},  {3, 1.2},  {4, 1.5},  {5, 1.8},  {6, 1.5},  {11, 1.1},
                       {12, 1.4}, {13, 1.3}, {14, 1.6}, {15, 1.3}, {16, 1.8}, {17, 1.6}};
constexpr double kOwnHalfZ = -4;

}  // namespace

WeaponStatus::WeaponStatus(int charaType, int carryType) {
  // The kinds in table order: at each, what is carried first, then what the owner is.
  swingPower = charaType == CharaTypeHuman ? 1.5 : 1.0;
  for (const CarriedRow& row : kCarried) {
    if (carryType == row.kind) {
      swingPower = row.power;
      offsetX = row.offsetX;
      offsetY = row.offsetY;
      offsetZ = row.offsetZ;
      reach = row.reach;
      halfY = row.halfY;
      halfZ = row.halfZ;
      break;
    }
    const OwnRow* own = nullptr;
    for (const OwnRow& o : kOwn)
      if (o.kind == row.kind && o.kind == charaType) own = &o;
    if (own) {
      swingPower = own->power;
      halfZ = kOwnHalfZ;
      break;
    }
  }
  throwPower = swingPower;
}
