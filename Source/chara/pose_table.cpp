// Looking up the primary rows of the pose table.
#include "chara/pose_table.h"

#include <algorithm>

// The rows run -1..84, then 100..199, then 200..289, so a search by the signed number
// finds exactly the row of its range: other negatives, 16-19, 29, 38, 39, 85-99 and
// 290 on have none.
const PosePrimaryRow* FindPosePrimaryRow(int pose) {
  const PosePrimaryRow* end = PosePrimaryRows + PosePrimaryRowCount;
  const PosePrimaryRow* row =
      std::lower_bound(PosePrimaryRows, end, pose, [](const PosePrimaryRow& r, int p) { return r.pose < p; });
  return row != end && row->pose == pose ? row : nullptr;
}
