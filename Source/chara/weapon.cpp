// A loose object: construction, timers and the operations it leaves empty.
#include "chara/weapon.h"

#include "chara/status.h"
#include "chara/weapon_kinds.h"
#include "sphere/base_sphere.h"
#include "sphere/hold_sphere.h"
#include "stage/stage.h"

namespace {

// Builds a loose object at rest and runs its timers down. The constructor fills the Status that
// the action, landing and flight code work from, adds a pick-up zone and a base, then takes the
// box from the kind's row and the starting picture from this table. The object begins lying, with
// objectFrame and spinTick at 0 to match the unturned cells. CountDown has to run once per frame,
// since the turning and landing rules wait for its counters to reach set values.
struct StartCell {
  short kind;
  int x, y, width, height, offsetX, offsetY;
};
// The picture a new object shows: lying, unturned.
constexpr StartCell kStartCells[] = {
    {WeaponDoorPlank, 0, 0, 24, 8, 0, 4},  {WeaponBucket, 24, 0, 16, 16, 0, 0},
    {WeaponStump, 0, 8, 16, 8, 0, 0},      {WeaponRock, 56, 0, 16, 16, 0, 0},
    {WeaponCart, 72, 0, 24, 14, 0, 0},     {WeaponPebble, 16, 8, 8, 8, 0, 4},
    {WeaponLongSword, 0, 16, 9, 16, 0, 8}, {WeaponBambooSpear, 25, 16, 12, 22, 0, 11},
    {WeaponIronDart, 0, 55, 8, 8, 0, 4},   {WeaponChainWeight, 0, 38, 15, 16, 0, 8},
    {WeaponBomb, 8, 55, 8, 8, 0, 4},       {WeaponFirework, 74, 30, 8, 8, 0, 4},
};

}  // namespace

// Each sheet pointer may be null; the member then keeps its empty default from the header. The
// device contexts are borrowed, so they must outlive the object.
Weapon::Weapon(HDC* image, HDC* mask, HBITMAP* handle, const BITMAP* info, int index, short kind, double x, double y,
               double z, double topographyZ, short facing) {
  // 2. The shared sheets.
  if (image) imageDC = *image;
  if (mask) maskDC = *mask;
  if (handle) sheetHandle = *handle;
  if (info) sheetInfo = *info;
  // 3. Where it lies and what it is.
  Status& s = *status;
  s.charaIndex = index;
  s.x = x;
  s.y = y;
  s.z = z;
  s.topographyZ = topographyZ;
  s.facing = facing;
  s.charaType = kind;
  s.count = 0;
  s.movestate = MoveStand;
  s.removed = false;
  s.carryType = 0;
  s.actionPhase = 0;
  s.throwerStats[StatThrow] = s.throwerStats[StatSpeed] = s.throwerStats[StatSpring] = 0;
  s.hitType = WeaponLying;
  s.attackType = AttackNone;
  s.gravity = 0.5;
  s.objectFrame = 0;
  spinTick = 0;
  // 4. Ready to be taken and stood on.
  holdSphere = new HoldSphere(status);
  baseSphere = new BaseSphere(status);
  // 5. No stats, no gauges, no holder.
  s.takeType = TakeNone;
  s.holdType = TakeNone;
  s.damage = 0;
  s.stumpFlag = false;
  s.downCount = 0;
  s.punch = s.kick = s.weapon = s.weaponThrow = s.speed = s.spring = s.defense = s.toughness = 0;
  s.spirit = s.spiritMax = s.life = s.lifeMax = 0;
  // While this is set, a dart, chain weight, bomb or firework coming down from flight can hop
  // again instead of going straight into a bounce.
  s.objectFree = true;
  s.scenery = 0;
  s.solid = 0;
  // 6. The kind's box.
  if (const WeaponKindRow* row = WeaponKind(kind)) {
    s.boxX = 0;
    s.boxWidth = s.footWidth = row->width;
    s.boxDepth = row->depth;
    s.boxHeight = row->height;
  }
  // 7. The starting picture; only the firework has a fuse, unlit.
  for (const StartCell& c : kStartCells) {
    // A kind with no row here keeps a cell of zero size.
    if (c.kind != kind) continue;
    spriteX = c.x;
    spriteY = c.y;
    spriteWidth = c.width;
    spriteHeight = c.height;
    spriteOffsetX = c.offsetX;
    spriteOffsetY = c.offsetY;
  }
  if (kind == WeaponFirework) {
    sparkX = 82;
    sparkY = 20;
    sparkWidth = 4;
    sparkHeight = 6;
    sparkOffsetX = 2;
    sparkOffsetY = -4;
  }
  s.poseFaceOffsetY = static_cast<short>(sparkOffsetY);
  // Has to follow the cell choice above: a bamboo spear hands on 11 here, a firework 4, with -4
  // for its spark.
  s.poseBodyOffsetY = static_cast<short>(spriteOffsetY);
}

Weapon::~Weapon() {
  for (int i = WeaponFragmentListCount - 1; i >= 0; --i) {
    fragmentLists[i].clear();
    fragmentLists[i].shrink_to_fit();
  }
}

void Weapon::EnterStage(int stageWidth, int stageDepth) {
  status->stageWidth = stageWidth;
  status->stageDepth = stageDepth;
  status->fellOut = false;
}

void Weapon::CountDown() {
  Status& s = *status;
  // These requests last one frame, so they must be read before the next call.
  s.aimLinkRequest = false;
  s.bindActive = false;
  s.bindRelease = false;
  s.aimLinkFrontRequest = false;
  // Timers move toward zero from either side and stay there: 5 becomes 4, -2 becomes -1.
  for (int* t : {&s.count, &s.splashCount, &s.floatCount, &s.objectTimer, &s.reactionCount}) {
    if (*t > 0)
      --*t;
    else if (*t < 0)
      ++*t;
  }
  // At 0 a lit object bursts in Action; an unlit one ignores this timer.
  if (s.regenTimer > 0) --s.regenTimer;
  // The counter is an unsigned byte, so the test keeps 0 from wrapping to 255.
  if (s.objectCount != 0) --s.objectCount;
}

// Keeps just the strength; the cycle and influence are ignored.
void Weapon::SetWaterCurrent(short current, int, short) { status->currentStrength = current; }

void Weapon::Touch(Status*) {}
void Weapon::ChangeArea(int, int) {}
void Weapon::ResetState() {}
void Weapon::DrawAlternate(HDC) {}
void Weapon::DrawGauges(HDC, int) {}
void Weapon::DrawGaugesTransparent(HDC, int) {}
void Weapon::SetGaugeGraphics(HDC*, HDC*, BITMAP*, HDC*, HDC*, BITMAP*) {}
void Weapon::Recolor() {}
