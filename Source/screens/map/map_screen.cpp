// The story map: the party's figure, the families on the roads and the travel to a stage.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/inputconvert.h"
#include "platform/random.h"
#include "screen/screen_stage.h"
#include "screens/map/map_screen.h"
#include "screens/menu_frame.h"
#include "screens/scene_frame.h"
#include "story/family.h"
#include "story/special_effects.h"

namespace {

// Runs the story map one frame at a time: RunMap reads one pad, sets the markers up when the map
// has just opened, then leaves, moves the cursor or travels, and draws the result. The chosen
// stage changes at once, while the player's figure and the family markers slide toward points
// looked up through MapPointOf. Marker state lies in parallel lists with one slot per family,
// filled by OpenMap before the slides and the drawing use them.
constexpr double kMapOffsets[4] = {-32, 32, -48, 48};

struct MapInput {
  int dx = 0, dy = 0;
  bool punch = false, kick = false, start = false;
};

// The first player with any press speaks for the frame; select is read and does nothing.
MapInput ReadMapInput(const CScreenStage& s) {
  MapInput in;
  for (int p = 0; p < s.playerNum && static_cast<std::size_t>(p) < s.inputs.size(); ++p) {
    const Inputconvert* pad = s.inputs[static_cast<std::size_t>(p)];
    // A select press alone still makes its player the speaker, so a later player's press in that
    // frame is lost.
    if (!pad || !(pad->xPush || pad->yPush || pad->punchPush || pad->kickPush || pad->selectPush || pad->startPush))
      continue;
    in.dx = pad->xPush > 0 ? 1 : pad->xPush < 0 ? -1 : 0;
    in.dy = pad->yPush > 0 ? 1 : pad->yPush < 0 ? -1 : 0;
    in.punch = pad->punchPush > 0;
    in.kick = pad->kickPush > 0;
    in.start = pad->startPush > 0;
    break;
  }
  return in;
}

// OpenMap only appends, so these lists have to be empty before the map opens again, or the slots
// would no longer match the families.
void ClearMarkers(CScreenStage& s) {
  s.familyMapX.clear();
  s.familyMapY.clear();
  s.familyMapX2.clear();
  s.familyMapY2.clear();
  s.familyMapMove.clear();
  s.familyMapFacesRight.clear();
}

// The cursor on the current stage, the figure standing there, the markers at rest.
void OpenMap(CScreenStage& s) {
  s.mapCursorStage = s.stageNo;
  s.mapCursorTargetX = s.mapCursorTargetY = s.mapCursorX = s.mapCursorY = 0;
  MapPointOf(s, s.mapCursorStage, s.mapCursorX, s.mapCursorY);
  for (const Family* f : s.families) {
    double x = 0, y = 0;
    MapPointOf(s, f->stage, x, y);
    s.familyMapX.push_back(x);
    s.familyMapY.push_back(y);
    s.familyMapX2.push_back(x);
    s.familyMapY2.push_back(y);
    s.familyMapMove.push_back(0);
  }
  for (std::size_t i = 0; i < s.families.size(); ++i) s.familyMapFacesRight.push_back(plat::RandBelow(2) != 0);
  MapSideOffsets(s);
  // The markers start on their offset places; otherwise DrawMapFamilies would find a distance left
  // and show them walking.
  for (std::size_t i = 0; i < s.familyMapX2.size(); ++i) s.familyMapX2[i] += s.familyMapMove[i];
  s.justOpened = 0;
}

// The neighbour a press leads to: sideways first, no fall-back to the other axis.
void WalkCursor(CScreenStage& s, const MapInput& in) {
  const std::vector<int>* list = in.dx > 0   ? &s.mapRight
                                 : in.dx < 0 ? &s.mapLeft
                                 : in.dy > 0 ? &s.mapDown
                                 : in.dy < 0 ? &s.mapUp
                                             : nullptr;
  if (!list || s.mapCursorStage < 0 || static_cast<std::size_t>(s.mapCursorStage) >= list->size()) return;
  const int next = (*list)[static_cast<std::size_t>(s.mapCursorStage)];
  double x = 0, y = 0;
  // A negative entry, a stage beyond the list or one without a map point leaves the cursor where
  // it is, without a sound.
  if (next < 0 || static_cast<std::size_t>(next) >= s.areaCounts.size() || !MapPointOf(s, next, x, y)) return;
  s.mapCursorStage = next;
  MenuSelectSound();
}

void DrawMapPicture(CScreenStage& s) {
  SceneFillNearBlack(s);
  if (!s.backBufferDC) return;
  // The map picture is held doubled already.
  if (s.mapDC) BitBlt(s.backBufferDC, 0, 80, s.mapInfo.bmWidth, s.mapInfo.bmHeight, s.mapDC, 0, 0, SRCCOPY);
}

void UpdateMapContents(CScreenStage& s, bool cursorOn) {
  MapPointOf(s, s.mapCursorStage, s.mapCursorTargetX, s.mapCursorTargetY);
  const std::size_t n = std::min(s.families.size(), s.familyMapX.size());
  for (std::size_t i = 0; i < n; ++i) MapPointOf(s, s.families[i]->stage, s.familyMapX[i], s.familyMapY[i]);
  MapSideOffsets(s);
  MapSlide(s.mapCursorX, s.mapCursorY, s.mapCursorTargetX, s.mapCursorTargetY);
  for (std::size_t i = 0; i < n && i < s.familyMapX2.size(); ++i)
    MapSlide(s.familyMapX2[i], s.familyMapY2[i], s.familyMapX[i] + s.familyMapMove[i], s.familyMapY[i]);
  double x = 0, y = 0;
  // The mark stands by the chosen stage at once, even while the figure is still on its way.
  // MapPointOf is called here for its range check, which covers mapLabelX too.
  if (cursorOn && s.blinkCount >= 16 && MapPointOf(s, s.mapCursorStage, x, y))
    MenuText(s, "＞", s.mapLabelX[static_cast<std::size_t>(s.mapCursorStage)],
             static_cast<int>(s.mapCursorTargetY + 32));
  DrawMapFigure(s);
  DrawMapFamilies(s);
}

}  // namespace

// On false x and y are left untouched, so the zeros set in OpenMap or the last target stand.
bool MapPointOf(const CScreenStage& s, int stage, double& x, double& y) {
  if (stage < 0 || static_cast<std::size_t>(stage) >= s.mapPointX.size() ||
      static_cast<std::size_t>(stage) >= s.mapPointY.size() || static_cast<std::size_t>(stage) >= s.mapLabelX.size())
    return false;
  x = s.mapPointX[static_cast<std::size_t>(stage)];
  y = s.mapPointY[static_cast<std::size_t>(stage)];
  return true;
}

// From (0, 0) toward (30, 40) x gains 60 / 70, about 0.86, then y gains 80 / 69.14, about 1.16, so
// the two steps add up to about 2.
void MapSlide(double& x, double& y, double tx, double ty) {
  if (tx != x) {
    const double ax = std::abs(tx - x), ay = std::abs(ty - y);
    if (ax + ay != 0) x += (tx - x) * 2 / (ay + ax);
    if (tx - x > -1 && tx - x < 1) x = tx;
  }
  if (ty != y) {
    const double ax = std::abs(tx - x), ay = std::abs(ty - y);
    if (ax + ay != 0) y += (ty - y) * 2 / (ax + ay);
    if (ty - y > -1 && ty - y < 1) y = ty;
  }
}

void MapSideOffsets(CScreenStage& s) {
  for (double& off : s.familyMapMove) off = 0;
  s.mapOccupiedStages.clear();
  s.mapOccupiedStages.push_back(s.mapCursorStage);
  for (std::size_t i = 0; i < s.families.size(); ++i) {
    const int stage = s.families[i]->stage;
    int c = 0;
    for (int taken : s.mapOccupiedStages) {
      if (taken != stage) continue;
      // Each match overwrites the one before, so the last earlier taker decides: with the cursor
      // on stage 3 and families on 3, 5 and 5 the offsets are -32, 0 and -32. Beyond four earlier
      // takers it stays at +48.
      if (c < 4 && i < s.familyMapMove.size()) s.familyMapMove[i] = kMapOffsets[c];
      ++c;
    }
    s.mapOccupiedStages.push_back(stage);
  }
}

void CScreenStage::RunMap() {
  const MapInput in = ReadMapInput(*this);
  if (justOpened) OpenMap(*this);
  const bool cursorOn = !effects.empty() && effects[EffectMapCursor] == ToggleOn;
  // With the cursor off Start leaves as kick does; with it on Start travels instead.
  if (in.kick || (in.start && !cursorOn)) {
    // Back to the pause menu with the stage's track made ready, not started.
    ClearMarkers(*this);
    MenuLeave(*this);
  }
  if (cursorOn) {
    WalkCursor(*this, in);
    double x = 0, y = 0;
    // This follows WalkCursor, so a direction and punch in the same frame travel to the newly
    // chosen stage.
    if ((in.punch || in.start) && MapPointOf(*this, mapCursorStage, x, y)) TravelFromMap();
  }
  MenuOpenFrame(*this, 0xFFC80000, false);
  DrawMapPicture(*this);
  // Leaving sets pause mode and empties the marker lists, so that frame shows the picture without
  // figures.
  if (screenMode != ScreenModePause) UpdateMapContents(*this, cursorOn);
  RoamMapFamilies();
  animCount = animCount >= 31 ? 0 : animCount + 1;
  blinkCount = blinkCount >= 31 ? 0 : blinkCount + 1;
  MenuCloseFrame(*this, false);
}
