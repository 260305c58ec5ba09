// The last step of a tick: the money swap of the luxury medicine, the end of the first tick
// of an area, and the countdowns of play, each stopping at 0.
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "story/party.h"

namespace {

void countDown(int& timer) {
  if (timer > 0) --timer;
}

}  // namespace

void CScreenStage::TickPlayTimers() {
  // The medicine's swap comes first; its timer counts down with it.
  TickLuxury(parties, g_medicineTimer);
  warpLock = 0;
  countDown(whiteOutCount);
  countDown(flickerCount);
  countDown(processTimer);
  countDown(g_techniqueLearnTimer);
}
