// A fighter's three resets: entering a newly built stage area, moving to another area
// of the stage, and being carried into a rebuilt fight.
#include "chara/human.h"
#include "chara/status.h"
#include "sphere/finish_sphere.h"
#include "sphere/hold_sphere.h"

namespace {
// Take states that survive a reset with what they hold (cart push, bucket and the catch).
bool keepsTake(short takeType) {
  return takeType == TakeCartPush || takeType == 32 || takeType == 33 || takeType == TakeWearBucket ||
         takeType == TakeCatch;
}

// What every reset puts back: a standing, still body with nothing pending.
void resetCommon(Status& s) {
  // Motion and floor.
  s.moveX = s.moveY = s.moveZ = 0;
  s.actionStart = s.flying = s.shadowBlink = s.objectBounced = s.onBase = s.floating = false;
  s.waterDepth = s.floatZ = s.pushX = s.pushY = 0;
  s.splashCount = s.rippleCount = s.floatCount = s.footingCount = 0;
  s.footing = 1.0;
  s.resistType = ResistNone;
  s.currentStrength = 0;
  s.gravity = 0.5;
  // Map cells.
  s.prevAreaXLA = s.areaXLA = 1;
  s.prevAreaXMA = s.prevAreaXRA = s.prevAreaYA = s.areaXMA = s.areaXRA = 0;
  // Body box.
  Human::StandUp(s);
  s.charaType = CharaTypeHuman;
  s.backDrawType = 0;
  s.solid = 0;
  s.objectFree = true;
  s.stumpFlag = false;
  // Action.
  s.count = s.runWindow = s.runTime = 0;
  s.movestate = MoveStand;
  s.attackType = s.hitType = s.holdType = 0;
  s.actionPhase = 0;
  s.comboStep = 0;
  s.downCount = 0;
  s.throwerStats[StatThrow] = s.throwerStats[StatSpeed] = s.throwerStats[StatSpring] = 0;
  s.keepDown = false;
  s.damage = 0;
  s.chargeReleased = s.charging = s.followUpReady = false;
  s.chargePower = 0;
  s.preserveCount = 0;
  s.commandCode = s.commandStep = 0;
  // Links and counters.
  s.holdStatus = s.hitBy = s.attacker = nullptr;
  s.angryCount = s.pressCount = 0;
  // Requests and flags.
  s.removed = s.fellOut = s.exitRequest = s.inExitZone = false;
  s.exitStage = s.exitArea = s.exitPoint = -1;
  s.exitFacility = s.exitFacilityParam = -1;
  s.underThreat = 0;
  s.holdOffer = 0;
  s.runStopPending = s.actionFlagC = s.actionFlagE = s.actionFlagF = s.techniqueFlag = false;
  s.guardSignal = s.guardSignal2 = s.strikeSignal = false;
  s.thrownNumb = s.thrownWrath = s.angerTrigger = s.pitRespawn = false;
  // The action's own flags, all but invulnerability.
  s.rushThreat = s.autoGuard = s.airTechniqueUsed = s.airJumpUsed = s.dazeOnLanding = false;
  s.stepSide[0] = s.stepSide[1] = 0;
  s.airTime = 0;
  s.chargeStored = s.punchFollowUp = s.kickFollowUp = s.weaponFollowUp = false;
  s.techniqueOnce = s.hitMark = s.keepHoldSphere = false;
  // Hands: an object still carried stays in them.
  if (!keepsTake(s.takeType)) s.takeType = s.carryType >= 2 ? 2 : 0;
}

void endMimic(Status& s) {
  if (!s.mimicking) return;
  s.mimicking = false;
  s.formRestore = true;
}

void clearCarriedAfflictions(Status& s) { s.thrownEndure = s.thrownPoison = s.numbed = s.poisoned = false; }

// Frees the finishing zone and, where asked, the pick-up zone. The zone's destructor lets
// go of its taker; `forgetTaker` cuts that link first when the taker may be gone.
void dropZones(Human& h, bool forgetTaker) {
  delete h.finishSphere;
  h.finishSphere = nullptr;
  if (h.holdSphere && forgetTaker) h.holdSphere->taker = nullptr;
  delete h.holdSphere;
  h.holdSphere = nullptr;
}
}  // namespace

void Human::EnterStage(int stageWidth, int stageDepth) {
  dropZones(*this, false);
  Status& s = *status;
  resetCommon(s);
  s.stageWidth = stageWidth;
  s.stageDepth = stageDepth;
  s.reboundX = 0;
  s.stunThreshold = 0;
  s.stunRecovery = 0;
  if (s.defeated) {
    s.spirit = s.spiritMax;
    s.life = s.lifeMax;
    s.defeated = false;
    s.defeatNotice = false;
  }
  s.suspended = false;
  endMimic(s);
  s.pullActive = s.aimAheadRequest = s.pullStart = false;
  s.throwKind = 0;
  s.place = 0;
  s.actionFlagB = false;
  for (int i : {1, 2, 5, 11, 13}) {
    if (i < static_cast<int>(s.specialPoint.size())) s.specialPoint[static_cast<std::size_t>(i)] = 0;
  }
  clearCarriedAfflictions(s);
  s.targetOnHit = false;
  s.throwChoice = 0;
}

void Human::ChangeArea(int stageWidth, int stageDepth) {
  dropZones(*this, false);
  Status& s = *status;
  resetCommon(s);
  s.stageWidth = stageWidth;
  s.stageDepth = stageDepth;
  // An object carried along comes back into play in the new area.
  if (s.takeStatus && s.takeStatus->charaType >= 2) s.takeStatus->fellOut = false;
  clearCarriedAfflictions(s);
}

void Human::ResetState() {
  // The fighter who held us may not exist in the rebuilt fight: forget it, don't write to it.
  dropZones(*this, true);
  Status& s = *status;
  s.takeStatus = nullptr;
  s.carryType = 0;
  resetCommon(s);
  s.takeType = TakeNone;  // the hands are empty whatever they held
  s.reboundX = 0;
  s.poseFaceOffsetY = 0;
  s.poseBodyOffsetY = 0;
  endMimic(s);
  s.pullActive = s.aimAheadRequest = s.pullStart = false;
  s.targetOnHit = false;
}
