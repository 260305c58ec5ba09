/*
 * Lands one blow at a time through LandHit() and checks what ApplyReaction writes into both
 * records: the target's state and count, the links between holder and held, the credit for the
 * hit, the attacker's counters and the sound. Most tests walk a table with fresh records for each
 * row. Played() empties the recorder as it reads, so a row must collect its own sounds or they
 * would be counted with the next. Where a coin decides the result, SeedCoin() has to come right
 * before LandHit(). The last test asks ListSound for its answer directly and plays nothing.
 */
#include "sphere/hit_reaction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "chara/weapon_states.h"
#include "engine/audio.h"
#include "hit_reaction_fixture.h"
#include "screen/game_state.h"
#include "stage/stage.h"

namespace {

using Slots = std::vector<int>;

class HitReactions : public ReactionSounds {};

// Guards meet blows from the front (151 from both sides); a blocked blow no longer counts
// as landed and the spinning cut ends at once.
TEST_F(HitReactions, GuardsKeepTheirStanceAndBlockTheBlow) {
  struct Case {
    const char* name;
    short guard;
    short side;  // hitDirection; the guard faces 0
    short ownerAttack;
    short ownerMove;
    short wantAttack;
    int wantCount;
    bool wantLanded;
    int wantOwnerCount;
  } cases[] = {
      {"plain guard", 10, 0, 1, MoveStand, 10, 10, false, 5},
      {"plain guard, runner", 10, 0, 1, MoveRun, 11, 10, false, 5},
      {"108 keeps its count", -108, 0, 1, MoveStand, 108, 3, false, 5},
      {"108, run-jumper", 108, 0, 1, MoveRunJump, -108, 3, false, 5},
      {"144", -144, 0, 1, MoveStand, 144, 10, false, 5},
      {"151 from behind", 151, 1, 1, MoveRun, -151, 28, false, 5},
      {"spinning cut ends", 10, 0, 171, MoveStand, 10, 10, true, 0},
      {"seizing throw keeps its hold", 10, 0, 257, MoveStand, 10, 10, true, 5},
  };
  // The attacker's movement picks the variant of the stance, whatever sign it had before: 108
  // turns to -108 against a run-jumper, and -108 back to 108 against a standing attacker. Likewise
  // a runner turns 10 into 11 and 151 into -151. The count restarts at 10 for the plain guard and
  // 144 and at 28 for 151, while 108 keeps its 3.
  for (const Case& c : cases) {
    Status o = ReactionFighter();
    Status held = ReactionObject(WeaponPebble);
    Status t = ReactionFighter();
    o.attackType = c.ownerAttack;
    o.movestate = c.ownerMove;
    o.count = 5;
    o.attackLanded = true;
    // A seizing throw that already holds something keeps attackLanded and its count when it meets
    // a guard; an ordinary blow loses attackLanded.
    if (c.ownerAttack == 257) o.takeStatus = &held;
    // A block wipes this run of hits, the same entry that teaches technique 148 further down.
    o.specialPoint[4] = 7;
    t.attackType = c.guard;
    t.hitDirection = c.side;
    t.count = 3;
    LandHit(o, t);
    EXPECT_EQ(t.attackType, c.wantAttack) << c.name;
    EXPECT_EQ(t.count, c.wantCount) << c.name;
    EXPECT_EQ(t.hitType, 0) << c.name;
    EXPECT_EQ(o.attackLanded, c.wantLanded) << c.name;
    EXPECT_EQ(o.count, c.wantOwnerCount) << c.name;
    EXPECT_EQ(o.specialPoint[4], 0) << c.name;
    EXPECT_TRUE(Played().empty()) << c.name;
  }
}

TEST_F(HitReactions, AGuardStruckFromBehindTakesTheOrdinaryHit) {
  Status o = ReactionFighter();
  Status t = ReactionFighter();
  o.attackType = AttackPunch;
  t.attackType = 10;
  // Facing 0 and hitDirection 1 differ, so the blow comes from behind and stance 10 gives no
  // cover.
  t.facing = 0;
  t.hitDirection = 1;
  LandHit(o, t);
  EXPECT_EQ(t.hitType, HitLight);
  EXPECT_EQ(t.count, 8);
  EXPECT_EQ(Played(), Slots{SoundHit1});
}

// The counter stances seize the attacker: links both ways, the attacker carried.
TEST_F(HitReactions, CountersSeizeTheAttacker) {
  struct Case {
    short stance;
    short attack;
    int count;
    short take;
    short move;
    int sound;
  } cases[] = {
      {-208, 208, 20, 184, MoveStand, SoundPunch},
      {-153, 153, 16, TakeLegGrab, MoveJump, SoundSpecial23},
  };
  for (const Case& c : cases) {
    Status o = ReactionFighter();
    Status rock = ReactionObject(WeaponRock);
    Status t = ReactionFighter();
    o.attackType = AttackPunch;
    o.spirit = 40;
    o.life = 81;
    // Life 81 and spiritMax 43 do not divide evenly by 4, so the downCount check also covers the
    // rounding.
    o.spiritMax = 43;
    o.takeStatus = &rock;
    o.takeType = 2;
    // The rock is linked both ways. An attacker who is seized has to let go on both sides, or the
    // rock would still name a holder who is being carried himself.
    rock.holdStatus = &o;
    rock.holdType = 2;
    t.attackType = c.stance;
    LandHit(o, t);
    EXPECT_EQ(t.takeStatus, &o) << c.stance;
    EXPECT_EQ(o.holdStatus, &t) << c.stance;
    EXPECT_EQ(o.hitType, HitCarried) << c.stance;
    // Spirit 40, a quarter of life 81 and a quarter of spiritMax 43, both rounded down, make 40 +
    // 20 + 10 = 70, so 250 remain.
    EXPECT_EQ(o.downCount, 320 - (40 + 20 + 10)) << c.stance;
    EXPECT_TRUE(o.keepHoldSphere) << c.stance;
    EXPECT_EQ(o.attackType, 0) << c.stance;
    EXPECT_EQ(o.holdType, c.take) << c.stance;
    EXPECT_EQ(o.takeStatus, nullptr) << c.stance;
    EXPECT_EQ(rock.holdStatus, nullptr) << c.stance;
    EXPECT_EQ(rock.holdType, 0) << c.stance;
    EXPECT_EQ(t.attackType, c.attack) << c.stance;
    EXPECT_EQ(t.count, c.count) << c.stance;
    // Holder and held carry the same take number, 184 for one stance and TakeLegGrab for the
    // other, and the two sides must agree.
    EXPECT_EQ(t.takeType, c.take) << c.stance;
    EXPECT_EQ(t.carryType, CharaTypeHuman) << c.stance;
    EXPECT_EQ(t.movestate, c.move) << c.stance;
    EXPECT_TRUE(t.hitMark && t.actionStart) << c.stance;
    EXPECT_EQ(Played(), Slots{c.sound}) << c.stance;
  }
}

// A launcher puts the target at its destination: facing, map column, map row, height.
TEST_F(HitReactions, LaunchersSendTheTargetToTheirDestination) {
  struct Case {
    short kind;
    int coin;
    short target;  // charaType
    short wantHit;
    int wantCount;
    double wantX;
  } cases[] = {
      {3, 0, CharaTypeHuman, HitLaunched, 32, 128},
      {4, 1, CharaTypeHuman, HitLaunchedLong, 60, 128},
      {4, 0, CharaTypeHuman, HitLaunchedLong, 60, 288},
      {3, 1, WeaponFirework, HitLaunched, 7, 128},
  };
  for (const Case& c : cases) {
    Status launcher = ReactionObject(CharaTypeNone);
    launcher.backKind = c.kind;
    // Two destinations of four values each. Kind 3 uses the first; kind 4 takes the first on coin
    // 1 and the second on coin 0.
    launcher.backKindData = {1, 10, 5, 20, 0, 20, 6, 30};
    Status carried = ReactionObject(WeaponPebble);
    Status t = c.target == CharaTypeHuman ? ReactionFighter() : ReactionObject(c.target);
    // These two fields turn map cells into positions. Column 10 gives x = (10 - 2) × 16 = 128 and
    // column 20 gives 288. Row 5 gives y = 406 - (40 - 1 - 5) × 4 = 270 and row 6 gives 274.
    // Heights 20 and 30 become z 40 and 60.
    t.outsideLeft = 2;
    t.stageDepth = 40;
    t.takeType = 5;
    t.takeStatus = &carried;
    t.holdType = 3;
    t.holdStatus = &carried;
    // The launched fighters start a new count of 32 or 60, while the firework keeps this 7.
    t.count = 7;
    SeedCoin(c.coin);
    LandHit(launcher, t);
    // Kind 3 ignores the coin, so coin 0 alone does not mean the second destination.
    bool second = c.kind == 4 && c.coin == 0;
    EXPECT_EQ(t.hitType, c.wantHit) << c.kind << c.coin;
    EXPECT_EQ(t.count, c.wantCount) << c.kind << c.coin;
    EXPECT_EQ(t.x, c.wantX) << c.kind << c.coin;
    EXPECT_EQ(t.y, second ? 406 - 33 * 4 : 406 - 34 * 4) << c.kind << c.coin;
    EXPECT_EQ(t.z, second ? 60 : 40) << c.kind << c.coin;
    EXPECT_EQ(t.hitDirection, second ? 0 : 1) << c.kind << c.coin;
    // A launched target keeps what it carries, with the take number set back to TakeHolding, but
    // whoever held the target loses it: holdStatus and holdType are cleared.
    EXPECT_EQ(t.takeType, TakeHolding) << c.kind << c.coin;
    EXPECT_EQ(t.takeStatus, &carried) << c.kind << c.coin;
    EXPECT_EQ(t.holdStatus, nullptr) << c.kind << c.coin;
    EXPECT_EQ(t.holdType, 0) << c.kind << c.coin;
    EXPECT_EQ(t.screenX, 304) << c.kind << c.coin;
    EXPECT_TRUE(t.actionStart) << c.kind << c.coin;
    EXPECT_EQ(Played(), Slots{SoundLauncher}) << c.kind << c.coin;
  }
}

TEST_F(HitReactions, ALitFireworkKeepsItsFuseOnALauncher) {
  Status launcher = ReactionObject(CharaTypeNone);
  launcher.backKind = 3;
  launcher.backKindData = {0, 4, 4, 4};
  Status firework = ReactionObject(WeaponFirework);
  LandHit(launcher, firework);
  EXPECT_TRUE(firework.skillKnuckle);
  // The first launch lights the firework with a fuse of 224. The second finds it lit and must
  // leave the 50 as it is, or repeated launches would put off the burst for ever.
  EXPECT_EQ(firework.regenTimer, 224);
  firework.regenTimer = 50;
  LandHit(launcher, firework);
  EXPECT_EQ(firework.regenTimer, 50);
}

// Stage data that lacks the destination leaves the target where it stands.
TEST_F(HitReactions, ALauncherWithoutItsDestinationMovesNobody) {
  for (short kind : {3, 4}) {
    Status launcher = ReactionObject(CharaTypeNone);
    launcher.backKind = kind;
    // One value short of a full destination. The position and direction stay untouched as a whole
    // instead of being filled in part, yet the target still enters its launched state.
    launcher.backKindData = {1, 10, 5};
    Status t = ReactionFighter();
    t.x = 500;
    t.y = 300;
    t.z = 12;
    t.hitDirection = 0;
    // Coin 0 sends kind 4 to the second destination, of which this data holds nothing at all.
    SeedCoin(0);
    LandHit(launcher, t);
    EXPECT_EQ(t.x, 500) << kind;
    EXPECT_EQ(t.y, 300) << kind;
    EXPECT_EQ(t.z, 12) << kind;
    EXPECT_EQ(t.hitDirection, 0) << kind;
    EXPECT_EQ(t.hitType, kind == 3 ? HitLaunched : HitLaunchedLong) << kind;
    Played();
  }
}

// Objects: cut by an iron-cutting blade, knocked by kind, blown away by a burst.
TEST_F(HitReactions, ObjectsAreCutKnockedOrBlownAway) {
  struct Case {
    const char* name;
    short kind;
    short side;
    short ownerKind;
    short ownerCarry;
    bool ironCutter;
    bool bursting;
    short ownerMove;
    short wantHit;
    double wantX;
    int sound;
  } cases[] = {
      {"plank by a punch", WeaponDoorPlank, 0, CharaTypeHuman, 0, false, false, MoveStand, WeaponKnockedAway, 18,
       SoundWeapon03},
      {"rock, half as fast", WeaponRock, 1, CharaTypeHuman, 0, false, false, MoveStand, WeaponKnockedAway, -9,
       SoundWeapon03},
      {"bomb, half as fast", WeaponBomb, 0, WeaponBucket, 0, false, false, MoveStand, WeaponKnockedAway, 9,
       SoundWeapon04},
      {"sword without the ability", WeaponStump, 0, CharaTypeHuman, WeaponLongSword, false, false, MoveStand,
       WeaponKnockedAway, 18, SoundWeapon03},
      {"sword swung running", WeaponStump, 0, CharaTypeHuman, WeaponLongSword, false, false, MoveRun, WeaponKnockedAway,
       18, SoundWeapon14},
      {"sword that cuts", WeaponBucket, 0, CharaTypeHuman, WeaponLongSword, true, false, MoveStand, WeaponCut, 0,
       SoundWeapon14},
      {"burst blows a pebble", WeaponPebble, 1, WeaponBomb, 0, false, true, MoveStand, WeaponBatted, -16, -1},
      {"burst blows a plank", WeaponDoorPlank, 0, WeaponBomb, 0, false, true, MoveStand, WeaponBatted, 13, -1},
  };
  // Direction 0 gives a positive moveX and direction 1 a negative one. An ordinary blow drives a
  // plank at 18, a rock or bomb at half that, 9. A long sword cuts only with skillIronCutter;
  // swung on a run without it, the sword makes the cutting sound but merely knocks the object
  // away.
  for (const Case& c : cases) {
    Status o = c.ownerKind == CharaTypeHuman ? ReactionFighter() : ReactionObject(c.ownerKind);
    o.carryType = c.ownerCarry;
    o.skillIronCutter = c.ironCutter;
    o.objectMark = c.bursting;
    o.movestate = c.ownerMove;
    o.attackType = AttackPunch;
    o.attackLanded = true;
    Status t = ReactionObject(c.kind);
    t.hitDirection = c.side;
    t.hitType = WeaponLying;
    t.stumpFlag = true;
    t.objectFrame = 3;
    // Fixes the generator so that each row meets the same draws.
    SeedCoin(0);
    LandHit(o, t, 40);
    EXPECT_EQ(t.hitType, c.wantHit) << c.name;
    EXPECT_EQ(t.moveX, c.wantX) << c.name;
    EXPECT_EQ(t.moveZ, 0) << c.name;
    EXPECT_FALSE(o.attackLanded) << c.name;
    EXPECT_EQ(t.actionStart, c.bursting) << c.name;
    // A struck object remembers the striker in holdStatus, so that later hits can be credited.
    // Pebble and plank blown away by a burst get no such link.
    EXPECT_EQ(t.holdStatus, c.bursting ? nullptr : &o) << c.name;
    if (c.kind == WeaponStump && !c.ironCutter) {
      // A knocked stump goes back to its first frame with the flag off, while the bomb below keeps
      // the flag.
      EXPECT_TRUE(!t.stumpFlag && t.objectFrame == 0) << c.name;
    }
    if (c.kind == WeaponRock) {
      EXPECT_EQ(t.count, 6) << c.name;
    }
    if (c.kind == WeaponBomb) {
      EXPECT_TRUE(t.stumpFlag) << c.name;
    }
    if (c.ironCutter) {
      EXPECT_EQ(t.reactionCount, 65) << c.name;
    }
    // A sound of -1 in the table stands for silence.
    EXPECT_EQ(Played(), c.sound < 0 ? Slots{} : Slots{c.sound}) << c.name;
  }
}

TEST_F(HitReactions, ALiftingBlowThrowsAnObjectAloftUp) {
  Status o = ReactionFighter();
  o.attackType = 142;
  Status t = ReactionObject(WeaponCart);
  // Height 10 over ground at 4 puts the cart in the air.
  t.z = 10;
  t.topographyZ = 4;
  LandHit(o, t, 40);
  EXPECT_EQ(t.moveX, 18);
  EXPECT_DOUBLE_EQ(t.moveZ, 6);
  // No seed is fixed here, so moveY is held to its bounds, 9 either way, and not to one value.
  EXPECT_LE(std::fabs(t.moveY), 9);
  EXPECT_EQ(Played(), Slots{SoundWeapon16});
}

// A burst lights a firework without moving it; one that bursts itself is left alone.
TEST_F(HitReactions, ABurstLightsAFirework) {
  Status bomb = ReactionObject(WeaponBomb);
  bomb.objectMark = true;
  bomb.throwerStats[3] = 15;
  Status firework = ReactionObject(WeaponFirework);
  firework.hitType = WeaponLying;
  firework.regenTimer = 90;
  LandHit(bomb, firework, 40);
  EXPECT_TRUE(firework.skillKnuckle);
  // Unlike the launcher, which starts a fuse of 224, a burst sets the timer to 0 whatever was left
  // of it.
  EXPECT_EQ(firework.regenTimer, 0);
  EXPECT_EQ(firework.throwerStats[3], 64);
  // The firework names the bomb as its source, though it neither moves nor changes state.
  EXPECT_EQ(firework.holdStatus, &bomb);
  EXPECT_EQ(firework.hitType, WeaponLying);
  EXPECT_EQ(firework.moveX, 0);

  Status burning = ReactionObject(WeaponFirework);
  // This firework is already bursting. Lighting it again would start a second burst, so the blow
  // must leave no trace on it.
  burning.objectMark = true;
  burning.hitType = WeaponBroken;
  LandHit(bomb, burning, 40);
  EXPECT_FALSE(burning.skillKnuckle);
  EXPECT_EQ(burning.holdStatus, nullptr);
}

// A lying fighter: struck again, or rolled over by a swung cart when it lies on its ground.
TEST_F(HitReactions, ALyingFighterIsStruckOrRolledOver) {
  struct Case {
    const char* name;
    short lying;
    short attack;
    short carry;
    short ownerFacing;
    double z;
    short wantHit;
    int wantCount;
    short wantDown;
    int sound;
  } cases[] = {
      {"stamped", HitDown, 17, 0, 0, 0, HitDown, 8, 116, SoundHit2},
      {"elbow drop", HitDown, 105, 0, 0, 0, HitDown, 8, 108, SoundHit2},
      {"punch", HitDown, 15, 0, 0, 0, HitDown, 8, 100, SoundHit7},
      {"cart, same facing", HitDown, 19, WeaponCart, 1, 0, HitRunOver, -64, 132, SoundWeapon13},
      {"cart, facing it", HitDown, 20, WeaponCart, 0, 0, HitRunOver, 64, 132, SoundWeapon13},
      {"cart again", HitRunOver, 19, WeaponCart, 0, 0, HitRunOver, 48, 100, SoundWeapon13},
      {"cart above the ground", HitDown, 19, WeaponCart, 0, 2, HitDown, 8, 100, SoundHit2},
      {"a plank", HitDown, 5, WeaponDoorPlank, 0, 0, HitDown, 8, 100, SoundWeapon02},
  };
  // The target starts with downCount 100 and some blows lengthen it: the stamp by 16, the elbow
  // drop by 8, the first pass of a cart by 32. The sign of the count tells how the cart came,
  // negative when its pusher faces the same way as the target. A second pass counts 48 and adds no
  // time, which keeps a fighter from being held down by the cart again and again. At z 2 the cart
  // finds no body on the ground and the ordinary blow applies.
  for (const Case& c : cases) {
    Status o = ReactionFighter();
    o.attackType = c.attack;
    o.carryType = c.carry;
    o.facing = c.ownerFacing;
    // The attacker's skillWrath is what sets angerTrigger on the target, even on one that is lying
    // down.
    o.skillWrath = true;
    Status t = ReactionFighter();
    t.hitType = c.lying;
    t.facing = 1;
    t.downCount = 100;
    t.z = c.z;
    LandHit(o, t);
    EXPECT_EQ(t.hitType, c.wantHit) << c.name;
    EXPECT_EQ(t.count, c.wantCount) << c.name;
    EXPECT_EQ(t.downCount, c.wantDown) << c.name;
    EXPECT_TRUE(t.angerTrigger) << c.name;
    // A blow on a lying fighter gives its owner no credit.
    EXPECT_EQ(t.hitBy, nullptr) << c.name;
    EXPECT_EQ(Played(), Slots{c.sound}) << c.name;
  }
}

// Thirty hits of attackType 120 in a row teach ぜっとしゅーと; a blocked one starts over.
TEST_F(HitReactions, AnUnbrokenRunOfHitsTeachesATechnique) {
  // The fixture does not touch the game's globals, so the test sets the duel flag for itself.
  g_duelActive = 0;
  Status o = ReactionFighter();
  o.attackType = 120;
  Status t = ReactionFighter();
  t.hitType = HitDown;
  for (int i = 0; i < 29; ++i) LandHit(o, t);
  Status guard = ReactionFighter();
  guard.attackType = 10;
  LandHit(o, guard);
  // By now 58 blows have landed in all. Without the reset by the guard the technique would have
  // come on the first blow of this second run.
  for (int i = 0; i < 29; ++i) LandHit(o, t);
  EXPECT_EQ(o.learnedTechniques[148], 0);
  EXPECT_EQ(o.specialPoint[4], 29);
  // Drops the sounds of the earlier blows, so that SoundUp can only come from the thirtieth.
  Played();
  LandHit(o, t);
  EXPECT_EQ(o.learnedTechniques[148], 2);
  EXPECT_EQ(o.techniques[148], 2);
  EXPECT_EQ(o.newTechnique, 148);
  Slots played = Played();
  // The blow has its own sound beside SoundUp, hence a search and not an exact match.
  EXPECT_NE(std::find(played.begin(), played.end(), SoundUp), played.end());
}

}  // namespace

namespace {

// The cases that set a state outright: bodies swept along, traps and hazards, grabs, and
// blows on fighters who stumble, are carried or rise.
TEST_F(HitReactions, StatesSetOutright) {
  struct Case {
    const char* name;
    short ownerKind;
    short ownerHit;
    short ownerAttack;
    short backKind;
    short before;
    short want;
    int wantCount;
    bool wantHeld;    // the owner now holds the target
    bool wantCredit;  // the target's hitBy names the owner
    int sound;
  } cases[] = {
      {"swept along", CharaTypeHuman, HitTumbling, 0, -1, HitLight, HitTumbleStruck, 0, false, false, SoundHit8},
      {"swept while down", CharaTypeHuman, HitTumbleStruck, 0, -1, HitDown, HitDown, 0, false, false, SoundHit8},
      {"stepped trap", CharaTypeNone, 0, 0, 5, 0, HitTrapSprung, 0, false, false, SoundHit9},
      {"hazard", CharaTypeNone, 0, 0, 2, 0, HitHazardSplash, 0, false, false, SoundWater},
      {"seizing throw", CharaTypeHuman, 0, 257, -1, HitLight, HitCarried, 5, true, true, -1},
      {"seizing throw misses", CharaTypeHuman, 0, 257, -1, HitStumble, HitStumble, 5, false, false, -1},
      {"stumbling", CharaTypeHuman, 0, 128, -1, HitTumbling, HitTumbling, 5, false, false, SoundHit4},
      {"caught by a weapon", WeaponChainWeight, WeaponShot56, 0, -1, HitStun, HitCaughtByWeapon, 5, true, false,
       SoundHit3},
      {"skewered", WeaponBambooSpear, WeaponShot78, 0, -1, 0, HitSkewered, 5, true, false, SoundHit3},
      {"carried", CharaTypeHuman, 0, -28, -1, HitCarried, HitCarried, 5, false, false, SoundHit5},
      {"rising", CharaTypeHuman, 0, 1, -1, HitRolled, HitDown, 8, false, false, SoundHit3},
  };
  // The target starts with count 5, so 5 in the table means the count was left alone and 0 or 8
  // that it was set. A backKind of -1 marks an owner that is no stage hazard. The seizing throw
  // takes a fighter in HitLight but not one in HitStumble, who keeps his state and his pebble's
  // holder.
  for (const Case& c : cases) {
    Status o = c.ownerKind == CharaTypeHuman ? ReactionFighter() : ReactionObject(c.ownerKind);
    o.hitType = c.ownerHit;
    o.attackType = c.ownerAttack;
    o.backKind = c.backKind;
    o.attackLanded = true;
    Status pebble = ReactionObject(WeaponPebble);
    Status t = ReactionFighter();
    t.hitType = c.before;
    t.count = 5;
    t.takeStatus = &pebble;
    t.takeType = 2;
    pebble.holdStatus = &t;
    t.keepDown = true;
    LandHit(o, t);
    EXPECT_EQ(t.hitType, c.want) << c.name;
    EXPECT_EQ(t.count, c.wantCount) << c.name;
    // A hold is valid only when both records name each other, so the two links are tested
    // together.
    EXPECT_EQ(o.takeStatus == &t && t.holdStatus == &o, c.wantHeld) << c.name;
    // The chain weight and the spear fly without a thrower here, so there is nobody to credit and
    // hitBy stays null.
    EXPECT_EQ(t.hitBy == &o, c.wantCredit) << c.name;
    EXPECT_EQ(Played(), c.sound < 0 ? Slots{} : Slots{c.sound}) << c.name;
  }
}

TEST_F(HitReactions, SweptAndGrabbedTargetsLetGo) {
  Status swept = ReactionFighter();
  swept.hitType = HitTumbling;
  Status t = ReactionFighter();
  Status pebble = ReactionObject(WeaponPebble);
  t.takeStatus = &pebble;
  t.takeType = 2;
  t.carryType = WeaponPebble;
  t.holdType = 4;
  LandHit(swept, t);
  EXPECT_EQ(t.takeStatus, nullptr);
  EXPECT_EQ(t.carryType, 0);
  EXPECT_EQ(t.holdType, 0);
  // A body swept along names the one that swept it as its holder, though that one does not take it
  // in return.
  EXPECT_EQ(t.holdStatus, &swept);
  EXPECT_TRUE(t.actionStart);

  Status spear = ReactionObject(WeaponBambooSpear);
  spear.hitType = WeaponShot78;
  Status thrower = ReactionFighter();
  // For a thrown object holdStatus leads back to the thrower, and the credit follows that link.
  spear.holdStatus = &thrower;
  Status u = ReactionFighter();
  u.takeStatus = &pebble;
  // The target holds the pebble through both links; the spear has to break the two of them, as a
  // seizing counter does.
  pebble.holdStatus = &u;
  pebble.holdType = 2;
  u.z = 10;
  LandHit(spear, u);
  EXPECT_EQ(u.hitBy, &thrower);  // an object credits its thrower
  EXPECT_EQ(u.takeStatus, nullptr);
  EXPECT_EQ(pebble.holdStatus, nullptr);
  EXPECT_EQ(pebble.holdType, 0);
  // The skewered fighter is raised by 2, from 10 to 12.
  EXPECT_EQ(u.z, 12);
  // Spear and fighter share take number 176, and carryType records what kind of thing the spear
  // now holds.
  EXPECT_EQ(spear.takeType, 176);
  EXPECT_EQ(u.holdType, 176);
  EXPECT_EQ(spear.carryType, CharaTypeHuman);
  EXPECT_TRUE(u.keepDown && u.keepHoldSphere);
  EXPECT_EQ(u.angryCount, 1);
  Played();
}

// The carried thing sounds first; then the blow; then the list's own.
TEST(HitReactionSounds, ListsTakeTheFirstRowThatApplies) {
  using HitReaction::List;
  struct Case {
    List list;
    short carry;
    short attack;
    short ownerHit;
    short ownerKind;
    int want;
  } cases[] = {
      {List::Launched, WeaponDoorPlank, 0, 0, CharaTypeHuman, SoundHit3},
      {List::Stumbling, WeaponDoorPlank, 118, 0, CharaTypeHuman, SoundWeapon02},
      {List::Down, WeaponCart, 19, 0, CharaTypeHuman, SoundHit2},
      {List::Stumbling, WeaponCart, 19, 0, CharaTypeHuman, SoundHit3},
      {List::Carried, 0, 194, 0, CharaTypeHuman, SoundWeapon03},
      {List::Carried, 0, 0, HitTumbling, CharaTypeHuman, SoundHit8},
      {List::Rising, WeaponLongSword, 0, 0, CharaTypeHuman, SoundWeapon08},
      {List::Moving, 0, 128, 0, CharaTypeHuman, SoundHit1},
      {List::Moving, 0, 146, 0, CharaTypeHuman, SoundHit4},
      {List::Flying, 0, 128, 0, CharaTypeHuman, SoundHit4},
      {List::Flying, 0, 146, 0, WeaponBomb, SoundHit6},
      {List::Stunned, 0, 0, 0, WeaponFirework, SoundHit6},
      {List::Light, 0, 146, 0, CharaTypeHuman, SoundHit1},
      {List::Light, WeaponIronDart, 134, 0, CharaTypeHuman, SoundHit1},
  };
  // The same blow sounds different by list: 128 gives SoundHit1 to a moving fighter and SoundHit4
  // to a flying one. Some lists pass over the carried thing: a plank is heard in Stumbling but not
  // in Launched. A cart on a lying fighter gives SoundHit2 here; the rolling sound SoundWeapon13
  // belongs to the run-over reaction and does not come from this list. A bomb or firework as owner
  // gives SoundHit6 even where the attack number has a sound of its own.
  for (const Case& c : cases) {
    // A bare record is enough even for a Human owner, since the cases vary nothing but its kind,
    // carried thing, attack and hit state.
    Status o = ReactionObject(c.ownerKind);
    o.carryType = c.carry;
    o.attackType = c.attack;
    o.hitType = c.ownerHit;
    EXPECT_EQ(HitReaction::ListSound(c.list, o), c.want) << static_cast<int>(c.list) << " " << c.attack;
  }
}

}  // namespace
