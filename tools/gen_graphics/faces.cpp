#include "gen_graphics/faces.h"

#include <string>

#include "common/palette.h"
#include "gen_graphics/cells.h"
#include "gen_graphics/puppet.h"

namespace gen {

uint8_t HairColor(int k) {
  static const uint8_t hair[8] = {Pal(24, 16, 12),    Pal(60, 40, 28),  Pal(92, 58, 34), Pal(34, 34, 34),
                                  Pal(128, 128, 128), Pal(128, 84, 48), Pal(68, 68, 68), Pal(184, 184, 184)};
  return hair[k % 8];
}

namespace {

// Every row of a sheet gets its own pairing of hair style and hair colour, and the shaved
// heads, whose colour shows only in the brows and beard, differ in brows, beard and mouth.
HeadLook LookFor(int row, int variant) {
  int r = row + variant * 3, band = r / 6;
  HeadLook look;
  look.hair = r % 6;
  look.hairColor = HairColor(band + 3 * (r % 6));
  look.brows = (band + 1) % 4;
  look.beard = (band + r) % 4;
  look.mouth = band % 3;
  look.scar = (r * 7) % 11 == 3;
  return look;
}

}  // namespace

Indexed Faces(const std::string& file, int rows, int variant) {
  const SheetDesc& s = Sheet(file);
  Indexed img(s.width, s.height, kKey);
  for (int r = 0; r < rows; ++r) {
    HeadLook look = LookFor(r, variant);
    int y = r * 8;
    for (int e = 0; e < 3; ++e) DrawHead(img, 16 * e, y, look, e);
    DrawFist(img, 48, y);
    DrawSmallHead(img, 56, y, look.hairColor, look.hair);
  }
  return img;
}

Indexed GirlFaces(const std::string& file, int variant) {
  const SheetDesc& s = Sheet(file);
  Indexed img(s.width, s.height, kKey);
  for (int r = 0; r < kGirlFaceRows; ++r) {
    uint8_t hair = HairColor((r * 3 + variant) % 4);  // dark hair, four shades
    int style = r + variant;
    for (int e = 0; e < 3; ++e) DrawGirlHead(img, 16 * e, 12 * r, style, e, hair);
    DrawGirlHead(img, 48, 12 * r, style, 1, hair);  // eyes shut: the bystanders' scene poses
  }
  return img;
}

}  // namespace gen
