// Removing characters at the start of a tick: every link to them goes (holds, hit lists,
// controllers, picks), what they carried goes with them, objects off the stage go or come
// back in duels, and defeated fighters drop what they hold. Run under the sanitizers.
#include <gtest/gtest.h>

#include <algorithm>

#include "chara/human.h"
#include "chara/status.h"
#include "chara/weapon.h"
#include "chara/weapon_states.h"
#include "com/com_action.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "sphere/hit_sphere.h"
#include "sphere/hold_sphere.h"
#include "stage/stage.h"
#include "support/body_harness.h"

namespace {

// SetUp adds the characters in the order a, b, c, w, so their list indexes are 0 to 3. The
// objectLink values and the same-pass removals in the tests depend on that order.
class Removal : public ::testing::Test {
 protected:
  void SetUp() override {
    g_duelActive = 0;
    h = new harness::BodyHarness();
    s = h->screen;
    ASSERT_TRUE(h->LoadStage(2, 0, true, ""));
    harness::FighterSetup one, two, three;
    two.side = 2;
    three.side = 3;
    a = h->AddFighter(one);
    b = h->AddFighter(two);
    c = h->AddFighter(three);
    w = h->AddWeapon(WeaponRock, 300, 300);
    ASSERT_TRUE(a && b && c && w && w->holdSphere);
  }
  void TearDown() override {
    // Deleting the harness comes with a reset of g_duelActive, which is global and would otherwise
    // carry a duel over into the next test.
    delete h;
    g_duelActive = 0;
  }

  // `taker` carries `held`, as a take leaves them.
  static void Carry(Chara* taker, Chara* held) {
    // The link is kept at both ends, and a third time in the held one's hold sphere if it has one.
    // Removal has to clear every copy whose other end stays on the stage.
    taker->status->takeStatus = held->status;
    held->status->holdStatus = taker->status;
    held->status->holdType = TakeCarry;
    if (held->holdSphere) held->holdSphere->taker = taker->status;
  }

  // Compares addresses and never follows x, so it can be asked about a character that has already
  // been freed.
  bool OnStage(const Chara* x) const { return std::find(s->charas.begin(), s->charas.end(), x) != s->charas.end(); }

  harness::BodyHarness* h = nullptr;
  CScreenStage* s = nullptr;
  Human *a = nullptr, *b = nullptr, *c = nullptr;
  Weapon* w = nullptr;
};

// The list is walked from front to back. Removing a marks the rock it carries, and the rock,
// standing further on, is reached in the same pass.
TEST_F(Removal, RemovedCarrierTakesItsObjectAndEveryLinkGoes) {
  Carry(a, w);  // the object stands later in the list than its carrier
  auto* own1 = new COMAction(a, s->stage, nullptr, nullptr, "", {});
  auto* own2 = new COMAction(a, s->stage, nullptr, nullptr, "", {});
  auto* other = new COMAction(b, s->stage, nullptr, nullptr, "", {});
  other->target = a;
  other->objectTarget = w;
  other->candidates = {a, c, w};
  // The removed fighter's two controllers stand on either side of the other one, so dropping
  // entries must neither skip one nor take the survivor.
  s->comActions = {own1, other, own2};
  b->status->hitBy = a->status;
  c->status->attacker = w->status;
  auto* box = new HitSphere(b->status);
  box->hitList = {a->status, c->status};
  b->hitSpheres.push_back(box);
  b->status->objectLink = 0;  // a
  // Links are indexes, so those behind a removed character move down by one, while a link to the
  // character itself becomes -1.
  c->status->objectLink = 2;  // c itself, after a goes: 1
  a->status->removed = true;

  s->RemoveDeadCharacters();
  EXPECT_FALSE(OnStage(a));
  EXPECT_FALSE(OnStage(w));  // carried, so removed in the same pass
  ASSERT_EQ(s->comActions.size(), 1u);
  EXPECT_EQ(s->comActions[0], other);
  EXPECT_EQ(other->target, nullptr);
  EXPECT_EQ(other->objectTarget, nullptr);
  EXPECT_EQ(other->candidates, std::vector<Chara*>{c});
  EXPECT_EQ(b->status->hitBy, nullptr);
  EXPECT_EQ(c->status->attacker, nullptr);
  EXPECT_EQ(box->hitList, std::vector<Status*>{c->status});
  EXPECT_EQ(b->status->objectLink, -1);
  EXPECT_EQ(c->status->objectLink, 1);
  h->Step(3);  // nothing left points at the freed records
}

// Unlike a carried object, a held fighter stays on the stage when its holder goes and is merely
// let go. The second half removes the held one instead, and the holder's takeStatus must be
// cleared.
TEST_F(Removal, RemovedHeldOrHoldingCharacterFreesTheOther) {
  Carry(a, b);
  b->holdSphere = b->holdSphere ? b->holdSphere : new HoldSphere(b->status);
  b->holdSphere->taker = a->status;
  a->status->removed = true;
  s->RemoveDeadCharacters();
  EXPECT_EQ(b->holdSphere->taker, nullptr);
  EXPECT_EQ(b->status->holdStatus, nullptr);
  EXPECT_EQ(b->status->holdType, 0);
  EXPECT_TRUE(OnStage(b));

  Carry(c, b);
  b->status->removed = true;
  s->RemoveDeadCharacters();
  EXPECT_FALSE(OnStage(b));
  EXPECT_EQ(c->status->takeStatus, nullptr);
}

// With the rock at index 0, the pass has gone by it before it reaches the carrier. The rock is
// then only marked, and the next pass removes it.
TEST_F(Removal, CarriedObjectEarlierInTheListGoesOnTheNextTick) {
  // Move the object in front of its carrier.
  s->charas.erase(std::find(s->charas.begin(), s->charas.end(), w));
  s->charas.insert(s->charas.begin(), w);
  Carry(c, w);
  c->status->removed = true;
  s->RemoveDeadCharacters();
  EXPECT_TRUE(OnStage(w));
  EXPECT_TRUE(w->status->removed);
  s->RemoveDeadCharacters();
  EXPECT_FALSE(OnStage(w));
}

TEST_F(Removal, PartyMemberLeavesTheStageWithoutBeingFreed) {
  s->partyCharas.push_back(b);
  b->status->removed = true;
  s->RemoveDeadCharacters();
  EXPECT_FALSE(OnStage(b));
  // Reads through the party list after the removal, which the sanitizers would report if the
  // record had been freed.
  EXPECT_EQ(s->partyCharas[0]->status->side, 2);  // still alive; the screen frees it later
}

// In story play a free object at the edge is removed and a carried one stays. In a duel nothing is
// removed: a free object moving outward, 5 at the right edge or -1 at the left, is sent back with
// a new hitType and a count of 16, while one already moving inward or being carried is left as it
// is.
TEST_F(Removal, ObjectsOffTheSideEdges) {
  struct Case {
    bool duel, carried, right;
    double moveX;
    bool stays;
    short hitType;
  } cases[] = {
      {false, false, true, 5, false, 0},          {false, true, true, 5, true, 0},
      {true, false, true, 5, true, WeaponShot48}, {true, false, false, -1, true, WeaponShot48},
      {true, false, true, -2, true, 0},           {true, true, true, 5, true, 0},
  };
  for (const Case& k : cases) {
    // Each case needs a new stage, since the one before may have freed the rock. SetUp also clears
    // g_duelActive, so the case's value is set after it.
    TearDown();
    SetUp();
    SCOPED_TRACE(testing::Message() << k.duel << k.carried << k.right << k.moveX);
    g_duelActive = k.duel;
    Status& o = *w->status;
    o.hitType = 0;
    o.moveX = k.moveX;
    o.areaXLA = k.right ? s->stage->mapWidth - 3 : 0;
    o.areaXRA = k.right ? s->stage->mapWidth - 1 : 2;
    if (k.carried) Carry(a, w);
    s->RemoveDeadCharacters();
    if (k.duel) s->HandleDuelEdgeObjects();
    ASSERT_EQ(OnStage(w), k.stays);
    // The status goes with a removed object, so o may be read only if the object stayed.
    if (k.stays) {
      EXPECT_EQ(o.hitType, k.hitType);
    }
    if (k.stays && k.hitType) {
      EXPECT_EQ(o.count, 16);
    }
  }
}

// The links form a chain, c holding a and a holding b, with the defeated fighter in the middle. It
// stays on the stage, but both links break: b falls with its hold cleared, and c loses its grip
// because the hold sphere of a is deleted. A controller aiming at a drops its target as well.
TEST_F(Removal, DefeatedFighterDropsWhatItCarriesAndIsLetGo) {
  Carry(a, b);
  if (!b->holdSphere) b->holdSphere = new HoldSphere(b->status);
  b->holdSphere->taker = a->status;
  if (!a->holdSphere) a->holdSphere = new HoldSphere(a->status);
  a->holdSphere->taker = c->status;  // c holds a
  c->status->takeStatus = a->status;
  auto* com = new COMAction(c, s->stage, nullptr, nullptr, "", {});
  com->target = a;
  s->comActions.push_back(com);
  a->status->defeated = true;
  s->RemoveDeadCharacters();
  EXPECT_TRUE(OnStage(a));
  EXPECT_EQ(a->holdSphere, nullptr);
  EXPECT_EQ(c->status->takeStatus, nullptr);  // let go as its take zone went
  EXPECT_EQ(b->status->hitType, HitDown);
  EXPECT_EQ(b->status->holdType, 0);
  EXPECT_EQ(b->status->holdStatus, nullptr);
  EXPECT_EQ(b->holdSphere->taker, nullptr);
  EXPECT_EQ(a->status->takeStatus, nullptr);
  EXPECT_EQ(com->target, nullptr);
}

}  // namespace
