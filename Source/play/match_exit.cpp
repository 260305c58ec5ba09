// Leaving the area: every standing player in an exit zone at once, or the players all
// down and sent home once the lose music is over.
#include "chara/chara.h"
#include "chara/status.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"

namespace {

// Every standing player must stand in an exit zone.
bool AllStandingAtExits(const CScreenStage& s) {
  for (const Chara* c : s.charas) {
    const Status& st = *c->status;
    if (st.playerNumber >= 1 && !st.defeated && !st.exitRequest) return false;
  }
  return true;
}

// The fallen players that are sent home join the requesters.
bool FallenSentHome(CScreenStage& s) {
  if (s.MatchMusicPlaying() && s.loseCountdown != 0) return false;
  bool ready = false;
  for (const Chara* c : s.charas) {
    const Status& st = *c->status;
    if (st.playerNumber < 1 || !st.defeated || !st.exitRequest) continue;
    ready = true;
    s.exitRequesters.push_back(st.playerNumber);
  }
  return ready;
}

}  // namespace

void CScreenStage::CheckAreaExit() {
  exitCheckFlag = 0;
  exitRequesters.clear();
  if (g_duelActive) return;
  for (const Chara* c : charas)
    if (c->status->playerNumber > 0 && !c->status->defeated) exitRequesters.push_back(c->status->playerNumber);
  const bool ready = playerNum > 0 && !exitRequesters.empty() ? AllStandingAtExits(*this) : FallenSentHome(*this);
  exitCheckFlag = ready ? 1 : 0;
  if (!ready) return;
  screenMode = ScreenModeStageStart;
  // Those who went out of sight through an exit are drawn again after the change.
  for (Chara* c : charas) c->status->inExitZone = false;
}
