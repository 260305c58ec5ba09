/*
 * Compares the three ways a fighter is put back to rest: EnterStage, ChangeArea and ResetState. A
 * fixture fills a fighter with values that differ from the rest state, one reset runs, and the
 * tests read which fields changed. Shared results are checked first, then the differences in a
 * table, then the gauges, the carried object, the hands and the pick-up zone. A reset cannot be
 * undone, so every combination builds a fresh fixture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "chara/human.h"
#include "chara/human_construct_fixture.h"
#include "chara/status.h"
#include "sphere/finish_sphere.h"
#include "sphere/hold_sphere.h"

namespace {

// Names the reset that Run carries out, so that one test body can loop over all three.
enum Reset { Enter, Change, Rebuild };

// Each value set here differs from what a reset would write, so a field left alone can be told
// from one put back. The second fighter serves as the carried object, the holder and the attacker
// at once.
struct Fixture {
  Fixture() : fighter(MakeFighter()), object(MakeFighter()) {
    Status& s = *fighter->status;
    // A fighter in the middle of things, holding a thrown object and stunned.
    s.moveX = s.moveZ = 2;
    s.waterDepth = 16;
    s.resistType = 5;
    s.gravity = 0.8;
    s.areaXLA = s.areaXMA = 9;
    s.areaYA = s.areaXOA = s.areaA = 7;
    s.boxWidth = 32;
    s.boxX = 8;
    s.count = 12;
    s.movestate = MoveRun;
    s.attackType = 142;
    s.hitType = 3;
    s.holdType = 5;
    s.throwerStats[3] = s.throwerStats[0] = 9;
    s.holdStatus = s.hitBy = s.attacker = object->status;
    s.exitStage = 2;
    s.removed = s.fellOut = s.thrownNumb = true;
    s.x = 40;
    s.facing = 1;
    s.punch = 33;
    s.stageWidth = 5;
    s.stageDepth = 6;
    s.reboundX = 3;
    s.takeStatus = object->status;
    s.takeType = 9;
    s.carryType = 3;
    object->status->charaType = 3;
    // The object counts as fallen out and is not a person, which is the state ChangeArea has to
    // bring back into play.
    object->status->fellOut = true;
    s.poseFaceOffsetY = s.poseBodyOffsetY = 4;
    s.stunThreshold = s.stunRecovery = 50;
    s.defeated = s.defeatNotice = true;
    // Empty gauges let the revival in EnterStage show as a rise to the maximum.
    s.spirit = s.life = 0;
    s.suspended = true;
    // A reset that ends the mimicking reports it by setting formRestore, which the table below
    // reads.
    s.mimicking = true;
    s.pullActive = s.aimAheadRequest = s.pullStart = true;
    s.throwKind = 1;
    s.place = 2;
    s.actionFlagB = true;
    // All 36 points get the same value, so the few that EnterStage clears stand out from those it
    // keeps.
    s.specialPoint.assign(36, 3);
    s.thrownEndure = s.thrownPoison = s.numbed = s.poisoned = true;
    s.targetOnHit = true;
    s.throwChoice = 2;
    // Both spheres are handed to the fighter, and each reset must dispose of them and null the
    // pointers.
    fighter->finishSphere = new FinishSphere(&s);
    fighter->holdSphere = new HoldSphere(&s);
  }

  // The two stage resets receive a size of 20 by 30, unlike the 5 by 6 set above. ResetState takes
  // no size and leaves the old one.
  void Run(Reset r) {
    if (r == Enter) fighter->EnterStage(20, 30);
    if (r == Change) fighter->ChangeArea(20, 30);
    if (r == Rebuild) fighter->ResetState();
  }

  std::unique_ptr<Human> fighter;
  std::unique_ptr<Human> object;
};

// What all three put back, and what none of them touches.
TEST(HumanReset, EveryResetStandsTheFighterUpInPlace) {
  for (Reset r : {Enter, Change, Rebuild}) {
    Fixture f;
    f.Run(r);
    const Status& s = *f.fighter->status;
    EXPECT_EQ(f.fighter->finishSphere, nullptr) << r;
    EXPECT_EQ(f.fighter->holdSphere, nullptr) << r;
    EXPECT_EQ(s.moveX, 0) << r;
    EXPECT_EQ(s.waterDepth, 0) << r;
    EXPECT_EQ(s.resistType, ResistNone) << r;
    EXPECT_EQ(s.gravity, 0.5) << r;
    // The rest state is not all zeros: areaXLA goes to 1, boxWidth to 16, gravity to 0.5 and
    // exitStage to -1.
    EXPECT_EQ(s.areaXLA, 1) << r;
    EXPECT_EQ(s.areaXMA, 0) << r;
    EXPECT_EQ(s.boxWidth, 16) << r;
    EXPECT_EQ(s.boxX, 0) << r;
    EXPECT_EQ(s.count, 0) << r;
    EXPECT_EQ(s.movestate, MoveStand) << r;
    EXPECT_EQ(s.attackType, 0) << r;
    EXPECT_EQ(s.hitType, 0) << r;
    EXPECT_EQ(s.holdType, 0) << r;
    EXPECT_EQ(s.throwerStats[3], 0) << r;
    EXPECT_EQ(s.throwerStats[0], 9) << r;  // only entries 3 to 5 go
    EXPECT_EQ(s.holdStatus, nullptr) << r;
    EXPECT_EQ(s.attacker, nullptr) << r;
    EXPECT_EQ(s.exitStage, -1) << r;
    EXPECT_FALSE(s.removed || s.fellOut || s.thrownNumb) << r;
    // Untouched: position, facing, stats, cells the placement sets.
    EXPECT_EQ(s.x, 40) << r;
    EXPECT_EQ(s.facing, 1) << r;
    EXPECT_EQ(s.punch, 33) << r;
    EXPECT_EQ(s.areaYA, 7) << r;
    EXPECT_EQ(s.areaA, 7) << r;
  }
}

// The three resets differ field by field.
TEST(HumanReset, ResetsDifferAsTheirTableSays) {
  // One row pairs a probe with the answer expected after each reset. Several probes read a single
  // field on behalf of a group, such as stunThreshold for the stun and place for throwKind and
  // place.
  struct Row {
    const char* field;
    std::function<bool(const Fixture&)> reset;  // true when the field was reset
    bool enter, change, rebuild;
  } rows[] = {
      {"stage size", [](const Fixture& f) { return f.fighter->status->stageWidth == 20; }, true, true, false},
      {"reboundX", [](const Fixture& f) { return f.fighter->status->reboundX == 0; }, true, false, true},
      {"takeStatus", [](const Fixture& f) { return f.fighter->status->takeStatus == nullptr; }, false, false, true},
      {"carryType", [](const Fixture& f) { return f.fighter->status->carryType == 0; }, false, false, true},
      {"pose offsets", [](const Fixture& f) { return f.fighter->status->poseBodyOffsetY == 0; }, false, false, true},
      {"stun", [](const Fixture& f) { return f.fighter->status->stunThreshold == 0; }, true, false, false},
      {"revival", [](const Fixture& f) { return !f.fighter->status->defeated; }, true, false, false},
      {"suspended", [](const Fixture& f) { return !f.fighter->status->suspended; }, true, false, false},
      {"mimic ended", [](const Fixture& f) { return f.fighter->status->formRestore; }, true, false, true},
      {"pull", [](const Fixture& f) { return !f.fighter->status->pullStart; }, true, false, true},
      {"throwKind, place", [](const Fixture& f) { return f.fighter->status->place == 0; }, true, false, false},
      {"special points", [](const Fixture& f) { return f.fighter->status->specialPoint[11] == 0; }, true, false, false},
      {"afflictions", [](const Fixture& f) { return !f.fighter->status->poisoned; }, true, true, false},
      {"targetOnHit", [](const Fixture& f) { return !f.fighter->status->targetOnHit; }, true, false, true},
      {"throwChoice", [](const Fixture& f) { return f.fighter->status->throwChoice == 0; }, true, false, false},
  };
  for (const Row& row : rows) {
    for (Reset r : {Enter, Change, Rebuild}) {
      // Each of the 15 rows is tried with three resets, and a new fixture for each of the 45 runs
      // keeps one reset from hiding the result of another.
      Fixture f;
      f.Run(r);
      // Chooses the column of the table that belongs to the reset just run.
      bool expect = r == Enter ? row.enter : r == Change ? row.change : row.rebuild;
      EXPECT_EQ(row.reset(f), expect) << row.field << " after reset " << r;
    }
  }
}

TEST(HumanReset, EnterStageRevivesWithFullGauges) {
  Fixture f;
  f.fighter->EnterStage(20, 30);
  const Status& s = *f.fighter->status;
  // Both gauges were 0 before, and they are compared with the fighter's own maximum and not with a
  // fixed number.
  EXPECT_EQ(s.spirit, s.spiritMax);
  EXPECT_EQ(s.life, s.lifeMax);
  EXPECT_FALSE(s.defeatNotice);
  EXPECT_EQ(s.specialPoint[0], 3);  // only 1, 2, 5, 11 and 13 are cleared
  EXPECT_EQ(s.specialPoint[5], 0);
}

TEST(HumanReset, ChangeAreaBringsACarriedObjectBackIntoPlay) {
  Fixture f;
  f.fighter->ChangeArea(20, 30);
  EXPECT_FALSE(f.object->status->fellOut);
  Fixture person;
  // The only difference from the first half is that the object is now a person, and a person's
  // fellOut mark is left alone.
  person.object->status->charaType = CharaTypeHuman;
  person.fighter->ChangeArea(20, 30);
  EXPECT_TRUE(person.object->status->fellOut);
}

// Hands: a carried object stays (take 2), the cart and bucket states stay as they are,
// and ResetState empties them whatever they held.
TEST(HumanReset, HandsKeepWhatTheyCarry) {
  // With take type 9 the carry type decides: 3 leaves the hands at take 2, while 1 empties them.
  // Types 31, 72 and 35 stay whatever the carry type is, as 35 with carry 3 shows.
  struct Case {
    short takeType, carryType;
    short expectEnter, expectRebuild;
  } cases[] = {{9, 3, 2, 0}, {9, 1, 0, 0}, {31, 6, 31, 0}, {72, 0, 72, 0}, {35, 3, 35, 0}};
  for (const Case& c : cases) {
    for (Reset r : {Enter, Rebuild}) {
      Fixture f;
      // These replace the fixture's own 9 and 3 before the reset runs, since the reset looks at
      // both.
      f.fighter->status->takeType = c.takeType;
      f.fighter->status->carryType = c.carryType;
      f.Run(r);
      EXPECT_EQ(f.fighter->status->takeType, r == Enter ? c.expectEnter : c.expectRebuild) << c.takeType;
    }
  }
}

// The zone's destructor lets go of the taker on a stage change; a rebuilt fight's taker
// may be gone already, so ResetState must not write to it.
TEST(HumanReset, PickUpZoneLetsGoOfItsTaker) {
  Fixture f;
  Status taker;
  // The taker is linked back to the fighter, so its hands would point at a body that is no longer
  // offered if the zone did not clear them.
  taker.takeType = 14;
  taker.carryType = 1;
  taker.takeStatus = f.fighter->status;
  f.fighter->holdSphere->taker = &taker;
  f.fighter->EnterStage(20, 30);
  EXPECT_EQ(taker.takeType, 0);
  EXPECT_EQ(taker.takeStatus, nullptr);

  Fixture rebuilt;
  auto gone = std::make_unique<Status>();
  // The zone gets a bare pointer without ownership, so freeing the taker on the next line leaves
  // the link dangling on purpose.
  rebuilt.fighter->holdSphere->taker = gone.get();
  gone.reset();  // the sanitizer reports any write through the dangling link
  rebuilt.fighter->ResetState();
  EXPECT_EQ(rebuilt.fighter->holdSphere, nullptr);
}
}  // namespace
