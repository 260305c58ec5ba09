// The reaction a landed hit gives its target.
#include "sphere/hit_reaction.h"
#include "sphere/hit_rules.h"

#include "chara/real_convert.h"
#include "chara/status.h"
#include "screen/game_state.h"
#include "sphere/hit_sphere.h"

namespace {
constexpr int kRunShoot = 148;  // ぜっとしゅーと: thirty hits of attackType 120 in a row
constexpr int kRunShootAttack = 120;
constexpr int kRunShootPoint = 4;
constexpr int kRunShootHits = 30;
}  // namespace

void HitSphere::ApplyReaction(Status* target) {
  if (!target || !owner) return;
  using namespace HitReaction;
  Hit h{*this, *target, *owner};
  // Entry: any hit cancels a weak get-up's daze and the last heavy knock.
  h.t.dazeOnLanding = false;
  h.t.heavyHit = false;
  if (IsFighter(h.o) && !HitRules::HasLearned(h.o, kRunShoot)) {
    short n = h.o.attackType == kRunShootAttack ? ClampShort(Point(h.o, kRunShootPoint) + 1) : 0;
    SetPoint(h.o, kRunShootPoint, n);
  }
  // The cases: the first that applies wins.
  if (!StageCases(h) && !GuardCases(h) && !ObjectCase(h)) FighterCases(h);
  // E. Thirty unbroken hits teach the technique.
  if (!g_duelActive && IsFighter(h.o) && !HitRules::HasLearned(h.o, kRunShoot) &&
      Point(h.o, kRunShootPoint) >= kRunShootHits)
    HitRules::LearnTechnique(h.o, kRunShoot);
}
