// Scenery objects: what each form sets, who owns the brush and the pictures, the small operations.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "chara/back.h"
#include "chara/back_frames.h"
#include "chara/status.h"
#include "platform/gdi_internal.h"
#include "platform/gdi_objects.h"

namespace {

// Plays the screen that owns the pictures: it frees both DCs itself, so the objects under test
// must not. Pass it by reference, since a copy would free the same DCs twice.
struct Pictures {
  Pictures() {
    picture = CreateCompatibleDC(nullptr);
    mask = CreateCompatibleDC(nullptr);
    info.bmWidth = 96;
    info.bmHeight = 64;
  }
  ~Pictures() {
    DeleteDC(picture);
    DeleteDC(mask);
  }
  HDC picture, mask;
  BITMAP info = {};
};

// The cell numbers all differ, so that swapped arguments would show.
std::unique_ptr<Back> Scenery(Pictures& p, short drawType, double sizeX = 0, double sizeY = 0, double sizeZ = 0) {
  return std::make_unique<Back>(nullptr, &p.picture, &p.mask, &p.info, 9, 1, 2, 3, 4, drawType, 10.0, 20.0, 30.0, sizeX,
                                sizeY, sizeZ);
}

// The short sizes and the data list at the end select the behaviour form of the constructor.
std::unique_ptr<Back> Mover(Pictures& p, short kind, short sizeX = 0, short sizeY = 0, short sizeZ = 0) {
  return std::make_unique<Back>(nullptr, &p.picture, &p.mask, &p.info, 12, kind, 3, 1.0, 2.0, 3.0, sizeX, sizeY, sizeZ,
                                std::vector<short>{1, 4, 10, 0, 0, 20, 10, 0});
}

}  // namespace

TEST(BackForms, SceneryFormTakesItsCellAndIsSolidForOddDrawTypes) {
  Pictures p;
  // The y size becomes the box depth and the z size its height.
  auto b = Scenery(p, BackDrawSpriteFar, 33.0, 9.0, -65.0);
  const Status& s = *b->status;
  EXPECT_EQ(b->pictureDC, p.picture);
  EXPECT_EQ(b->maskDC, p.mask);
  EXPECT_EQ(b->pictureInfo.bmWidth, 96);
  EXPECT_EQ(s.charaIndex, 9);
  EXPECT_EQ((std::vector<int>{b->sourceX, b->sourceY, b->width, b->height}), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(s.backDrawType, BackDrawSpriteFar);
  EXPECT_EQ(s.backKind, BackKindNone);
  EXPECT_DOUBLE_EQ(s.z, 30.0);
  // Halves truncated toward zero.
  EXPECT_EQ(s.boxWidth, 16);
  EXPECT_EQ(s.boxDepth, 4);
  // Half of -65 is -32.5; rounding down would give -33, so the negative size tells the two apart.
  EXPECT_EQ(s.boxHeight, -32);
  EXPECT_EQ(s.scenery, 1);
  EXPECT_EQ(s.life, 0);
  EXPECT_EQ(s.lifeMax, 0);
  EXPECT_NE(b->fillBrush, nullptr);

  // This is not plain parity: -1 and 9 are odd and still not solid.
  const struct {
    short drawType;
    short solid;
  } cases[] = {{-6, 0}, {-1, 0}, {0, 0}, {1, 1}, {2, 0}, {3, 1}, {4, 0}, {5, 1}, {6, 0}, {7, 1}, {9, 0}};
  for (const auto& c : cases) EXPECT_EQ(Scenery(p, c.drawType)->status->solid, c.solid) << c.drawType;
}

TEST(BackForms, SizesBeyondAShortOrNoNumberStayDefined) {
  Pictures p;
  // Converting a double outside the range of a short is undefined in C++, so the halves must be
  // held to the short's limits first, and a NaN becomes 0.
  auto b = Scenery(p, 0, 1e12, -1e12, std::nan(""));
  EXPECT_EQ(b->status->boxHeight, 0);
  EXPECT_EQ(b->status->boxWidth, 32767);
  EXPECT_EQ(b->status->boxDepth, -32768);
}

TEST(BackForms, BehaviourFormHalvesItsSizesAndKeepsItsData) {
  Pictures p;
  auto b = Mover(p, BackKindTrap, 33, 9, 65);
  const Status& s = *b->status;
  EXPECT_EQ(s.boxWidth, 16);
  EXPECT_EQ(s.footWidth, 16);
  EXPECT_EQ(s.boxDepth, 4);
  EXPECT_EQ(s.boxHeight, 32);
  EXPECT_EQ(s.backKind, BackKindTrap);
  EXPECT_EQ(s.backKindParam, 3);
  EXPECT_EQ(s.backDrawType, 0);
  EXPECT_EQ(s.charaIndex, 12);
  EXPECT_EQ(s.backKindData, (std::vector<short>{1, 4, 10, 0, 0, 20, 10, 0}));
  EXPECT_EQ(s.scenery, 1);
  EXPECT_EQ(b->width, 0);  // no scenery cell in this form

  // Here solidity goes by the kind, not the draw type: 1 and 2 are solid, while 3 is not.
  const struct {
    short kind;
    short solid;
  } cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 0}, {4, 0}, {5, 0}, {6, 0}};
  for (const auto& c : cases) EXPECT_EQ(Mover(p, c.kind)->status->solid, c.solid) << c.kind;
}

TEST(BackForms, TheBrushIsTheObjectsAndThePicturesStayTheScreens) {
  Pictures p;
  auto b = Scenery(p, BackDrawLayer);
  // Keep the handle now, because the object is gone when the test tries to free the brush again.
  HBRUSH brush = b->fillBrush;
  HDC other = CreateCompatibleDC(nullptr);
  BITMAP record = {};
  record.bmWidth = 1280;
  record.bmHeight = 400;
  // SetImage swaps the picture and its record but leaves the mask and frees nothing.
  b->SetImage(other, record);
  EXPECT_EQ(b->pictureDC, other);
  EXPECT_EQ(b->maskDC, p.mask);
  EXPECT_EQ(b->pictureInfo.bmWidth, 1280);
  EXPECT_TRUE(gdi::isLiveDC(p.picture));  // the old picture is the screen's to free
  b.reset();
  EXPECT_FALSE(DeleteObject(reinterpret_cast<HGDIOBJ>(brush)));  // already freed with the object
  EXPECT_TRUE(gdi::isLiveDC(other));
  EXPECT_TRUE(gdi::isLiveDC(p.mask));
  // Neither the object nor Pictures owns this DC, so the test has to free it.
  DeleteDC(other);
}

TEST(BackForms, CountMovesTowardZeroAndTheVelocityMovesTheObject) {
  Pictures p;
  auto b = Mover(p, BackKindPlain);
  Status& s = *b->status;
  // Counts approach 0 from both sides and stay there, so a negative count also runs out.
  const struct { int before, after; } counts[] = {{5, 4}, {1, 0}, {0, 0}, {-1, 0}, {-7, -6}};
  for (const auto& c : counts) {
    s.count = c.before;
    b->CountDown();
    EXPECT_EQ(s.count, c.after) << c.before;
  }
  s.moveX = 1.5;
  s.moveY = -2;
  s.moveZ = 0.25;
  // One call adds the velocity once: 1 + 1.5, 2 - 2 and 3 + 0.25. These fractions are exact in
  // binary.
  b->ApplyForces();
  EXPECT_DOUBLE_EQ(s.x, 2.5);
  EXPECT_DOUBLE_EQ(s.y, 0.0);
  EXPECT_DOUBLE_EQ(s.z, 3.25);
  b->SetWaterCurrent(3, 17, 2);
  EXPECT_EQ(s.currentStrength, 3);
  EXPECT_EQ(b->currentCycle, 17);
  EXPECT_EQ(s.currentInfluence, 0);  // the influence is not the scenery's business
}

TEST(BackFrames, CurrentFramesAreTheThirdsOfEachCycle) {
  // Each length divides by 3, so the frames last equally long. Strength 0 changes frame every 22
  // counts: 21 * 3 / 66 is 0 and 22 * 3 / 66 is 1.
  const int cycles[5] = {66, 30, 24, 18, 12};
  for (short strength = 0; strength < 5; ++strength)
    for (int k = 0; k < cycles[strength]; ++k)
      EXPECT_EQ(BackCurrentFrame(strength, k), k * 3 / cycles[strength]) << strength << " at " << k;
  // A strength outside 0 to 4 has no cycle length to divide by, and frame 0 is the expected
  // answer.
  EXPECT_EQ(BackCurrentFrame(7, 50), 0);  // no such setting
}
