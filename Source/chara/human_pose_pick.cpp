// The decision order of a fighter's pose choice: scripted poses, the hit reaction,
// the technique by what the fighter has taken, then its movement.
#include "chara/human_pose_rules.h"
#include "chara/status.h"

namespace {

// Take kinds 1-5, 10, 11 and 20 on (but 83) take their row from group A, 12 from
// group B, 6-9 and 83 from group C; any other kind goes straight to movement.
bool hasTakeGroup(int takeType) { return (takeType >= 1 && takeType <= 12) || takeType >= 20; }

}  // namespace

namespace PoseRules {

void BySpan(PosePicks& out, int count, std::initializer_list<Span> spans) {
  for (const Span& span : spans) {
    if (count >= span.lo && count <= span.hi) {
      out.Add(span.pose);
      return;
    }
  }
}

void ByRemainder(PosePicks& out, int count, int n, std::initializer_list<Span> spans) {
  int rest = count % n;
  if (rest >= 0) BySpan(out, rest, spans);
}

}  // namespace PoseRules

PosePicks PosePickFor(const Status& s, bool hitSpheresEmpty) {
  PosePicks picks;
  // 1. The scripted states set a pose and let the rest of the list go on.
  if (s.movestate == 9) picks.Add(s.count <= 8 ? 83 : 0);
  if (s.movestate == 10) picks.Add(0);
  // 2. A hit reaction decides alone.
  if (s.hitType != 0) {
    PoseRules::ReactionPose(s, picks);
    return picks;
  }
  // 3. and 4. The technique, in the light of what the fighter has taken.
  if (s.takeType != TakeNone) {
    if (hasTakeGroup(s.takeType) && PoseRules::TakePose(s, picks)) return picks;
  } else if (PoseRules::BareTechniquePose(s, hitSpheresEmpty, picks)) {
    return picks;
  }
  // 5. Movement.
  PoseRules::MovementPose(s, picks);
  return picks;
}
