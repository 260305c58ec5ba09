// Applying a pose: the primary row's face and body cells, the second face and body
// parts, the face's quarter turns and the offsets the drawing reads back.
#include <cstdint>
#include <utility>

#include "chara/human.h"
#include "chara/pose_table.h"
#include "chara/status.h"

namespace {

constexpr PosePart kNone = {0, 0, 0, 0, 0, 0, false};

struct SecondaryRow {
  int pose;
  PosePart face2;
  PosePart body2;
};

// The second face and body parts; every other pose empties both.
constexpr SecondaryRow kSecondaryRows[] = {
    {13, kNone, {89, 176, 9, 15, 21, -10, false}},
    {14, kNone, {98, 176, 8, 16, 24, -17, false}},
    {43, {48, 0, 8, 8, 9, 8, false}, kNone},
    {66, {48, 2, 8, 6, 10, 6, false}, kNone},
    {67, {48, 2, 8, 6, 10, 5, false}, kNone},
    {71, kNone, {96, 321, 8, 4, 23, 0, false}},
    {72, kNone, {96, 319, 16, 6, 15, 0, false}},
    {73, kNone, {96, 313, 23, 6, 8, 0, false}},
    {76, kNone, {120, 321, 6, 4, 1, 0, false}},
    {77, kNone, {112, 321, 14, 4, 1, 0, false}},
    {78, kNone, {104, 319, 22, 6, 1, 0, false}},
    {82, {48, 0, 8, 8, 10, 8, false}, kNone},
    {123, {48, 0, 8, 8, 10, 8, false}, kNone},
    {124, {48, 0, 9, 8, 9, 0, false}, kNone},
    {125, kNone, {38, 429, 40, 16, -1, 0, false}},
    {127, kNone, {78, 429, 40, 16, -2, 0, true}},
    {128, kNone, {120, 32, 8, 8, -1, 0, false}},
    {129, kNone, {120, 24, 4, 8, 1, 0, false}},
    {130, kNone, {98, 176, 8, 16, 17, -17, false}},
    {155, kNone, {117, 569, 9, 4, 5, -24, false}},
    {175, kNone, {98, 176, 8, 16, 21, -9, false}},
    {176, kNone, {98, 176, 8, 16, 21, -11, false}},
    {177, kNone, {98, 176, 8, 16, 21, -14, false}},
    {250, {16, 0, 16, 8, 4, 0, false}, {29, 1016, 8, 8, 17, -21, false}},
    {280, {48, 0, 8, 8, 10, 8, false}, kNone},
    {281, {48, 0, 8, 8, 10, 7, false}, kNone},
};

const SecondaryRow* findSecondaryRow(int pose) {
  for (const SecondaryRow& row : kSecondaryRows)
    if (row.pose == pose) return &row;
  return nullptr;
}

// Writes one part's cell, size and placement. A mirrored cell counts its source x back
// from the middle of its double-width sheet.
void writePart(const PosePart& part, long sheetWidth, int& sourceX, int& sourceY, int& width, int& height, int& offsetX,
               int& offsetY) {
  sourceX = part.mirrored ? static_cast<int>(sheetWidth / 2) - part.sourceX : part.sourceX;
  sourceY = part.sourceY;
  width = part.width;
  height = part.height;
  offsetX = part.offsetX;
  offsetY = part.offsetY;
}

}  // namespace

void Human::SetPose(int pose) {
  // 1. and 2. The primary row, when the pose has one, with its face turn.
  faceTurn = 0;
  if (const PosePrimaryRow* row = FindPosePrimaryRow(pose)) {
    writePart(row->face, faceInfo.bmWidth, faceSourceX, faceSourceY, faceWidth, faceHeight, faceOffsetX, faceOffsetY);
    writePart(row->body, actionInfo.bmWidth, bodySourceX, bodySourceY, bodyWidth, bodyHeight, bodyOffsetX, bodyOffsetY);
    faceTurn = row->turn;
  }

  // 3. The second parts. The flying coins of 128 and 129 show only on a named
  // fighter; the others keep the placement with nothing to draw.
  const SecondaryRow* second = findSecondaryRow(pose);
  PosePart face2 = second ? second->face2 : kNone;
  PosePart body2 = second ? second->body2 : kNone;
  if ((pose == 128 || pose == 129) && !status->named) body2 = {0, 0, 0, 0, body2.offsetX, body2.offsetY, false};
  writePart(face2, faceInfo.bmWidth, face2SourceX, face2SourceY, face2Width, face2Height, face2OffsetX, face2OffsetY);
  writePart(body2, actionInfo.bmWidth, body2SourceX, body2SourceY, body2Width, body2Height, body2OffsetX, body2OffsetY);

  // 4. A face turned a quarter lies on its side.
  if (faceTurn == 1 || faceTurn == 3) std::swap(faceWidth, faceHeight);

  // 5. The copies the holder may shift before drawing.
  status->poseFaceOffsetY = static_cast<std::int16_t>(faceOffsetY);
  status->poseBodyOffsetY = static_cast<std::int16_t>(bodyOffsetY);
}
