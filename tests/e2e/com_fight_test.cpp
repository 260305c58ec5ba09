// Computer fighters in the real program, headless: from the title a versus match of two
// against two, every fighter driven by its controller through its pad, on the computer
// fighters' stage. One side must be beaten within 12 000 frames, both sides must land
// blows, and between ticks every position is a number and every target is on the stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "e2e_harness.h"
#include "platform/headless/headless.h"
#include "platform/headless/script.h"
#include "platform/random.h"
#include "play/stage_start_shared.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "support/versus_match.h"

namespace hl = plat::headless;

namespace {

bool OnStage(const CScreenStage& s, const Chara* c) {
  return c == nullptr || std::find(s.charas.begin(), s.charas.end(), c) != s.charas.end();
}

struct Seen {
  bool started = false;
  int endFrame = -1;
  std::map<int, bool> sideHit;  // side -> lost life at least once
  std::map<int, int> standing;  // side -> fighters not defeated at the end
  std::string breach;
  bool png = false;
};

}  // namespace

TEST(ComFight, TwoComputerTeamsFightUntilOneIsBeaten) {
  e2e::GameFolder folder(VANTORILE_TEST_TMP_DIR "/e2e_com_fight", e2e::SystemText(1, 0));
  hl::reset();
  Seen seen;
  std::map<const Chara*, short> life;
  int startFrame = 0;
  const int result = e2e::RunProgram([&](int frame) {
    CScreenStage* s = g_pScreen;
    if (!s) return;
    if (frame == 5) plat::SeedRand(11);
    if (frame == 10 && s->screenMode == ScreenModeTitle) {
      DropStageCharacters(*s);
      seen.started = harness::StartVersusBattle(*s, 2, {0, 1, 2, 3}, 0, {2, 2});
      if (!seen.started) return hl::RequestClose();
      for (std::size_t k = 0; k < 4; ++k) life[s->charas[k]] = s->charas[k]->status->life;
      startFrame = frame;
      return;
    }
    if (!seen.started || seen.endFrame >= 0) {
      if (frame > 20 && seen.endFrame >= 0 && frame > seen.endFrame + 5) hl::RequestClose();
      return;
    }
    for (const Chara* c : s->charas) {
      const Status& st = *c->status;
      if (seen.breach.empty() && (!std::isfinite(st.x) || !std::isfinite(st.y) || !std::isfinite(st.z)))
        seen.breach = "a position is not a number at frame " + std::to_string(frame);
      auto known = life.find(c);
      if (known != life.end() && st.life < known->second) seen.sideHit[st.side] = true;
      if (known != life.end()) known->second = st.life;
    }
    for (const COMAction* a : s->comActions)
      if (seen.breach.empty() && (!OnStage(*s, a->target) || !OnStage(*s, a->objectTarget)))
        seen.breach = "a controller points off the stage at frame " + std::to_string(frame);
    if (s->screenMode == ScreenModeDuelResult) {
      seen.endFrame = frame;
      for (const Chara* c : s->charas)
        if (c->status->charaType == CharaTypeHuman && !c->status->defeated) ++seen.standing[c->status->side];
      const hl::Frame* f = hl::lastFrame();
      seen.png = f && hl::writePng(*f, (folder.dir() / "com_fight_end.png").string());
      return;
    }
    if (frame - startFrame > 12000) hl::RequestClose();
  });
  EXPECT_EQ(result, 0);
  ASSERT_TRUE(seen.started);
  EXPECT_EQ(seen.breach, "");
  ASSERT_GE(seen.endFrame, 0) << "no side was beaten within 12 000 frames";
  EXPECT_TRUE(seen.sideHit[1] && seen.sideHit[2]) << "both sides land blows";
  EXPECT_EQ(seen.standing.size(), 1u) << "one side is left standing";
  EXPECT_TRUE(seen.png);
}
