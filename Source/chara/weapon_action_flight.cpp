// How a loose object turns while it flies: by its state, else by its kind.
#include "chara/status.h"
#include "chara/weapon.h"
#include "chara/weapon_rules.h"
#include "stage/stage.h"

// Picks how an airborne object turns. Action calls TurnInAir while the object is above its ground
// and on nobody; states with their own rule are handled there, and the others reach this turn by
// kind once per run of count. Stumps, bombs and fireworks are not stepped here: stumpFlag hands
// them to the spin step in Action.
void WeaponKindTurn(Status& s) {
  switch (s.charaType) {
    case WeaponBucket:
    case WeaponRock:
    case WeaponCart: WeaponStepRotation(s, 3); break;
    case WeaponLongSword:
    case WeaponBambooSpear: WeaponStepRotation(s, 7); break;
    case WeaponChainWeight: WeaponStepRotation(s, 4); break;
    case WeaponIronDart: s.objectFrame = 0; break;
    case WeaponStump:
    case WeaponBomb:
    case WeaponFirework: s.stumpFlag = true; break;
    default: break;
  }
}

void Weapon::TurnInAir() {
  Status& s = *status;
  switch (s.hitType) {
    case WeaponShot27:
      if (s.count < 1) s.count = 5;
      if (s.count == 1) WeaponStepRotation(s, 1);
      // Held at 1, the tick never wraps to 0 in Action's spin step, so that step cannot add a
      // second turn.
      spinTick = 1;
      s.reactionCount = 16;  // the rest on the ground that follows
      break;
    case WeaponShot28:
    case WeaponShot42:
      if (s.count < 1) s.count = 7;
      if (s.count == 1) WeaponStepRotation(s, 2);
      spinTick = 1;
      break;
    case WeaponShot29:
      // Turns on reactionCount, leaving count alone, and stops once comboStep leaves 0.
      if (s.comboStep == 0) {
        if (s.reactionCount < 1) s.reactionCount = 5;
        if (s.reactionCount == 1) WeaponStepRotation(s, 1);
      }
      spinTick = 1;
      break;
    case WeaponShot46:
    case WeaponShot55:
    case WeaponShot82:
      s.objectFrame = 0;
      if (s.count < 1) s.count = 8;
      spinTick = 1;
      break;
    case WeaponShot40:
    case WeaponShot41:
    case WeaponShot59:
    case WeaponShot81:
    case WeaponCarried:
    case WeaponCut:
    case WeaponCutAlt:
    case WeaponShattered: break;
    default:
      // Count runs 5, 4, 3, 2, 1 and reloads, giving one turn every five frames.
      if (s.count < 1) s.count = 5;
      if (s.count == 1) WeaponKindTurn(s);
      break;
  }
}
