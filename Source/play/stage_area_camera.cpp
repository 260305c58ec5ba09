// The first camera of a new area: the story rule of play (one player followed inside
// the middle of the screen, several centred) with every position rounded plainly.
#include <algorithm>
#include <cmath>
#include <vector>

#include "chara/chara.h"
#include "chara/status.h"
#include "play/camera.h"
#include "play/stage_start_shared.h"
#include "screen/screen_stage.h"

namespace {

// The screen x of every character but `except` from the camera, rounded.
void PlaceOthers(CScreenStage& s, double base, double baseX, const Chara* except) {
  for (Chara* c : s.charas)
    if (c != except) c->status->screenX = std::round(base + c->status->x - baseX);
}

void FollowOne(CScreenStage& s, Chara& p, double lowest) {
  Status& st = *p.status;
  const double sx = st.screenX;
  const double v = st.moveX;
  const double xp = st.x;
  st.screenX = CameraFollowX(sx, v, xp, s.cameraX, lowest);
  s.cameraX = std::round(st.screenX - xp);
  PlaceOthers(s, st.screenX, xp, &p);
}

}  // namespace

void PlaceAreaCamera(CScreenStage& s) {
  TrackStandingPlayers(s);
  // A picture narrower than the screen scrolls like one exactly as wide.
  const double lowest = 640.0 - s.StageViewWidth();
  const std::size_t n = s.trackedCharas.size();
  if (n == 1) {
    FollowOne(s, *s.charas[static_cast<std::size_t>(s.trackedCharas[0])], lowest);
  } else if (n >= 2) {
    s.cameraX = CentredScroll(TrackedMeanX(s), s.StageViewWidth());
    PlaceOthers(s, s.cameraX, 0, nullptr);
    s.cameraX = std::round(s.cameraX);
  } else if (s.playerNum >= 1) {
    s.cameraX = std::min(s.cameraX + 2.0, 0.0);
    PlaceOthers(s, s.cameraX, 0, nullptr);
    s.cameraX = std::round(s.cameraX);
  }
}
