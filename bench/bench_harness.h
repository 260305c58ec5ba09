// The stage harness as the benchmarks build it: headless, from the game folder, with
// eight fighters at their versus stand points; and the scenes the benchmarks time, each
// made again whenever it is no longer what its benchmark's name says.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "chara/human.h"
#include "chara/status.h"
#include "chara/weapon.h"
#include "engine/inputconvert.h"
#include "platform/random.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "stage/stage.h"
#include "support/body_harness.h"
#include "support/versus_match.h"

namespace bench {

// Loads versus stage `stageNo` with its pictures and puts up sides 1 to 8, each setup
// first passed through `adjust`.
inline harness::BodyHarness* EightFighters(int stageNo, const char* pictures,
                                           const std::function<void(harness::FighterSetup&)>& adjust) {
  setenv("VANTORILE_BACKEND", "headless", 0);
  std::filesystem::current_path(VANTORILE_GAME_DIR);
  auto* made = new harness::BodyHarness();
  made->LoadStage(stageNo, 0, true, pictures);
  for (short side = 1; side <= 8; ++side) {
    harness::FighterSetup setup;
    setup.side = side;
    if (adjust) adjust(setup);
    made->AddFighter(setup);
  }
  return made;
}

// A scene of play made by `make`, made again (the old one freed) once `over` says it has
// drifted from what it was made as: a fighter gone, or the fight decided. Benchmarks ask
// for it every iteration; a restart is counted.
class Scene {
 public:
  Scene(std::function<harness::BodyHarness*()> make, std::function<bool(const harness::BodyHarness&)> over)
      : make_(std::move(make)), over_(std::move(over)) {}
  harness::BodyHarness& operator()() {
    if (Over()) {
      if (h_) ++restarts;
      delete h_;  // the old scene goes first: a new screen takes over the shared devices
      h_ = make_();
      madeOver_ = over_(*h_);  // a scene that starts over would be made every time
    }
    return *h_;
  }
  // Whether the next call makes the scene again (a benchmark stops its clock around it).
  bool Over() const { return !h_ || (!madeOver_ && over_(*h_)); }
  int restarts = 0;

 private:
  bool madeOver_ = false;
  std::function<harness::BodyHarness*()> make_;
  std::function<bool(const harness::BodyHarness&)> over_;
  // Never freed at exit (the sound and picture systems go first); freed on a restart.
  harness::BodyHarness* h_ = nullptr;
};

// Eight computer fighters of the versus characters on duel stage `duelStage` of the game
// folder `folder`, built by the match build, the countdown over and `ticks` ticks fought.
inline harness::BodyHarness* VersusMatch(const std::filesystem::path& folder, int duelStage, int ticks) {
  setenv("VANTORILE_BACKEND", "headless", 0);
  std::filesystem::current_path(folder);
  auto* made = new harness::BodyHarness();
  plat::SeedRand(3);
  g_duelWeaponMax = 8;
  harness::StartVersusBattle(*made->screen, duelStage, {0, 1, 2, 3, 4, 5, 6, 7}, 0);
  made->screen->duelCountdown = 0;
  made->Step(ticks);
  return made;
}

// The match has its result.
inline bool MatchDecided(const harness::BodyHarness& h) { return h.screen->screenMode == ScreenModeDuelResult; }

// One frame of a match: the tick, the picture and the end of the frame; its processor time.
inline double MatchFrame(harness::BodyHarness& h) {
  const double start = harness::ThreadSeconds();
  h.Step(1);
  h.screen->DrawHud();
  h.screen->EndFrame();
  return harness::ThreadSeconds() - start;
}

// Fewer than eight fighters left, or the fight decided.
inline bool NotEightFighting(const harness::BodyHarness& h) {
  return h.fighters.size() < 8 || h.screen->fightOver || h.screen->screenMode == ScreenModeDuelResult;
}

// Life and spirit back to full before every action, so a fight meant to go on never ends.
inline void KeepUp(harness::BodyHarness& h) {
  for (Human* f : h.fighters) {
    f->status->life = f->status->lifeMax;
    f->status->spirit = f->status->spiritMax;
  }
}

// The first versus stage in a fight: eight player fighters with life to spare closing in
// and striking in turn, eight loose objects of which four are thrown again whenever they
// come to rest, and two passers-by; sixty frames in. Made again when it drifts.
inline harness::BodyHarness* MakeFightingDuel() {
  static const short kinds[8] = {WeaponDoorPlank, WeaponBucket,      WeaponRock,     WeaponPebble,
                                 WeaponLongSword, WeaponBambooSpear, WeaponIronDart, WeaponStump};
  auto* made = EightFighters(0, "Stages/DuelStage0", [](harness::FighterSetup& setup) {
    setup.life = setup.spirit = 999;
    setup.player = true;
  });
  g_duelActive = true;
  for (int k = 0; k < 8; ++k) made->AddWeapon(kinds[k], 120.0 + 50 * k, 330.0 + 6 * (k % 4));
  for (int k = 0; k < 2; ++k) made->AddBystander(k, 200.0 + 200 * k, 320.0, k ? -1.5 : 1.5);
  made->beforeAction = [](harness::BodyHarness& b, int frame) {
    KeepUp(b);
    for (std::size_t i = 0; i < b.fighters.size(); ++i) {
      Inputconvert& p = *b.fighters[i]->inputconvert;
      const Status& st = *b.fighters[i]->status;
      const int t = (frame + static_cast<int>(i) * 5) % 40;
      p.xHold = p.xPush = p.yHold = p.yPush = 0;
      p.punchHold = p.punchPush = p.kickHold = p.kickPush = 0;
      if (t < 16) p.xHold = st.x < 300 ? 1 : -1;
      if (t == 20 || t == 26) p.punchHold = p.punchPush = 1;
      if (t == 32) p.kickHold = p.kickPush = 1;
    }
    for (std::size_t k = 0; k < 4 && k < b.weapons.size() && k < b.fighters.size(); ++k) {
      Status& w = *b.weapons[k]->status;
      if (w.hitType != WeaponLying || w.takeStatus) continue;
      w.hitType = WeaponThrown;
      w.holdStatus = b.fighters[k]->status;
      w.facing = static_cast<short>(k % 2);
      w.z += 20;
    }
  };
  made->Step(60);
  return made;
}

inline harness::BodyHarness& FightingDuel() {
  static Scene scene(MakeFightingDuel, NotEightFighting);
  return scene();
}

}  // namespace bench
