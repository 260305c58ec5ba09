// The face sheets and the side characters' portraits.
#pragma once
#include <string>

#include "common/bmp.h"

namespace gen {

// The men's face sheet (face.bmp, followerface.bmp): per row three heads, a fist and the head
// seen from above. variant tells the two sheets apart.
Indexed Faces(const std::string& file, int rows, int variant);
// The women's face sheets: per row three heads, a fist and the head seen from above.
Indexed GirlFaces(const std::string& file, int variant);
// The storyteller behind his desk: mouth shut, half open and open in cells 0 to 2.
Indexed Narrator();
// The storyteller's helpers and hosts of subcharacter.bmp, standing and facing the player.
Indexed SubCharacters();

}  // namespace gen
