#include "play/encounter_fixture.h"
#include "play/encounter_talk.h"

namespace {

// A family battle that has started and whose first talk is over.
class FamilyTalk : public FamilyTest {
 protected:
  Family* Start(const FamilySetup& u) {
    Family* f = AddFamily(u);
    Tick();
    EXPECT_TRUE(s->familyBattle);
    s->battleStarted = 0;
    return f;
  }
  Status* Member(int slot) {
    for (Status* e : Enemies())
      if (e->side == -slot - 1) return e;
    return nullptr;
  }
  void Kneel(int slot) { Member(slot)->hitType = HitDefeatedWait; }
  // A window that stays up: the box is not free while it is there.
  void HoldBox() { s->messageWindows.push_back(nullptr); }
  void FreeBox() { s->messageWindows.clear(); }
};

// The member's own first lines, one per free box, then its question.
TEST_F(FamilyTalk, SubduedMemberTalksThenAsks) {
  Start({.first = {400, 411, 420}, .choice = {730, 740}});
  Kneel(0);
  HoldBox();
  s->RunSubduedTalk();
  FreeBox();
  EXPECT_EQ(s->firstLinePos[0], 0);
  Tick();
  EXPECT_EQ(s->firstLinePos[0], 2);
  Tick();
  EXPECT_EQ(s->firstLinePos[0], -1);
  EXPECT_EQ(s->screenMode, ScreenModePlay);
  Tick();
  EXPECT_EQ(s->screenMode, ScreenModeEventChoice);
  EXPECT_EQ(s->choiceNo, 0);
  EXPECT_EQ(s->familyProgress, 1);
  EXPECT_EQ(s->subCursor, 0);
  EXPECT_FALSE(Member(0)->suspended);
  EXPECT_TRUE(s->membersPresent[0]);
}

// After the answer the member says the answer's lines and leaves; the battle is wound up.
TEST_F(FamilyTalk, AnsweredMemberLeavesAndTheBattleWindsUp) {
  Family* f = Start({.choice = {730}, .yes = {680}});
  Kneel(0);
  s->talkStates[0] = TalkStateYes;
  Tick();
  EXPECT_EQ(s->yesLinePos[0], -1);
  EXPECT_FALSE(Member(0)->suspended);
  Tick();
  EXPECT_TRUE(Member(0)->suspended);
  EXPECT_TRUE(f->finished);
  EXPECT_TRUE(s->membersPresent.empty());
  EXPECT_TRUE(s->talkStates.empty());
  EXPECT_TRUE(s->firstLinePos.empty());
  EXPECT_TRUE(s->choiceLinePos.empty());
  EXPECT_TRUE(s->victoryLinePos.empty());
  EXPECT_EQ(s->choiceAnswer, 1);
}

TEST_F(FamilyTalk, UnknownStatesAndStrangersAreHandledSafely) {
  Start({.members = {3, 4}, .roles = {0, 0}, .first = {400}});
  // A member without a question leaves once its lines are said.
  Kneel(1);
  Tick();
  EXPECT_TRUE(Member(1)->suspended);
  EXPECT_EQ(s->membersPresent, (std::vector<bool>{true, false}));
  // A state the choice screen never gives: the member leaves at once.
  Kneel(0);
  s->talkStates[0] = 7;
  // A kneeling enemy outside the family's lists is passed over.
  Status* stranger = Member(1);
  stranger->side = -6;
  stranger->suspended = false;
  Tick();
  EXPECT_TRUE(Member(0)->suspended);
  EXPECT_FALSE(stranger->suspended);
}

// The last member leaving gives the leader, gone from the field, the word: one first line
// per free box, the member kneeling on meanwhile; then it goes and the battle winds up.
TEST_F(FamilyTalk, LeaderClosesAfterTheLastMember) {
  Family* f = Start({.members = {11, 3}, .roles = {1, 0}, .first = {600, 610, 421}, .choice = {730}});
  Remove(-1);
  Kneel(1);
  Tick();  // the member's own line
  EXPECT_EQ(s->firstLinePos, (std::vector<int>{0, -1}));
  EXPECT_EQ(s->membersPresent, (std::vector<bool>{false, true}));
  Tick();  // it leaves; the leader says its first line
  EXPECT_EQ(s->firstLinePos[0], 1);
  EXPECT_FALSE(Member(1)->suspended);
  Tick();
  EXPECT_EQ(s->firstLinePos[0], -1);
  EXPECT_FALSE(Member(1)->suspended);
  EXPECT_FALSE(f->finished);
  Tick();  // nothing left to say: it goes
  EXPECT_TRUE(Member(1)->suspended);
  EXPECT_TRUE(f->finished);
}

// While the leader still stands on the field the member leaves without closing lines.
TEST_F(FamilyTalk, LeaderOnTheFieldKeepsItsLines) {
  Family* f = Start({.members = {11, 3}, .roles = {1, 0}, .first = {600, 421}, .choice = {730}});
  Kneel(1);
  Tick();
  Tick();
  EXPECT_TRUE(Member(1)->suspended);
  EXPECT_EQ(s->firstLinePos[0], 0);
  EXPECT_EQ(s->membersPresent, (std::vector<bool>{true, false}));
  EXPECT_FALSE(f->finished);
}

TEST_F(FamilyTalk, LeaderSaysItsLinesThenAsksOrFights) {
  Start({.members = {11, 3}, .roles = {1, 0}, .choice = {730, 740}, .second = {601, 600}, .yes = {680}});
  // The first state waits for the talk screen.
  Tick();
  EXPECT_EQ(s->secondLinePos[0], 1);
  // The second lines, one per free box, then the second question.
  s->talkStates[0] = TalkStateSecond;
  HoldBox();
  s->RunLeaderTalk();
  FreeBox();
  EXPECT_EQ(s->secondLinePos[0], 1);
  Tick();
  EXPECT_EQ(s->secondLinePos[0], -1);
  EXPECT_EQ(s->screenMode, ScreenModePlay);
  Tick();
  EXPECT_EQ(s->screenMode, ScreenModeEventChoice);
  EXPECT_EQ(s->choiceNo, 0);
  EXPECT_EQ(s->familyProgress, 1);
  // After yes: the yes line, then everyone fights.
  s->screenMode = ScreenModePlay;
  s->talkStates[0] = TalkStateYes;
  Tick();
  EXPECT_EQ(s->yesLinePos[0], -1);
  EXPECT_TRUE(Member(1)->neutral);
  Tick();
  for (Status* e : Enemies()) EXPECT_FALSE(e->neutral);
  // The leader who said yes leaves the field instead of standing by for ever.
  EXPECT_FALSE(Member(0)->invulnerable);
  EXPECT_TRUE(Member(0)->suspended);
  EXPECT_EQ(Member(0)->hitType, HitVanish);
}

// After a no the leader fights too and can be beaten; once he and his member are gone the
// battle winds up with the no's flags.
TEST_F(FamilyTalk, LeaderWhoSaidNoFightsAndTheBattleEnds) {
  Family* f = Start({.members = {11, 3}, .roles = {1, 0}, .choice = {730}, .no = {690}});
  EXPECT_TRUE(Member(0)->invulnerable);
  s->talkStates[0] = TalkStateNo;
  Tick();
  EXPECT_EQ(s->noLinePos[0], -1);
  FreeBox();
  Tick();
  EXPECT_FALSE(Member(0)->invulnerable);
  EXPECT_FALSE(Member(0)->suspended);
  // His member has talked and left; the beaten leader leaves the field too.
  s->membersPresent[1] = false;
  Remove(-1);
  s->CheckFamilyMembersGone();
  EXPECT_TRUE(f->finished);
}

// The first kneeling member raises the members of role 2 again, standing by; the one
// leaving last while they fight decides the answer.
TEST_F(FamilyTalk, FirstSubdualRaisesTheSecondRole) {
  Start({.members = {3, 4, 5}, .roles = {0, 2, 0}});
  Member(1)->hitType = HitDefeatedWait;
  Member(1)->suspended = true;
  Member(1)->defeated = true;
  Kneel(0);
  s->CheckFamilyMembersGone();
  EXPECT_TRUE(s->membersRevived);
  EXPECT_TRUE(Member(1)->invulnerable);
  EXPECT_EQ(Member(1)->hitType, HitDown);
  EXPECT_FALSE(Member(1)->suspended);
  EXPECT_FALSE(Member(1)->defeated);
  EXPECT_FALSE(Member(2)->invulnerable);
  // The raised member leaving (side -2) makes the answer a no.
  Member(1)->suspended = true;
  s->RunSubduedTalk();
  EXPECT_EQ(s->choiceAnswer, 0);
  // Once it is off the field it is no longer present.
  Remove(-2);
  s->membersPresent[1] = true;
  s->CheckFamilyMembersGone();
  EXPECT_FALSE(s->membersPresent[1]);
}

TEST_F(FamilyTalk, WithoutASecondRoleNobodyRises) {
  Start({.members = {3, 4}, .roles = {0, 0}});
  Kneel(0);
  s->CheckFamilyMembersGone();
  s->CheckFamilyMembersGone();
  EXPECT_FALSE(s->membersRevived);
  EXPECT_FALSE(Member(1)->invulnerable);
}

// The wind-up sets the process's first flag list after a yes and its second after a no;
// a family without a process sets none and is still finished.
TEST_F(FamilyTalk, WindUpSetsTheFlagsOfTheAnswer) {
  s->SetEventFlag(40, false);
  if (s->eventFlags.size() <= 40) GTEST_SKIP() << "the scenario interpreter keeps no flags yet";
  s->processSetFlags = {{}, {41, 42}};
  s->processSecondFlags = {{}, {43}};
  const struct {
    int process;
    unsigned char answer;
    std::vector<int> set;
  } cases[] = {{1, 1, {41, 42}}, {1, 0, {43}}, {-1, 1, {}}, {7, 1, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.process * 10 + c.answer);
    s->eventFlags.assign(50, false);
    Family* f = AddFamily({.members = {}, .roles = {}, .process = c.process});
    s->membersPresent = {false};
    s->choiceAnswer = c.answer;
    s->CheckFamilyMembersGone();
    EXPECT_TRUE(f->finished);
    for (int flag = 41; flag <= 43; ++flag)
      EXPECT_EQ(s->eventFlags[static_cast<std::size_t>(flag)],
                std::find(c.set.begin(), c.set.end(), flag) != c.set.end())
          << flag;
    s->families.pop_back();
    delete f;
  }
}

}  // namespace
