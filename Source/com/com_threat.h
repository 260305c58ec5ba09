// The reflexes of a computer fighter against what is about to hit it.
#pragma once

class COMAction;
class Inputconvert;
class Status;

// The reaction in force (COMAction::threatReaction); kept while threats go on.
enum ComThreatReaction : int {
  ComThreatNone = -1,
  ComThreatStand = 0,
  ComThreatPunch = 1,
  ComThreatKick = 2,
  ComThreatJumpAttack = 3,
  ComThreatSidestep = 4,
  ComThreatJumpAway = 5,
};

// The scratch list of COMAction::actionLists that holds the reactions on offer.
constexpr int ComThreatList = 6;

// Frames ahead that the scan predicts, and those in which an attack counts as landing.
constexpr int ComThreatLookAhead = 14;
constexpr int ComThreatLandingFrames = 9;

// Technique n is learned and switched on.
bool ComThreatUsable(const Status& st, int technique);
// Looks at every candidate 14 frames ahead: turns toward a threat behind, and keeps or
// chooses the reaction against one in front (none once no threat is in front).
void ComThreatScan(COMAction& com);
// Off the screen's edge the fighter presses back toward the middle.
void ComThreatScreenEdges(const Status& st, Inputconvert& pad);
