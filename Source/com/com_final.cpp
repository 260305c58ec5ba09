// Filled in by its stage's owner.
#include "com/com_action.h"

void COMAction::FinalAdjust() {}
