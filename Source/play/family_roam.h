// A family's move between stages when its period runs out: one rule for play and for the
// map screen, which differ only in the stage it flees from and the stages it may take.
#pragma once

#include <cstddef>

class CScreenStage;

struct RoamRules {
  int fleeFrom = 0;         // the stage a fleeing family keeps away from
  int candidateStages = 0;  // the stages 0 to this minus one are the places to go
};

// One frame of family `index`'s period; when it ends the family moves by its roaming mode
// and takes a random area. A move onto another family or onto the players is undone.
void RoamFamilyBy(CScreenStage& s, std::size_t index, const RoamRules& rules);
