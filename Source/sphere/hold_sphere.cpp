// A pick-up zone: its size by the owner's kind, its place each frame, the links it cuts
// when it goes and its debug outlines.
#include "sphere/hold_sphere.h"

#include <cmath>

#include "chara/status.h"
#include "chara/weapon_states.h"
#include "stage/stage.h"

namespace {
constexpr double kBandOffsetZ[HoldBandCount] = {-24, -14, -10, -34};
constexpr double kBandHalfHeight[HoldBandCount] = {32, 22, 18, 4};

struct ZoneSize {
  short kind;
  double offsetX;
  double halfX;
  double halfY;
};
constexpr ZoneSize kBuiltSizes[] = {
    {1, 0, 18, 10}, {2, 0, 12, 6},  {3, 0, 16, 6},  {4, 0, 16, 6},  {5, 0, 16, 6},  {6, 0, 24, 6},  {11, 2, 12, 6},
    {12, 2, 16, 6}, {13, 0, 16, 6}, {14, 2, 12, 6}, {15, 0, 16, 6}, {16, 2, 12, 6}, {17, 2, 12, 6},
};
// From the first update on, the plank and the small objects reach further.
constexpr ZoneSize kFrameSizes[] = {
    {1, 0, 18, 10}, {2, 0, 24, 6},  {3, 0, 16, 6},  {4, 0, 16, 6},  {5, 0, 16, 6},  {6, 0, 24, 6},  {11, 4, 16, 6},
    {12, 2, 16, 6}, {13, 0, 16, 6}, {14, 4, 16, 6}, {15, 0, 16, 6}, {16, 4, 16, 6}, {17, 4, 16, 6},
};

// Another kind keeps the sizes it has.
template <std::size_t N>
void size(Sphere& zone, short kind, const ZoneSize (&table)[N]) {
  for (const ZoneSize& z : table) {
    if (z.kind != kind) continue;
    zone.offsetX = z.offsetX;
    zone.halfX = z.halfX;
    zone.halfY = z.halfY;
  }
}
}  // namespace

HoldSphere::HoldSphere(Status* o) : Sphere(o) {
  size(*this, o->charaType, kBuiltSizes);
  for (int k = 0; k < HoldBandCount; ++k) {
    bandOffsetZ[k] = kBandOffsetZ[k];
    bandHalfHeight[k] = kBandHalfHeight[k];
  }
  PlaceZone(16);
}

HoldSphere::~HoldSphere() {
  if (taker) {
    taker->takeType = TakeNone;
    taker->carryType = 0;
    taker->takeStatus = nullptr;
  }
  if (owner) owner->inExitZone = false;
}

void HoldSphere::Collide(Status*) {}

void HoldSphere::DrawTransparent(HDC dest) { Draw(dest); }

void HoldSphere::PlaceZone(double axis) {
  const Status& o = *owner;
  zoneX = o.facing == 0 ? o.x - 2 * offsetX : o.x + 2 * (axis + offsetX - halfX);
  zoneY = o.y + 2 * offsetY;
  for (int k = 0; k < HoldBandCount; ++k) bandBottom[k] = o.z + 2 * bandOffsetZ[k];
}

void HoldSphere::FollowOwner() {
  const Status& o = *owner;
  size(*this, o.charaType, kFrameSizes);
  for (int k = 0; k < HoldBandCount; ++k) bandHalfHeight[k] = kBandHalfHeight[k];
  PlaceZone(o.footWidth);
  // A moving object's zone reaches six frames along its motion.
  if (o.charaType < 2 || o.hitType == WeaponShot26) return;
  if (o.moveX < 0) zoneX += 6 * o.moveX;
  halfX += 3 * std::fabs(o.moveX);
  zoneY += 3 * o.moveY;
  halfY += 3 * std::fabs(o.moveY);
  for (int k = 0; k < HoldBandCount; ++k) {
    bandHalfHeight[k] += 3 * std::fabs(o.moveZ);
    if (o.moveZ < 0) bandBottom[k] += 6 * o.moveZ;
  }
}
