// Passers-by walking through a stage area while no enemy is about: two at a time, in the
// clothes colour of the area's chosen character, entering at a screen edge on a row that
// can be walked from end to end.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "chara/neutral_human.h"
#include "chara/status.h"
#include "platform/files.h"
#include "platform/random.h"
#include "play/story_human.h"
#include "screen/screen_stage.h"
#include "stage/stage.h"
#include "text/chara_graphic.h"

namespace {

constexpr int kPasserCount = 2;
constexpr std::size_t kPasserFaceSheet = 9;  // the general girl face sheet
constexpr int kFaceRowHeight = 24;

// The clothes colour row of the chosen story character, or -1 when the table lacks it.
int passerClothesRow(const CScreenStage& s) {
  const int id = s.passerByChara;
  if (id < 0 || static_cast<std::size_t>(id) >= s.charaData.size()) return -1;
  const std::vector<std::int16_t>& row = s.charaData[static_cast<std::size_t>(id)];
  return row.size() > StoryCharaClothesColor ? row[StoryCharaClothesColor] : -1;
}

int faceRows(const CScreenStage& s) {
  if (s.faceGraphics.size() <= kPasserFaceSheet || !s.faceGraphics[kPasserFaceSheet]) return 0;
  return static_cast<int>(s.faceGraphics[kPasserFaceSheet]->sheetInfo.bmHeight) / kFaceRowHeight;
}

int draw(CScreenStage& s, int n) {
  s.randomIndex = plat::RandBelow(n);
  return s.randomIndex;
}

// The grid column of a world x, counted from the stage's outside margin.
int columnOf(double v, int outsideLeft) { return static_cast<int>(v / 16) + outsideLeft - (v < 0 ? 1 : 0); }

}  // namespace

// Every cell of the row is below the outside height, and a cell with a floor (water and the
// like) is covered by an air object with plain floor there. The stage's terrain index finds
// these rows once, and again only when the terrain changes.
bool CScreenStage::PasserRowQualifies(int row) const {
  const std::vector<int>& rows = stage->Ground().PasserRows(*stage);
  return std::binary_search(rows.begin(), rows.end(), row);
}

// Just outside the screen on `row`, lifted onto an air object that stands under the entry
// column; on the first tick of an area, in a follower area instead, on screen when one is.
void CScreenStage::PasserPlace(Status& s, int row) {
  if (warpLock) {
    stage->PlaceInFollowerArea(&s, draw(*this, static_cast<int>(stage->followerAreaCol1.size())));
    std::vector<int> onScreen;
    const int first = static_cast<int>(-cameraX / 16);
    const int last = static_cast<int>((640 - cameraX) / 16);
    for (std::size_t a = 0; a < stage->followerAreaCol1.size() && a < stage->followerAreaCol2.size(); ++a)
      if (stage->followerAreaCol1[a] - stage->outsideLeft >= first &&
          stage->followerAreaCol2[a] - stage->outsideLeft <= last)
        onScreen.push_back(static_cast<int>(a));
    if (!onScreen.empty())
      stage->PlaceInFollowerArea(&s,
                                 onScreen[static_cast<std::size_t>(draw(*this, static_cast<int>(onScreen.size())))]);
    return;
  }
  s.x = draw(*this, 2) == 1 ? 640 - cameraX : -cameraX - 32;
  s.areaXLA = columnOf(s.x, stage->outsideLeft);
  s.areaXMA = columnOf(s.x + s.footWidth, stage->outsideLeft);
  s.areaXRA = columnOf(s.x + 2 * s.footWidth, stage->outsideLeft);
  s.y = 410 - (stage->mapDepth - row) * 4;
  double z = -512;
  for (std::size_t k = 0; k < stage->airObjectHeightMaps.size(); ++k) {
    const Grid16& heights = stage->airObjectHeightMaps[k];
    if (heights.empty() || k >= stage->airObjectCol.size() || k >= stage->airObjectRow.size() ||
        k >= stage->airObjectBase.size())
      continue;
    const int col = stage->airObjectCol[k], top = stage->airObjectRow[k];
    const int width = static_cast<int>(heights.Width()), depth = static_cast<int>(heights.size());
    if (col > s.areaXLA || s.areaXRA >= col + width || row < top || row >= top + depth) continue;
    if (2.0 * stage->airObjectBase[k] <= z) continue;
    const std::span<const std::int16_t> cells = heights[static_cast<std::size_t>(row - top)];
    const int mid = s.areaXMA - col;
    if (mid < 0 || mid >= static_cast<int>(cells.size())) continue;
    z = 2.0 * (cells[static_cast<std::size_t>(mid)] + stage->airObjectBase[k]);
  }
  s.z = z;
  s.topographyZ = z;
}

void CScreenStage::SpawnPassersBy() {
  if (!stage) return;
  // 1. Those off the screen go at the next tick; the rest face the way they walk.
  int count = 0;
  for (std::size_t i = 0; i < charas.size(); ++i) {
    Status& s = *charas[i]->status;
    if (!s.bystander) continue;
    ++count;
    if (s.screenX >= 640 || s.screenX <= -32) s.removed = true;
    if (s.moveX > 0) s.facing = 1;
    if (s.moveX < 0) s.facing = 0;
  }
  // 2. Up to two, on a row drawn among those that can be walked; none when no row can be,
  // or on the first tick of an area without follower areas.
  if (count >= kPasserCount) return;
  const std::vector<int> rows = stage->Ground().PasserRows(*stage);  // a copy: the moves below query the terrain
  if (rows.empty() || (warpLock && stage->followerAreaCol1.empty())) return;
  const int clothes = passerClothesRow(*this);
  for (; count < kPasserCount; ++count) {
    const int face = draw(*this, faceRows(*this));
    NeutralHuman* n = MakeBystander(*this, true, "", face, 0, -1, 0, 0, 0, 0, clothes, 0, 0, 0, 1);
    if (!n) {
      plat::LogOnce("passers-by: the clothes or colour rows of the chosen character are missing");
      return;
    }
    charas.push_back(n);
    Status& s = *n->status;
    n->EnterStage(stage->mapWidth, stage->mapDepth);
    PasserPlace(s, rows[static_cast<std::size_t>(draw(*this, static_cast<int>(rows.size())))]);
    s.facing = static_cast<short>(draw(*this, 2));
    s.moveX = plat::Rand() * 2 / 32768.0 + 0.5;
    if (s.facing == 0) s.moveX = -s.moveX;
    s.movestate = MoveWalk;
    const auto current = static_cast<std::int16_t>(waterCurrent);
    for (std::size_t i = 0; i < charas.size(); ++i)
      if (charas[i]->status->scenery == 0) stage->MoveChara(charas[i]->status, current);
  }
}
