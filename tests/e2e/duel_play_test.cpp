// A duel of the real program, headless, from the title: "かちぬきはたしあい" starts player 1
// against player 2 on the first versus stage; both walk and player 1 jumps by their keys,
// then player 1 punches, kicks the other down, lifts and throws it, picks up a loose
// object and throws that too, which ends the duel. Pictures of the walk, a blow with its
// box outline, the throw and the last frame are kept as PNGs and probed; F1 then frees the
// whole game.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "WinMain.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "duel_walk.h"
#include "e2e_harness.h"
#include "platform/dinput.h"
#include "platform/headless/headless.h"
#include "platform/headless/script.h"
#include "platform/random.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "stage/stage.h"

namespace fs = std::filesystem;
namespace hl = plat::headless;

namespace {

Chara* PlayerChara(CScreenStage* s, int n) {
  for (Chara* c : s->charas)
    if (c->status->playerNumber == n) return c;
  return nullptr;
}

Chara* LooseObject(CScreenStage* s) {
  for (Chara* c : s->charas)
    if (c->status->charaType >= 2 && c->status->charaType != WeaponCart && !c->status->holdStatus &&
        !c->status->removed)
      return c;
  return nullptr;
}

// Pixels that differ between two pictures inside a rectangle.
int Changed(const hl::Frame& a, const hl::Frame& b, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += (a.at(x, y) & 0xFFFFFFu) != (b.at(x, y) & 0xFFFFFFu) ? 1 : 0;
  return n;
}

bool HasColour(const hl::Frame& f, std::uint32_t rgb) {
  for (std::uint32_t p : f.pixels)
    if ((p & 0xFFFFFFu) == rgb) return true;
  return false;
}

enum Phase { Title, Countdown, Walk, Jump, Punch, Knock, Lift, Throw, Arm, Finish, Result, Title2, Done };

struct Seen {
  double x1 = 0, x2 = 0, walked1 = 0, walked2 = 0;
  bool bothWalking = false;
  double jumpTop = 0;
  bool landed = false;
  short lifeBefore = 0, lifeAfter = 0;
  bool damageNumber = false, redOutline = false;
  bool knockedDown = false;
  bool lifted = false, holdTypeMatches = false, thrownFree = false;
  bool objectTaken = false;
  bool defeated = false;
  int place = -1, countdownAtResult = -1;
  std::string musicAtResult;
  int walkPixels = 0, throwPixels = 0;
  bool pngs = true;
  int modeAfterF1 = 0;
  std::size_t charasAfterF1 = 1;
};

}  // namespace

TEST(DuelPlay, FromTheTitleThroughAFightToTheResultAndBack) {
  e2e::GameFolder folder(VANTORILE_TEST_TMP_DIR "/e2e_duel_play", e2e::SystemText(1, 0));
  hl::reset();
  Seen seen;
  Phase phase = Title;
  int since = 0;  // frames in the phase
  hl::Frame standing, walked;
  const auto keep = [&](const char* name) {
    const hl::Frame* f = hl::lastFrame();
    seen.pngs = seen.pngs && f && hl::writePng(*f, (folder.dir() / name).string());
  };
  const auto next = [&](Phase p) {
    phase = p;
    since = 0;
  };
  int tries = 0;
  e2e::DuelWalk walk;
  const std::uint32_t seed = 4;
  // Player 1 stands just behind a loose object it can throw (a cart is only pushed), facing it.
  const auto arm = [&] {
    Chara* thing = LooseObject(g_pScreen);
    Chara* one = PlayerChara(g_pScreen, 1);
    if (!thing || !one) return next(Done);
    one->status->x = thing->status->x - 10;
    one->status->y = thing->status->y;
    one->status->facing = 1;
    next(Arm);
  };

  const int result = e2e::RunProgram([&](int frame) {
    CScreenStage* s = g_pScreen;
    if (!s) return;
    ++since;
    Chara* one = PlayerChara(s, 1);
    Chara* two = PlayerChara(s, 2);
    Status* a = one ? one->status : nullptr;
    Status* b = two ? two->status : nullptr;
    switch (phase) {
      case Title:  // "かちぬきはたしあい", then the set-up: two people on the first duel stage
        if (frame == 5) plat::SeedRand(seed);  // the game seeds with the time: one run, one story
        if (s->screenMode == ScreenModeDuelSetup && s->step == DuelPageStageSelect)
          walk.stageCursor = e2e::FirstDuelStageCursor(*s);
        walk.Step(s, frame);
        if (walk.titleDone && s->screenMode == ScreenModePlay && a && b) next(Countdown);
        break;
      case Countdown:
        if (s->duelCountdown <= 0 && since > 2) {
          standing = *hl::lastFrame();
          seen.x1 = a->x;
          seen.x2 = b->x;
          hl::PressKey(DIK_RIGHT);  // player 1 walks right, player 2 left
          hl::PressKey(DIK_A);
          next(Walk);
        }
        break;
      case Walk:
        if (since == 10) seen.bothWalking = a->movestate == MoveWalk && b->movestate == MoveWalk;
        if (since == 20) {
          hl::ReleaseKey(DIK_RIGHT);
          hl::ReleaseKey(DIK_A);
          seen.walked1 = a->x - seen.x1;
          seen.walked2 = seen.x2 - b->x;
          walked = *hl::lastFrame();
          seen.walkPixels = Changed(standing, walked, 0, 0, 640, 480);
          keep("walk.png");
        }
        if (since == 26) {
          hl::PressKey(DIK_RETURN);  // A+B together: a jump
          hl::PressKey(DIK_RSHIFT);
          next(Jump);
        }
        break;
      case Jump:
        if (since == 3) {
          hl::ReleaseKey(DIK_RETURN);
          hl::ReleaseKey(DIK_RSHIFT);
        }
        seen.jumpTop = std::max(seen.jumpTop, a->z - a->topographyZ);
        if (since > 10 && a->z == a->topographyZ && a->movestate == MoveStand) {
          seen.landed = true;
          // The other stands a short step ahead, face to face; the boxes are shown.
          b->x = a->x + 44;
          b->y = a->y;
          a->facing = 1;
          b->facing = 0;
          seen.lifeBefore = b->life;
          hl::TapKey(DIK_F3);
          next(Punch);
        }
        if (since > 200) next(Done);
        break;
      case Punch:
        if (since % 14 == 2) hl::TapKey(DIK_RETURN);
        if (!one->hitSpheres.empty() && !seen.redOutline && hl::lastFrame()) {
          seen.redOutline = HasColour(*hl::lastFrame(), 0xFF0000u);
          if (seen.redOutline) keep("blow.png");
        }
        if (b->life < seen.lifeBefore) seen.lifeAfter = b->life;
        for (Chara* c : s->charas) seen.damageNumber = seen.damageNumber || !c->damageCharas.empty();
        if ((b->life < seen.lifeBefore && seen.redOutline && since > 30) || since > 120) {
          hl::TapKey(DIK_F3);
          next(Knock);
        }
        break;
      case Knock:  // kicks until the other lies on the ground
        if (since % 14 == 2) hl::TapKey(DIK_RSHIFT);
        if (b->hitType == HitDown) {
          seen.knockedDown = true;
          hl::PressKey(a->x < b->x ? DIK_RIGHT : DIK_LEFT);
          next(Lift);
        }
        if (since > 200) next(Done);
        break;
      case Lift:  // walk onto the body and take it up
        if (std::abs(a->x - b->x) <= 12 && a->takeStatus == nullptr && since < 100) {
          hl::ReleaseKey(DIK_RIGHT);
          hl::ReleaseKey(DIK_LEFT);
          hl::TapKey(DIK_RETURN);
          since = 100;
        }
        if (a->takeStatus == b) {
          seen.lifted = b->holdStatus == a;
          seen.holdTypeMatches = b->holdType == a->takeType;
        }
        if (seen.lifted && since > 110) {
          hl::TapKey(DIK_RSHIFT);  // B with a person held: the throw
          next(Throw);
        }
        if (since > 300) next(Done);
        break;
      case Throw:
        if (since == 16) {
          // Let go and flying, the body still knows who threw it.
          seen.thrownFree = a->takeStatus == nullptr && b->holdStatus == a && b->z > b->topographyZ;
          seen.throwPixels = Changed(walked, *hl::lastFrame(), 0, 0, 640, 480);
          keep("throw.png");
        }
        if (since > 16 && b->hitType == HitDown && a->attackType == 0) arm();
        if (since > 300) next(Done);
        break;
      case Arm:
        if (since == 3) hl::TapKey(DIK_RETURN);
        if (since > 3 && a->takeStatus && a->takeStatus != b && a->attackType == 0 && since > 30) {
          seen.objectTaken = true;
          // The other gets up in front of it with one life point and no spirit left: the
          // object finishes it.
          b->x = a->x + 48;
          b->y = a->y;
          b->life = 1;
          b->spirit = 0;
          hl::TapKey(DIK_RSHIFT);
          next(Finish);
        }
        if (since > 120) next(Done);
        break;
      case Finish:
        if (b->defeated) seen.defeated = true;
        if (s->screenMode == ScreenModeDuelResult) {
          seen.place = b->place;
          seen.countdownAtResult = s->duelCountdown;
          seen.musicAtResult = s->pathBuffer;
          next(Result);
        }
        // Objects land as their kind flies: one that misses is taken up again.
        if (since > 120 && !b->defeated && a->takeStatus == nullptr && a->attackType == 0) {
          if (++tries > 8) next(Done);
          if (tries <= 8) arm();
        }
        break;
      case Result:
        if (since == 20) {
          keep("last.png");
          hl::TapKey(DIK_F1);
          next(Title2);
        }
        break;
      case Title2:
        if (since == 3) {
          seen.modeAfterF1 = s->screenMode;
          seen.charasAfterF1 = s->charas.size();
          next(Done);
        }
        break;
      case Done: hl::RequestClose(); break;
    }
    if (frame > 3000) hl::RequestClose();
  });

  EXPECT_EQ(result, 0);
  EXPECT_TRUE(seen.bothWalking);
  EXPECT_GT(seen.walked1, 20);
  EXPECT_GT(seen.walked2, 20);
  EXPECT_GT(seen.walkPixels, 500) << "the fighters are drawn where they walked to";
  EXPECT_GT(seen.jumpTop, 10);
  EXPECT_TRUE(seen.landed);
  EXPECT_LT(seen.lifeAfter, seen.lifeBefore) << "the punch lands";
  EXPECT_TRUE(seen.damageNumber);
  EXPECT_TRUE(seen.redOutline) << "F3 outlines the punch's box in red";
  EXPECT_TRUE(seen.knockedDown);
  EXPECT_TRUE(seen.lifted);
  EXPECT_TRUE(seen.holdTypeMatches);
  EXPECT_TRUE(seen.thrownFree);
  EXPECT_GT(seen.throwPixels, 500);
  EXPECT_TRUE(seen.objectTaken);
  EXPECT_TRUE(seen.defeated);
  EXPECT_EQ(seen.place, 2);
  EXPECT_GE(seen.countdownAtResult, 238);
  EXPECT_LE(seen.countdownAtResult, 240);
  EXPECT_NE(seen.musicAtResult.find("DuelFinish"), std::string::npos) << seen.musicAtResult;
  EXPECT_TRUE(seen.pngs);
  EXPECT_EQ(seen.modeAfterF1, ScreenModeTitle);
  EXPECT_EQ(seen.charasAfterF1, 0u);
}
