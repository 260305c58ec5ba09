// What a fighting slot hands on when its character changes: the picture of the pose it
// stood in and the state that keeps play going where it stopped.
#include <cstddef>

#include "chara/chara.h"
#include "chara/status.h"
#include "screens/setup/game_mode_change.h"

namespace {

// The pose-frame values of a character, in one order for saving and putting back.
constexpr int Chara::*kPictureFields[] = {
    &Chara::faceWidth,    &Chara::faceHeight,   &Chara::face2Width,  &Chara::face2Height,  &Chara::bodyWidth,
    &Chara::bodyHeight,   &Chara::body2Width,   &Chara::body2Height, &Chara::faceSourceX,  &Chara::faceSourceY,
    &Chara::face2SourceX, &Chara::face2SourceY, &Chara::bodySourceX, &Chara::bodySourceY,  &Chara::body2SourceX,
    &Chara::body2SourceY, &Chara::faceOffsetX,  &Chara::faceOffsetY, &Chara::face2OffsetX, &Chara::face2OffsetY,
    &Chara::bodyOffsetX,  &Chara::bodyOffsetY,  &Chara::bodyOffsetZ, &Chara::body2OffsetX, &Chara::body2OffsetY,
    &Chara::faceClip,     &Chara::bodyClip,     &Chara::face2Clip,   &Chara::body2Clip,
};
// Counted from the table (29 fields now), so a field added there is saved, put back and zeroed
// with no change to the functions below.
constexpr std::size_t kPictureCount = sizeof(kPictureFields) / sizeof(kPictureFields[0]);

}  // namespace

// Values are stored by their position in kPictureFields, so saving and putting back must use the
// same table order. ApplyGameModeChange saves every picture before it refills a slot, because a
// fighter who moves to another slot has these fields overwritten.
ChangePicture ChangeSavePicture(const Chara& c) {
  ChangePicture p;
  for (int Chara::*field : kPictureFields) p.values.push_back(c.*field);
  p.faceTurn = c.faceTurn;
  return p;
}

void ChangePutPicture(Chara& c, const ChangePicture& picture) {
  // Runs over the table, not the picture, so each pose field is written: a picture with fewer
  // values, or none, gives zeros rather than leftovers of the character's previous pose.
  for (std::size_t i = 0; i < kPictureCount; ++i)
    c.*kPictureFields[i] = i < picture.values.size() ? picture.values[i] : 0;
  c.faceTurn = picture.faceTurn;
}

// The pose for a slot where no fighter stood before. All values start at 0 and five are then set
// by matching the member pointer: bodyOffsetX is at index 20 of the table, so values[20] becomes
// -1. A field missing from the table would be skipped silently.
ChangePicture ChangeStandingPicture() {
  ChangePicture p;
  p.values.assign(kPictureCount, 0);
  auto set = [&](int Chara::*field, int v) {
    for (std::size_t i = 0; i < kPictureCount; ++i)
      if (kPictureFields[i] == field) p.values[i] = v;
  };
  // The head's 16x8 cell over the 17x24 standing body, one pixel to the left.
  set(&Chara::faceWidth, 16);
  set(&Chara::faceHeight, 8);
  set(&Chara::bodyWidth, 17);
  set(&Chara::bodyHeight, 24);
  set(&Chara::bodyOffsetX, -1);
  return p;
}

// Copies field by field instead of assigning the whole Status, because the new character keeps its
// own stats, life and spirit, and the purse, side and panel index fillSlot has just set. `from` is
// the copy made before the old fighters were reset, so it still holds their last state. A Status
// field that must survive the change has to be added here.
void ChangeTakeOverState(Status& to, const Status& from) {
  // Place and motion.
  to.x = from.x, to.y = from.y, to.z = from.z;
  to.moveX = from.moveX, to.moveY = from.moveY, to.moveZ = from.moveZ;
  to.facing = from.facing, to.gravity = from.gravity, to.screenX = from.screenX;
  to.floatZ = from.floatZ, to.footing = from.footing, to.footingCount = from.footingCount;
  to.resistType = from.resistType, to.currentStrength = from.currentStrength;
  to.areaXLA = from.areaXLA, to.areaXRA = from.areaXRA;
  to.stageWidth = from.stageWidth, to.stageDepth = from.stageDepth;
  // Body box.
  to.boxX = from.boxX, to.boxWidth = from.boxWidth, to.footWidth = from.footWidth;
  to.boxDepth = from.boxDepth, to.boxHeight = from.boxHeight;
  to.solid = from.solid, to.scenery = from.scenery, to.backDrawType = from.backDrawType;
  // Action.
  to.count = from.count, to.movestate = from.movestate, to.runWindow = from.runWindow, to.runTime = from.runTime;
  to.attackType = from.attackType, to.hitType = from.hitType, to.downCount = from.downCount;
  to.damage = from.damage, to.removed = from.removed, to.charaType = from.charaType, to.carryType = from.carryType;
  to.angryCount = from.angryCount, to.pressCount = from.pressCount;
  // Links.
  to.takeStatus = from.takeStatus, to.holdStatus = from.holdStatus;
  // The link pointers copied above can still name old fighters; ChangeRetargetLinks moves them to
  // the new ones afterwards, and ChangeDropWaitingLinks clears links and types whose partner left
  // play.
  to.takeType = from.takeType, to.holdType = from.holdType;
  to.keepDown = from.keepDown, to.onBase = from.onBase, to.hitBy = from.hitBy;
  // Exits and requests, and being out of play.
  to.exitRequest = from.exitRequest, to.exitStage = from.exitStage, to.exitArea = from.exitArea;
  to.exitPoint = from.exitPoint, to.exitFacility = from.exitFacility, to.exitFacilityParam = from.exitFacilityParam;
  to.inExitZone = from.inExitZone, to.weaponRequest = from.weaponRequest;
  // A change of character does not clear these: a slot whose fighter was defeated passes that on.
  to.fellOut = from.fellOut, to.defeated = from.defeated;
  // The rest of the action state.
  to.actionStart = from.actionStart, to.underThreat = from.underThreat, to.holdOffer = from.holdOffer;
  to.poseFaceOffsetY = from.poseFaceOffsetY, to.poseBodyOffsetY = from.poseBodyOffsetY;
  to.actionPhase = from.actionPhase;
  // Only entries 3, 4 and 5 go over; the others keep the new character's values.
  for (int k = 3; k <= 5; ++k) to.throwerStats[k] = from.throwerStats[k];
  to.prevAreaXLA = from.prevAreaXLA, to.prevAreaXMA = from.prevAreaXMA;
  to.prevAreaXRA = from.prevAreaXRA, to.prevAreaYA = from.prevAreaYA;
  to.areaXMA = from.areaXMA, to.flying = from.flying;
  to.waterDepth = from.waterDepth, to.shadowBlink = from.shadowBlink;
  to.splashCount = from.splashCount, to.rippleCount = from.rippleCount;
  to.floatCount = from.floatCount, to.objectBounced = from.objectBounced;
  to.pushX = from.pushX, to.pushY = from.pushY;
  to.defeatNotice = from.defeatNotice, to.suspended = from.suspended;
  to.riderWeight = from.riderWeight, to.loadWeight = from.loadWeight;
  to.commandCode = from.commandCode, to.commandStep = from.commandStep, to.commandFlag = from.commandFlag;
}
