// The pieces of a fighter's pose choice: the poses one frame sets and the tables of
// reactions, techniques and movement that pick them from the fighter's state.
#pragma once

#include <climits>
#include <initializer_list>

class Status;

// The poses one frame's choice sets, in call order: a scripted pose, then the
// reaction's, technique's or movement's (technique 170 sets two).
struct PosePicks {
  int poses[3] = {};
  int count = 0;
  void Add(int pose) {
    if (count < 3) poses[count++] = pose;
  }
};

// The whole choice for one state; hitSpheresEmpty tells whether the fighter has no hit
// box out (techniques 147 and 148 look at it).
PosePicks PosePickFor(const Status& s, bool hitSpheresEmpty);

namespace PoseRules {

constexpr int Up = INT_MAX;    // "and above"
constexpr int Down = INT_MIN;  // "and below"

// Counts lo..hi (both included) show pose.
struct Span {
  int lo;
  int hi;
  int pose;
};

// Adds the pose of the span holding count; a count no span holds adds nothing.
void BySpan(PosePicks& out, int count, std::initializer_list<Span> spans);
// The same on count % n (truncated toward zero); a negative remainder adds nothing.
void ByRemainder(PosePicks& out, int count, int n, std::initializer_list<Span> spans);

// Each table adds its pose and says whether it has a rule for the state at all (a rule
// that shows nothing at this count still ends the choice).
bool ReactionPose(const Status& s, PosePicks& out);
bool TakePose(const Status& s, PosePicks& out);
bool BareTechniquePose(const Status& s, bool hitSpheresEmpty, PosePicks& out);
void MovementPose(const Status& s, PosePicks& out);

// Group A's carried-weapon rows, group B (takeType 12) and group C (6-9 and 83).
bool WeaponPose(const Status& s, PosePicks& out);
bool SeatedPose(const Status& s, PosePicks& out);
bool LegHoldPose(const Status& s, PosePicks& out);
// The techniques that group A's bare-handed and carried-weapon rows each key on one row.
bool SharesSwingRow(int attackType);

// The bare-handed row of move `attackType` (the fighter's own or, for the carried-weapon
// rows that share it, another); false when the move has none.
bool BareRow(const Status& s, int attackType, bool hitSpheresEmpty, PosePicks& out);

}  // namespace PoseRules
