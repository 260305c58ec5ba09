// The pose table: for each pose number, the cells, sizes and offsets of a fighter's
// face part and body part, and the quarter turns of the face.
#pragma once

// One part of a row, in sheet units. A mirrored part takes its source x as half the
// sheet's width in pixels (truncated) minus sourceX, worked out when the row is applied.
struct PosePart {
  int sourceX;
  int sourceY;
  int width;
  int height;
  int offsetX;
  int offsetY;
  bool mirrored;
};

struct PosePrimaryRow {
  int pose;
  signed char turn;
  PosePart face;
  PosePart body;
};

// The primary rows, ordered by pose: -1..15, 20..28, 30..37, 40..84, 100..289.
inline constexpr int PosePrimaryRowCount = 269;
extern const PosePrimaryRow PosePrimaryRows[PosePrimaryRowCount];

// The primary row of a pose number, or null when it has none (defined in pose_table.cpp).
const PosePrimaryRow* FindPosePrimaryRow(int pose);
