// Aim points: ahead of an opponent, behind it, homing on it, and the nearest fighter a
// stepped trap waits for. A computer fighter's own target comes first; otherwise the
// nearest fighter that passes the request's tests.
#include "play/requests.h"
#include "screen/screen_stage.h"

namespace {
constexpr double kDepthWindow = 48;
constexpr double kFacingSlack = 32;
constexpr double kBehind = 32;

// Aims four frames ahead in x and y, at the present height.
RequestPoint aimAt4(Status& s, const Status& t) {
  s.targetX = AheadX(t, 4);
  s.targetY = AheadY(t, 4);
  s.targetZ = t.z;
  s.targetGroundZ = t.topographyZ;
  return {s.targetX, s.targetY, s.targetZ};
}

// The point behind the target, and the target's facing for the requester.
void standBehind(Status& s, const Status& t) {
  s.targetX += t.facing == 0 ? kBehind : -kBehind;
  s.facing = t.facing;
}

// Only what lies before the requester, four frames on.
bool inFront(const Status& s, const Status& t) {
  const double px = AheadX(t, 4);
  if (s.facing == 0) return px < s.x;
  if (s.facing == 1) return px > s.x;
  return false;
}

void clearAim(Status& s) { s.targetX = s.targetY = s.targetZ = 0; }
}  // namespace

void RequestAimAhead(CScreenStage& screen, std::size_t i) {
  const std::vector<Chara*>& charas = screen.charas;
  Status& s = *charas[i]->status;
  if (const RequestTarget t = RequestControllerTarget(screen, &s); t.status) {
    aimAt4(s, *t.status);
    return;
  }
  auto passes = [&](std::size_t j) {
    if (!RequestEligible(charas, i, j)) return false;
    const Status& t = *charas[j]->status;
    const double gapX = s.x - AheadX(t, 4);
    const bool facingOk = s.facing == 0 ? gapX >= -kFacingSlack : s.facing == 1 && gapX <= kFacingSlack;
    const double gapY = s.y - AheadY(t, 4);
    return facingOk && RequestTeamRule(s.side, t.side) && gapY >= -kDepthWindow && gapY <= kDepthWindow;
  };
  RequestNearest(charas, i, true, passes, [&](std::size_t j) { return aimAt4(s, *charas[j]->status); });
}

void RequestAimBehind(CScreenStage& screen, std::size_t i) {
  const std::vector<Chara*>& charas = screen.charas;
  Status& s = *charas[i]->status;
  if (const RequestTarget t = RequestControllerTarget(screen, &s); t.status) {
    RequestAimAt(s, *t.status, 2);
    standBehind(s, *t.status);
    return;
  }
  auto passes = [&](std::size_t j) {
    return RequestEligible(charas, i, j) && RequestTeamRule(s.side, charas[j]->status->side);
  };
  const int chosen =
      RequestNearest(charas, i, false, passes, [&](std::size_t j) { return RequestAimAt(s, *charas[j]->status, 2); });
  if (chosen >= 0) standBehind(s, *charas[static_cast<std::size_t>(chosen)]->status);
}

// A held body or object aims for its holder: by the holder's controller and side, never
// at the holder itself.
void RequestAimLink(CScreenStage& screen, std::size_t i) {
  const std::vector<Chara*>& charas = screen.charas;
  Status& s = *charas[i]->status;
  clearAim(s);
  const Status* holder = s.holdStatus;
  const short side = holder ? holder->side : s.side;
  const bool front = s.aimLinkFrontRequest;
  const RequestTarget t = RequestControllerTarget(screen, holder ? holder : &s);
  if (t.status && (!front || inFront(s, *t.status))) {
    RequestAimAt(s, *t.status, 4);
    s.objectLink = t.index;
    return;
  }
  auto passes = [&](std::size_t j) {
    const Status& c = *charas[j]->status;
    return RequestEligible(charas, i, j) && &c != holder && (!front || inFront(s, c)) && RequestTeamRule(side, c.side);
  };
  RequestNearest(charas, i, false, passes, [&](std::size_t j) {
    s.objectLink = static_cast<int>(j);
    return RequestAimAt(s, *charas[j]->status, 4);
  });
}

// Any fighter in play, of any side, where it stands now.
void RequestNearestMark(CScreenStage& screen, std::size_t i) {
  const std::vector<Chara*>& charas = screen.charas;
  Status& s = *charas[i]->status;
  clearAim(s);
  auto passes = [&](std::size_t j) { return RequestEligible(charas, i, j); };
  RequestNearest(charas, i, false, passes, [&](std::size_t j) {
    s.objectLink = static_cast<int>(j);
    return RequestAimAt(s, *charas[j]->status, 0);
  });
}
