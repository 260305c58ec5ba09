// The arena match built from the card: its stage and pictures, the fighters at their stand
// points, the camera, weapons and scenery, the clock by the story's difficulty, the music
// and the hand-over to play.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>

#include "chara/chara.h"
#include "chara/status.h"
#include "engine/settings.h"
#include "engine/sound.h"
#include "platform/d3d9.h"
#include "platform/files.h"
#include "platform/random.h"
#include "play/stage_start_shared.h"
#include "play/story_human.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screen/tables_codes.h"
#include "screens/betting/arena_match.h"
#include "screens/betting/betting_steps.h"
#include "screens/betting/match_card.h"
#include "screens/versus/duel_start.h"
#include "stage/stage.h"

namespace {

constexpr int kMatchMinutes[7] = {2, 2, 3, 3, 4, 5, 6};

// A stage that cannot be read holds no match: every stake comes back as after a draw.
void settleUnfought(CScreenStage& s) {
  plat::LogOnce("The arena's stage cannot be read: the match is settled as a draw");
  g_arenaMatch = 1;
  g_duelActive = 1;
  s.duelDraw = 1;
  s.operatingPlayer = 0;
  while (static_cast<std::size_t>(s.operatingPlayer) < s.gamblers.size() &&
         !s.gamblers[static_cast<std::size_t>(s.operatingPlayer)])
    ++s.operatingPlayer;
  s.step = BetStateSettle;
  s.justOpened = 1;
}

// The stage's music; when it cannot be read, the boss music of a story entrant drawn at
// random, and silence with underlings only.
void chooseMusic(CScreenStage& s, int stageNo) {
  if (s.music) s.music->Pause();
  ReplaceStageMusic(s, s.music, s.duelStageIsDuel ? "Duel" : "Stage", stageNo);
  const auto& story = s.betEntrantIsStoryChara;
  if (s.music->buffer || std::find(story.begin(), story.end(), true) == story.end()) return;
  const int n = static_cast<int>(std::min(story.size(), s.betEntrants.size()));
  do {
    s.randomIndex = plat::RandBelow(static_cast<int>(story.size()));
  } while (s.randomIndex >= n || !story[static_cast<std::size_t>(s.randomIndex)]);
  const int r = SubstituteMainChara(s.betEntrants[static_cast<std::size_t>(s.randomIndex)], s.mainCharas);
  if (r < 0 || static_cast<std::size_t>(r) >= s.charaData.size() ||
      s.charaData[static_cast<std::size_t>(r)].size() <= StoryCharaBossMusic)
    return;
  ReplaceStageMusic(s, s.music, "Boss", s.charaData[static_cast<std::size_t>(r)][StoryCharaBossMusic]);
}

}  // namespace

void CScreenStage::BuildArenaMatch() {
  // 2-3. The card's stage is loaded afresh for the match.
  const int areas = std::accumulate(areaCounts.begin(), areaCounts.end(), 0);
  int matchStage = betStageIndex - areas, matchArea = 0;
  duelStageIsDuel = betStageIndex >= areas ? 1 : 0;
  if (!duelStageIsDuel) ArenaStoryArea(areaCounts, betStageIndex, matchStage, matchArea);
  if (stage != savedStage) delete stage;
  stage = new Stage(matchStage, matchArea, duelStageIsDuel != 0, false);
  if (stage->loadError != 0) {
    delete stage;
    stage = nullptr;
    settleUnfought(*this);
    return;
  }
  // The surface's DC goes back now; with none held nothing happens.
  if (g_drawMode == 0 && offscreenSurface && surfaceDC) {
    lastResult = offscreenSurface->ReleaseDC(surfaceDC);
    surfaceDC = nullptr;
  }

  // 4-8. The fighters, the pictures, everyone at the stand point of his entrant number and
  // the camera centred on them.
  const int fighters = ArenaBuildFighters(*this);
  LoadStagePictures();
  DuelStandFighters(*this);

  // 9-13. Loose weapons within the weapon limit, scenery and the background layer.
  g_arenaMatch = 1;
  PlaceStageWeapons();
  BuildStageScenery();
  for (Chara* c : charas)
    if (c->status->charaType == CharaTypeHuman) c->status->screenX = 304.0;

  // 14. Play takes over with the clock of the story's difficulty and the countdown.
  screenMode = ScreenModePlay;
  duelDraw = 0;
  g_duelActive = 1;
  g_duelKind = DuelKindBattle;
  matchClockFrames = 1;
  matchClockSeconds = 0;
  matchClockMinutes = static_cast<std::int16_t>(kMatchMinutes[std::clamp(g_difficulty, 0, 6)]);
  blinkCount = 0;
  warpLock = 1;
  duelNextPlace = static_cast<unsigned char>(fighters);
  duelCountdown = MatchStartCountdown;

  // 15-17. The announcement goes, the music is made ready and the listener placed.
  ClearMessageWindows();
  chooseMusic(*this, matchStage);
  PlaceStageListener(*this);
}
