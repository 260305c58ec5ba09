// Placing a new enemy fighter into a spawn area.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "chara/chara.h"
#include "chara/status.h"
#include "platform/random.h"
#include "play/follower_areas.h"
#include "screen/screen_stage.h"
#include "stage/stage.h"

namespace {
constexpr int kCellWidth = 16;
constexpr int kScreenWidth = 640;

int first(const Stage& st, int a) { return st.followerAreaCol1[static_cast<std::size_t>(a)]; }
int last(const Stage& st, int a) { return st.followerAreaCol2[static_cast<std::size_t>(a)]; }

// A random area among the qualifying ones.
void placeInChoice(CScreenStage& s, Status& st, const std::vector<int>& choices) {
  s.randomIndex = plat::RandBelow(static_cast<int>(choices.size()));
  s.stage->PlaceInFollowerArea(&st, choices[static_cast<std::size_t>(s.randomIndex)]);
}

// With one player and every area in sight: the area whose centre lies farthest from player
// 1's column (the lower area on a tie; area 0 when nobody is player 1).
int farthestFromPlayer(const CScreenStage& s, int areas) {
  const Status* player = nullptr;
  for (const Chara* c : s.charas)
    if (c->status->playerNumber == 1) player = c->status;
  if (!player) return 0;
  int best = 0;
  int bestDistance = 0;
  for (int a = 0; a < areas; ++a) {
    const int distance = std::abs((first(*s.stage, a) + last(*s.stage, a)) / 2 - player->areaXOA);
    if (distance > bestDistance) {
      best = a;
      bestDistance = distance;
    }
  }
  return best;
}
}  // namespace

bool FollowerAreaOffScreen(const Stage& st, int a, double cameraX) {
  const int left = static_cast<int>(-cameraX / kCellWidth);
  const int right = static_cast<int>((kScreenWidth - cameraX) / kCellWidth);
  return first(st, a) - st.outsideLeft >= right || last(st, a) - st.outsideLeft <= left;
}

int FollowerAreaCount(const Stage& st) {
  const std::size_t n = std::min({st.followerAreaCol1.size(), st.followerAreaCol2.size(), st.followerAreaRow1.size(),
                                  st.followerAreaRow2.size(), st.followerAreaHeight.size()});
  return static_cast<int>(n);
}

// On the first tick of an area the camera is not settled yet: any area inside the map will
// do. Later only areas wholly off screen qualify.
void PlaceNewFighter(CScreenStage& s, Status& st) {
  const Stage& stage = *s.stage;
  const int areas = FollowerAreaCount(stage);
  std::vector<int> choices;
  if (s.warpLock) {
    s.randomIndex = plat::RandBelow(areas);
    s.stage->PlaceInFollowerArea(&st, s.randomIndex);
    for (int a = 0; a < areas; ++a)
      if (first(stage, a) < stage.mapWidth - stage.outsideLeft && last(stage, a) > stage.outsideLeft)
        choices.push_back(a);
    if (!choices.empty()) placeInChoice(s, st, choices);
    return;
  }
  for (int a = 0; a < areas; ++a)
    if (FollowerAreaOffScreen(stage, a, s.cameraX)) choices.push_back(a);
  if (!choices.empty()) {
    placeInChoice(s, st, choices);
  } else if (s.playerNum == 1) {
    s.stage->PlaceInFollowerArea(&st, farthestFromPlayer(s, areas));
  } else {
    s.randomIndex = plat::RandBelow(areas);
    s.stage->PlaceInFollowerArea(&st, s.randomIndex);
  }
}
