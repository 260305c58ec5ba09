// A fighter's per-frame upkeep: the timers, the money pickup and the position step.
#include "chara/chara_sound.h"
#include "chara/human.h"
#include "chara/status.h"
#include "engine/audio.h"
#include "screen/game_state.h"

namespace {
// Steps a fighter's frame state, all of it kept in the shared Status. CountDown wipes the
// one-frame requests and runs the timers down, Touch hands this body's money to the one it meets,
// and Move settles splash and ripples before adding the speed to the position. Move and Touch
// start splashCount and duelScoreTimer, which CountDown then runs out, so a one-frame request has
// to be read before the next CountDown.
constexpr int kSplashFrames = 26;
constexpr int kRippleCycle = 24;
constexpr int kDuelMoneyPoints = 5;
constexpr int kDuelScoreFrames = 32;

// Closes in on zero from either side: 3 becomes 2, -3 becomes -2, and 0 stays.
template <typename T>
void towardZero(T& v) {
  if (v > 0)
    --v;
  else if (v < 0)
    ++v;
}

// Unlike towardZero, this leaves a negative value as it is.
template <typename T>
void downToZero(T& v) {
  if (v > 0) --v;
}

bool airborne(const Status& s) { return s.movestate == MoveJump || s.movestate == MoveRunJump; }

// Strict overlap: boxes that only touch at an edge do not meet.
bool overlaps(double lowA, double highA, double lowB, double highB) { return highA > lowB && highB > lowA; }

// Box widths count double against x: x 100 with boxX 8 and boxWidth 16 spans 84 to 116.
double boxLeft(const Status& s) { return s.x - 2 * s.boxX; }
double boxRight(const Status& s) { return s.x + 2 * (s.boxWidth - s.boxX); }

// Depth is not doubled, but boxDepth reaches out to both sides of y; height rises from z by twice
// boxHeight.
bool bodiesMeet(const Status& a, const Status& b) {
  return overlaps(boxLeft(a), boxRight(a), boxLeft(b), boxRight(b)) &&
         overlaps(a.y - a.boxDepth, a.y + a.boxDepth, b.y - b.boxDepth, b.y + b.boxDepth) &&
         overlaps(a.z, a.z + 2 * a.boxHeight, b.z, b.z + 2 * b.boxHeight);
}
}  // namespace

void Human::CountDown() {
  Status& s = *status;
  // 1. The one-frame requests and offers.
  s.actionStart = false;
  s.finishable = false;
  s.underThreat = 0;
  s.holdOffer = 0;
  s.flashRequest = false;
  s.aimRequest = false;
  s.hitBy = nullptr;
  s.takeOfferLow = 0;
  s.takeOfferMid = 0;
  s.takeOfferHigh = 0;
  s.exitRequest = false;
  s.exitStage = -1;
  s.exitArea = -1;
  s.exitPoint = -1;
  s.exitFacility = -1;
  s.exitFacilityParam = -1;
  s.hitThisFrame = false;
  s.aimBehindRequest = false;
  s.formUpdate = false;
  s.aimLinkRequest = false;
  s.pullActive = false;
  s.aimAheadRequest = false;
  s.sceneryMark = false;
  s.guardSignal = false;
  s.guardSignal2 = false;
  s.strikeSignal = false;
  s.rushThreat = false;

  // 2. The timers.
  towardZero(s.count);
  if (s.movestate != MoveRun) s.runTime = 0;
  towardZero(s.splashCount);
  towardZero(s.tapWindowX);
  towardZero(s.tapWindowY);
  downToZero(mashLock);
  towardZero(s.floatCount);
  downToZero(s.regenTimer);
  downToZero(s.commandStep);
  downToZero(s.boostTimer);
  downToZero(s.effectCount);
  if (s.duelScoreTimer != 0) --s.duelScoreTimer;
  towardZero(s.runWindow);
}

void Human::Touch(Status* other) {
  if (!other) return;
  Status& s = *status;
  if (!bodiesMeet(s, *other) || other->side <= 0) return;
  if (!g_duelActive) {
    // A fighter without a party counter takes nothing away.
    if (other->purse) *other->purse += other->doubleMoney ? s.money * 2 : s.money;
  } else {
    // The money amount plays no part in a duel: each pickup is worth 5 points and restarts the
    // 32-frame timer.
    other->duelScore = static_cast<short>(other->duelScore + kDuelMoneyPoints);
    other->duelScoreChange = kDuelMoneyPoints;
    other->duelScoreTimer = kDuelScoreFrames;
  }
  // Set even when the other has no purse, so the money goes either way.
  s.removed = true;
  CharaPlaySound(*other, SoundCoin1);
}

void Human::Move() {
  Status& s = *status;
  // 1. A held body goes where its holder puts it.
  if (s.holdType != TakeNone) {
    s.moveX = 0;
    s.moveY = 0;
    s.moveZ = 0;
    s.rippleCount = 0;
    return;
  }
  // 2. Dropping through the water line splashes.
  double waterLine = s.topographyZ + s.waterDepth;
  bool wadingFloor = s.waterDepth > 0 && s.resistType != ResistDeepWater;
  // Tests the coming step, so it must run before z changes. With the water line at 10, previousZ
  // and z at 12 and moveZ -4, 12 is not below the line and 8 is: a splash.
  if (wadingFloor && airborne(s) && s.previousZ - waterLine >= 0 && s.z + s.moveZ - waterLine < 0) {
    s.splashCount = kSplashFrames;
    if (!s.fellOut && !s.defeated) CharaPlaySound(s, SoundWater);
  }
  // 3. Wading and moving ripples, one cycle of 24 after another.
  if (s.splashCount == 0 && wadingFloor && waterLine > s.z && !airborne(s) && (s.moveX != 0 || s.moveY != 0)) {
    // Runs 24, 23 down to 1, then 24 again; any break sets 0, so the next ripple starts a full
    // cycle.
    s.rippleCount = s.rippleCount <= 1 ? kRippleCycle : s.rippleCount - 1;
  } else {
    s.rippleCount = 0;
  }
  // 4. The step itself.
  s.x += s.moveX;
  s.y += s.moveY;
  s.z += s.moveZ;
}

void Human::SetWaterCurrent(short current, int, short influence) {
  status->currentStrength = current;
  status->currentInfluence = influence;
}
