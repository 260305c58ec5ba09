// Every move the commands and ladders can start belongs to exactly one group, which has
// both its start row and its timeline.
#include <string>
#include <vector>

#include "chara/human_action.h"
#include "human_action_fixture.h"

namespace {

using StartRow = bool (*)(Human&, int);
using Timeline = bool (*)(Human&);

const StartRow kStartRows[] = {BasicMoveStartRow,       TechniqueStartRow0to25, TechniqueStartRow26to57,
                               TechniqueStartRow58to87, WeaponShotStartRow,     TechniqueStartRow88to157};
const Timeline kTimelines[] = {BasicMoveFrame,       TechniqueFrame0to25, TechniqueFrame26to57,
                               TechniqueFrame58to87, WeaponShotFrame,     TechniqueFrame88to157};

// The moves StartTechnique is called with: basic moves 1-34 but 9 and those set directly,
// techniques 0-157 as attackTypes 100-257 (there are none from 110 to 143), and the
// variants that have a start row of their own.
std::vector<int> StartedMoves() {
  std::vector<int> moves;
  for (int t = 1; t <= 34; ++t)
    if (t != 9 && t != 11 && t != 19 && t != 20 && t != 23) moves.push_back(t);
  for (int t = 100; t <= 257; ++t)
    if (t < 210 || t > 243) moves.push_back(t);
  for (int t : {-30, -31, -100, -104, -115, -127, -130, -136, -139, -153, -154, -160, -171, -208, -257})
    moves.push_back(t);
  return moves;
}

// The moves the hit, take and choice code or a timeline write straight into attackType.
const int kEnteredMoves[] = {11, 19, 20, 23, -28, -108, -114, -133, -144, -151};

class ActionCoverage : public ActionTest {
 protected:
  // How many groups answer for the move, at its start and in its first frame.
  std::pair<int, int> Owners(int move) {
    h->ResetState();
    s->attackType = static_cast<short>(move);
    s->count = 0;
    int starts = 0, frames = 0;
    for (StartRow row : kStartRows) starts += row(*h, move);
    s->attackType = static_cast<short>(move);
    for (Timeline frame : kTimelines) {
      s->attackType = static_cast<short>(move);
      frames += frame(*h);
    }
    return {starts, frames};
  }
};

TEST_F(ActionCoverage, EveryMoveHasOneStartRowAndOneTimeline) {
  for (int move : StartedMoves()) {
    auto [starts, frames] = Owners(move);
    EXPECT_EQ(starts, 1) << "start rows of attackType " << move << ": " << starts;
    EXPECT_EQ(frames, 1) << "timelines of attackType " << move << ": " << frames;
  }
  for (int move : kEnteredMoves) {
    auto [starts, frames] = Owners(move);
    EXPECT_EQ(starts, 0) << "start rows of attackType " << move << ": " << starts;
    EXPECT_EQ(frames, 1) << "timelines of attackType " << move << ": " << frames;
  }
  // No start row answers for the numbers no move has, and no technique timeline either
  // (the basic step takes every number below 100 and runs nothing for these).
  for (int move : {9, 35, 99, -29}) EXPECT_EQ(Owners(move).first, 0) << "attackType " << move;
  for (int move : {210, 243, 258}) {
    auto [starts, frames] = Owners(move);
    EXPECT_EQ(starts + frames, 0) << "attackType " << move;
  }
}

}  // namespace
