// A fighter with no sheets, only the two size records the pose table reads, for the
// pose tests.
#pragma once

#include <memory>
#include <vector>

#include "chara/human.h"
#include "chara/status.h"

inline std::unique_ptr<Human> MakePoseFighter(int faceSheetWidth, int actionSheetWidth) {
  BITMAP face = {};
  face.bmWidth = faceSheetWidth;
  BITMAP action = {};
  action.bmWidth = actionSheetWidth;
  const std::vector<unsigned char> colors;
  return std::make_unique<Human>(
      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &face, nullptr, &action, nullptr, nullptr, nullptr,
      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
      nullptr, nullptr, nullptr, "pose", nullptr, 0, 1, 0, 0, true, -1, false, 0, 0.0, 200.0, 0.0, 0.0, 1, 10, 10, 10,
      10, 10, 10, 10, 10, 10, 10, 10, 10, std::vector<unsigned char>{}, colors, colors, colors, colors, 0);
}
