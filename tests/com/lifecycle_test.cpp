// A controller's life: built idle, fed, reset and destroyed with its character's pad clear.
#include "com_fixture.h"

namespace {

using ComLifecycle = ComTest;

// Shows that a new controller starts inactive with a full 1200-frame leave timer and no route, -1
// marking the unset route cells. It is built beside the one that already drives the same fighter
// and is never listed in the screen, so no tick reaches it.
TEST_F(ComLifecycle, StartsIdleAndSkipsItself) {
  ASSERT_TRUE(LoadDuelStage(0));
  COMAction* a = AddCom(1, Style());
  COMAction* b = AddCom(2, Style());
  ASSERT_TRUE(a && b);
  COMAction fresh(a->chara, h->stage, nullptr, nullptr, "x", Style());
  EXPECT_FALSE(fresh.active);
  EXPECT_EQ(fresh.leaveTimer, 1200);
  EXPECT_EQ(fresh.routeFirstCol, -1);
  EXPECT_EQ(fresh.routeLastRow, -1);
  fresh.AddCandidate(a->chara);
  EXPECT_TRUE(fresh.candidates.empty());
  // The same character counts twice here: only the controller's own character is refused,
  // duplicates are kept. A caller that feeds on every tick must therefore empty the list first, as
  // the fixture's Feed does.
  fresh.AddCandidate(b->chara);
  fresh.AddCandidate(b->chara);
  EXPECT_EQ(fresh.candidates.size(), 2u);
}

}  // namespace

namespace {

using ComLifecycleThink = ComTest;

TEST_F(ComLifecycleThink, ResetKeepsTheTacticsAndDropsTheBubble) {
  ASSERT_TRUE(LoadDuelStage(0));
  COMAction* com = AddCom(1, Style());
  ASSERT_NE(com, nullptr);
  com->tacticTarget = 3;
  com->tacticStyle = 2;
  com->tacticSpeed = 4;
  com->tacticWeapon = 1;
  com->obeyTactics = true;
  com->mood = ComMoodAngry;
  com->moodTimer = 100;
  com->actionId = 112;
  com->leaveTimer = 77;
  // The bubble has to exist before the reset, or the null check after it would prove nothing.
  com->Speak(0);
  ASSERT_NE(com->bubble, nullptr);
  com->Reset(h->stage);
  EXPECT_EQ(com->tacticTarget, 3);
  EXPECT_EQ(com->tacticStyle, 2);
  EXPECT_EQ(com->tacticSpeed, 4);
  EXPECT_EQ(com->tacticWeapon, 1);
  EXPECT_TRUE(com->obeyTactics);
  EXPECT_EQ(com->mood, ComMoodNormal);
  EXPECT_EQ(com->moodTimer, 0);
  // The action id and the leave timer outlive a reset just as the tactics do, while mood, bubble
  // and the active flag go back to their starting state.
  EXPECT_EQ(com->actionId, 112);
  EXPECT_EQ(com->leaveTimer, 77);
  EXPECT_EQ(com->bubble, nullptr);
  EXPECT_FALSE(com->active);
}

TEST_F(ComLifecycleThink, DestructionLeavesThePadClear) {
  ASSERT_TRUE(LoadDuelStage(0));
  COMAction* com = AddCom(1, Style());
  ASSERT_NE(com, nullptr);
  Inputconvert& pad = *com->chara->inputconvert;
  pad.xHold = pad.punchPush = pad.selectPull = pad.backYHold = 1;
  pad.techniqueHold.assign(TechniqueCount, 1);
  pad.techniquePush.assign(TechniqueCount, 1);
  pad.techniquePull.assign(TechniqueCount, 1);
  // The screen owns the controllers in this list, so the entry must go before the delete or the
  // screen would be left with a dangling pointer.
  h->screen->comActions.clear();
  delete com;
  EXPECT_EQ(pad.xHold + pad.punchPush + pad.selectPull + pad.backYHold, 0);
  for (const auto* v : {&pad.techniqueHold, &pad.techniquePush, &pad.techniquePull})
    for (short flag : *v) ASSERT_EQ(flag, 0);
}

// The think pass of a real tick: a think shows as the bubble timer counting down.
TEST_F(ComLifecycleThink, ThePassSkipsNewDefeatedAndBlockedFighters) {
  ASSERT_TRUE(LoadDuelStage(0));
  COMAction* fresh = AddCom(1, Style());
  COMAction* down = AddCom(2, Style());
  COMAction* blocked = AddCom(3, Style());
  COMAction* busy = AddCom(4, Style());
  ASSERT_TRUE(fresh && down && blocked && busy);
  fresh->active = false;
  down->chara->status->defeated = true;
  blocked->chara->status->invulnerable = true;
  for (COMAction* c : {fresh, down, blocked, busy}) c->bubbleTimer = 10;
  // A list of one marked entry tells a skipped feed from a fresh one, which would hold every other
  // character.
  down->candidates = {busy->chara};
  h->Step(1);
  EXPECT_EQ(fresh->bubbleTimer, 10);
  EXPECT_TRUE(fresh->active);
  EXPECT_TRUE(fresh->candidates.empty());
  EXPECT_EQ(down->bubbleTimer, 10);
  EXPECT_EQ(down->candidates, std::vector<Chara*>{busy->chara});
  EXPECT_EQ(blocked->bubbleTimer, 10);
  // Blocked fighters are still fed, all characters but their own, and only the think is left out.
  // A defeated one is passed over before the feed, and an inactive one is just switched on, to
  // think from the next tick.
  EXPECT_EQ(blocked->candidates.size(), h->screen->charas.size() - 1);
  EXPECT_EQ(busy->bubbleTimer, 9);
  h->Step(1);
  EXPECT_EQ(fresh->bubbleTimer, 9);
  EXPECT_EQ(fresh->candidates.size(), h->screen->charas.size() - 1);
}

}  // namespace
