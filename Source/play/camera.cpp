// The camera: the horizontal scroll follows one player inside a dead zone or centres a
// group, every character gets its whole-pixel screen x, and the listener hears the scroll.
#include <algorithm>
#include <cmath>

#include "chara/back.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "engine/audio.h"
#include "platform/dsound.h"
#include "play/camera.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"

namespace {

constexpr double kEaseSnap = 2.0;
constexpr double kListenerVelocityFactor = 0.025;

// Halves go up.
double RoundPixel(double s) {
  const double t = std::trunc(s);
  if (s >= 0) return s - t >= 0.5 ? t + 1 : t;
  return s - t < -0.5 ? t - 1 : t;
}

// The lowest scroll: the right end of the stage picture on the screen's right edge. A
// picture narrower than the screen does not scroll.
double LowestScroll(const CScreenStage& s) { return 640.0 - s.StageViewWidth(); }

void SnapAll(CScreenStage& s, const Chara* except, double offset) {
  for (Chara* c : s.charas)
    if (c != except) c->status->screenX = CScreenStage::SnapToPixel(offset + c->status->x, s.cameraX);
}

// One player: held inside the dead zone while the scroll takes its move, brought back a
// pixel a tick when it stands beyond an edge, the scroll kept within the stage.
void FollowOne(CScreenStage& s, int index) {
  Status& p = *s.charas[static_cast<std::size_t>(index)]->status;
  const double lo = LowestScroll(s);
  const double sx = p.screenX;
  const double v = s.trackedX[static_cast<std::size_t>(index)];
  const double xp = p.x;
  p.screenX = CameraFollowX(sx, v, xp, s.cameraX, lo);
  s.cameraX = p.screenX - xp;
  SnapAll(s, s.charas[static_cast<std::size_t>(index)], p.screenX - xp);
  s.cameraX = RoundPixel(s.cameraX);
}

// Several: their mean x at the centre of the screen; a duel glides there.
void CentreGroup(CScreenStage& s) {
  const double t = CentredScroll(TrackedMeanX(s), s.StageViewWidth());
  const double d = s.cameraX - t;
  if (!g_duelActive || std::abs(d) <= kEaseSnap)
    s.cameraX = t;
  else if (d > kEaseSnap)
    s.cameraX -= d / 16 + 1;
  else
    s.cameraX += 1 - d / 16;
  SnapAll(s, nullptr, s.cameraX);
  s.cameraX = RoundPixel(s.cameraX);
}

// Nobody to follow: the scroll drifts back toward the left end.
void Drift(CScreenStage& s) {
  if (s.playerNum < 1) return;
  s.cameraX = std::min(s.cameraX + CameraScrollStep, 0.0);
  SnapAll(s, nullptr, s.cameraX);
  s.cameraX = RoundPixel(s.cameraX);
}

void Track(CScreenStage& s, bool players) {
  for (std::size_t i = 0; i < s.charas.size(); ++i) {
    const Status& st = *s.charas[i]->status;
    if (st.charaType != CharaTypeHuman || st.defeated) continue;
    if (players ? st.playerNumber >= 1 : st.side >= 0) s.trackedCharas.push_back(static_cast<int>(i));
  }
}

}  // namespace

void TrackStandingPlayers(CScreenStage& s) {
  s.trackedX.clear();
  s.trackedCharas.clear();
  for (std::size_t i = 0; i < s.charas.size(); ++i) {
    const Status& st = *s.charas[i]->status;
    if (st.playerNumber > 0 && !st.defeated) s.trackedCharas.push_back(static_cast<int>(i));
    s.trackedX.push_back(st.moveX);
  }
}

double TrackedMeanX(const CScreenStage& s) {
  double sum = 0;
  for (int i : s.trackedCharas) sum += s.charas[static_cast<std::size_t>(i)]->status->x;
  return sum / static_cast<double>(s.trackedCharas.size());
}

double CentredScroll(double meanX, double viewWidth) {
  return std::clamp(CameraCentreX - meanX, 640.0 - std::max(640.0, viewWidth), 0.0);
}

double CScreenStage::SnapToPixel(double s) { return SnapToPixel(s, 0.0); }

double CScreenStage::SnapToPixel(double s, double camera) {
  if (std::abs(s - std::trunc(s)) >= 0.999999) s += s >= 0 ? 0.000001 : -0.000001;
  double g = (camera - s) - std::trunc(camera - s);
  if (g >= 0.499999)
    g = 1 - g;
  else if (g <= -0.499999)
    g = g + 1;
  return RoundPixel(s + g);
}

void CScreenStage::UpdateCamera() {
  trackedX.clear();
  trackedCharas.clear();
  const double prev = scenery ? scenery->status->screenX : cameraX;
  Track(*this, true);
  // A watched match follows the computer fighters.
  if (g_duelActive && trackedCharas.empty()) Track(*this, false);
  for (const Chara* c : charas) trackedX.push_back(c->status->moveX);

  if (trackedCharas.size() == 1)
    FollowOne(*this, trackedCharas.front());
  else if (trackedCharas.size() >= 2)
    CentreGroup(*this);
  else
    Drift(*this);

  if (scenery) scenery->status->screenX = cameraX;
  if (g_pListener)
    g_pListener->SetVelocity(static_cast<float>((cameraX - prev) * kListenerVelocityFactor), 0, 0, DS3D_IMMEDIATE);
}

double CameraFollowX(double sx, double v, double xp, double cameraX, double lowest) {
  double u = v;
  if ((sx + v < CameraDeadZoneLeft && cameraX <= 0 && v <= 0) ||
      (sx + v > CameraDeadZoneRight && cameraX >= lowest && v >= 0)) {
    double d = 0;
    if (sx + v < CameraDeadZoneLeft && sx > CameraDeadZoneLeft && cameraX <= 0)
      d = sx - CameraDeadZoneLeft;
    else if (sx + v > CameraDeadZoneRight && sx < CameraDeadZoneRight && cameraX > lowest)
      d = sx - CameraDeadZoneRight;
    u = -d;
  }
  if (sx + u < CameraDeadZoneLeft && cameraX <= 0)
    u += 1.0;
  else if (sx + u > CameraDeadZoneRight && cameraX >= lowest)
    u -= 1.0;
  const double e = sx + u - xp;
  if (e > 0)
    u = xp - sx;
  else if (e < lowest)
    u = lowest - (sx - xp);
  return sx + u;
}
