// The storyteller and the side characters of the screens, drawn in colours of their own.
#pragma once
#include "common/bmp.h"

namespace gen {

// The storyteller behind his desk: mouth shut, half open and open in cells 0 to 2.
Indexed Narrator();
// The storyteller's helpers and hosts of subcharacter.bmp, standing and facing the player.
Indexed SubCharacters();

}  // namespace gen
