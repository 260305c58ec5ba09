// A family line in the message box: the speaker's name, the markers, the two lines, the
// voice loaded once and the time the box stays up.
#include <string>
#include <vector>

#include "chara/human.h"
#include "chara/status.h"
#include "engine/effect_sound.h"
#include "engine/sound_globals.h"
#include "family_fixture.h"
#include "support/sound_recorder.h"
#include "text/speak_chara.h"
#include "text/speech.h"

namespace {

constexpr int kTestLine = 10;

std::string spaces(int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += "　";
  return out;
}

}  // namespace

TEST_F(FamilyPlayTest, LineNamesTheSpeakerFillsFirstMarkersAndSplits) {
  struct Case {
    const char* text;
    std::int16_t member;
    std::vector<int> mains;
    bool playerOne;
    std::string line1, line2;
  } cases[] = {
      {"あいう", 1, {0, 2, 4, 5}, false, "おりん「あいう", ""},
      // Eight bytes of name: one space plus four.
      {"あ-い", 0, {0, 2, 4, 5}, false, "きちべえ「あ", spaces(5) + "い"},
      {"○○○○○だ-△△△△△と△△△△△", 1, {0, 2, 4, 5}, true, "おりん「おりんだ", spaces(4) + "たろうと△△△△△"},
      // Nobody plays player 1: the marker goes empty.
      {"○○○○○だ-△△△△△と", 1, {0, 2, 4, 5}, false, "おりん「おりんだ", spaces(4) + "と"},
      {"○○○○○と○○○○○", 1, {0, 2, 4, 5}, false, "おりん「おりんと○○○○○", ""},
      // Player 2 plays character 9: the member is named as character 2, and a player 3
      // who plays 2 passes it on to 4.
      {"○○○○○", 9, {0, 9, 4, 5}, false, "たつじ「たつじ", ""},
      {"○○○○○", 9, {0, 9, 2, 5}, false, "せいはち「せいはち", ""},
  };
  Family* family = MakeTestFamily({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 1, 0);
  s->families.push_back(family);
  s->speeches[SpeechTalk]->texts[kTestLine] = "";
  harness::FighterSetup p1;
  p1.player = true;
  Status& one = *h->AddFighter(p1)->status;
  one.name = "たろう";
  for (const Case& c : cases) {
    one.playerNumber = c.playerOne ? 1 : 0;
    s->mainCharas = c.mains;
    s->speeches[SpeechTalk]->texts[kTestLine] = c.text;
    const std::size_t before = s->messageWindows.size();
    s->SayFamilyLine(family, c.member, kTestLine * 10 + c.member);
    ASSERT_EQ(s->messageWindows.size(), before + 1) << c.text;
    EXPECT_EQ(s->messageWindows.back()->line1, c.line1) << c.text;
    EXPECT_EQ(s->messageWindows.back()->line2, c.line2) << c.text;
  }
  one.playerNumber = 1;  // the harness's pad stays the harness's
}

TEST_F(FamilyPlayTest, PlayVoicesLoadOncePerLineAndGoAtTheReset) {
  harness::SoundRecorder recorder;
  Family* family = MakeTestFamily({1}, 1, 0);
  s->families.push_back(family);
  ASSERT_GT(g_talkVoices.size(), 41u);
  ASSERT_EQ(g_talkVoices[40], nullptr);
  s->SayFamilyLine(family, 0, 400);
  EffectSound* first = g_talkVoices[40];
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->IsBusy(0));
  s->SayFamilyLine(family, 0, 400);
  EXPECT_EQ(g_talkVoices[40], first);
  // Start-up voices are not play's to free.
  EffectSound* startVoice = g_talkVoices[5];
  s->SayFamilyLine(family, 0, 50);
  EXPECT_EQ(s->familyVoiceLines, std::vector<int>{40});
  s->FreeFamilyVoices();
  EXPECT_EQ(g_talkVoices[40], nullptr);
  EXPECT_EQ(g_talkVoices[5], startVoice);
  EXPECT_TRUE(s->familyVoiceLines.empty());
}

TEST_F(FamilyPlayTest, MissingLineIsEmptyAndSilent) {
  Family* family = MakeTestFamily({1}, 1, 0);
  s->families.push_back(family);
  const int missing = static_cast<int>(s->speeches[SpeechTalk]->texts.size()) + 3;
  s->SayFamilyLine(family, 0, missing * 10);
  ASSERT_EQ(s->messageWindows.size(), 1u);
  EXPECT_EQ(s->messageWindows.back()->line1, "おりん「");
  EXPECT_TRUE(s->familyVoiceLines.empty());
  // A slot the family lacks speaks without a name.
  s->SayFamilyLine(family, 7, 47);
  EXPECT_EQ(s->messageWindows.back()->line1.rfind("「", 0), 0u);
}

TEST_F(FamilyPlayTest, DisplayTimeFollowsTheClampedMessageSpeed) {
  Family* family = MakeTestFamily({1}, 1, 0);
  s->families.push_back(family);
  const std::pair<int, int> cases[] = {{-3, 500}, {0, 500}, {1, 250}, {2, 166}, {4, 100}, {9, 100}};
  for (auto [speed, frames] : cases) {
    s->messageSpeed = speed;
    s->SayFamilyLine(family, 0, 10);
    EXPECT_EQ(s->countdowns[0], frames) << speed;
  }
}
