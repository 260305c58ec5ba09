// Groups of the action not written yet: each answers that the move is not its own. A
// group's lines go as its own file takes them over.

#include "chara/human_action.h"

// techniques-58-87
bool TechniqueStartRow58to87(Human&, int) { return false; }
bool TechniqueFrame58to87(Human&) { return false; }
