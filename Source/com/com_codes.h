// Numbers the computer fighters share between their think stages.
#pragma once

// Actions (COMAction::actionId): none, the basic actions 1-14, technique n as
// ComActionTechniqueBase + n, and -114 for the second phase of technique 14.
enum ComActionCode : int {
  ComActionNone = 0,
  ComActionPunch = 1,
  ComActionKick = 2,
  ComActionWeaponStrike = 3,
  ComActionThrow = 4,
  ComActionThrowAhead = 5,
  ComActionGrabPunch = 6,
  ComActionGrabKick = 7,
  ComActionAlignDepth = 8,
  ComActionGrabBoth = 9,
  ComActionPressUp = 10,
  ComActionRandomButton = 11,
  ComActionSlopeX = 12,
  ComActionSlopeDepthA = 13,
  ComActionSlopeDepthB = 14,
  ComActionTechniqueBase = 100,
};

// The scratch lists of COMAction::actionLists used by the action choice.
enum ComActionList : int { ComActionDownList = 4, ComActionMainList = 5 };

// What a fighter means to do (COMAction::intent).
enum ComIntent : int {
  ComIntentAvoid = 0,
  ComIntentAttack = 1,
  ComIntentFetch = 2,
  ComIntentFlee = 3,
  ComIntentWait = 4,
};

// How it moves (COMAction::tactic).
enum ComTactic : int {
  ComTacticStand = 0,
  ComTacticApproach = 1,
  ComTacticRetreat = 2,
  ComTacticFetch = 4,
  ComTacticLeave = 5,
  ComTacticCallWeapon = 6,
};

// Jumps carried out by the final pad adjustments (COMAction::jumpPlan).
enum ComJump : int { ComJumpNone = 0, ComJumpHop = 1, ComJumpHeld = 2, ComJumpFull = 3 };
