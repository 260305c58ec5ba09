/*
 * Follows a loose object from construction through its state changes, movement and countdown to
 * its deletion. MakeWeapon supplies a finished object, a test adjusts its Status, calls a method
 * such as SetState, Move or SetBodyBox, and checks the fields, collision spheres and sounds that
 * result. SetState carries the effects of entering a state, while a test that writes hitType
 * directly gets none of them. The object owns its spheres, so tests hand them over with new and do
 * not free them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "chara/human_draw_fixture.h"
#include "chara/status.h"
#include "chara/weapon.h"
#include "chara/weapon_fixture.h"
#include "chara/weapon_kinds.h"
#include "engine/audio.h"
#include "sphere/base_sphere.h"
#include "sphere/guard_sphere.h"
#include "sphere/hit_sphere.h"
#include "sphere/hold_sphere.h"
#include "stage/stage.h"

namespace {

TEST(Weapon, NewObjectLiesArmedWithItsZonesAndTheKindsBox) {
  struct Case {
    short kind;
    short width, depth, height, frameHeight;
  } cases[] = {
      {WeaponDoorPlank, 24, 4, 4, 4},  {WeaponRock, 16, 4, 8, 16},        {WeaponCart, 24, 4, 12, 12},
      {WeaponLongSword, 12, 4, 12, 8}, {WeaponChainWeight, 16, 4, 16, 8}, {WeaponFirework, 8, 4, 8, 8},
  };
  for (const Case& c : cases) {
    auto w = MakeWeapon(c.kind, 0, 5);
    // A reference, so the second height check sees what SetBodyBox wrote. The constructor's box
    // and the per-frame box differ for some kinds: a rock goes from 8 high to 16, a long sword
    // from 12 to 8.
    const Status& s = *w->status;
    EXPECT_EQ(s.hitType, WeaponLying) << c.kind;
    EXPECT_TRUE(s.objectFree);
    EXPECT_EQ(s.gravity, 0.5);
    EXPECT_EQ(s.charaIndex, 15);
    EXPECT_EQ(s.z, 5);
    EXPECT_NE(w->holdSphere, nullptr);
    EXPECT_NE(w->baseSphere, nullptr);
    EXPECT_EQ(s.boxWidth, c.width) << c.kind;
    EXPECT_EQ(s.footWidth, c.width);
    EXPECT_EQ(s.boxDepth, c.depth);
    EXPECT_EQ(s.boxHeight, c.height) << c.kind;
    w->SetBodyBox();
    EXPECT_EQ(s.boxHeight, c.frameHeight) << c.kind;
  }
}

// The picture must be chosen by the constructor, since nothing here calls ChoosePose. A sparkWidth
// of 0 means the object has no spark to draw.
TEST(Weapon, StartingPictureAndFuseCell) {
  auto sword = MakeWeapon(WeaponBambooSpear);
  EXPECT_EQ(sword->spriteX, 25);
  EXPECT_EQ(sword->spriteHeight, 22);
  EXPECT_EQ(sword->status->poseBodyOffsetY, 11);
  EXPECT_EQ(sword->sparkWidth, 0);
  auto firework = MakeWeapon(WeaponFirework);
  EXPECT_EQ(firework->sparkX, 82);
  EXPECT_EQ(firework->sparkHeight, 6);
  EXPECT_EQ(firework->status->poseFaceOffsetY, -4);
}

TEST(Weapon, KindNamesAndUnknownKinds) {
  ASSERT_NE(WeaponKind(WeaponDoorPlank), nullptr);
  EXPECT_STREQ(WeaponKind(WeaponDoorPlank)->name, "といた");
  EXPECT_STREQ(WeaponKind(WeaponFirework)->name, "はなび");
  // Gaps between the valid numbers, values past them and negatives all give null, so a caller has
  // to check the result before using it.
  for (short bad : {0, 1, 7, 10, 18, -3}) EXPECT_EQ(WeaponKind(bad), nullptr) << bad;
}

TEST(Weapon, BodyBoxMirrorsAboutTheMirrorWidth) {
  auto rock = MakeWeapon(WeaponRock, 1);
  rock->SetBodyBox();
  EXPECT_EQ(rock->status->boxX, 0);
  // A state box wider than the mirror width moves the box over.
  rock->status->hitType = WeaponShot28;
  rock->SetBodyBox();
  EXPECT_EQ(rock->status->boxWidth, 24);
  // When mirrored, the box moves by its width less the mirror width: 24 - 16 = 8 here, and 16 - 16
  // = 0 for the rock's plain box above.
  EXPECT_EQ(rock->status->boxX, 8);
  // The stump stands 16 high while it spins.
  auto stump = MakeWeapon(WeaponStump);
  stump->SetBodyBox();
  EXPECT_EQ(stump->status->boxHeight, 8);
  stump->status->stumpFlag = true;
  stump->SetBodyBox();
  EXPECT_EQ(stump->status->boxHeight, 16);
  stump->status->hitType = WeaponShot46;
  stump->status->count = 4;
  stump->SetBodyBox();
  EXPECT_EQ(stump->status->boxX, -4);
}

// The spin flag decides the count for a stump, 5 or 120. A bomb gets 120 without spinning, and a
// rock stays at 4 even when the flag is set.
TEST(Weapon, BounceCountsByKind) {
  struct Case {
    short kind;
    bool spinning;
    int count;
  } cases[] = {{WeaponStump, false, 5}, {WeaponStump, true, 120}, {WeaponBomb, false, 120}, {WeaponRock, true, 4}};
  for (const Case& c : cases) {
    auto w = MakeWeapon(c.kind);
    w->status->stumpFlag = c.spinning;
    w->status->takeType = 151;
    w->SetState(WeaponBounce);
    EXPECT_EQ(w->status->count, c.count) << c.kind;
    EXPECT_TRUE(w->status->objectBounced);
    EXPECT_EQ(w->status->takeType, 152);
  }
  auto dart = MakeWeapon(WeaponIronDart);
  // A dart loses both spin and rotation on entering the bounce, so it lies at rotation 0 from then
  // on.
  dart->status->stumpFlag = true;
  dart->status->objectFrame = 3;
  dart->SetState(WeaponBounce);
  EXPECT_FALSE(dart->status->stumpFlag);
  EXPECT_EQ(dart->status->objectFrame, 0);
}

TEST(Weapon, LyingClearsTheCarriedSkillsButTheBombersAndRemakesItsZone) {
  auto bomb = MakeWeapon(WeaponBomb);
  Status& s = *bomb->status;
  s.thrownNumb = s.thrownBlowAway = s.thrownBomber = s.thrownWrath = s.thrownEndure = s.thrownPoison = true;
  s.stumpFlag = true;
  s.objectFree = false;
  Status other;
  // other is destroyed before bomb at the end of the test, so SetState has to drop this pointer.
  s.takeStatus = &other;
  delete bomb->holdSphere;
  // Set to null after the delete so that a non-null pointer later proves SetState made a new zone.
  bomb->holdSphere = nullptr;
  bomb->SetState(WeaponLying);
  EXPECT_EQ(s.count, 15);
  EXPECT_TRUE(s.objectFree);
  EXPECT_TRUE(s.thrownBomber);
  EXPECT_FALSE(s.thrownNumb || s.thrownBlowAway || s.thrownWrath || s.thrownEndure || s.thrownPoison);
  EXPECT_EQ(s.takeStatus, nullptr);
  EXPECT_NE(bomb->holdSphere, nullptr);
  EXPECT_FALSE(s.stumpFlag);
}

class WeaponSounds : public WeaponSoundTest {};

TEST_F(WeaponSounds, BreakingDropsEveryBoxAndBurstsOnce) {
  Load({SoundExplosion});
  auto bomb = MakeWeapon(WeaponBomb);
  // Two guard spheres show that the whole list is emptied and not just one entry.
  bomb->guardSpheres.push_back(new GuardSphere(bomb->status, 8));
  bomb->guardSpheres.push_back(new GuardSphere(bomb->status, 8));
  bomb->hitSpheres.push_back(new HitSphere(bomb->status));
  bomb->SetState(WeaponBroken);
  EXPECT_TRUE(bomb->guardSpheres.empty());
  EXPECT_TRUE(bomb->hitSpheres.empty());
  EXPECT_TRUE(bomb->status->objectMark);
  EXPECT_EQ(bomb->status->count, 12);
  EXPECT_TRUE(Played(SoundExplosion));
  EXPECT_FALSE(PlayedTwice(SoundExplosion));
}

TEST_F(WeaponSounds, FallingThroughTheWaterSplashesOrSinksWithAThud) {
  Load({SoundWater, SoundDown0});
  // Falling from 22 to 18 through a surface at 20.
  auto dropped = [](short resist) {
    auto w = MakeWeapon(WeaponRock, 0, 22);
    Status& s = *w->status;
    // The surface at 20 lies between the old height of 22 and the new one of 18, and that crossing
    // sets off the splash. The floor type then decides between a splash count of 26 and sinking
    // with the second sound.
    s.waterDepth = 20;
    s.flying = true;
    s.previousZ = 22;
    s.moveZ = -4;
    s.resistType = resist;
    w->Move();
    return w;
  };
  auto shallow = dropped(ResistNone);
  EXPECT_EQ(shallow->status->splashCount, 26);
  EXPECT_EQ(shallow->status->z, 18);
  EXPECT_TRUE(Played(SoundWater));
  EXPECT_FALSE(PlayedTwice(SoundWater));
  // Checked before the deep drop, which plays this sound.
  EXPECT_FALSE(Played(SoundDown0));
  auto deep = dropped(ResistDeepWater);
  const Status& d = *deep->status;
  EXPECT_EQ(d.splashCount, 0);
  EXPECT_TRUE(Played(SoundDown0));
}

TEST(Weapon, HeldObjectStaysPutAndLosesItsSpeed) {
  auto w = MakeWeapon(WeaponRock);
  Status& s = *w->status;
  // With holdType set, Move leaves the position alone despite the speed, and clears the speed and
  // onBase as well.
  s.holdType = 2;
  s.onBase = true;
  s.moveX = 5, s.moveY = -3, s.moveZ = 2;
  w->Move();
  EXPECT_EQ(s.x, 100);
  EXPECT_EQ(s.y, 200);
  EXPECT_EQ(s.moveX, 0);
  EXPECT_EQ(s.moveZ, 0);
  EXPECT_FALSE(s.onBase);
}

TEST(Weapon, RipplesCycleWhileItFloatsStill) {
  auto w = MakeWeapon(WeaponBucket);
  Status& s = *w->status;
  s.floating = true;
  w->Move();
  // The first floating frame starts the cycle at 24 and later ones count it down. Being carried
  // resets it to 0 at once, whatever is left.
  EXPECT_EQ(s.rippleCount, 24);
  w->Move();
  EXPECT_EQ(s.rippleCount, 23);
  s.hitType = WeaponCarried;
  w->Move();
  EXPECT_EQ(s.rippleCount, 0);
}

TEST(Weapon, CountDownMovesTimersTowardZeroAndClearsRequests) {
  auto w = MakeWeapon(WeaponFirework);
  Status& s = *w->status;
  // Negative timers count up and positive ones down, each by one, and a timer at 0 stays there.
  // The request flags last one frame.
  s.count = -3;
  s.reactionCount = 2;
  s.objectTimer = -1;
  s.regenTimer = 0;
  s.objectCount = 1;
  s.aimLinkRequest = s.aimLinkFrontRequest = s.bindActive = s.bindRelease = true;
  w->CountDown();
  EXPECT_EQ(s.count, -2);
  EXPECT_EQ(s.reactionCount, 1);
  EXPECT_EQ(s.objectTimer, 0);
  EXPECT_EQ(s.regenTimer, 0);
  EXPECT_EQ(s.objectCount, 0);
  EXPECT_FALSE(s.aimLinkRequest || s.aimLinkFrontRequest || s.bindActive || s.bindRelease);
}

TEST(Weapon, EnterStageAndWind) {
  auto w = MakeWeapon(WeaponPebble);
  w->status->fellOut = true;
  w->EnterStage(40, 30);
  w->SetWaterCurrent(3, 9, 2);
  EXPECT_EQ(w->status->stageWidth, 40);
  EXPECT_EQ(w->status->stageDepth, 30);
  EXPECT_FALSE(w->status->fellOut);
  EXPECT_EQ(w->status->currentStrength, 3);
}

TEST(Weapon, DestroyedThroughTheCharacterList) {
  // release gives up the unique_ptr's ownership, so the delete below is the one that frees the
  // object. It goes through a Chara pointer and must still reach Weapon's own members, here a
  // fragment list and a hit sphere.
  Chara* c = MakeWeapon(WeaponChainWeight).release();
  static_cast<Weapon*>(c)->fragmentLists[5].push_back(1);
  static_cast<Weapon*>(c)->hitSpheres.push_back(new HitSphere(c->status));
  delete c;  // the sanitizer run checks that nothing leaks
}

TEST(Weapon, BoxViewOutlinesTheBodyInGreyAndFreesItsPen) {
  using drawtest::kBackground;
  drawtest::Surface screen(200, 120, 32);
  auto w = MakeWeapon(WeaponBucket, 0, 10);  // 16 wide, 16 high: x 101..132, y 59..90
  w->status->y = 100;
  w->status->screenX = 100;
  w->DrawBodyBox(screen.dc);
  const std::uint32_t grey = drawtest::Px(127, 127, 127);
  EXPECT_EQ(screen.At(101, 75), grey);
  EXPECT_EQ(screen.At(120, 59), grey);
  EXPECT_EQ(screen.At(120, 58), kBackground);
  EXPECT_EQ(screen.At(115, 75), kBackground) << "hollow";
  EXPECT_EQ(w->boxPen, nullptr);
  // Nothing once its right edge is left of the screen.
  screen.Fill(kBackground);
  // The box is 32 pixels wide and starts one right of screenX, so it covers -32 to -1 and just
  // misses column 0.
  w->status->screenX = -33;
  w->DrawBodyBox(screen.dc);
  EXPECT_EQ(screen.At(0, 75), kBackground);
}

}  // namespace
