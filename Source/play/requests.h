// The requests characters raise during a tick and the rules their handlers share: whose
// controller names a target, which fighters may be chosen, which sides may be aimed at,
// and the nearest choice. Every handler works on the requester at index `i` of `charas`.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

#include "chara/chara.h"
#include "chara/status.h"

class CScreenStage;

// The fighter a controller names: the one driving the character whose record is `owner`.
// Index -1 when no controller has a target that is still in `charas`.
struct RequestTarget {
  int index = -1;
  Status* status = nullptr;
};
RequestTarget RequestControllerTarget(const CScreenStage& screen, const Status* owner);

// Entry `erased` leaves `charas`: an aim (objectLink) at it is dropped, and the aims at
// later entries move down with their characters.
void RequestForgetIndex(std::vector<Chara*>& charas, std::size_t erased);

// A fighter in play that is not the requester.
bool RequestEligible(const std::vector<Chara*>& charas, std::size_t i, std::size_t j);
// Whether a requester of side `side` may aim at a fighter of side `other`.
bool RequestTeamRule(short side, short other);
// The offset enemies get for a difficulty level 0-6 (out of range is clamped).
int RequestDifficultyOffset(int level);
// Stat `k` (0-9: punch .. toughness, spiritMax, lifeMax) of a record.
short& RequestStat(Status& s, int k);
// A difficulty `level` (g_duelDifficulty in versus, g_difficulty in the arena) on a computer
// fighter: its offset on the eight stats, twice over on spirit, life and their maxima; stats
// and spirit never fall below 0, life below 1. The stat levels stay.
void ApplyVersusDifficulty(Status& s, int level);

// Where a character will be `k` frames on.
inline double AheadX(const Status& t, double k) { return t.x + k * t.moveX; }
inline double AheadY(const Status& t, double k) { return t.y + k * t.moveY; }
inline double AheadZ(const Status& t, double k) { return t.z + k * t.moveZ; }

// Aims the requester `k` frames ahead of `t` (x, y and z) at `t`'s ground; gives the point.
struct RequestPoint {
  double x = 0, y = 0, z = 0;
};
RequestPoint RequestAimAt(Status& s, const Status& t, double k);

// The nearest choice over the characters in list order. The first that `passes` is taken;
// a later one only when it lies strictly nearer the requester than the point `choose` kept
// for the choice so far (x alone with `xOnly`). Gives the chosen index, or -1.
template <class Passes, class Choose>
int RequestNearest(const std::vector<Chara*>& charas, std::size_t i, bool xOnly, Passes passes, Choose choose) {
  const Status& s = *charas[i]->status;
  auto distance = [&](double x, double y, double z) {
    return xOnly ? std::fabs(s.x - x) : std::fabs(s.x - x) + std::fabs(s.y - y) + std::fabs(s.z - z);
  };
  int chosen = -1;
  RequestPoint kept;
  for (std::size_t j = 0; j < charas.size(); ++j) {
    if (!passes(j)) continue;
    const Status& t = *charas[j]->status;
    if (chosen >= 0 && distance(t.x, t.y, t.z) >= distance(kept.x, kept.y, kept.z)) continue;
    chosen = static_cast<int>(j);
    kept = choose(j);
  }
  return chosen;
}

// The handlers of the post-update step, one per request.
void RequestAimAhead(CScreenStage& screen, std::size_t i);     // Status::aimRequest
void RequestAimBehind(CScreenStage& screen, std::size_t i);    // Status::aimBehindRequest
void RequestAimLink(CScreenStage& screen, std::size_t i);      // aimLinkRequest, aimLinkFrontRequest
void RequestNearestMark(CScreenStage& screen, std::size_t i);  // Status::sceneryMark
void RequestGather(CScreenStage& screen, std::size_t i);       // Status::pullActive
void RequestFire(CScreenStage& screen, std::size_t i);         // Status::aimAheadRequest
void RequestBind(CScreenStage& screen, std::size_t i);         // Status::bindActive
void RequestFling(CScreenStage& screen, std::size_t i);        // Status::bindRelease
void RequestTransform(CScreenStage& screen, std::size_t i);    // formUpdate, formRestore
