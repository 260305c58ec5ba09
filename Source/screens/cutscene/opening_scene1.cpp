// The opening's first scene: the party walks in from the right on the road of stage 0,
// talking among themselves.
#include <cstddef>
#include <string>

#include "chara/chara.h"
#include "chara/status.h"
#include "play/stage_start_shared.h"
#include "screen/screen_stage.h"
#include "screens/cutscene/cut_scene.h"
#include "screens/cutscene/opening.h"
#include "screens/menu_frame.h"

namespace {

constexpr int kLines = 4;
// Who says lines 0-3: the second, third, first and fourth player slot.
constexpr int kSpeakers[kLines] = {1, 2, 0, 3};
constexpr int kWalkCycle = 32;

Chara* PartyMember(const CScreenStage& s, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < s.partyCharas.size() ? s.partyCharas[static_cast<std::size_t>(i)]
                                                                      : nullptr;
}

// Scene 2 plays on area 0, the townsfolk where the party meets them.
void CloseScene1(CScreenStage& s) {
  s.familyProgress = 0;
  s.step = OpeningStepScene2;
  s.LoadSceneArea(0, 0, false);
  for (int i : s.namingList)
    if (i >= 0 && static_cast<std::size_t>(i) < s.memberGestureTimers.size())
      s.memberGestureTimers[static_cast<std::size_t>(i)] = 0;
  StillBystanders(s);
  if (Chara* b = SceneBystander(s, 0)) {
    b->status->screenX = 208;
    b->status->y = 306;
  }
  if (Chara* b = SceneBystander(s, 2)) {
    b->status->screenX = 270;
    b->status->y = 274;
  }
}

}  // namespace

std::string OpeningCharaName(const CScreenStage& s, int id) {
  return id >= 0 && static_cast<std::size_t>(id) < s.charaNames.size() ? s.charaNames[static_cast<std::size_t>(id)]
                                                                       : std::string();
}

void OpeningStartScene1(CScreenStage& s) {
  // The four walk cycles a quarter apart.
  std::vector<int>& timers = s.memberGestureTimers;
  for (std::size_t i = 0; i < timers.size() && i < 4; ++i) timers[i] = 8 * static_cast<int>(i);
  s.LoadSceneArea(0, 2, true);
  OpeningRestartMusic(s);
  MenuDeleteWindows(s.messageWindows);
  PlaceStageListener(s);
}

void OpeningScene1(CScreenStage& s, int token) {
  int& lines = s.familyProgress;
  if (lines < kLines && s.messageWindows.empty()) {
    const std::string nameA = OpeningCharaName(s, s.mainCharas.empty() ? -1 : s.mainCharas[0]);
    s.PostSceneLine(PartyMember(s, kSpeakers[lines]), lines, nameA, OpeningCharaName(s, token));
    ++lines;
  }
  if (lines >= kLines && s.messageWindows.empty()) {
    CloseScene1(s);
    return;
  }
  if (s.messageWindows.empty()) return;

  s.DrawSceneArea(s.backBufferDC, 0);
  std::vector<int>& timers = s.memberGestureTimers;
  std::vector<int>& figureX = s.slotFigureX;
  for (std::size_t i = 0; i < 4 && i < timers.size() && i < figureX.size(); ++i) {
    // A 32-frame walk: cell 2, cell 0 two pixels lower, cell 1, cell 0 again.
    const int t = timers[i];
    const int cell = t < 8 || (t >= 16 && t < 24) ? 0 : (t < 16 ? 1 : 2);
    const int headY = cell == 0 ? 242 : 240;
    if (t < kWalkCycle)
      s.DrawPartyFigure(s.backBufferDC, SceneFigure(s, static_cast<int>(i)), 536 + figureX[i], headY, 34 * cell, false);
    --figureX[i];
    if (timers[i] == 0) timers[i] = kWalkCycle;
  }
}
