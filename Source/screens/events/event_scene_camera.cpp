// The camera of the event scene. Nobody moves on their own, so one player only scrolls the
// view when a push takes him over a line of the screen; the stage edges always hold.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "chara/chara.h"
#include "chara/status.h"
#include "play/camera.h"
#include "screen/screen_stage.h"
#include "screens/events/event_scene.h"
#include "stage/stage.h"

namespace {

constexpr double kLeftLine = 176.0;
constexpr double kRightLine = 430.0;
constexpr double kDrift = 2.0;

double roundUp(double v) { return std::floor(v + 0.5); }

// Every character but `except` at `base` plus its x, rounded; then the scroll itself.
void placeAll(CScreenStage& s, double base, const Chara* except) {
  for (Chara* c : s.charas)
    if (c != except) c->status->screenX = roundUp(base + c->status->x);
  s.cameraX = roundUp(s.cameraX);
}

// The one tracked player p: its move is taken by the scroll only when it would cross a line
// the scroll can still follow; then the edges of the stage keep the view inside.
void followOne(CScreenStage& s, std::size_t p, double lowest) {
  Status& st = *s.charas[p]->status;
  const double sx = st.screenX, x = st.x, c = s.cameraX;
  double v = s.trackedX[p];
  if ((sx + v < kLeftLine && c <= 0 && v < 0) || (sx + v > kRightLine && c >= lowest && v > 0)) {
    double shift = 0;
    if (sx + v < kLeftLine && sx > kLeftLine && c <= 0)
      shift = sx - kLeftLine;
    else if (sx + v > kRightLine && sx < kRightLine && c > lowest)
      shift = sx - kRightLine;
    v = -shift;
    if (sx + v < kLeftLine)
      v += 1;
    else if (sx + v > kRightLine)
      v -= 1;
  }
  if (sx + v - x > 0)
    v = -(sx - x);
  else if (sx + v - x < lowest)
    v = lowest - (sx - x);
  st.screenX = sx + v;
  s.cameraX = st.screenX - x;
  placeAll(s, s.cameraX, s.charas[p]);
}

}  // namespace

int SceneVisitorArea(const Stage& stage, double cameraX) {
  const double left = std::trunc(-cameraX * 0.0625), right = std::trunc((640 - cameraX) * 0.0625);
  const std::size_t n = std::min(stage.followerAreaCol1.size(), stage.followerAreaCol2.size());
  for (std::size_t j = 0; j < n; ++j)
    if (left <= stage.followerAreaCol1[j] - stage.outsideLeft && right >= stage.followerAreaCol2[j] - stage.outsideLeft)
      return static_cast<int>(j);
  return 0;
}

void SceneCameraStep(CScreenStage& s) {
  TrackStandingPlayers(s);
  // A picture narrower than the screen scrolls like one exactly as wide.
  const double lowest = 640.0 - s.StageViewWidth();
  const std::size_t n = s.trackedCharas.size();
  if (n == 1) {
    followOne(s, static_cast<std::size_t>(s.trackedCharas.front()), lowest);
  } else if (n >= 2) {
    s.cameraX = CentredScroll(TrackedMeanX(s), s.StageViewWidth());
    placeAll(s, s.cameraX, nullptr);
  } else if (s.playerNum > 0) {
    s.cameraX = std::min(s.cameraX + kDrift, 0.0);
    placeAll(s, s.cameraX, nullptr);
  }
}
