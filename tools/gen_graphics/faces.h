// The face sheets: the heads of every character row.
#pragma once
#include <cstdint>
#include <string>

#include "common/bmp.h"

namespace gen {

// One of eight hair colours, black to grey.
uint8_t HairColor(int k);

// The men's face sheet (face.bmp, followerface.bmp): per row three heads, a fist and the head
// seen from above. variant tells the two sheets apart.
Indexed Faces(const std::string& file, int rows, int variant);
// The women's face sheets: per row three heads and a fourth, eyes shut, for the bystanders' scene poses.
Indexed GirlFaces(const std::string& file, int variant);

}  // namespace gen
