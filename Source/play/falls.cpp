// Falls out of the stage, the finishing places of a duel, and the clearing move that
// sweeps every attack off the field.
#include "chara/chara.h"
#include "chara/status.h"
#include "chara/weapon_states.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "sphere/guard_sphere.h"
#include "sphere/hit_sphere.h"
#include "stage/stage.h"

namespace {

constexpr short kAttackClearField = 26;

// Fighters knocked out this tick take the next places, earlier in the list first, with
// the clock of their fall.
void PlaceKnockedOut(CScreenStage& s) {
  for (std::size_t i = 0; i < s.charas.size(); ++i) {
    Status& st = *s.charas[i]->status;
    if (st.charaType != CharaTypeHuman || !st.defeated || st.place != 0) continue;
    st.place = s.duelNextPlace--;
    st.knockoutFrames = s.matchClockFrames;
    st.duelPoints = s.matchClockSeconds;
    st.duelTime = s.matchClockMinutes;
  }
}

// Free objects drop, a taken form ends, and every box of the character goes.
void ClearOne(Chara& c) {
  Status& st = *c.status;
  if (st.charaType >= 2 && st.holdType == TakeNone) {
    st.hitType = WeaponLying;
    st.stumpFlag = false;
    st.objectFrame = 0;
    st.holdStatus = nullptr;
    st.takeStatus = nullptr;
  }
  if (st.mimicking) {
    st.mimicking = false;
    st.formUpdate = true;
  }
  st.followUpReady = false;
  while (!c.guardSpheres.empty()) {
    delete c.guardSpheres.back();
    c.guardSpheres.pop_back();
  }
  while (!c.hitSpheres.empty()) {
    delete c.hitSpheres.back();
    c.hitSpheres.pop_back();
  }
}

}  // namespace

void CScreenStage::CheckFallZones() {
  if (stage)
    for (std::size_t i = 0; i < charas.size(); ++i) stage->CheckDeleteArea(charas[i]->status);
  if (g_duelActive) PlaceKnockedOut(*this);
  for (std::size_t a = 0; a < charas.size(); ++a) {
    if (charas[a]->status->attackType != kAttackClearField) continue;
    for (std::size_t x = 0; x < charas.size(); ++x) ClearOne(*charas[x]);
  }
}
