// Bringing a fighter back into the stage: at a follower area off the screen, or onto a
// random free cell after a fall into a hole.
#include <cstdlib>
#include <vector>

#include "chara/chara.h"
#include "chara/status.h"
#include "engine/audio.h"
#include "platform/random.h"
#include "play/supply.h"
#include "screen/screen_stage.h"
#include "stage/stage.h"
#include "stage/stage_hazard_effects.h"

namespace {

constexpr double kScreenMiddle = 304.0;
constexpr int kBlockedHeight = 511;
constexpr double kRespawnHeight = 512.0;

int Pick(CScreenStage& s, int n) {
  s.randomIndex = plat::RandBelow(n);
  return s.randomIndex;
}

// Follower areas right of the screen (true) or left of it.
void AddOffScreenRows(CScreenStage& s, const Stage& st, bool right, bool left) {
  const int firstRight = static_cast<int>((640.0 - s.cameraX) * 0.0625);
  const int lastLeft = static_cast<int>(-s.cameraX * 0.0625);
  const std::size_t rows = std::min(st.followerAreaCol1.size(), st.followerAreaCol2.size());
  for (std::size_t i = 0; i < rows; ++i) {
    const bool isRight = st.followerAreaCol1[i] - st.outsideLeft >= firstRight;
    const bool isLeft = st.followerAreaCol2[i] - st.outsideLeft <= lastLeft;
    if ((right && isRight) || (left && isLeft)) s.followerAreaChoices.push_back(static_cast<int>(i));
  }
}

// With one player: the row whose middle lies farthest from player 1's column.
int FarthestRow(const CScreenStage& s, const Stage& st, int rows) {
  int from = 0;  // no player 1 on the field: measured from the first column
  for (const Chara* c : s.charas)
    if (c->status->playerNumber == 1) from = c->status->areaXOA;
  int best = 0;
  int bestDistance = 0;
  for (int i = 0; i < rows; ++i) {
    const int middle = (st.followerAreaCol1[i] + st.followerAreaCol2[i]) / 2;
    const int distance = std::abs(middle - from);
    if (distance > bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}

// A free cell: inside no DELETEAREA box by column and row, and not walled up.
bool FreeCell(const Stage& st, int col, int row) {
  for (std::size_t i = 0; i < st.deleteAreaCol1.size(); ++i)
    if (st.deleteAreaCol1[i] <= col && col <= st.deleteAreaCol2[i] && st.deleteAreaRow1[i] <= row &&
        row <= st.deleteAreaRow2[i])
      return false;
  const auto r = static_cast<std::size_t>(row);
  const auto c = static_cast<std::size_t>(col);
  return r < st.heightMap.size() && c < st.heightMap[r].size() && st.heightMap[r][c] < kBlockedHeight;
}

// The fall counts as a lost match: an enemy also leaves the field with what it carries.
void KnockOut(Status& s) {
  s.pitRespawn = false;
  s.defeated = true;
  if (s.side <= 0) {
    s.removed = true;
    StageHazard::PlaySound(&s, SoundOut);
  }
  if (s.takeStatus && s.takeStatus->charaType >= 2) s.takeStatus->removed = true;
}

}  // namespace

void SupplyReEnter(CScreenStage& screen, Chara& c) {
  Stage* st = screen.stage;
  if (!st) return;
  const int rows = static_cast<int>(std::min(st->followerAreaCol1.size(), st->followerAreaCol2.size()));
  if (rows == 0) return;
  Status& s = *c.status;
  c.EnterStage(st->mapWidth, st->mapDepth);
  screen.followerAreaChoices.clear();
  if (-st->outsideLeft * 16 <= s.x && s.x < (st->mapWidth + st->outsideLeft) * 16) {
    const bool right = s.screenX >= kScreenMiddle;
    AddOffScreenRows(screen, *st, right, !right);
  }
  if (screen.followerAreaChoices.empty()) AddOffScreenRows(screen, *st, true, true);
  int row = 0;
  if (!screen.followerAreaChoices.empty())
    row = screen.followerAreaChoices[static_cast<std::size_t>(
        Pick(screen, static_cast<int>(screen.followerAreaChoices.size())))];
  else if (screen.playerNum == 1)
    row = FarthestRow(screen, *st, rows);
  else
    row = Pick(screen, rows);
  st->PlaceInFollowerArea(&s, row);
  s.screenX = kScreenMiddle;
}

void SupplyRespawn(CScreenStage& screen, Status& s) {
  Stage* st = screen.stage;
  const int w = st ? st->mapWidth : 0;
  const int d = st ? st->mapDepth : 0;
  std::vector<int> cells;  // col * d + row of every free cell
  for (int col = 0; col < w - 2; ++col)
    for (int row = 0; row < d; ++row)
      if (FreeCell(*st, col, row)) cells.push_back(col * d + row);
  if (cells.empty()) {
    KnockOut(s);
    return;
  }
  const int cell = cells[static_cast<std::size_t>(Pick(screen, static_cast<int>(cells.size())))];
  const int col = cell / d;
  const int row = cell % d;
  s.areaXOA = col;
  s.x = (col - st->outsideLeft) * 16.0 + (col - st->outsideLeft < 0 ? 0.01 : 0.0);
  s.screenX = kScreenMiddle;
  s.hitType = HitDropIn;
  s.takeType = TakeNone;
  s.takeStatus = nullptr;
  s.carryType = 0;
  s.moveX = 0;
  s.moveY = 0;
  s.life = static_cast<short>(s.life * 4 / 5);
  s.spirit = static_cast<short>(s.spirit * 4 / 5);
  s.prevAreaXLA = s.prevAreaXMA = s.prevAreaXRA = s.prevAreaXOA = col;
  s.areaXLA = s.areaXMA = s.areaXRA = col;
  s.areaYA = row;
  s.prevAreaYA = row;
  s.y = 410.0 - (d - row) * 4.0;
  s.z = kRespawnHeight;
  s.topographyZ = st->heightMap[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
  s.pitRespawn = false;
}
