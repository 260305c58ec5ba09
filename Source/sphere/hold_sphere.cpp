// A pick-up zone: its size by the owner's kind and the links it cuts when it goes.
#include "sphere/hold_sphere.h"

#include "chara/status.h"

namespace {
constexpr double kBandOffsetZ[HoldBandCount] = {-24, -14, -10, -34};
constexpr double kBandHalfHeight[HoldBandCount] = {32, 22, 18, 4};

struct ZoneSize {
  short kind;
  double offsetX;
  double halfX;
  double halfY;
};
constexpr ZoneSize kZoneSizes[] = {
    {1, 0, 18, 10}, {2, 0, 12, 6},  {3, 0, 16, 6},  {4, 0, 16, 6},  {5, 0, 16, 6},  {6, 0, 24, 6},  {11, 2, 12, 6},
    {12, 2, 16, 6}, {13, 0, 16, 6}, {14, 2, 12, 6}, {15, 0, 16, 6}, {16, 2, 12, 6}, {17, 2, 12, 6},
};
}  // namespace

HoldSphere::HoldSphere(Status* o) : Sphere(o) {
  for (const ZoneSize& z : kZoneSizes) {
    if (z.kind != o->charaType) continue;
    offsetX = z.offsetX;
    halfX = z.halfX;
    halfY = z.halfY;
  }
  for (int k = 0; k < HoldBandCount; ++k) {
    bandOffsetZ[k] = kBandOffsetZ[k];
    bandHalfHeight[k] = kBandHalfHeight[k];
    bandBottom[k] = o->z + 2 * kBandOffsetZ[k];
  }
  zoneX = o->x - 2 * offsetX;
  zoneY = o->y;
}

HoldSphere::~HoldSphere() {
  if (taker) {
    taker->takeType = 0;
    taker->carryType = 0;
    taker->takeStatus = nullptr;
  }
  if (owner) owner->inExitZone = false;
}

void HoldSphere::Collide(Status*) {}

void HoldSphere::Update() {}

void HoldSphere::Draw(HDC) {}

void HoldSphere::DrawTransparent(HDC dest) { Draw(dest); }

void HoldSphere::TryTake(HoldSphere*, Status*, HoldSphere*, const std::vector<HitSphere*>&, BaseSphere*) {}

void HoldSphere::SyncHold(HoldSphere*) {}
