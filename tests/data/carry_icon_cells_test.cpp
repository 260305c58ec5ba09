// The icons of the carried-object selection against the weapon picture: each rectangle,
// cut from the mirrored right half of the prepared sheet, lands on painted pixels.
#include <gtest/gtest.h>

#include "data/data_files.h"
#include "screens/party/carry_kinds.h"

namespace {

// A rectangle of the prepared sheet (the picture doubled, its mirror to the right) traced
// back to the picture: x counts back from the sheet's right edge.
struct FileRect {
  int x, y, w, h;
};
FileRect InPicture(const CarryIconPart& p) { return {(p.fromRight - p.w) / 2, p.sourceY / 2, p.w / 2, p.h / 2}; }

TEST(CarryIconCells, EveryIconIsPaintedOnTheWeaponPicture) {
  const datatest::IndexedSheet sheet = datatest::LoadIndexedSheet("Graphics/weapon.bmp");
  ASSERT_GT(sheet.width, 0);
  int parts = 0;
  for (const CarryKind& k : CarryKinds())
    for (const CarryIconPart& p : k.icon) {
      const FileRect r = InPicture(p);
      ++parts;
      ASSERT_TRUE(sheet.Inside(r.x, r.y, r.w, r.h)) << k.name;
      EXPECT_GT(sheet.Painted(r.x, r.y, r.w, r.h), 0) << k.name << " at " << r.x << "," << r.y;
    }
  EXPECT_EQ(parts, 13);
  // The chain weight hangs upright in its own cell.
  const FileRect chain = InPicture(CarryKindOf(15)->icon[0]);
  EXPECT_EQ(chain.x, 85);
  EXPECT_EQ(chain.y, 38);
  EXPECT_EQ(chain.w, 8);
  EXPECT_EQ(chain.h, 16);
}

}  // namespace
