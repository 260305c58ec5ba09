// The throws of a hold: the state a thrown body or object enters and the record of its
// thrower that powers and credits its hits. The thrown one keeps holdStatus on the thrower.
#include <climits>

#include "chara/real_convert.h"
#include "chara/status.h"
#include "sphere/hold_sphere.h"
#include "sphere/hold_sphere_rules.h"

namespace {
// A sentinel for count and effectTimer, where 0 is a real setting (take 87 sets count to 0). The
// downChange column has no need of it, since adding 0 already changes nothing.
constexpr int kKeep = INT_MIN;
enum Frames : unsigned char { kNoFrames, kThrow, kThrowPlank0, kSpin, kSpinZero, kRandom5 };
enum Skills : unsigned char { kNoSkills, kAllSix, kFive, kFour, kNumbOnly };
// Stats copied besides weaponThrow, speed, spring and defense, by stat index.
enum Extra : unsigned short {
  // Each bit's position is an index into the stats array of copyStats, so the two must be kept in
  // step. Bits 3 to 6 are missing here because HoldThrowRow sets them itself.
  kPunch = 1 << 0,
  kKick = 1 << 1,
  kWeapon = 1 << 2,
  kTough = 1 << 7,
  kSpirit = 1 << 8,
  kLife = 1 << 9,
};

// The rows of kThrows fill these fields by position, so a field added or moved here shifts the
// meaning of every row.
struct ThrowRow {
  short takeType;
  short hitType;
  int count;
  int downChange;
  // Written to the thrown one's reactionCount, despite the name.
  int effectTimer;
  Frames frames;
  bool fuse;
  unsigned short extra;
  Skills skills;
  bool lockOn;
};

// Take 88, for example, gives hitType 29, count 140 and reactionCount 0, leaves downCount alone,
// spins with the zero flag, lights the firework, copies kick besides the usual stats, hands over
// five skills and copies no target.
constexpr ThrowRow kThrows[] = {
    {5, 13, kKeep, -30, kKeep, kThrowPlank0, true, 0, kAllSix, false},
    {9, 14, kKeep, -30, kKeep, kNoFrames, false, 0, kFour, false},
    {10, 15, kKeep, -30, kKeep, kNoFrames, false, 0, kFour, false},
    {11, 16, kKeep, -30, kKeep, kNoFrames, false, 0, kFour, false},
    {29, 23, kKeep, -30, kKeep, kThrow, true, 0, kFive, false},
    {30, 24, kKeep, -30, kKeep, kThrow, true, 0, kFive, true},
    {62, 34, kKeep, 0, kKeep, kNoFrames, false, 0, kFour, false},
    {71, 26, kKeep, -30, kKeep, kRandom5, false, 0, kFour, true},
    {82, 27, kKeep, 0, kKeep, kSpinZero, true, kKick, kFive, false},
    {87, 28, 0, 0, kKeep, kSpinZero, true, kKick | kSpirit, kFive, false},
    {88, 29, 140, 0, 0, kSpinZero, true, kKick, kFive, false},
    {89, 39, kKeep, 0, 0, kSpinZero, true, kKick, kFive, true},
    {90, 42, kKeep, -30, 1, kThrow, true, 0, kFive, true},
    {93, 44, 34, 30, kKeep, kNoFrames, false, 0, kFour, false},
    {103, 45, kKeep, 0, kKeep, kNoFrames, false, kSpirit, kFour, false},
    {109, 46, 0, -30, 1, kThrow, true, kLife, kFive, true},
    {110, 47, 0, -30, 81, kThrow, true, kLife, kFive, true},
    {132, 49, 0, -30, 1, kThrow, true, kSpirit | kLife, kFive, true},
    {134, 50, 0, -30, 43, kThrow, true, kWeapon | kLife, kFive, true},
    {135, 51, 0, -30, 95, kSpin, true, kKick | kWeapon | kLife, kFive, true},
    {139, 52, 0, -30, 1, kThrow, true, kWeapon, kFive, true},
    {140, 53, 0, -30, 1, kThrow, true, 0, kFive, true},
    {141, 54, 0, -30, 35, kThrow, true, kPunch | kKick | kWeapon | kLife, kFive, true},
    {149, 55, 8, -30, 1, kThrow, true, 0, kFive, true},
    {150, 56, 0, -30, 64, kThrow, true, 0, kFive, true},
    {153, 58, 0, -30, 1, kThrow, true, kSpirit, kFive, true},
    {154, 59, 0, -30, 105, kThrow, true, kPunch, kFive, true},
    {155, 60, 0, -30, 33, kThrow, true, kTough | kSpirit, kFive, true},
    {164, 62, 197, 0, kKeep, kNoFrames, false, 0, kNoSkills, false},
    {165, 66, 0, -30, 130, kThrow, true, kTough | kSpirit, kFive, true},
    {166, 73, 16, -30, kKeep, kThrow, true, kSpirit, kFive, true},
    {169, 74, 17, 0, kKeep, kNoFrames, false, kKick | kSpirit, kNumbOnly, true},
    {174, 77, 0, -30, 0, kThrow, true, kTough | kSpirit, kFive, false},
    {175, 78, 0, -30, 17, kNoFrames, true, kTough | kSpirit, kFive, true},
    {178, 79, 41, 0, 324, kSpin, true, kKick, kFive, true},
    {179, 80, 0, 0, 300, kSpin, true, kKick | kTough, kFive, true},
    {180, 81, 8, 0, 17, kSpinZero, true, kKick | kSpirit, kFive, true},
    {181, 82, 8, 0, 0, kSpinZero, true, kKick | kSpirit, kFive, true},
    {182, 83, 17, 0, kKeep, kNoFrames, false, kKick | kSpirit, kFour, true},
    {183, 84, 0, 0, 25, kThrow, true, kTough | kSpirit, kFive, false},
    {186, 89, 0, 0, kKeep, kNoFrames, false, kKick | kSpirit, kFour, true},
};

// Bit i of the mask copies stats[i]. An entry whose bit is clear keeps whatever it held before, so
// a power formula may rely only on the stats its row copies.
void copyStats(Status& o, const Status& t, unsigned short mask) {
  const short stats[StatCount] = {t.punch,  t.kick,    t.weapon,    t.weaponThrow, t.speed,
                                  t.spring, t.defense, t.toughness, t.spiritMax,   t.lifeMax};
  for (int i = 0; i < StatCount; ++i) {
    if (mask & (1u << i)) o.throwerStats[i] = stats[i];
  }
}

// The sets are nested prefixes cut off by the early returns, so the order of the assignments
// decides what each set holds: kFour ends at endure, kFive adds bomber. Flags past the cut keep
// their old value.
void copySkills(Status& o, const Status& t, Skills skills) {
  if (skills == kNoSkills) return;
  o.thrownNumb = t.skillNumb;
  if (skills == kNumbOnly) return;
  o.thrownWrath = t.skillWrath;
  o.thrownPoison = t.skillPoison;
  o.thrownEndure = t.skillEndure;
  if (skills == kFour) return;
  o.thrownBomber = t.skillBomber;
  if (skills == kFive) return;
  o.thrownBlowAway = t.skillBlowAway;
}

void drawFrames(Status& o, Frames frames) {
  switch (frames) {
    case kThrow: HoldThrowDraw(o, false); return;
    case kThrowPlank0: HoldThrowDraw(o, true); return;
    case kSpin: HoldSpin(o, false); return;
    case kSpinZero: HoldSpin(o, true); return;
    case kRandom5: HoldRandomFrame(o, 5); return;
    default: return;
  }
}

// What only some rows do.
void rowExtras(Status& o, Status& t, short take) {
  switch (take) {
    case 9:
      o.gravity = 0.05;
      // The thrower's own state is cleared here, which is why HoldThrowRow works from a copy of
      // the take.
      t.takeType = TakeNone;
      t.attackType = AttackNone;
      return;
    case 10:
    case 11: o.gravity = 0.7; return;
    case 29: o.objectTimer = 48; return;
    case 154: o.objectTimer = 6; return;
    case 82:
    case 88:
    case 89:
    case 180:
    case 181: HoldResetHops(o); return;
    case 93: o.throwKind = t.throwChoice; return;
    case 164:
      o.gravity = 0.5;
      o.hitDirection = o.facing == 0 ? 1 : 0;
      return;
    case 165: o.bindActive = o.bindRelease = false; return;
    default: return;
  }
}
}  // namespace

// Returns false before touching anything when the thrower's takeType has no row.
bool HoldThrowRow(HoldSphere& zone, Status& o, Status& t) {
  const ThrowRow* row = nullptr;
  for (const ThrowRow& r : kThrows) {
    // The search doesn't stop at a match, so a repeated takeType would let the later row win.
    if (r.takeType == t.takeType) row = &r;
  }
  if (!row) return false;
  short take = row->takeType;
  o.hitType = row->hitType;
  o.holdType = TakeNone;
  if (take != 9 && take != 11 && take != 164) o.actionStart = true;
  drawFrames(o, row->frames);
  if (row->fuse) HoldLightFirework(o, t);
  // MovingPower reads this phase, so a body thrown by a running fighter hits with the run bonus.
  o.actionPhase = t.movestate;
  // Take 11 swaps weaponThrow for weapon, the stat that the power row of its hitType 16 reads.
  unsigned four = (take == 11 ? static_cast<unsigned>(kWeapon) : 1u << 3) | 1u << 4 | 1u << 5;
  if (take != 180 && take != 181) four |= 1u << 6;
  // Take 87 gives 8 + 16 + 32 + 64 for the usual four, plus 2 for kick and 256 for spirit, so the
  // mask is 378.
  copyStats(o, t, static_cast<unsigned short>(four | row->extra));
  copySkills(o, t, row->skills);
  if (row->lockOn) {
    o.targetX = t.targetX;
    o.targetY = t.targetY;
    o.targetZ = t.targetZ;
    o.targetGroundZ = t.targetGroundZ;
  }
  if (row->count != kKeep) o.count = row->count;
  // Widened before adding so the sum can't overflow ahead of the clamp. It isn't stopped at zero:
  // 20 with a change of -30 becomes -10.
  if (row->downChange != 0) o.downCount = ClampShort(static_cast<long long>(o.downCount) + row->downChange);
  if (row->effectTimer != kKeep) o.reactionCount = row->effectTimer;
  rowExtras(o, t, take);
  // The thrower goes before the thrown one here, the reverse of this function's own parameters,
  // and a swap would still compile.
  HoldCut(zone, t, o);
  return true;
}
