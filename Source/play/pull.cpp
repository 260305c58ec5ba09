// A binding object holds every free fighter but the one it homes on; when it is struck or
// taken it hurls them all toward where that one will be.
#include "play/requests.h"
#include "screen/screen_stage.h"

namespace {
// The stats a flung fighter carries from the object, as the object carries its thrower's.
constexpr int kFlungStats[] = {2, 3, 4, 5, 6, 8};
constexpr int kFlingCount = 2;
}  // namespace

void RequestBind(CScreenStage& screen, std::size_t i) {
  Status& s = *screen.charas[i]->status;
  for (std::size_t j = 0; j < screen.charas.size(); ++j) {
    Status& t = *screen.charas[j]->status;
    if (static_cast<int>(j) == s.objectLink || !RequestEligible(screen.charas, i, j) || t.holdType != TakeNone)
      continue;
    t.hitType = HitFrozen;
    t.holdStatus = &s;
  }
}

// Every fighter in play goes, bound or not, carried or not, of any side. The caller has
// checked that the object's link names a character.
void RequestFling(CScreenStage& screen, std::size_t i) {
  Status& s = *screen.charas[i]->status;
  const Status& o = *screen.charas[static_cast<std::size_t>(s.objectLink)]->status;
  s.targetX = s.targetY = s.targetZ = 0;
  for (std::size_t j = 0; j < screen.charas.size(); ++j) {
    Status& t = *screen.charas[j]->status;
    if (static_cast<int>(j) == s.objectLink || !RequestEligible(screen.charas, i, j)) continue;
    t.targetX = AheadX(o, 4);
    t.targetY = AheadY(o, 4);
    t.targetZ = AheadZ(o, 4);
    t.hitDirection = t.targetX > t.x ? 0 : 1;
    t.targetGroundZ = t.topographyZ;
    t.hitType = HitPulled;
    t.actionPhase = s.movestate;
    for (int k : kFlungStats) t.throwerStats[k] = s.throwerStats[k];
    t.count = kFlingCount;
    t.attackType = AttackNone;
    t.takeStatus = nullptr;
    t.takeType = TakeNone;
    t.holdType = TakeNone;
    t.attackConnected = t.attackLanded = t.actionFlagA = t.techniqueFlag = t.actionFlagB = false;
  }
}
