// The pose library of the action sheet: how each body cell is posed.
#pragma once
#include <vector>

#include "gen_graphics/puppet.h"

namespace gen {

struct BodyPose {
  const char* cell;
  PuppetPose pose;
  CellPoint neck = {-1, -1};  // where the head sits; -1: the figure just stands in its cell
  bool ownHead = false;       // drawn with its own small head (poses without a face part)
};

const std::vector<BodyPose>& BodyPoses();

}  // namespace gen
