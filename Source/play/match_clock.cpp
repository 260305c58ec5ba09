// The match clock of versus play and the test whether the fight is over.
#include "chara/chara.h"
#include "chara/status.h"
#include "engine/audio.h"
#include "engine/effect_sound.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"

namespace {

// A clock byte taken below 0 wraps; it then reads 250 or more.
constexpr unsigned char kWrapped = 250;

void Beep(int slot) {
  if (g_effectSounds[slot]) g_effectSounds[slot]->Play(false);
}

// The watched arena match counts down, beeps its last three seconds and is drawn at 0:00.
void CountDown(CScreenStage& s) {
  if (--s.matchClockFrames >= kWrapped) {
    s.matchClockFrames = 59;
    if (--s.matchClockSeconds >= kWrapped) {
      s.matchClockSeconds = 59;
      --s.matchClockMinutes;
    }
  }
  if (s.matchClockMinutes != 0 || s.matchClockFrames != 59) return;
  if (s.matchClockSeconds >= 1 && s.matchClockSeconds <= 3) Beep(SoundCount);
  if (s.matchClockSeconds == 0) {
    Beep(SoundTimeout);
    s.duelDraw = 1;
  }
}

// A continuous match counts its time up.
void CountUp(CScreenStage& s) {
  if (++s.matchClockFrames < 60) return;
  s.matchClockFrames = 0;
  if (++s.matchClockSeconds < 60) return;
  s.matchClockSeconds = 0;
  ++s.matchClockMinutes;
}

bool StandingHuman(const Status& st) { return st.charaType == CharaTypeHuman && !st.defeated; }

// Over when every standing fighter is of one side, or nobody stands.
bool BattleOver(CScreenStage& s) {
  s.standingSides.clear();
  for (std::size_t i = 0; i < s.charas.size(); ++i)
    if (StandingHuman(*s.charas[i]->status)) s.standingSides.push_back(s.charas[i]->status->side);
  for (int side : s.standingSides)
    if (side != s.standingSides.front()) return false;
  return true;
}

// Goes on while a player's fighter stands and an enemy, down or not, is on the field.
bool ContinuousOver(const CScreenStage& s) {
  bool playerUp = false;
  bool enemy = false;
  for (const Chara* c : s.charas) {
    const Status& st = *c->status;
    if (st.charaType != CharaTypeHuman) continue;
    playerUp = playerUp || (st.side >= 1 && !st.defeated);
    enemy = enemy || st.side < 0;
  }
  return !(playerUp && enemy);
}

// A story fight is over when no player's fighter stands.
bool StoryOver(const CScreenStage& s) {
  if (s.playerNum < 1) return true;
  for (const Chara* c : s.charas)
    if (c->status->playerNumber >= 1 && !c->status->defeated) return false;
  return true;
}

}  // namespace

void CScreenStage::UpdateMatchState() {
  if (g_arenaMatch)
    CountDown(*this);
  else if (g_duelKind == DuelKindContinuous)
    CountUp(*this);

  if (!g_duelActive)
    fightOver = StoryOver(*this);
  else if (g_duelKind == DuelKindBattle)
    fightOver = BattleOver(*this);
  else
    fightOver = ContinuousOver(*this);
}
