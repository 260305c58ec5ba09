#include "stage/stage.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "stage/stage_services.h"

namespace {

// A size cut to a whole number. Sizes come from the file and may lie beyond int, which
// a plain conversion does not allow: those are held at the limit of their sign.
int WholeSize(double v) {
  if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

}  // namespace

Stage::~Stage() { ReleaseStageSounds(ownSounds); }

double Stage::GridToWorldX(std::int32_t v) const {
  return static_cast<double>((static_cast<std::int64_t>(v) - outsideLeft) * 16);
}

double Stage::GridToWorldY(std::int32_t v) const {
  return static_cast<double>(406 - (static_cast<std::int64_t>(mapDepth) - v - 1) * 4);
}

MoveObjectState Stage::MoveObjectStart(int r) const {
  MoveObjectState s;
  if (r < 0 || r >= static_cast<int>(moveObjectKind.size())) return s;
  const auto i = static_cast<std::size_t>(r);
  s.x = moveObjectX[i];
  s.y = moveObjectY[i];
  s.z = moveObjectZ[i];
  s.graphic = moveObjectGraphic[i];
  // The body box is half of each size, the sizes cut to whole numbers first.
  s.boxWidth = WholeSize(moveObjectSizeX[i]) / 2;
  s.boxDepth = WholeSize(moveObjectSizeY[i]) / 2;
  s.boxHeight = WholeSize(moveObjectSizeZ[i]) / 2;
  return s;
}

void Stage::ApplyObjectAction(int row, int objectRow, MoveObjectState& state) const {
  if (row < 0 || row >= static_cast<int>(moveAction.size())) return;
  const auto i = static_cast<std::size_t>(row);
  switch (moveAction[i]) {
    case MoveActionVelocity:
      state.moveX = moveParams[0][i] * 0.01;
      state.moveY = moveParams[1][i] * 0.01;
      state.moveZ = moveParams[2][i] * 0.01;
      break;
    case MoveActionGraphic: state.graphic = moveParams[0][i]; break;
    case MoveActionReset:
      if (objectRow >= 0 && objectRow < static_cast<int>(moveObjectKind.size())) state = MoveObjectStart(objectRow);
      break;
    default: break;
  }
}

void Stage::PreRollMoveObject(int r, MoveObjectState& state) const {
  if (timerCount.empty()) return;
  const int steps = timerCount[0];
  // The object's rows that act within the steps, by time and then in row order, so each
  // step finds its own rows without looking through the whole script.
  std::vector<std::pair<int, int>> rows;  // (time, MOVE row)
  for (std::size_t i = 0; i < moveTarget.size() && i < moveTime.size(); ++i)
    if (moveTarget[i] == r && moveTime[i] >= 0 && moveTime[i] < steps)
      rows.emplace_back(moveTime[i], static_cast<int>(i));
  std::sort(rows.begin(), rows.end());
  std::size_t next = 0;
  for (int k = 0; k < steps; ++k) {
    for (; next < rows.size() && rows[next].first == k; ++next) ApplyObjectAction(rows[next].second, r, state);
    state.x += state.moveX;
    state.y += state.moveY;
    state.z += state.moveZ;
  }
}

EffectSound* Stage::Sound(int row) const {
  if (row < 0 || row >= static_cast<int>(ownSounds.size())) return nullptr;
  return ownSounds[static_cast<std::size_t>(row)];
}

// Relative, no ".." component, no drive or backslash tricks: the path stays inside
// the game folder.
bool IsSafeStageSoundPath(const std::string& path) {
  if (path.empty() || path[0] == '/' || path[0] == '\\') return false;
  if (path.find(':') != std::string::npos) return false;
  if (path.find('\0') != std::string::npos) return false;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find_first_of("/\\", start);
    if (end == std::string::npos) end = path.size();
    if (path.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}
