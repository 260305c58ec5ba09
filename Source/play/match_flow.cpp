// The end of a fight: a duel goes to its result with the finishing music; a lost story
// fight lets the winning family speak, plays the lose music and sends the players home.
#include <string>

#include "chara/chara.h"
#include "chara/status.h"
#include "engine/sound.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "story/family.h"

namespace {

// The clock as it stands goes onto the match's total time.
void AddToTotalTime(CScreenStage& s) {
  int frames = s.totalClockFrames + s.matchClockFrames;
  int seconds = s.totalClockSeconds;
  if (frames >= 60) {
    ++seconds;
    frames -= 60;
  }
  seconds += s.matchClockSeconds;
  if (seconds >= 60) {
    ++s.totalClockMinutes;
    seconds -= 60;
  }
  s.totalClockFrames = static_cast<unsigned char>(frames);
  s.totalClockSeconds = static_cast<unsigned char>(seconds);
  s.totalClockMinutes = static_cast<std::int16_t>(s.totalClockMinutes + s.matchClockMinutes);
}

void EndDuel(CScreenStage& s) {
  s.screenMode = ScreenModeDuelResult;
  s.duelCountdown = s.duelDraw ? DuelEndCountdownDraw : DuelEndCountdownFinish;
  s.ChangePlayMusic(s.duelDraw ? "DuelDraw" : "DuelFinish", false);
  if (g_duelKind == DuelKindContinuous) {
    for (const Chara* c : s.charas) {
      const Status& st = *c->status;
      if (st.charaType != CharaTypeHuman || st.side < 1) continue;
      // A side without a score entry has nothing to book.
      const auto entry = static_cast<std::size_t>(st.side - 1);
      if (entry < s.duelScores.size())
        s.duelScores[entry] = static_cast<std::int16_t>(s.duelScores[entry] + st.duelScore);
    }
  }
  AddToTotalTime(s);
}

void StartLosing(CScreenStage& s) {
  s.loseState = 1;
  s.loseCountdown = LoseCountdown;
  s.ChangePlayMusic("Lose", false);
}

// Once the lose music is over or its countdown is out, every player heads for stage 0, area 0.
void SendPlayersHome(CScreenStage& s) {
  if (s.MatchMusicPlaying() && s.loseCountdown != 0) return;
  for (Chara* c : s.charas) {
    Status& st = *c->status;
    if (st.playerNumber < 1) continue;
    st.exitRequest = true;
    st.exitStage = st.exitArea = st.exitPoint = 0;
  }
}

// The family that won says its victory lines, one for each free message box.
void SayVictoryLines(CScreenStage& s) {
  s.screenMode = ScreenModePlay;
  for (std::size_t i = 0; i < s.families.size(); ++i) {
    Family* f = s.families[i];
    if (f->stage != s.stageNo || f->area != s.areaNo) continue;
    const std::vector<std::int32_t>& lines = f->typeColumn7;
    if (s.familyProgress < 0 || static_cast<std::size_t>(s.familyProgress) >= lines.size()) {
      if (!s.messageWindows.empty()) continue;
      s.loseTalkDone = 1;
      s.familyProgress = 0;
      StartLosing(s);
    } else if (s.messageWindows.empty()) {
      const int code = lines[static_cast<std::size_t>(s.familyProgress)];
      s.SayFamilyLine(f, code % 10, code);
      ++s.familyProgress;
    }
  }
}

}  // namespace

bool CScreenStage::MatchMusicPlaying() const { return music && music->IsPlaying(); }

void CScreenStage::DecideFightEnd() {
  if (g_duelActive) {
    EndDuel(*this);
  } else if (!loseState && !familyBattle) {
    StartLosing(*this);
  } else if (loseState || !familyBattle || loseTalkDone || families.empty()) {
    SendPlayersHome(*this);
  } else {
    SayVictoryLines(*this);
  }
}
