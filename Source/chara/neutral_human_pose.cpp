// A bystander's pose: chosen from its movestate and count, then cut from the pose table of
// its layout (half pixels: a head over a body, parts 1 and 3 always empty).
#include "chara/neutral_human.h"
#include "chara/status.h"

namespace {

// Chooses and applies a bystander's pose. ChoosePose maps movestate and count to a pose number,
// and SetPose finds that number in the table of the layout and copies its head and body cells into
// the part fields that Draw reads. The count comes from Action and CountDown, so the thresholds
// here have to fit the cycle lengths there.
struct Cell {
  int w, h, sx, sy, ox, oy;
};

struct PoseRow {
  int pose;
  Cell head;
  Cell body;
};

// Draw doubles these numbers: a head cell of 16 by 12 covers 32 by 24 pixels. Pose 5 is all zeros
// and so shows nothing.
constexpr PoseRow kGirlPoses[] = {
    {0, {16, 12, 0, 0, 0, 1}, {16, 21, 0, 576, 0, 0}},     {1, {16, 12, 16, 0, 0, 1}, {16, 21, 0, 576, 0, 0}},
    {2, {16, 12, 32, 0, 0, 1}, {16, 21, 0, 576, 0, 0}},    {3, {16, 12, 0, 0, 0, 0}, {16, 21, 0, 948, 0, -1}},
    {4, {16, 12, 0, 0, 0, 0}, {16, 21, 0, 969, 0, -1}},    {5, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
    {6, {16, 12, 48, 0, 0, 1}, {15, 21, 29, 935, 1, 0}},   {7, {16, 12, 48, 0, 0, 1}, {22, 21, 22, 935, 1, 0}},
    {8, {16, 12, 48, 0, 0, 2}, {22, 22, 104, 1230, 1, 0}},
};

constexpr PoseRow kFacePoses[] = {
    {-1, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
    {0, {16, 8, 0, 0, 1, 0}, {17, 24, 0, 0, 0, 0}},
    {1, {16, 8, 0, 0, 1, 0}, {17, 24, 111, 0, 0, 0}},
};

template <int N>
const PoseRow* find(const PoseRow (&rows)[N], int pose) {
  for (const PoseRow& r : rows)
    if (r.pose == pose) return &r;
  return nullptr;
}

// The pose of a movestate at a count; -2 keeps the pose as it is.
int poseOf(short movestate, int count) {
  switch (movestate) {
    case -1: return 5;
    case 0:
    case 10: return 0;
    // A walk of 32 gives four steps of eight: 32-25 stand, 24-17 pose 3, 16-9 stand, 8-1 pose 4.
    case 1: return count > 24 ? 0 : count > 16 ? 3 : count > 8 ? 0 : 4;
    case 2: return count > 14 ? 0 : count > 10 ? 3 : count > 6 ? 0 : 4;
    case 9: return count > 8 ? 0 : 1;
    case 11: return count > 8 ? 0 : 2;
    case 12: return 6;
    case 13: return 7;
    case 14: {
      const int r = count % 8;
      // Remainders 1 to 4 give pose 7, the others from 0 to 7 give 8; a count resting at 0
      // therefore holds pose 8.
      return r == 0 || r == 5 || r == 6 || r == 7 ? 8 : 7;
    }
    default: return -2;
  }
}

}  // namespace

void NeutralHuman::ChoosePose() {
  const int pose = poseOf(status->movestate, status->count);
  // The marker is -2 because -1 is a real row of kFacePoses.
  if (pose != -2) SetPose(pose);
}

void NeutralHuman::SetPose(int pose) {
  const int layout = status->charaIndex;
  const PoseRow* row = nullptr;
  if (layout == BystanderLayoutGirl) row = find(kGirlPoses, pose);
  if (layout == BystanderLayoutFace) row = find(kFacePoses, pose);
  // A number without a row keeps the old cells: the face layout has no pose 3 or 4, so its walk
  // changes nothing there.
  if (row) {
    const Cell& f = row->head;
    const Cell& b = row->body;
    faceWidth = f.w, faceHeight = f.h, faceSourceX = f.sx, faceSourceY = f.sy, faceOffsetX = f.ox, faceOffsetY = f.oy;
    bodyWidth = b.w, bodyHeight = b.h, bodySourceX = b.sx, bodySourceY = b.sy, bodyOffsetX = b.ox, bodyOffsetY = b.oy;
  }
  face2Width = face2Height = face2SourceX = face2SourceY = face2OffsetX = face2OffsetY = 0;
  body2Width = body2Height = body2SourceX = body2SourceY = body2OffsetX = body2OffsetY = 0;
}
