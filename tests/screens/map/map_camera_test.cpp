// The first camera of an area reached from the map: one player kept in view within the
// stage's edges, two centred, every other screen x rounded with halves away from zero.
#include <gtest/gtest.h>

#include <utility>

#include "chara/human.h"
#include "chara/status.h"
#include "play/stage_start_fixture.h"
#include "play/stage_start_shared.h"
#include "screen/screen_stage.h"

namespace {

struct CameraCase {
  double x1, x2;  // the players' world x; x2 < 0: one player only
  double camera, screen1, screen2;
};

class MapCamera : public PlayerInArea {
 protected:
  void SetUp() override {
    PlayerInArea::SetUp();
    s->stageBackInfo.bmWidth = 1280;
    s->cameraX = -100;
  }
  void Stand(Human* c, double x) {
    c->status->x = x;
    c->status->screenX = 304;
    c->status->moveX = 0;
  }
};

TEST_F(MapCamera, OnePlayerIsFollowedWithinTheEdgesAndTwoAreCentred) {
  harness::FighterSetup two;
  two.player = true;
  Human* second = h->AddFighter(two);
  ASSERT_NE(second, nullptr);
  const CameraCase cases[] = {
      {100, -1, 0, 100, 0},          // the left edge in view
      {1200, -1, -640, 560, 0},      // the right edge in view
      {600, -1, -296, 304, 0},       // the middle: the player stays where it stood
      {400, 600, -196, 204, 404},    // two players: their mean at 304
      {1250, 1270, -640, 610, 630},  // two players at the right end
  };
  for (const CameraCase& c : cases) {
    Stand(player, c.x1);
    Stand(second, c.x2 < 0 ? 300 : c.x2);
    second->status->playerNumber = c.x2 < 0 ? 0 : 2;
    s->cameraX = -100;
    PlaceAreaCamera(*s);
    EXPECT_EQ(s->cameraX, c.camera) << c.x1 << " " << c.x2;
    EXPECT_EQ(player->status->screenX, c.screen1) << c.x1 << " " << c.x2;
    if (c.x2 >= 0) {
      EXPECT_EQ(second->status->screenX, c.screen2) << c.x1 << " " << c.x2;
    }
  }
}

TEST_F(MapCamera, HalvesRoundAwayFromZeroButTheFollowedPlayerKeepsItsOwn) {
  harness::FighterSetup other;
  other.side = 2;
  Human* companion = h->AddFighter(other);
  ASSERT_NE(companion, nullptr);
  Stand(player, 600);
  player->status->screenX = 304.5;
  for (const auto& [x, screen] : {std::pair{293.0, -3.0}, std::pair{294.0, -2.0}, std::pair{297.0, 2.0}}) {
    player->status->screenX = 304.5;
    companion->status->x = x;
    PlaceAreaCamera(*s);
    EXPECT_EQ(companion->status->screenX, screen) << x;
    EXPECT_EQ(player->status->screenX, 304.5);
    EXPECT_EQ(s->cameraX, -296);  // -295.5
  }
}

}  // namespace
