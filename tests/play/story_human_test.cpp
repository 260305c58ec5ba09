// Story fighters: the gauge panel of the stage's field type, and a joining character's
// build from its row with the main-character substitution.
#include <gtest/gtest.h>

#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "play/story_human.h"
#include "screen/screen_stage.h"
#include "screen/tables_codes.h"
#include "stage/stage.h"
#include "support/body_harness.h"
#include "text/chara_graphic.h"

namespace {

// Checks what the story builders pick from a loaded stage and its screen. A new harness loads the
// duel stage for each test, so a test may overwrite the stage's field type or the main characters
// without disturbing the next one. The builders are called after those writes and their results
// compared with the screen's own panels and fonts. Built fighters and controllers belong to the
// test, which deletes them.
class StoryHuman : public ::testing::Test {
 protected:
  void SetUp() override {
    h = new harness::BodyHarness();
    ASSERT_TRUE(h->LoadStage(0, 0, true, "Stages/DuelStage0"));
    s = h->screen;
    // Panel 1 has to exist, or field 1 would fall back to panel 0 as well.
    ASSERT_GE(s->consumptionGraphics.size(), 2u);
  }
  void TearDown() override { delete h; }
  harness::BodyHarness* h = nullptr;
  CScreenStage* s = nullptr;
};

TEST_F(StoryHuman, GaugePanelFollowsTheFieldType) {
  // Field 1 takes panel 1, field 0 takes panel 0, and 200 lies past the end and falls back to
  // panel 0.
  for (std::uint8_t field : {std::uint8_t{1}, std::uint8_t{0}, std::uint8_t{200}}) {
    s->stage->fieldType = field;
    Human* made = BuildStoryHuman(*s, 0, 1, 0);
    ASSERT_NE(made, nullptr);
    const std::size_t want = field < s->consumptionGraphics.size() ? field : 0;
    EXPECT_EQ(made->gaugeDC, s->consumptionGraphics[want]->sheetDC) << int(field);
    delete made;
  }
}

TEST_F(StoryHuman, ControllerSpeaksInTheFieldFontOrTheFirst) {
  ASSERT_GE(s->fieldFonts.size(), 2u);
  harness::FighterSetup setup;
  Human* fighter = h->AddFighter(setup);
  ASSERT_NE(fighter, nullptr);
  for (std::uint8_t field : {std::uint8_t{1}, std::uint8_t{200}}) {
    s->stage->fieldType = field;
    COMAction* com = MakeController(*s, fighter);
    EXPECT_EQ(com->font, s->fieldFonts[field < s->fieldFonts.size() ? field : 0]) << int(field);
    delete com;
  }
}

TEST_F(StoryHuman, JoinerTakesThePlayersDefaultHeroAndNoHighTechniques) {
  // Slot 0 holds 3, so building row 3 has to yield character 0 instead.
  s->mainCharas = {3, 2, 4, 5};
  Human* made = BuildStoryHuman(*s, 3, 0, 0);  // player 1 plays 3: it joins as hero 0
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->status->storyCharaId, 0);
  EXPECT_EQ(made->status->playerNumber, 0);
  EXPECT_EQ(made->status->facing, 1);
  for (std::size_t t = LearnableTechniqueCount; t < made->status->techniques.size(); ++t)
    EXPECT_EQ(made->status->techniques[t], 0) << t;
  delete made;
  EXPECT_EQ(BuildStoryHuman(*s, 100000, 0, 0), nullptr) << "a missing row makes nobody";
}

}  // namespace
