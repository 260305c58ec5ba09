// Filled in by its stage's owner.
#include "com/com_action.h"

void COMAction::ProbeTargetX(Chara*, char, double, double) {}
void COMAction::ProbeWaypointX(int, int, double, char, double, double) {}
void COMAction::ProbeTargetZ(Chara*, char, double, double) {}
void COMAction::ProbeWaypointZ(int, int, double, char, double, double) {}
void COMAction::CheckJumpLanding(char, double, double) {}
