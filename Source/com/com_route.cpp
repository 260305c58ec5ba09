// Filled in by its stage's owner.
#include "com/com_action.h"

void COMAction::PlanRoute(double, double, double, double, double, double, double) {}
void COMAction::PlanRouteToCell(int, int, double, double, double) {}
bool COMAction::FindPlatformRoute(double, double, double, double, double, double) { return false; }
void COMAction::TraceRoute(char, int, int, double, double, double, double, double, double, double, double, double,
                           double) {}
