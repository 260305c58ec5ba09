// The rules the handlers of the post-update requests share.
#include <algorithm>

#include "com/com_action.h"
#include "play/requests.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"

namespace {
// Indexed by level, so level 3 changes nothing, lower levels weaken and higher ones strengthen.
constexpr int kDifficultyOffsets[] = {-255, -16, -8, 0, 8, 16, 64};
constexpr int kDifficultyLevels = sizeof(kDifficultyOffsets) / sizeof(kDifficultyOffsets[0]);
}  // namespace

// A target no longer in the list is passed over: it may already be gone.
RequestTarget RequestControllerTarget(const CScreenStage& screen, const Status* owner) {
  RequestTarget found;
  if (!owner) return found;
  for (const COMAction* com : screen.comActions) {
    if (!com || !com->chara || com->chara->status != owner || !com->target) continue;
    const auto at = std::find(screen.charas.begin(), screen.charas.end(), com->target);
    // The search compares pointers only; the target's status is read after it is found in the
    // list, so a stale target is never dereferenced.
    if (at == screen.charas.end()) continue;
    found.index = static_cast<int>(at - screen.charas.begin());
    found.status = com->target->status;
  }
  return found;
}

// With entry 2 leaving, a link of 2 becomes -1, 5 becomes 4, and 1 or -1 stays. RemovalErase calls
// this before it erases the entry, while the old indices still hold.
void RequestForgetIndex(std::vector<Chara*>& charas, std::size_t erased) {
  const int gone = static_cast<int>(erased);
  for (Chara* x : charas) {
    int& link = x->status->objectLink;
    if (link == gone)
      link = -1;
    else if (link > gone)
      --link;
  }
}

bool RequestEligible(const std::vector<Chara*>& charas, std::size_t i, std::size_t j) {
  if (i == j) return false;
  const Status& t = *charas[j]->status;
  return t.charaType == CharaTypeHuman && !t.defeated && !t.fellOut && !t.suspended;
}

// Outside duels a positive side may aim at zero or negative sides, a negative side at zero or
// positive ones, unless a flag lifts the limit; side 0 may aim at nobody.
bool RequestTeamRule(short side, short other) {
  if (g_duelActive) return other != side || g_duelPartyHit;
  if (side > 0) return g_versusMode || other <= 0;
  if (side < 0) return g_enemyHits || other >= 0;
  return false;
}

int RequestDifficultyOffset(int level) { return kDifficultyOffsets[std::clamp(level, 0, kDifficultyLevels - 1)]; }

void ApplyVersusDifficulty(Status& st, int level) {
  const int offset = RequestDifficultyOffset(level);
  // Indices 8 and 9 are left out because they are the two maxima, which the next loop shifts by
  // the doubled offset. At level 0 a life of 400 becomes -110, then 1. Each call adds the offset
  // again.
  for (int k = 0; k < 8; ++k) RequestStat(st, k) = static_cast<short>(RequestStat(st, k) + offset);
  for (short* g : {&st.spirit, &st.spiritMax, &st.life, &st.lifeMax}) *g = static_cast<short>(*g + 2 * offset);
  for (int k = 0; k < 8; ++k) RequestStat(st, k) = std::max<short>(RequestStat(st, k), 0);
  st.spirit = std::max<short>(st.spirit, 0);
  st.spiritMax = std::max<short>(st.spiritMax, 0);
  st.life = std::max<short>(st.life, 1);
  st.lifeMax = std::max<short>(st.lifeMax, 1);
}

RequestPoint RequestAimAt(Status& s, const Status& t, double k) {
  s.targetX = AheadX(t, k);
  s.targetY = AheadY(t, k);
  s.targetZ = AheadZ(t, k);
  // The ground height is the target's present one, not a prediction for the point ahead.
  s.targetGroundZ = t.topographyZ;
  return {s.targetX, s.targetY, s.targetZ};
}

short& RequestStat(Status& s, int k) {
  // The order is the index contract: ApplyVersusDifficulty counts on 0 to 7 being the eight plain
  // stats.
  short* stats[StatCount] = {&s.punch,  &s.kick,    &s.weapon,    &s.weaponThrow, &s.speed,
                             &s.spring, &s.defense, &s.toughness, &s.spiritMax,   &s.lifeMax};
  return *stats[std::clamp(k, 0, StatCount - 1)];
}
