// The opening's second and third scenes: the townsfolk ask the party for help in the street,
// then the party visits the token keeper indoors.
#include <cstddef>
#include <string>

#include "chara/chara.h"
#include "chara/status.h"
#include "screen/screen_stage.h"
#include "screens/cutscene/cut_scene.h"
#include "screens/cutscene/opening.h"

namespace {

constexpr int kLeader = -1;  // the party leader, figure 0
constexpr int kToken = -2;   // the token keeper of the side-character sheet

enum CueEffect { CueNone, CueGesture, CueLeaderTalks, CueTokenTalks };

struct Cue {
  int speaker;  // a bystander, kLeader or kToken
  CueEffect effect;
};

constexpr Cue kScene2[] = {{0, CueGesture}, {kLeader, CueLeaderTalks}, {0, CueGesture},
                           {2, CueGesture}, {kLeader, CueNone},        {2, CueGesture}};
constexpr Cue kScene3[] = {{kLeader, CueLeaderTalks}, {kToken, CueTokenTalks}, {kToken, CueTokenTalks},
                           {kToken, CueTokenTalks},   {kToken, CueTokenTalks}, {kLeader, CueLeaderTalks},
                           {kToken, CueTokenTalks}};
constexpr int kScene2First = 4;
constexpr int kScene3First = 10;

// The body cell of a figure: talking, standing, or -1 for not shown.
int FigureBodyCell(const CScreenStage& s, std::size_t k) {
  const int state = k < s.memberGestures.size() ? s.memberGestures[k] : -1;
  const int timer = k < s.memberGestureTimers.size() ? s.memberGestureTimers[k] : 0;
  if (state == 1 && timer < 8) return 222;
  return state == 0 || state == 1 ? 0 : -1;
}

// A talking figure stands 7 frames and talks 7.
void DrawTalkingFigure(CScreenStage& s, std::size_t k, int x, int headY, bool mirrored) {
  if (k < s.memberGestureTimers.size() && s.memberGestureTimers[k] == 0) s.memberGestureTimers[k] = 14;
  const int cell = FigureBodyCell(s, k);
  if (cell >= 0) s.DrawPartyFigure(s.backBufferDC, SceneFigure(s, static_cast<int>(k)), x, headY, cell, mirrored);
}

void PostCue(CScreenStage& s, const Cue& cue, int line, int token, bool indoors) {
  // 1. Everyone still, then 2. the cue's own gesture.
  for (int& t : s.memberGestureTimers) t = 0;
  for (int& f : s.memberGestures) f = 0;
  StillBystanders(s);
  if (indoors) s.animStep = 0;
  switch (cue.effect) {
    case CueGesture:
      if (Chara* b = SceneBystander(s, cue.speaker)) b->status->movestate = 9;
      break;
    case CueLeaderTalks:
      if (!s.memberGestures.empty()) s.memberGestures[0] = 1;
      if (indoors) s.animTimer = 0;
      break;
    case CueTokenTalks: s.animStep = 1; break;
    case CueNone: break;
  }
  // 3. The line, with the first player's character and the token keeper as the names.
  const std::string nameA = OpeningCharaName(s, s.mainCharas.empty() ? -1 : s.mainCharas[0]);
  const std::string nameB = OpeningCharaName(s, token);
  if (cue.speaker == kToken)
    PostSceneLineAs(s, nameB, line, nameA, &nameB, 5);
  else
    s.PostSceneLine(
        cue.speaker == kLeader ? (s.partyCharas.empty() ? nullptr : s.partyCharas[0]) : SceneBystander(s, cue.speaker),
        line, nameA, nameB);
  ++s.familyProgress;
}

void DrawStreet(CScreenStage& s) {
  // The stage picture's centre 128 pixels right of the screen's.
  s.DrawSceneArea(s.backBufferDC, 320 - s.stageBackInfo.bmWidth / 2 + 128);
  for (std::size_t k = 0; k < s.sceneCharas.size(); ++k) {
    Chara* b = s.sceneCharas[k];
    if (!b) continue;
    b->Action();
    if (k == 0 || (k == 2 && s.familyProgress >= 3)) {
      b->ChoosePose();
      b->Draw(s.backBufferDC);
    }
  }
  for (std::size_t k = 0; k < s.namingList.size(); ++k)
    DrawTalkingFigure(s, k, 432 + 32 * static_cast<int>(k), 242 + 32 * static_cast<int>(k), false);
}

void DrawRoom(CScreenStage& s) {
  if (!s.backBufferDC) return;
  if (s.brush) DeleteObject(reinterpret_cast<HGDIOBJ>(s.brush));
  s.brush = CreateSolidBrush(0x5F3F1B);
  SelectObject(s.backBufferDC, reinterpret_cast<HGDIOBJ>(s.brush));
  SelectObject(s.backBufferDC, GetStockObject(NULL_PEN));
  Rectangle(s.backBufferDC, 0, 80, 641, 401);
  const int h = s.indoorInfo.bmHeight;
  StretchBlt(s.backBufferDC, 96, 144, 128, h, s.indoorDC, 0, 0, 128, h, SRCCOPY);
  // The token keeper talks in a 14-frame cycle: 6 frames open, 8 closed.
  int sx = 0;
  if (s.animStep == 1) {
    if (s.animTimer == 0) s.animTimer = 14;
    sx = s.animTimer > 8 ? 0 : 40;
  }
  BitBlt(s.backBufferDC, 166, 154, 40, 72, s.subCharacterMaskDC, sx, 0, SRCPAINT);
  BitBlt(s.backBufferDC, 166, 154, 40, 72, s.subCharacterDC, sx, 0, SRCAND);
  if (Chara* b = SceneBystander(s, 0)) {
    b->ChoosePose();
    b->Draw(s.backBufferDC);
  }
  if (s.memberGestureTimers.empty()) return;
  for (std::size_t k = 0; k < s.namingList.size(); ++k) {
    const int i = static_cast<int>(k);
    if (k % 2 == 0)
      DrawTalkingFigure(s, k, 110, 226 + 20 * i, true);
    else
      DrawTalkingFigure(s, k, 176, 206 + 20 * i, false);
  }
}

// One frame of a scene: its end once every line has gone, else the next line when none is
// up, and the picture while a line is.
template <std::size_t N>
bool RunScene(CScreenStage& s, const Cue (&cues)[N], int firstLine, int token, bool indoors) {
  if (s.familyProgress >= static_cast<int>(N) && s.messageWindows.empty()) return true;
  if (s.messageWindows.empty() && s.familyProgress >= 0)
    PostCue(s, cues[s.familyProgress], firstLine + s.familyProgress, token, indoors);
  if (!s.messageWindows.empty()) indoors ? DrawRoom(s) : DrawStreet(s);
  return false;
}

}  // namespace

void OpeningClearScene(CScreenStage& s) {
  DropSceneStage(s);
  DropSceneObjects(s);
  for (int& t : s.memberGestureTimers) t = 0;
  for (int& f : s.memberGestures) f = 0;
  StillBystanders(s);
  if (Chara* b = SceneBystander(s, 0)) {
    b->status->screenX = 128.0;
    b->status->y = 226.0;
  }
}

void OpeningScene2(CScreenStage& s, int token) {
  if (!RunScene(s, kScene2, kScene2First, token, false)) return;
  s.familyProgress = 0;
  s.step = OpeningStepScene3;
  OpeningClearScene(s);
  s.animStep = 0;
  s.animTimer = 0;
}

void OpeningScene3(CScreenStage& s, int token) {
  if (!RunScene(s, kScene3, kScene3First, token, true)) return;
  s.familyProgress = 0;
  OpeningClearScene(s);
  OpeningStartLogo(s);
  s.slotFigureX.clear();
  s.memberGestureTimers.clear();
  s.memberGestures.clear();
}
